# The solitaire saved block's fuzz target (build/fuzz/tests/fuzz_solsave tests/data/fuzz/solsave).
zelbo_fuzz_target(${_name} solsave ${_d}/SolSaveFuzzEntry.cpp)
