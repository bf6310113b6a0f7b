# The glyph-sheet font fuzz target (build/fuzz/tests/fuzz_font).
zelbo_fuzz_target(${_name} font ${_d}/FontFuzzEntry.cpp)
