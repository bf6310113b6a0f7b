#include "games/solitaire/solver/FourFreeSearchState.h"

#include "base/Assert.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\solsearch";

}  // namespace

SolStack* FourFreeSearchState::Pile(i32 id)
{
    if (id >= kFirstCell && id < kFirstCell + 4)
        return &state.reserves[id - kFirstCell];
    if (id >= kFirstHand && id < kFirstHand + 8)
        return &state.hands[id - kFirstHand];
    if (id >= kFirstFoundation && id < kFirstFoundation + 4)
        return &state.foundations[id - kFirstFoundation];
    return nullptr;
}

void FourFreeSearchState::Reset(const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    DealFrom(given);
}

void FourFreeSearchState::Lay(SolSearchDeck& deck)
{
    for (SolStack& r : state.reserves)
        r.Clear(SOL_STACK_RESERVE);
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    for (SolStack& f : state.foundations)
        f.Clear(SOL_STACK_FOUNDATION);
    for (i32 k = 0; k < 8; ++k)
        for (i32 i = 0; i < (k < 4 ? 7 : 6); ++i)
            state.hands[k].Push(deck.Deal());
}

void FourFreeSearchState::RecordDeal()
{
    // Row by row across the eight columns; the last row reaches only the first four.
    i32 n = 0;
    for (i32 r = 0; n < 52 && r < 7; ++r)
        for (i32 k = 0; k < 8 && n < 52; ++k)
            if (r < state.hands[k].Size())
                state.dealOrder[n++] = state.hands[k].cards[r];
}

bool FourFreeSearchState::FollowsOnHand(CardCode card, CardCode onto)
{
    return onto == EMPTY_CARD || (GetRank(card) + 1 == GetRank(onto) && GetCardColor(card) != GetCardColor(onto));
}

bool FourFreeSearchState::CanPlaceOnHand(CardCode card, i32 hand) { return FollowsOnHand(card, Pile(hand)->Top()); }

bool FourFreeSearchState::CanPlayOnFoundation(CardCode card, i32 foundation)
{
    const CardCode top = Pile(foundation)->Top();
    if (top == EMPTY_CARD)
        return GetRank(card) == ACELOW;
    return GetSuit(card) == GetSuit(top) && GetRank(card) == GetRank(top) + 1;
}

