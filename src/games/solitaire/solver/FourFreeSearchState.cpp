/*
 * Deals FourFree's eight columns and supplies its building rule: down by one rank in alternating
 * colours, with an empty column open to any card.
 */
#include "games/solitaire/solver/FourFreeSearchState.h"

void FourFreeSearchState::Reset(const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    DealFrom(given);
}

void FourFreeSearchState::Lay(SolSearchDeck& deck)
{
    for (SolStack& r : state.reserves)
        r.Clear(SOL_STACK_RESERVE);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    // Whole columns are filled in turn, seven cards in the first four and six in the rest, 28 + 24
    // = 52, so cells and foundations start empty.
    for (i32 k = 0; k < 8; ++k)
        for (i32 i = 0; i < (k < 4 ? 7 : 6); ++i)
            state.hands[k].Push(deck.Deal());
}

void FourFreeSearchState::RecordDeal()
{
    // Row by row across the eight columns; the last row reaches only the first four.
    i32 n = 0;
    for (i32 r = 0; n < 52 && r < 7; ++r)
        for (i32 k = 0; k < 8 && n < 52; ++k)
            if (r < state.hands[k].Size())
                state.dealOrder[n++] = state.hands[k].cards[r];
}

bool FourFreeSearchState::FollowsOnHand(CardCode card, CardCode onto)
{
    return onto == EMPTY_CARD || (GetRank(card) + 1 == GetRank(onto) && GetCardColor(card) != GetCardColor(onto));
}
