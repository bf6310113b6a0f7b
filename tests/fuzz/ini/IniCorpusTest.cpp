// Runs the ini file fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(IniFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/ini"}, 4); }
