#pragma once
// Eagle's greedy player: eight wings of at most three cards refilled from the reserve, a stock
// turned one at a time and redealt once, foundations from the first card's rank wrapping from
// king to ace; a coin turns the stock early and another picks the scan of moves between wings.
#include "games/solitaire/solver/SolSearchState.h"

struct EaglePosition {
    SolStack stock;
    SolStack reserve;
    SolStack flip;
    SolStack hands[8];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    i32 baseRank;
    i32 numResets;
    u8 bigReserve;
    CardCode dealOrder[52];
};

class EagleSearchState : public SolSearchGame<EagleSearchState, EaglePosition> {
public:
    static constexpr i32 kStock = 1;
    static constexpr i32 kReserve = 2;
    static constexpr i32 kFlip = 3;
    static constexpr i32 kFirstHand = 4;          // 4..11
    static constexpr i32 kFirstFoundation = 12;   // 12..15
    static constexpr i32 kWingCards = 3;
    static constexpr i32 kStuckEntries = 400;

    void Reset(const CardCode* given);
    void Reset(bool bigReserve, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(SolSearchMove& move);
    void CarryOut(const SolSearchMove& move);
    bool IsStuck();
    bool IsWon();

    static bool FollowsOnHand(CardCode card, CardCode onto);
    bool CanPlaceOnHand(CardCode card, i32 hand);
    bool CanPlayOnFoundation(CardCode card, i32 foundation);
    CardCode MovableCard(i32 from, i32 to);
    bool IsUsefulHandMove(i32 from, i32 to);

    SolStack* Pile(i32 id);

private:
    i32 FoundationFor(CardCode card);
    i32 HandFor(CardCode card);
    bool WingMove(bool upward, SolSearchMove& move);
};
