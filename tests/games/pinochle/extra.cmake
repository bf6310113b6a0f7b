# Deals of every four-seat variant through the simulator: no assertion (the run fails on one),
# and one seed gives one transcript.
foreach(_variant 1 2 3 4)
  add_test(NAME pinochle_sim_deals_variant${_variant}
           COMMAND $<TARGET_FILE:pinochle-sim> --deals 500 --variant ${_variant} --seed 1)
  set_tests_properties(pinochle_sim_deals_variant${_variant} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME pinochle_sim_same_seed
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:pinochle-sim> -DDEALS=50 -DVARIANT=3 -DSEED=5
                 -DOUT=${ZELBO_TEST_HOME}/pinochle-sim-same-seed -P ${CMAKE_CURRENT_LIST_DIR}/DealSameSeed.cmake)
set_tests_properties(pinochle_sim_same_seed PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
# Whole games of every variant through the room script: no violation, no assertion, every game
# played to its end; one seed gives one transcript.
foreach(_variant 1 2 3 4 5)
  add_test(NAME pinochle_sim_games_variant${_variant}
           COMMAND $<TARGET_FILE:pinochle-sim> --variant ${_variant} --games 30 --seed 1 --skill 2)
  set_tests_properties(pinochle_sim_games_variant${_variant} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME pinochle_sim_games_same_seed
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:pinochle-sim> -DGAMES=10 -DSKILL=2 -DSEED=5
                 -DOUT=${ZELBO_TEST_HOME}/pinochle-sim-games-same-seed -P ${CMAKE_SOURCE_DIR}/tools/simcommon/SimSameSeed.cmake)
set_tests_properties(pinochle_sim_games_same_seed PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
# The computer against one seat that plays at random: the random seat's side wins fewer games and
# takes fewer counters a hand than every other side or seat.
foreach(_variant 1 2 3 4 5)
  add_test(NAME pinochle_sim_strength_variant${_variant}
           COMMAND $<TARGET_FILE:pinochle-sim> --variant ${_variant} --games 100 --seed 1 --skill 3 --random-seat 0
                   --strength-check)
  set_tests_properties(pinochle_sim_strength_variant${_variant} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
