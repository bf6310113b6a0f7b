// Runs the face file fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(FaceFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/face"}, 3); }
