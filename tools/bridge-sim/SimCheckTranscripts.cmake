# The transcripts of each scoring, a random seat among them, pass the outside checker.
file(MAKE_DIRECTORY ${OUT})
# A few rubbers at the lowest strength: every card decision plays out its trials.
foreach(_run "rubber;--rubbers;2" "chicago;--rubbers;3" "duplicate;--rubbers;6;--random-seat;1")
  list(GET _run 0 _scoring)
  list(SUBLIST _run 1 -1 _args)
  execute_process(COMMAND ${SIM} ${_args} --seed 3 --skill 1 --scoring ${_scoring} --transcript ${OUT}/${_scoring}.txt
                  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_scoring}: exit ${_rc}")
  endif()
  execute_process(COMMAND ${PYTHON} ${CHECKER} ${OUT}/${_scoring}.txt RESULT_VARIABLE _rc OUTPUT_VARIABLE _said)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_scoring}: the checker refused the transcript: ${_said}")
  endif()
endforeach()
