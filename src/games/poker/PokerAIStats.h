#pragma once
// What a player has counted of every seat of the table, one section per poker variant: per seat
// 0..7 and per number of players dealt in (2..8, stored at count - 2), the hands dealt, the hands
// won uncontested and the showdowns. A count adds to its own cell and to the neighbouring
// player counts; a showdown count of 80 halves its cell, so old hands weigh less.
#include "base/Types.h"

struct PokerStatsSection {
    static constexpr int SEATS = 8;
    static constexpr int COUNTS = 7;
    static constexpr u16 MAX_COUNT = 0x2FFF;

    u16 ushHandsDealt[SEATS][COUNTS];
    u16 ushUncontestedWins[SEATS][COUNTS];
    u8 ucShowdowns[SEATS][COUNTS];

    // Each reports a seat or count out of range and then touches nothing.
    void ResetSeat(i16 shSeat);
    void CountHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountObservation(i16 shSeat, i16 shPlayerCount);
    // (u / w + p) / (d / w + 1.0): the prior p counts as w hands; p alone before any hand.
    double GetUncontestedWinRate(i16 shSeat, i16 shPlayerCount, i16 shPrior, i16 shWeight,
                                 bool bTournament) const;
};

// Zero when made; the seat resets zero it again at set-up.
struct PokerOpponentStats {
    PokerStatsSection draw{};
    PokerStatsSection lowball{};
};
