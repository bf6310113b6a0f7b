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
// v / base, base x 0.8, 1.2, 1.4 by attitude (per 1000 and per 2000 weights).
double AttitudeFractionPer(i16 v, i16 a, double base);
i16 Shift(i16 v, i16 a);
// The shift of 10, 10 and 20.
i16 WideShift10(i16 v, i16 a);
i16 WideShift(i16 v, i16 a);
i16 SmallShift(i16 v, i16 a);
i16 Threshold(i16 v, i16 a);
// The threshold of 8, 3 and 6.
i16 NarrowThreshold(i16 v, i16 a);
i16 Chance(i16 v, i16 a);
i16 DoubledAtOne(i16 v, i16 a);
i16 HalvedAtOne(i16 v, i16 a);
// Halved, quartered at attitude 1.
i16 HalvedQuarteredAtOne(i16 v, i16 a);
i16 Scale(i16 v, i16 a, i16 d);
// Fixed steps: -20, +15, +30 and -20, +5, +15; no draw, no bound.
i16 Step(i16 v, i16 a);
i16 SmallStep(i16 v, i16 a);
// A share in percent bent by two draws: down by up to 2 x 29 at attitude 1 (at least 0), up by
// 2 x 29 or 2 x 59 at attitudes 2 and 3 (at most 1).
double Use(i16 t, i16 a);
// The entry of a magnitude 1..3 in a triple stored magnitude 3 first; out of range reported
// and read as the first.
i16 ByMagnitude(const i16 triple[3], i16 shMagnitude);
// Entry i of a table of n, reported and read as 0 out of range.
i16 TableEntry(const i16* table, i16 n, i16 shIndex, const char* lowText, const char* highText);
}  // namespace poker_rules
