# The "TEX " reader's fuzz target (build/fuzz/tests/fuzz_tex tests/data/tex).
zelbo_fuzz_target(${_name} tex ${_d}/TexFuzzEntry.cpp)
