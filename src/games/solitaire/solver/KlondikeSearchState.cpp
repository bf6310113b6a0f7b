/*
 * Plays Klondike greedily on the position in state, with coins that vary the order of the choices.
 * ChooseMove picks only a source and a target pile; CarryOut finds the run again with MovableCard,
 * moves it and turns up the card it uncovers. AnyUsefulMove makes the same tests without coins for
 * IsStuck, so the two have to change together. The faceUp flags limit how deep a run may reach,
 * and numResets counts the redeals that maxResets limits.
 */
#include "games/solitaire/solver/KlondikeSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

SolStack* KlondikeSearchState::Pile(i32 id)
{
    if (id == kStock)
        return &state.stock;
    if (id == kWaste)
        return &state.waste;
    if (id >= kFirstHand && id < kFirstHand + 7)
        return &state.hands[id - kFirstHand];
    if (id >= kFirstFoundation && id < kFirstFoundation + 4)
        return &state.foundations[id - kFirstFoundation];
    return nullptr;
}

void KlondikeSearchState::Reset(const CardCode* given)
{
    // Options 0-3 exclude each other; draw three when none is set.
    if (Flag(0) || Flag(3))
        Reset(3, -1, given);
    else if (Flag(1))
        Reset(1, 0, given);
    else if (Flag(2))
        Reset(1, 1, given);
    else
        Reset(1, 0, given);
}

void KlondikeSearchState::Reset(i32 drawCount, i32 maxResets, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    state.drawCount = drawCount;
    state.maxResets = maxResets;
    DealFrom(given);
}

void KlondikeSearchState::Lay(SolSearchDeck& deck)
{
    state.stock.Clear(SOL_STACK_STOCK);
    state.waste.Clear(SOL_STACK_WASTE);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    // Column k gets k + 1 cards with only the last face up, so the third column has the flags 0,
    // 0, 1. That uses 28 cards and leaves 24 for the stock. Cards and flags are written straight
    // into the slots, which is why the piles are cleared first.
    for (i32 k = 0; k < 7; ++k)
        for (i32 i = 0; i <= k; ++i) {
            state.hands[k].cards[i] = deck.Deal();
            state.hands[k].faceUp[i] = i == k ? 1 : 0;
        }
    for (i32 i = 0; i < 24; ++i) {
        state.stock.cards[i] = deck.Deal();
        state.stock.faceUp[i] = 1;
    }
    state.numResets = 0;
}

void KlondikeSearchState::RecordDeal()
{
    i32 n = 0;
    // Row r starts at column r because the columns before it are too short to have a card there.
    // The rows give 7, 6 and so on down to 1, which makes 28 entries before the 24 of the stock.
    for (i32 r = 0; r < 7; ++r)
        for (i32 k = r; k < 7; ++k)
            state.dealOrder[n++] = state.hands[k].cards[r];
    for (i32 i = 23; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

bool KlondikeSearchState::FollowsOnHand(CardCode card, CardCode onto)
{
    // Kings are settled first, as no card ranks above them: they go to an empty column and nowhere
    // else, and other cards are refused there. A red 7 goes on a black 8.
    if (GetRank(card) == KING)
        return onto == EMPTY_CARD;
    return onto != EMPTY_CARD && GetRank(onto) == GetRank(card) + 1 && GetCardColor(onto) != GetCardColor(card);
}

bool KlondikeSearchState::CanPlaceOnHand(CardCode card, i32 hand)
{
    const CardCode top = Pile(hand)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == KING;
    return FollowsOnHand(card, top);
}

bool KlondikeSearchState::CanPlayOnFoundation(CardCode card, i32 foundation)
{
    const CardCode top = Pile(foundation)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == ACELOW;
    return GetSuit(card) == GetSuit(top) && GetRank(card) == GetRank(top) + 1;
}

i32 KlondikeSearchState::FoundationFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstFoundation, 4, [this](CardCode c, i32 f) { return CanPlayOnFoundation(c, f); });
}

// Searches from the top down through the face-up cards for one that fits the target; that card and
// those above it form the run. With black 9, red 8, black 7 face up, a red 8 as target gives the
// 7, while a red 10 gives the 9 and so all three. EMPTY_CARD means that no run fits.
CardCode KlondikeSearchState::MovableCard(i32 from, i32 to)
{
    const SolStack& pile = *Pile(from);
    const CardCode onto = Pile(to)->Top();
    i32 top = -1;
    pile.Top(&top);
    for (i32 i = top; i >= 0 && pile.faceUp[i]; --i)
        if (FollowsOnHand(pile.cards[i], onto))
            return pile.cards[i];
    return EMPTY_CARD;
}

bool KlondikeSearchState::IsUsefulHandMove(i32 from, i32 to)
{
    const CardCode card = MovableCard(from, to);
    const SolStack& pile = *Pile(from);
    const i32 i = SolMovingIndex(pile, card);
    if (i < 0)
        return false;
    // A king at the bottom of its column could only go to another empty column, which would change
    // nothing.
    if (GetRank(card) == KING && i == 0)
        return false;
    // Taking the whole column empties it, and taking every face-up card frees a hidden one; either
    // is a gain.
    if (i == 0 || !pile.faceUp[i - 1])
        return true;
    // Otherwise the move splits a face-up run, which pays only when the card laid bare can go to a
    // foundation. Without this test a red 8 could pass back and forth between two black 9s.
    return FoundationFor(pile.cards[i - 1]) != 0;
}

void KlondikeSearchState::TurnUpTop(i32 hand)
{
    SolStack& pile = *Pile(hand);
    i32 top = -1;
    if (pile.Top(&top) != EMPTY_CARD)
        pile.faceUp[top] = 1;
}

