// The stud variants' parameter blocks and opponent statistics: seven-card stud and its high-low
// game in the stud shape, five-card stud, Baseball and High Chicago in the draw shape.
#include "games/poker/ai/PokerPlayer.h"

#include "base/Assert.h"
#include "games/poker/ai/PokerAIRules.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

namespace pr = poker_rules;

namespace {

// Seven-card stud, in member order, one column per strategy.
constexpr i16 kSevenStudValues[22][10] = {
    {80, 90, 50, 60, 70, 85, 80, 80, 80, 65},  // UncontestedWinPrior
    {100, 120, 80, 85, 80, 130, 105, 100, 100, 90},  // UncontestedWinLimit
    {25, 37, 17, 20, 28, 45, 32, 22, 25, 21},  // UncontestedWinWeight
    {10, 20, 7, 11, 15, 20, 8, 9, 10, 8},  // OldBetWeight
    {3, 6, 4, 5, 2, 10, 2, 3, 3, 4},  // OldCallWeight
    {30, 60, 20, 27, 45, 60, 23, 25, 27, 25},  // CurrentBetWeight
    {8, 18, 12, 6, 5, 23, 5, 8, 7, 10},  // CurrentCallWeight
    {20, 8, 15, 14, 35, 20, 50, 20, 20, 17},  // KeepCallingChance
    {40, 45, 26, 37, 35, 45, 40, 35, 40, 28},  // RaiseThreshold [0]
    {25, 30, 13, 26, 25, 30, 25, 20, 25, 17},  // RaiseThreshold [1]
    {10, 15, 6, 12, 15, 15, 10, 10, 10, 7},  // RaiseThreshold [2]
    {30, 10, 40, 35, 25, 7, 40, 30, 30, 35},  // ThresholdJitter
    {5, 7, 2, 4, 6, 8, 2, 5, 5, 3},  // CallNoise
    {75, 70, 90, 85, 90, 65, 60, 85, 75, 83},  // RaiseChance [0]
    {50, 45, 65, 65, 60, 40, 40, 50, 50, 60},  // RaiseChance [1]
    {25, 20, 43, 45, 30, 15, 20, 25, 25, 38},  // RaiseChance [2]
    {70, 80, 50, 60, 65, 85, 80, 60, 70, 60},  // ReraiseChance
    {40, 65, 30, 40, 55, 70, 25, 40, 40, 35},  // CalmDownChance
    {3, 1, 6, 5, 2, 1, 2, 7, 3, 5},  // CheckBluffWeight
    {3, 8, 2, 3, 5, 10, 7, 2, 2, 2},  // BetFear
    {60, 35, 80, 70, 50, 30, 40, 100, 70, 75},  // Bluffiness
    {4, 6, 3, 5, 3, 7, 7, 4, 2, 3},  // ScaledExtra
};

// Seven-card stud high-low, in member order, one column per strategy.
constexpr i16 kSevenStudHiLoValues[22][10] = {
    {50, 75, 30, 40, 45, 75, 70, 50, 50, 40},  // UncontestedWinPrior
    {75, 100, 45, 60, 65, 115, 110, 75, 75, 60},  // UncontestedWinLimit
    {20, 30, 12, 15, 23, 50, 23, 20, 20, 16},  // UncontestedWinWeight
    {4, 8, 3, 4, 6, 10, 3, 4, 5, 3},  // OldBetWeight
    {1, 3, 1, 2, 1, 4, 1, 1, 2, 1},  // OldCallWeight
    {20, 30, 13, 22, 26, 30, 10, 17, 20, 15},  // CurrentBetWeight
    {6, 14, 9, 9, 4, 15, 5, 6, 6, 7},  // CurrentCallWeight
    {20, 8, 15, 14, 35, 20, 50, 19, 25, 17},  // KeepCallingChance
    {40, 50, 29, 38, 38, 52, 45, 35, 47, 35},  // RaiseThreshold [0]
    {25, 30, 15, 24, 26, 34, 25, 24, 25, 17},  // RaiseThreshold [1]
    {10, 15, 7, 12, 15, 15, 10, 10, 10, 7},  // RaiseThreshold [2]
    {30, 10, 40, 32, 25, 5, 40, 30, 30, 35},  // ThresholdJitter
    {3, 5, 1, 4, 2, 6, 2, 3, 3, 2},  // CallNoise
    {75, 70, 80, 85, 85, 65, 60, 75, 75, 78},  // RaiseChance [0]
    {50, 45, 60, 60, 55, 40, 40, 50, 50, 55},  // RaiseChance [1]
    {25, 20, 35, 35, 25, 15, 20, 25, 25, 30},  // RaiseChance [2]
    {70, 80, 50, 60, 65, 85, 80, 60, 70, 70},  // ReraiseChance
    {40, 65, 30, 40, 55, 70, 25, 37, 40, 40},  // CalmDownChance
    {3, 1, 5, 5, 2, 1, 2, 7, 3, 4},  // CheckBluffWeight
    {3, 8, 2, 3, 5, 9, 7, 2, 3, 2},  // BetFear
    {60, 35, 82, 70, 50, 30, 40, 100, 70, 75},  // Bluffiness
    {2, 3, 2, 3, 2, 4, 3, 2, 1, 2},  // ScaledExtra
};

// Five-card stud, in member order, one column per strategy.
constexpr i16 kFiveStudValues[23][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},  // Looseness
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},  // UncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},  // UncontestedWinLimit
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // UncontestedWinWeight
    {20, 40, 14, 10, 30, 60, 16, 17, 24, 16},  // OldBetWeight
    {6, 12, 8, 14, 4, 20, 4, 8, 10, 8},  // OldCallWeight
    {40, 80, 28, 44, 60, 80, 30, 35, 40, 34},  // CurrentBetWeight
    {10, 24, 16, 20, 6, 40, 6, 12, 14, 16},  // CurrentCallWeight
    {20, 8, 15, 28, 35, 30, 50, 20, 20, 17},  // KeepCallingChance
    {40, 45, 30, 38, 35, 46, 43, 37, 41, 32},  // RaiseThreshold [0]
    {20, 30, 17, 21, 27, 30, 23, 21, 26, 21},  // RaiseThreshold [1]
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},  // RaiseThreshold [2]
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},  // ThresholdJitter
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},  // CallNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // RaiseChance [0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // RaiseChance [1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // RaiseChance [2]
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},  // ReraiseChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},  // CalmDownChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},  // CheckBluffWeight
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},  // BetFear
    {30, 18, 45, 35, 25, 12, 20, 40, 25, 40},  // Bluffiness
    {75, 60, 90, 67, 82, 50, 65, 75, 85, 80},  // StepExtra
};

