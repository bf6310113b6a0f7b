/*
 * Plays a pairing game in which exposed cards leave for the foundation in twos that add up to
 * thirteen, and kings leave alone. ChooseMove fills a turn of one or two moves, with FindPartner
 * and SingleOrPartnerOfTop looking for the second card, and ApplyMove records the turn and shifts
 * the cards through Take. The pyramid and the row are addressed by place and may contain holes,
 * while stock, flip and waste work as ordinary piles read from the top. IsStuck has to recognise
 * the same moves as ChooseMove, so a change to one needs a matching change to the other.
 */
#include "games/solitaire/solver/PyramidSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

// The tests for a card come first, so an empty place or pile never pairs. Ranks 6 and 7 make a
// pair.
bool Pairs(CardCode a, CardCode b) { return a && b && GetRank(a) + GetRank(b) == 13; }
bool IsKing(CardCode c) { return c && GetRank(c) == KING; }

// The row of a pyramid place, 0 at the apex.
i32 RowOf(i32 place)
{
    i32 r = 0;
    // Row r starts at place r * (r + 1) / 2, so the loop advances while the next row's start is
    // not past the place. Place 4 passes the starts 1 and 3, stops at 6 and gives row 2.
    while ((r + 1) * (r + 2) / 2 <= place)
        ++r;
    return r;
}

}  // namespace

SolStack* PyramidSearchState::Pile(i32 id)
{
    // Id 0 must stay without a pile, because a turn uses a from of 0 to mean that it has no second
    // move.
    switch (id) {
    case kStock: return &state.stock;
    case kPyramid: return &state.pyramid;
    case kFlip: return &state.flip;
    case kWaste: return &state.waste;
    case kReserve: return &state.reserve;
    case kFoundation: return &state.foundation;
    default: return nullptr;
    }
}

void PyramidSearchState::Reset(const CardCode* given) { Reset(Flag(1), Flag(2), Flag(3), given); }

void PyramidSearchState::Reset(bool clearAll, bool noReserve, bool singleWaste, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    // The flags come before DealFrom because Lay asks RowPlaces, which depends on noReserve.
    state.clearAll = clearAll ? 1 : 0;
    state.noReserve = noReserve ? 1 : 0;
    state.singleWaste = singleWaste ? 1 : 0;
    DealFrom(given);
}

void PyramidSearchState::Lay(SolSearchDeck& deck)
{
    state.stock.Clear(SOL_STACK_STOCK);
    state.pyramid.Clear(SOL_STACK_PYRAMID);
    state.foundation.Clear(SOL_STACK_FOUNDATION);
    state.flip.Clear(SOL_STACK_FLIP);
    state.waste.Clear(SOL_STACK_WASTE);
    state.reserve.Clear(SOL_STACK_ROW);
    // The row is dealt first, then the 28 pyramid places, and the stock takes what is left: 17
    // cards with the row, 24 without it.
    for (i32 p = 0; p < RowPlaces(); ++p) {
        state.reserve.cards[p] = deck.Deal();
        state.reserve.faceUp[p] = 1;
    }
    for (i32 p = 0; p < kPlaces; ++p) {
        state.pyramid.cards[p] = deck.Deal();
        state.pyramid.faceUp[p] = 1;
    }
    while (!deck.IsEmpty())
        state.stock.Push(deck.Deal());
}

void PyramidSearchState::RecordDeal()
{
    i32 k = 0;
    for (i32 p = 0; p < RowPlaces(); ++p)
        state.dealOrder[k++] = state.reserve.cards[p];
    for (i32 p = 0; p < kPlaces; ++p)
        state.dealOrder[k++] = state.pyramid.cards[p];
    // The stock is written from its top down, which is the order the turns draw it and the reverse
    // of the order Lay pushed it.
    for (i32 i = state.stock.Size() - 1; i >= 0 && k < 52; --i)
        state.dealOrder[k++] = state.stock.cards[i];
    if (k != 52)
        Assert("k == 52", kSource, __LINE__);
}

bool PyramidSearchState::IsExposed(i32 place)
{
    const i32 r = RowOf(place);
    if (r >= 6)
        return true;
    // The two cards covering a place lie in the next row, at place + r + 1 and place + r + 2.
    // Place 4 in row 2 is covered by 7 and 8; the last row, 6, has nothing over it.
    return state.pyramid.cards[place + r + 1] == EMPTY_CARD && state.pyramid.cards[place + r + 2] == EMPTY_CARD;
}

