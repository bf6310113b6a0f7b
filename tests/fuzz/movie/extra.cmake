# The movie fuzz target (build/fuzz/tests/fuzz_movie).
zelbo_fuzz_target(${_name} movie ${_d}/MovieFuzzEntry.cpp)
