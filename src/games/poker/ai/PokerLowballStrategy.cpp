/*
 * Fills the lowball strategy members of a computer player and serves them, adjusted for the
 * tournament attitude, to the rest of its play. Plain settings and the strengths of pat hands are
 * copied from tables, while the strengths of drawing hands are computed as an expected value over
 * the possible draws. Both kinds of strength share one array, pat hands first, so a hand index is
 * meaningful only under that layout. The getters depend on InitLowballStrategy having run.
 * Opponent statistics are kept apart from the strategy values and meet them only when a win rate
 * is asked for.
 */
#include "games/poker/ai/PokerPlayer.h"

#include "games/poker/ai/PokerAIRules.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

#include <cstdint>

namespace {
constexpr int kStrategies = 10;
constexpr int kLowballMembers = 25;
constexpr int kPatIndices = 42;
// The seven threat weights are read at seven eighths.
constexpr double kWeightScale = 0.875;

// The block's members before the hand strengths, in member order, one column per strategy.
constexpr i16 kLowballValues[kLowballMembers][kStrategies] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},  // shLowballLooseness
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},  // shLowballUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},  // shLowballUncontestedWinLimit
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // shLowballUncontestedWinWeight
    {60, 105, 45, 55, 70, 105, 55, 75, 45, 50},  // shLowballOldBetWeight
    {30, 44, 18, 24, 34, 54, 16, 34, 20, 22},  // shLowballOldCallWeight
    {75, 150, 60, 80, 105, 150, 75, 105, 60, 75},  // shLowballCurrentBetWeight
    {40, 60, 28, 34, 48, 70, 22, 44, 32, 30},  // shLowballCurrentCallWeight
    {50, 70, 35, 45, 60, 80, 45, 48, 50, 40},  // shLowballStandPatWeight
    {20, 25, 16, 20, 25, 30, 22, 20, 20, 20},  // shLowballOneCardWeight
    {10, 10, 7, 10, 12, 15, 11, 10, 10, 10},  // shLowballTwoOrMoreCardWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},  // shLowballKeepCallingChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},  // shLowballRaiseThreshold entry 0 (magnitude 3)
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},  // shLowballRaiseThreshold entry 1 (magnitude 2)
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},  // shLowballRaiseThreshold entry 2 (magnitude 1)
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},  // shLowballThresholdJitter
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},  // shLowballCallNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // shLowballRaiseChance entry 0 (magnitude 3)
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // shLowballRaiseChance entry 1 (magnitude 2)
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // shLowballRaiseChance entry 2 (magnitude 1)
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},  // shLowballReraiseChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},  // shLowballCalmDownChance
    {6, 3, 11, 10, 4, 2, 4, 12, 6, 10},  // shLowballCheckBluffWeight
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},  // shLowballBetFear
    {30, 18, 43, 35, 25, 12, 20, 40, 25, 40},  // shLowballBluffiness
};

// Pat hands 0..41 by strategy group: strategies 1, 3, 7, 8, 9, 10; strategies 2, 4, 6; strategy 5.
constexpr i16 kPatStrengths[kPatIndices][3] = {
    {15, 15, 15},  // 0
    {51, 51, 51},  // 1
    {80, 80, 80},  // 2
    {97, 97, 97},  // 3
    {114, 114, 114},  // 4
    {132, 132, 132},  // 5
    {152, 152, 152},  // 6
    {172, 172, 172},  // 7
    {193, 193, 193},  // 8
    {216, 216, 216},  // 9
    {240, 240, 240},  // 10
    {265, 265, 265},  // 11
    {348, 248, 298},  // 12
    {439, 339, 389},  // 13
    {463, 363, 413},  // 14
    {533, 533, 533},  // 15
    {615, 515, 565},  // 16
    {633, 533, 583},  // 17
    {682, 582, 632},  // 18
    {746, 646, 696},  // 19
    {769, 669, 719},  // 20
    {796, 746, 771},  // 21
    {832, 782, 807},  // 22
    {853, 803, 828},  // 23
    {864, 814, 839},  // 24
    {870, 820, 845},  // 25
    {872, 822, 847},  // 26
    {889, 889, 889},  // 27
    {914, 914, 914},  // 28
    {928, 928, 928},  // 29
    {934, 934, 934},  // 30
    {936, 936, 936},  // 31
    {948, 948, 948},  // 32
    {963, 963, 963},  // 33
    {971, 971, 971},  // 34
    {974, 974, 974},  // 35
    {980, 980, 980},  // 36
    {988, 988, 988},  // 37
    {991, 991, 991},  // 38
    {994, 994, 994},  // 39
    {997, 997, 997},  // 40
    {1000, 1000, 1000},  // 41
};
// Maps a strategy column to its column in kPatStrengths. The groups differ only at indices 12 to
// 14 and 16 to 26, where group 2 is the mean of the others: at index 12, (348 + 248) / 2 = 298.
constexpr int kPatGroup[kStrategies] = {0, 1, 0, 1, 2, 1, 0, 0, 0, 0};

