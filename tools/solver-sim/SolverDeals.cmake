# 2,000 numbered deals per Klondike variant: no violation or assertion, and win shares near what
# the greedy player's rules give (far off would point at a fault in them).
foreach(_case "1;150;260" "2;30;100" "4;400;650" "8;150;260")
  list(GET _case 0 _options)
  list(GET _case 1 _low)
  list(GET _case 2 _high)
  execute_process(COMMAND ${SOLVER} --games 2000 --seed 1 --options ${_options}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0 OR NOT _out MATCHES "\ndeals 2000 won ([0-9]+) ")
    message(FATAL_ERROR "options ${_options} gave ${_rc}: ${_out}")
  endif()
  set(_won ${CMAKE_MATCH_1})
  if(_won LESS _low OR _won GREATER _high)
    message(FATAL_ERROR "options ${_options}: ${_won} of 2000 won, not within ${_low}..${_high}")
  endif()
  message(STATUS "options ${_options}: ${_won} of 2000 won")
endforeach()