i32 PyramidSearchState::NumParents(i32 place)
{
    if (place <= 0)
        return 0;
    const i32 r = RowOf(place);
    // The column c within the row tells which parents exist: the left edge has no left parent and
    // the right edge no right one. Place 4 has c = 1 and the parents 1 and 2.
    const i32 c = place - r * (r + 1) / 2;
    i32 numParents = 0;
    if (c < r && state.pyramid.cards[place - r] != EMPTY_CARD)
        ++numParents;
    if (c > 0 && state.pyramid.cards[place - r - 1] != EMPTY_CARD)
        ++numParents;
    // A parent can leave only after both cards covering it are gone, so a card still in the
    // pyramid below the apex has at least one parent.
    if (numParents != 1 && numParents != 2)
        Assert("numParents == 1 || numParents == 2", kSource, __LINE__);
    return numParents;
}

bool PyramidSearchState::PyramidEmpty() const
{
    // By place: a removed card leaves a hole that ends no pile here.
    for (i32 p = 0; p < kPlaces; ++p)
        if (state.pyramid.cards[p] != EMPTY_CARD)
            return false;
    return true;
}

// The caller must have checked that place is exposed; only the partner's exposure is tested here.
// Partners are sought in the pyramid first, then on the waste, the flip pile and the row, and turn
// is left alone when none is found.
bool PyramidSearchState::FindPartner(i32 place, PyramidTurn& turn)
{
    const CardCode card = state.pyramid.cards[place];
    const PyramidMove first{kPyramid, kFoundation, place};
    for (i32 q = 0; q < kPlaces; ++q)
        if (q != place && Pairs(card, state.pyramid.cards[q]) && IsExposed(q)) {
            turn = {first, {kPyramid, kFoundation, q}};
            return true;
        }
    if (Pairs(card, state.waste.Top())) {
        turn = {first, {kWaste, kFoundation, 0}};
        return true;
    }
    if (Pairs(card, state.flip.Top())) {
        turn = {first, {kFlip, kFoundation, 0}};
        return true;
    }
    for (i32 q = 0; q < RowPlaces(); ++q)
        if (Pairs(card, state.reserve.cards[q])) {
            turn = {first, {kReserve, kFoundation, q}};
            return true;
        }
    return false;
}

// The pyramid is not searched, because ChooseMove has already tried each exposed pyramid card
// against the waste, the flip pile and the row. withFlip is false when the flip pile itself is
// asked about, as its top cannot pair with itself.
bool PyramidSearchState::SingleOrPartnerOfTop(i32 id, bool withFlip, PyramidTurn& turn)
{
    const CardCode card = Pile(id)->Top();
    const PyramidMove first{id, kFoundation, 0};
    if (IsKing(card)) {
        turn = {first, {}};
        return true;
    }
    if (withFlip && Pairs(card, state.flip.Top())) {
        turn = {first, {kFlip, kFoundation, 0}};
        return true;
    }
    for (i32 q = 0; q < RowPlaces(); ++q)
        if (Pairs(card, state.reserve.cards[q])) {
            turn = {first, {kReserve, kFoundation, q}};
            return true;
        }
    return false;
}

bool PyramidSearchState::ChooseMove(PyramidTurn& turn)
{
    const PyramidTurn stockTurn{{kStock, kFlip, 0}, {}};
    // The coin comes last in the condition, so a flip is spent only when an early draw is
    // possible.
    if (state.stock.Size() > 0 && state.waste.Size() == 0 && !state.singleWaste && FlipSolSearchCoin() == 1) {
        turn = stockTurn;
        return true;
    }
    if (!PyramidEmpty()) {
        for (i32 p = 0; p < kPlaces; ++p)
            if (IsKing(state.pyramid.cards[p]) && IsExposed(p)) {
                turn = {{kPyramid, kFoundation, p}, {}};
                return true;
            }
        // Now and then a card that holds two parents goes first: it frees them both.
        if (FlipSolSearchCoin() == 1)
            for (i32 p = 0; p < kPlaces; ++p)
                if (state.pyramid.cards[p] && IsExposed(p) && NumParents(p) == 2 && FindPartner(p, turn))
                    return true;
        // The same search without the demand for two parents, so a pair passed over above, or not
        // looked for because of the coin, is still found.
        for (i32 p = 0; p < kPlaces; ++p)
            if (state.pyramid.cards[p] && IsExposed(p) && FindPartner(p, turn))
                return true;
    }
    if (state.waste.Size() > 0 && SingleOrPartnerOfTop(kWaste, true, turn))
        return true;
    if (state.flip.Size() > 0 && SingleOrPartnerOfTop(kFlip, false, turn))
        return true;
    if (state.stock.Size() > 0) {
        turn = stockTurn;
        return true;
    }
    // Reached only with an empty stock. Row cards that pair with the pyramid, waste or flip pile
    // have been tried by now, which leaves kings and pairs within the row.
    for (i32 p = 0; p < RowPlaces(); ++p) {
        const CardCode card = state.reserve.cards[p];
        if (!card)
            continue;
        if (IsKing(card)) {
            turn = {{kReserve, kFoundation, p}, {}};
            return true;
        }
        for (i32 q = 0; q < RowPlaces(); ++q)
            if (q != p && Pairs(card, state.reserve.cards[q])) {
                turn = {{kReserve, kFoundation, p}, {kReserve, kFoundation, q}};
                return true;
            }
    }
    return false;
}

