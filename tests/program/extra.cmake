# The whole-program tests start the real program, so it must be built first; the window test
# reads the X server's picture of it.
add_dependencies(test_program zelbocards)
target_link_libraries(test_program PRIVATE X11 Xtst)
# The play-throughs and the help click drive the program as a person would, waiting on what the window shows: they
# run alone, so that a machine busy with the other tests cannot make them miss their time.
set(_serial_script ${CMAKE_CURRENT_BINARY_DIR}/test_program_serial.cmake)
file(WRITE ${_serial_script} "foreach(_t \${test_program_TESTS})\n  if(_t MATCHES \"^(ProgramPlayThrough\\\\.|ProgramWindow\\\\.HelpWith)\")\n    set_tests_properties(\${_t} PROPERTIES RUN_SERIAL TRUE)\n  endif()\nendforeach()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_serial_script})
