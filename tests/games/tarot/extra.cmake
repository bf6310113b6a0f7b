# Whole games on the headless table with every option off and every option on, and deals alone:
# every card legal, every trick, discard, poignee and score checked by the simulator's own rules,
# no assertion (the same-seed test comes with the simulator).
add_test(NAME tarot_sim_defaults COMMAND $<TARGET_FILE:tarot-sim> --games 150 --seed 1 --skill 2)
add_test(NAME tarot_sim_all_options
         COMMAND $<TARGET_FILE:tarot-sim> --games 150 --seed 2 --skill 2 --claim --misere --declare-in-turn --taker-leads)
add_test(NAME tarot_sim_to_a_target COMMAND $<TARGET_FILE:tarot-sim> --games 40 --seed 3 --skill 1 --target 500)
add_test(NAME tarot_sim_deals COMMAND $<TARGET_FILE:tarot-sim> --deals 20000 --seed 1)
set_tests_properties(tarot_sim_defaults tarot_sim_all_options tarot_sim_to_a_target tarot_sim_deals
                     PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
