# 2,000 numbered deals per game and option set: no violation or assertion, win shares near what
# the greedy players' rules give (far off would point at a fault in them), FreeCell never stopped
# by the move limit and Golf within 52 turns; and 20 FreeCell deals written as the golden
# transcript holds them.
foreach(_case "21;1;150;260" "21;2;30;100" "21;4;400;650" "21;8;150;260"
              "8;0;150;400" "8;1;70;250" "8;2;80;300" "8;3;40;200"
              "20;0;30;150" "20;1;5;80" "20;2;10;120" "20;3;0;40" "17;0;5;60"
              "28;0;20;200" "12;0;250;700" "12;1;250;700" "12;2;200;600" "12;3;200;600"
              "24;0;350;800" "24;1;300;700" "24;2;250;650" "24;3;200;550")
  list(GET _case 0 _game)
  list(GET _case 1 _options)
  list(GET _case 2 _low)
  list(GET _case 3 _high)
  execute_process(COMMAND ${SOLVER} --game ${_game} --games 2000 --seed 1 --options ${_options}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0 OR NOT _out MATCHES "\ndeals 2000 won ([0-9]+) ")
    message(FATAL_ERROR "game ${_game} options ${_options} gave ${_rc}: ${_out}")
  endif()
  set(_won ${CMAKE_MATCH_1})
  if(_won LESS _low OR _won GREATER _high)
    message(FATAL_ERROR "game ${_game} options ${_options}: ${_won} of 2000 won, not within ${_low}..${_high}")
  endif()
  if((_game EQUAL 17 OR _game EQUAL 28 OR _game EQUAL 12 OR _game EQUAL 24) AND _out MATCHES " limit-reached ")
    message(FATAL_ERROR "a play-out of game ${_game} stopped at the move limit")
  endif()
  if(_game EQUAL 20 AND _out MATCHES " turns (5[3-9]|[6-9][0-9]|[1-9][0-9][0-9]) ")
    message(FATAL_ERROR "a Golf play-out took more than 52 turns")
  endif()
  message(STATUS "game ${_game} options ${_options}: ${_won} of 2000 won")
endforeach()

execute_process(COMMAND ${SOLVER} --game 17 --games 20 --seed 1 --options 0 --transcript ${OUT}-freecell.txt
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
file(READ ${OUT}-freecell.txt _written)
file(READ ${GOLDEN} _golden)
if(NOT _rc EQUAL 0 OR NOT _written STREQUAL _golden)
  message(FATAL_ERROR "20 FreeCell deals differ from ${GOLDEN} (${_rc})")
endif()