// What a strategy credits a draw that finishes with high card 5..11 (11 a jack), and its factor
// for drawing one, two and three cards as exact fractions.
struct Fraction {
    // Keeping numerator and denominator as integers lets DrawingStrength round once, at its final
    // division. The factors can exceed one, as 23/20 does.
    int64_t num, den;
};
// v[0] is the credit for finishing with high card 5 and v[6] for 11, so the index is the high card
// minus 5. f[0] is the factor for drawing one card.
struct DrawValues {
    int64_t v[7];
    Fraction f[3];
};
constexpr DrawValues kDrawValues[kStrategies] = {
    {{1000, 970, 900, 600, 300, 100, 20}, {{1, 1}, {1, 1}, {9, 10}}},
    {{1000, 970, 900, 500, 200, 50, 10}, {{23, 20}, {9, 10}, {49, 60}}},
    {{1000, 970, 950, 700, 400, 150, 20}, {{21, 20}, {11, 10}, {1, 1}}},
    {{1000, 970, 800, 450, 150, 50, 10}, {{19, 20}, {19, 20}, {17, 20}}},
    {{1000, 970, 800, 550, 150, 100, 20}, {{1, 1}, {41, 40}, {19, 20}}},
    {{1000, 970, 700, 400, 150, 33, 6}, {{1, 1}, {3, 5}, {43, 60}}},
    {{1000, 970, 900, 750, 400, 100, 20}, {{1, 1}, {21, 20}, {11, 12}}},
    {{1000, 970, 900, 700, 250, 100, 20}, {{17, 20}, {1, 1}, {9, 10}}},
    {{1000, 970, 900, 750, 350, 100, 20}, {{9, 10}, {37, 40}, {9, 10}}},
    {{1000, 970, 900, 750, 400, 100, 20}, {{11, 10}, {9, 8}, {11, 12}}},
};

// The binomial coefficient, with 0 when b is negative or greater than a. Ways relies on that zero
// where too few ranks lie below the top card, such as Choose(1, 3) for three cards drawn to a 3.
int64_t Choose(int64_t a, int64_t b)
{
    if (a < b || b < 0)
        return 0;
    int64_t r = 1;
    // Multiplying before dividing keeps each division exact, because r is itself a binomial
    // coefficient after every round. Choose(5, 2) goes 1, 4, then 4 * 5 / 2 = 10.
    for (int64_t i = 1; i <= b; ++i)
        r = r * (a - b + i) / i;
    return r;
}

// The draws of n cards of n new ranks, none of them held, that finish with high card h when
// the highest card kept is t.
int64_t Ways(int n, int64_t t, int64_t h)
{
    // Four cards kept with top card 7 leave 7 - 4 = 3 free ranks below the 7, so 12 cards finish
    // with high card 7, while each higher rank offers 4.
    if (n == 1)
        return h == t ? 4 * (t - 4) : 4;
    if (n == 2)
        return h == t ? 16 * Choose(t - 3, 2) : 16 * (h - 4);
    return h == t ? 64 * Choose(t - 2, 3) : 64 * Choose(h - 3, 2);
}

// floor(Fn x S / Nn) for a draw of n cards to a top card t.
i16 DrawingStrength(const DrawValues& values, int n, int64_t t)
{
    // The ways to take one, two or three cards from the 47 that are not in the player's own five:
    // 47, 47 * 46 / 2 and 47 * 46 * 45 / 6.
    static constexpr int64_t kDraws[3] = {47, 1081, 16215};
    int64_t s = 0;
    // Five different ranks cannot finish below 5, so the loop starts there even for a lower top
    // card. This also keeps h - 5 within v.
    for (int64_t h = t > 5 ? t : 5; h <= 11; ++h)
        s += Ways(n, t, h) * values.v[h - 5];
    const Fraction f = values.f[n - 1];
    // The credits stop at 1000 and the largest factor is 23/20, so the result stays well inside an
    // i16.
    return static_cast<i16>(f.num * s / (f.den * kDraws[n - 1]));
}
}  // namespace

void PokerPlayer::InitLowballStrategy(i16 shStrategyID)
{
    TraceSetup("InitLowballStrategy");
    const int c = StrategyColumn(shStrategyID);
    // An ID without a column leaves the whole block and the strengths as they were.
    if (c < 0)
        return;
    // The order must match the rows of kLowballValues. The array has a fixed size, so a pointer
    // left out would become null at the end and the loop below would write through it.
    i16* const members[kLowballMembers] = {
        &shLowballLooseness, &shLowballUncontestedWinPrior, &shLowballUncontestedWinLimit,
        &shLowballUncontestedWinWeight, &shLowballOldBetWeight, &shLowballOldCallWeight,
        &shLowballCurrentBetWeight, &shLowballCurrentCallWeight, &shLowballStandPatWeight,
        &shLowballOneCardWeight, &shLowballTwoOrMoreCardWeight, &shLowballKeepCallingChance,
        &shLowballRaiseThreshold[0], &shLowballRaiseThreshold[1], &shLowballRaiseThreshold[2],
        &shLowballThresholdJitter, &shLowballCallNoise, &shLowballRaiseChance[0], &shLowballRaiseChance[1],
        &shLowballRaiseChance[2], &shLowballReraiseChance, &shLowballCalmDownChance,
        &shLowballCheckBluffWeight, &shLowballBetFear, &shLowballBluffiness};
    for (int m = 0; m < kLowballMembers; ++m)
        *members[m] = kLowballValues[m][c];
    for (int i = 0; i < kPatIndices; ++i)
        shLowballHandStrength[i] = kPatStrengths[i][kPatGroup[c]];
    // One card to a top card of 4..11, two to 3..11, three to 2..11.
    int i = kPatIndices;
    for (int n = 1; n <= 3; ++n)
        for (int64_t t = 5 - n; t <= 11; ++t)
            shLowballHandStrength[i++] = DrawingStrength(kDrawValues[c], n, t);
}