i32 FourFreeSearchState::FoundationFor(CardCode card)
{
    if (card == EMPTY_CARD)
        return 0;
    for (i32 f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (CanPlayOnFoundation(card, f))
            return f;
    return 0;
}

CardCode FourFreeSearchState::MovableCard(i32 from, i32 to)
{
    const CardCode top = Pile(from)->Top();
    return top != EMPTY_CARD && FollowsOnHand(top, Pile(to)->Top()) ? top : EMPTY_CARD;
}

i32 FourFreeSearchState::CountEmptyReserves()
{
    i32 n = 0;
    for (const SolStack& r : state.reserves)
        n += r.Size() == 0 ? 1 : 0;
    return n;
}

bool FourFreeSearchState::CanPlaceOnOtherHand(CardCode card, i32 except)
{
    for (i32 h = kFirstHand; h < kFirstHand + 8; ++h)
        if (h != except && CanPlaceOnHand(card, h))
            return true;
    return false;
}

i32 FourFreeSearchState::CountPlaceable(i32 except, CardCode a, CardCode b, CardCode c)
{
    i32 n = 0;
    for (CardCode card : {a, b, c})
        if (card != EMPTY_CARD && CanPlaceOnOtherHand(card, except))
            ++n;
    return n;
}

bool FourFreeSearchState::IsUsefulFrom(i32 from, CardCode card, i32 extra, i32* cost)
{
    const SolStack& pile = *Pile(from);
    const i32 i = pile.Find(card);
    if (i < 0) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    auto at = [&](i32 k) { return k >= 0 ? pile.cards[k] : EMPTY_CARD; };
    const CardCode c1 = at(i - 1), c2 = at(i - 2), c3 = at(i - 3), c4 = at(i - 4);
    const i32 e = CountEmptyReserves();
    auto answer = [cost](i32 c) {
        if (cost)
            *cost = c;
        return true;
    };
    if (i > 0 && FoundationFor(c1))
        return answer(1);
    if (i > 1) {
        if (e < 1 + extra && !CanPlaceOnOtherHand(c1, from))
            return false;
        if (FoundationFor(c2))
            return answer(2);
    }
    if (i > 2 && e + CountPlaceable(from, c1, c2, EMPTY_CARD) > 1 + extra) {
        if (FoundationFor(c3))
            return answer(3);
        if (i > 3 && e + CountPlaceable(from, c1, c2, c3) > 2 + extra && FoundationFor(c4))
            return answer(4);
    }
    return false;
}

bool FourFreeSearchState::IsUsefulHandMove(i32 from, i32 to, i32* cost)
{
    const CardCode card = MovableCard(from, to);
    if (card == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    return IsUsefulFrom(from, card, 0, cost);
}

bool FourFreeSearchState::IsUsefulCellMove(i32 from, i32 cell, i32* cost)
{
    if (Pile(cell)->Size() != 0)
        return false;
    const CardCode card = Pile(from)->Top();
    if (card == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    return IsUsefulFrom(from, card, 1, cost);
}

bool FourFreeSearchState::ChooseMove(SolSearchMove& move)
{
    if (FlipSolSearchCoin() == 1)
        for (i32 t = kFirstHand; t < kFirstHand + 8; ++t)
            if (const i32 f = FoundationFor(Pile(t)->Top())) {
                move = {t, f};
                return true;
            }
    for (i32 t = kFirstHand + 7; t >= kFirstHand; --t)
        if (const i32 f = FoundationFor(Pile(t)->Top())) {
            move = {t, f};
            return true;
        }
    for (i32 r = kFirstCell; r < kFirstCell + 4; ++r)
        if (const i32 f = FoundationFor(Pile(r)->Top())) {
            move = {r, f};
            return true;
        }
    i32 best = 10;
    for (i32 t = kFirstHand + 7; t >= kFirstHand; --t) {
        for (i32 d = kFirstHand; d < kFirstHand + 8; ++d) {
            i32 cost = 0;
            if (d != t && MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d, &cost))
                best = std::min(best, cost);
        }
        if (Pile(t)->Size() == 0)
            continue;
        for (i32 r = kFirstCell; r < kFirstCell + 4; ++r) {
            i32 cost = 0;
            if (Pile(r)->Size() == 0 && IsUsefulCellMove(t, r, &cost))
                best = std::min(best, cost);
        }
    }
    if (best < 10) {
        for (i32 t = kFirstHand + 7; t >= kFirstHand; --t)
            for (i32 d = kFirstHand; d < kFirstHand + 8; ++d) {
                i32 cost = 0;
                if (d != t && MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d, &cost) && cost == best) {
                    move = {t, d};
                    return true;
                }
            }
        for (i32 t = kFirstHand + 7; t >= kFirstHand; --t)
            for (i32 r = kFirstCell; r < kFirstCell + 4; ++r) {
                i32 cost = 0;
                if (Pile(t)->Size() > 0 && Pile(r)->Size() == 0 && IsUsefulCellMove(t, r, &cost) && cost == best) {
                    move = {t, r};
                    return true;
                }
            }
    }
    for (i32 r = kFirstCell; r < kFirstCell + 4; ++r) {
        const CardCode card = Pile(r)->Top();
        if (card == EMPTY_CARD)
            continue;
        for (i32 t = kFirstHand; t < kFirstHand + 8; ++t)
            if (CanPlaceOnHand(card, t)) {
                move = {r, t};
                return true;
            }
    }
    return false;
}

void FourFreeSearchState::CarryOut(const SolSearchMove& move)
{
    SolStack* from = Pile(move.from);
    SolStack* to = Pile(move.to);
    if (!from || !to || move.from >= kFirstFoundation) {
        Assert("false", kSource, __LINE__);
        return;
    }
    if (move.from >= kFirstHand && move.to >= kFirstHand && move.to < kFirstFoundation) {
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
        from->RemoveFrom(card, run);
        to->PushCards(run);
        return;
    }
    if (move.from < kFirstHand && move.to < kFirstHand) {
        Assert("false", kSource, __LINE__);
        return;
    }
    to->Push(from->Pop());
}

bool FourFreeSearchState::IsStuck()
{
    if (state.numMoves >= SOL_SEARCH_MOVE_LIMIT || state.numMoves >= SOL_SEARCH_HISTORY)
        return true;
    for (i32 r = kFirstCell; r < kFirstCell + 4; ++r) {
        const CardCode card = Pile(r)->Top();
        if (card == EMPTY_CARD)
            continue;
        if (FoundationFor(card))
            return false;
        for (i32 t = kFirstHand; t < kFirstHand + 8; ++t)
            if (CanPlaceOnHand(card, t))
                return false;
    }
    for (i32 t = kFirstHand; t < kFirstHand + 8; ++t)
        if (FoundationFor(Pile(t)->Top()))
            return false;
    for (i32 t = kFirstHand; t < kFirstHand + 8; ++t) {
        if (Pile(t)->Size() == 0)
            continue;
        for (i32 r = kFirstCell; r < kFirstCell + 4; ++r)
            if (Pile(r)->Size() == 0 && IsUsefulCellMove(t, r, nullptr))
                return false;
    }
    for (i32 t = kFirstHand; t < kFirstHand + 8; ++t)
        for (i32 d = kFirstHand; d < kFirstHand + 8; ++d)
            if (d != t && MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d, nullptr))
                return false;
    return true;
}

bool FourFreeSearchState::IsWon()
{
    for (const SolStack& f : state.foundations)
        if (f.Size() < 13)
            return false;
    for (const SolStack& h : state.hands)
        if (h.Size() != 0)
            Assert("state.hands[i].Size() == 0", kSource, __LINE__);
    for (const SolStack& r : state.reserves)
        if (r.Size() != 0)
            Assert("state.reserves[i].Size() == 0", kSource, __LINE__);
    return true;
}
