/*
 * Chooses, carries out and tests for moves in games made of cells, columns and four foundations,
 * all addressed by one running pile number. ChooseMove tries foundation moves, then the cheapest
 * useful move, then a cell card back to a column, and last the game's fallback. IsStuck asks the
 * same questions without a coin or a cost, so the two must be changed together. Calls through Self
 * reach a game's own version of a rule, while unqualified calls use the one defined here.
 */
#pragma once
// The greedy player the open games with cells share (FreeCell, SeaHaven, Eight): single cards
// only, a move between columns or into a cell made only when it brings a card within four of a
// foundation, the cheapest such move first, a column move before a cell move of equal cost.
// Game answers FollowsOnHand (its build rule, 0 an empty column), Lay, RecordDeal, kFirstCoin
// (whether a coin opens its choice of foundation moves) and kColumnCapacity (a column that holds
// as many takes no card); it may answer its own
// CanPlayOnFoundation, MovableCard and a last-resort FallbackMove with HasFallbackMove.
#include "games/solitaire/solver/SolSearchState.h"

#include <algorithm>

template <class Game, class Pos, i32 Cells, i32 Columns>
class SolCellSearchGame : public SolSearchGame<Game, Pos> {
public:
    // Numbers begin at 1, which leaves 0 free to mean no pile. With 4 cells and 10 columns, the
    // cells are 1 to 4, the columns 5 to 14 and the foundations 15 to 18.
    static constexpr i32 kFirstCell = 1;
    static constexpr i32 kFirstHand = 1 + Cells;
    static constexpr i32 kFirstFoundation = 1 + Cells + Columns;
    static constexpr i32 kLastHand = kFirstHand + Columns - 1;

    SolStack* Pile(i32 id)
    {
        if (id >= kFirstCell && id < kFirstHand)
            return &this->state.reserves[id - kFirstCell];
        if (id >= kFirstHand && id < kFirstFoundation)
            return &this->state.hands[id - kFirstHand];
        if (id >= kFirstFoundation && id < kFirstFoundation + 4)
            return &this->state.foundations[id - kFirstFoundation];
        return nullptr;
    }

    bool CanPlaceOnHand(CardCode card, i32 hand)
    {
        // The build rule first: most candidates fail it, and only a bound below the pile's own
        // needs counting.
        if (!Self().FollowsOnHand(card, Pile(hand)->Top()))
            return false;
        if constexpr (Game::kColumnCapacity < SOL_STACK_CAPACITY)
            return Pile(hand)->Size() < Game::kColumnCapacity;
        return true;
    }

    bool CanPlayOnFoundation(CardCode card, i32 foundation)
    {
        const CardCode top = Pile(foundation)->Top();
        if (top == EMPTY_CARD)
            return GetRank(card) == ACELOW;
        return GetSuit(card) == GetSuit(top) && GetRank(card) == GetRank(top) + 1;
    }

    // Offers the top card alone. A game that moves runs replaces this and returns the lowest card
    // of the run, and CarryOut then takes everything above it along.
    CardCode MovableCard(i32 from, i32 to)
    {
        const CardCode top = Pile(from)->Top();
        return top != EMPTY_CARD && CanPlaceOnHand(top, to) ? top : EMPTY_CARD;
    }

    i32 CountEmptyReserves()
    {
        i32 n = 0;
        for (const SolStack& r : this->state.reserves)
            n += r.Size() == 0 ? 1 : 0;
        return n;
    }

    bool CanPlaceOnOtherHand(CardCode card, i32 except)
    {
        for (i32 h = kFirstHand; h <= kLastHand; ++h)
            if (h != except && CanPlaceOnHand(card, h))
                return true;
        return false;
    }

    // Each card is tested by itself against the present columns, so two cards may count on the
    // same free place. The result is an estimate, not a plan of moves.
    i32 CountPlaceable(i32 except, CardCode a, CardCode b, CardCode c)
    {
        i32 n = 0;
        for (CardCode card : {a, b, c})
            if (card != EMPTY_CARD && CanPlaceOnOtherHand(card, except))
                ++n;
        return n;
    }

    bool IsUsefulHandMove(i32 from, i32 to, i32* cost)
    {
        // Callers test MovableCard first, so finding no card here is treated as an error and not
        // as an ordinary refusal.
        const CardCode card = Self().MovableCard(from, to);
        if (card == EMPTY_CARD) {
            Assert("false", "card\\solsearch", __LINE__);
            return false;
        }
        return IsUsefulFrom(from, card, 0, cost);
    }

