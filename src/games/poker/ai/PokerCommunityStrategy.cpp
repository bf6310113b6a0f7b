// The community-card variants' parameter blocks and opponent statistics: Texas hold'em (with
// how much of each starting-hand class a strategy plays), Omaha and Omaha high-low.
#include "games/poker/ai/PokerPlayer.h"

#include "base/Assert.h"
#include "games/poker/ai/PokerAIRules.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

namespace pr = poker_rules;

namespace {

// Texas hold'em's members after the hand-use table, in member order, one column per strategy.
constexpr i16 kHoldemValues[27][10] = {
    {15, 30, 8, 35, 20, 45, 25, 13, 15, 11},  // ExpectedUseAllowance
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},  // Looseness
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},  // UncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},  // UncontestedWinLimit
    {10, 10, 6, 12, 30, 20, 7, 11, 12, 6},  // ExpectedUseWeight
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // UncontestedWinWeight
    {50, 20, 70, 30, 15, 3, 80, 50, 50, 60},  // ExtraFraction
    {10, 20, 7, 10, 15, 30, 8, 10, 12, 8},  // OldBetWeight
    {3, 6, 4, 7, 2, 10, 2, 4, 5, 4},  // OldCallWeight
    {20, 40, 14, 22, 30, 40, 15, 20, 20, 17},  // CurrentBetWeight
    {5, 12, 8, 10, 3, 20, 3, 6, 7, 8},  // CurrentCallWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},  // KeepCallingChance
    {40, 45, 28, 40, 35, 47, 45, 40, 40, 32},  // RaiseThreshold [0]
    {25, 35, 12, 22, 25, 38, 35, 25, 25, 14},  // RaiseThreshold [1]
    {10, 25, 6, 8, 15, 25, 25, 8, 14, 8},  // RaiseThreshold [2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 40},  // ThresholdJitter
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},  // CallNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // RaiseChance [0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // RaiseChance [1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // RaiseChance [2]
    {50, 70, 30, 40, 45, 65, 50, 50, 50, 38},  // ReraiseChance
    {25, 60, 20, 20, 40, 55, 5, 25, 25, 20},  // CalmDownChance
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},  // CheckBluffWeight
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},  // BetFear
    {60, 35, 90, 70, 50, 25, 40, 80, 50, 80},  // Bluffiness
    {10, 30, 5, 20, 15, 50, 10, 12, 10, 5},  // Extra1
    {40, 90, 20, 45, 50, 120, 50, 45, 40, 30},  // Extra2
};

// Omaha's block, in member order, one column per strategy.
constexpr i16 kOmahaValues[29][10] = {
    {20, 16, 25, 18, 17, 14, 16, 22, 26, 23},  // Looseness
    {30, 50, 25, 28, 35, 40, 30, 30, 30, 28},  // UncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 50, 50, 45},  // UncontestedWinLimit
    {12, 25, 8, 10, 18, 50, 12, 12, 12, 10},  // UncontestedWinWeight
    {50, 100, 25, 40, 60, 250, 100, 50, 50, 35},  // OldBetWeight
    {10, 50, 5, 15, 25, 75, 20, 13, 10, 8},  // OldCallWeight
    {300, 600, 150, 200, 300, 1000, 400, 300, 300, 225},  // CurrentBetWeight
    {150, 300, 60, 30, 180, 300, 200, 150, 150, 100},  // CurrentCallWeight
    {20, 8, 15, 30, 35, 30, 50, 20, 20, 18},  // KeepCallingChance
    {35, 45, 30, 33, 30, 45, 42, 35, 35, 32},  // RaiseThreshold [0]
    {22, 30, 20, 15, 20, 30, 27, 22, 22, 21},  // RaiseThreshold [1]
    {10, 17, 5, 4, 10, 14, 12, 13, 8, 8},  // RaiseThreshold [2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},  // ThresholdJitter
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},  // CallNoise
    {80, 75, 90, 80, 90, 75, 70, 80, 80, 85},  // RaiseChance [0]
    {65, 55, 75, 60, 70, 45, 50, 65, 65, 70},  // RaiseChance [1]
    {50, 30, 60, 40, 40, 25, 30, 50, 40, 55},  // RaiseChance [2]
    {70, 80, 50, 60, 75, 75, 65, 70, 70, 60},  // ReraiseChance
    {40, 60, 45, 50, 55, 80, 20, 40, 40, 43},  // CalmDownChance
    {4, 2, 7, 6, 3, 2, 3, 8, 4, 6},  // CheckBluffWeight
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},  // BetFear
    {60, 35, 90, 70, 50, 25, 40, 95, 60, 75},  // Bluffiness
    {50, 50, 40, 60, 45, 65, 55, 50, 50, 45},  // Extra1
    {1, 1, 1, 2, 1, 1, 2, 1, 2, 2},  // Extra2
    {1, 0, 2, 0, 2, 0, 0, 1, 2, 2},  // Extra3
    {1, 0, 1, 1, 0, 0, 2, 1, 2, 1},  // Extra4
    {10, 15, 8, 12, 9, 16, 11, 10, 10, 9},  // Extra5
    {50, 40, 60, 45, 58, 35, 47, 55, 50, 55},  // Extra6
    {20, 16, 25, 17, 23, 13, 18, 23, 20, 22},  // Extra7
};

