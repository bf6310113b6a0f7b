# The character table in a real window: on an X server of its own (Xvfb), where the test does not
# skip itself. The X libraries keep memory to the end, which the leak checker would report.
add_test(NAME character_table_on_xvfb
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
          $<TARGET_FILE:test_shell_sdl> --gtest_filter=CharacterTableScreenTest.*)
set_tests_properties(character_table_on_xvfb PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 120)
