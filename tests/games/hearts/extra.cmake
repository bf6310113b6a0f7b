# The Hearts simulator: a few hundred whole games per skill level must keep every rule's
# invariant and report no assertion but the computer player's documented fallbacks (the same-seed
# test comes with the simulator).
foreach(_skill 1 2 3)
  add_test(NAME HeartsSim.Skill${_skill}
    COMMAND $<TARGET_FILE:hearts-sim> --games 200 --seed 1 --skill ${_skill})
  set_tests_properties(HeartsSim.Skill${_skill} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME HeartsSim.RandomSeat
  COMMAND $<TARGET_FILE:hearts-sim> --games 100 --seed 2 --skill 3 --random-seat 0)
set_tests_properties(HeartsSim.RandomSeat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
