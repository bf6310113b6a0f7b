# One run of war-sim: it must report no assertion and no violation, and every game must have
# ended with a result or been stopped as a cycle.
execute_process(COMMAND ${SIM} --games ${GAMES} --seed 1 --wars-to-win ${WARS}
                OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
message("${_out}${_err}")
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "war-sim failed: ${_rc}")
endif()
if(NOT _out MATCHES "results seat0 ([0-9]+) seat1 ([0-9]+) drawn ([0-9]+) cycles ([0-9]+)")
  message(FATAL_ERROR "no results in the summary")
endif()
math(EXPR _counted "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3} + ${CMAKE_MATCH_4}")
if(NOT _counted EQUAL GAMES)
  message(FATAL_ERROR "${_counted} of ${GAMES} games ended or cycled")
endif()
if(NOT _out MATCHES "assertions 0 violations 0")
  message(FATAL_ERROR "assertions or violations in the summary")
endif()
