#include "SolverSimGames.h"

#include "SimTranscript.h"
#include "games/solitaire/solver/KlondikeSearchState.h"

#include <algorithm>

namespace {

std::string Cards(const SolStack& pile, i32 from, i32 to, bool faces)
{
    std::string text;
    for (i32 i = from; i < to; ++i)
        text += " " + std::string(faces && !pile.faceUp[i] ? "#" : "") + SolverCardText(pile.cards[i]);
    return text;
}

// Klondike's piles at the table: t0-t6 the columns, f7-f10 the foundations, d11 the waste.
class KlondikeSim : public SolverSimGame {
public:
    explicit KlondikeSim(SolSearchRules* rules) : m_state(std::make_unique<KlondikeSearchState>())
    {
        m_state->rules = rules;
    }
    SolitaireSearchState& State() override { return *m_state; }

    std::vector<std::string> Layout() override
    {
        std::vector<std::string> lines;
        for (i32 k = 0; k < 7; ++k)
            lines.push_back("pile t" + std::to_string(k) + Cards(m_state->state.hands[k], 0, m_state->state.hands[k].Size(), true));
        for (i32 f = 0; f < 4; ++f)
            lines.push_back("pile f" + std::to_string(7 + f));
        lines.push_back("pile d11");
        const SolStack& stock = m_state->state.stock;
        std::string turning;
        for (i32 i = stock.Size() - 1; i >= 0; --i)
            turning += " " + SolverCardText(stock.cards[i]);
        lines.push_back("stock " + std::to_string(stock.Size()) + turning);
        return lines;
    }

    std::string MoveText(const SolSearchMove& move) override
    {
        KlondikeSearchState& k = *m_state;
        if (move.from == KlondikeSearchState::kStock) {
            const SolStack& stock = k.state.stock;
            const i32 n = std::min(k.state.drawCount, stock.Size());
            std::string cards;
            for (i32 i = 0; i < n; ++i)
                cards += " " + SolverCardText(stock.cards[stock.Size() - 1 - i]);
            return "stock " + std::to_string(n) + cards;
        }
        if (move.from == KlondikeSearchState::kWaste && move.to == KlondikeSearchState::kStock)
            return "reset";
        const SolStack& from = *k.Pile(move.from);
        i32 at = from.Size() - 1;
        const bool run = move.from >= KlondikeSearchState::kFirstHand && move.to >= KlondikeSearchState::kFirstHand &&
                         move.to < KlondikeSearchState::kFirstFoundation;
        if (run)
            at = from.Find(k.MovableCard(move.from, move.to));
        if (at < 0)
            return "drag ? 0 ?";
        for (i32 i = at; i < from.Size(); ++i)
            if (!from.faceUp[i])
                m_faceDownMoved = true;
        return "drag " + Name(move.from) + " " + std::to_string(from.Size() - at) + " " + Name(move.to) +
               Cards(from, at, from.Size(), false);
    }

    bool IsWon() override { return m_state->IsWon(); }
    bool IsStuck() override { return m_state->IsStuck(); }
    int Entries() override { return m_state->state.numMoves; }

    std::string CheckCards() override
    {
        i32 seen[5][14] = {};
        for (i32 id = 1; id <= 13; ++id) {
            const SolStack& pile = *m_state->Pile(id);
            for (i32 i = 0; i < pile.Size(); ++i) {
                const CardCode c = pile.cards[i];
                if (GetSuit(c) < 1 || GetSuit(c) > 4 || GetRank(c) < 1 || GetRank(c) > 13)
                    return "a card that is no card in " + Name(id);
                ++seen[GetSuit(c)][GetRank(c)];
                if (!pile.faceUp[i] && (id < KlondikeSearchState::kFirstHand || id >= KlondikeSearchState::kFirstFoundation))
                    return "a face-down card in " + Name(id);
            }
        }
        for (i32 s = 1; s <= 4; ++s)
            for (i32 r = 1; r <= 13; ++r)
                if (seen[s][r] != 1)
                    return (seen[s][r] ? "a card doubled: " : "a card lost: ") + SolverCardText(MakeCard(r, s));
        if (m_faceDownMoved) {
            m_faceDownMoved = false;
            return "a face-down card moved";
        }
        return {};
    }

private:
    static std::string Name(i32 id)
    {
        if (id == KlondikeSearchState::kWaste)
            return "d11";
        if (id >= KlondikeSearchState::kFirstFoundation)
            return "f" + std::to_string(7 + id - KlondikeSearchState::kFirstFoundation);
        if (id >= KlondikeSearchState::kFirstHand)
            return "t" + std::to_string(id - KlondikeSearchState::kFirstHand);
        return "s";
    }

    std::unique_ptr<KlondikeSearchState> m_state;
    bool m_faceDownMoved = false;
};

}  // namespace

std::string SolverCardText(CardCode card) { return SimCardText(card); }

std::unique_ptr<SolverSimGame> MakeSolverSimGame(int id, SolSearchRules* rules)
{
    switch (id) {
    case 21:
        return std::make_unique<KlondikeSim>(rules);
    default:
        return nullptr;
    }
}
