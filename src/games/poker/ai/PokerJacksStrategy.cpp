// The jacks variant of five-card draw: its parameter block and its opponent statistics.
#include "games/poker/ai/PokerPlayer.h"

#include "base/Assert.h"
#include "games/poker/ai/PokerAIRules.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

namespace pr = poker_rules;

namespace {

// The jacks block, in member order, one column per strategy.
constexpr i16 kJacksValues[22][10] = {
    {80, 90, 50, 60, 70, 85, 80, 80, 80, 65},  // UncontestedWinPrior
    {100, 120, 80, 85, 80, 130, 105, 100, 100, 90},  // UncontestedWinLimit
    {50, 75, 35, 40, 55, 90, 65, 45, 50, 41},  // UncontestedWinWeight
    {10, 20, 7, 11, 15, 20, 8, 10, 10, 8},  // OldBetWeight
    {3, 6, 4, 5, 2, 10, 2, 3, 3, 4},  // OldCallWeight
    {30, 60, 20, 33, 45, 60, 23, 30, 27, 25},  // CurrentBetWeight
    {8, 18, 12, 15, 5, 30, 5, 8, 7, 10},  // CurrentCallWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},  // KeepCallingChance
    {40, 45, 25, 43, 35, 45, 40, 40, 40, 28},  // RaiseThreshold [0]
    {25, 30, 14, 28, 25, 30, 25, 25, 25, 17},  // RaiseThreshold [1]
    {10, 15, 5, 12, 15, 15, 10, 12, 10, 7},  // RaiseThreshold [2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},  // ThresholdJitter
    {5, 7, 2, 4, 6, 8, 2, 5, 5, 3},  // CallNoise
    {75, 70, 90, 85, 90, 60, 60, 75, 75, 83},  // RaiseChance [0]
    {50, 45, 70, 65, 60, 40, 40, 50, 50, 60},  // RaiseChance [1]
    {25, 20, 50, 45, 30, 15, 20, 25, 25, 38},  // RaiseChance [2]
    {70, 80, 50, 60, 65, 85, 80, 70, 70, 60},  // ReraiseChance
    {40, 65, 30, 40, 55, 70, 25, 40, 40, 35},  // CalmDownChance
    {3, 1, 6, 5, 2, 1, 2, 7, 3, 5},  // CheckBluffWeight
    {3, 8, 2, 3, 5, 10, 7, 2, 2, 2},  // BetFear
    {30, 18, 45, 35, 25, 12, 20, 50, 35, 38},  // Bluffiness
    {4, 6, 3, 5, 3, 8, 7, 4, 2, 3},  // ScaledExtra
};

}  // namespace

// Pairs the jacks members with the rows of kJacksValues and leaves the column for shStrategyID to
// InitStrategyBlock. The getters below read these members, so the block has to be set before any
// of them gives a meaningful answer.
void PokerPlayer::InitJacksStrategy(i16 shStrategyID)
{
    // The position in this list is the only link between a member and its table row. Entry 8, for
    // example, is shJacksRaiseThreshold[0] and belongs to the row starting 40, 45, 25. All entries
    // are plain i16 pointers, so two swapped ones would still compile and quietly trade values. A
    // new member needs its row and its pointer at the same place.
    i16* const members[] = {
        &shJacksUncontestedWinPrior, &shJacksUncontestedWinLimit, &shJacksUncontestedWinWeight,
        &shJacksOldBetWeight, &shJacksOldCallWeight, &shJacksCurrentBetWeight, &shJacksCurrentCallWeight,
        &shJacksKeepCallingChance, &shJacksRaiseThreshold[0], &shJacksRaiseThreshold[1],
        &shJacksRaiseThreshold[2], &shJacksThresholdJitter, &shJacksCallNoise, &shJacksRaiseChance[0],
        &shJacksRaiseChance[1], &shJacksRaiseChance[2], &shJacksReraiseChance, &shJacksCalmDownChance,
        &shJacksCheckBluffWeight, &shJacksBetFear, &shJacksBluffiness, &shJacksScaledExtra};
    InitStrategyBlock("InitJacksStrategy", shStrategyID, members, kJacksValues);
}

