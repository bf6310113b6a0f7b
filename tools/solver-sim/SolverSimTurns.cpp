// The greedy players whose turns remove cards together (Pyramid, Nestor, Baroness) and Clock's,
// at solitaire-sim's table: a pair names its cards in the order the table lists them, and Clock's
// centre card is one the table turns itself.
#include "SolverSimGames.h"

#include "games/solitaire/solver/BaronSearchState.h"
#include "games/solitaire/solver/ClockSearchState.h"
#include "games/solitaire/solver/NestorSearchState.h"
#include "games/solitaire/solver/PyramidSearchState.h"

#include <algorithm>
#include <array>

namespace {

// One pile of the table: the state's pile, or one place of Pyramid's row (place >= 0).
struct TablePile {
    i32 id;
    i32 place;
    std::string name;
};

template <class S>
class TurnSim : public SolverSimGame {
public:
    TurnSim(SolSearchRules* rules, std::vector<TablePile> piles, i32 stock)
        : m_state(std::make_unique<S>()), m_piles(std::move(piles)), m_stock(stock)
    {
        m_state->rules = rules;
    }
    SolitaireSearchState& State() override { return *m_state; }

    std::vector<std::string> Layout() override
    {
        m_dropped.clear();
        std::vector<std::string> lines;
        for (const TablePile& p : m_piles) {
            std::string line = "pile " + p.name;
            for (CardCode c : Cards(p))
                line += " " + std::string(Down(p, c) ? "#" : "") + SolverCardText(c);
            lines.push_back(line);
        }
        const SolStack* stock = m_state->Pile(m_stock);
        std::string line = "stock " + std::to_string(stock ? stock->Size() : 0);
        for (i32 i = stock ? stock->Size() - 1 : -1; i >= 0; --i)
            line += " " + SolverCardText(stock->cards[i]);
        lines.push_back(line);
        return lines;
    }

    std::string MoveText(const SolSearchMove& move) override;

    bool IsWon() override { return m_state->IsWon(); }
    bool IsStuck() override { return m_state->IsStuck(); }
    int Entries() override { return m_state->state.numMoves; }

    std::string CheckCards() override
    {
        i32 seen[5][14] = {};
        auto count = [&](CardCode c, const std::string& where) {
            if (GetSuit(c) < 1 || GetSuit(c) > 4 || GetRank(c) < 1 || GetRank(c) > 13)
                return "a card that is no card in " + where;
            ++seen[GetSuit(c)][GetRank(c)];
            return std::string();
        };
        for (const TablePile& p : m_piles)
            for (CardCode c : Cards(p)) {
                if (std::string bad = count(c, p.name); !bad.empty())
                    return bad;
                if (Down(p, c) && p.name[0] != 't')
                    return "a face-down card in " + p.name;
            }
        if (const SolStack* stock = m_state->Pile(m_stock))
            for (i32 i = 0; i < stock->Size(); ++i)
                if (std::string bad = count(stock->cards[i], "stock"); !bad.empty())
                    return bad;
        for (CardCode c : m_dropped)
            if (std::string bad = count(c, "the cards gone home"); !bad.empty())
                return bad;
        for (i32 s = 1; s <= 4; ++s)
            for (i32 r = 1; r <= 13; ++r)
                if (seen[s][r] != 1)
                    return (seen[s][r] ? "a card doubled: " : "a card lost: ") + SolverCardText(MakeCard(r, s));
        return {};
    }

private:
    // The pile's cards bottom first; a pyramid or a row place by place, holes left out.
    std::vector<CardCode> Cards(const TablePile& p)
    {
        const SolStack& pile = *m_state->Pile(p.id);
        std::vector<CardCode> cards;
        if (p.place >= 0) {
            if (pile.cards[p.place])
                cards.push_back(pile.cards[p.place]);
        } else if (pile.type == SOL_STACK_PYRAMID) {
            for (i32 i = 0; i < PyramidSearchState::kPlaces; ++i)
                if (pile.cards[i])
                    cards.push_back(pile.cards[i]);
        } else {
            cards.assign(pile.cards, pile.cards + pile.Size());
        }
        return cards;
    }
    bool Down(const TablePile& p, CardCode c)
    {
        const SolStack& pile = *m_state->Pile(p.id);
        const i32 i = p.place >= 0 ? p.place : pile.Find(c);
        return i >= 0 && !pile.faceUp[i];
    }
    // The table pile a move names, by its number in the table's order.
    size_t Where(i32 id, i32 place) const
    {
        for (size_t k = 0; k < m_piles.size(); ++k)
            if (m_piles[k].id == id && (m_piles[k].place < 0 || m_piles[k].place == place))
                return k;
        return m_piles.size();
    }
    std::string Name(i32 id, i32 place = -1) const
    {
        const size_t k = Where(id, place);
        return k < m_piles.size() ? m_piles[k].name : "?";
    }
    CardCode CardOf(i32 id, i32 place)
    {
        const SolStack& pile = *m_state->Pile(id);
        return place >= 0 && (pile.type == SOL_STACK_PYRAMID || pile.type == SOL_STACK_ROW) ? pile.cards[place]
                                                                                              : pile.Top();
    }
    // A king alone, or a pair in the table's order: its piles in turn, a pile's higher card first.
    template <class Move>
    std::string Removal(const Move& a, const Move& b, i32 placeA, i32 placeB)
    {
        const std::string one = Name(a.from, placeA) + " " + SolverCardText(CardOf(a.from, placeA));
        if (b.from == 0)
            return "king " + one;
        const std::string two = Name(b.from, placeB) + " " + SolverCardText(CardOf(b.from, placeB));
        const size_t wa = Where(a.from, placeA), wb = Where(b.from, placeB);
        const bool swap = wb < wa || (wb == wa && placeB > placeA);
        return "pair " + (swap ? two + " " + one : one + " " + two);
    }
    std::string StockText(i32 n)
    {
        const SolStack& stock = *m_state->Pile(m_stock);
        n = std::min(n, stock.Size());
        std::string text = "stock " + std::to_string(n);
        for (i32 i = 0; i < n; ++i)
            text += " " + SolverCardText(stock.cards[stock.Size() - 1 - i]);
        return text;
    }

