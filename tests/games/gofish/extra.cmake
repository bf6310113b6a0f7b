# Whole games with the simulator at each skill: every question legal, every card in one place,
# thirteen books a game, every saved record accepted, no assertion. A computer seat playing at
# random as South does passes the same checks; and South, a random player, wins fewer games than
# the skill-3 computer seats do on average. (gofish_sim_same_seed comes with the simulator.)
foreach(_skill 1 2 3)
  add_test(NAME gofish_sim_skill${_skill}
           COMMAND $<TARGET_FILE:gofish-sim> --games 300 --seed 1 --skill ${_skill})
  set_tests_properties(gofish_sim_skill${_skill} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME gofish_sim_random_seat
         COMMAND $<TARGET_FILE:gofish-sim> --games 200 --seed 2 --skill 2 --random-seat 3)
set_tests_properties(gofish_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
add_test(NAME gofish_sim_strength
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:gofish-sim> -P ${CMAKE_CURRENT_LIST_DIR}/Strength.cmake)
set_tests_properties(gofish_sim_strength PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
