/*
 * Copies one of ten strategies for draw poker into the player's members and answers them again
 * through getters. The getters read only those members, so InitDrawStrategy has to come first for
 * them to reflect a strategy. Many apply shTournamentAttitude at the moment of the call, which
 * leaves the stored numbers unchanged. What opponents do is counted separately in
 * opponentStats.draw, by seat and player count. The two sides meet in GetDrawUncontestedWinRate,
 * which gives the counts the strategy's prior and weight.
 */
#include "games/poker/ai/PokerPlayer.h"

#include "games/poker/ai/PokerAIRules.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

namespace {
// Must cover every column StrategyColumn can answer, 0 to 9, since that answer indexes both tables
// directly.
constexpr int kStrategies = 10;
// Sizes the value table and the pointer list alike. Raising it without adding a row and a pointer
// still compiles: the row would be filled with zeros and the pointer would be null when the store
// loop writes through it.
constexpr int kDrawMembers = 28;

// The block's members apart from the hand strengths, in member order, one column per strategy.
constexpr i16 kDrawValues[kDrawMembers][kStrategies] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},  // shDrawLooseness
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},  // shDrawUncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},  // shDrawUncontestedWinLimit
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // shDrawUncontestedWinWeight
    {20, 35, 15, 18, 23, 38, 18, 25, 15, 18},  // shDrawOldBetWeight
    {15, 22, 9, 12, 17, 27, 8, 17, 10, 11},  // shDrawOldCallWeight
    {30, 50, 20, 27, 35, 50, 25, 32, 20, 25},  // shDrawCurrentBetWeight
    {20, 30, 14, 17, 24, 35, 11, 22, 16, 15},  // shDrawCurrentCallWeight
    {200, 280, 120, 180, 230, 320, 180, 190, 200, 160},  // shDrawStandPatWeight
    {80, 100, 50, 80, 100, 120, 90, 80, 80, 80},  // shDrawOneCardWeight
    {130, 180, 80, 115, 160, 240, 160, 150, 130, 100},  // shDrawTwoCardWeight
    {40, 55, 23, 35, 50, 60, 35, 33, 40, 29},  // shDrawThreeCardWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},  // shDrawKeepCallingChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},  // shDrawRaiseThreshold, magnitude 3
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},  // shDrawRaiseThreshold, magnitude 2
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},  // shDrawRaiseThreshold, magnitude 1
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},  // shDrawThresholdJitter
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},  // shDrawCallNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // shDrawRaiseChance, magnitude 3
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // shDrawRaiseChance, magnitude 2
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // shDrawRaiseChance, magnitude 1
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},  // shDrawReraiseChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},  // shDrawCalmDownChance
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},  // shDrawCheckBluffWeight
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},  // shDrawBetFear
    {60, 35, 83, 70, 50, 25, 40, 80, 50, 80},  // shDrawBluffiness
    {3, 1, 5, 2, 2, 1, 4, 6, 3, 3},  // shDrawBluffDrawChance
    {50, 30, 70, 70, 40, 20, 55, 60, 65, 60},  // shDrawOpenChance
};

