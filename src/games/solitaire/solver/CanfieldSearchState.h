#pragma once
// Canfield's greedy player: four columns refilled from the reserve, foundations from the first
// card's rank wrapping from king to ace, the stock turned three at a time and back without limit.
#include "games/solitaire/solver/SolSearchState.h"

struct CanfieldPosition {
    SolStack stock;
    SolStack reserve;
    SolStack flip;
    SolStack hands[4];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    i32 baseRank;
    i32 reserveSize;
    u8 wholePilesOnly;
    CardCode dealOrder[52];
};

class CanfieldSearchState : public SolSearchGame<CanfieldSearchState, CanfieldPosition> {
public:
    static constexpr i32 kStock = 1;
    static constexpr i32 kReserve = 2;
    static constexpr i32 kFlip = 3;
    static constexpr i32 kFirstHand = 4;         // 4..7
    static constexpr i32 kFirstFoundation = 8;   // 8..11
    // The history's length at which a play-out counts as stuck.
    static constexpr i32 kStuckEntries = 400;

    void Reset(const CardCode* given);
    void Reset(i32 reserveSize, bool wholePilesOnly, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(SolSearchMove& move);
    void CarryOut(const SolSearchMove& move);
    bool IsStuck();
    bool IsWon();

    bool CanPlayOnFoundation(CardCode card, i32 foundation);
    bool CanPlaceOnHand(CardCode card, i32 hand);
    static bool FollowsOnHand(CardCode card, CardCode onto);
    CardCode MovableCard(i32 from, i32 to);
    bool IsUsefulHandMove(i32 from, i32 to);

    SolStack* Pile(i32 id);

private:
    i32 FoundationFor(CardCode card);
    i32 HandFor(CardCode card);
};
