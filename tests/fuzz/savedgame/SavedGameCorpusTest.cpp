// Runs the saved game fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(SavedGameFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/savedgame", "saves"}, 7); }
