# A built rule set over every combination of its options: the run ends with status 0, no
# violation and no assertion, and two runs of one seed write one transcript.
foreach(_run a b)
  execute_process(COMMAND ${SIM} --game ${GAME} --options all --deals ${DEALS} --seed 1 --transcript ${OUT}-${_run}.txt
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0 OR NOT _out MATCHES "assertions 0 violations 0")
    message(FATAL_ERROR "--game ${GAME} gave ${_rc}: ${_out}${_err}")
  endif()
endforeach()
file(READ ${OUT}-a.txt _a)
file(READ ${OUT}-b.txt _b)
if(NOT _a STREQUAL _b)
  message(FATAL_ERROR "--game ${GAME}: two runs of seed 1 wrote different transcripts")
endif()
string(LENGTH "${_a}" _length)
if(_length LESS 10000)
  message(FATAL_ERROR "--game ${GAME}: a transcript of ${_length} bytes")
endif()
# The games whose foundations start from a base rank the deal or the first card sets name it.
if(BASE AND NOT _a MATCHES "\nbase ([1-9]|1[0-3])\n")
  message(FATAL_ERROR "--game ${GAME}: no base line of a rank 1 to 13")
endif()