// Baseball, in member order, one column per strategy.
constexpr i16 kBaseballValues[24][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},  // Looseness
    {15, 25, 10, 14, 18, 20, 15, 14, 15, 16},  // UncontestedWinPrior
    {40, 55, 33, 30, 37, 55, 30, 39, 40, 33},  // UncontestedWinLimit
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // UncontestedWinWeight
    {20, 40, 14, 10, 30, 60, 16, 17, 24, 16},  // OldBetWeight
    {6, 12, 8, 14, 4, 20, 4, 8, 10, 8},  // OldCallWeight
    {40, 80, 28, 44, 60, 80, 30, 33, 40, 34},  // CurrentBetWeight
    {10, 24, 16, 20, 6, 40, 6, 12, 14, 16},  // CurrentCallWeight
    {20, 8, 15, 28, 35, 30, 50, 20, 20, 17},  // KeepCallingChance
    {40, 45, 30, 38, 35, 46, 43, 35, 41, 32},  // RaiseThreshold [0]
    {25, 28, 20, 21, 27, 32, 28, 23, 30, 24},  // RaiseThreshold [1]
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},  // RaiseThreshold [2]
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},  // ThresholdJitter
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},  // CallNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // RaiseChance [0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // RaiseChance [1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // RaiseChance [2]
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},  // ReraiseChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},  // CalmDownChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},  // CheckBluffWeight
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},  // BetFear
    {20, 12, 30, 26, 18, 10, 15, 29, 21, 34},  // Bluffiness
    {75, 60, 90, 67, 82, 50, 65, 75, 85, 80},  // StepExtra
    {85, 75, 95, 80, 88, 65, 82, 87, 85, 90},  // SmallStepExtra
};

// High Chicago, in member order, one column per strategy.
constexpr i16 kHighChicagoValues[22][10] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},  // Looseness
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},  // UncontestedWinPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},  // UncontestedWinLimit
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},  // UncontestedWinWeight
    {60, 105, 45, 55, 70, 105, 55, 75, 45, 50},  // OldBetWeight
    {30, 44, 18, 24, 34, 54, 16, 34, 20, 22},  // OldCallWeight
    {75, 150, 60, 80, 105, 150, 75, 105, 60, 75},  // CurrentBetWeight
    {40, 60, 28, 34, 48, 70, 22, 44, 32, 30},  // CurrentCallWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},  // KeepCallingChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},  // RaiseThreshold [0]
    {20, 23, 15, 21, 27, 30, 23, 23, 26, 21},  // RaiseThreshold [1]
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},  // RaiseThreshold [2]
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},  // ThresholdJitter
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},  // CallNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // RaiseChance [0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // RaiseChance [1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // RaiseChance [2]
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},  // ReraiseChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},  // CalmDownChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},  // CheckBluffWeight
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},  // BetFear
    {30, 18, 45, 35, 25, 12, 20, 40, 25, 40},  // Bluffiness
};

}  // namespace

