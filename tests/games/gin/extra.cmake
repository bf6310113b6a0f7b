# Whole matches with the simulator at each skill, in both variants and in a games match: no
# assertion and none of the simulator's checks failed. Against a seat that plays at random the
# computer wins clearly more matches and hands.
foreach(_skill 1 2 3)
  foreach(_rules "1;points:500" "2;points:300" "1;games:5")
    list(GET _rules 0 _variant)
    list(GET _rules 1 _match)
    string(REPLACE ":" "_" _name ${_match})
    add_test(NAME gin_sim_skill${_skill}_variant${_variant}_${_name}
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:gin-sim> -DSKILL=${_skill} -DVARIANT=${_variant}
                     -DMATCH=${_match} -P ${CMAKE_CURRENT_LIST_DIR}/SimSweep.cmake)
    set_tests_properties(gin_sim_skill${_skill}_variant${_variant}_${_name} PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}"
                         TIMEOUT 300)
  endforeach()
endforeach()
add_test(NAME gin_sim_random_seat
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:gin-sim> -P ${CMAKE_CURRENT_LIST_DIR}/RandomSeat.cmake)
set_tests_properties(gin_sim_random_seat PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
