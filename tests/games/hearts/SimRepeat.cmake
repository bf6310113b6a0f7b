# Runs the Hearts simulator twice with one seed and compares the transcripts.
file(MAKE_DIRECTORY ${OUT})
foreach(_run a b)
  execute_process(COMMAND ${SIM} --games 30 --seed 77 --skill 3 --transcript ${OUT}/${_run}.txt
                  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "hearts-sim run ${_run} failed: ${_rc}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/a.txt ${OUT}/b.txt
                RESULT_VARIABLE _same)
if(NOT _same EQUAL 0)
  message(FATAL_ERROR "the same seed gave two different transcripts")
endif()
file(READ ${OUT}/a.txt _text)
string(LENGTH "${_text}" _length)
if(_length LESS 10000)
  message(FATAL_ERROR "the transcript is too short: ${_length} bytes")
endif()
