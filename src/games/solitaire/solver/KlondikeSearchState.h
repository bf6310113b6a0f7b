#pragma once
// Klondike's greedy player: turns the stock one or three at a time, redeals within the variant's
// limit, moves runs only when the move gains something, and flips a coin at three of its choices
// so that one attempt plays differently from the next.
#include "games/solitaire/solver/SolSearchState.h"

struct KlondikePosition {
    SolStack stock;
    SolStack waste;
    SolStack hands[7];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    i32 maxResets;  // -1: no limit
    i32 drawCount;
    i32 numResets;
    CardCode dealOrder[52];
};

class KlondikeSearchState : public SolSearchGame<KlondikeSearchState, KlondikePosition> {
public:
    // Pile ids of the moves.
    static constexpr i32 kStock = 1;
    static constexpr i32 kWaste = 2;
    static constexpr i32 kFirstHand = 3;   // 3..9
    static constexpr i32 kFirstFoundation = 10;  // 10..13

    // The draw and the redeal limit from the game's options 0-3.
    void Reset(const CardCode* given);
    void Reset(i32 drawCount, i32 maxResets, const CardCode* given = nullptr);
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
    void TurnUpTop(i32 hand);

    SolStack* Pile(i32 id);

private:
    i32 FoundationFor(CardCode card);
    bool AnyUsefulMove();
};
