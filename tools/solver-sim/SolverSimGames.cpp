/*
 * Puts the search state of a solitaire game behind the SolverSimGame interface, so that its layout
 * and its chosen moves can be written as text in the table's notation and its cards checked.
 * MakeSolverSimGame picks the state type by game id and pairs it with a PileNames map from the
 * state's pile ids to table names; ids without a case go on to MakeSolverSimTurnGame. StateSim
 * reads the live state through that map, so MoveText has to run while the cards still lie where
 * the move starts. MoveText also leaves flags behind, which a later CheckCards reports and clears.
 */
#include "SolverSimGames.h"

#include "SimTranscript.h"
#include "games/solitaire/solver/BristolSearchState.h"
#include "games/solitaire/solver/CanfieldSearchState.h"
#include "games/solitaire/solver/EagleSearchState.h"
#include "games/solitaire/solver/EightSearchState.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/FourSeasonsSearchState.h"
#include "games/solitaire/solver/GolfSearchState.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
#include "games/solitaire/solver/PenguinSearchState.h"
#include "games/solitaire/solver/SeahavenSearchState.h"

#include <algorithm>

namespace {

// Writes the cards in the half-open range from..to, each with a space in front, so an empty range
// adds nothing and the caller needs no separator. With faces set, a face-down card gets a "#"
// prefix.
std::string Cards(const SolStack& pile, i32 from, i32 to, bool faces)
{
    std::string text;
    for (i32 i = from; i < to; ++i)
        text += " " + std::string(faces && !pile.faceUp[i] ? "#" : "") + SolverCardText(pile.cards[i]);
    return text;
}

// A greedy player at solitaire-sim's table: its pile ids by the table's names (the stock has
// none), the table's piles in hand-number order, and the moves the table makes itself.
struct PileNames {
    std::vector<std::pair<i32, std::string>> table;  // id, name, in the table's order
    i32 stock = 0;
    i32 turnedTo = 0;   // where the stock turns (the waste or flip; the foundation in Golf)
    i32 reserve = 0;    // a reserve whose card the table moves into an emptied column itself
    i32 columnCapacity = 0;  // the cards a column holds at most at the table (0: no bound)
};

// S has to offer Pile, IsWon, IsStuck, rules and state.numMoves. It also needs its own DrawCount
// specialisation below, because the template gives no general body and MoveText calls it for every
// S.
template <class S>
class StateSim : public SolverSimGame {
public:
    // The rules pointer is only stored, so the rules must outlive this object. last is the highest
    // pile id that CheckCards visits.
    StateSim(SolSearchRules* rules, PileNames names, i32 last) : m_state(std::make_unique<S>()), m_names(std::move(names)), m_last(last)
    {
        m_state->rules = rules;
    }
    SolitaireSearchState& State() override { return *m_state; }

    std::vector<std::string> Layout() override
    {
        std::vector<std::string> lines;
        for (const auto& [id, name] : m_names.table) {
            const SolStack& pile = *m_state->Pile(id);
            lines.push_back("pile " + name + Cards(pile, 0, pile.Size(), true));
        }
        // Stock id 0 means the game has none; the pointer stays null and the line reads "stock 0".
        const SolStack* stock = m_names.stock ? m_state->Pile(m_names.stock) : nullptr;
        std::string turning;
        // Runs from the top down, unlike the piles: a stock holding A, B, C with C on top is
        // written "stock 3 C B A", the order in which the cards turn.
        for (i32 i = stock ? stock->Size() - 1 : -1; i >= 0; --i)
            turning += " " + SolverCardText(stock->cards[i]);
        lines.push_back("stock " + std::to_string(stock ? stock->Size() : 0) + turning);
        return lines;
    }

