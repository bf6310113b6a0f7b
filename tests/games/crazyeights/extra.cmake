# Whole games with the simulator: at each skill and rule set, two to four seats, with and without
# reshuffling, one hand or 100 points; no assertion and none of the simulator's checks failed.
# A seat that plays at random wins fewer than a quarter of the games.
foreach(_skill 1 2 3)
  foreach(_rules 0 1)
    add_test(NAME crazy8_sim_skill${_skill}_rules${_rules}
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:crazy8-sim> -DSKILL=${_skill} -DRULES=${_rules}
                     -P ${CMAKE_CURRENT_LIST_DIR}/SimSweep.cmake)
    set_tests_properties(crazy8_sim_skill${_skill}_rules${_rules} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
  endforeach()
endforeach()
add_test(NAME crazy8_sim_random_seat
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:crazy8-sim> -P ${CMAKE_CURRENT_LIST_DIR}/RandomSeat.cmake)
set_tests_properties(crazy8_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
