# Whole games with the simulator: every move legal, every hand scored as counted apart, no
# assertion but the known fallbacks (the same-seed test comes with the simulator).
foreach(_skill 1 2 3)
  add_test(NAME pitch_sim_skill${_skill}
           COMMAND $<TARGET_FILE:pitch-sim> --games 200 --seed 1 --skill ${_skill})
  set_tests_properties(pitch_sim_skill${_skill} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME pitch_sim_random_seat
         COMMAND $<TARGET_FILE:pitch-sim> --games 200 --seed 2 --skill 2 --target 7 --random-seat 0)
set_tests_properties(pitch_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
