#pragma once
// The rule tests of the games that lay the whole deck open: the pile counts of a table, a
// table laid card by card, the deck given a known order, and a move the player could make now.
#include "games/solitaire/rules/SolRulesHarness.h"

#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolSimulator.h"

#include <algorithm>
#include <vector>

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;

struct LaidCard {
    i32 pile;
    i32 rank;
    i32 suit;
};

class OpenDeckTest : public SolRulesTest {
public:
    std::vector<i32> Counts(i32 first, i32 last)
    {
        std::vector<i32> counts;
        for (i32 p = first; p <= last; ++p)
            counts.push_back(P(p).Size());
        return counts;
    }
    i32 FaceDown(i32 pile)
    {
        i32 n = 0;
        for (i32 k = 0; k < P(pile).Size(); ++k)
            n += P(pile).At(k)->IsFaceUp() ? 0 : 1;
        return n;
    }
    // An empty table of the game with the cards laid as listed, bottom first.
    Solitaire_Game& Table(i32 id, i32 options, const std::vector<LaidCard>& cards)
    {
        Make(id, options);
        Bare();
        for (const LaidCard& c : cards)
            Lay(c.pile, c.rank, c.suit);
        return *game;
    }
    // The deck's order from index 0: rank and suit of each card in turn.
    void OrderDeck(const std::vector<std::pair<i32, i32>>& cards)
    {
        for (size_t i = 0; i < cards.size(); ++i) {
            SolCard* card = game->deck->At(static_cast<i32>(i));
            card->SetRank(cards[i].first);
            card->SetSuit(cards[i].second);
        }
    }
    // Whether the settings applied now ask for a new deal.
    bool RedealsOnApply(i32 id, i32 options)
    {
        context->Settings()[SOL_OFFSET_OPTIONS + id] = static_cast<u8>(options);
        table->pending.clear();
        game->RefreshHands();
        const bool redeal = std::find(table->pending.begin(), table->pending.end(), SOL_SCRIPT_NEW_GAME) !=
                            table->pending.end();
        table->pending.clear();
        return redeal;
    }
    // Plays the first drag the table offers; false when there is none.
    bool MakeAMove()
    {
        for (const SolSimMove& m : ListSimulatorMoves(*game))
            if (m.kind == SolSimMove::Drag && Drag(m.card, m.to))
                return true;
        return false;
    }
    // Rank and suit of every card, pile by pile.
    std::vector<std::vector<std::pair<i32, i32>>> Layout()
    {
        std::vector<std::vector<std::pair<i32, i32>>> all;
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
            all.emplace_back();
            for (i32 k = 0; k < P(p).Size(); ++k)
                all.back().emplace_back(P(p).At(k)->GetRank(), P(p).At(k)->GetSuit());
        }
        return all;
    }
};
