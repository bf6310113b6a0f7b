#pragma once
// Baroness's greedy player: a king on top leaves alone, two tops making thirteen leave together,
// and only when neither is left does the stock deal a card onto each pile.
#include "games/solitaire/solver/SolSearchState.h"

struct BaronPosition {
    SolStack stock;
    SolStack hands[7];
    SolStack foundation;
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    CardCode dealOrder[52];
};

using BaronTurn = SolSearchPair<SolSearchMove>;

class BaronSearchState : public SolSearchGame<BaronSearchState, BaronPosition, BaronTurn> {
public:
    static constexpr i32 kStock = 1;
    static constexpr i32 kFoundation = 2;
    static constexpr i32 kFirstHand = 3;  // 3..9; hands 5 and 6 take the stock's last two

    void Reset(const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(BaronTurn& turn);
    void ApplyMove(const BaronTurn& turn);
    bool IsStuck();
    bool IsWon();

    SolStack* Pile(i32 id);

private:
    bool TopsPair(i32 a, i32 b);
    bool TakeFromHand(const SolSearchMove& move, const char* check);
};
