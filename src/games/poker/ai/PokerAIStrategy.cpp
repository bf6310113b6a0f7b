// A computer player's strategy: the one id that fills every parameter block, the size of a limit
// bet or raise, and the mood a casino tournament puts the player in.
#include "games/poker/ai/PokerPlayer.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

namespace {
constexpr const char* kStrategySource = "card\\pkrplayr";
// Null means tracing is off; TraceSetup then does nothing.
PokerSetupTrace setupTrace = nullptr;
}  // namespace

// Maps ids 1 to 10 to columns 0 to 9, and an id out of range to -1, which the caller must test
// before indexing. Id 0 draws a column anew at each call, so two calls with 0 can disagree.
int StrategyColumn(i16 shStrategyID)
{
    if (shStrategyID == 0)
        shStrategyID = static_cast<i16>(RandomBelow(10) + 1);
    if (!VEK_ASSERT((shStrategyID > 0) && (shStrategyID <= 10), kStrategySource))
        return -1;
    return shStrategyID - 1;
}

void SetPokerSetupTrace(PokerSetupTrace trace) { setupTrace = trace; }

void TraceSetup(const char* operation)
{
    if (setupTrace != nullptr)
        setupTrace(operation);
}

#define STRATEGY_ASSERT(cond) VEK_ASSERT(cond, kStrategySource)

// Draws the id once and hands it on as 1 to 10, never 0, so every block is given the same
// strategy.
void PokerPlayer::ChooseStrategies() { UseStrategy(static_cast<i16>(RandomBelow(10) + 1)); }

void PokerPlayer::UseStrategy(i16 shStrategyID)
{
    InitLimitBetChances(shStrategyID);
    InitHoldemStrategy(shStrategyID);
    InitOmahaStrategy(shStrategyID);
    InitOmahaHiLoStrategy(shStrategyID);
    InitSevenStudStrategy(shStrategyID);
    InitSevenStudHiLoStrategy(shStrategyID);
    InitDrawStrategy(shStrategyID);
    InitLowballStrategy(shStrategyID);
    InitJacksStrategy(shStrategyID);
    InitFiveStudStrategy(shStrategyID);
    InitBaseballStrategy(shStrategyID);
    InitHighChicagoStrategy(shStrategyID);
}

// Every section of the record, for one seat, in the record's order.
void PokerPlayer::ResetSeatStats(i16 shSeat)
{
    ResetHoldemSeatStats(shSeat);
    ResetOmahaSeatStats(shSeat);
    ResetOmahaHiLoSeatStats(shSeat);
    ResetSevenStudSeatStats(shSeat);
    ResetJacksSeatStats(shSeat);
    ResetSevenStudHiLoSeatStats(shSeat);
    ResetDrawSeatStats(shSeat);
    ResetLowballSeatStats(shSeat);
    ResetFiveStudSeatStats(shSeat);
    ResetBaseballSeatStats(shSeat);
    ResetHighChicagoSeatStats(shSeat);
}

void PokerPlayer::SwapSeatStats(i16 shSeat1, i16 shSeat2)
{
    // The single & evaluates both bounds, where && would skip the second after a failure.
    const bool b1 = STRATEGY_ASSERT(shSeat1>=0) & STRATEGY_ASSERT(shSeat1<MAX_POKER_PLAYERS);
    const bool b2 = STRATEGY_ASSERT(shSeat2>=0) & STRATEGY_ASSERT(shSeat2<MAX_POKER_PLAYERS);
    if (!b1 || !b2)
        return;
    for (PokerStatsSection* section : opponentStats.Sections())
        section->SwapSeats(shSeat1, shSeat2);
}

