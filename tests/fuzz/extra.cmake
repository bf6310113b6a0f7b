# The "TEX " reader's libFuzzer target, only with -DZELBO_FUZZ=ON and clang:
#   build/<dir>/tests/fuzz_tex tests/data/tex   (the seed corpus, also run by test_fuzz)
if(ZELBO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZELBO_FUZZ needs clang (CXX=clang++)")
  endif()
  # Coverage for the code under test, and the fuzzer's driver for the target itself.
  target_compile_options(veklib_platform PRIVATE -fsanitize=fuzzer-no-link)
  add_executable(fuzz_tex ${_d}/TexFuzzEntry.cpp)
  zelbo_link_program(fuzz_tex)
  target_compile_options(fuzz_tex PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_tex PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_tex PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()
