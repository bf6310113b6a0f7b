/*
 * Deals, records and supplies the move rules for a game whose foundations begin at the rank of the
 * first card dealt and wrap from king to ace. Lay sets baseRank and starts three foundations while
 * it fills the columns, so it has to run before the rule methods, which compare against baseRank.
 * MovableCard rests on FollowsOnHand, and both fallback methods rest on MovableCard, so a change
 * to the build rule reaches them all. Choosing and carrying out moves is inherited from the shared
 * cell game.
 */
#include "games/solitaire/solver/PenguinSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

i32 RankAbove(i32 rank) { return rank == KING ? ACELOW : rank + 1; }

}  // namespace

void PenguinSearchState::Reset(const CardCode* given) { Reset(Flag(0), Flag(1), given); }

void PenguinSearchState::Reset(bool restrictEmpty, bool baseCardToHand, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    // The flags have to be set before DealFrom, because Lay reads baseCardToHand as it places the
    // cards.
    state.restrictEmpty = restrictEmpty ? 1 : 0;
    state.baseCardToHand = baseCardToHand ? 1 : 0;
    DealFrom(given);
}

void PenguinSearchState::Lay(SolSearchDeck& deck)
{
    for (SolStack& r : state.reserves)
        r.Clear(SOL_STACK_RESERVE);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    state.foundations[0].Push(deck.Deal());
    state.baseRank = GetRank(state.foundations[0].cards[0]);
    i32 started = 1;
    bool baseCardLeft = state.baseCardToHand != 0;
    for (i32 k = 0; k < 7; ++k)
        for (i32 i = 0; i < 7; ++i) {
            CardCode card = deck.Deal();
            // A base-rank card met here starts the next foundation, and the card after it takes
            // the same column place. With 5 as the base rank, the cards 9, 5, 2 put 9 and 2 in the
            // column and 5 on a foundation. The 49 column places and three foundation cards use up
            // the 52.
            while (GetRank(card) == state.baseRank && started < 3 && !deck.IsEmpty()) {
                state.foundations[started++].Push(card);
                card = deck.Deal();
            }
            if (GetRank(card) == state.baseRank && started == 3 && baseCardLeft) {
                baseCardLeft = false;
                // The fourth card of the base rank goes to the bottom of the first column.
                if (k != 0 || i != 0) {
                    // This is a swap: the first column's bottom card moves to the current place
                    // and the base card takes its spot. That spot is already filled, since it is
                    // the first one dealt.
                    state.hands[k].cards[i] = state.hands[0].cards[0];
                    state.hands[k].faceUp[i] = 1;
                    state.hands[0].cards[0] = card;
                    continue;
                }
            }
            state.hands[k].cards[i] = card;
            state.hands[k].faceUp[i] = 1;
        }
}

// Reads across the columns one depth at a time, whereas Lay fills them column by column, so this
// is a layout order and not the order the cards left the deck.
void PenguinSearchState::RecordDeal()
{
    i32 n = 0;
    for (i32 depth = 0; depth < 7; ++depth)
        for (const SolStack& h : state.hands)
            state.dealOrder[n++] = h.cards[depth];
    for (i32 f = 0; f < 3; ++f)
        state.dealOrder[n++] = state.foundations[f].cards[0];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

bool PenguinSearchState::FollowsOnHand(CardCode card, CardCode onto) const
{
    if (onto == EMPTY_CARD) {
        if (!state.restrictEmpty)
            return true;
        // With a base rank of 5 only a 4 may enter an empty column; with an ace as base, only a
        // king.
        return GetRank(card) == (state.baseRank == ACELOW ? KING : state.baseRank - 1);
    }
    return GetSuit(card) == GetSuit(onto) && RankAbove(GetRank(card)) == GetRank(onto);
}

bool PenguinSearchState::CanPlayOnFoundation(CardCode card, i32 foundation)
{
    const CardCode top = Pile(foundation)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == state.baseRank;
    return GetSuit(card) == GetSuit(top) && GetRank(card) == RankAbove(GetRank(top));
}

CardCode PenguinSearchState::MovableCard(i32 from, i32 to)
{
    const SolStack& pile = *Pile(from);
    const CardCode onto = Pile(to)->Top();
    i32 top = -1;
    const CardCode topCard = pile.Top(&top);
    if (topCard == EMPTY_CARD)
        return EMPTY_CARD;
    // The table lifts the run in suit on top of a pile only whole, from its lowest card (each
    // card one below the card under it, a king on an ace), or its top card alone.
    i32 lowest = top;
    while (lowest > 0) {
        const CardCode below = pile.cards[lowest - 1];
        const CardCode above = pile.cards[lowest];
        if (GetSuit(below) != GetSuit(above) || GetRank(below) != RankAbove(GetRank(above)))
            break;
        --lowest;
    }
    // For 9, 8, 7, 6 with 8 to 6 in one suit and the 9 in another, the 8 is tried first and brings
    // 7 and 6 along. If it does not fit, only the 6 is tried, never the 7.
    if (lowest < top && FollowsOnHand(pile.cards[lowest], onto))
        return pile.cards[lowest];
    return FollowsOnHand(topCard, onto) ? topCard : EMPTY_CARD;
}

bool PenguinSearchState::FallbackMove(SolSearchMove& move)
{
    for (i32 from = kLastHand; from >= kFirstHand; --from) {
        // The coin is flipped before the size test, so a column that is then skipped still uses up
        // one flip.
        const bool ascending = FlipSolSearchCoin() == 1;
        if (Pile(from)->Size() <= 1)
            continue;
        for (i32 step = 0; step < 7; ++step) {
            const i32 to = ascending ? kFirstHand + step : kLastHand - step;
            if (to != from && MovableCard(from, to) != EMPTY_CARD) {
                move = {from, to};
                return true;
            }
        }
    }
    Assert("false", kSource, __LINE__);
    return false;
}

// Asks the same question as FallbackMove without flipping a coin. The two must accept the same
// moves, or IsStuck could let a position through that ends in FallbackMove's assertion.
bool PenguinSearchState::HasFallbackMove()
{
    for (i32 from = kFirstHand; from <= kLastHand; ++from) {
        if (Pile(from)->Size() <= 1)
            continue;
        for (i32 to = kFirstHand; to <= kLastHand; ++to)
            if (to != from && MovableCard(from, to) != EMPTY_CARD)
                return true;
    }
    return false;
}
