/*
 * Plays Eagle greedily over eight wings that hold three cards at most. Reset stores the reserve
 * option and deals, and Lay also clears the count of redeals, so each deal gets its own single
 * redeal. ChooseMove tries moves in a fixed order of preference, with coin flips deciding on an
 * early turn of the stock and on the direction of the wing scan. CarryOut looks up the moving run
 * again through MovableCard, so it must see the position ChooseMove saw. IsStuck repeats the same
 * tests without the coins.
 */
#include "games/solitaire/solver/EagleSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

// An unknown id gives null, which CarryOut tests for its target; the rule methods use the result
// directly and need ids in range.
SolStack* EagleSearchState::Pile(i32 id)
{
    switch (id) {
    case kStock: return &state.stock;
    case kReserve: return &state.reserve;
    case kFlip: return &state.flip;
    default: break;
    }
    if (id >= kFirstHand && id < kFirstHand + 8)
        return &state.hands[id - kFirstHand];
    if (id >= kFirstFoundation && id < kFirstFoundation + 4)
        return &state.foundations[id - kFirstFoundation];
    return nullptr;
}

void EagleSearchState::Reset(const CardCode* given) { Reset(Flag(0), given); }

void EagleSearchState::Reset(bool bigReserve, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    state.bigReserve = bigReserve ? 1 : 0;
    DealFrom(given);
}

void EagleSearchState::Lay(SolSearchDeck& deck)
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
    // The first foundation card sets the opening rank for the other three, so it has to be dealt
    // before a foundation move is judged.
    state.baseRank = GetRank(state.foundations[0].cards[0]);
    // The larger reserve leaves 52 - 8 - 1 - 17 = 26 cards for the stock, the smaller one 29.
    for (i32 i = 0; i < (state.bigReserve ? 17 : 14); ++i)
        state.reserve.Push(deck.Deal());
    while (!deck.IsEmpty())
        state.stock.Push(deck.Deal());
    state.numResets = 0;
}

// Reads the bottom card of each wing and of the first foundation, so it gives the deal only while
// the layout is untouched. The total of 52 confirms that no card was missed.
void EagleSearchState::RecordDeal()
{
    i32 n = 0;
    for (const SolStack& h : state.hands)
        state.dealOrder[n++] = h.cards[0];
    state.dealOrder[n++] = state.foundations[0].cards[0];
    for (i32 i = 0; i < state.reserve.Size() && n < 52; ++i)
        state.dealOrder[n++] = state.reserve.cards[i];
    for (i32 i = state.stock.Size() - 1; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

bool EagleSearchState::FollowsOnHand(CardCode card, CardCode onto)
{
    if (onto == EMPTY_CARD)
        return true;
    if (GetSuit(card) != GetSuit(onto))
        return false;
    // Wings go down in suit and wrap, so a king may lie on the ace of its suit, just as an ace
    // follows a king on the foundations.
    return GetRank(card) + 1 == GetRank(onto) || (GetRank(card) == KING && GetRank(onto) == ACELOW);
}

bool EagleSearchState::CanPlaceOnHand(CardCode card, i32 hand)
{
    const SolStack& wing = *Pile(hand);
    const i32 size = wing.Size();
    // Three cards is a legal full wing and merely refuses the card; more than three means an
    // earlier move broke the limit, hence the assertion.
    if (size > kWingCards)
        Assert("state.hands[hand - ES_HAND1].Size() < 3", kSource, __LINE__);
    if (size >= kWingCards)
        return false;
    return FollowsOnHand(card, wing.Top());
}

bool EagleSearchState::CanPlayOnFoundation(CardCode card, i32 foundation)
{
    const CardCode top = Pile(foundation)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == state.baseRank;
    if (GetSuit(card) != GetSuit(top))
        return false;
    return GetRank(card) == GetRank(top) + 1 || (GetRank(card) == ACELOW && GetRank(top) == KING);
}

i32 EagleSearchState::FoundationFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstFoundation, 4, [this](CardCode c, i32 f) { return CanPlayOnFoundation(c, f); });
}

i32 EagleSearchState::HandFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstHand, 8, [this](CardCode c, i32 h) { return CanPlaceOnHand(c, h); });
}

CardCode EagleSearchState::MovableCard(i32 from, i32 to)
{
    const SolStack& source = *Pile(from);
    const SolStack& target = *Pile(to);
    // Despite its name, room is the number of cards already on the target, not the space left.
    const i32 room = target.Size();
    if (room >= kWingCards)
        return EMPTY_CARD;
    const CardCode onto = target.Top();
    const i32 n = source.Size();
    // Searches from the top card down and counts the whole run against the limit. With three cards
    // in the source and one on the target, index 1 gives 1 + 2 = 3 and fits, while index 0 gives 4
    // and is refused.
    for (i32 i = n - 1; i >= 0; --i)
        if (FollowsOnHand(source.cards[i], onto) && room + (n - i) <= kWingCards)
            return source.cards[i];
    return EMPTY_CARD;
}

bool EagleSearchState::IsUsefulHandMove(i32 from, i32 to)
{
    const CardCode card = MovableCard(from, to);
    const SolStack& source = *Pile(from);
    const i32 i = SolMovingIndex(source, card);
    if (i < 0)
        return false;
    // Moving a whole wing helps only if it joins another and so frees a place. Moving it to an
    // empty wing would just swap the two, and could go on without end.
    if (i == 0)
        return Pile(to)->Size() > 0;
    // Otherwise the move must uncover a card that can go home straight away.
    return FoundationFor(source.cards[i - 1]) != 0;
}

