# The saved game fuzz target (build/fuzz/tests/fuzz_savedgame).
zelbo_fuzz_target(${_name} savedgame ${_d}/SavedGameFuzzEntry.cpp)
