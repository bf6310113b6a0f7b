/*
 * Plays Canfield greedily on one shared position, in which each pile goes by a small id that Pile
 * turns into a stack. Reset stores the options before dealing, Lay builds the layout, and
 * RecordDeal must copy it out before a card moves. From then on ChooseMove names a pair of pile
 * ids and CarryOut works out again which cards that pair means, so the position may not change
 * between the two. IsStuck applies the same move tests as ChooseMove and belongs before it, since
 * ChooseMove asserts when nothing is left to do.
 */
#include "games/solitaire/solver/CanfieldSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

// Gives null for an id outside the ranges, 0 included. Only CarryOut checks for that; the other
// methods use the result at once and need a valid id.
SolStack* CanfieldSearchState::Pile(i32 id)
{
    switch (id) {
    case kStock: return &state.stock;
    case kReserve: return &state.reserve;
    case kFlip: return &state.flip;
    default: break;
    }
    if (id >= kFirstHand && id < kFirstHand + 4)
        return &state.hands[id - kFirstHand];
    if (id >= kFirstFoundation && id < kFirstFoundation + 4)
        return &state.foundations[id - kFirstFoundation];
    return nullptr;
}

void CanfieldSearchState::Reset(const CardCode* given) { Reset(Flag(0) ? 13 : 10, Flag(1), given); }

void CanfieldSearchState::Reset(i32 reserveSize, bool wholePilesOnly, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    // The options are stored before the deal because Lay reads reserveSize to know how many cards
    // the reserve gets.
    state.reserveSize = reserveSize;
    state.wholePilesOnly = wholePilesOnly ? 1 : 0;
    DealFrom(given);
}

void CanfieldSearchState::Lay(SolSearchDeck& deck)
{
    state.stock.Clear(SOL_STACK_STOCK);
    state.reserve.Clear(SOL_STACK_RESERVE);
    state.flip.Clear(SOL_STACK_FLIP);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    for (SolStack& h : state.hands)
        h.Push(deck.Deal());
    state.foundations[0].Push(deck.Deal());
    // Fixes the rank that opens the other three foundations; CanPlayOnFoundation compares with it
    // whenever a foundation is empty.
    state.baseRank = GetRank(state.foundations[0].cards[0]);
    for (i32 i = 0; i < state.reserveSize; ++i)
        state.reserve.Push(deck.Deal());
    // A reserve of 13 leaves 52 - 4 - 1 - 13 = 34 cards here, a reserve of 10 leaves 37.
    while (!deck.IsEmpty() && state.stock.Size() < SOL_STACK_CAPACITY)
        state.stock.Push(deck.Deal());
}

void CanfieldSearchState::RecordDeal()
{
    i32 n = 0;
    for (const SolStack& h : state.hands)
        state.dealOrder[n++] = h.cards[0];
    state.dealOrder[n++] = state.foundations[0].cards[0];
    for (i32 i = 0; i < state.reserve.Size() && n < 52; ++i)
        state.dealOrder[n++] = state.reserve.cards[i];
    // The stock is read from its top down, the order in which turning will reach the cards.
    for (i32 i = state.stock.Size() - 1; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

bool CanfieldSearchState::FollowsOnHand(CardCode card, CardCode onto)
{
    if (onto == EMPTY_CARD)
        return true;
    // A king lies on an ace.
    const i32 below = GetRank(onto) == ACELOW ? KING : GetRank(onto) - 1;
    return GetCardColor(card) != GetCardColor(onto) && GetRank(card) == below;
}

bool CanfieldSearchState::CanPlaceOnHand(CardCode card, i32 hand)
{
    return FollowsOnHand(card, Pile(hand)->Top());
}

bool CanfieldSearchState::CanPlayOnFoundation(CardCode card, i32 foundation)
{
    const CardCode top = Pile(foundation)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == state.baseRank;
    // The climb wraps: with base rank 7 a suit runs from 7 to king, then from ace to 6.
    const i32 above = GetRank(top) == KING ? ACELOW : GetRank(top) + 1;
    return GetSuit(card) == GetSuit(top) && GetRank(card) == above;
}

i32 CanfieldSearchState::FoundationFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstFoundation, 4, [this](CardCode c, i32 f) { return CanPlayOnFoundation(c, f); });
}

i32 CanfieldSearchState::HandFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstHand, 4, [this](CardCode c, i32 h) { return CanPlaceOnHand(c, h); });
}

// Finds the card in one column that can lie on another column's top, searching from the top card
// down. The cards above it travel along unchecked, which relies on columns having been built only
// by FollowsOnHand. An empty target accepts the first card tried, so just the top card would move
// there.
CardCode CanfieldSearchState::MovableCard(i32 from, i32 to)
{
    const SolStack& pile = *Pile(from);
    const CardCode onto = Pile(to)->Top();
    i32 top = -1;
    pile.Top(&top);
    for (i32 i = top; i >= 0; --i) {
        // Under the whole-pile rule a column gives up either its top card alone or everything from
        // its bottom card; with five cards only indexes 4 and 0 are tried.
        if (state.wholePilesOnly && i != top && i != 0)
            continue;
        if (FollowsOnHand(pile.cards[i], onto))
            return pile.cards[i];
    }
    return EMPTY_CARD;
}

bool CanfieldSearchState::IsUsefulHandMove(i32 from, i32 to)
{
    const CardCode card = MovableCard(from, to);
    const SolStack& pile = *Pile(from);
    const i32 i = SolMovingIndex(pile, card);
    if (i < 0)
        return false;
    // A move between columns pays off if it empties the source or if the card it uncovers can go
    // home at once. With a run starting at index 2, the card at index 1 must have a foundation
    // waiting.
    return i == 0 || FoundationFor(pile.cards[i - 1]) != 0;
}

