# Every game's rule set is built: the last one plays, an id past the fifty is refused with status 2
# and the usage, and so is a line without its deals.
execute_process(COMMAND ${SIM} --game 14 --deals 3 --seed 1 RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 0 OR NOT _out MATCHES "solitaire-sim game 14 deals 3")
  message(FATAL_ERROR "--game 14 gave ${_rc}: ${_err}")
endif()
execute_process(COMMAND ${SIM} --game 50 --deals 3 --seed 1 RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 2 OR NOT _err MATCHES "usage: solitaire-sim")
  message(FATAL_ERROR "--game 50 gave ${_rc}: ${_err}")
endif()
execute_process(COMMAND ${SIM} --game 14 --seed 1 RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 2 OR NOT _err MATCHES "usage: solitaire-sim")
  message(FATAL_ERROR "a line without --deals gave ${_rc}: ${_err}")
endif()
