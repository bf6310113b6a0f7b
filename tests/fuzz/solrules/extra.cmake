# The solitaire rule sets' own-part fuzz target (build/fuzz/tests/fuzz_solrules tests/data/fuzz/solrules).
zelbo_fuzz_target(${_name} solrules ${_d}/SolRulesFuzzEntry.cpp)
