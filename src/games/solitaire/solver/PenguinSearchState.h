#pragma once
// Penguin's greedy player: seven columns built down in suit with a king on an ace, seven cells,
// foundations from the first card's rank wrapping from king to ace; runs in suit move together,
// and when nothing useful is left a coin picks the direction of a last tableau move.
#include "games/solitaire/solver/SolCellSearch.h"

struct PenguinPosition {
    SolStack reserves[7];
    SolStack hands[7];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    i32 baseRank;
    u8 restrictEmpty;
    u8 baseCardToHand;
    CardCode dealOrder[52];
};

class PenguinSearchState : public SolCellSearchGame<PenguinSearchState, PenguinPosition, 7, 7> {
public:
    static constexpr bool kFirstCoin = false;
    static constexpr i32 kColumnCapacity = SOL_STACK_CAPACITY;

    void Reset(const CardCode* given);
    void Reset(bool restrictEmpty, bool baseCardToHand, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool FollowsOnHand(CardCode card, CardCode onto) const;
    bool CanPlayOnFoundation(CardCode card, i32 foundation);
    CardCode MovableCard(i32 from, i32 to);
    bool FallbackMove(SolSearchMove& move);
    bool HasFallbackMove();
};
