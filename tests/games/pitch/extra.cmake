# Whole games with the simulator: every move legal, every hand scored as counted apart, no
# assertion but the known fallbacks; and the same seed gives the same transcript.
foreach(_skill 1 2 3)
  add_test(NAME pitch_sim_skill${_skill}
           COMMAND $<TARGET_FILE:pitch-sim> --games 200 --seed 1 --skill ${_skill})
  set_tests_properties(pitch_sim_skill${_skill} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME pitch_sim_random_seat
         COMMAND $<TARGET_FILE:pitch-sim> --games 200 --seed 2 --skill 2 --target 7 --random-seat 0)
set_tests_properties(pitch_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
add_test(NAME pitch_sim_same_seed
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:pitch-sim> -DOUT=${CMAKE_BINARY_DIR}/testhome/pitch-sim
                 -P ${CMAKE_CURRENT_LIST_DIR}/SameSeed.cmake)
set_tests_properties(pitch_sim_same_seed PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
