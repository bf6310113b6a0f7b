// Runs the glyph-sheet font fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(FontFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/font"}, 3); }
