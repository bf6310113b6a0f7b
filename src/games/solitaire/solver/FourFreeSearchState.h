#pragma once
// FreeCell's greedy player: single cards only, a tableau or free-cell move made only when it brings
// a card within four of a foundation, the cheapest such move first.
#include "games/solitaire/solver/SolSearchState.h"

struct FourFreePosition {
    SolStack reserves[4];
    SolStack hands[8];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    CardCode dealOrder[52];
};

class FourFreeSearchState : public SolSearchGame<FourFreeSearchState, FourFreePosition> {
public:
    static constexpr i32 kFirstCell = 1;         // 1..4
    static constexpr i32 kFirstHand = 5;         // 5..12
    static constexpr i32 kFirstFoundation = 13;  // 13..16

    void Reset(const CardCode* given = nullptr);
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
    bool IsUsefulHandMove(i32 from, i32 to, i32* cost);
    bool IsUsefulCellMove(i32 from, i32 cell, i32* cost);
    i32 CountEmptyReserves();
    bool CanPlaceOnOtherHand(CardCode card, i32 except);
    i32 CountPlaceable(i32 except, CardCode a, CardCode b, CardCode c);

    SolStack* Pile(i32 id);

private:
    i32 FoundationFor(CardCode card);
    // The cost steps both useful tests share; extra is 1 when the move itself fills a cell.
    bool IsUsefulFrom(i32 from, CardCode card, i32 extra, i32* cost);
};
