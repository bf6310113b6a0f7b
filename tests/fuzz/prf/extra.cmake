# The pack reader's fuzz target (build/fuzz/tests/fuzz_prf tests/data/prf).
zelbo_fuzz_target(${_name} prf ${_d}/PrfFuzzEntry.cpp)
