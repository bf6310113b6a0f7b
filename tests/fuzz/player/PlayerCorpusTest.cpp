// Runs the player file fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(PlayerFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/player", "saves"}, 6); }
