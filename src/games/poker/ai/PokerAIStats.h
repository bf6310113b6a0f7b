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

    static constexpr int STRENGTHS = 6;

    u16 ushHandsDealt[SEATS][COUNTS];
    // A third counter, counted as the others; only the community-card games count it.
    u16 ushExtraCounts[SEATS][COUNTS];
    u16 ushUncontestedWins[SEATS][COUNTS];
    u8 ucShowdowns[SEATS][COUNTS];
    // Texas hold'em: the strength classes 1..6 each seat showed.
    u8 ucShowdownStrengths[SEATS][STRENGTHS][COUNTS];

    // Each reports a seat or count out of range and then touches nothing.
    void ResetSeat(i16 shSeat);
    void CountHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountExtraEvent(i16 shSeat, i16 shPlayerCount);
    void CountUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountObservation(i16 shSeat, i16 shPlayerCount);
    // A showdown with the class shown (1..6).
    void CountObservation(i16 shSeat, i16 shHandStrength, i16 shPlayerCount);
    void SwapSeats(i16 shSeat1, i16 shSeat2);
    // (u / w + p) / (d / w + 1.0): the prior p counts as w hands; p alone before any hand.
    double GetUncontestedWinRate(i16 shSeat, i16 shPlayerCount, i16 shPrior, i16 shWeight,
                                 bool bTournament) const;

private:
    void Observe(i16 shSeat, int strength, int c);
};

// Zero when made; the seat resets zero it again at set-up. The sections in the record's order.
struct PokerOpponentStats {
    PokerStatsSection holdem{};
    PokerStatsSection omaha{};
    PokerStatsSection omahaHiLo{};
    PokerStatsSection sevenStud{};
    PokerStatsSection jacks{};
    PokerStatsSection sevenStudHiLo{};
    PokerStatsSection draw{};
    PokerStatsSection lowball{};
    PokerStatsSection fiveStud{};
    PokerStatsSection baseball{};
    PokerStatsSection highChicago{};

    static constexpr int SECTIONS = 11;
    struct SectionList {
        PokerStatsSection* items[SECTIONS];
        PokerStatsSection* const* begin() const { return items; }
        PokerStatsSection* const* end() const { return items + SECTIONS; }
    };
    SectionList Sections()
    {
        return {{&holdem, &omaha, &omahaHiLo, &sevenStud, &jacks, &sevenStudHiLo, &draw, &lowball, &fiveStud,
                 &baseball, &highChicago}};
    }
};
