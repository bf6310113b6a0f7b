#include "games/solitaire/rules/SolSimRules.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Klondike.h"

#include <functional>

i32 CountSolFoundationCards(Solitaire_Game& game)
{
    i32 n = 0;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
        if (SolHand* pile = game.GetHand(p); pile && pile->GetLayout() == SOL_PILE_FOUNDATION)
            n += pile->Size();
    return n;
}

bool AreAllSolCardsHome(Solitaire_Game& game)
{
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = game.GetHand(p);
        if (!pile || pile->GetLayout() != SOL_PILE_FOUNDATION)
            continue;
        for (i32 k = 0; k < pile->Size(); ++k) {
            const SolCard* card = pile->At(k);
            if (card->GetRank() != k + 1 || card->GetSuit() != pile->At(0)->GetSuit())
                return false;
        }
    }
    return CountSolFoundationCards(game) == game.deck->Size();
}

SolSimRuleSet SolSimRulesOf(i32 id)
{
    SolSimRuleSet rules;
    rules.counters = [id](Solitaire_Game&) { return GetSolRuleSetCounters(id); };
    if (id == KLONDIKE_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (static_cast<Klondike&>(g).ResetShown())
                open.push_back(SolSimMove::Of(SolSimMove::Reset));
            // What a player does first: a move that turns a face-down card up, else a play from
            // the waste onto a column. The auto mover takes it; the random one ignores it.
            auto uncovers = [](const SolSimMove& m) {
                const i32 k = m.card && m.card->hand ? m.card->IndexInHand() : -1;
                return m.kind == SolSimMove::Drag && k >= 1 && !m.card->hand->At(k - 1)->IsFaceUp();
            };
            auto fromWaste = [&g](const SolSimMove& m) {
                return m.kind == SolSimMove::Drag && m.card && m.card->hand == g.GetHand(Klondike::kWaste);
            };
            for (auto wanted : {std::function<bool(const SolSimMove&)>(uncovers),
                                std::function<bool(const SolSimMove&)>(fromWaste)}) {
                for (SolSimMove& m : open) {
                    if (wanted(m)) {
                        m.marked = true;
                        return;
                    }
                }
            }
        };
        rules.score = &CountSolFoundationCards;
        rules.won = &AreAllSolCardsHome;
        // The stock turns while it holds cards, until a pass through it has brought no card
        // into play.
        rules.stockCouldTurn = [](Solitaire_Game& g) { return g.stock && g.stock->Size() > 0 && !g.stockRecycled; };
    }
    return rules;
}

std::vector<u8> SolSimAllOptions(i32 id, u8 byte)
{
    constexpr u8 kRuleBits = 0x1F;
    std::vector<u8> all;
    if (id == KLONDIKE_GAME_ID) {
        for (u8 variant : {0x01, 0x02, 0x04, 0x08})
            all.push_back(static_cast<u8>((byte & ~kRuleBits) | variant));
        return all;
    }
    const i32 winnable = SolSimWinnableBit(id);
    const u8 free = static_cast<u8>(kRuleBits & ~(winnable >= 0 ? 1 << winnable : 0));
    for (u32 bits = 0; bits <= kRuleBits; ++bits)
        if ((bits & ~free) == 0)
            all.push_back(static_cast<u8>((byte & ~kRuleBits) | bits));
    return all;
}
