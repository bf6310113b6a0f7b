// Runs the fuzz target's seed corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(TexFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"tex"}, 10); }
