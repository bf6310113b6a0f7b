/*
 * Turns a stored strategy number and a tournament attitude into the value a decision works with.
 * The rules are free functions that keep no state: some only scale or step the number, others add
 * random terms, so two calls with the same arguments can differ. Most switch on the attitude, with
 * 0 as the unbent case. Two lookups at the end read strategy tables by magnitude or index and fall
 * back to the first entry when the index is out of range.
 */
#include "games/poker/ai/PokerAIRules.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"

namespace {
constexpr const char* kRulesSource = "card\\pkrplayr";

i16 R(i32 n) { return static_cast<i16>(RandomBelow(n)); }
// Takes the sum as i32 and bounds it before narrowing, so a shift below the limit never reaches
// the i16 result.
i16 AtLeast(i32 v, i32 low) { return static_cast<i16>(v < low ? low : v); }
i16 AtMost(i32 v, i32 high) { return static_cast<i16>(v > high ? high : v); }
void ReportAttitude() { Assert("0", kRulesSource, __LINE__); }
}  // namespace

namespace poker_rules {
i16 Plain(i16 v) { return v; }

double Fraction(i16 v) { return v / 100.0; }

// Attitude 1 raises the share, 2 and 3 lower it: 40 at scale 1 gives 0.40, 0.50, 0.33 and 0.29 for
// attitudes 0 to 3.
double AttitudeFraction(i16 v, i16 a, double scale)
{
    switch (a) {
    case 0: return scale * v / 100.0;
    case 1: return scale * v / 80.0;
    case 2: return scale * v / 120.0;
    case 3: return scale * v / 140.0;
    default: ReportAttitude(); return 0.0;
    }
}

double AttitudeFractionPer(i16 v, i16 a, double base)
{
    switch (a) {
    case 0: return v / base;
    case 1: return v / (base * 0.8);
    case 2: return v / (base * 1.2);
    case 3: return v / (base * 1.4);
    default: ReportAttitude(); return 0.0;
    }
}

i16 WideShift10(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    // R(10) answers 0 to 9, so a value of 4 ends between 0 and 4.
    case 1: return AtLeast(v - R(10), 0);
    case 2: return static_cast<i16>(v + R(10));
    case 3: return static_cast<i16>(v + R(20));
    default: ReportAttitude(); return 0;
    }
}

// Leading raises the threshold, trailing lowers it: 12 becomes 12 to 26 at attitude 1, 8 to 12 at
// 2 and 2 to 12 at 3. The floor of 1 holds only for attitudes 2 and 3; the fallback is 100.
i16 NarrowThreshold(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: {
        const i16 r1 = R(8);
        const i16 r2 = R(8);
        return static_cast<i16>(v + r1 + r2);
    }
    case 2: {
        const i16 r1 = R(3);
        const i16 r2 = R(3);
        return AtLeast(v - r1 - r2, 1);
    }
    case 3: {
        const i16 r1 = R(6);
        const i16 r2 = R(6);
        return AtLeast(v - r1 - r2, 1);
    }
    default: ReportAttitude(); return 100;
    }
}

// Results can go negative: 10 at attitude 1 gives -10.
i16 Step(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: return static_cast<i16>(v - 20);
    case 2: return static_cast<i16>(v + 15);
    case 3: return static_cast<i16>(v + 30);
    default: ReportAttitude(); return 0;
    }
}

i16 SmallStep(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: return static_cast<i16>(v - 20);
    case 2: return static_cast<i16>(v + 5);
    case 3: return static_cast<i16>(v + 15);
    default: ReportAttitude(); return 0;
    }
}

