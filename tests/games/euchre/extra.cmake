# Whole games with the simulator at each skill, stick the dealer off and on: every bid, trick and
# score checked against the rules, no fallback and no other assertion. A seat that plays at
# random loses clearly more often than it wins.
foreach(_skill 1 2 3)
  foreach(_stick 0 1)
    add_test(NAME euchre_sim_skill${_skill}_stick${_stick}
             COMMAND $<TARGET_FILE:euchre-sim> --games 150 --seed 1 --skill ${_skill} --stick ${_stick} --target 7)
    set_tests_properties(euchre_sim_skill${_skill}_stick${_stick} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
  endforeach()
endforeach()
add_test(NAME euchre_sim_lone_lead
         COMMAND $<TARGET_FILE:euchre-sim> --games 150 --seed 2 --skill 2 --lone-lead 1 --target 10)
set_tests_properties(euchre_sim_lone_lead PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
add_test(NAME euchre_sim_random_seat
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:euchre-sim> -P ${CMAKE_CURRENT_LIST_DIR}/RandomSeat.cmake)
set_tests_properties(euchre_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