// Omaha high-low's block, in member order, one column per strategy.
constexpr i16 kOmahaHiLoValues[30][10] = {
    {20, 17, 25, 18, 17, 16, 18, 22, 26, 23},  // Looseness
    {20, 33, 15, 20, 25, 25, 20, 20, 20, 17},  // UncontestedWinPrior
    {40, 50, 27, 33, 35, 50, 25, 40, 40, 33},  // UncontestedWinLimit
    {12, 25, 8, 10, 12, 35, 13, 12, 12, 10},  // UncontestedWinWeight
    {50, 100, 25, 40, 60, 150, 100, 50, 50, 33},  // OldBetWeight
    {10, 50, 5, 15, 25, 75, 20, 10, 10, 7},  // OldCallWeight
    {300, 450, 150, 200, 300, 600, 400, 300, 300, 225},  // CurrentBetWeight
    {150, 300, 60, 30, 180, 300, 200, 150, 150, 105},  // CurrentCallWeight
    {20, 8, 15, 30, 35, 30, 50, 20, 20, 18},  // KeepCallingChance
    {35, 45, 30, 33, 30, 45, 42, 35, 35, 32},  // RaiseThreshold [0]
    {22, 30, 20, 15, 20, 30, 27, 22, 22, 21},  // RaiseThreshold [1]
    {10, 17, 5, 4, 10, 14, 12, 10, 10, 8},  // RaiseThreshold [2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},  // ThresholdJitter
    {5, 7, 2, 4, 6, 7, 2, 5, 5, 3},  // CallNoise
    {80, 75, 90, 80, 90, 75, 70, 80, 80, 85},  // RaiseChance [0]
    {65, 55, 75, 60, 70, 45, 50, 65, 65, 70},  // RaiseChance [1]
    {50, 30, 60, 40, 40, 25, 30, 50, 50, 55},  // RaiseChance [2]
    {70, 80, 50, 60, 75, 75, 65, 70, 70, 60},  // ReraiseChance
    {40, 60, 45, 50, 55, 80, 20, 40, 40, 43},  // CalmDownChance
    {4, 2, 7, 6, 3, 2, 3, 8, 4, 5},  // CheckBluffWeight
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},  // BetFear
    {60, 35, 90, 70, 50, 25, 40, 95, 60, 75},  // Bluffiness
    {50, 50, 40, 60, 45, 65, 55, 50, 37, 45},  // Extra1
    {1, 1, 1, 2, 1, 1, 2, 1, 1, 2},  // Extra2
    {1, 0, 2, 0, 2, 0, 0, 1, 2, 1},  // Extra3
    {1, 0, 1, 1, 0, 0, 2, 1, 2, 1},  // Extra4
    {2, 2, 3, 1, 2, 1, 4, 2, 3, 2},  // Extra5
    {5, 6, 4, 6, 4, 7, 5, 5, 5, 4},  // Extra6
    {50, 42, 60, 45, 58, 38, 47, 50, 50, 55},  // Extra7
    {20, 17, 25, 17, 23, 15, 18, 20, 20, 23},  // Extra8
};

