// Runs the sound (WAVE and IMA ADPCM) fuzz target's corpus through the same entry in the ordinary test build.
#include "support/FuzzCorpus.h"

TEST(SoundFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/sound"}, 4); }