// Per mille by draw hand index 0..31: the share of five-card hands beaten, then the chance of
// completing a four-flush, an open straight and an inside straight.
constexpr i16 kDrawStrengths[DRAWNUMBEROFINDICES][kStrategies] = {
    {24, 24, 24, 24, 24, 24, 24, 24, 24, 24},  // 0
    {72, 72, 72, 72, 72, 72, 72, 72, 72, 72},  // 1
    {138, 138, 138, 138, 138, 138, 138, 138, 138, 138},  // 2
    {243, 243, 243, 243, 243, 243, 243, 243, 243, 243},  // 3
    {404, 404, 404, 404, 404, 404, 404, 404, 404, 404},  // 4
    {517, 507, 517, 517, 517, 517, 507, 517, 517, 517},  // 5
    {550, 540, 550, 550, 550, 550, 540, 550, 550, 550},  // 6
    {582, 572, 582, 582, 582, 582, 572, 582, 582, 582},  // 7
    {615, 605, 615, 615, 615, 615, 605, 615, 615, 615},  // 8
    {647, 637, 647, 647, 647, 647, 637, 647, 647, 647},  // 9
    {680, 670, 680, 680, 680, 680, 670, 680, 680, 680},  // 10
    {712, 702, 712, 712, 712, 712, 702, 712, 712, 712},  // 11
    {745, 735, 745, 745, 745, 745, 735, 745, 745, 745},  // 12
    {777, 767, 777, 777, 777, 777, 767, 777, 777, 777},  // 13
    {810, 800, 810, 810, 810, 810, 800, 810, 810, 810},  // 14
    {842, 832, 842, 842, 842, 842, 832, 842, 842, 842},  // 15
    {875, 865, 875, 875, 875, 875, 865, 875, 875, 875},  // 16
    {907, 897, 907, 907, 907, 907, 897, 907, 907, 907},  // 17
    {935, 915, 935, 935, 915, 905, 910, 935, 935, 935},  // 18
    {955, 935, 955, 955, 935, 925, 925, 955, 955, 955},  // 19
    {968, 948, 968, 968, 948, 938, 938, 968, 968, 968},  // 20
    {979, 969, 979, 979, 969, 964, 949, 979, 979, 979},  // 21
    {988, 978, 988, 988, 978, 973, 958, 988, 988, 988},  // 22
    {992, 982, 992, 992, 982, 977, 962, 992, 992, 992},  // 23
    {994, 984, 994, 994, 989, 979, 964, 994, 994, 994},  // 24
    {997, 987, 997, 997, 997, 982, 967, 997, 997, 997},  // 25
    {999, 994, 999, 999, 999, 989, 984, 999, 999, 999},  // 26
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // 27
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},  // 28
    {191, 171, 211, 161, 181, 151, 191, 206, 226, 206},  // 29
    {170, 150, 190, 140, 160, 130, 170, 185, 205, 185},  // 30
    {85, 65, 105, 55, 75, 45, 85, 100, 85, 85},  // 31
};
}  // namespace

// Does the steps of InitStrategyBlock itself and reuses one column for both tables, so that
// members and hand strengths come from the same strategy even when id 0 draws it. An id out of
// range is traced but stores nothing.
void PokerPlayer::InitDrawStrategy(i16 shStrategyID)
{
    TraceSetup("InitDrawStrategy");
    const int c = StrategyColumn(shStrategyID);
    if (c < 0)
        return;
    // Entry m receives row m of kDrawValues, so both lists have to keep the same order. The raise
    // thresholds go from magnitude 3 in [0] down to magnitude 1 in [2], as do the raise chances.
    i16* const members[kDrawMembers] = {
        &shDrawLooseness, &shDrawUncontestedWinPrior, &shDrawUncontestedWinLimit, &shDrawUncontestedWinWeight,
        &shDrawOldBetWeight, &shDrawOldCallWeight, &shDrawCurrentBetWeight, &shDrawCurrentCallWeight,
        &shDrawStandPatWeight, &shDrawOneCardWeight, &shDrawTwoCardWeight, &shDrawThreeCardWeight,
        &shDrawKeepCallingChance, &shDrawRaiseThreshold[0], &shDrawRaiseThreshold[1], &shDrawRaiseThreshold[2],
        &shDrawThresholdJitter, &shDrawCallNoise, &shDrawRaiseChance[0], &shDrawRaiseChance[1],
        &shDrawRaiseChance[2], &shDrawReraiseChance, &shDrawCalmDownChance, &shDrawCheckBluffWeight,
        &shDrawBetFear, &shDrawBluffiness, &shDrawBluffDrawChance, &shDrawOpenChance};
    for (int m = 0; m < kDrawMembers; ++m)
        *members[m] = kDrawValues[m][c];
    // The strengths do not rise over the whole index: entry 28 is 1000 and entry 29, the
    // four-flush, starts a group of completion chances. Strategy 1 has 191 there, or 9 helping
    // cards out of 47 unseen, then 170 for 8 and 85 for 4. Strategy 2 rates the same draws lower,
    // at 171, 150 and 65.
    for (int i = 0; i < DRAWNUMBEROFINDICES; ++i)
        shDrawHandStrength[i] = kDrawStrengths[i][c];
}

// ---- Accessors ----

namespace pr = poker_rules;

