/*
 * Sets up Eight's two deals and its rule for building columns, leaving the play itself to the
 * SolCellSearchGame base. Reset stores both options before dealing, since Lay, RecordDeal and
 * FollowsOnHand all read them.
 */
#include "games/solitaire/solver/EightSearchState.h"

#include "base/Assert.h"

void EightSearchState::Reset(const CardCode* given) { Reset(Flag(0), Flag(1), given); }

void EightSearchState::Reset(bool kingsOnly, bool sixPerHand, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    state.kingsOnly = kingsOnly ? 1 : 0;
    state.sixPerHand = sixPerHand ? 1 : 0;
    DealFrom(given);
}

void EightSearchState::Lay(SolSearchDeck& deck)
{
    for (SolStack& r : state.reserves)
        r.Clear(SOL_STACK_RESERVE);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    // Without the option, four columns of seven and four of six use up the deck: 28 + 24 = 52.
    // With it, 48 cards go to the columns and the last four fill cells.
    for (i32 k = 0; k < 8; ++k)
        for (i32 i = 0; i < (state.sixPerHand ? 6 : k < 4 ? 7 : 6); ++i)
            state.hands[k].Push(deck.Deal());
    if (state.sixPerHand)
        for (i32 r = 0; r < 4; ++r)
            state.reserves[r].Push(deck.Deal());
}

void EightSearchState::RecordDeal()
{
    i32 n = 0;
    for (i32 r = 0; r < 7 && n < 52; ++r)
        for (i32 k = 0; k < 8 && n < 52; ++k)
            if (r < state.hands[k].Size())
                state.dealOrder[n++] = state.hands[k].cards[r];
    if (!state.sixPerHand)
        return;
    for (i32 r = 0; r < 4 && n < 52; ++r)
        state.dealOrder[n++] = state.reserves[r].cards[0];
    if (n != 52)
        Assert("n == 52", "card\\solsearch", __LINE__);
}

bool EightSearchState::FollowsOnHand(CardCode card, CardCode onto) const
{
    // Only an empty column depends on the king option. Elsewhere rank does not wrap, so a king
    // never goes on an ace.
    if (onto == EMPTY_CARD)
        return !state.kingsOnly || GetRank(card) == KING;
    return GetSuit(card) == GetSuit(onto) && GetRank(card) + 1 == GetRank(onto);
}
