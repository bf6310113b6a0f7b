/*
 * Plays a deal with eight hands, four foundations, three flip piles and a stock, moving one card
 * at a time. Lay sets the table, ChooseMove picks a move by a fixed order of preference with one
 * coin toss at the start, and CarryOut performs it without checking the game's rules. The tests
 * for foundations and hands are shared by ChooseMove and IsStuck, which must agree on what counts
 * as a move. Two rules held in the state, inSuit and kingsToEmpty, steer those tests.
 */
#include "games/solitaire/solver/BristolSearchState.h"

#include "base/Assert.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

// An id outside the four groups gives null, which CarryOut checks for on its target.
SolStack* BristolSearchState::Pile(i32 id)
{
    if (id == kStock)
        return &state.stock;
    if (id >= kFirstHand && id < kFirstHand + 8)
        return &state.hands[id - kFirstHand];
    if (id >= kFirstFoundation && id < kFirstFoundation + 4)
        return &state.foundations[id - kFirstFoundation];
    if (id >= kFirstFlip && id < kFirstFlip + 3)
        return &state.flips[id - kFirstFlip];
    return nullptr;
}

// The flags go in crosswise: flag 1 is inSuit and flag 0 is kingsToEmpty.
void BristolSearchState::Reset(const CardCode* given) { Reset(Flag(1), Flag(0), given); }

void BristolSearchState::Reset(bool inSuit, bool kingsToEmpty, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    state.inSuit = inSuit ? 1 : 0;
    state.kingsToEmpty = kingsToEmpty ? 1 : 0;
    DealFrom(given);
}

void BristolSearchState::Lay(SolSearchDeck& deck)
{
    state.stock.Clear(SOL_STACK_STOCK);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    for (SolStack& f : state.flips)
        f.Clear(SOL_STACK_FLIP);
    // Three cards for each of eight hands take 24, which leaves 28 for the stock.
    for (SolStack& h : state.hands)
        for (i32 i = 0; i < 3; ++i)
            h.Push(deck.Deal());
    while (!deck.IsEmpty())
        state.stock.Push(deck.Deal());
}

