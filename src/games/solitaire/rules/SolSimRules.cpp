#include "games/solitaire/rules/SolSimRules.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettingsPage.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/Eliminator.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/Spider.h"
#include "games/solitaire/rules/TwoPkSpider.h"
#include "games/solitaire/rules/Yukon.h"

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

bool AreAllSolCardsHomeRound(Solitaire_Game& game)
{
    i32 base = 0;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = game.GetHand(p);
        if (!pile || pile->GetLayout() != SOL_PILE_FOUNDATION || pile->Size() == 0)
            continue;
        if (base == 0)
            base = pile->At(0)->GetRank();
        for (i32 k = 0; k < pile->Size(); ++k) {
            const SolCard* card = pile->At(k);
            if (card->GetRank() != (base - 1 + k) % 13 + 1 || card->GetSuit() != pile->At(0)->GetSuit())
                return false;
        }
    }
    return CountSolFoundationCards(game) == game.deck->Size();
}

namespace {

// The first open move the test wants marked for the auto mover.
void MarkFirst(std::vector<SolSimMove>& open, const std::function<bool(const SolSimMove&)>& wanted)
{
    for (SolSimMove& m : open) {
        if (wanted(m)) {
            m.marked = true;
            return;
        }
    }
}

bool Uncovers(const SolSimMove& m)
{
    const i32 k = m.card && m.card->hand ? m.card->IndexInHand() : -1;
    return m.kind == SolSimMove::Drag && k >= 1 && !m.card->hand->At(k - 1)->IsFaceUp();
}

// The games whose reserve refills their columns: a shown reset button is a move, and the auto
// mover plays the reserve's card first, as a player works the reserve down.
template <class Game>
void ReserveGameMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    if (static_cast<Game&>(g).ResetShown())
        open.push_back(SolSimMove::Of(SolSimMove::Reset));
    MarkFirst(open, [&g](const SolSimMove& m) {
        return m.kind == SolSimMove::Drag && m.card && m.card->hand == g.GetHand(Game::kReserve);
    });
}

}  // namespace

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
    // The Spider family's choice: a move that keeps a run in one suit, else one that turns a
    // face-down card up; Scorpion's the latter.
    auto uncovers = [](const SolSimMove& m) {
        const i32 k = m.card && m.card->hand ? m.card->IndexInHand() : -1;
        return m.kind == SolSimMove::Drag && k >= 1 && !m.card->hand->At(k - 1)->IsFaceUp();
    };
    // A card already on the next higher card of its suit gains nothing by moving to another: the
    // mover would carry it back and forth.
    auto inSuit = [](Solitaire_Game& g, const SolSimMove& m) {
        SolHand* to = m.kind == SolSimMove::Drag ? g.GetHand(m.to) : nullptr;
        SolCard* top = to ? to->GetTopCard() : nullptr;
        if (!top || !m.card || !m.card->hand || top->GetSuit() != m.card->GetSuit())
            return false;
        const i32 k = m.card->IndexInHand();
        const SolCard* under = k > 0 ? m.card->hand->At(k - 1) : nullptr;
        return !under || !under->IsFaceUp() || under->GetSuit() != m.card->GetSuit() ||
               under->GetRank() != m.card->GetRank() + 1;
    };
    auto mark = [](std::vector<SolSimMove>& open, const std::function<bool(const SolSimMove&)>& wanted) {
        for (SolSimMove& m : open) {
            if (wanted(m)) {
                m.marked = true;
                return true;
            }
        }
        return false;
    };
    if (id == SPIDER_GAME_ID || id == TWOPK_SPIDER_GAME_ID) {
        rules.moves = [=](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (!mark(open, [&](const SolSimMove& m) { return inSuit(g, m); }))
                mark(open, uncovers);
        };
    } else if (id == SCORPION_GAME_ID) {
        // Else a move that leaves something behind: a whole pile carried onto another gains
        // nothing.
        auto leavesCards = [](const SolSimMove& m) {
            return m.kind == SolSimMove::Drag && m.card && m.card->hand && m.card->IndexInHand() > 0;
        };
        rules.moves = [=](Solitaire_Game&, std::vector<SolSimMove>& open) {
            if (!mark(open, uncovers))
                mark(open, leavesCards);
        };
    } else if (id == GOLF_GAME_ID) {
        // Six columns deal six cards onto piles of five.
        rules.dealPastCapacity = [](Solitaire_Game& g) { return g.GetRuleOption(0); };
    } else if (id == ELIMINATOR_GAME_ID) {
        // A card onto a started foundation keeps the empty ones for the bonus and the cell free.
        auto ontoStarted = [](Solitaire_Game& g, const SolSimMove& m) {
            SolHand* to = m.kind == SolSimMove::Drag || m.kind == SolSimMove::Click ? g.GetHand(m.to) : nullptr;
            return to && to->GetLayout() == SOL_PILE_FOUNDATION && to->Size() > 0 && m.card &&
                   m.card->hand != g.GetHand(Eliminator::kCell);
        };
        auto fromCell = [](Solitaire_Game& g, const SolSimMove& m) {
            return m.card && m.card->hand == g.GetHand(Eliminator::kCell) && m.to >= Eliminator::kFoundation;
        };
        rules.moves = [=](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (!mark(open, [&](const SolSimMove& m) { return fromCell(g, m); }))
                mark(open, [&](const SolSimMove& m) { return ontoStarted(g, m); });
        };
    }
    if (id == CANFIELD_GAME_ID) {
        rules.moves = &ReserveGameMoves<Canfield>;
        rules.score = &CountSolFoundationCards;
        rules.won = &AreAllSolCardsHomeRound;
        // Redeals are unlimited: a waste of two cards or more always turns again, and a stock
        // with cards turns until a pass through it has brought no card into play.
        rules.stockCouldTurn = [](Solitaire_Game& g) {
            return g.GetHand(Canfield::kWaste)->Size() > 1 || (g.stock && g.stock->Size() > 0 && !g.stockRecycled);
        };
    }
    if (id == EAGLE_GAME_ID) {
        rules.moves = &ReserveGameMoves<Eagle>;
        rules.score = &CountSolFoundationCards;
        rules.won = &AreAllSolCardsHomeRound;
        // The stock turns while it holds cards, and once more until the one redeal is used.
        rules.stockCouldTurn = [](Solitaire_Game& g) {
            return (g.stock && g.stock->Size() > 0) || !static_cast<Eagle&>(g).redealt;
        };
    }
    if (id == YUKON_GAME_ID) {
        // A player turns a face-down card up first.
        rules.moves = [](Solitaire_Game&, std::vector<SolSimMove>& open) { MarkFirst(open, &Uncovers); };
        rules.score = &CountSolFoundationCards;
        rules.won = &AreAllSolCardsHome;
    }
    return rules;
}

std::vector<u8> SolSimAllOptions(i32 id, u8 byte)
{
    std::vector<u8> all;
    if (id == KLONDIKE_GAME_ID) {
        constexpr u8 kKlondikeBits = 0x1F;
        for (u8 variant : {0x01, 0x02, 0x04, 0x08})
            all.push_back(static_cast<u8>((byte & ~kKlondikeBits) | variant));
        return all;
    }
    // The game's own rule bits only: the byte's higher bits are the hints and highlights.
    const i32 count = GetSolRuleOptionCountOf(id);
    const u8 ruleBits = static_cast<u8>(count > 0 ? (1 << count) - 1 : 0);
    const i32 winnable = SolSimWinnableBit(id);
    const u8 free = static_cast<u8>(ruleBits & ~(winnable >= 0 ? 1 << winnable : 0));
    for (u32 bits = 0; bits <= ruleBits; ++bits)
        if ((bits & ~free) == 0)
            all.push_back(static_cast<u8>((byte & ~ruleBits) | bits));
    return all;
}