// Picks one of five bet sizes by chance. For lMin 10 and lMax 100 the median is 40, q is 4 and t
// is 6. The asserts on the amounts only report; the code then carries on with what it was given.
i32 PokerPlayer::ChooseLimitBetOrRaiseChips(i32 lMin, i32 lMax)
{
    STRATEGY_ASSERT(lMin > 0L);
    STRATEGY_ASSERT(lMax > 0L);
    STRATEGY_ASSERT(lMin < lMax);
    const i32 lMedian = lMax * 4 / 10;
    STRATEGY_ASSERT(lMin < lMedian);
    // No minimum to count in: the largest amount, without dividing by it.
    if (lMin <= 0)
        return lMax;
    const bool bLow = STRATEGY_ASSERT(shLimitBetOrRaiseAggressiveness > 0);
    const bool bHigh = STRATEGY_ASSERT(shLimitBetOrRaiseAggressiveness <= 4);
    // Level 4 has no row in the chance tables: it bets the maximum without drawing.
    if (!bLow || !bHigh || shLimitBetOrRaiseAggressiveness == 4)
        return lMax;
    i32 r = RandomBelow(100);
    const int k = shLimitBetOrRaiseAggressiveness - 1;
    const i16 q = static_cast<i16>(lMedian / lMin);
    const i16 t = static_cast<i16>((lMax - lMedian) / lMin);
    // Each miss takes its chance off r, so the chances act as consecutive slices of 100. With
    // slices of 20, 30 and 25, an r of 60 falls to 40, then 10, and lands in the median slice;
    // what all four leave over bets lMax.
    if (r < shMinimumBetChance[k])
        return lMin;
    r -= shMinimumBetChance[k];
    // One to q minimums: 10 to 40 in the example.
    if (r < shLowishBetChance[k])
        return (RandomBelow(q) + 1) * lMin;
    r -= shLowishBetChance[k];
    if (r < shMedianBetChance[k]) {
        // The sum of two draws favours the middle: 20 to 80, most often 50.
        const i32 first = RandomBelow(q);
        const i32 second = RandomBelow(q);
        return (first + second + 2) * lMin;
    }
    r -= shMedianBetChance[k];
    // Above the median: 50 to 100. Since t is rounded down, the amount cannot pass lMax.
    if (r < shHighishBetChance[k])
        return lMedian + (RandomBelow(t) + 1) * lMin;
    return lMax;
}

i32 PokerPlayer::GetDesiredLimitBetOrRaiseChips() const
{
    STRATEGY_ASSERT(lDesiredLimitBetOrRaiseChips > 0L);
    return lDesiredLimitBetOrRaiseChips;
}

// The gap in big bets spread over half the rounds left, against soft random thresholds.
void PokerPlayer::SetTournamentAttitude()
{
    if (!rules.IsCasinoTournamentInProgress()) {
        shTournamentAttitude = 0;
        return;
    }
    i16 shPosition = 1;
    i32 lGap = 0;
    rules.GetTournamentPosition(static_cast<i16>(nSeatNumber), &shPosition, &lGap);
    const i32 lBet = rules.GetBetAfterDraw();
    // A bet of zero or less counts as no gap, which also avoids dividing by it.
    const i32 gapBets = lBet > 0 ? lGap / lBet : 0;
    i32 roundsLeft = rules.GetTournamentRounds() - rules.GetTournamentRound();
    if (roundsLeft < 1)
        roundsLeft = 1;
    // Never below 1; with 10 rounds left it is 6, so the same gap weighs more as the end nears.
    const i32 d = roundsLeft / 2 + 1;
    if (shPosition == 1) {
        const i32 r1 = RandomBelow(5);
        const i32 r2 = RandomBelow(5);
        // The leader's gap is negated to make a lead positive. A lead of 30 bets with d 6 gives 5,
        // which beats the sum of 0 to 8 in 15 of 25 cases.
        shTournamentAttitude = (-gapBets) / d > r1 + r2 ? 1 : 0;
        return;
    }
    const i32 r1 = RandomBelow(7);
    const i32 r2 = RandomBelow(5);
    // The sum runs from 0 to 10, so a quotient of 11 or more always passes; it then gives attitude
    // 3 twice as often as 2.
    if (gapBets / d > r1 + r2) {
        shTournamentAttitude = RandomBelow(3) != 0 ? 3 : 2;
        return;
    }
    const i32 r3 = RandomBelow(3);
    const i32 r4 = RandomBelow(3);
    // A second, easier test with a sum of 0 to 4 catches smaller gaps and gives 2 twice as often
    // as 0. A quotient of 0 passes neither test.
    if (gapBets / d > r3 + r4) {
        shTournamentAttitude = RandomBelow(3) != 0 ? 2 : 0;
        return;
    }
    shTournamentAttitude = 0;
}
