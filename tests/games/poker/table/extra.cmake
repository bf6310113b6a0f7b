# The simulator's table runs inside the tests too, for the golden trace of the hand's states.
target_sources(test_games_poker_table PRIVATE ${CMAKE_SOURCE_DIR}/tools/poker-sim/PokerSim.cpp)
target_include_directories(test_games_poker_table PRIVATE ${CMAKE_SOURCE_DIR}/tools/poker-sim)
target_link_libraries(test_games_poker_table PRIVATE simcommon)

# Whole games with the simulator in every variant, heads-up and at a full table: no assertion
# but the fallbacks, none of the simulator's checks failed, every game ended by its rules.
foreach(_variant 12 13 5 6)
  foreach(_players 2 8)
    add_test(NAME poker_sim_variant${_variant}_players${_players}
             COMMAND poker-sim --games 40 --seed ${_variant}${_players} --variant ${_variant} --players ${_players})
    set_tests_properties(poker_sim_variant${_variant}_players${_players} PROPERTIES
                         ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300 PASS_REGULAR_EXPRESSION "violations 0\n"
                         FAIL_REGULAR_EXPRESSION "stopped [1-9]")
  endforeach()
endforeach()