// Percent of each strength class 1..6 played, by player count 2..8; one table per strategy.
constexpr i16 kHoldemHandUse[10][6][7] = {
    {{17, 10, 7, 5, 3, 2, 1},
     {50, 30, 20, 15, 10, 6, 3},
     {100, 80, 75, 60, 50, 33, 30},
     {100, 100, 100, 95, 90, 82, 80},
     {100, 100, 100, 100, 100, 95, 97},
     {100, 100, 100, 100, 100, 100, 100}},
    {{15, 7, 3, 2, 1, 1, 1},
     {30, 15, 8, 5, 3, 2, 2},
     {85, 65, 50, 30, 15, 3, 3},
     {100, 100, 85, 65, 45, 35, 30},
     {100, 100, 100, 100, 100, 100, 97},
     {100, 100, 100, 100, 100, 100, 100}},
    {{75, 50, 30, 23, 18, 15, 7},
     {98, 95, 80, 65, 50, 35, 20},
     {100, 100, 100, 100, 100, 90, 80},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
    {{32, 16, 8, 5, 3, 2, 1},
     {60, 40, 20, 13, 10, 7, 5},
     {100, 70, 38, 25, 20, 15, 10},
     {100, 100, 85, 70, 60, 50, 40},
     {100, 100, 100, 95, 90, 85, 80},
     {100, 100, 100, 100, 100, 100, 100}},
    {{25, 18, 15, 10, 6, 4, 2},
     {67, 55, 40, 30, 25, 20, 15},
     {90, 90, 80, 60, 55, 50, 45},
     {100, 93, 85, 75, 67, 53, 50},
     {100, 100, 100, 90, 80, 77, 75},
     {100, 100, 100, 100, 100, 100, 100}},
    {{7, 3, 1, 1, 1, 0, 1},
     {17, 8, 3, 2, 2, 1, 1},
     {40, 30, 20, 10, 5, 1, 1},
     {100, 80, 65, 50, 40, 30, 20},
     {100, 100, 98, 94, 89, 84, 80},
     {100, 100, 100, 100, 99, 97, 95}},
    {{14, 8, 5, 4, 3, 2, 1},
     {44, 38, 25, 15, 10, 10, 5},
     {80, 70, 60, 55, 50, 45, 40},
     {100, 100, 100, 100, 99, 97, 95},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
    {{17, 10, 7, 5, 3, 2, 1},
     {50, 30, 20, 15, 10, 6, 3},
     {100, 80, 75, 60, 50, 33, 30},
     {100, 100, 100, 95, 90, 82, 80},
     {100, 100, 100, 100, 100, 95, 97},
     {100, 100, 100, 100, 100, 100, 100}},
    {{75, 50, 30, 23, 18, 15, 7},
     {98, 95, 80, 65, 50, 35, 20},
     {100, 100, 100, 100, 100, 90, 80},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
    {{38, 25, 15, 12, 10, 8, 3},
     {60, 50, 40, 32, 35, 20, 10},
     {100, 100, 100, 100, 90, 70, 60},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
};
}  // namespace

// Loads the hold'em block in two stages: the 27 scalar members through InitStrategyBlock, then the
// hand-use table in a loop of its own, because its shape does not fit a column store. Values are
// overwritten in place, so a second call simply switches strategy. An id out of range changes
// neither the members nor the table.
void PokerPlayer::InitHoldemStrategy(i16 shStrategyID)
{
    // Position is the only link between a pointer here and its row in kHoldemValues: the third
    // pointer takes the third row, so strategy 1 puts 30 into shHoldemUncontestedWinPrior. The
    // template deduces one N from both arrays, so a missing or surplus entry does not compile, but
    // two swapped entries do and quietly exchange their values. Move a row and its pointer
    // together.
    i16* const members[] = {
        &shHoldemExpectedUseAllowance, &shHoldemLooseness, &shHoldemUncontestedWinPrior,
        &shHoldemUncontestedWinLimit, &shHoldemExpectedUseWeight, &shHoldemUncontestedWinWeight,
        &shHoldemExtraFraction, &shHoldemOldBetWeight, &shHoldemOldCallWeight, &shHoldemCurrentBetWeight,
        &shHoldemCurrentCallWeight, &shHoldemKeepCallingChance, &shHoldemRaiseThreshold[0],
        &shHoldemRaiseThreshold[1], &shHoldemRaiseThreshold[2], &shHoldemThresholdJitter, &shHoldemCallNoise,
        &shHoldemRaiseChance[0], &shHoldemRaiseChance[1], &shHoldemRaiseChance[2], &shHoldemReraiseChance,
        &shHoldemCalmDownChance, &shHoldemCheckBluffWeight, &shHoldemBetFear, &shHoldemBluffiness,
        &shHoldemExtra1, &shHoldemExtra2};
    // The answered column is kept for the second table. Id 0 draws its strategy inside this call,
    // so working the column out again from shStrategyID could pair one strategy's members with
    // another's hand use.
    const int c = InitStrategyBlock("InitHoldemStrategy", shStrategyID, members, kHoldemValues);
    if (c < 0)
        return;
    // Row s is strength class s + 1 and entry n stands for n + 2 players, the offsets that
    // GetHoldemHandUse and GetHoldemExpectedUse take off again. For strategy 1, class 3 and four
    // players, c = 0, s = 2 and n = 2 select 75. The bounds 6 and 7 repeat the dimensions of
    // kHoldemHandUse, so a change of its size has to be made here too.
    for (int s = 0; s < 6; ++s)
        for (int n = 0; n < 7; ++n)
            shHoldemHandUse[s][n] = kHoldemHandUse[c][s][n];
}

// The stored member stays the strategy's own number and the tournament attitude is applied on each
// call. A change of attitude therefore shows at the next read without running the initialiser
// again, and repeated reads do not add up.
i16 PokerPlayer::GetHoldemLooseness() const { return pr::Shift(shHoldemLooseness, shTournamentAttitude); }
// No attitude goes in, so this limit depends on the strategy alone. The matching prior and weight
// have no conversion here; GetHoldemUncontestedWinRate hands them on as stored.
double PokerPlayer::GetHoldemUncontestedWinLimit() const { return pr::Fraction(shHoldemUncontestedWinLimit); }
double PokerPlayer::GetHoldemExtraFraction() const { return pr::Fraction(shHoldemExtraFraction); }
double PokerPlayer::GetHoldemOldBetWeight() const
{
    // The four bet and call weights of hold'em share this conversion and the same last argument.
    // Their rows differ: strategy 1 has 10 and 3 for old bets and calls against 20 and 5 for
    // current ones, and in every column the current row is above the old one.
    return pr::AttitudeFraction(shHoldemOldBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetHoldemOldCallWeight() const
{
    return pr::AttitudeFraction(shHoldemOldCallWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetHoldemCurrentBetWeight() const
{
    return pr::AttitudeFraction(shHoldemCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetHoldemCurrentCallWeight() const
{
    return pr::AttitudeFraction(shHoldemCurrentCallWeight, shTournamentAttitude, 1.0);
}
i16 PokerPlayer::GetHoldemKeepCallingChance() const { return pr::Plain(shHoldemKeepCallingChance); }
i16 PokerPlayer::GetHoldemRaiseThreshold(i16 shMagnitude) const
{
    // The magnitude picks one of the three entries first, and only that entry is adjusted for the
    // attitude. The entries fall from [0] to [2] in every column, 40, 25 and 10 for strategy 1.
    // The draw table, read through the same ByMagnitude, labels entry 0 as magnitude 3, so index
    // and magnitude run in opposite directions.
    return pr::Threshold(pr::ByMagnitude(shHoldemRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetHoldemThresholdJitter() const { return pr::Plain(shHoldemThresholdJitter); }
// The last argument, 20, is the same in the call noise of hold'em, Omaha, high-low and draw; it is
// written out in each getter, so changing one leaves the others behind.
i16 PokerPlayer::GetHoldemCallNoise() const { return pr::Scale(shHoldemCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetHoldemRaiseChance(i16 shMagnitude) const
{
    // Uses the same magnitude order as the raise threshold: strategy 1 stores 75, 50 and 25 in
    // entries [0] to [2]. Reordering one array without the other would match a threshold with the
    // wrong chance.
    return pr::Chance(pr::ByMagnitude(shHoldemRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetHoldemReraiseChance() const { return pr::Plain(shHoldemReraiseChance); }
i16 PokerPlayer::GetHoldemCalmDownChance() const { return pr::Plain(shHoldemCalmDownChance); }
i16 PokerPlayer::GetHoldemCheckBluffWeight() const
{
    // The stored numbers are small, 1 to 6 over the ten strategies, so a step of one is a large
    // relative change.
    return pr::SmallShift(shHoldemCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetHoldemBetFear() const { return pr::DoubledAtOne(shHoldemBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetHoldemBluffiness() const { return pr::HalvedAtOne(shHoldemBluffiness, shTournamentAttitude); }
i16 PokerPlayer::GetHoldemExtra1() const { return pr::Plain(shHoldemExtra1); }
i16 PokerPlayer::GetHoldemExtra2() const { return pr::Plain(shHoldemExtra2); }

void PokerPlayer::ResetHoldemSeatStats(i16 shSeat)
{
    // Resets are traced like the initialisers, while the Count methods below leave no trace, so a
    // set-up trace is not flooded by ordinary play.
    TraceSetup("ResetHoldemSeatStats");
    opponentStats.holdem.ResetSeat(shSeat);
}
void PokerPlayer::CountHoldemHandDealt(i16 shSeat, i16 shPlayerCount)
{
    // The Count methods pass seat and player count on unchanged and test neither here. The player
    // count is the real number of players, not an index; GetHoldemExpectedUse shows that the
    // section's arrays start at two players.
    opponentStats.holdem.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountHoldemExtraEvent(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.holdem.CountExtraEvent(shSeat, shPlayerCount);
}
void PokerPlayer::CountHoldemUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.holdem.CountUncontestedWin(shSeat, shPlayerCount);
}
double PokerPlayer::GetHoldemUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    // Prior and weight go in as the raw table numbers, 30 and 25 for strategy 1, untouched by the
    // tournament attitude. The section holds only what was counted, so the same history can give
    // two players with different strategies different rates. The tournament flag is read afresh on
    // every call.
    return opponentStats.holdem.GetUncontestedWinRate(shSeat, shPlayerCount, shHoldemUncontestedWinPrior,
                                               shHoldemUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}

// One store is enough here, because Omaha has no hand-use table; the answered column is therefore
// dropped. Each initialiser resolves its id by itself, so passing 0 to several of them can leave
// one player with a different strategy in each variant. Pass a fixed id from 1 to 10 to keep them
// alike.
void PokerPlayer::InitOmahaStrategy(i16 shStrategyID)
{
    // The order follows kOmahaValues, which starts with looseness, not with the expected-use
    // allowance that opens the hold'em block. Pointers cannot be copied from one variant's list to
    // another's without checking every row.
    i16* const members[] = {
        &shOmahaLooseness, &shOmahaUncontestedWinPrior, &shOmahaUncontestedWinLimit,
        &shOmahaUncontestedWinWeight, &shOmahaOldBetWeight, &shOmahaOldCallWeight, &shOmahaCurrentBetWeight,
        &shOmahaCurrentCallWeight, &shOmahaKeepCallingChance, &shOmahaRaiseThreshold[0],
        &shOmahaRaiseThreshold[1], &shOmahaRaiseThreshold[2], &shOmahaThresholdJitter, &shOmahaCallNoise,
        &shOmahaRaiseChance[0], &shOmahaRaiseChance[1], &shOmahaRaiseChance[2], &shOmahaReraiseChance,
        &shOmahaCalmDownChance, &shOmahaCheckBluffWeight, &shOmahaBetFear, &shOmahaBluffiness, &shOmahaExtra1,
        &shOmahaExtra2, &shOmahaExtra3, &shOmahaExtra4, &shOmahaExtra5, &shOmahaExtra6, &shOmahaExtra7};
    InitStrategyBlock("InitOmahaStrategy", shStrategyID, members, kOmahaValues);
}

// Omaha's looseness runs from 14 to 26 in the table and hold'em's from 0 to 10, and each goes
// through its own shift helper. A number tuned for one variant has no meaning in the other.
i16 PokerPlayer::GetOmahaLooseness() const { return pr::WideShift10(shOmahaLooseness, shTournamentAttitude); }
double PokerPlayer::GetOmahaUncontestedWinLimit() const { return pr::Fraction(shOmahaUncontestedWinLimit); }
double PokerPlayer::GetOmahaOldBetWeight() const
{
    // Omaha passes 1000.0 with its weights where hold'em calls a different helper with 1.0, so the
    // larger table numbers belong to this conversion.
    return pr::AttitudeFractionPer(shOmahaOldBetWeight, shTournamentAttitude, 1000.0);
}
double PokerPlayer::GetOmahaOldCallWeight() const
{
    return pr::AttitudeFractionPer(shOmahaOldCallWeight, shTournamentAttitude, 1000.0);
}
double PokerPlayer::GetOmahaCurrentBetWeight() const
{
    // The current weights pass 2000.0 while the old ones pass 1000.0. Rows for old and current
    // bets, 50 and 300 for strategy 1, are therefore not on one scale and cannot be compared
    // directly.
    return pr::AttitudeFractionPer(shOmahaCurrentBetWeight, shTournamentAttitude, 2000.0);
}
double PokerPlayer::GetOmahaCurrentCallWeight() const
{
    return pr::AttitudeFractionPer(shOmahaCurrentCallWeight, shTournamentAttitude, 2000.0);
}
i16 PokerPlayer::GetOmahaKeepCallingChance() const { return pr::Plain(shOmahaKeepCallingChance); }
i16 PokerPlayer::GetOmahaRaiseThreshold(i16 shMagnitude) const
{
    // Both Omaha variants use NarrowThreshold where hold'em and draw use Threshold, so equal table
    // entries need not give equal thresholds once the attitude is applied.
    return pr::NarrowThreshold(pr::ByMagnitude(shOmahaRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetOmahaThresholdJitter() const { return pr::Plain(shOmahaThresholdJitter); }
i16 PokerPlayer::GetOmahaCallNoise() const { return pr::Scale(shOmahaCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetOmahaRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shOmahaRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetOmahaReraiseChance() const { return pr::Plain(shOmahaReraiseChance); }
i16 PokerPlayer::GetOmahaCalmDownChance() const { return pr::Plain(shOmahaCalmDownChance); }
i16 PokerPlayer::GetOmahaCheckBluffWeight() const
{
    return pr::SmallShift(shOmahaCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetOmahaBetFear() const { return pr::DoubledAtOne(shOmahaBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetOmahaBluffiness() const { return pr::HalvedAtOne(shOmahaBluffiness, shTournamentAttitude); }
// The extra values are handed out without the attitude, as the reraise, calm-down and keep-calling
// chances are; a tournament does not alter them.
i16 PokerPlayer::GetOmahaExtra1() const { return pr::Plain(shOmahaExtra1); }
i16 PokerPlayer::GetOmahaExtra2() const { return pr::Plain(shOmahaExtra2); }
i16 PokerPlayer::GetOmahaExtra3() const { return pr::Plain(shOmahaExtra3); }
i16 PokerPlayer::GetOmahaExtra4() const { return pr::Plain(shOmahaExtra4); }
i16 PokerPlayer::GetOmahaExtra5() const { return pr::Plain(shOmahaExtra5); }
i16 PokerPlayer::GetOmahaExtra6() const { return pr::Plain(shOmahaExtra6); }
i16 PokerPlayer::GetOmahaExtra7() const { return pr::Plain(shOmahaExtra7); }

void PokerPlayer::ResetOmahaSeatStats(i16 shSeat)
{
    // The trace comes before the reset, and only Omaha's section is touched. The other variants
    // keep their counts for this seat until their own reset is called.
    TraceSetup("ResetOmahaSeatStats");
    opponentStats.omaha.ResetSeat(shSeat);
}
void PokerPlayer::CountOmahaHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.omaha.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountOmahaExtraEvent(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.omaha.CountExtraEvent(shSeat, shPlayerCount);
}
void PokerPlayer::CountOmahaUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.omaha.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountOmahaObservation(i16 shSeat, i16 shPlayerCount)
{
    // An Omaha observation carries no hand strength, unlike the hold'em one, so it can be counted
    // by seat and number of players alone.
    opponentStats.omaha.CountObservation(shSeat, shPlayerCount);
}
double PokerPlayer::GetOmahaUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    // Combines Omaha's own section with Omaha's own prior and weight. Mixing in another variant's
    // members would still compile, as all of them are plain i16 values.
    return opponentStats.omaha.GetUncontestedWinRate(shSeat, shPlayerCount, shOmahaUncontestedWinPrior,
                                               shOmahaUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}

void PokerPlayer::InitOmahaHiLoStrategy(i16 shStrategyID)
{
    // High-low has 30 entries against Omaha's 29. The first 22 follow the same order in both
    // lists, and the additional entry lies among the extras at the end.
    i16* const members[] = {
        &shOmahaHiLoLooseness, &shOmahaHiLoUncontestedWinPrior, &shOmahaHiLoUncontestedWinLimit,
        &shOmahaHiLoUncontestedWinWeight, &shOmahaHiLoOldBetWeight, &shOmahaHiLoOldCallWeight,
        &shOmahaHiLoCurrentBetWeight, &shOmahaHiLoCurrentCallWeight, &shOmahaHiLoKeepCallingChance,
        &shOmahaHiLoRaiseThreshold[0], &shOmahaHiLoRaiseThreshold[1], &shOmahaHiLoRaiseThreshold[2],
        &shOmahaHiLoThresholdJitter, &shOmahaHiLoCallNoise, &shOmahaHiLoRaiseChance[0],
        &shOmahaHiLoRaiseChance[1], &shOmahaHiLoRaiseChance[2], &shOmahaHiLoReraiseChance,
        &shOmahaHiLoCalmDownChance, &shOmahaHiLoCheckBluffWeight, &shOmahaHiLoBetFear, &shOmahaHiLoBluffiness,
        &shOmahaHiLoExtra1, &shOmahaHiLoExtra2, &shOmahaHiLoExtra3, &shOmahaHiLoExtra4, &shOmahaHiLoExtra5,
        &shOmahaHiLoExtra6, &shOmahaHiLoExtra7, &shOmahaHiLoExtra8};
    // A rejected id leaves the whole block as it was, since the column is checked before the first
    // member is written. The call has been traced by then, so a trace entry does not prove that
    // values were stored.
    InitStrategyBlock("InitOmahaHiLoStrategy", shStrategyID, members, kOmahaHiLoValues);
}

i16 PokerPlayer::GetOmahaHiLoLooseness() const { return pr::WideShift10(shOmahaHiLoLooseness, shTournamentAttitude); }
double PokerPlayer::GetOmahaHiLoUncontestedWinLimit() const { return pr::Fraction(shOmahaHiLoUncontestedWinLimit); }
double PokerPlayer::GetOmahaHiLoOldBetWeight() const
{
    return pr::AttitudeFractionPer(shOmahaHiLoOldBetWeight, shTournamentAttitude, 1000.0);
}
double PokerPlayer::GetOmahaHiLoOldCallWeight() const
{
    return pr::AttitudeFractionPer(shOmahaHiLoOldCallWeight, shTournamentAttitude, 1000.0);
}
double PokerPlayer::GetOmahaHiLoCurrentBetWeight() const
{
    // High-low passes 1000.0 here where plain Omaha passes 2000.0, for calls as well as bets.
    // Strategy 1 stores 300 for the current bet in both tables, yet the two getters convert it
    // differently, so neither these rows nor their divisors can be carried across unchanged.
    return pr::AttitudeFractionPer(shOmahaHiLoCurrentBetWeight, shTournamentAttitude, 1000.0);
}
double PokerPlayer::GetOmahaHiLoCurrentCallWeight() const
{
    return pr::AttitudeFractionPer(shOmahaHiLoCurrentCallWeight, shTournamentAttitude, 1000.0);
}
i16 PokerPlayer::GetOmahaHiLoKeepCallingChance() const { return pr::Plain(shOmahaHiLoKeepCallingChance); }
i16 PokerPlayer::GetOmahaHiLoRaiseThreshold(i16 shMagnitude) const
{
    // The table has the same thresholds as Omaha's in most places but is stored separately, so
    // tuning one variant leaves the other alone.
    return pr::NarrowThreshold(pr::ByMagnitude(shOmahaHiLoRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetOmahaHiLoThresholdJitter() const { return pr::Plain(shOmahaHiLoThresholdJitter); }
i16 PokerPlayer::GetOmahaHiLoCallNoise() const { return pr::Scale(shOmahaHiLoCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetOmahaHiLoRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shOmahaHiLoRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetOmahaHiLoReraiseChance() const { return pr::Plain(shOmahaHiLoReraiseChance); }
i16 PokerPlayer::GetOmahaHiLoCalmDownChance() const { return pr::Plain(shOmahaHiLoCalmDownChance); }
i16 PokerPlayer::GetOmahaHiLoCheckBluffWeight() const
{
    return pr::SmallShift(shOmahaHiLoCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetOmahaHiLoBetFear() const { return pr::DoubledAtOne(shOmahaHiLoBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetOmahaHiLoBluffiness() const { return pr::HalvedAtOne(shOmahaHiLoBluffiness, shTournamentAttitude); }
i16 PokerPlayer::GetOmahaHiLoExtra1() const { return pr::Plain(shOmahaHiLoExtra1); }
i16 PokerPlayer::GetOmahaHiLoExtra2() const { return pr::Plain(shOmahaHiLoExtra2); }
i16 PokerPlayer::GetOmahaHiLoExtra3() const { return pr::Plain(shOmahaHiLoExtra3); }
i16 PokerPlayer::GetOmahaHiLoExtra4() const { return pr::Plain(shOmahaHiLoExtra4); }
// From here on the numbering parts from Omaha's. Strategy 1 stores 10, 50 and 20 in Omaha's Extra5
// to Extra7, but 2, 5, 50 and 20 in Extra5 to Extra8 here. An extra with the same number is
// therefore not the same setting in both variants.
i16 PokerPlayer::GetOmahaHiLoExtra5() const { return pr::Plain(shOmahaHiLoExtra5); }
i16 PokerPlayer::GetOmahaHiLoExtra6() const { return pr::Plain(shOmahaHiLoExtra6); }
i16 PokerPlayer::GetOmahaHiLoExtra7() const { return pr::Plain(shOmahaHiLoExtra7); }
i16 PokerPlayer::GetOmahaHiLoExtra8() const { return pr::Plain(shOmahaHiLoExtra8); }

void PokerPlayer::ResetOmahaHiLoSeatStats(i16 shSeat)
{
    // A seat that changes hands needs this call as well as the hold'em, Omaha and draw resets,
    // because each one clears its own section only.
    TraceSetup("ResetOmahaHiLoSeatStats");
    opponentStats.omahaHiLo.ResetSeat(shSeat);
}
void PokerPlayer::CountOmahaHiLoHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.omahaHiLo.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountOmahaHiLoExtraEvent(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.omahaHiLo.CountExtraEvent(shSeat, shPlayerCount);
}
void PokerPlayer::CountOmahaHiLoUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.omahaHiLo.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountOmahaHiLoObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.omahaHiLo.CountObservation(shSeat, shPlayerCount);
}
double PokerPlayer::GetOmahaHiLoUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    // The rate uses the raw prior and weight, 20 and 12 for strategy 1; only the limit it may be
    // compared with has a getter that turns it into a fraction.
    return opponentStats.omahaHiLo.GetUncontestedWinRate(shSeat, shPlayerCount, shOmahaHiLoUncontestedWinPrior,
                                               shOmahaHiLoUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}

// ---- Texas hold'em's own measures ----

namespace {
constexpr const char* kCommunitySource = "card\\pkrplayr";
constexpr int MAX_POKER_PLAYERS = PokerPlayer::MAX_POKER_PLAYERS;

// Guards the two table offsets: a strength class below 1 or a player count below 2 would give a
// negative index, and one above its maximum would read past the end. Callers answer 0.0 when this
// is false.
bool CheckClassAndCount(i16 shHandStrength, i16 shPlayerCount)
{
    // Each result is stored before they are combined. Joining the assertions directly with &&
    // would stop at the first failure and leave further bad arguments unreported.
    const bool bLow = VEK_ASSERT(shHandStrength>0, kCommunitySource);
    const bool bHigh = VEK_ASSERT(shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH, kCommunitySource);
    const bool bFew = VEK_ASSERT(shPlayerCount>=2, kCommunitySource);
    const bool bMany = VEK_ASSERT(shPlayerCount<=MAX_POKER_PLAYERS, kCommunitySource);
    return bLow && bHigh && bFew && bMany;
}
}  // namespace

void PokerPlayer::CountHoldemObservation(i16 shSeat, i16 shHandStrength, i16 shPlayerCount)
{
    // Hold'em passes the strength class along as well, since GetHoldemExpectedUse needs showdowns
    // split by class as well as by seat and player count.
    opponentStats.holdem.CountObservation(shSeat, shHandStrength, shPlayerCount);
}

double PokerPlayer::GetHoldemHandUse(i16 shHandStrength, i16 shPlayerCount) const
{
    if (!CheckClassAndCount(shHandStrength, shPlayerCount))
        return 0.0;
    // Class and player count are turned into indexes from zero: class 3 with four players reads
    // [2][2], which is 75 for strategy 1. The attitude is applied to that percentage afterwards,
    // not to the stored table.
    return pr::Use(shHoldemHandUse[shHandStrength - 1][shPlayerCount - 2], shTournamentAttitude);
}

// What the player itself would play of each class, blended with the classes the seat has shown
// at this many players; the expectation weighs as many showdowns as the weight member says.
double PokerPlayer::GetHoldemExpectedUse(i16 shSeat, i16 shHandStrength, i16 shPlayerCount) const
{
    const bool bLow = VEK_ASSERT(shSeat>=0, kCommunitySource);
    const bool bHigh = VEK_ASSERT(shSeat<MAX_POKER_PLAYERS, kCommunitySource);
    // CheckClassAndCount stands first so that its assertions run even when the seat is already
    // known to be bad. All the checks come before any array is indexed.
    if (!CheckClassAndCount(shHandStrength, shPlayerCount) || !bLow || !bHigh)
        return 0.0;
    const int n = shPlayerCount - 2;
    double e[PokerHand::MAXTEXASHOLDEMHANDSTRENGTH];
    double dblAllHandsExpectedUse = 0.0;
    for (i16 c = 1; c <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH; ++c) {
        // The allowance is added in percentage points and not capped, so strategy 1 turns 100 into
        // 115. It also keeps a class the table never plays in the reckoning: strategy 6 has 0 for
        // class 1 with seven players, which becomes 45. The stored table is read directly, so the
        // tournament attitude does not enter the expectation.
        e[c - 1] = PokerHand::GetHoldemStrengthWeight(c) * (shHoldemHandUse[c - 1][n] + shHoldemExpectedUseAllowance) /
                   100.0;
        dblAllHandsExpectedUse += e[c - 1];
    }
    // The sum is the divisor of the next step; a block with neither hand use nor allowance would
    // make it zero.
    if (!VEK_ASSERT(dblAllHandsExpectedUse>0.0, kCommunitySource))
        return 0.0;
    // Dividing by the sum makes the expectations of all classes add up to 1. If the class weights
    // were all equal, strategy 1 with two players would have 32 for class 1 out of 32 + 65 + 4 *
    // 115 = 557, or about 0.06.
    const double prior = e[shHandStrength - 1] / dblAllHandsExpectedUse;
    const PokerStatsSection& stats = opponentStats.holdem;
    const double s = stats.ucShowdowns[shSeat][n];
    const double h = stats.ucShowdownStrengths[shSeat][shHandStrength - 1][n];
    // Without a showdown there is no share to work out and 0 / 0 is avoided. The 0.0 has no
    // influence, because s / k is 0 as well and the blend below comes out as the prior alone.
    const double observed = s != 0 ? h / s : 0.0;
    const double k = shHoldemExpectedUseWeight;
    // This equals (h + k * prior) / (s + k). With k = 10, 20 showdowns, 10 of them in this class,
    // and a prior of 0.2, it is (2 * 0.5 + 0.2) / 3 = 0.4. At s = k both sides count equally. The
    // weight k must not be zero; the table's values run from 6 to 30.
    const double use = (s / k * observed + prior) / (s / k + 1.0);
    // An average of two shares stays within 1 by itself, so the cap matters only if the class
    // count exceeds the showdown count.
    return use > 1.0 ? 1.0 : use;
}
