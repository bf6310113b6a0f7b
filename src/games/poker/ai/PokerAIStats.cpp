/*
 * Keeps the per-seat counters of one poker variant and turns them into an estimate of how often a
 * seat wins uncontested. The counting methods check seat and player count first, then add to the
 * cell of that count and to its neighbours. Showdowns go through one shared step that also ages a
 * cell by halving its counters together. The rate reads a single cell, because the neighbours'
 * share was already added when the hands were counted.
 */
#include "games/poker/ai/PokerAIStats.h"

#include "base/Assert.h"
#include "games/poker/model/PokerHand.h"

#include <utility>

namespace {
constexpr const char* kStatsSource = "card\\pkrplayr";
constexpr int MAX_POKER_PLAYERS = PokerStatsSection::SEATS;

bool CheckSeat(i16 shSeat)
{
    // Both bounds are tested before the answer is formed, so neither check depends on the other's
    // result.
    const bool bLow = VEK_ASSERT(shSeat>=0, kStatsSource);
    const bool bHigh = VEK_ASSERT(shSeat<MAX_POKER_PLAYERS, kStatsSource);
    return bLow && bHigh;
}

bool CheckSeatAndCount(i16 shSeat, i16 shPlayerCount)
{
    const bool bSeat = CheckSeat(shSeat);
    const bool bLow = VEK_ASSERT(shPlayerCount>=2, kStatsSource);
    const bool bHigh = VEK_ASSERT(shPlayerCount<=MAX_POKER_PLAYERS, kStatsSource);
    return bSeat && bLow && bHigh;
}

// The count stops at 0x2FFF: one more step reaches 0x3000 and is set back, so the u16 never wraps.
void AddSaturating(u16& cell)
{
    ++cell;
    if (cell >= 0x3000)
        cell = PokerStatsSection::MAX_COUNT;
}

// The cell of the count, then the count below it, then the one above, as far as they go.
template <typename Step>
void ForCountAndNeighbours(i16 shPlayerCount, Step step)
{
    step(shPlayerCount - 2);
    if (shPlayerCount > 2)
        step(shPlayerCount - 3);
    if (shPlayerCount < MAX_POKER_PLAYERS)
        step(shPlayerCount - 1);
}
}  // namespace

void PokerStatsSection::ResetSeat(i16 shSeat)
{
    if (!CheckSeat(shSeat))
        return;
    for (int c = 0; c < COUNTS; ++c) {
        ushHandsDealt[shSeat][c] = 0;
        ushExtraCounts[shSeat][c] = 0;
        ushUncontestedWins[shSeat][c] = 0;
        ucShowdowns[shSeat][c] = 0;
        for (int k = 0; k < STRENGTHS; ++k)
            ucShowdownStrengths[shSeat][k][c] = 0;
    }
}

// Exchanges whole histories, so the counts follow a player who changes seats. If either seat is
// out of range nothing is swapped.
void PokerStatsSection::SwapSeats(i16 shSeat1, i16 shSeat2)
{
    if (!CheckSeat(shSeat1) || !CheckSeat(shSeat2))
        return;
    for (int c = 0; c < COUNTS; ++c) {
        std::swap(ushHandsDealt[shSeat1][c], ushHandsDealt[shSeat2][c]);
        std::swap(ushExtraCounts[shSeat1][c], ushExtraCounts[shSeat2][c]);
        std::swap(ushUncontestedWins[shSeat1][c], ushUncontestedWins[shSeat2][c]);
        std::swap(ucShowdowns[shSeat1][c], ucShowdowns[shSeat2][c]);
        for (int k = 0; k < STRENGTHS; ++k)
            std::swap(ucShowdownStrengths[shSeat1][k][c], ucShowdownStrengths[shSeat2][k][c]);
    }
}

