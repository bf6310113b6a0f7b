# The sound (WAVE and IMA ADPCM) fuzz target (build/fuzz/tests/fuzz_sound).
zelbo_fuzz_target(${_name} sound ${_d}/SoundFuzzEntry.cpp)
