# The player file fuzz target (build/fuzz/tests/fuzz_player).
zelbo_fuzz_target(${_name} player ${_d}/PlayerFuzzEntry.cpp)
