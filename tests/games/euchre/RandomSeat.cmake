# South bids, discards and plays uniformly among its legal choices; North-South must win clearly
# fewer games than they lose against two skill-3 seats.
execute_process(COMMAND ${SIM} --games 200 --seed 7 --skill 3 --random-seat 0
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "euchre-sim failed")
endif()
if(NOT out MATCHES "games won team0 ([0-9]+) team1 ([0-9]+)")
  message(FATAL_ERROR "no game counts in the summary")
endif()
set(won ${CMAKE_MATCH_1})
set(lost ${CMAKE_MATCH_2})
math(EXPR limit "${lost} / 2")
if(NOT won LESS limit)
  message(FATAL_ERROR "the team with a random seat won ${won} and lost ${lost}")
endif()
