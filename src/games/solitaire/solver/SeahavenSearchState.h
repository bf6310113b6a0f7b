#pragma once
// SeaHaven's greedy player: ten columns built down in suit, only a king into an empty one, four
// cells of which the deal fills two; no coin: a play-out follows from its deal.
#include "games/solitaire/solver/SolCellSearch.h"

struct SeahavenPosition {
    SolStack reserves[4];
    SolStack hands[10];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    CardCode dealOrder[52];
};

class SeahavenSearchState : public SolCellSearchGame<SeahavenSearchState, SeahavenPosition, 4, 10> {
public:
    static constexpr bool kFirstCoin = false;
    static constexpr i32 kColumnCapacity = SOL_STACK_CAPACITY;

    void Reset(const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    static bool FollowsOnHand(CardCode card, CardCode onto);
};