// Reads the hands row by row although Lay fills them one hand at a time, so the first hand's cards
// land at places 0, 8 and 16. The stock follows from its top down, in the order it will be turned.
void BristolSearchState::RecordDeal()
{
    i32 n = 0;
    for (i32 depth = 0; depth < 3; ++depth)
        for (const SolStack& h : state.hands)
            state.dealOrder[n++] = h.cards[depth];
    for (i32 i = state.stock.Size() - 1; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

// An empty foundation takes any ace; after that ranks go up by one, and suits matter only under
// inSuit.
bool BristolSearchState::CanPlayOnFoundation(CardCode card, i32 foundation)
{
    const CardCode top = Pile(foundation)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == ACELOW;
    return GetRank(card) == GetRank(top) + 1 && (!state.inSuit || GetSuit(card) == GetSuit(top));
}

// Callers treat 0 as no foundation found, which works only while no foundation has id 0.
i32 BristolSearchState::FoundationFor(CardCode card)
{
    return FirstSolPileTaking(card, kFirstFoundation, 4, [this](CardCode c, i32 f) { return CanPlayOnFoundation(c, f); });
}

// Suits never matter here, even under inSuit: any seven follows any eight.
bool BristolSearchState::FollowsOnHand(CardCode card, CardCode onto) const
{
    if (state.kingsToEmpty && GetRank(card) == KING)
        return onto == EMPTY_CARD;
    return onto != EMPTY_CARD && GetRank(card) + 1 == GetRank(onto);
}

// Unless kingsToEmpty is set, an emptied hand stays empty for good; with it, only a king may go
// there.
bool BristolSearchState::CanPlaceOnHand(CardCode card, i32 hand)
{
    const CardCode top = Pile(hand)->Top();
    if (top == EMPTY_CARD)
        return state.kingsToEmpty && GetRank(card) == KING;
    return FollowsOnHand(card, top);
}

// Counts the cards from the top down that step up by one rank each, in one suit under inSuit. From
// bottom to top, 9 5 4 3 of one suit gives 3, as the 9 breaks the run. The hand must not be empty.
i32 BristolSearchState::RunLength(i32 hand)
{
    const SolStack& pile = *Pile(hand);
    i32 top = -1;
    if (pile.Top(&top) == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    i32 n = 1;
    for (i32 k = top - 1; k >= 0; --k, ++n) {
        const CardCode below = pile.cards[k], above = pile.cards[k + 1];
        if (GetRank(below) != GetRank(above) + 1 || (state.inSuit && GetSuit(below) != GetSuit(above)))
            break;
    }
    return n;
}

// Keeps cards from being moved about for nothing. A hand's last card stays put, so a king can't
// wander between empty hands. Otherwise the move must uncover a card that a foundation takes,
// leave a card it didn't follow in rank, or, under inSuit, reach a card of its own suit. A seven
// on an eight thus doesn't hop to another eight without such a gain.
bool BristolSearchState::IsUsefulHandMove(i32 from, i32 to)
{
    const SolStack& pile = *Pile(from);
    i32 top = -1;
    const CardCode card = pile.Top(&top);
    if (top <= 0)
        return false;
    const CardCode under = pile.cards[top - 1];
    if (FoundationFor(under))
        return true;
    if (GetRank(under) != GetRank(card) + 1)
        return true;
    return state.inSuit && GetSuit(Pile(to)->Top()) == GetSuit(card);
}

bool BristolSearchState::ChooseMove(SolSearchMove& move)
{
    // On a 1, new cards are turned before anything else, though only while all three flip piles
    // are empty. Plays of the same deal can therefore differ.
    const bool early = FlipSolSearchCoin() == 1;
    if (early && state.stock.Size() > 0 && state.flips[0].Size() == 0 && state.flips[1].Size() == 0 &&
        state.flips[2].Size() == 0) {
        move = {kStock, kFirstFlip};
        return true;
    }
    // Among hands whose top card can go to a foundation, the one with the longest run goes first:
    // with runs of 3 and 1 ready, the 3 is chosen. The second loop runs backwards, so the last
    // hand wins a tie.
    i32 longest = 0;
    for (i32 h = kFirstHand; h < kFirstHand + 8; ++h)
        if (FoundationFor(Pile(h)->Top()))
            longest = std::max(longest, RunLength(h));
    if (longest > 0)
        for (i32 h = kFirstHand + 7; h >= kFirstHand; --h)
            if (const i32 f = FoundationFor(Pile(h)->Top()); f && RunLength(h) == longest) {
                move = {h, f};
                return true;
            }
    for (i32 r = kFirstFlip; r < kFirstFlip + 3; ++r)
        if (const i32 f = FoundationFor(Pile(r)->Top())) {
            move = {r, f};
            return true;
        }
    for (i32 from = kFirstHand + 7; from >= kFirstHand; --from) {
        const CardCode card = Pile(from)->Top();
        if (card == EMPTY_CARD)
            continue;
        for (i32 to = kFirstHand; to < kFirstHand + 8; ++to)
            if (to != from && CanPlaceOnHand(card, to) && IsUsefulHandMove(from, to)) {
                move = {from, to};
                return true;
            }
    }
    // No usefulness test is needed here: a card leaving a flip pile can't be moved back to one.
    for (i32 r = kFirstFlip; r < kFirstFlip + 3; ++r) {
        const CardCode card = Pile(r)->Top();
        if (card == EMPTY_CARD)
            continue;
        for (i32 to = kFirstHand; to < kFirstHand + 8; ++to)
            if (CanPlaceOnHand(card, to)) {
                move = {r, to};
                return true;
            }
    }
    // Turning comes last because it covers whatever still lies on the flip piles.
    if (state.stock.Size() > 0) {
        move = {kStock, kFirstFlip};
        return true;
    }
    return false;
}

void BristolSearchState::CarryOut(const SolSearchMove& move)
{
    SolStack* to = Pile(move.to);
    if (move.from == kStock) {
        if (move.to != kFirstFlip) {
            Assert("false", kSource, __LINE__);
            return;
        }
        // One move turns a card onto each flip pile. Of the 28 cards, nine turns use 27, and the
        // tenth puts a single card on the first pile.
        for (SolStack& flip : state.flips)
            if (state.stock.Size() > 0)
                flip.Push(state.stock.Pop());
        return;
    }
    // Relies on the ids running hands, foundations, flip piles in that order, so this one range
    // covers both kinds of target.
    const bool toHandOrHome = move.to >= kFirstHand && move.to < kFirstFlip;
    if (move.from >= kFirstHand && move.from < kFirstFoundation && to && toHandOrHome) {
        if (move.from == move.to) {
            Assert("move->from != move->to", kSource, __LINE__);
            return;
        }
        to->Push(Pile(move.from)->Pop());
        return;
    }
    if (move.from >= kFirstFlip && move.from < kFirstFlip + 3 && to && toHandOrHome) {
        to->Push(Pile(move.from)->Pop());
        return;
    }
    Assert("false", kSource, __LINE__);
}

// A move list that has reached kStuckEntries counts as stuck even if moves remain, which bounds
// the length of a play. Past that, a stock with cards always means a move is left.
bool BristolSearchState::IsStuck()
{
    if (state.numMoves >= kStuckEntries)
        return true;
    if (state.stock.Size() > 0)
        return false;
    for (i32 r = kFirstFlip; r < kFirstFlip + 3; ++r) {
        const CardCode card = Pile(r)->Top();
        if (card == EMPTY_CARD)
            continue;
        if (FoundationFor(card))
            return false;
        for (i32 to = kFirstHand; to < kFirstHand + 8; ++to)
            if (CanPlaceOnHand(card, to))
                return false;
    }
    for (i32 from = kFirstHand; from < kFirstHand + 8; ++from) {
        const CardCode card = Pile(from)->Top();
        if (card == EMPTY_CARD)
            continue;
        if (FoundationFor(card))
            return false;
        // Uses the same usefulness test as ChooseMove; without it, a position could count as open
        // although ChooseMove finds nothing.
        for (i32 to = kFirstHand; to < kFirstHand + 8; ++to)
            if (to != from && CanPlaceOnHand(card, to) && IsUsefulHandMove(from, to))
                return false;
    }
    return true;
}

// Full foundations decide the win; the checks after that only confirm that no card was duplicated
// or left behind.
bool BristolSearchState::IsWon()
{
    if (!SolFoundationsFull(state.foundations, 4))
        return false;
    AssertSolPilesEmpty(&state.stock, 1, "state.stock.Size() == 0");
    AssertSolPilesEmpty(state.flips, 3, "state.flips[i].Size() == 0");
    AssertSolPilesEmpty(state.hands, 8, "state.hands[i].Size() == 0");
    return true;
}
