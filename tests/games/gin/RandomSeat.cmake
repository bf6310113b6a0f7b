# South plays at random against the skill-2 computer: the computer wins more than three quarters
# of the matches and more hands than South.
execute_process(COMMAND ${SIM} --matches 16 --seed 1 --skill 2 --match points:300 --random-seat 0
                OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_QUIET)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gin-sim failed")
endif()
if(NOT out MATCHES "\nmatches won ([0-9]+) ([0-9]+) ")
  message(FATAL_ERROR "no match counts in the summary")
endif()
math(EXPR _most "16 * 3 / 4")
if(NOT CMAKE_MATCH_2 GREATER _most)
  message(FATAL_ERROR "the computer won only ${CMAKE_MATCH_2} of 16 matches")
endif()
if(NOT out MATCHES "\nhands won ([0-9]+) ([0-9]+)\n" OR NOT CMAKE_MATCH_2 GREATER CMAKE_MATCH_1)
  message(FATAL_ERROR "the computer did not win more hands")
endif()