// Loads the seven-card stud block for one strategy. The getters below read these members, so they
// give meaningful numbers once this has run for the player. Calling it again with another strategy
// replaces the tuning but leaves the opponent counts in opponentStats.sevenStud alone, because no
// pointer into them is handed over.
void PokerPlayer::InitSevenStudStrategy(i16 shStrategyID)
{
    // The list must keep the row order of kSevenStudValues, since position is the sole link
    // between a member and its row. Entry 0 pairs with the row 80, 90, 50 and so on, entry 8 with
    // RaiseThreshold [0], entry 21 with ScaledExtra. Swapping two entries still compiles, as they
    // are all i16 pointers, and would quietly exchange two traits.
    i16* const members[] = {
        &shSevenStudUncontestedWinPrior, &shSevenStudUncontestedWinLimit, &shSevenStudUncontestedWinWeight,
        &shSevenStudOldBetWeight, &shSevenStudOldCallWeight, &shSevenStudCurrentBetWeight,
        &shSevenStudCurrentCallWeight, &shSevenStudKeepCallingChance, &shSevenStudRaiseThreshold[0],
        &shSevenStudRaiseThreshold[1], &shSevenStudRaiseThreshold[2], &shSevenStudThresholdJitter,
        &shSevenStudCallNoise, &shSevenStudRaiseChance[0], &shSevenStudRaiseChance[1],
        &shSevenStudRaiseChance[2], &shSevenStudReraiseChance, &shSevenStudCalmDownChance,
        &shSevenStudCheckBluffWeight, &shSevenStudBetFear, &shSevenStudBluffiness, &shSevenStudScaledExtra};
    // The table has 22 rows, the same shape as kSevenStudHiLoValues and kHighChicagoValues, so the
    // compiler can't tell if the wrong one is named here. High Chicago's first row is Looseness,
    // and using it would put a looseness such as 5 where the prior 80 belongs. The quoted method
    // name is plain text and doesn't follow a rename.
    InitStrategyBlock("InitSevenStudStrategy", shStrategyID, members, kSevenStudValues);
}

