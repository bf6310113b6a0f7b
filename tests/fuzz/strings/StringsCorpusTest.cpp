// Runs the strings.txt fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(StringsFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/strings", "strings"}, 6); }