    std::unique_ptr<S> m_state;
    std::vector<TablePile> m_piles;
    i32 m_stock;
    std::vector<CardCode> m_dropped;
};

template <>
std::string TurnSim<PyramidSearchState>::MoveText(const SolSearchMove&)
{
    using P = PyramidSearchState;
    const PyramidTurn& t = m_state->turn;
    if (t.move1.from == P::kStock)
        return StockText(1);
    auto place = [](const PyramidMove& m) { return m.from == P::kPyramid || m.from == P::kReserve ? m.index : -1; };
    return Removal(t.move1, t.move2, place(t.move1), place(t.move2));
}

template <>
std::string TurnSim<NestorSearchState>::MoveText(const SolSearchMove&)
{
    const NestorTurn& t = m_state->turn;
    return Removal(t.move1, t.move2, -1, -1);
}

template <>
std::string TurnSim<BaronSearchState>::MoveText(const SolSearchMove&)
{
    const BaronTurn& t = m_state->turn;
    if (t.move1.from == BaronSearchState::kStock) {
        // The last deal holds seven cards: five on the piles, two on piles of their own.
        const i32 left = m_state->state.stock.Size();
        return StockText(left == 7 ? 7 : 5);
    }
    return Removal(t.move1, t.move2, -1, -1);
}

template <>
std::string TurnSim<ClockSearchState>::MoveText(const SolSearchMove& move)
{
    using CL = ClockSearchState;
    if (move.from == CL::kStock)
        return "refill stock " + Name(CL::kFlip) + " " + SolverCardText(m_state->state.stock.Top());
    const CardCode card = m_state->Pile(move.from)->Top();
    if (move.to != CL::kWaste)
        m_dropped.push_back(card);
    return "click " + Name(move.from) + " 1 " + Name(move.to) + " " + SolverCardText(card);
}

std::vector<TablePile> Named(std::initializer_list<std::pair<i32, i32>> runs, const char* kinds, i32 firstNumber)
{
    // runs: (first id, count) per kind letter, numbered on from firstNumber.
    std::vector<TablePile> piles;
    i32 number = firstNumber;
    size_t kind = 0;
    for (const auto& [first, count] : runs) {
        for (i32 i = 0; i < count; ++i)
            piles.push_back({first + i, -1, std::string(1, kinds[kind]) + std::to_string(number++)});
        ++kind;
    }
    return piles;
}

}  // namespace

std::unique_ptr<SolverSimGame> MakeSolverSimTurnGame(int id, SolSearchRules* rules)
{
    switch (id) {
    case 26: {
        // t0 the pyramid, r1-r7 the row's places, w8 the flip, d9 the waste, f10.
        using P = PyramidSearchState;
        std::vector<TablePile> piles{{P::kPyramid, -1, "t0"}};
        for (i32 p = 0; p < P::kRowPlaces; ++p)
            piles.push_back({P::kReserve, p, "r" + std::to_string(p + 1)});
        piles.push_back({P::kFlip, -1, "w8"});
        piles.push_back({P::kWaste, -1, "d9"});
        piles.push_back({P::kFoundation, -1, "f10"});
        return std::make_unique<TurnSim<P>>(rules, piles, P::kStock);
    }
    case 9: {
        // t0-t11 the hours (hand k takes rank k + 1), d12 the kings, w13 the centre card.
        using CL = ClockSearchState;
        return std::make_unique<TurnSim<CL>>(
            rules, Named({{CL::kFirstHand, 12}, {CL::kWaste, 1}, {CL::kFlip, 1}}, "tdw", 0), CL::kStock);
    }
    case 23: {
        // t0-t5, r6-r15 the reserve, f16.
        using N = NestorSearchState;
        return std::make_unique<TurnSim<N>>(
            rules, Named({{N::kFirstHand, 6}, {N::kFirstReserve, 10}, {N::kFoundation, 1}}, "trf", 0), 0);
    }
    case 2: {
        // t0-t4, f5, t6 and t7 the piles of the last two cards.
        using B = BaronSearchState;
        std::vector<TablePile> piles = Named({{B::kFirstHand, 5}, {B::kFoundation, 1}, {B::kFirstHand + 5, 2}}, "tft", 0);
        return std::make_unique<TurnSim<B>>(rules, piles, B::kStock);
    }
    default:
        return nullptr;
    }
}
