/*
 * Plays out a deal in which cards leave the hands as kings or as pairs adding up to thirteen. Lay
 * sets up five hands and a stock of 47, ChooseMove picks a turn from the hands' top cards, and
 * ApplyMove records it and carries it out. A turn holds one or two moves; a second move with
 * source 0 stands for none, since no pile has that id. IsStuck repeats the tests of ChooseMove, so
 * a change to the legal moves belongs in both.
 */
#include "games/solitaire/solver/BaronSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

// Hands have ids 3 to 9, but Lay and each ordinary deal reach only the first five.
constexpr i32 kLastHand = 9;
constexpr i32 kDealtHands = 5;

}  // namespace

SolStack* BaronSearchState::Pile(i32 id)
{
    if (id == kStock)
        return &state.stock;
    if (id == kFoundation)
        return &state.foundation;
    if (id >= kFirstHand && id <= kLastHand)
        return &state.hands[id - kFirstHand];
    return nullptr;
}

void BaronSearchState::Reset(const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    DealFrom(given);
}

void BaronSearchState::Lay(SolSearchDeck& deck)
{
    state.stock.Clear(SOL_STACK_STOCK);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    state.foundation.Clear(SOL_STACK_FOUNDATION);
    for (i32 k = 0; k < kDealtHands; ++k)
        state.hands[k].Push(deck.Deal());
    while (!deck.IsEmpty())
        state.stock.Push(deck.Deal());
}

// Lists the cards as they come into play: the five hands, then the stock from its top down, 5 + 47
// = 52. It needs the position just as Lay leaves it, with a card on each of those hands.
void BaronSearchState::RecordDeal()
{
    i32 n = 0;
    for (i32 k = 0; k < kDealtHands; ++k)
        state.dealOrder[n++] = state.hands[k].cards[0];
    for (i32 i = state.stock.Size() - 1; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

// Takes pile ids, not cards. A five and an eight pair; an empty pile pairs with nothing, nor does
// a pile with itself.
bool BaronSearchState::TopsPair(i32 a, i32 b)
{
    const CardCode x = Pile(a)->Top(), y = Pile(b)->Top();
    return a != b && x && y && GetRank(x) + GetRank(y) == 13;
}

bool BaronSearchState::ChooseMove(BaronTurn& turn)
{
    for (i32 h = kFirstHand; h <= kLastHand; ++h)
        if (const CardCode top = Pile(h)->Top(); top && GetRank(top) == KING) {
            turn = {{h, kFoundation}, {}};
            return true;
        }
    // The coin changes only which pair is found first, so plays of the same deal can differ. If
    // this backward pass finds none, the forward one finds none either.
    if (FlipSolSearchCoin() == 1)
        for (i32 a = kLastHand; a >= kFirstHand; --a)
            for (i32 b = kLastHand; b >= kFirstHand; --b)
                if (TopsPair(a, b)) {
                    turn = {{a, kFoundation}, {b, kFoundation}};
                    return true;
                }
    for (i32 a = kFirstHand; a <= kLastHand; ++a)
        for (i32 b = kFirstHand; b <= kLastHand; ++b)
            if (TopsPair(a, b)) {
                turn = {{a, kFoundation}, {b, kFoundation}};
                return true;
            }
    if (state.stock.Size() > 0) {
        turn = {{kStock, kFirstHand}, {}};
        return true;
    }
    return false;
}

// A source outside the hands is refused, but a wrong target is only reported: the card still goes
// to the foundation.
bool BaronSearchState::TakeFromHand(const SolSearchMove& move, const char* check)
{
    if (move.from < kFirstHand || move.from > kLastHand) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    if (move.to != kFoundation)
        Assert(check, kSource, __LINE__);
    if (const CardCode card = Pile(move.from)->Pop())
        state.foundation.Push(card);
    return true;
}

void BaronSearchState::ApplyMove(const BaronTurn& turn)
{
    const SolSearchMove& move1 = turn.move1;
    const SolSearchMove& move2 = turn.move2;
    // Both halves of a pair are kept, or neither.
    const i32 entries = move2.from != 0 ? 2 : 1;
    // With a single entry free, a king or a deal still goes through, while a pair is dropped whole
    // and the position stays unchanged.
    if (state.numMoves + entries > SOL_SEARCH_HISTORY)
        return;
    state.moves[state.numMoves++] = move1;
    if (move2.from != 0)
        state.moves[state.numMoves++] = move2;
    if (move1.from == kStock) {
        if (move1.to != kFirstHand) {
            Assert("false", kSource, __LINE__);
            return;
        }
        for (i32 k = 0; k < kDealtHands && state.stock.Size() > 0; ++k)
            state.hands[k].Push(state.stock.Pop());
        // The last deal: the stock's last two cards go on piles of their own.
        if (state.stock.Size() == 2) {
            // Nine deals of five bring the stock from 47 to 2, so this follows the ninth at once
            // and leaves the stock empty.
            state.hands[5].Push(state.stock.Pop());
            state.hands[6].Push(state.stock.Pop());
        }
        return;
    }
    if (!TakeFromHand(move1, "move1->to == BARONS_FOUNDATION"))
        return;
    if (move2.from != 0)
        TakeFromHand(move2, "move2->to == BARONS_FOUNDATION");
}

// Also true of a cleared table, so only IsWon tells a win from a loss.
bool BaronSearchState::IsStuck()
{
    for (i32 a = kFirstHand; a <= kLastHand; ++a) {
        if (const CardCode top = Pile(a)->Top(); top && GetRank(top) == KING)
            return false;
        for (i32 b = kFirstHand; b <= kLastHand; ++b)
            if (TopsPair(a, b))
                return false;
    }
    return state.stock.Size() == 0;
}

bool BaronSearchState::IsWon()
{
    if (state.foundation.Size() < 52)
        return false;
    if (state.stock.Size() != 0)
        Assert("state.stock.Size() == 0", kSource, __LINE__);
    AssertSolPilesEmpty(state.hands, 7, "state.hands[i].Size() == 0");
    return true;
}
