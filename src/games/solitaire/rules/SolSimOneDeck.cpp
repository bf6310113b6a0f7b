// The simulator's rules of the one-deck stock, reserve and fan games.
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Betsy.h"
#include "games/solitaire/rules/Bristol.h"
#include "games/solitaire/rules/Calculation.h"
#include "games/solitaire/rules/Flower.h"
#include "games/solitaire/rules/FourSeasons.h"
#include "games/solitaire/rules/LaBelleLucie.h"
#include "games/solitaire/rules/Shamrock.h"
#include "games/solitaire/rules/SolOpenDeck.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Strategy.h"

#include <algorithm>
#include <functional>

namespace {

bool IsPile(Solitaire_Game& g, i32 p, i32 kind)
{
    SolHand* pile = p >= 0 ? g.GetHand(p) : nullptr;
    return pile && pile->GetLayout() == kind;
}

bool Home(Solitaire_Game& g, const SolSimMove& m)
{
    return (m.kind == SolSimMove::Click || m.kind == SolSimMove::Drag) && IsPile(g, m.to, SOL_PILE_FOUNDATION);
}

bool OntoColumnCard(Solitaire_Game& g, const SolSimMove& m)
{
    return m.kind == SolSimMove::Drag && IsPile(g, m.to, SOL_PILE_TABLEAU) && g.GetHand(m.to)->Size() > 0;
}

bool FromKind(const SolSimMove& m, i32 kind) { return m.card && m.card->hand && m.card->hand->GetLayout() == kind; }

// The card already lies on a card its pile builds on: moving it on gains nothing.
bool Settled(const SolSimMove& m)
{
    SolHand* from = m.card ? m.card->hand : nullptr;
    const i32 k = from ? m.card->IndexInHand() : -1;
    return from && from->GetLayout() == SOL_PILE_TABLEAU && k >= 1 && from->FitsBuildRule(from->At(k - 1), m.card);
}

// Moves that only shuffle the columns about are dropped, so that a table with nothing better
// left ends rather than wandering to the cap: a card that already lies on one it builds on moved
// to another column, and a column's only card moved to an empty column.
void DropShuffles(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    auto shuffle = [&g](const SolSimMove& m) {
        if ((m.kind != SolSimMove::Drag && m.kind != SolSimMove::Click) || !IsPile(g, m.to, SOL_PILE_TABLEAU) ||
            !FromKind(m, SOL_PILE_TABLEAU))
            return false;
        const bool alone = m.card->hand->Size() == 1 && g.GetHand(m.to)->Size() == 0;
        return alone || Settled(m);
    };
    open.erase(std::remove_if(open.begin(), open.end(), shuffle), open.end());
}

bool Mark(std::vector<SolSimMove>& open, const std::function<bool(const SolSimMove&)>& wanted)
{
    for (SolSimMove& m : open) {
        if (wanted(m)) {
            m.marked = true;
            return true;
        }
    }
    return false;
}

// A player's first choices where a stock or reserve feeds the columns: a card home, a card from
// a waste or reserve onto a column's card, a column's card that does not already lie on one it
// builds on onto another.
void MarkFeedMove(Solitaire_Game& g, std::vector<SolSimMove>& open, i32 feedKind)
{
    if (Mark(open, [&](const SolSimMove& m) { return Home(g, m); }))
        return;
    if (Mark(open, [&](const SolSimMove& m) { return OntoColumnCard(g, m) && FromKind(m, feedKind); }))
        return;
    if (Mark(open, [&](const SolSimMove& m) {
            return OntoColumnCard(g, m) && FromKind(m, SOL_PILE_TABLEAU) && !Settled(m);
        }))
        return;
    Mark(open, [](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal; });
}

bool StockHolds(Solitaire_Game& g) { return g.stock && g.stock->Size() > 0; }

// Every card home, each foundation climbing by step ranks from its bottom card (wrapping past the
// king), in suit when asked; from a card of bottomRank unless it is 0.
bool FoundationsClimb(Solitaire_Game& g, i32 count, bool inSuit, i32 bottomRank)
{
    i32 home = 0;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = g.GetHand(p);
        if (!pile || pile->GetLayout() != SOL_PILE_FOUNDATION || pile->Size() == 0)
            continue;
        const SolCard* bottom = pile->At(0);
        if (bottomRank && bottom->GetRank() != bottomRank)
            return false;
        for (i32 k = 1; k < pile->Size(); ++k) {
            const SolCard* card = pile->At(k);
            if (card->GetRank() != (bottom->GetRank() - 1 + k) % 13 + 1 || (inSuit && card->GetSuit() != bottom->GetSuit()))
                return false;
        }
        home += pile->Size();
    }
    return home == count;
}

}  // namespace

