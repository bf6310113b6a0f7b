#pragma once
// Bridge's deal generator: one linear congruential state for the whole program. A deal number
// is a seed of it, so this exact sequence is what lets a saved hand keep only its number. The
// shuffle, the redeal of hidden hands and the computer's trials draw from it; the table's other
// random choices use the engine's generator.
#include "base/Types.h"

void BridgeSrand(u32 seed);
// 0 .. 32767.
i32 BridgeRand();
// Draws made since the program started; tests read how many a deal took.
u64 BridgeRandDrawCount();