bool CanfieldSearchState::ChooseMove(SolSearchMove& move)
{
    if (state.reserve.Size() > 0)
        for (i32 t = kFirstHand; t < kFirstHand + 4; ++t)
            if (Pile(t)->Size() == 0) {
                move = {kReserve, t};
                return true;
            }
    const bool stockLeft = state.stock.Size() > 0;
    const bool flipLeft = state.flip.Size() > 0;
    // The coin is tested last, so a flip is spent only when there is stock and no turned card.
    // Reordering the conditions would change how many flips a play-out uses.
    if (stockLeft && !flipLeft && FlipSolSearchCoin() == 1) {
        move = {kStock, kFlip};
        return true;
    }
    if (!stockLeft && flipLeft && FlipSolSearchCoin() == 1) {
        move = {kFlip, kStock};
        return true;
    }
    if (TakeSolMove(move, kReserve, FoundationFor(state.reserve.Top())))
        return true;
    if (TakeSolMove(move, kFlip, FoundationFor(state.flip.Top())))
        return true;
    for (i32 t = kFirstHand + 3; t >= kFirstHand; --t)
        if (TakeSolMove(move, t, FoundationFor(Pile(t)->Top())))
            return true;
    if (TakeSolMove(move, kReserve, HandFor(state.reserve.Top())))
        return true;
    if (TakeSolMove(move, kFlip, HandFor(state.flip.Top())))
        return true;
    // Column moves come after all plays from the reserve and the turned cards, and must pass
    // IsUsefulHandMove, so runs are not shifted about for nothing.
    for (i32 t = kFirstHand + 3; t >= kFirstHand; --t)
        for (i32 d = kFirstHand; d < kFirstHand + 4; ++d)
            if (d != t && MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d)) {
                move = {t, d};
                return true;
            }
    if (stockLeft) {
        move = {kStock, kFlip};
        return true;
    }
    // Reached only with stock and turned cards both gone and no play found, a position IsStuck
    // already reports.
    if (!flipLeft) {
        Assert("!state.stock.Size() && state.flip.Size()", kSource, __LINE__);
        return false;
    }
    move = {kFlip, kStock};
    return true;
}

void CanfieldSearchState::CarryOut(const SolSearchMove& move)
{
    SolStack* to = Pile(move.to);
    switch (move.from) {
    case kStock:
        if (move.to != kFlip) {
            Assert("false", kSource, __LINE__);
            return;
        }
        // Cards are turned singly, so the third ends on top and is the one in play. A stock of 34
        // gives eleven turns of three and a last turn of one.
        for (i32 i = 0; i < 3 && state.stock.Size() > 0; ++i)
            state.flip.Push(state.stock.Pop());
        return;
    case kReserve:
        if (!to || move.to < kFirstHand) {
            Assert("false", kSource, __LINE__);
            return;
        }
        to->Push(state.reserve.Pop());
        return;
    case kFlip:
        if (move.to == kStock) {
            // Popping one pile onto the other undoes the reversal made by turning, so the card
            // turned first is on top of the stock again.
            while (state.flip.Size() > 0)
                state.stock.Push(state.flip.Pop());
        } else if (to && move.to >= kFirstHand) {
            to->Push(state.flip.Pop());
        } else {
            Assert("false", kSource, __LINE__);
        }
        return;
    default:
        break;
    }
    if (move.from >= kFirstHand && move.from < kFirstHand + 4 && to && move.to >= kFirstHand) {
        if (move.to < kFirstFoundation) {
            if (move.from == move.to) {
                Assert("move->from != move->to", kSource, __LINE__);
                return;
            }
            // The move holds pile ids only, so the card that starts the run is looked up again
            // with the search ChooseMove used.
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
        return;
    }
    Assert("false", kSource, __LINE__);
}

bool CanfieldSearchState::IsStuck()
{
    // The turned cards can go back without limit, so a play-out could circle forever; the count of
    // moves ends it, and also keeps it within the moves array.
    if (state.numMoves >= kStuckEntries || state.numMoves >= SOL_SEARCH_HISTORY)
        return true;
    if (state.stock.Size() > 0)
        return false;
    if (const CardCode top = state.flip.Top(); top && (HandFor(top) || FoundationFor(top)))
        return false;
    if (const CardCode top = state.reserve.Top(); top && (HandFor(top) || FoundationFor(top)))
        return false;
    for (i32 t = kFirstHand; t < kFirstHand + 4; ++t) {
        if (FoundationFor(Pile(t)->Top()))
            return false;
        for (i32 d = kFirstHand; d < kFirstHand + 4; ++d)
            if (d != t && MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d))
                return false;
    }
    // With the stock empty and no play left, turned cards can still be put back as a new stock, so
    // only an empty flip pile means stuck.
    return state.flip.Size() == 0;
}

bool CanfieldSearchState::IsWon()
{
    if (!SolFoundationsFull(state.foundations, 4))
        return false;
    // Full foundations hold the whole deck, so a card found elsewhere means one was duplicated or
    // lost during play.
    AssertSolPilesEmpty(&state.stock, 1, "state.stock.Size() == 0");
    AssertSolPilesEmpty(&state.flip, 1, "state.flip.Size() == 0");
    AssertSolPilesEmpty(&state.reserve, 1, "state.reserve.Size() == 0");
    AssertSolPilesEmpty(state.hands, 4, "state.hands[i].Size() == 0");
    return true;
}