// Unlike the four weights that follow, the limit is turned into a fraction without looking at the
// tournament attitude.
double PokerPlayer::GetJacksUncontestedWinLimit() const { return pr::Fraction(shJacksUncontestedWinLimit); }
// The four jacks weights pass a scale of 1.0. The lowball weights pass 0.875 to the same helper,
// so stored weights of the two variants are not directly comparable.
double PokerPlayer::GetJacksOldBetWeight() const
{
    return pr::AttitudeFraction(shJacksOldBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetJacksOldCallWeight() const
{
    return pr::AttitudeFraction(shJacksOldCallWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetJacksCurrentBetWeight() const
{
    return pr::AttitudeFraction(shJacksCurrentBetWeight, shTournamentAttitude, 1.0);
}
double PokerPlayer::GetJacksCurrentCallWeight() const
{
    return pr::AttitudeFraction(shJacksCurrentCallWeight, shTournamentAttitude, 1.0);
}
// This value, the jitter, the reraise chance and the calm-down chance go through Plain, which is
// given no attitude.
i16 PokerPlayer::GetJacksKeepCallingChance() const { return pr::Plain(shJacksKeepCallingChance); }
// The entry for the magnitude is picked first and only then adjusted for the attitude, so the
// adjustment works on a single number, not on the whole array.
i16 PokerPlayer::GetJacksRaiseThreshold(i16 shMagnitude) const
{
    return pr::Threshold(pr::ByMagnitude(shJacksRaiseThreshold, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetJacksThresholdJitter() const { return pr::Plain(shJacksThresholdJitter); }
i16 PokerPlayer::GetJacksCallNoise() const { return pr::Scale(shJacksCallNoise, shTournamentAttitude, 20); }
i16 PokerPlayer::GetJacksRaiseChance(i16 shMagnitude) const
{
    return pr::Chance(pr::ByMagnitude(shJacksRaiseChance, shMagnitude), shTournamentAttitude);
}
i16 PokerPlayer::GetJacksReraiseChance() const { return pr::Plain(shJacksReraiseChance); }
i16 PokerPlayer::GetJacksCalmDownChance() const { return pr::Plain(shJacksCalmDownChance); }
i16 PokerPlayer::GetJacksCheckBluffWeight() const
{
    return pr::SmallShift(shJacksCheckBluffWeight, shTournamentAttitude);
}
i16 PokerPlayer::GetJacksBetFear() const { return pr::DoubledAtOne(shJacksBetFear, shTournamentAttitude); }
i16 PokerPlayer::GetJacksBluffiness() const { return pr::HalvedAtOne(shJacksBluffiness, shTournamentAttitude); }
i16 PokerPlayer::GetJacksScaledExtra() const { return pr::Scale(shJacksScaledExtra, shTournamentAttitude, 10); }

// Resets the jacks record of one seat only. The lowball record lives beside it in opponentStats
// and is left alone.
void PokerPlayer::ResetJacksSeatStats(i16 shSeat)
{
    TraceSetup("ResetJacksSeatStats");
    opponentStats.jacks.ResetSeat(shSeat);
}
// The player count travels with the seat into each counter and into GetJacksUncontestedWinRate, so
// callers must mean the same thing by it when recording and when asking.
void PokerPlayer::CountJacksHandDealt(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.jacks.CountHandDealt(shSeat, shPlayerCount);
}
void PokerPlayer::CountJacksUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.jacks.CountUncontestedWin(shSeat, shPlayerCount);
}
void PokerPlayer::CountJacksObservation(i16 shSeat, i16 shPlayerCount)
{
    opponentStats.jacks.CountObservation(shSeat, shPlayerCount);
}
// The prior and the weight come raw from the strategy block, without the attitude, so the same
// observations can yield different rates for different strategies. The tournament flag is read
// from the rules at each call, not stored.
double PokerPlayer::GetJacksUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const
{
    return opponentStats.jacks.GetUncontestedWinRate(shSeat, shPlayerCount, shJacksUncontestedWinPrior,
                                               shJacksUncontestedWinWeight, rules.IsCasinoTournamentInProgress());
}
