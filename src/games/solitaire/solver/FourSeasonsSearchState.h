#pragma once
// Four Seasons' greedy player: five single cards in a cross built down in any suit, a king on an
// ace; foundations from the first foundation card's rank, in suit, wrapping from king to ace; a
// stock turned one card at a time, once through. Coins decide an early turn and the scan order of
// the moves between the cross's piles.
#include "games/solitaire/solver/SolSearchState.h"

constexpr i32 FSS_STOCK = 1;
constexpr i32 FSS_FLIP = 2;
constexpr i32 FSS_HAND1 = 3;        // 3..7
constexpr i32 FSS_FOUNDATION1 = 8;  // 8..11

struct FourSeasonsPosition {
    SolStack stock;
    SolStack flip;
    SolStack hands[5];
    SolStack foundations[4];
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    i32 baseRank;
    CardCode dealOrder[52];
};

class FourSeasonsSearchState : public SolSearchGame<FourSeasonsSearchState, FourSeasonsPosition> {
public:
    static constexpr i32 kStock = FSS_STOCK;
    static constexpr i32 kFlip = FSS_FLIP;
    static constexpr i32 kFirstHand = FSS_HAND1;
    static constexpr i32 kLastHand = FSS_HAND1 + 4;
    static constexpr i32 kFirstFoundation = FSS_FOUNDATION1;
    static constexpr i32 kLastPile = FSS_FOUNDATION1 + 3;
    static constexpr i32 kStuckEntries = 400;

    // The game has no rule options.
    void Reset(const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(SolSearchMove& move);
    void CarryOut(const SolSearchMove& move);
    bool IsStuck();
    bool IsWon();

    static bool FollowsOnHand(CardCode card, CardCode onto);
    bool CanPlaceOnHand(CardCode card, i32 hand);
    bool CanPlayOnFoundation(CardCode card, i32 foundation);
    CardCode MovableCard(i32 from, i32 to);
    bool IsUsefulHandMove(i32 from, i32 to);

    SolStack* Pile(i32 id);

private:
    i32 FoundationFor(CardCode card);
    i32 HandFor(CardCode card);
    bool IsHand(i32 id) const { return id >= kFirstHand && id <= kLastHand; }
};
