# The face file fuzz target (build/fuzz/tests/fuzz_face).
zelbo_fuzz_target(${_name} face ${_d}/FaceFuzzEntry.cpp)
