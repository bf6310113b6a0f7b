# The strings.txt fuzz target (build/fuzz/tests/fuzz_strings).
zelbo_fuzz_target(${_name} strings ${_d}/StringsFuzzEntry.cpp)
