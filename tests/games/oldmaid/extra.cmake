# Whole games with the simulator through the real flow: no assertion, every move, every record and
# the statistics checked. Its same-seed test comes with the simulator (tools/oldmaid-sim).
add_test(NAME oldmaid_sim COMMAND $<TARGET_FILE:oldmaid-sim> --games 2000 --seed 1)
set_tests_properties(oldmaid_sim PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
