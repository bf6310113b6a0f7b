# Whole games with the simulator through the real flow: no assertion, every move, every record and
# the statistics checked; two runs
# of one seed write one transcript, another seed another.
add_test(NAME oldmaid_sim COMMAND $<TARGET_FILE:oldmaid-sim> --games 2000 --seed 1)
set_tests_properties(oldmaid_sim PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
add_test(NAME oldmaid_sim_same_seed
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:oldmaid-sim> -DOUT=${ZELBO_TEST_HOME}/oldmaid-sim-same-seed
                 -P ${CMAKE_CURRENT_LIST_DIR}/SameSeed.cmake)
set_tests_properties(oldmaid_sim_same_seed PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
