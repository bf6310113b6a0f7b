# Whole games with the simulator at each skill: every move allowed by the rules, every card in one
# place, every hand scored by the table, no assertion but the documented fallbacks. A partnership
# with a seat that plays at random wins clearly fewer games and scores less a hand (the same-seed
# test comes with the simulator).
foreach(_skill 1 2 3)
  add_test(NAME canasta_sim_skill${_skill}
           COMMAND $<TARGET_FILE:canasta-sim> --games 30 --seed 1 --skill ${_skill})
  set_tests_properties(canasta_sim_skill${_skill} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME canasta_sim_random_seat
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:canasta-sim> -P ${CMAKE_CURRENT_LIST_DIR}/RandomSeat.cmake)
set_tests_properties(canasta_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
