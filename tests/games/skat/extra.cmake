# Whole games on the headless table: every trick and score checked by the simulator's own count,
# no assertion but the documented fallbacks (the same-seed test comes with the simulator).
foreach(_skill 1 2 3)
  add_test(NAME skat_sim_skill${_skill} COMMAND $<TARGET_FILE:skat-sim> --games 60 --seed 1 --skill ${_skill})
  add_test(NAME skat_sim_vary_skill${_skill}
           COMMAND $<TARGET_FILE:skat-sim> --games 60 --seed 2 --skill ${_skill} --vary-options)
  set_tests_properties(skat_sim_skill${_skill} skat_sim_vary_skill${_skill}
                       PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME skat_sim_random_seat
         COMMAND $<TARGET_FILE:skat-sim> --games 60 --seed 3 --skill 3 --random-seat 0 --vary-options)
add_test(NAME skat_sim_schieberamsch
         COMMAND $<TARGET_FILE:skat-sim> --games 30 --seed 4 --set ramschVersion=2 --force-ramsch)
add_test(NAME skat_sim_ramsch_grand_bid
         COMMAND $<TARGET_FILE:skat-sim> --games 30 --seed 5 --set ramschVersion=2 --force-ramsch-grand-bid)
add_test(NAME skat_sim_ramsch_tie
         COMMAND $<TARGET_FILE:skat-sim> --games 30 --seed 6 --set ramschVersion=1 --force-ramsch --force-ramsch-tie)
set_tests_properties(skat_sim_random_seat skat_sim_schieberamsch skat_sim_ramsch_grand_bid skat_sim_ramsch_tie
                     PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
