# The saved rubber record's fuzz target (build/fuzz/tests/fuzz_bridgesave tests/data/fuzz/bridgesave).
zelbo_fuzz_target(${_name} bridgesave ${_d}/BridgeSaveFuzzEntry.cpp)
