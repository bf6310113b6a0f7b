# South plays a uniform legal card against three skill-3 seats in games to 100 points: it must win
# fewer than a quarter of them.
execute_process(COMMAND ${SIM} --games 800 --seed 1 --skill 3 --points 100 --random-seat 0
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "crazy8-sim failed")
endif()
if(NOT out MATCHES "\nwon ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)")
  message(FATAL_ERROR "no game counts in the summary")
endif()
math(EXPR quarter "800 / 4")
if(NOT CMAKE_MATCH_1 LESS quarter)
  message(FATAL_ERROR "the random seat won ${CMAKE_MATCH_1} of 800 games")
endif()