// Only the pyramid and the row use move.index; the flip pile and the waste give up their top card.
// Pyramid and row cards go through RemoveAt, which keeps the other cards at their places.
CardCode PyramidSearchState::Take(const PyramidMove& move)
{
    CardCode card = EMPTY_CARD;
    switch (move.from) {
    case kPyramid:
        if (move.index >= 0 && move.index < kPlaces)
            card = state.pyramid.RemoveAt(move.index);
        break;
    case kReserve:
        if (move.index >= 0 && move.index < RowPlaces())
            card = state.reserve.RemoveAt(move.index);
        break;
    case kFlip:
        card = state.flip.Pop();
        break;
    case kWaste:
        card = state.waste.Pop();
        break;
    default:
        break;
    }
    if (card == EMPTY_CARD)
        Assert("false", kSource, __LINE__);
    return card;
}

void PyramidSearchState::ApplyMove(const PyramidTurn& turn)
{
    const PyramidMove& move1 = turn.move1;
    const PyramidMove& move2 = turn.move2;
    // Both halves of a pair are kept, or neither: a turn never stands half recorded.
    const i32 entries = move2.from != 0 ? 2 : 1;
    if (state.numMoves + entries > SOL_SEARCH_HISTORY)
        return;
    state.moves[state.numMoves++] = move1;
    if (move2.from != 0)
        state.moves[state.numMoves++] = move2;
    if (move1.from == kStock) {
        if (move1.to != kFlip || move2.from != 0 || state.stock.Size() == 0) {
            Assert("false", kSource, __LINE__);
            return;
        }
        // The old flip card has to go to the waste before the new one arrives, so the flip pile
        // holds at most one card. With singleWaste set, drawn cards pile up on the flip pile
        // instead and the waste stays empty.
        if (state.flip.Size() > 0 && !state.singleWaste)
            state.waste.Push(state.flip.Pop());
        state.flip.Push(state.stock.Pop());
        return;
    }
    if (move1.to != kFoundation)
        Assert("move1->to == PS_FOUNDATION", kSource, __LINE__);
    const CardCode card1 = Take(move1);
    if (card1)
        state.foundation.Push(card1);
    // A turn without a second move is valid only for a king, the one rank that leaves by itself.
    if (move2.from == 0) {
        if (GetRank(card1) != KING)
            Assert("GetRank(card1) == KING || move1->from == PS_STOCK", kSource, __LINE__);
        return;
    }
    if (move2.to != kFoundation)
        Assert("move2->to == PS_FOUNDATION", kSource, __LINE__);
    if (const CardCode card2 = Take(move2))
        state.foundation.Push(card2);
}

bool PyramidSearchState::IsStuck()
{
    if (state.numMoves >= kStuckEntries)
        return true;
    // A card in the stock can always be drawn, so such a position is never stuck below the entry
    // limit.
    if (state.stock.Size() > 0)
        return false;
    // Sized for the extreme case of every pyramid and row place plus the tops of the flip pile and
    // the waste.
    CardCode free[kPlaces + kRowPlaces + 2];
    i32 n = 0;
    for (i32 p = 0; p < kPlaces; ++p)
        if (state.pyramid.cards[p] && IsExposed(p))
            free[n++] = state.pyramid.cards[p];
    for (i32 p = 0; p < RowPlaces(); ++p)
        if (state.reserve.cards[p])
            free[n++] = state.reserve.cards[p];
    if (const CardCode top = state.flip.Top())
        free[n++] = top;
    if (const CardCode top = state.waste.Top())
        free[n++] = top;
    // Each unordered pair is compared once. The source of a card no longer matters, since any two
    // free cards may leave together.
    for (i32 i = 0; i < n; ++i) {
        if (IsKing(free[i]))
            return false;
        for (i32 j = i + 1; j < n; ++j)
            if (Pairs(free[i], free[j]))
                return false;
    }
    return true;
}

bool PyramidSearchState::IsWon()
{
    // With clearAll set, the stock, flip pile, waste and row must be empty too; otherwise clearing
    // the pyramid is enough.
    if (state.clearAll) {
        if (state.flip.Size() > 0 || state.waste.Size() > 0 || state.stock.Size() > 0)
            return false;
        // The row by place: a hole at its start does not make it empty.
        for (i32 p = 0; p < kRowPlaces; ++p)
            if (state.reserve.cards[p])
                return false;
    }
    return PyramidEmpty();
}
