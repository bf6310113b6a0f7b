/*
 * Plays Four Seasons by fixed priorities and a few coin flips, on one position held in state. Lay
 * builds that position and RecordDeal reads it back from the piles, so the record has to be taken
 * before a move changes them. ChooseMove names a move as two pile ids and leaves the piles alone;
 * CarryOut then performs it. IsStuck repeats the tests of ChooseMove without coins, so a change to
 * what counts as a move belongs in both.
 */
#include "games/solitaire/solver/FourSeasonsSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

// Ids start at 1, which leaves 0 free to mean "no pile" in FoundationFor. An id outside 1 to 11
// gives null, and the rule checks dereference the result at once, so they need valid ids.
SolStack* FourSeasonsSearchState::Pile(i32 id)
{
    if (id == kStock)
        return &state.stock;
    if (id == kFlip)
        return &state.flip;
    if (IsHand(id))
        return &state.hands[id - kFirstHand];
    if (id >= kFirstFoundation && id <= kLastPile)
        return &state.foundations[id - kFirstFoundation];
    return nullptr;
}

void FourSeasonsSearchState::Reset(const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    DealFrom(given);
}

void FourSeasonsSearchState::Lay(SolSearchDeck& deck)
{
    state.stock.Clear(SOL_STACK_STOCK);
    state.flip.Clear(SOL_STACK_FLIP);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    for (SolStack& h : state.hands)
        h.Push(deck.Deal());
    // The sixth card opens the first foundation and fixes the rank on which the other three must
    // open, so baseRank can be read only after this push. The remaining 46 cards of a 52-card deck
    // form the stock.
    state.foundations[0].Push(deck.Deal());
    state.baseRank = GetRank(state.foundations[0].cards[0]);
    while (!deck.IsEmpty())
        state.stock.Push(deck.Deal());
}

void FourSeasonsSearchState::RecordDeal()
{
    // The table deals the cross, then the first foundation, then turns the stock from its top.
    i32 n = 0;
    // The cross fills entries 0 to 4 and the foundation card entry 5; the stock follows from entry
    // 6, highest index first.
    for (const SolStack& h : state.hands)
        state.dealOrder[n++] = h.cards[0];
    state.dealOrder[n++] = state.foundations[0].cards[0];
    for (i32 i = state.stock.Size() - 1; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
}

bool FourSeasonsSearchState::FollowsOnHand(CardCode card, CardCode onto)
{
    if (onto == EMPTY_CARD)
        return true;
    // Suit and colour play no part: a 6 goes on any 7. The king on an ace needs its own test
    // because the step of one rank does not hold there.
    return GetRank(card) + 1 == GetRank(onto) || (GetRank(card) == KING && GetRank(onto) == ACELOW);
}

bool FourSeasonsSearchState::CanPlaceOnHand(CardCode card, i32 hand)
{
    const CardCode top = Pile(hand)->Top();
    return top == EMPTY_CARD || FollowsOnHand(card, top);
}

// With base rank 9, an empty foundation takes just a 9, and its suit then runs up to the king, on
// to the ace and 2, and ends with the 8. No length check is needed: the next rank would be 9
// again, and the one 9 of that suit already lies at the bottom.
bool FourSeasonsSearchState::CanPlayOnFoundation(CardCode card, i32 foundation)
{
    const CardCode top = Pile(foundation)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == state.baseRank;
    if (GetSuit(card) != GetSuit(top))
        return false;
    return GetRank(card) == GetRank(top) + 1 || (GetRank(card) == ACELOW && GetRank(top) == KING);
}

CardCode FourSeasonsSearchState::MovableCard(i32 from, i32 to)
{
    // Only single cards move between the cross's piles.
    const CardCode top = Pile(from)->Top();
    return top != EMPTY_CARD && FollowsOnHand(top, Pile(to)->Top()) ? top : EMPTY_CARD;
}

// For a pile of 9 with a movable 5 on top, at is 1 and the answer depends on whether a foundation
// takes the 9. A lone card has at 0 and is refused, which keeps single cards from wandering
// between empty spaces. Callers test MovableCard first, since a pair of piles without a movable
// card asserts.
bool FourSeasonsSearchState::IsUsefulHandMove(i32 from, i32 to)
{
    const CardCode card = MovableCard(from, to);
    if (card == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    const SolStack& pile = *Pile(from);
    const i32 at = pile.Find(card);
    if (at < 0) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    // Worth it only when it lays bare a card that goes home.
    return at > 0 && FoundationFor(pile.cards[at - 1]) != 0;
}

i32 FourSeasonsSearchState::FoundationFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstFoundation, 4, [this](CardCode c, i32 f) { return CanPlayOnFoundation(c, f); });
}

