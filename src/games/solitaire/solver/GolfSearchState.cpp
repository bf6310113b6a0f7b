/*
 * Plays Golf on a single foundation that takes column cards next in rank and stock cards of any
 * rank. ChooseMove sorts the column plays by how much they keep open and falls back on the stock;
 * it returns pile ids, and CarryOut moves one top card between those piles. An attempt is won when
 * 52 cards lie on the foundation, and stuck when no column card fits and the stock is empty.
 */
#include "games/solitaire/solver/GolfSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

SolStack* GolfSearchState::Pile(i32 id)
{
    if (id == kStock)
        return &state.stock;
    if (id >= kFirstHand && id < kFirstHand + 7)
        return &state.hands[id - kFirstHand];
    if (id == kFoundation)
        return &state.foundation;
    return nullptr;
}

void GolfSearchState::Reset(const CardCode* given) { Reset(Flag(0), Flag(1), given); }

void GolfSearchState::Reset(bool sixBySix, bool noneOnKing, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    // Lay and RecordDeal read sixBySix, so the flags must be stored before the cards are dealt.
    state.sixBySix = sixBySix ? 1 : 0;
    state.noneOnKing = noneOnKing ? 1 : 0;
    DealFrom(given);
}

void GolfSearchState::Lay(SolSearchDeck& deck)
{
    state.stock.Clear(SOL_STACK_STOCK);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    state.foundation.Clear(SOL_STACK_FOUNDATION);
    // Seven columns of five use 35 cards and leave 17 for the stock; six of six use 36 and leave
    // 16. In the second layout the seventh column stays empty, and the scans over seven columns
    // pass it by.
    const i32 piles = state.sixBySix ? 6 : 7;
    const i32 rows = state.sixBySix ? 6 : 5;
    for (i32 k = 0; k < piles; ++k)
        for (i32 i = 0; i < rows; ++i)
            state.hands[k].Push(deck.Deal());
    while (!deck.IsEmpty())
        state.stock.Push(deck.Deal());
}

void GolfSearchState::RecordDeal()
{
    const i32 piles = state.sixBySix ? 6 : 7;
    const i32 rows = state.sixBySix ? 6 : 5;
    i32 n = 0;
    // Lay fills one column after another, but the record runs row by row: entry 1 is the first
    // card of the second column, not the second card dealt.
    for (i32 r = 0; r < rows; ++r)
        for (i32 k = 0; k < piles; ++k)
            state.dealOrder[n++] = state.hands[k].cards[r];
    for (i32 i = state.stock.Size() - 1; i >= 0 && n < 52; --i)
        state.dealOrder[n++] = state.stock.cards[i];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

bool GolfSearchState::FollowsOnFoundation(CardCode card, CardCode onto)
{
    // With noneOnKing set, a queen is refused on a king, though a king may still go on a queen.
    if (state.noneOnKing && GetRank(onto) == KING)
        return false;
    // Ranks only, and no wrap: an ace and a king are not neighbours.
    const i32 step = GetRank(card) - GetRank(onto);
    return step == 1 || step == -1;
}

bool GolfSearchState::CanPlayOnFoundation(CardCode card)
{
    // The foundation starts empty, so any column card may open it.
    const CardCode top = state.foundation.Top();
    return top == EMPTY_CARD || FollowsOnFoundation(card, top);
}

// Asks whether another card could follow if this column's top were played: the card beneath it, or
// the top of another column. With 7 on the foundation and a column ending 9, 8, the 8 is useful
// because the 9 fits on it next. The column must not be empty.
bool GolfSearchState::IsUsefulPlay(i32 hand)
{
    const SolStack& pile = *Pile(hand);
    const CardCode c = pile.Top();
    if (c == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    if (!CanPlayOnFoundation(c))
        return false;
    const i32 i = pile.Find(c);
    if (i < 0) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    // The card to be played stands in for the new foundation top here, so a king under noneOnKing
    // never counts as useful.
    if (i > 0 && FollowsOnFoundation(pile.cards[i - 1], c))
        return true;
    for (i32 t = kFirstHand + 6; t >= kFirstHand; --t)
        if (t != hand) {
            const CardCode top = Pile(t)->Top();
            if (top != EMPTY_CARD && FollowsOnFoundation(top, c))
                return true;
        }
    return false;
}

bool GolfSearchState::ChooseMove(SolSearchMove& move)
{
    for (i32 t = kFirstHand + 6; t >= kFirstHand; --t)
        if (const CardCode top = Pile(t)->Top(); top && CanPlayOnFoundation(top) && IsUsefulPlay(t)) {
            move = {t, kFoundation};
            return true;
        }
    // With no useful play left, columns of two or more cards are tried. The coin sets only the
    // direction: on a 1 the ids rise, otherwise the next loop makes the same test with falling
    // ids.
    if (FlipSolSearchCoin() == 1)
        for (i32 t = kFirstHand; t < kFirstHand + 7; ++t)
            if (Pile(t)->Size() >= 2 && CanPlayOnFoundation(Pile(t)->Top())) {
                move = {t, kFoundation};
                return true;
            }
    for (i32 t = kFirstHand + 6; t >= kFirstHand; --t)
        if (Pile(t)->Size() >= 2 && CanPlayOnFoundation(Pile(t)->Top())) {
            move = {t, kFoundation};
            return true;
        }
    // Only columns of one card can still match here, so a play that empties a column is put off
    // until the other plain plays are gone.
    for (i32 t = kFirstHand + 6; t >= kFirstHand; --t)
        if (const CardCode top = Pile(t)->Top(); top && CanPlayOnFoundation(top)) {
            move = {t, kFoundation};
            return true;
        }
    if (state.stock.Size() > 0) {
        move = {kStock, kFoundation};
        return true;
    }
    return false;
}

void GolfSearchState::CarryOut(const SolSearchMove& move)
{
    if (move.to != kFoundation || !Pile(move.from) || move.from == kFoundation) {
        Assert("false", kSource, __LINE__);
        return;
    }
    if (move.from == kStock && state.stock.Size() <= 0) {
        Assert("state.stock.Size() > 0", kSource, __LINE__);
        return;
    }
    // There is no rank test at this point: a stock card goes on whatever its rank, while a column
    // card must have passed CanPlayOnFoundation in ChooseMove.
    state.foundation.Push(Pile(move.from)->Pop());
}

bool GolfSearchState::IsStuck()
{
    if (state.numMoves >= SOL_SEARCH_HISTORY)
        return true;
    for (i32 t = kFirstHand; t < kFirstHand + 7; ++t)
        if (const CardCode top = Pile(t)->Top(); top && CanPlayOnFoundation(top))
            return false;
    // Since a stock card can always be laid, the attempt is over only when the stock has run out
    // as well.
    return state.stock.Size() == 0;
}

bool GolfSearchState::IsWon()
{
    if (state.foundation.Size() < 52)
        return false;
    for (const SolStack& h : state.hands)
        if (h.Size() != 0)
            Assert("state.hands[i].Size() == 0", kSource, __LINE__);
    if (state.stock.Size() != 0)
        Assert("state.stock.Size() == 0", kSource, __LINE__);
    return true;
}
