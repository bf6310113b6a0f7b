# The ini file fuzz target (build/fuzz/tests/fuzz_ini).
zelbo_fuzz_target(${_name} ini ${_d}/IniFuzzEntry.cpp)
