#pragma once
// Bristol's greedy player: eight columns of three built down regardless of suit (or in suit),
// three reserve piles each taking one card of every deal of three from the stock; the column
// with the longest ordered run plays home first, and a coin may deal early.
#include "games/solitaire/solver/SolSearchState.h"

struct BristolPosition {
    SolStack stock;
    SolStack hands[8];
    SolStack foundations[4];
    SolStack flips[3];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    u8 inSuit;
    u8 kingsToEmpty;
    CardCode dealOrder[52];
};

class BristolSearchState : public SolSearchGame<BristolSearchState, BristolPosition> {
public:
    static constexpr i32 kStock = 1;
    static constexpr i32 kFirstHand = 2;         // 2..9
    static constexpr i32 kFirstFoundation = 10;  // 10..13
    static constexpr i32 kFirstFlip = 14;        // 14..16
    static constexpr i32 kStuckEntries = 400;

    void Reset(const CardCode* given);
    void Reset(bool inSuit, bool kingsToEmpty, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(SolSearchMove& move);
    void CarryOut(const SolSearchMove& move);
    bool IsStuck();
    bool IsWon();

    bool CanPlayOnFoundation(CardCode card, i32 foundation);
    bool FollowsOnHand(CardCode card, CardCode onto) const;
    bool CanPlaceOnHand(CardCode card, i32 hand);
    bool IsUsefulHandMove(i32 from, i32 to);
    i32 RunLength(i32 hand);

    SolStack* Pile(i32 id);

private:
    i32 FoundationFor(CardCode card);
};
