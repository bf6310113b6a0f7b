/*
 * Steps one shared 32-bit state, wrapping on overflow, and returns bits 16 to 30; reseeding leaves
 * the draw count alone.
 */
#include "games/bridge/model/BridgeRandom.h"

namespace {
u32 state = 1;
u64 draws = 0;
}  // namespace

void BridgeSrand(u32 seed) { state = seed; }

i32 BridgeRand()
{
    ++draws;
    state = state * 214013u + 2531011u;
    return static_cast<i32>((state >> 16) & 0x7FFFu);
}

u64 BridgeRandDrawCount() { return draws; }