    // The cases are tried in order: a stock turn, a reset, a reserve refill, and then a plain drag
    // for whatever is left.
    std::string MoveText(const SolSearchMove& move) override
    {
        S& k = *m_state;
        // The second test keeps a move with from 0 from reading as a stock turn in games whose
        // stock id is 0.
        if (move.from == m_names.stock && m_names.stock) {
            const SolStack& stock = *k.Pile(m_names.stock);
            // A short stock gives what it has: with a draw of 3 and 2 cards left the text is
            // "stock 2" and those two cards, top first.
            const i32 n = std::min(DrawCount(), stock.Size());
            std::string cards;
            for (i32 i = 0; i < n; ++i)
                cards += " " + SolverCardText(stock.cards[stock.Size() - 1 - i]);
            return "stock " + std::to_string(n) + cards;
        }
        if (move.from == m_names.turnedTo && move.to == m_names.stock)
            return "reset";
        const SolStack& from = *k.Pile(move.from);
        const SolStack& to = *k.Pile(move.to);
        // Only a reserve card going to an empty column is a refill; one going to a foundation or
        // an occupied column is written as a drag.
        if (move.from == m_names.reserve && m_names.reserve && to.Size() == 0 && IsColumn(move.to))
            return "refill " + Name(move.from) + " " + Name(move.to) + " " + SolverCardText(from.Top());
        // One card, the top one, moves unless the state can name a deeper card to start from. An
        // empty pile gives -1 here.
        i32 at = from.Size() - 1;
        // Only states that have MovableCard compile this branch. If the card is found at index 3
        // of a 6-card column, the drag carries 3 cards, indexes 3 to 5.
        if constexpr (requires { k.MovableCard(move.from, move.to); })
            if (IsColumn(move.from) && IsColumn(move.to))
                at = from.Find(k.MovableCard(move.from, move.to));
        if (at < 0)
            return "drag ? 0 ?";
        // A hidden card among those moved doesn't stop the text; it is remembered for CheckCards.
        for (i32 i = at; i < from.Size(); ++i)
            if (!from.faceUp[i])
                m_faceDownMoved = true;
        // With a capacity of 11, a column of 9 may take 2 cards, while 3 would make 12 and set the
        // flag. Capacity 0 skips the test.
        if (m_names.columnCapacity > 0 && IsColumn(move.to) && to.Size() + from.Size() - at > m_names.columnCapacity)
            m_pastCapacity = true;
        return "drag " + Name(move.from) + " " + std::to_string(from.Size() - at) + " " + Name(move.to) +
               Cards(from, at, from.Size(), false);
    }

    bool IsWon() override { return m_state->IsWon(); }
    bool IsStuck() override { return m_state->IsStuck(); }
    int Entries() override { return m_state->state.numMoves; }

    // Returns the first problem found, or an empty string when there is none. It walks ids 1 to
    // m_last rather than the named piles, so the stock is counted too.
    std::string CheckCards() override
    {
        // Indexed by suit 1-4 and rank 1-13; row and column 0 stay unused.
        i32 seen[5][14] = {};
        for (i32 id = 1; id <= m_last; ++id) {
            const SolStack& pile = *m_state->Pile(id);
            for (i32 i = 0; i < pile.Size(); ++i) {
                const CardCode c = pile.cards[i];
                // Has to come before the count, since a suit or rank out of range would index
                // outside seen.
                if (GetSuit(c) < 1 || GetSuit(c) > 4 || GetRank(c) < 1 || GetRank(c) > 13)
                    return "a card that is no card in " + Name(id);
                ++seen[GetSuit(c)][GetRank(c)];
                if (!pile.faceUp[i] && !IsColumn(id))
                    return "a face-down card in " + Name(id);
            }
        }
        // A full deck is expected: each of the 52 cards exactly once, with 0 reported as lost and
        // 2 or more as doubled.
        for (i32 s = 1; s <= 4; ++s)
            for (i32 r = 1; r <= 13; ++r)
                if (seen[s][r] != 1)
                    return (seen[s][r] ? "a card doubled: " : "a card lost: ") + SolverCardText(MakeCard(r, s));
        // Cleared on reporting, so one bad move is told once. If both flags are set, the capacity
        // one waits for the next call.
        if (m_faceDownMoved) {
            m_faceDownMoved = false;
            return "a face-down card moved";
        }
        if (m_pastCapacity) {
            m_pastCapacity = false;
            return "a card laid on a full column";
        }
        return {};
    }

private:
    // Gives "?" for an id without a table name, such as the stock, so the result is never empty
    // and IsColumn can read its first character.
    std::string Name(i32 id) const
    {
        for (const auto& [pile, name] : m_names.table)
            if (pile == id)
                return name;
        return "?";
    }
    // The kind letter decides this, so naming a pile with 't' also subjects it to the column
    // rules: face-down cards allowed, capacity applied.
    bool IsColumn(i32 id) const { return Name(id)[0] == 't'; }
    i32 DrawCount();

