/*
 * Deals ten columns of five cards and two cells, records that layout and gives the build rule for
 * a game without wrapping ranks. Everything else about a play-out comes from the shared cell game,
 * which calls FollowsOnHand for its column moves.
 */
#include "games/solitaire/solver/SeahavenSearchState.h"

#include "base/Assert.h"

void SeahavenSearchState::Reset(const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    DealFrom(given);
}

void SeahavenSearchState::Lay(SolSearchDeck& deck)
{
    for (SolStack& r : state.reserves)
        r.Clear(SOL_STACK_RESERVE);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    for (SolStack& h : state.hands)
        for (i32 i = 0; i < 5; ++i)
            h.Push(deck.Deal());
    state.reserves[0].Push(deck.Deal());
    state.reserves[1].Push(deck.Deal());
}

// Goes across the columns row by row, unlike Lay, and puts the two cell cards in entries 50 and
// 51.
void SeahavenSearchState::RecordDeal()
{
    i32 n = 0;
    for (i32 r = 0; r < 5; ++r)
        for (const SolStack& h : state.hands)
            state.dealOrder[n++] = h.cards[r];
    state.dealOrder[n++] = state.reserves[0].cards[0];
    state.dealOrder[n++] = state.reserves[1].cards[0];
    if (n != 52)
        Assert("n == 52", "card\\solsearch", __LINE__);
}

bool SeahavenSearchState::FollowsOnHand(CardCode card, CardCode onto)
{
    if (onto == EMPTY_CARD)
        return GetRank(card) == KING;
    // There is no wrap here, so a king fits on no card and can only enter an empty column.
    return GetSuit(card) == GetSuit(onto) && GetRank(card) + 1 == GetRank(onto);
}
