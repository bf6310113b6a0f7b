// Runs the face maker list fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(FaceMakerFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/facemaker"}, 3); }
