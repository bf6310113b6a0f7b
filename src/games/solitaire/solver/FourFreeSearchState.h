#pragma once
// FreeCell's greedy player: eight columns built down in alternate colours, any card into an empty
// one, four cells; a coin opens its choice of foundation moves.
#include "games/solitaire/solver/SolCellSearch.h"

struct FourFreePosition {
    SolStack reserves[4];
    SolStack hands[8];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    CardCode dealOrder[52];
};

class FourFreeSearchState : public SolCellSearchGame<FourFreeSearchState, FourFreePosition, 4, 8> {
public:
    static constexpr bool kFirstCoin = true;
    static constexpr i32 kColumnCapacity = SOL_STACK_CAPACITY;

    void Reset(const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    static bool FollowsOnHand(CardCode card, CardCode onto);
};
