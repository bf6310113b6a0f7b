/*
 * Keeps decaying counts of how often a seat wins uncontested and turns them into an estimated
 * rate. Hands dealt and wins are added as they happen, while observations decide when old counts
 * are halved. Updates spread to neighbouring player counts, so the estimate reads just the cell
 * for its own count.
 */
#include "games/poker/PokerAIStats.h"

#include "base/Assert.h"

namespace {
constexpr const char* kStatsSource = "card\\pkrplayr";
constexpr int MAX_POKER_PLAYERS = PokerStatsSection::SEATS;

bool CheckSeat(i16 shSeat)
{
    // Both bounds are evaluated before they are combined, so a failed one does not skip the
    // other's assertion.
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

void AddSaturating(u16& cell)
{
    ++cell;
    // Stepping from 0x2FFF gives 0x3000, which is put back to 0x2FFF.
    if (cell >= 0x3000)
        cell = PokerStatsSection::MAX_COUNT;
}

// The cell of the count, then the count below it, then the one above, as far as they go.
template <typename Step>
void ForCountAndNeighbours(i16 shPlayerCount, Step step)
{
    // Five players touch cells 3, 2 and 4; two touch 0 and 1; eight touch 6 and 5.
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
        ushUncontestedWins[shSeat][c] = 0;
        ucShowdowns[shSeat][c] = 0;
    }
}

void PokerStatsSection::CountHandDealt(i16 shSeat, i16 shPlayerCount)
{
    if (!CheckSeatAndCount(shSeat, shPlayerCount))
        return;
    ForCountAndNeighbours(shPlayerCount, [&](int c) { AddSaturating(ushHandsDealt[shSeat][c]); });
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
    ForCountAndNeighbours(shPlayerCount, [&](int c) {
        // At 80 all three counts halve, the showdowns to 40, so this cell halves again after 40
        // more. The return leaves the lambda only; the neighbouring cells are still handled.
        if (++ucShowdowns[shSeat][c] < 80)
            return;
        ushHandsDealt[shSeat][c] >>= 1;
        ushUncontestedWins[shSeat][c] >>= 1;
        ucShowdowns[shSeat][c] >>= 1;
    });
}

double PokerStatsSection::GetUncontestedWinRate(i16 shSeat, i16 shPlayerCount, i16 shPrior, i16 shWeight,
                                                bool bTournament) const
{
    if (!CheckSeatAndCount(shSeat, shPlayerCount))
        return 0.0;
    const double p = shPrior / 100.0 / shPlayerCount;
    const u16 d = ushHandsDealt[shSeat][shPlayerCount - 2];
    if (d == 0)
        return p;
    i16 w = shWeight;
    if (bTournament)
        w = static_cast<i16>(w / 2);
    const u16 u = ushUncontestedWins[shSeat][shPlayerCount - 2];
    // With p 0.1, w 10, 20 hands and 4 wins this gives (0.4 + 0.1) / (2 + 1), about 0.17; a
    // tournament's w of 5 gives 0.18.
    return (u / static_cast<double>(w) + p) / (d / static_cast<double>(w) + 1.0);
}