// ---- Accessors ----

namespace pr = poker_rules;

i16 PokerPlayer::GetLowballLooseness() const { return pr::Shift(shLowballLooseness, shTournamentAttitude); }
double PokerPlayer::GetLowballUncontestedWinLimit() const { return pr::Fraction(shLowballUncontestedWinLimit); }
// This weight and the six after it pass kWeightScale, so the stored numbers are not the ones the
// play works with.
double PokerPlayer::GetLowballOldBetWeight() const
{
    return pr::AttitudeFraction(shLowballOldBetWeight, shTournamentAttitude, kWeightScale);
}
double PokerPlayer::GetLowballOldCallWeight() const
{
    return pr::AttitudeFraction(shLowballOldCallWeight, shTournamentAttitude, kWeightScale);
}
double PokerPlayer::GetLowballCurrentBetWeight() const
{
    return pr::AttitudeFraction(shLowballCurrentBetWeight, shTournamentAttitude, kWeightScale);
}
double PokerPlayer::GetLowballCurrentCallWeight() const
{
    return pr::AttitudeFraction(shLowballCurrentCallWeight, shTournamentAttitude, kWeightScale);
}
double PokerPlayer::GetLowballStandPatWeight() const
{
    return pr::AttitudeFraction(shLowballStandPatWeight, shTournamentAttitude, kWeightScale);
}
double PokerPlayer::GetLowballOneCardWeight() const
{
    return pr::AttitudeFraction(shLowballOneCardWeight, shTournamentAttitude, kWeightScale);
}
double PokerPlayer::GetLowballTwoOrMoreCardWeight() const
{
    return pr::AttitudeFraction(shLowballTwoOrMoreCardWeight, shTournamentAttitude, kWeightScale);
}
i16 PokerPlayer::GetLowballKeepCallingChance() const { return pr::Plain(shLowballKeepCallingChance); }
// Magnitude 3 belongs to entry 0 and magnitude 1 to entry 2, so the array runs against the
// magnitude. Strategy 1 stores 40, 20 and 5 in that order.
i16 PokerPlayer::GetLowballRaiseThreshold(i16 shMagnitude) const
{
    return pr::Threshold(pr::ByMagnitude(shLowballRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetLowballThresholdJitter() const { return pr::Plain(shLowballThresholdJitter); }
i16 PokerPlayer::GetLowballCallNoise() const { return pr::Scale(shLowballCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetLowballRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shLowballRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetLowballReraiseChance() const { return pr::Plain(shLowballReraiseChance); }
i16 PokerPlayer::GetLowballCalmDownChance() const { return pr::Plain(shLowballCalmDownChance); }
i16 PokerPlayer::GetLowballCheckBluffWeight() const
{
    return pr::SmallShift(shLowballCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetLowballBetFear() const { return pr::DoubledAtOne(shLowballBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetLowballBluffiness() const
{
    return pr::HalvedQuarteredAtOne(shLowballBluffiness, shTournamentAttitude);
}
// The index must follow the layout written by InitLowballStrategy: 0 to 41 for pat hands, then the
// draws from 42. The attitude plays no part here.
i16 PokerPlayer::GetLowballHandStrength(i16 shHandIndex) const
{
    return pr::TableEntry(shLowballHandStrength, LOWBALLNUMBEROFINDICES, shHandIndex, "shHandIndex>=0",
                          "shHandIndex<PokerHand::LOWBALLNUMBEROFINDICES");
}

// ---- Statistics ----

void PokerPlayer::ResetLowballSeatStats(i16 shSeat)
{
    TraceSetup("ResetLowballSeatStats");
    opponentStats.lowball.ResetSeat(shSeat);
}
void PokerPlayer::CountLowballHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.lowball.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountLowballUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.lowball.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountLowballObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.lowball.CountObservation(shSeat, shPlayerCount);
}
// Combines what was recorded for the seat with the strategy's own prior and weight, both passed
// without the attitude. Changing the strategy thus changes the rate without touching the recorded
// counts.
double PokerPlayer::GetLowballUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    return opponentStats.lowball.GetUncontestedWinRate(shSeat, shPlayerCount, shLowballUncontestedWinPrior,
                                                       shLowballUncontestedWinWeight,
                                                       rules.IsCasinoTournamentInProgress());
}
