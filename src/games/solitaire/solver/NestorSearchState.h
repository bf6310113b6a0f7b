#pragma once
// Nestor's greedy player: two top cards of one rank leave together, two columns' first, then (on
// a coin) a column card that shows another pair beneath it, then a column and a reserve card,
// then two reserve cards.
#include "games/solitaire/solver/SolSearchState.h"

struct NestorPosition {
    SolStack hands[6];
    SolStack foundation;
    SolStack reserves[10];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    u8 smallReserve;
    CardCode dealOrder[52];
};

using NestorTurn = SolSearchPair<SolSearchMove>;

class NestorSearchState : public SolSearchGame<NestorSearchState, NestorPosition, NestorTurn> {
public:
    static constexpr i32 kFirstHand = 1;      // 1..6
    static constexpr i32 kFirstReserve = 7;   // 7..16
    static constexpr i32 kFoundation = 17;

    void Reset(const CardCode* given);
    void Reset(bool smallReserve, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(NestorTurn& turn);
    void ApplyMove(const NestorTurn& turn);
    bool IsStuck();
    bool IsWon();

    bool UncoversPair(i32 hand);
    i32 HandDepth() const { return state.smallReserve ? 8 : 7; }
    i32 ReservesDealt() const { return state.smallReserve ? 4 : 10; }

    SolStack* Pile(i32 id);

private:
    bool TopsPair(i32 a, i32 b);
    bool FindPair(i32 firstA, i32 lastA, i32 firstB, i32 lastB, NestorTurn& turn);
};
