# The face maker list fuzz target (build/fuzz/tests/fuzz_facemaker).
zelbo_fuzz_target(${_name} facemaker ${_d}/FaceMakerFuzzEntry.cpp)