void PokerStatsSection::CountHandDealt(i16 shSeat, i16 shPlayerCount)
{
    if (!CheckSeatAndCount(shSeat, shPlayerCount))
        return;
    ForCountAndNeighbours(shPlayerCount, [&](int c) { AddSaturating(ushHandsDealt[shSeat][c]); });
}

void PokerStatsSection::CountExtraEvent(i16 shSeat, i16 shPlayerCount)
{
    if (!CheckSeatAndCount(shSeat, shPlayerCount))
        return;
    ForCountAndNeighbours(shPlayerCount, [&](int c) { AddSaturating(ushExtraCounts[shSeat][c]); });
}

void PokerStatsSection::CountUncontestedWin(i16 shSeat, i16 shPlayerCount)
{
    if (!CheckSeatAndCount(shSeat, shPlayerCount))
        return;
    ForCountAndNeighbours(shPlayerCount, [&](int c) { AddSaturating(ushUncontestedWins[shSeat][c]); });
}

void PokerStatsSection::CountObservation(i16 shSeat, i16 shPlayerCount)
{
    if (!CheckSeatAndCount(shSeat, shPlayerCount))
        return;
    // The strength -1 tells Observe that no class was shown, so only the showdown count grows.
    ForCountAndNeighbours(shPlayerCount, [&](int c) { Observe(shSeat, -1, c); });
}

// The strength is the middle argument, ahead of the player count. Classes 1 to 6 map to rows 0 to
// 5.
void PokerStatsSection::CountObservation(i16 shSeat, i16 shHandStrength, i16 shPlayerCount)
{
    const bool bCell = CheckSeatAndCount(shSeat, shPlayerCount);
    const bool bLow = VEK_ASSERT(shHandStrength>0, kStatsSource);
    const bool bHigh = VEK_ASSERT(shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH, kStatsSource);
    if (!bCell || !bLow || !bHigh)
        return;
    ForCountAndNeighbours(shPlayerCount, [&](int c) { Observe(shSeat, shHandStrength - 1, c); });
}

// The 80th showdown of a cell halves the whole cell.
void PokerStatsSection::Observe(i16 shSeat, int strength, int c)
{
    // Counted before the halving test, so the 80th showdown's class is halved along with the rest.
    if (strength >= 0)
        ++ucShowdownStrengths[shSeat][strength][c];
    if (++ucShowdowns[shSeat][c] < 80)
        return;
    // All counters of the cell shrink together, which keeps their ratios apart from rounding: 300
    // hands with 60 uncontested wins become 150 with 30, and 80 showdowns become 40. This also
    // keeps the u8 counters below 80 between calls.
    ushHandsDealt[shSeat][c] >>= 1;
    ushExtraCounts[shSeat][c] >>= 1;
    ushUncontestedWins[shSeat][c] >>= 1;
    ucShowdowns[shSeat][c] >>= 1;
    for (int k = 0; k < STRENGTHS; ++k)
        ucShowdownStrengths[shSeat][k][c] >>= 1;
}

double PokerStatsSection::GetUncontestedWinRate(i16 shSeat, i16 shPlayerCount, i16 shPrior, i16 shWeight,
                                                bool bTournament) const
{
    if (!CheckSeatAndCount(shSeat, shPlayerCount))
        return 0.0;
    // The prior is a percentage shared among the players: 40 with four players gives 0.10 each.
    const double p = shPrior / 100.0 / shPlayerCount;
    const u16 d = ushHandsDealt[shSeat][shPlayerCount - 2];
    if (d == 0)
        return p;
    i16 w = shWeight;
    // Halving the weight makes the seat's own record count sooner in a tournament. With p 0.10, 60
    // hands and 12 wins, a weight of 20 gives 0.7 / 4 = 0.175, and 10 gives 1.3 / 7 = 0.186.
    if (bTournament)
        w = static_cast<i16>(w / 2);
    const u16 u = ushUncontestedWins[shSeat][shPlayerCount - 2];
    return (u / static_cast<double>(w) + p) / (d / static_cast<double>(w) + 1.0);
}
