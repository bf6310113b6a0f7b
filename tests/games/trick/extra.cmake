# The simulators replay the games recorded in tests/data/sim byte for byte, for seeds 1 to 3 at
# every skill: a change to the game layer must not change a single play or remark.
foreach(_game hearts pitch spades)
  foreach(_seed 1 2 3)
    foreach(_skill 1 2 3)
      set(_t sim_golden_${_game}_seed${_seed}_skill${_skill})
      add_test(NAME ${_t}
               COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:${_game}-sim> -DGAME=${_game}
                       -DSEED=${_seed} -DSKILL=${_skill} -DDATA=${CMAKE_SOURCE_DIR}/tests/data/sim
                       -DOUT=${CMAKE_BINARY_DIR}/testhome/sim-golden
                       -P ${CMAKE_CURRENT_LIST_DIR}/SimGolden.cmake)
      set_tests_properties(${_t} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
    endforeach()
  endforeach()
endforeach()
