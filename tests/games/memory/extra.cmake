# Two thousand games of one and of two players on each grid: every turn judged as the rules have
# it, every waiting position saved and restored, no assertion; a seat of skill 3 beats a random
# seat in more than three games of four; the transcript has its format (the same-seed test comes
# with the simulator).
foreach(_players 1 2)
  foreach(_grid 0 1 2)
    set(_name memory_sim_players_${_players}_grid_${_grid})
    add_test(NAME ${_name}
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:memory-sim> -DGAMES=2000
                     "-DARGS=--skill 2 --players ${_players} --grid ${_grid}" -P ${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake)
    set_tests_properties(${_name} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
  endforeach()
endforeach()
add_test(NAME memory_sim_skill_beats_random_seat
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:memory-sim> -DGAMES=2000 -DMIN_SHARE=75
                 "-DARGS=--skill 3 --players 2 --random-seat 1" -P ${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake)
set_tests_properties(memory_sim_skill_beats_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
add_test(NAME memory_sim_transcript
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:memory-sim> -DOUT=${ZELBO_TEST_HOME}/memory-sim-transcript
                 -P ${CMAKE_CURRENT_LIST_DIR}/TranscriptShape.cmake)
set_tests_properties(memory_sim_transcript PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 120)