// Empty spaces of the cross count as well, through CanPlaceOnHand, so any turned card may fill
// one.
i32 FourSeasonsSearchState::HandFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstHand, 5, [this](CardCode c, i32 h) { return CanPlaceOnHand(c, h); });
}

bool FourSeasonsSearchState::ChooseMove(SolSearchMove& move)
{
    // The coin is tested first, so each call flips it even when no early turn is possible. The
    // turn requires an empty flip pile and so covers no card.
    if (FlipSolSearchCoin() == 1 && state.stock.Size() > 0 && state.flip.Size() == 0) {
        move = {kStock, kFlip};
        return true;
    }
    const CardCode flipTop = state.flip.Top();
    if (TakeSolMove(move, kFlip, FoundationFor(flipTop)))
        return true;
    for (i32 h = kLastHand; h >= kFirstHand; --h)
        if (TakeSolMove(move, h, FoundationFor(Pile(h)->Top())))
            return true;
    if (TakeSolMove(move, kFlip, HandFor(flipTop)))
        return true;
    for (i32 from = kLastHand; from >= kFirstHand; --from) {
        // One coin for each source pile sets the direction of the target scan, 3 to 7 or 7 to 3,
        // which matters when more than one target would do.
        const bool upward = FlipSolSearchCoin() == 1;
        for (i32 k = 0; k < 5; ++k) {
            const i32 to = upward ? kFirstHand + k : kLastHand - k;
            if (to != from && MovableCard(from, to) != EMPTY_CARD && IsUsefulHandMove(from, to)) {
                move = {from, to};
                return true;
            }
        }
    }
    // Turning comes last because no move puts flip cards back into the stock: a turned card covers
    // the one before it until it is played itself.
    if (state.stock.Size() > 0) {
        move = {kStock, kFlip};
        return true;
    }
    return false;
}

// Moves from the flip pile or to a foundation are not tested against the ranks here, so the move
// should come from ChooseMove on the same position. Moves within the cross look up their card
// again, because a move stores piles and not cards.
void FourSeasonsSearchState::CarryOut(const SolSearchMove& move)
{
    SolStack* to = Pile(move.to);
    const bool toFoundation = move.to >= kFirstFoundation && move.to <= kLastPile;
    if (move.from == kStock) {
        if (move.to != kFlip) {
            Assert("false", kSource, __LINE__);
            return;
        }
        if (state.stock.Size() > 0)
            state.flip.Push(state.stock.Pop());
        return;
    }
    if (move.from == kFlip && to && (IsHand(move.to) || toFoundation)) {
        if (state.flip.Size() > 0)
            to->Push(state.flip.Pop());
        return;
    }
    if (IsHand(move.from) && IsHand(move.to)) {
        if (move.from == move.to) {
            Assert("move->from != move->to", kSource, __LINE__);
            return;
        }
        const CardCode card = MovableCard(move.from, move.to);
        if (card == EMPTY_CARD) {
            Assert("false", kSource, __LINE__);
            return;
        }
        // MovableCard offers just the top card, so this run is one card long.
        CardCode run[SOL_STACK_CAPACITY];
        Pile(move.from)->RemoveFrom(card, run);
        to->PushCards(run);
        return;
    }
    if (IsHand(move.from) && toFoundation) {
        if (Pile(move.from)->Size() > 0)
            to->Push(Pile(move.from)->Pop());
        return;
    }
    Assert("false", kSource, __LINE__);
}

bool FourSeasonsSearchState::IsStuck()
{
    // An attempt ends at 400 recorded moves, or earlier if the history is full, even with moves
    // left to play.
    if (state.numMoves >= kStuckEntries || state.numMoves >= SOL_SEARCH_HISTORY)
        return true;
    // A stock card can always be turned, so the scans below matter only once the stock is empty.
    if (state.stock.Size() > 0)
        return false;
    const CardCode flipTop = state.flip.Top();
    if (FoundationFor(flipTop) || HandFor(flipTop))
        return false;
    for (i32 h = kFirstHand; h <= kLastHand; ++h)
        if (FoundationFor(Pile(h)->Top()))
            return false;
    for (i32 from = kFirstHand; from <= kLastHand; ++from)
        for (i32 to = kFirstHand; to <= kLastHand; ++to)
            if (to != from && MovableCard(from, to) != EMPTY_CARD && IsUsefulHandMove(from, to))
                return false;
    return true;
}

bool FourSeasonsSearchState::IsWon()
{
    if (!SolFoundationsFull(state.foundations, 4))
        return false;
    // Four full foundations account for the whole deck, so a card still lying elsewhere would mean
    // that a move had corrupted the piles.
    AssertSolPilesEmpty(&state.stock, 1, "state.stock.Size() == 0");
    AssertSolPilesEmpty(&state.flip, 1, "state.flip.Size() == 0");
    AssertSolPilesEmpty(state.hands, 5, "state.hands[i].Size() == 0");
    return true;
}
