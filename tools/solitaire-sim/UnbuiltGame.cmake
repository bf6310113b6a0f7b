# Euchre Solitaire's rule set is not built yet: the simulator refuses it with status 2 and says so, and
# refuses a line without its deals the same way, with its usage.
execute_process(COMMAND ${SIM} --game 14 --deals 3 --seed 1 RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 2 OR NOT _err MATCHES "game 14 not built yet")
  message(FATAL_ERROR "--game 14 gave ${_rc}: ${_err}")
endif()
execute_process(COMMAND ${SIM} --game 14 --seed 1 RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 2 OR NOT _err MATCHES "usage: solitaire-sim")
  message(FATAL_ERROR "a line without --deals gave ${_rc}: ${_err}")
endif()