// Both directions cover every pair of different wings and differ only in which useful move is met
// first. Upward starts with wing 4 onto 11, downward with 11 onto 4. The answer to whether a move
// exists is therefore the same either way.
bool EagleSearchState::WingMove(bool upward, SolSearchMove& move)
{
    for (i32 s = 0; s < 8; ++s) {
        const i32 from = upward ? kFirstHand + s : kFirstHand + 7 - s;
        for (i32 d = 0; d < 8; ++d) {
            const i32 to = upward ? kFirstHand + 7 - d : kFirstHand + d;
            if (to != from && MovableCard(from, to) != EMPTY_CARD && IsUsefulHandMove(from, to)) {
                move = {from, to};
                return true;
            }
        }
    }
    return false;
}

bool EagleSearchState::ChooseMove(SolSearchMove& move)
{
    // Filling an empty wing from the reserve comes before all else, even a play to the
    // foundations, so wings stay empty only once the reserve has run out.
    if (state.reserve.Size() > 0)
        for (i32 h = kFirstHand; h < kFirstHand + 8; ++h)
            if (Pile(h)->Size() == 0) {
                move = {kReserve, h};
                return true;
            }
    // The coin is flipped before the piles are looked at, so a flip is spent on each call that
    // gets this far, whether or not the stock can be turned.
    if (FlipSolSearchCoin() == 1 && state.stock.Size() > 0 && state.flip.Size() == 0) {
        move = {kStock, kFlip};
        return true;
    }
    if (TakeSolMove(move, kReserve, FoundationFor(state.reserve.Top())))
        return true;
    if (TakeSolMove(move, kFlip, FoundationFor(state.flip.Top())))
        return true;
    for (i32 h = kFirstHand + 7; h >= kFirstHand; --h)
        if (TakeSolMove(move, h, FoundationFor(Pile(h)->Top())))
            return true;
    if (TakeSolMove(move, kReserve, HandFor(state.reserve.Top())))
        return true;
    if (TakeSolMove(move, kFlip, HandFor(state.flip.Top())))
        return true;
    // When the coin picks the upward scan and it finds nothing, the downward scan below runs too
    // and finds nothing either.
    if (FlipSolSearchCoin() == 1 && WingMove(true, move))
        return true;
    if (WingMove(false, move))
        return true;
    if (state.stock.Size() > 0) {
        move = {kStock, kFlip};
        return true;
    }
    // The turned cards go back once per deal. After that, with the stock empty and no play found,
    // the method fails and leaves move unset.
    if (state.numResets == 0) {
        move = {kFlip, kStock};
        return true;
    }
    return false;
}

void EagleSearchState::CarryOut(const SolSearchMove& move)
{
    SolStack* to = Pile(move.to);
    if (move.from == kStock) {
        if (move.to != kFlip) {
            Assert("false", kSource, __LINE__);
            return;
        }
        state.flip.Push(state.stock.Pop());
        return;
    }
    // Has to come before the general check below, which rejects the stock as a target because its
    // id is under kFirstHand.
    if (move.from == kFlip && move.to == kStock) {
        // Popping card by card restores the original order, so the first card turned is the first
        // to come up again.
        while (state.flip.Size() > 0)
            state.stock.Push(state.flip.Pop());
        ++state.numResets;
        if (state.numResets != 1)
            Assert("state.numResets == 1", kSource, __LINE__);
        return;
    }
    if (!to || move.from < kStock || move.from >= kFirstFoundation || move.to < kFirstHand) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // Only moves between wings may carry several cards; all others end at the single push at the
    // bottom.
    if (move.from >= kFirstHand && move.to < kFirstFoundation) {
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
        return;
    }
    to->Push(Pile(move.from)->Pop());
}

bool EagleSearchState::IsStuck()
{
    if (state.numMoves >= kStuckEntries || state.numMoves >= SOL_SEARCH_HISTORY)
        return true;
    if (state.stock.Size() > 0)
        return false;
    if (const CardCode top = state.flip.Top(); top && (HandFor(top) || FoundationFor(top)))
        return false;
    if (const CardCode top = state.reserve.Top(); top && (HandFor(top) || FoundationFor(top)))
        return false;
    for (i32 h = kFirstHand; h < kFirstHand + 8; ++h)
        if (FoundationFor(Pile(h)->Top()))
            return false;
    // One direction is enough here, and the move found is thrown away because only its existence
    // matters.
    SolSearchMove unused;
    if (WingMove(false, unused))
        return false;
    // Turned cards keep the game alive only while the redeal is unused; afterwards they count for
    // nothing unless their top card can be played, which was tested above.
    return state.flip.Size() == 0 || state.numResets != 0;
}

bool EagleSearchState::IsWon()
{
    if (!SolFoundationsFull(state.foundations, 4))
        return false;
    AssertSolPilesEmpty(&state.stock, 1, "state.stock.Size() == 0");
    AssertSolPilesEmpty(&state.flip, 1, "state.flip.Size() == 0");
    AssertSolPilesEmpty(&state.reserve, 1, "state.reserve.Size() == 0");
    AssertSolPilesEmpty(state.hands, 8, "state.hands[i].Size() == 0");
    return true;
}
