# Whole games with the simulator at each skill: every play checked, every game ended at 121, no
# assertion (the simulator fails the run on any of them).
foreach(_skill 1 2 3)
  add_test(NAME cribbage_sim_skill_${_skill}
           COMMAND $<TARGET_FILE:cribbage-sim> --games 300 --seed 1 --skill ${_skill})
  set_tests_properties(cribbage_sim_skill_${_skill} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
