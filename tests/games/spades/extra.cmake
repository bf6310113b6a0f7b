# Whole games with the simulator at each skill: every play legal, every trick and score checked
# against the rules, no assertion but the documented fallbacks. A seat that plays at random loses
# clearly more often than it wins (the same-seed test comes with the simulator).
foreach(_skill 1 2 3)
  add_test(NAME spades_sim_skill${_skill}
           COMMAND $<TARGET_FILE:spades-sim> --games 150 --seed 1 --skill ${_skill})
  set_tests_properties(spades_sim_skill${_skill} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME spades_sim_random_seat
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:spades-sim> -P ${CMAKE_CURRENT_LIST_DIR}/RandomSeat.cmake)
set_tests_properties(spades_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