i16 PokerPlayer::GetDrawLooseness() const { return pr::Shift(shDrawLooseness, shTournamentAttitude); }
double PokerPlayer::GetDrawUncontestedWinLimit() const { return pr::Fraction(shDrawUncontestedWinLimit); }
double PokerPlayer::GetDrawOldBetWeight() const
{
    return pr::AttitudeFraction(shDrawOldBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetDrawOldCallWeight() const
{
    return pr::AttitudeFraction(shDrawOldCallWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetDrawCurrentBetWeight() const
{
    return pr::AttitudeFraction(shDrawCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetDrawCurrentCallWeight() const
{
    return pr::AttitudeFraction(shDrawCurrentCallWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetDrawStandPatWeight() const
{
    // Stored values may exceed 100, with 120 to 320 in this row, so the weight is not a percentage
    // limited to 100.
    return pr::AttitudeFraction(shDrawStandPatWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetDrawOneCardWeight() const
{
    // In every column this row is below the two-card row, 80 against 130 for strategy 1, and above
    // the three-card row. The weights thus do not fall steadily with the number of cards drawn.
    return pr::AttitudeFraction(shDrawOneCardWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetDrawTwoCardWeight() const
{
    return pr::AttitudeFraction(shDrawTwoCardWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetDrawThreeCardWeight() const
{
    return pr::AttitudeFraction(shDrawThreeCardWeight, shTournamentAttitude, 1.0);
}
i16 PokerPlayer::GetDrawRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shDrawRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetDrawReraiseChance() const { return pr::Plain(shDrawReraiseChance); }
i16 PokerPlayer::GetDrawCalmDownChance() const { return pr::Plain(shDrawCalmDownChance); }
i16 PokerPlayer::GetDrawCheckBluffWeight() const
{
    return pr::SmallShift(shDrawCheckBluffWeight, shTournamentAttitude);
}
// Draw's numbers run from 15 to 80 while the community variants store 1 to 10 under the same
// helper, so these rows cannot be exchanged.
i16 PokerPlayer::GetDrawBetFear() const { return pr::DoubledAtOne(shDrawBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetDrawBluffiness() const { return pr::HalvedAtOne(shDrawBluffiness, shTournamentAttitude); }
i16 PokerPlayer::GetDrawKeepCallingChance() const { return pr::Plain(shDrawKeepCallingChance); }
i16 PokerPlayer::GetDrawRaiseThreshold(i16 shMagnitude) const
{
    return pr::Threshold(pr::ByMagnitude(shDrawRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetDrawThresholdJitter() const { return pr::Plain(shDrawThresholdJitter); }
i16 PokerPlayer::GetDrawCallNoise() const { return pr::Scale(shDrawCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetDrawHandStrength(i16 shHandIndex) const
{
    // The helper gets the table's size and the text of both range conditions along with the index;
    // the valid range is 0 to 31. The strength comes back per mille as stored, with no attitude
    // applied.
    return pr::TableEntry(shDrawHandStrength, DRAWNUMBEROFINDICES, shHandIndex, "shHandIndex>=0",
                          "shHandIndex<PokerHand::DRAWNUMBEROFINDICES");
}
i16 PokerPlayer::GetDrawBluffDrawChance() const { return pr::Plain(shDrawBluffDrawChance); }
i16 PokerPlayer::GetDrawOpenChance() const { return pr::WideShift(shDrawOpenChance, shTournamentAttitude); }

// ---- Statistics ----

void PokerPlayer::ResetDrawSeatStats(i16 shSeat)
{
    TraceSetup("ResetDrawSeatStats");
    // Only draw's section is cleared; the parameters set by InitDrawStrategy stay, so a new
    // opponent can take the seat without a new set-up.
    opponentStats.draw.ResetSeat(shSeat);
}
void PokerPlayer::CountDrawHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.draw.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountDrawUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.draw.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountDrawObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.draw.CountObservation(shSeat, shPlayerCount);
}
double PokerPlayer::GetDrawUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    // The prior and weight are passed as stored, 30 and 25 for strategy 1, and the tournament flag
    // is looked up on every call, so nothing has to be refreshed when a tournament starts or ends.
    return opponentStats.draw.GetUncontestedWinRate(shSeat, shPlayerCount, shDrawUncontestedWinPrior,
                                                    shDrawUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}