// Converts the stored whole number to a double and passes no tournament attitude, unlike the bet
// and call weights below. The prior and the weight of the same statistic have no getter here:
// GetSevenStudUncontestedWinRate reads those members directly.
double PokerPlayer::GetSevenStudUncontestedWinLimit() const { return pr::Fraction(shSevenStudUncontestedWinLimit); }
// The old and current weights are separate traits, and in this table the current one is larger in
// each column. For the first strategy a bet has 10 as old and 30 as current, a call 3 and 8.
double PokerPlayer::GetSevenStudOldBetWeight() const
{
    // The attitude is applied at each read and the member stays untouched, so a change of
    // shTournamentAttitude shows at the next call without loading the strategy again. The last
    // argument is 1.0 for all four weights; keep them alike, or bets and calls would be adjusted
    // on different terms.
    return pr::AttitudeFraction(shSevenStudOldBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetSevenStudOldCallWeight() const
{
    return pr::AttitudeFraction(shSevenStudOldCallWeight, shTournamentAttitude, 1.0);
}
// The largest stored weights of this game come through here, from 20 in the third column to 60 in
// the second and sixth.
double PokerPlayer::GetSevenStudCurrentBetWeight() const
{
    return pr::AttitudeFraction(shSevenStudCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetSevenStudCurrentCallWeight() const
{
    return pr::AttitudeFraction(shSevenStudCurrentCallWeight, shTournamentAttitude, 1.0);
}
// Takes the stored number alone, so the tournament attitude doesn't enter at this point. Jitter,
// reraise chance and calm-down chance are read in the same way.
i16 PokerPlayer::GetSevenStudKeepCallingChance() const { return pr::Plain(shSevenStudKeepCallingChance); }
// The three thresholds fall from entry 0 to entry 2 in every column, for example 40, 25, 10 for
// the first strategy. Retuning one strategy should keep that order if a magnitude is to go on
// meaning the same step.
i16 PokerPlayer::GetSevenStudRaiseThreshold(i16 shMagnitude) const
{
    // The entry is picked first and the attitude applied to that single number afterwards, so the
    // three stored thresholds are never changed by a read.
    return pr::Threshold(pr::ByMagnitude(shSevenStudRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetSevenStudThresholdJitter() const { return pr::Plain(shSevenStudThresholdJitter); }
// The final argument 20 belongs to the call noise; GetSevenStudScaledExtra uses the same helper
// with 10. The two calls look alike but their factors must not be merged.
i16 PokerPlayer::GetSevenStudCallNoise() const { return pr::Scale(shSevenStudCallNoise, shTournamentAttitude, 20); }
// Like the thresholds, the raise chances fall with the entry: 75, 50, 25 for the first strategy.
// They pass through Chance and not Threshold, so the attitude acts on the two arrays by separate
// rules even for the same magnitude.
i16 PokerPlayer::GetSevenStudRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shSevenStudRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetSevenStudReraiseChance() const { return pr::Plain(shSevenStudReraiseChance); }
i16 PokerPlayer::GetSevenStudCalmDownChance() const { return pr::Plain(shSevenStudCalmDownChance); }
// The stored weights here are tiny, from 1 to 7 across the ten strategies, so a change of a single
// point in the table is a large one.
i16 PokerPlayer::GetSevenStudCheckBluffWeight() const
{
    return pr::SmallShift(shSevenStudCheckBluffWeight, shTournamentAttitude);
}
// Bet fear and bluffiness take the attitude through different helpers, DoubledAtOne here and
// HalvedAtOne for bluffiness. Exchanging the helpers would still compile, since the arguments have
// the same types.
i16 PokerPlayer::GetSevenStudBetFear() const { return pr::DoubledAtOne(shSevenStudBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetSevenStudBluffiness() const { return pr::HalvedAtOne(shSevenStudBluffiness, shTournamentAttitude); }
i16 PokerPlayer::GetSevenStudScaledExtra() const { return pr::Scale(shSevenStudScaledExtra, shTournamentAttitude, 10); }

// Clears one seat of the seven-card stud record. A caller that wants the whole table fresh has to
// call it for each seat, and the other variants keep their own records, which this doesn't touch.
void PokerPlayer::ResetSevenStudSeatStats(i16 shSeat)
{
    TraceSetup("ResetSevenStudSeatStats");
    // No player count is passed, in contrast to the counting methods, so a reset can't be limited
    // to hands played with a particular number of players.
    opponentStats.sevenStud.ResetSeat(shSeat);
}
// The counting methods are separate events: none of the three calls another, so whoever runs the
// hand must report the deal, the uncontested win and the observation each at its own moment.
// Leaving one out skews the rate that GetSevenStudUncontestedWinRate works out later.
void PokerPlayer::CountSevenStudHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.sevenStud.CountHandDealt(shSeat, shPlayerCount);
}
// The player count should be the one used when the deal was counted. If a hand is dealt with five
// players and the win is then reported with three because two have folded, the two calls no longer
// describe the same table.
void PokerPlayer::CountSevenStudUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.sevenStud.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountSevenStudObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.sevenStud.CountObservation(shSeat, shPlayerCount);
}
// Combines the counts gathered for a seat with the prior and weight of this player's own strategy.
// Two players who saw the same hands can therefore rate the same opponent differently: the first
// strategy brings prior 80 and weight 25, the sixth brings 85 and 45.
double PokerPlayer::GetSevenStudUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    // Prior and weight go in as the raw stored integers, not through Fraction as the limit does;
    // converting them here as well would change their scale. The tournament state is asked for at
    // each call, so the result can differ before and after a tournament starts with the same
    // counts.
    return opponentStats.sevenStud.GetUncontestedWinRate(shSeat, shPlayerCount, shSevenStudUncontestedWinPrior,
                                               shSevenStudUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}

// The high-low game has its own members and its own table, so both stud blocks can be loaded side
// by side and loading one never overwrites the other.
void PokerPlayer::InitSevenStudHiLoStrategy(i16 shStrategyID)
{
    // Same order of traits as the seven-card stud list, row for row. A trait added to one of the
    // two games needs a new row in that game's table and a pointer at the same position here.
    i16* const members[] = {
        &shSevenStudHiLoUncontestedWinPrior, &shSevenStudHiLoUncontestedWinLimit,
        &shSevenStudHiLoUncontestedWinWeight, &shSevenStudHiLoOldBetWeight, &shSevenStudHiLoOldCallWeight,
        &shSevenStudHiLoCurrentBetWeight, &shSevenStudHiLoCurrentCallWeight, &shSevenStudHiLoKeepCallingChance,
        &shSevenStudHiLoRaiseThreshold[0], &shSevenStudHiLoRaiseThreshold[1], &shSevenStudHiLoRaiseThreshold[2],
        &shSevenStudHiLoThresholdJitter, &shSevenStudHiLoCallNoise, &shSevenStudHiLoRaiseChance[0],
        &shSevenStudHiLoRaiseChance[1], &shSevenStudHiLoRaiseChance[2], &shSevenStudHiLoReraiseChance,
        &shSevenStudHiLoCalmDownChance, &shSevenStudHiLoCheckBluffWeight, &shSevenStudHiLoBetFear,
        &shSevenStudHiLoBluffiness, &shSevenStudHiLoScaledExtra};
    // Mixing up the two stud tables would give believable but wrong play, since they share both
    // shape and row order: the first strategy's prior is 50 here against 80 in plain seven-card
    // stud, and its limit 75 against 100.
    InitStrategyBlock("InitSevenStudHiLoStrategy", shStrategyID, members, kSevenStudHiLoValues);
}

double PokerPlayer::GetSevenStudHiLoUncontestedWinLimit() const
{
    return pr::Fraction(shSevenStudHiLoUncontestedWinLimit);
}
// The old weights are much lighter than in plain seven-card stud: the first strategy has 4 for an
// old bet where the other game has 10, and 1 for an old call where it has 3.
double PokerPlayer::GetSevenStudHiLoOldBetWeight() const
{
    return pr::AttitudeFraction(shSevenStudHiLoOldBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetSevenStudHiLoOldCallWeight() const
{
    return pr::AttitudeFraction(shSevenStudHiLoOldCallWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetSevenStudHiLoCurrentBetWeight() const
{
    return pr::AttitudeFraction(shSevenStudHiLoCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetSevenStudHiLoCurrentCallWeight() const
{
    return pr::AttitudeFraction(shSevenStudHiLoCurrentCallWeight, shTournamentAttitude, 1.0);
}
i16 PokerPlayer::GetSevenStudHiLoKeepCallingChance() const { return pr::Plain(shSevenStudHiLoKeepCallingChance); }
// Thresholds descend in each column here too, for example 50, 30, 15 for the second strategy and
// 29, 15, 7 for the third.
i16 PokerPlayer::GetSevenStudHiLoRaiseThreshold(i16 shMagnitude) const
{
    return pr::Threshold(pr::ByMagnitude(shSevenStudHiLoRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetSevenStudHiLoThresholdJitter() const { return pr::Plain(shSevenStudHiLoThresholdJitter); }
i16 PokerPlayer::GetSevenStudHiLoCallNoise() const
{
    // The factor 20 matches the call noise of the other four games, so a change here alone would
    // make the same stored noise act differently in high-low.
    return pr::Scale(shSevenStudHiLoCallNoise, shTournamentAttitude, 20);
}
// Expects the same magnitude scale as GetSevenStudHiLoRaiseThreshold, since both hand it to
// ByMagnitude to choose among three entries. A caller should pass one magnitude to both, or the
// threshold and the chance would describe different situations.
i16 PokerPlayer::GetSevenStudHiLoRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shSevenStudHiLoRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetSevenStudHiLoReraiseChance() const { return pr::Plain(shSevenStudHiLoReraiseChance); }
i16 PokerPlayer::GetSevenStudHiLoCalmDownChance() const { return pr::Plain(shSevenStudHiLoCalmDownChance); }
i16 PokerPlayer::GetSevenStudHiLoCheckBluffWeight() const
{
    return pr::SmallShift(shSevenStudHiLoCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetSevenStudHiLoBetFear() const
{
    return pr::DoubledAtOne(shSevenStudHiLoBetFear, shTournamentAttitude);
}
i16 PokerPlayer::GetSevenStudHiLoBluffiness() const
{
    return pr::HalvedAtOne(shSevenStudHiLoBluffiness, shTournamentAttitude);
}
// The stored extras are small, from 1 to 4, against 2 to 7 in plain seven-card stud. Being i16
// values, they leave little room for fine tuning in the table.
i16 PokerPlayer::GetSevenStudHiLoScaledExtra() const
{
    return pr::Scale(shSevenStudHiLoScaledExtra, shTournamentAttitude, 10);
}

// Call this along with the plain seven-card stud reset when an opponent at the seat is replaced;
// each game holds its own record of the seat, and neither reset reaches the other.
void PokerPlayer::ResetSevenStudHiLoSeatStats(i16 shSeat)
{
    TraceSetup("ResetSevenStudHiLoSeatStats");
    opponentStats.sevenStudHiLo.ResetSeat(shSeat);
}
void PokerPlayer::CountSevenStudHiLoHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.sevenStudHiLo.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountSevenStudHiLoUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.sevenStudHiLo.CountUncontestedWin(shSeat, shPlayerCount);
}
// Takes no outcome, just the seat and the player count, so an observation is recorded the same way
// whatever the opponent did. The uncontested win has to be reported by its own call.
void PokerPlayer::CountSevenStudHiLoObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.sevenStudHiLo.CountObservation(shSeat, shPlayerCount);
}
// Must read the high-low record together with the high-low prior and weight. Plain seven-card stud
// has matching names for all three, and a mixed set would compile and blend counts from one game
// with expectations from the other.
double PokerPlayer::GetSevenStudHiLoUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    return opponentStats.sevenStudHiLo.GetUncontestedWinRate(shSeat, shPlayerCount, shSevenStudHiLoUncontestedWinPrior,
                                                      shSevenStudHiLoUncontestedWinWeight,
                                                      rules.IsCasinoTournamentInProgress());
}

// Loads a block that starts with Looseness and ends with StepExtra, traits the two seven-card
// games don't have; in return there is no ScaledExtra.
void PokerPlayer::InitFiveStudStrategy(i16 shStrategyID)
{
    // Looseness in front moves every later trait down one row against the seven-card stud list:
    // the prior is entry 1 here and entry 0 there. Copying a pointer list between those games
    // without this shift would load each number into its neighbour.
    i16* const members[] = {
        &shFiveStudLooseness, &shFiveStudUncontestedWinPrior, &shFiveStudUncontestedWinLimit,
        &shFiveStudUncontestedWinWeight, &shFiveStudOldBetWeight, &shFiveStudOldCallWeight,
        &shFiveStudCurrentBetWeight, &shFiveStudCurrentCallWeight, &shFiveStudKeepCallingChance,
        &shFiveStudRaiseThreshold[0], &shFiveStudRaiseThreshold[1], &shFiveStudRaiseThreshold[2],
        &shFiveStudThresholdJitter, &shFiveStudCallNoise, &shFiveStudRaiseChance[0], &shFiveStudRaiseChance[1],
        &shFiveStudRaiseChance[2], &shFiveStudReraiseChance, &shFiveStudCalmDownChance,
        &shFiveStudCheckBluffWeight, &shFiveStudBetFear, &shFiveStudBluffiness, &shFiveStudStepExtra};
    // With 23 rows this table differs in shape from the other four.
    InitStrategyBlock("InitFiveStudStrategy", shStrategyID, members, kFiveStudValues);
}

// The only trait here read through Shift. The stored value can be 0, as for the sixth strategy, so
// code that uses the result shouldn't divide by it.
i16 PokerPlayer::GetFiveStudLooseness() const { return pr::Shift(shFiveStudLooseness, shTournamentAttitude); }
double PokerPlayer::GetFiveStudUncontestedWinLimit() const { return pr::Fraction(shFiveStudUncontestedWinLimit); }
double PokerPlayer::GetFiveStudOldBetWeight() const
{
    return pr::AttitudeFraction(shFiveStudOldBetWeight, shTournamentAttitude, 1.0);
}
// The call weight isn't below the bet weight for every strategy: the fourth has 14 for an old call
// but 10 for an old bet. Don't rely on bets counting for more.
double PokerPlayer::GetFiveStudOldCallWeight() const
{
    return pr::AttitudeFraction(shFiveStudOldCallWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetFiveStudCurrentBetWeight() const
{
    return pr::AttitudeFraction(shFiveStudCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetFiveStudCurrentCallWeight() const
{
    return pr::AttitudeFraction(shFiveStudCurrentCallWeight, shTournamentAttitude, 1.0);
}
i16 PokerPlayer::GetFiveStudKeepCallingChance() const { return pr::Plain(shFiveStudKeepCallingChance); }
// The steps between the three thresholds are wide and uneven, such as 45, 30, 17 for the second
// strategy and 35, 27, 7 for the fifth, so an entry can't be worked out from its neighbours.
i16 PokerPlayer::GetFiveStudRaiseThreshold(i16 shMagnitude) const
{
    return pr::Threshold(pr::ByMagnitude(shFiveStudRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetFiveStudThresholdJitter() const { return pr::Plain(shFiveStudThresholdJitter); }
i16 PokerPlayer::GetFiveStudCallNoise() const { return pr::Scale(shFiveStudCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetFiveStudRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shFiveStudRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetFiveStudReraiseChance() const { return pr::Plain(shFiveStudReraiseChance); }
i16 PokerPlayer::GetFiveStudCalmDownChance() const { return pr::Plain(shFiveStudCalmDownChance); }
i16 PokerPlayer::GetFiveStudCheckBluffWeight() const
{
    return pr::SmallShift(shFiveStudCheckBluffWeight, shTournamentAttitude);
}
// Stored values run from 15 to 80, while seven-card stud stays between 2 and 10. The trait has the
// same name in both games but not the same range, so numbers can't be carried over from one table
// to the other.
i16 PokerPlayer::GetFiveStudBetFear() const { return pr::DoubledAtOne(shFiveStudBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetFiveStudBluffiness() const { return pr::HalvedAtOne(shFiveStudBluffiness, shTournamentAttitude); }
// StepExtra goes through Step, not through Scale with a factor as ScaledExtra does in the stud
// shape. Its stored values lie between 50 and 90.
i16 PokerPlayer::GetFiveStudStepExtra() const { return pr::Step(shFiveStudStepExtra, shTournamentAttitude); }

// Affects five-card stud alone. The loaded strategy stays in force, so after a reset the rate
// starts again from the same prior and weight.
void PokerPlayer::ResetFiveStudSeatStats(i16 shSeat)
{
    TraceSetup("ResetFiveStudSeatStats");
    opponentStats.fiveStud.ResetSeat(shSeat);
}
void PokerPlayer::CountFiveStudHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.fiveStud.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountFiveStudUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.fiveStud.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountFiveStudObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.fiveStud.CountObservation(shSeat, shPlayerCount);
}
// The weight varies strongly between strategies, from 15 for the third to 100 for the sixth, so
// the same few hands can leave two players with quite different rates.
double PokerPlayer::GetFiveStudUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    return opponentStats.fiveStud.GetUncontestedWinRate(shSeat, shPlayerCount, shFiveStudUncontestedWinPrior,
                                               shFiveStudUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}

// Loads the longest of the five blocks: the five-card stud traits in the same order, followed by
// one more.
void PokerPlayer::InitBaseballStrategy(i16 shStrategyID)
{
    // The first 23 entries follow the five-card stud order and SmallStepExtra is entry 23, the
    // last. A new trait is easiest to add at the end, with its row last in kBaseballValues;
    // putting it in the middle means moving the row as well.
    i16* const members[] = {
        &shBaseballLooseness, &shBaseballUncontestedWinPrior, &shBaseballUncontestedWinLimit,
        &shBaseballUncontestedWinWeight, &shBaseballOldBetWeight, &shBaseballOldCallWeight,
        &shBaseballCurrentBetWeight, &shBaseballCurrentCallWeight, &shBaseballKeepCallingChance,
        &shBaseballRaiseThreshold[0], &shBaseballRaiseThreshold[1], &shBaseballRaiseThreshold[2],
        &shBaseballThresholdJitter, &shBaseballCallNoise, &shBaseballRaiseChance[0], &shBaseballRaiseChance[1],
        &shBaseballRaiseChance[2], &shBaseballReraiseChance, &shBaseballCalmDownChance,
        &shBaseballCheckBluffWeight, &shBaseballBetFear, &shBaseballBluffiness, &shBaseballStepExtra,
        &shBaseballSmallStepExtra};
    InitStrategyBlock("InitBaseballStrategy", shStrategyID, members, kBaseballValues);
}

// The stored looseness row equals the one of five-card stud and High Chicago, but each game has
// its own copy, so a change made for one has to be repeated for the others if they are to stay
// equal.
i16 PokerPlayer::GetBaseballLooseness() const { return pr::Shift(shBaseballLooseness, shTournamentAttitude); }
// The limits lie below those of five-card stud for every strategy, for instance 40 against 50 for
// the first and 55 against 70 for the second.
double PokerPlayer::GetBaseballUncontestedWinLimit() const { return pr::Fraction(shBaseballUncontestedWinLimit); }
double PokerPlayer::GetBaseballOldBetWeight() const
{
    return pr::AttitudeFraction(shBaseballOldBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetBaseballOldCallWeight() const
{
    return pr::AttitudeFraction(shBaseballOldCallWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetBaseballCurrentBetWeight() const
{
    return pr::AttitudeFraction(shBaseballCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetBaseballCurrentCallWeight() const
{
    return pr::AttitudeFraction(shBaseballCurrentCallWeight, shTournamentAttitude, 1.0);
}
i16 PokerPlayer::GetBaseballKeepCallingChance() const { return pr::Plain(shBaseballKeepCallingChance); }
// The middle threshold is where this game departs most from five-card stud: 25 against 20 for the
// first strategy. The lowest one is the same in both tables.
i16 PokerPlayer::GetBaseballRaiseThreshold(i16 shMagnitude) const
{
    return pr::Threshold(pr::ByMagnitude(shBaseballRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetBaseballThresholdJitter() const { return pr::Plain(shBaseballThresholdJitter); }
i16 PokerPlayer::GetBaseballCallNoise() const { return pr::Scale(shBaseballCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetBaseballRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shBaseballRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetBaseballReraiseChance() const { return pr::Plain(shBaseballReraiseChance); }
i16 PokerPlayer::GetBaseballCalmDownChance() const { return pr::Plain(shBaseballCalmDownChance); }
i16 PokerPlayer::GetBaseballCheckBluffWeight() const
{
    return pr::SmallShift(shBaseballCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetBaseballBetFear() const { return pr::DoubledAtOne(shBaseballBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetBaseballBluffiness() const { return pr::HalvedAtOne(shBaseballBluffiness, shTournamentAttitude); }
// Stored numbers equal those of five-card stud, strategy by strategy.
i16 PokerPlayer::GetBaseballStepExtra() const { return pr::Step(shBaseballStepExtra, shTournamentAttitude); }
// Baseball alone has this second step trait. Its stored value is at least as large as StepExtra in
// each column, such as 85 against 75 for the first strategy and 85 against 85 for the ninth.
i16 PokerPlayer::GetBaseballSmallStepExtra() const
{
    // SmallStep, not Step: the two traits take the attitude by separate helpers, so the relation
    // between their stored numbers needn't hold for the results.
    return pr::SmallStep(shBaseballSmallStepExtra, shTournamentAttitude);
}

void PokerPlayer::ResetBaseballSeatStats(i16 shSeat)
{
    TraceSetup("ResetBaseballSeatStats");
    opponentStats.baseball.ResetSeat(shSeat);
}
void PokerPlayer::CountBaseballHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.baseball.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountBaseballUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.baseball.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountBaseballObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.baseball.CountObservation(shSeat, shPlayerCount);
}
// Needs InitBaseballStrategy to have run, as the prior and weight come from the loaded block. The
// priors are low, 10 to 25, where five-card stud has 25 to 50, so an opponent with few counted
// hands starts from a lower expectation.
double PokerPlayer::GetBaseballUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    return opponentStats.baseball.GetUncontestedWinRate(shSeat, shPlayerCount, shBaseballUncontestedWinPrior,
                                               shBaseballUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}

// Loads the draw-shape block without either step trait, so it ends at Bluffiness.
void PokerPlayer::InitHighChicagoStrategy(i16 shStrategyID)
{
    // This list has 22 entries like the seven-card stud ones, yet the order differs: it has
    // Looseness at the front and no ScaledExtra at the end. Equal length therefore says nothing
    // about equal layout.
    i16* const members[] = {
        &shHighChicagoLooseness, &shHighChicagoUncontestedWinPrior, &shHighChicagoUncontestedWinLimit,
        &shHighChicagoUncontestedWinWeight, &shHighChicagoOldBetWeight, &shHighChicagoOldCallWeight,
        &shHighChicagoCurrentBetWeight, &shHighChicagoCurrentCallWeight, &shHighChicagoKeepCallingChance,
        &shHighChicagoRaiseThreshold[0], &shHighChicagoRaiseThreshold[1], &shHighChicagoRaiseThreshold[2],
        &shHighChicagoThresholdJitter, &shHighChicagoCallNoise, &shHighChicagoRaiseChance[0],
        &shHighChicagoRaiseChance[1], &shHighChicagoRaiseChance[2], &shHighChicagoReraiseChance,
        &shHighChicagoCalmDownChance, &shHighChicagoCheckBluffWeight, &shHighChicagoBetFear,
        &shHighChicagoBluffiness};
    // Much of this table repeats five-card stud, among others the prior, limit, jitter and raise
    // chances. The bet and call weights, the keep-calling chance and the two higher thresholds are
    // tuned apart.
    InitStrategyBlock("InitHighChicagoStrategy", shStrategyID, members, kHighChicagoValues);
}

i16 PokerPlayer::GetHighChicagoLooseness() const { return pr::Shift(shHighChicagoLooseness, shTournamentAttitude); }
double PokerPlayer::GetHighChicagoUncontestedWinLimit() const { return pr::Fraction(shHighChicagoUncontestedWinLimit); }
// Old bets weigh far more than in five-card stud: 60 against 20 for the first strategy and 105
// against 40 for the second.
double PokerPlayer::GetHighChicagoOldBetWeight() const
{
    return pr::AttitudeFraction(shHighChicagoOldBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetHighChicagoOldCallWeight() const
{
    return pr::AttitudeFraction(shHighChicagoOldCallWeight, shTournamentAttitude, 1.0);
}
// Stored values reach 150 for the second and sixth strategies, so 100 is not an upper bound for a
// weight, and callers shouldn't assume it when they use the result.
double PokerPlayer::GetHighChicagoCurrentBetWeight() const
{
    return pr::AttitudeFraction(shHighChicagoCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetHighChicagoCurrentCallWeight() const
{
    return pr::AttitudeFraction(shHighChicagoCurrentCallWeight, shTournamentAttitude, 1.0);
}
i16 PokerPlayer::GetHighChicagoKeepCallingChance() const { return pr::Plain(shHighChicagoKeepCallingChance); }
// Even where the steps are narrow the order holds: the second strategy has 45, 23, 17, which
// leaves 6 points between the last two.
i16 PokerPlayer::GetHighChicagoRaiseThreshold(i16 shMagnitude) const
{
    return pr::Threshold(pr::ByMagnitude(shHighChicagoRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetHighChicagoThresholdJitter() const { return pr::Plain(shHighChicagoThresholdJitter); }
i16 PokerPlayer::GetHighChicagoCallNoise() const { return pr::Scale(shHighChicagoCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetHighChicagoRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shHighChicagoRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetHighChicagoReraiseChance() const { return pr::Plain(shHighChicagoReraiseChance); }
i16 PokerPlayer::GetHighChicagoCalmDownChance() const { return pr::Plain(shHighChicagoCalmDownChance); }
i16 PokerPlayer::GetHighChicagoCheckBluffWeight() const
{
    return pr::SmallShift(shHighChicagoCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetHighChicagoBetFear() const { return pr::DoubledAtOne(shHighChicagoBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetHighChicagoBluffiness() const
{
    return pr::HalvedAtOne(shHighChicagoBluffiness, shTournamentAttitude);
}

// The traced name is written out by hand in each reset method; a copied method with the old text
// would report the wrong game in the trace while resetting the right one.
void PokerPlayer::ResetHighChicagoSeatStats(i16 shSeat)
{
    TraceSetup("ResetHighChicagoSeatStats");
    opponentStats.highChicago.ResetSeat(shSeat);
}
void PokerPlayer::CountHighChicagoHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.highChicago.CountHandDealt(shSeat, shPlayerCount);
}
// As in the other games, a win counts toward this variant's record alone, so an opponent who often
// wins uncontested at five-card stud starts unknown here.
void PokerPlayer::CountHighChicagoUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.highChicago.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountHighChicagoObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.highChicago.CountObservation(shSeat, shPlayerCount);
}
// Being const, it leaves the counts and the strategy as they are, so it can be asked repeatedly
// during a hand; new information enters through the three counting methods above.
double PokerPlayer::GetHighChicagoUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    return opponentStats.highChicago.GetUncontestedWinRate(shSeat, shPlayerCount, shHighChicagoUncontestedWinPrior,
                                               shHighChicagoUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}