    bool IsUsefulCellMove(i32 from, i32 cell, i32* cost)
    {
        if (Pile(cell)->Size() != 0)
            return false;
        const CardCode card = Pile(from)->Top();
        if (card == EMPTY_CARD) {
            Assert("false", "card\\solsearch", __LINE__);
            return false;
        }
        // The extra of 1 stands for the cell this move fills, which is then not available for the
        // cards beneath.
        return IsUsefulFrom(from, card, 1, cost);
    }

    bool ChooseMove(SolSearchMove& move)
    {
        // When kFirstCoin is false the coin is not flipped at all. Otherwise a 1 makes the search
        // start at the first column instead of the last, which matters when several columns have a
        // playable top.
        if (Game::kFirstCoin && FlipSolSearchCoin() == 1)
            for (i32 t = kFirstHand; t <= kLastHand; ++t)
                if (const i32 f = Self().FoundationFor(Pile(t)->Top())) {
                    move = {t, f};
                    return true;
                }
        for (i32 t = kLastHand; t >= kFirstHand; --t)
            if (const i32 f = Self().FoundationFor(Pile(t)->Top())) {
                move = {t, f};
                return true;
            }
        for (i32 r = kFirstCell; r < kFirstHand; ++r)
            if (const i32 f = Self().FoundationFor(Pile(r)->Top())) {
                move = {r, f};
                return true;
            }
        // Costs run from 1 to 4, so 10 means that no useful move has been found. This pass only
        // finds the lowest cost; the next one goes through the moves again and takes the first
        // that has it.
        i32 best = 10;
        for (i32 t = kLastHand; t >= kFirstHand; --t) {
            for (i32 d = kFirstHand; d <= kLastHand; ++d) {
                i32 cost = 0;
                if (d != t && Self().MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d, &cost))
                    best = std::min(best, cost);
            }
            // IsUsefulCellMove asserts on an empty column, so these are skipped before the cells
            // are tried.
            if (Pile(t)->Size() == 0)
                continue;
            for (i32 r = kFirstCell; r < kFirstHand; ++r) {
                i32 cost = 0;
                if (Pile(r)->Size() == 0 && IsUsefulCellMove(t, r, &cost))
                    best = std::min(best, cost);
            }
        }
        if (best < 10) {
            for (i32 t = kLastHand; t >= kFirstHand; --t)
                for (i32 d = kFirstHand; d <= kLastHand; ++d) {
                    i32 cost = 0;
                    if (d != t && Self().MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d, &cost) && cost == best) {
                        move = {t, d};
                        return true;
                    }
                }
            // Reached only if no column move has the best cost, which is how a column move wins a
            // tie.
            for (i32 t = kLastHand; t >= kFirstHand; --t)
                for (i32 r = kFirstCell; r < kFirstHand; ++r) {
                    i32 cost = 0;
                    if (Pile(t)->Size() > 0 && Pile(r)->Size() == 0 && IsUsefulCellMove(t, r, &cost) && cost == best) {
                        move = {t, r};
                        return true;
                    }
                }
        }
        // Nothing useful is left, so the first cell card that fits on a column goes back there and
        // frees its cell.
        for (i32 r = kFirstCell; r < kFirstHand; ++r) {
            const CardCode card = Pile(r)->Top();
            if (card == EMPTY_CARD)
                continue;
            for (i32 t = kFirstHand; t <= kLastHand; ++t)
                if (CanPlaceOnHand(card, t)) {
                    move = {r, t};
                    return true;
                }
        }
        return Self().FallbackMove(move);
    }

    void CarryOut(const SolSearchMove& move)
    {
        SolStack* from = Pile(move.from);
        SolStack* to = Pile(move.to);
        // Refused moves are those with an unknown pile, those that take a card off a foundation,
        // and those from one cell to another. The piles stay as they were.
        if (!from || !to || move.from >= kFirstFoundation || (move.from < kFirstHand && move.to < kFirstHand)) {
            Assert("false", "card\\solsearch", __LINE__);
            return;
        }
        if (move.from >= kFirstHand && move.to >= kFirstHand && move.to <= kLastHand) {
            if (move.from == move.to) {
                Assert("move->from != move->to", "card\\solsearch", __LINE__);
                return;
            }
            // A move names only its two piles, so the card is worked out again here. The position
            // must therefore be the one ChooseMove saw.
            const CardCode card = Self().MovableCard(move.from, move.to);
            if (card == EMPTY_CARD) {
                Assert("false", "card\\solsearch", __LINE__);
                return;
            }
            CardCode run[SOL_STACK_CAPACITY];
            from->RemoveFrom(card, run);
            to->PushCards(run);
            return;
        }
        // The remaining kinds of move, to or from a cell or up to a foundation, shift one card.
        to->Push(from->Pop());
    }

    // Stuck at the move limit, so a lost play-out never ends by giving up.
    bool IsStuck()
    {
        // The limit is tested before any move is looked for, so a position with moves left also
        // counts as stuck once it is reached.
        if (this->state.numMoves >= SOL_SEARCH_MOVE_LIMIT)
            return true;
        for (i32 r = kFirstCell; r < kFirstHand; ++r) {
            const CardCode card = Pile(r)->Top();
            if (card == EMPTY_CARD)
                continue;
            if (Self().FoundationFor(card))
                return false;
            for (i32 t = kFirstHand; t <= kLastHand; ++t)
                if (CanPlaceOnHand(card, t))
                    return false;
        }
        for (i32 t = kFirstHand; t <= kLastHand; ++t)
            if (Self().FoundationFor(Pile(t)->Top()))
                return false;
        for (i32 t = kFirstHand; t <= kLastHand; ++t) {
            if (Pile(t)->Size() == 0)
                continue;
            // A null cost is allowed, since only the yes or no matters here.
            for (i32 r = kFirstCell; r < kFirstHand; ++r)
                if (Pile(r)->Size() == 0 && IsUsefulCellMove(t, r, nullptr))
                    return false;
        }
        for (i32 t = kFirstHand; t <= kLastHand; ++t)
            for (i32 d = kFirstHand; d <= kLastHand; ++d)
                if (d != t && Self().MovableCard(t, d) != EMPTY_CARD && IsUsefulHandMove(t, d, nullptr))
                    return false;
        return !Self().HasFallbackMove();
    }

    // A game's last resort when no other rule finds a move (none here).
    bool FallbackMove(SolSearchMove&) { return false; }
    // Has to agree with FallbackMove: a game that supplies one must supply the other, or IsStuck
    // and ChooseMove will disagree about the same position.
    bool HasFallbackMove() { return false; }

    bool IsWon()
    {
        if (!SolFoundationsFull(this->state.foundations, 4))
            return false;
        // Four full foundations account for all 52 cards, so a card still in a column or a cell
        // means that the position has been corrupted.
        AssertSolPilesEmpty(this->state.hands, Columns, "state.hands[i].Size() == 0");
        AssertSolPilesEmpty(this->state.reserves, Cells, "state.reserves[i].Size() == 0");
        return true;
    }


    // Callers use the result both as a yes or no and as the pile number to move to, which works
    // because no foundation is numbered 0.
    i32 FoundationFor(CardCode card)
    {
        return FirstSolPileTaking(card, kFirstFoundation, 4,
                                  [this](CardCode c, i32 f) { return Self().CanPlayOnFoundation(c, f); });
    }

