/*
 * Plays out a Clock deal, where the cards' order settles everything. Lay puts four face-down cards
 * on each of twelve hour piles and the last four in the stock. ChooseMove sends the one exposed
 * card to its target, and CarryOut removes it and turns up the next card on the pile it reached. A
 * king breaks that chain, and the next card then comes from the stock through the flip pile.
 */
#include "games/solitaire/solver/ClockSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

SolStack* ClockSearchState::Pile(i32 id)
{
    if (id == kWaste)
        return &state.waste;
    if (id == kStock)
        return &state.stock;
    if (id >= kFirstHand && id < kFirstHand + 12)
        return &state.hands[id - kFirstHand];
    if (id == kFlip)
        return &state.flip;
    return nullptr;
}

void ClockSearchState::Reset(const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    DealFrom(given);
}

void ClockSearchState::Lay(SolSearchDeck& deck)
{
    state.waste.Clear(SOL_STACK_WASTE);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    state.flip.Clear(SOL_STACK_FLIP);
    state.stock.Clear(SOL_STACK_STOCK);
    // Writes straight into the arrays, row by row, so that each card starts face down; TurnUpTop
    // is what later exposes them.
    for (i32 depth = 0; depth < 4; ++depth)
        for (SolStack& h : state.hands) {
            h.cards[depth] = deck.Deal();
            h.faceUp[depth] = 0;
        }
    while (!deck.IsEmpty())
        state.stock.Push(deck.Deal());
}

void ClockSearchState::RecordDeal()
{
    i32 n = 0;
    for (i32 depth = 0; depth < 4; ++depth)
        for (const SolStack& h : state.hands)
            state.dealOrder[n++] = h.cards[depth];
    for (i32 i = state.stock.Size() - 1; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

// Pile ids start at 3, so id 3 takes rank 1 and id 14 takes rank 12. Kings match no hour, and
// Target deals with them first.
bool ClockSearchState::CanGoTo(CardCode card, i32 id)
{
    return id >= kFirstHand && id < kFirstHand + 12 && GetRank(card) == id - 2;
}

void ClockSearchState::TurnUpTop(i32 id)
{
    SolStack& pile = *Pile(id);
    i32 top = -1;
    if (pile.Top(&top) != EMPTY_CARD)
        pile.faceUp[top] = 1;
}

bool ClockSearchState::IsTopFaceUp(i32 id)
{
    const SolStack& pile = *Pile(id);
    i32 top = -1;
    return pile.Top(&top) != EMPTY_CARD && pile.faceUp[top];
}

i32 ClockSearchState::Target(CardCode card)
{
    if (GetRank(card) == KING)
        return kWaste;
    return FirstSolPileTaking(card, kFirstHand, 12, &ClockSearchState::CanGoTo);
}

bool ClockSearchState::ChooseMove(SolSearchMove& move)
{
    // At most one hour pile shows a face-up card, because a new card leaves the flip pile or the
    // stock only when none does. The direction of the scan therefore does not affect the result.
    for (i32 id = kFirstHand + 11; id >= kFirstHand; --id)
        if (IsTopFaceUp(id))
            return TakeSolMove(move, id, Target(Pile(id)->Top()));
    if (state.flip.Size() > 0)
        return TakeSolMove(move, kFlip, Target(state.flip.Top()));
    if (state.stock.Size() > 0)
        return TakeSolMove(move, kStock, kFlip);
    Assert("false", kSource, __LINE__);
    return false;
}

void ClockSearchState::CarryOut(const SolSearchMove& move)
{
    const bool toHand = move.to >= kFirstHand && move.to < kFirstHand + 12;
    if (move.from == kStock) {
        if (move.to != kFlip) {
            Assert("false", kSource, __LINE__);
            return;
        }
        state.flip.Push(state.stock.Pop());
        return;
    }
    if ((move.from >= kFirstHand && move.from < kFirstHand + 12) || move.from == kFlip) {
        SolStack& from = *Pile(move.from);
        // The pop must come before the turn-up, as a card may belong to the very pile it lies on.
        // In the other order the departing card would be marked and the one below would stay face
        // down.
        if (toHand) {
            // A card that has reached its hour is out of play for good.
            from.Pop();
            TurnUpTop(move.to);
        } else if (move.to == kWaste) {
            state.waste.Push(from.Pop());
        } else if (move.from == kFlip) {
            Assert("false", kSource, __LINE__);
        }
        return;
    }
    Assert("false", kSource, __LINE__);
}

bool ClockSearchState::IsStuck()
{
    if (state.numMoves >= SOL_SEARCH_HISTORY)
        return true;
    // A card in the stock or on the flip pile can always be played on. A cleared layout also gets
    // through to true here, so IsWon is what tells a win from a loss.
    if (state.stock.Size() > 0 || state.flip.Size() > 0)
        return false;
    for (i32 id = kFirstHand; id < kFirstHand + 12; ++id)
        if (IsTopFaceUp(id))
            return false;
    return true;
}

bool ClockSearchState::IsWon()
{
    if (state.stock.Size() > 0 || state.flip.Size() > 0)
        return false;
    for (const SolStack& h : state.hands)
        if (h.Size() > 0)
            return false;
    // Kings are the only cards kept after play, so a finished deal leaves exactly four in the
    // waste.
    if (state.waste.Size() != 4)
        Assert("state.waste.Size() == 4", kSource, __LINE__);
    return true;
}