    std::unique_ptr<S> m_state;
    PileNames m_names;
    i32 m_last;
    bool m_faceDownMoved = false;
    bool m_pastCapacity = false;
};

template <>
i32 StateSim<BristolSearchState>::DrawCount() { return 3; }
// Read from the state at each call, as the draw count is part of the Klondike state and not fixed
// here.
template <>
i32 StateSim<KlondikeSearchState>::DrawCount() { return m_state->state.drawCount; }
template <>
i32 StateSim<CanfieldSearchState>::DrawCount() { return 3; }
template <>
i32 StateSim<GolfSearchState>::DrawCount() { return 1; }
// Not reached with stock id 0, but MoveText still needs a definition to link.
template <>
i32 StateSim<FourFreeSearchState>::DrawCount() { return 0; }
template <>
i32 StateSim<SeahavenSearchState>::DrawCount() { return 0; }
template <>
i32 StateSim<EightSearchState>::DrawCount() { return 0; }
template <>
i32 StateSim<PenguinSearchState>::DrawCount() { return 0; }
template <>
i32 StateSim<EagleSearchState>::DrawCount() { return 1; }
template <>
i32 StateSim<FourSeasonsSearchState>::DrawCount() { return 1; }

// Names by kind letter and hand number, as solitaire-sim writes the table.
PileNames Names(std::vector<std::pair<i32, std::string>> table, i32 stock, i32 turnedTo, i32 reserve,
                i32 columnCapacity = 0)
{
    return PileNames{std::move(table), stock, turnedTo, reserve, columnCapacity};
}

// Relies on the state numbering these piles consecutively: Run('r', first, 4, 8) maps first to
// first + 3 onto r8 to r11.
std::vector<std::pair<i32, std::string>> Run(char kind, i32 firstId, i32 count, i32 firstHand)
{
    std::vector<std::pair<i32, std::string>> run;
    for (i32 i = 0; i < count; ++i)
        run.emplace_back(firstId + i, std::string(1, kind) + std::to_string(firstHand + i));
    return run;
}

// The comma fold appends the runs from left to right, so the argument order becomes the order of
// the Layout lines.
template <class... Runs>
std::vector<std::pair<i32, std::string>> Join(Runs... runs)
{
    std::vector<std::pair<i32, std::string>> all;
    (all.insert(all.end(), runs.begin(), runs.end()), ...);
    return all;
}

}  // namespace

std::string SolverCardText(CardCode card) { return SimCardText(card); }