// Each attitude bounds only the side it moves toward, and attitude 0 bounds neither. A share of 40
// lies between 0 and 0.40 at attitude 1 and between 0.40 and 0.98 at 2; at 3 it can reach the cap
// of 1.
double Use(i16 t, i16 a)
{
    switch (a) {
    case 0: return t / 100.0;
    case 1: {
        const i32 r1 = R(30);
        const i32 r2 = R(30);
        const double u = (t - r1 - r2) / 100.0;
        return u < 0.0 ? 0.0 : u;
    }
    case 2:
    case 3: {
        const i32 spread = a == 2 ? 30 : 60;
        const i32 r1 = R(spread);
        const i32 r2 = R(spread);
        const double u = (t + r1 + r2) / 100.0;
        return u > 1.0 ? 1.0 : u;
    }
    default: ReportAttitude(); return 0.0;
    }
}

i16 Shift(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: return AtLeast(v - R(5), 0);
    case 2: return static_cast<i16>(v + R(3));
    case 3: return static_cast<i16>(v + R(6));
    default: ReportAttitude(); return 0;
    }
}

i16 WideShift(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: return AtLeast(v - R(50), 0);
    case 2: return static_cast<i16>(v + R(30));
    case 3: return static_cast<i16>(v + R(60));
    default: ReportAttitude(); return 0;
    }
}

// Attitude 1 halves instead of drawing, rounding toward zero: 5 becomes 2.
i16 SmallShift(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: return static_cast<i16>(v / 2);
    case 2: return static_cast<i16>(v + R(2));
    case 3: return static_cast<i16>(v + R(3));
    default: ReportAttitude(); return 0;
    }
}

i16 Threshold(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: {
        const i16 r1 = R(15);
        const i16 r2 = R(15);
        return static_cast<i16>(v + r1 + r2);
    }
    case 2: {
        const i16 r1 = R(5);
        const i16 r2 = R(5);
        return AtLeast(v - r1 - r2, 1);
    }
    case 3: {
        const i16 r1 = R(10);
        const i16 r2 = R(10);
        return AtLeast(v - r1 - r2, 1);
    }
    default: ReportAttitude(); return 100;
    }
}

// The cap of 96 also pulls down a higher stored value: 99 becomes 96 at attitudes 2 and 3 but
// stays 99 at 0. An unknown attitude answers 0 without a report.
i16 Chance(i16 v, i16 a)
{
    switch (a) {
    case 0: return v;
    case 1: return static_cast<i16>(v / 2);
    case 2: return AtMost(v + R(20), 96);
    case 3: return AtMost(v + R(40), 96);
    default: return 0;
    }
}

i16 DoubledAtOne(i16 v, i16 a) { return static_cast<i16>(a == 1 ? 2 * v : v); }

i16 HalvedAtOne(i16 v, i16 a) { return static_cast<i16>(a == 1 ? v / 2 : v); }

i16 HalvedQuarteredAtOne(i16 v, i16 a) { return static_cast<i16>(a == 1 ? v / 4 : v / 2); }

// Attitudes 0 to 3 turn 40 into 40, 80, 20 and 10; d is what the caller wants back for an unknown
// attitude.
i16 Scale(i16 v, i16 a, i16 d)
{
    switch (a) {
    case 0: return v;
    case 1: return static_cast<i16>(2 * v);
    case 2: return static_cast<i16>(v / 2);
    case 3: return static_cast<i16>(v / 4);
    default: ReportAttitude(); return d;
    }
}

i16 ByMagnitude(const i16 triple[3], i16 shMagnitude)
{
    const bool bLow = VEK_ASSERT(shMagnitude>=1, kRulesSource);
    const bool bHigh = VEK_ASSERT(shMagnitude<=3, kRulesSource);
    if (!bLow || !bHigh)
        return triple[0];
    // Magnitude 3 reads entry 0 and magnitude 1 reads entry 2.
    return triple[3 - shMagnitude];
}

// The table needs at least one entry, since a bad index reads entry 0. The caller passes the
// texts, so the report names its own condition.
i16 TableEntry(const i16* table, i16 n, i16 shIndex, const char* lowText, const char* highText)
{
    if (shIndex < 0) {
        Assert(lowText, kRulesSource, __LINE__);
        return table[0];
    }
    if (shIndex >= n) {
        Assert(highText, kRulesSource, __LINE__);
        return table[0];
    }
    return table[shIndex];
}
}  // namespace poker_rules
