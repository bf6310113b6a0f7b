#pragma once
// Golf's greedy player: every move lays one card, from a column or the stock, on the one
// foundation, a rank above or below its top; a card that keeps a follow-up open comes first.
#include "games/solitaire/solver/SolSearchState.h"

struct GolfPosition {
    SolStack stock;
    SolStack hands[7];
    SolStack foundation;
    SolSearchMove moves[SOL_SEARCH_HISTORY];
    i32 numMoves;
    u8 sixBySix;
    u8 noneOnKing;
    CardCode dealOrder[52];
};

class GolfSearchState : public SolSearchGame<GolfSearchState, GolfPosition> {
public:
    static constexpr i32 kStock = 1;
    static constexpr i32 kFirstHand = 2;  // 2..8
    static constexpr i32 kFoundation = 9;

    void Reset(const CardCode* given);
    void Reset(bool sixBySix, bool noneOnKing, const CardCode* given = nullptr);
    void Lay(SolSearchDeck& deck);
    void RecordDeal();
    bool ChooseMove(SolSearchMove& move);
    void CarryOut(const SolSearchMove& move);
    bool IsStuck();
    bool IsWon();

    bool CanPlayOnFoundation(CardCode card);
    bool FollowsOnFoundation(CardCode card, CardCode onto);
    bool IsUsefulPlay(i32 hand);

    SolStack* Pile(i32 id);
};
