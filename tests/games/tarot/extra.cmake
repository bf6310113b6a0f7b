# Whole games on the headless table with every option off and every option on, at each level,
# and deals alone: every card legal, every trick, discard, poignee and score checked by the
# simulator's own rules, no assertion but the computer player's counted corrections (the
# same-seed test comes with the simulator).
add_test(NAME tarot_sim_defaults COMMAND $<TARGET_FILE:tarot-sim> --games 150 --seed 1 --skill 2)
add_test(NAME tarot_sim_all_options
         COMMAND $<TARGET_FILE:tarot-sim> --games 150 --seed 2 --skill 2 --claim --misere --declare-in-turn --taker-leads)
add_test(NAME tarot_sim_to_a_target COMMAND $<TARGET_FILE:tarot-sim> --games 40 --seed 3 --skill 1 --target 500)
add_test(NAME tarot_sim_level1_all_options
         COMMAND $<TARGET_FILE:tarot-sim> --games 60 --seed 4 --skill 1 --claim --misere --declare-in-turn --taker-leads)
add_test(NAME tarot_sim_level3 COMMAND $<TARGET_FILE:tarot-sim> --games 60 --seed 5 --skill 3)
add_test(NAME tarot_sim_level3_random_seat COMMAND $<TARGET_FILE:tarot-sim> --games 40 --seed 6 --skill 3 --random-seat 2)
add_test(NAME tarot_sim_deals COMMAND $<TARGET_FILE:tarot-sim> --deals 20000 --seed 1)
add_test(NAME tarot_sim_debug_log
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:tarot-sim> -DSKILL=3 -DOUT=${ZELBO_TEST_HOME}/tarot-sim-debug-log
                 -P ${CMAKE_CURRENT_LIST_DIR}/SimDebugLog.cmake)
set_tests_properties(tarot_sim_defaults tarot_sim_all_options tarot_sim_to_a_target tarot_sim_level1_all_options
                     tarot_sim_level3 tarot_sim_level3_random_seat tarot_sim_deals tarot_sim_debug_log
                     PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
