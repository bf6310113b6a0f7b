#pragma once
// Eight's greedy player: eight columns built down in suit, eight cells, any card or (option 0)
// only a king into an empty column, dealt seven and six or (option 1) six each with four cells
// filled; no coin.
#include "games/solitaire/solver/SolCellSearch.h"

struct EightPosition {
    SolStack reserves[8];
    SolStack hands[8];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    u8 kingsOnly;
    u8 sixPerHand;
    CardCode dealOrder[52];
};

class EightSearchState : public SolCellSearchGame<EightSearchState, EightPosition, 8, 8> {
public:
    static constexpr bool kFirstCoin = false;
    // A column of 11 takes no card, as at the table.
    static constexpr i32 kColumnCapacity = 11;

    void Reset(const CardCode* given);
    void Reset(bool kingsOnly, bool sixPerHand, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool FollowsOnHand(CardCode card, CardCode onto) const;
};