protected:
    Game& Self() { return static_cast<Game&>(*this); }

    // The cost steps both usefulness tests share; extra is 1 when the move itself fills a cell.
    bool IsUsefulFrom(i32 from, CardCode card, i32 extra, i32* cost)
    {
        const SolStack& pile = *Pile(from);
        // For a run this is the place of its lowest card, so c1 is the first card that stays
        // behind. A card at the bottom, with i of 0, uncovers nothing and is never useful.
        const i32 i = pile.Find(card);
        if (i < 0) {
            Assert("false", "card\\solsearch", __LINE__);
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
        if (i > 0 && Self().FoundationFor(c1))
            return answer(1);
        if (i > 1) {
            // To reach c2, c1 must go to a cell or another column. With one empty cell and extra
            // of 1, the move itself takes that cell, so c1 needs a column. If it has none, the
            // deeper cards are out of reach too.
            if (e < 1 + extra && !CanPlaceOnOtherHand(c1, from))
                return false;
            if (Self().FoundationFor(c2))
                return answer(2);
        }
        // Two cards must be put aside to reach c3 and three to reach c4, besides the cell the move
        // may take. For a cell move with two empty cells, c3 needs at least one of c1 and c2 to
        // fit on a column, as 2 + 1 > 2.
        if (i > 2 && e + CountPlaceable(from, c1, c2, EMPTY_CARD) > 1 + extra) {
            if (Self().FoundationFor(c3))
                return answer(3);
            if (i > 3 && e + CountPlaceable(from, c1, c2, c3) > 2 + extra && Self().FoundationFor(c4))
                return answer(4);
        }
        return false;
    }
};
