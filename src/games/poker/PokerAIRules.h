#pragma once
// How a player's tournament attitude (0 normal, 1 leading, 2 behind, 3 far behind) bends a
// stored strategy value. Every rule draws its random terms anew at each call; an attitude
// outside 0..3 is reported (where the rule has a fallback) and answers the fallback.
#include "base/Types.h"

namespace poker_rules {
i16 Plain(i16 v);
double Fraction(i16 v);
// v / 100, 80, 120, 140 by attitude, times the scale (1 for the draw block, 0.875 for lowball).
double AttitudeFraction(i16 v, i16 a, double scale);
i16 Shift(i16 v, i16 a);
i16 WideShift(i16 v, i16 a);
i16 SmallShift(i16 v, i16 a);
i16 Threshold(i16 v, i16 a);
i16 Chance(i16 v, i16 a);
i16 DoubledAtOne(i16 v, i16 a);
i16 HalvedAtOne(i16 v, i16 a);
// Halved, quartered at attitude 1.
i16 HalvedQuarteredAtOne(i16 v, i16 a);
i16 Scale(i16 v, i16 a, i16 d);
// The entry of a magnitude 1..3 in a triple stored magnitude 3 first; out of range reported
// and read as the first.
i16 ByMagnitude(const i16 triple[3], i16 shMagnitude);
// Entry i of a table of n, reported and read as 0 out of range.
i16 TableEntry(const i16* table, i16 n, i16 shIndex, const char* lowText, const char* highText);
}  // namespace poker_rules
