/*
 * Plays Nestor by removing two top cards of equal rank each turn, until no pair is left or all 52
 * cards are gone. ChooseMove searches the piles and returns a turn of two halves; ApplyMove
 * records both halves and lays their cards on the foundation, which only collects them. No turn
 * adds a card to a column or reserve, so a deal lasts 26 turns at most.
 */
#include "games/solitaire/solver/NestorSearchState.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\solsearch";

// Column ids 1 to 6 and reserve ids 7 to 16 join without a gap, so one loop from kFirstHand to
// kLastReserve covers both kinds of pile.
constexpr i32 kLastHand = 6;
constexpr i32 kLastReserve = 16;

}  // namespace

SolStack* NestorSearchState::Pile(i32 id)
{
    if (id >= kFirstHand && id <= kLastHand)
        return &state.hands[id - kFirstHand];
    if (id >= kFirstReserve && id <= kLastReserve)
        return &state.reserves[id - kFirstReserve];
    if (id == kFoundation)
        return &state.foundation;
    return nullptr;
}

void NestorSearchState::Reset(const CardCode* given) { Reset(Flag(0), given); }

void NestorSearchState::Reset(bool smallReserve, const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    // HandDepth and ReservesDealt read this flag, so it must be set before the deal.
    state.smallReserve = smallReserve ? 1 : 0;
    DealFrom(given);
}

void NestorSearchState::Lay(SolSearchDeck& deck)
{
    for (SolStack& h : state.hands)
        h.Clear(SOL_STACK_HAND);
    state.foundation.Clear(SOL_STACK_FOUNDATION);
    for (SolStack& r : state.reserves)
        r.Clear(SOL_STACK_RESERVE);
    // Ten reserves and six columns of seven make 10 + 42 = 52 cards; the small reserve makes 4 +
    // 48. Reserves that get no card stay empty and never match in TopsPair.
    for (i32 k = 0; k < ReservesDealt(); ++k)
        state.reserves[k].Push(deck.Deal());
    for (SolStack& h : state.hands)
        for (i32 i = 0; i < HandDepth(); ++i)
            h.Push(deck.Deal());
}

void NestorSearchState::RecordDeal()
{
    i32 n = 0;
    // The reserves are dealt first but recorded last, after the columns row by row.
    for (i32 depth = 0; depth < HandDepth(); ++depth)
        for (const SolStack& h : state.hands)
            state.dealOrder[n++] = h.cards[depth];
    for (i32 k = 0; k < ReservesDealt() && n < 52; ++k)
        state.dealOrder[n++] = state.reserves[k].cards[0];
    if (n != 52)
        Assert("n == 52", kSource, __LINE__);
}

bool NestorSearchState::TopsPair(i32 a, i32 b)
{
    const CardCode x = Pile(a)->Top(), y = Pile(b)->Top();
    // The test a != b matters when FindPair searches one range against itself, where a card would
    // otherwise pair with itself. Two empty piles must not count as a pair either.
    return a != b && x && y && GetRank(x) == GetRank(y);
}

bool NestorSearchState::UncoversPair(i32 hand)
{
    const SolStack& pile = *Pile(hand);
    const i32 size = pile.Size();
    if (size == 0) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    if (size == 1)
        return false;
    // This card becomes the top once the present one leaves. In a column ending 4, 9 it is the 4,
    // and any other pile showing a 4 makes the answer true.
    const CardCode beneath = pile.cards[size - 2];
    for (i32 id = kFirstHand; id <= kLastReserve; ++id)
        if (id != hand)
            if (const CardCode top = Pile(id)->Top(); top && GetRank(top) == GetRank(beneath))
                return true;
    return false;
}

bool NestorSearchState::FindPair(i32 firstA, i32 lastA, i32 firstB, i32 lastB, NestorTurn& turn)
{
    for (i32 a = firstA; a <= lastA; ++a)
        for (i32 b = firstB; b <= lastB; ++b)
            if (TopsPair(a, b)) {
                turn = {{a, kFoundation}, {b, kFoundation}};
                return true;
            }
    return false;
}

bool NestorSearchState::ChooseMove(NestorTurn& turn)
{
    if (FindPair(kFirstHand, kLastHand, kFirstHand, kLastHand, turn))
        return true;
    // On a 1, a column and reserve pair that opens another pair goes ahead of the plain search
    // below, which takes the first pair by id. The size test is needed because UncoversPair
    // asserts on an empty column.
    if (FlipSolSearchCoin() == 1)
        for (i32 h = kLastHand; h >= kFirstHand; --h)
            if (Pile(h)->Size() > 0 && UncoversPair(h))
                for (i32 r = kLastReserve; r >= kFirstReserve; --r)
                    if (TopsPair(h, r)) {
                        turn = {{h, kFoundation}, {r, kFoundation}};
                        return true;
                    }
    // Two reserve cards leave together only when no column card can be matched.
    return FindPair(kFirstHand, kLastHand, kFirstReserve, kLastReserve, turn) ||
           FindPair(kFirstReserve, kLastReserve, kFirstReserve, kLastReserve, turn);
}

void NestorSearchState::ApplyMove(const NestorTurn& turn)
{
    // Both halves of a pair are kept, or neither.
    if (state.numMoves + 2 > SOL_SEARCH_HISTORY)
        return;
    state.moves[state.numMoves++] = turn.move1;
    state.moves[state.numMoves++] = turn.move2;
    const SolSearchMove* halves[] = {&turn.move1, &turn.move2};
    const char* checks[] = {"move1->to == NS_FOUNDATION", "move2->to == NS_FOUNDATION"};
    for (i32 i = 0; i < 2; ++i) {
        const SolSearchMove& m = *halves[i];
        if (m.from < kFirstHand || m.from > kLastReserve) {
            Assert("false", kSource, __LINE__);
            continue;
        }
        if (m.to != kFoundation)
            Assert(checks[i], kSource, __LINE__);
        // A pop that yields no card pushes nothing, so the foundation size that IsWon reads counts
        // real cards only.
        if (const CardCode card = Pile(m.from)->Pop())
            state.foundation.Push(card);
    }
}

bool NestorSearchState::IsStuck()
{
    // This scan sets the columns against every pile and the next one the reserves against each
    // other. There is no stock to turn, so without a pair the attempt is over.
    for (i32 a = kFirstHand; a <= kLastHand; ++a)
        for (i32 b = kFirstHand; b <= kLastReserve; ++b)
            if (TopsPair(a, b))
                return false;
    for (i32 a = kFirstReserve; a <= kLastReserve; ++a)
        for (i32 b = kFirstReserve; b <= kLastReserve; ++b)
            if (TopsPair(a, b))
                return false;
    return true;
}

bool NestorSearchState::IsWon() { return state.foundation.Size() >= 52; }
