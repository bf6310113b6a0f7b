# Whole games with the simulator at each wars-to-win setting: every play, war and collection as
# the rules have it, every record accepted, every game ended or stopped as a cycle. The transcript
# has its shape (the same-seed test comes with the simulator), and the command line takes only
# the simulator's own options.
foreach(_wars 0 3 6 9)
  # Fewer of the long games of no limit and of the higher limits keep the suite fast.
  set(_games 200)
  if(_wars EQUAL 3)
    set(_games 1000)
  elseif(_wars EQUAL 6)
    set(_games 500)
  elseif(_wars EQUAL 9)
    set(_games 350)
  endif()
  add_test(NAME war_sim_wars_to_win_${_wars}
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:war-sim> -DGAMES=${_games} -DWARS=${_wars}
                   -P ${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake)
  set_tests_properties(war_sim_wars_to_win_${_wars} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
endforeach()
add_test(NAME war_sim_transcript
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:war-sim> -DOUT=${ZELBO_TEST_HOME}/war-sim-transcript
                 -P ${CMAKE_CURRENT_LIST_DIR}/TranscriptShape.cmake)
set_tests_properties(war_sim_transcript PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
add_test(NAME war_sim_command_line
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:war-sim> -P ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cmake)
set_tests_properties(war_sim_command_line PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 60)
