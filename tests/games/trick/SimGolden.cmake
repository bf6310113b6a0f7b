# Runs one simulator and compares its transcript and summary with the ones recorded in
# tests/data/sim: the three trick games must play the very same games, seed for seed.
file(MAKE_DIRECTORY ${OUT})
set(_name ${GAME}-seed${SEED}-skill${SKILL})
execute_process(COMMAND ${SIM} --games 2 --seed ${SEED} --skill ${SKILL} --transcript ${OUT}/${_name}.txt
                OUTPUT_FILE ${OUT}/${_name}.summary ERROR_FILE ${OUT}/${_name}.summary
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${GAME}-sim failed: ${_rc}")
endif()
foreach(_kind txt summary)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${_name}.${_kind} ${DATA}/${_name}.${_kind}
                  RESULT_VARIABLE _diff)
  if(NOT _diff EQUAL 0)
    message(FATAL_ERROR "${_name}.${_kind} differs from the recorded one in ${DATA}")
  endif()
endforeach()
