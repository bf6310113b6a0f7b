// Runs the movie fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(MovieFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/movie"}, 3); }
