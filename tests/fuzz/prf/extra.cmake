# The pack reader's libFuzzer target, only with -DZELBO_FUZZ=ON and clang:
#   build/<dir>/tests/fuzz_prf tests/data/prf   (the seed corpus, also run by test_fuzz_prf)
if(ZELBO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZELBO_FUZZ needs clang (CXX=clang++)")
  endif()
  # Coverage for the code under test, and the fuzzer's driver for the target itself.
  target_compile_options(veklib_platform PRIVATE -fsanitize=fuzzer-no-link)
  add_executable(fuzz_prf ${_d}/PrfFuzzEntry.cpp)
  zelbo_link_program(fuzz_prf)
  target_compile_options(fuzz_prf PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_prf PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_prf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()
