# The whole-program tests start the real program, so it must be built first; the window test
# reads the X server's picture of it.
add_dependencies(test_program zelbocards)
target_link_libraries(test_program PRIVATE X11 Xtst)
