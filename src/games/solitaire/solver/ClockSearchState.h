#pragma once
// Clock's player has no choice to make: the one card in play goes to the hour pile of its rank
// (a king to the waste), and the centre pile turns a card when nothing is in play. The deck alone
// decides the play-out.
#include "games/solitaire/solver/SolSearchState.h"

struct ClockPosition {
    SolStack waste;
    SolStack hands[12];
    SolStack flip;
    SolStack stock;
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    CardCode dealOrder[52];
};

class ClockSearchState : public SolSearchGame<ClockSearchState, ClockPosition> {
public:
    static constexpr i32 kWaste = 1;
    static constexpr i32 kStock = 2;
    static constexpr i32 kFirstHand = 3;  // 3..14, rank id - 2
    static constexpr i32 kFlip = 15;

    void Reset(const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(SolSearchMove& move);
    void CarryOut(const SolSearchMove& move);
    bool IsStuck();
    bool IsWon();

    static bool CanGoTo(CardCode card, i32 id);
    void TurnUpTop(i32 id);
    bool IsTopFaceUp(i32 id);

    SolStack* Pile(i32 id);

private:
    i32 Target(CardCode card);
};