bool SolSimOneDeckRules(i32 id, SolSimRuleSet& rules)
{
    if (id == BRISTOL_GAME_ID || id == FLOWER_GAME_ID || id == LABELLELUCIE_GAME_ID || id == SHAMROCK_GAME_ID ||
        id == FOURSEASONS_GAME_ID)
        rules.prune = &DropShuffles;
    if (id == BRISTOL_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) { MarkFeedMove(g, open, SOL_PILE_WASTE); };
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return FoundationsClimb(g, 52, g.GetOption(1), 1); };
        rules.stockCouldTurn = &StockHolds;
        return true;
    }
    if (id == CALCULATION_GAME_ID) {
        // Home first; else the waste card onto the heap whose top card it will precede on a
        // foundation, else onto an empty heap, else the heap with the fewest cards.
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            auto& calc = static_cast<Calculation&>(g);
            if (Mark(open, [&](const SolSimMove& m) { return Home(g, m); }))
                return;
            auto precedes = [&](const SolSimMove& m) {
                SolCard* top = m.kind == SolSimMove::Drag && IsPile(g, m.to, SOL_PILE_TABLEAU) ? g.GetHand(m.to)->GetTopCard()
                                                                                              : nullptr;
                if (!top || !FromKind(m, SOL_PILE_WASTE))
                    return false;
                for (i32 f = Calculation::kFoundation; f < Calculation::kPiles; ++f) {
                    const i32 next = calc.NextRank(f);
                    if (next == m.card->GetRank()) {
                        const i32 step = CalcHand::FoundationStep(f);
                        const i32 after = next + step > 13 ? next + step - 13 : next + step;
                        if (next != 13 && top->GetRank() == after)
                            return true;
                    }
                }
                return false;
            };
            if (Mark(open, precedes))
                return;
            if (Mark(open, [&](const SolSimMove& m) {
                    return m.kind == SolSimMove::Drag && IsPile(g, m.to, SOL_PILE_TABLEAU) && g.GetHand(m.to)->Size() == 0;
                }))
                return;
            SolSimMove* fewest = nullptr;
            for (SolSimMove& m : open)
                if (m.kind == SolSimMove::Drag && FromKind(m, SOL_PILE_WASTE) && IsPile(g, m.to, SOL_PILE_TABLEAU) &&
                    (!fewest || g.GetHand(m.to)->Size() < g.GetHand(fewest->to)->Size()))
                    fewest = &m;
            if (fewest)
                fewest->marked = true;
            else
                Mark(open, [](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal; });
        };
        rules.score = [](Solitaire_Game& g) { return CountSolFoundationCards(g) + 4; };
        rules.won = [](Solitaire_Game& g) { return CountSolFoundationCards(g) == 48 && g.GetHand(Calculation::kWaste)->Size() == 0; };
        rules.fixedCard = [](const SolCard* card) { return IsSolFixedCard(card, Calculation::kBase, 4); };
        rules.stockCouldTurn = &StockHolds;
        return true;
    }
    if (id == BETSY_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (static_cast<Betsy&>(g).ResetShown())
                open.push_back(SolSimMove::Of(SolSimMove::Reset));
            if (!Mark(open, [&](const SolSimMove& m) { return Home(g, m); }))
                Mark(open, [](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal || m.kind == SolSimMove::Reset; });
        };
        // The four first cards lie on the foundations from the start.
        rules.score = [](Solitaire_Game& g) { return CountSolFoundationCards(g) + 4; };
        rules.won = [](Solitaire_Game& g) { return CountSolFoundationCards(g) == 48; };
        rules.fixedCard = [](const SolCard* card) { return IsSolFixedCard(card, Betsy::kKeys, 4); };
        rules.stockCouldTurn = [](Solitaire_Game& g) {
            return StockHolds(g) || (g.GetHand(Betsy::kWaste)->Size() > 1 && g.passes < Betsy::kPassesAllowed);
        };
        return true;
    }
    if (id == STRATEGY_GAME_ID) {
        // Home first; else the waste card onto a column whose top card is above it, the nearest
        // rank, else an empty column, else any.
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (Mark(open, [&](const SolSimMove& m) { return Home(g, m); }))
                return;
            SolSimMove* best = nullptr;
            i32 bestGap = 99;
            for (SolSimMove& m : open) {
                if (m.kind != SolSimMove::Drag || !FromKind(m, SOL_PILE_WASTE) || !IsPile(g, m.to, SOL_PILE_TABLEAU))
                    continue;
                SolCard* top = g.GetHand(m.to)->GetTopCard();
                const i32 gap = top ? top->GetRank() > m.card->GetRank() ? top->GetRank() - m.card->GetRank() : 50 : 20;
                if (gap < bestGap) {
                    bestGap = gap;
                    best = &m;
                }
            }
            if (best)
                best->marked = true;
        };
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return FoundationsClimb(g, 52, true, 1); };
        rules.stockCouldTurn = &StockHolds;
        return true;
    }
    if (id == FLOWER_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) { MarkFeedMove(g, open, SOL_PILE_RESERVE); };
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return FoundationsClimb(g, 52, true, 1); };
        rules.pileAsSet = [](i32 p) { return p == Flower::kBouquet; };
        return true;
    }
    if (id == LABELLELUCIE_GAME_ID) {
        // Home first, then a fan's card onto another fan unless it already lies on its own next
        // card; the re-deal once nothing else is left.
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (Mark(open, [&](const SolSimMove& m) { return Home(g, m); }))
                return;
            if (Mark(open, [&](const SolSimMove& m) { return OntoColumnCard(g, m) && !Settled(m); }))
                return;
            Mark(open, [](const SolSimMove& m) { return m.kind == SolSimMove::ReDeal; });
        };
        rules.deckAfterReDeal = true;
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return FoundationsClimb(g, 52, true, 1); };
        rules.stockCouldTurn = [](Solitaire_Game& g) { return g.passes < static_cast<LaBelleLucie&>(g).ReDealsAllowed(); };
        return true;
    }
    if (id == SHAMROCK_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (Mark(open, [&](const SolSimMove& m) { return Home(g, m); }))
                return;
            Mark(open, [&](const SolSimMove& m) { return OntoColumnCard(g, m) && m.card->IndexInHand() > 0; });
        };
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return FoundationsClimb(g, 52, true, g.GetOption(0) ? 1 : 0); };
        rules.baseRank = [](Solitaire_Game& g) {
            return SolFoundationBaseRank(g, Shamrock::kFoundation, Shamrock::kPiles - Shamrock::kFoundation);
        };
        return true;
    }
    if (id == FOURSEASONS_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) { MarkFeedMove(g, open, SOL_PILE_WASTE); };
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return FoundationsClimb(g, 52, true, g.GetHand(FourSeasons::kFoundation)->emptyRank); };
        rules.stockCouldTurn = &StockHolds;
        rules.baseRank = [](Solitaire_Game& g) {
            return SolFoundationBaseRank(g, FourSeasons::kFoundation, FourSeasons::kPiles - FourSeasons::kFoundation);
        };
        return true;
    }
    return false;
}