bool KlondikeSearchState::ChooseMove(SolSearchMove& move)
{
    const bool stockLeft = state.stock.Size() > 0;
    // The coin stands last in this test, so it is flipped only when an early draw is possible.
    if (stockLeft && state.waste.Size() == 0 && FlipSolSearchCoin() == 1) {
        move = {kStock, kWaste};
        return true;
    }
    // On a 1, foundation moves from the columns go ahead of the waste card; otherwise they wait
    // until the waste has been tried.
    if (FlipSolSearchCoin() == 1)
        for (i32 t = kFirstHand + 6; t >= kFirstHand; --t)
            if (const i32 f = FoundationFor(Pile(t)->Top())) {
                move = {t, f};
                return true;
            }
    if (const CardCode top = state.waste.Top()) {
        if (const i32 f = FoundationFor(top)) {
            move = {kWaste, f};
            return true;
        }
        for (i32 d = kFirstHand; d < kFirstHand + 7; ++d)
            if (CanPlaceOnHand(top, d)) {
                move = {kWaste, d};
                return true;
            }
    }
    for (i32 t = kFirstHand + 6; t >= kFirstHand; --t) {
        if (const i32 f = FoundationFor(Pile(t)->Top())) {
            move = {t, f};
            return true;
        }
        // Each column without a foundation move flips its own coin, which decides the target when
        // several would be useful.
        const bool ascending = FlipSolSearchCoin() == 1;
        for (i32 step = 0; step < 7; ++step) {
            const i32 d = ascending ? kFirstHand + step : kFirstHand + 6 - step;
            if (d != t && MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d)) {
                move = {t, d};
                return true;
            }
        }
    }
    if (stockLeft) {
        move = {kStock, kWaste};
        return true;
    }
    // With maxResets 1 the first redeal passes as 0 < 1 and a second fails as 1 < 1; a limit of 0
    // allows none.
    if (state.maxResets == -1 || state.numResets < state.maxResets) {
        move = {kWaste, kStock};
        return true;
    }
    return false;
}

void KlondikeSearchState::CarryOut(const SolSearchMove& move)
{
    SolStack* to = Pile(move.to);
    if (move.from == kStock) {
        if (move.to != kWaste) {
            Assert("false", kSource, __LINE__);
            return;
        }
        // A short stock gives what it has: drawing three from two cards turns those two.
        for (i32 i = 0; i < state.drawCount && state.stock.Size() > 0; ++i)
            state.waste.Push(state.stock.Pop());
        return;
    }
    if (move.from == kWaste) {
        if (move.to == kStock) {
            // Moving the cards one at a time restores the earlier order. A stock of a, b, c with c
            // on top is turned into c, b, a, and comes back as a, b, c.
            while (state.waste.Size() > 0)
                state.stock.Push(state.waste.Pop());
            ++state.numResets;
        } else if (to && move.to != kWaste) {
            to->Push(state.waste.Pop());
        } else {
            Assert("false", kSource, __LINE__);
        }
        return;
    }
    if (move.from >= kFirstHand && move.from < kFirstHand + 7 && to) {
        if (move.to >= kFirstHand && move.to < kFirstHand + 7) {
            if (move.from == move.to) {
                Assert("move->from != move->to", kSource, __LINE__);
                return;
            }
            const CardCode card = MovableCard(move.from, move.to);
            if (card == EMPTY_CARD) {
                Assert("false", kSource, __LINE__);
                return;
            }
            CardCode run[SOL_STACK_CAPACITY];
            Pile(move.from)->RemoveFrom(card, run);
            to->PushCards(run);
        } else {
            to->Push(Pile(move.from)->Pop());
        }
        // MovableCard stops at the first face-down card, so without this step the column could
        // give no more runs to other columns.
        TurnUpTop(move.from);
        return;
    }
    Assert("false", kSource, __LINE__);
}

// A move that ChooseMove would make but this method missed would end an attempt too early once the
// stock is empty.
bool KlondikeSearchState::AnyUsefulMove()
{
    if (const CardCode top = state.waste.Top()) {
        if (FoundationFor(top))
            return true;
        for (i32 d = kFirstHand; d < kFirstHand + 7; ++d)
            if (CanPlaceOnHand(top, d))
                return true;
    }
    for (i32 t = kFirstHand; t < kFirstHand + 7; ++t) {
        if (FoundationFor(Pile(t)->Top()))
            return true;
        for (i32 d = kFirstHand; d < kFirstHand + 7; ++d)
            if (d != t && MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d))
                return true;
    }
    return false;
}

bool KlondikeSearchState::IsStuck()
{
    if (state.numMoves >= SOL_SEARCH_HISTORY)
        return true;
    if (state.stock.Size() > 0 || AnyUsefulMove())
        return false;
    // With the stock empty too, there is nothing left to redeal.
    if (state.waste.Size() == 0)
        return true;
    // Unlimited redeals could run through the same waste cards without end, so the attempt is
    // given up after the 101st.
    if (state.numResets > 100)
        return true;
    return !(state.maxResets == -1 || state.numResets < state.maxResets);
}

bool KlondikeSearchState::IsWon()
{
    if (!SolFoundationsFull(state.foundations, 4))
        return false;
    AssertSolPilesEmpty(&state.stock, 1, "state.stock.Size() == 0");
    AssertSolPilesEmpty(&state.waste, 1, "state.waste.Size() == 0");
    AssertSolPilesEmpty(state.hands, 7, "state.hands[i].Size() == 0");
    return true;
}