// The last argument in each case is the state's highest pile id. Where it is a plain number it
// equals the named piles plus one for a stock: 8 + 3 + 4 + 1 = 16 for id 6. Set too low, it would
// leave a pile out of CheckCards and its cards would read as lost.
std::unique_ptr<SolverSimGame> MakeSolverSimGame(int id, SolSearchRules* rules)
{
    using K = KlondikeSearchState;
    using CF = CanfieldSearchState;
    using FC = FourFreeSearchState;
    using G = GolfSearchState;
    switch (id) {
    case 6:
        // t0-t7, w8-w10 the reserves the stock deals onto, f11-f14.
        return std::make_unique<StateSim<BristolSearchState>>(
            rules,
            Names(Join(Run('t', BristolSearchState::kFirstHand, 8, 0), Run('w', BristolSearchState::kFirstFlip, 3, 8),
                       Run('f', BristolSearchState::kFirstFoundation, 4, 11)),
                  BristolSearchState::kStock, 0, 0),
            16);
    case 8:
        // t0-t3, w4 the flip, r5 the reserve, f6-f9.
        return std::make_unique<StateSim<CF>>(
            rules,
            Names(Join(Run('t', CF::kFirstHand, 4, 0), Run('w', CF::kFlip, 1, 4), Run('r', CF::kReserve, 1, 5),
                       Run('f', CF::kFirstFoundation, 4, 6)),
                  CF::kStock, CF::kFlip, CF::kReserve),
            11);
    case 11:
        // t0-t7 the wings, w8 the flip, r9 the reserve, f10-f13.
        return std::make_unique<StateSim<EagleSearchState>>(
            rules,
            Names(Join(Run('t', EagleSearchState::kFirstHand, 8, 0), Run('w', EagleSearchState::kFlip, 1, 8),
                       Run('r', EagleSearchState::kReserve, 1, 9), Run('f', EagleSearchState::kFirstFoundation, 4, 10)),
                  EagleSearchState::kStock, EagleSearchState::kFlip, EagleSearchState::kReserve),
            15);
    // The one case that sets a column capacity; the others leave it at 0.
    case 12:
        // t0-t7, r8-r15 the cells, f16-f19; no stock; a column of 11 takes no card.
        return std::make_unique<StateSim<EightSearchState>>(
            rules,
            Names(Join(Run('t', EightSearchState::kFirstHand, 8, 0), Run('r', EightSearchState::kFirstCell, 8, 8),
                       Run('f', EightSearchState::kFirstFoundation, 4, 16)),
                  0, 0, 0, 11),
            20);
    case 17:
        // t0-t7, r8-r11 the free cells, f12-f15; no stock.
        return std::make_unique<StateSim<FC>>(
            rules,
            Names(Join(Run('t', FC::kFirstHand, 8, 0), Run('r', FC::kFirstCell, 4, 8), Run('f', FC::kFirstFoundation, 4, 12)),
                  0, 0, 0),
            16);
    case 24:
        // t0-t6, r7-r13 the cells, f14-f17; no stock.
        return std::make_unique<StateSim<PenguinSearchState>>(
            rules,
            Names(Join(Run('t', PenguinSearchState::kFirstHand, 7, 0), Run('r', PenguinSearchState::kFirstCell, 7, 7),
                       Run('f', PenguinSearchState::kFirstFoundation, 4, 14)),
                  0, 0, 0),
            18);
    case 28:
        // t0-t9, r10-r13 the cells, f14-f17; no stock.
        return std::make_unique<StateSim<SeahavenSearchState>>(
            rules,
            Names(Join(Run('t', SeahavenSearchState::kFirstHand, 10, 0), Run('r', SeahavenSearchState::kFirstCell, 4, 10),
                       Run('f', SeahavenSearchState::kFirstFoundation, 4, 14)),
                  0, 0, 0),
            18);
    case 18:
        // t0-t4 the cross, w5 the flip, f6-f9.
        return std::make_unique<StateSim<FourSeasonsSearchState>>(
            rules,
            Names(Join(Run('t', FSS_HAND1, 5, 0), Run('w', FSS_FLIP, 1, 5), Run('f', FSS_FOUNDATION1, 4, 6)), FSS_STOCK,
                  FSS_FLIP, 0),
            FourSeasonsSearchState::kLastPile);
    case 20:
        // t0-t6, f7.
        return std::make_unique<StateSim<G>>(
            rules, Names(Join(Run('t', G::kFirstHand, 7, 0), Run('f', G::kFoundation, 1, 7)), G::kStock, 0, 0), 9);
    case 21:
        // t0-t6, f7-f10, d11 the waste.
        return std::make_unique<StateSim<K>>(
            rules,
            Names(Join(Run('t', K::kFirstHand, 7, 0), Run('f', K::kFirstFoundation, 4, 7), Run('d', K::kWaste, 1, 11)),
                  K::kStock, K::kWaste, 0),
            13);
    default:
        // Also yields null for an id neither switch knows, so the caller has to test the result.
        return MakeSolverSimTurnGame(id, rules);
    }
}
