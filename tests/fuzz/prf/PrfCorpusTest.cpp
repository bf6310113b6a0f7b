// Runs the pack fuzz target's seed corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(PrfFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"prf"}, 10); }
