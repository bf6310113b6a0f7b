// Runs the saved rubber record's seed corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(BridgeSaveFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/bridgesave"}, 6); }
