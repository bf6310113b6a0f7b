#include "games/solitaire/rules/SolSimTwoDeck.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/AcesKings.h"
#include "games/solitaire/rules/Alhambra.h"
#include "games/solitaire/rules/Batsford.h"
#include "games/solitaire/rules/Colorado.h"
#include "games/solitaire/rules/FortyThieves.h"
#include "games/solitaire/rules/MtOlympus.h"
#include "games/solitaire/rules/RedBlack.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Sultan.h"
#include "games/solitaire/rules/Terrace.h"

#include <memory>
#include <string>
#include <vector>

namespace {

bool StockHolds(Solitaire_Game& g) { return g.stock && g.stock->Size() > 0; }

SolHand* Target(Solitaire_Game& g, const SolSimMove& m)
{
    return m.kind == SolSimMove::Drag || m.kind == SolSimMove::Click ? g.GetHand(m.to) : nullptr;
}

// Whether the card already lies on a card its pile builds it on: moving it gains nothing.
bool Settled(const SolCard* card)
{
    SolHand* from = card->hand;
    const i32 k = card->IndexInHand();
    return from && from->GetLayout() == SOL_PILE_TABLEAU && k >= 1 && from->At(k - 1)->IsFaceUp() &&
           from->FitsBuildRule(from->At(k - 1), const_cast<SolCard*>(card));
}

bool TurnsUp(const SolCard* card)
{
    const i32 k = card->IndexInHand();
    return k >= 1 && !card->hand->At(k - 1)->IsFaceUp();
}

// What a player does first: a card home, then a move that turns a face-down card up, then a card
// onto a column card it builds on, from the waste or leaving a card it did not build on; the
// random mover ignores the mark.
void MarkHomeThenBuild(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    // A whole column carried into an empty one, or a card carried from a card it builds on to
    // another column, changes nothing but places: with two packs every such card has a twin to go
    // to, and left in, the uniform pick carries runs to and fro until the move cap.
    std::erase_if(open, [&g](const SolSimMove& m) {
        SolHand* to = Target(g, m);
        if (!to || !m.card || !m.card->hand || m.card->hand->GetLayout() != SOL_PILE_TABLEAU ||
            to->GetLayout() != SOL_PILE_TABLEAU)
            return false;
        return (m.card->IndexInHand() == 0 && to->Size() == 0) || Settled(m.card);
    });
    for (i32 pass = 0; pass < 3; ++pass) {
        for (SolSimMove& m : open) {
            SolHand* to = Target(g, m);
            if (!to || !m.card || !m.card->hand)
                continue;
            const bool ontoCard = m.kind == SolSimMove::Drag && to->GetLayout() == SOL_PILE_TABLEAU && to->Size() > 0;
            const bool wanted = pass == 0   ? to->GetLayout() == SOL_PILE_FOUNDATION &&
                                                m.card->hand->GetLayout() != SOL_PILE_FOUNDATION
                                : pass == 1 ? m.kind == SolSimMove::Drag && TurnsUp(m.card)
                                            : ontoCard && !Settled(m.card);
            if (wanted) {
                m.marked = true;
                return;
            }
        }
    }
}

// The piles of a kind that are empty, by index.
std::vector<i32> EmptyPiles(Solitaire_Game& g, i32 first, i32 last)
{
    std::vector<i32> empty;
    for (i32 p = first; p < last; ++p)
        if (g.GetHand(p)->Size() == 0)
            empty.push_back(p);
    return empty;
}

// A game lost while a card off the foundations could still go home is a wrong end.
std::string LostWithCardForHome(Solitaire_Game& g)
{
    if (!g.gameOver || g.IsWon())
        return "";
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* from = g.GetHand(p);
        SolCard* c = from ? from->GetTopCard() : nullptr;
        if (!c || from->GetLayout() == SOL_PILE_FOUNDATION || !c->IsFaceUp())
            continue;
        for (i32 f = 0; f < Solitaire_Game::GetNumHands(); ++f)
            if (SolHand* home = g.GetHand(f); home && home->GetLayout() == SOL_PILE_FOUNDATION && home->CanAccept(c))
                return "a loss while " + SolSimCardText(c) + " could go home";
    }
    return "";
}

// Every foundation of first to last - 1 built in suit from its bottom card, up from the ace or
// down from the king.
bool BuiltInSuit(Solitaire_Game& g, i32 first, i32 last, bool up)
{
    for (i32 f = first; f < last; ++f) {
        SolHand* pile = g.GetHand(f);
        for (i32 k = 0; k < pile->Size(); ++k)
            if (pile->At(k)->GetSuit() != pile->At(0)->GetSuit() || pile->At(k)->GetRank() != (up ? k + 1 : 13 - k))
                return false;
    }
    return true;
}

// While the stock holds cards no column of first to last - 1 stays empty at a rest.
std::string ColumnLeftEmpty(Solitaire_Game& g, i32 first, i32 last)
{
    if (!StockHolds(g))
        return "";
    const std::vector<i32> empty = EmptyPiles(g, first, last);
    return empty.empty() ? "" : "a missing refill of t" + std::to_string(empty.front());
}

}  // namespace

void AddSolSimTwoDeckRules(i32 id, SolSimRuleSet& rules)
{
    if (id == FORTYTHIEVES_GAME_ID || id == BATSFORD_GAME_ID) {
        rules.moves = &MarkHomeThenBuild;
        rules.score = &CountSolFoundationCards;
        rules.won = &AreAllSolCardsHome;
        rules.stockCouldTurn = &StockHolds;
    }
    if (id == COLORADO_GAME_ID) {
        rules.moves = &MarkHomeThenBuild;
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) {
            return BuiltInSuit(g, Colorado::kUpFoundation, Colorado::kDownFoundation, true) &&
                   BuiltInSuit(g, Colorado::kDownFoundation, Colorado::kPiles, false) &&
                   CountSolFoundationCards(g) == 104;
        };
        rules.stockCouldTurn = &StockHolds;
        rules.check = [](Solitaire_Game& g) {
            std::string wrong = ColumnLeftEmpty(g, Colorado::kTableau, Colorado::kWaste);
            return wrong.empty() ? LostWithCardForHome(g) : wrong;
        };
    }
    if (id == REDBLACK_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (static_cast<RedBlack&>(g).ResetShown())
                open.push_back(SolSimMove::Of(SolSimMove::Reset));
            MarkHomeThenBuild(g, open);
        };
        rules.score = &CountSolFoundationCards;
        // Each foundation from its ace up by one rank, the colours alternating.
        rules.won = [](Solitaire_Game& g) {
            for (i32 f = RedBlack::kFoundation; f < RedBlack::kPiles; ++f) {
                SolHand* pile = g.GetHand(f);
                for (i32 k = 0; k < pile->Size(); ++k)
                    if (pile->At(k)->GetRank() != k + 1 ||
                        (k > 0 && pile->At(k)->GetColor() == pile->At(k - 1)->GetColor()))
                        return false;
            }
            return CountSolFoundationCards(g) == 104;
        };
        rules.stockCouldTurn = [](Solitaire_Game& g) { return StockHolds(g) || !static_cast<RedBlack&>(g).redealUsed; };
        rules.check = [](Solitaire_Game& g) {
            const bool feeds = StockHolds(g) || g.GetHand(RedBlack::kWaste)->Size() > 0;
            const std::vector<i32> empty = EmptyPiles(g, RedBlack::kTableau, RedBlack::kWaste);
            if (feeds && !empty.empty())
                return "a missing refill of t" + std::to_string(empty.front());
            return LostWithCardForHome(g);
        };
    }
    if (id == SULTAN_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (static_cast<Sultan&>(g).ResetShown())
                open.push_back(SolSimMove::Of(SolSimMove::Reset));
            MarkHomeThenBuild(g, open);
        };
        rules.score = &CountSolFoundationCards;
        // Each foundation one rank a card from its bottom card in suit, round the corner.
        rules.won = [](Solitaire_Game& g) {
            for (i32 f = Sultan::kFoundation; f < Sultan::kPiles; ++f) {
                SolHand* pile = g.GetHand(f);
                for (i32 k = 0; k < pile->Size(); ++k)
                    if (pile->At(k)->GetSuit() != pile->At(0)->GetSuit() ||
                        pile->At(k)->GetRank() != (pile->At(0)->GetRank() - 1 + k) % 13 + 1)
                        return false;
            }
            return CountSolFoundationCards(g) == 104;
        };
        rules.stockCouldTurn = [](Solitaire_Game& g) { return StockHolds(g) || g.passes < Sultan::kResets; };
        rules.check = &LostWithCardForHome;
    }
    if (id == ACESKINGS_GAME_ID) {
        // A card between two foundations of one direction only changes places, and one that came
        // from a foundation would go back: the auto mover's first click home would carry it to
        // and fro for ever.
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            auto up = [](i32 p) { return p < AcesKings::kDownFoundation; };
            std::erase_if(open, [&](const SolSimMove& m) {
                SolHand* to = Target(g, m);
                SolHand* from = m.card ? m.card->hand : nullptr;
                if (!to || !from || from->GetLayout() != SOL_PILE_FOUNDATION || to->GetLayout() != SOL_PILE_FOUNDATION)
                    return false;
                SolHand* before = g.GetHand(m.card->Newest().fromHand);
                return up(from->GetHandNumber()) == up(m.to) || (before && before->GetLayout() == SOL_PILE_FOUNDATION);
            });
            MarkHomeThenBuild(g, open);
        };
        rules.score = &CountSolFoundationCards;
        // By rank alone: up from the ace on 7-10, down from the king on 11-14.
        rules.won = [](Solitaire_Game& g) {
            for (i32 f = AcesKings::kUpFoundation; f < AcesKings::kPiles; ++f) {
                SolHand* pile = g.GetHand(f);
                for (i32 k = 0; k < pile->Size(); ++k)
                    if (pile->At(k)->GetRank() != (f < AcesKings::kDownFoundation ? k + 1 : 13 - k))
                        return false;
            }
            return CountSolFoundationCards(g) == 104;
        };
        rules.stockCouldTurn = &StockHolds;
        rules.check = [](Solitaire_Game& g) {
            const std::string wrong = ColumnLeftEmpty(g, AcesKings::kCells, AcesKings::kWaste);
            return wrong.empty() ? LostWithCardForHome(g) : wrong;
        };
    }
    if (id == TERRACE_GAME_ID) {
        rules.moves = &MarkHomeThenBuild;
        rules.score = &CountSolFoundationCards;
        // Each foundation from the base rank up round the corner, the colours alternating.
        rules.won = [](Solitaire_Game& g) {
            for (i32 f = Terrace::kFoundation; f < Terrace::kPiles; ++f) {
                SolHand* pile = g.GetHand(f);
                for (i32 k = 0; k < pile->Size(); ++k)
                    if (pile->At(k)->GetRank() != (pile->emptyRank - 1 + k) % 13 + 1 ||
                        (k > 0 && pile->At(k)->GetColor() == pile->At(k - 1)->GetColor()))
                        return false;
            }
            return CountSolFoundationCards(g) == 104;
        };
        rules.stockCouldTurn = [](Solitaire_Game& g) {
            return StockHolds(g) && static_cast<Terrace&>(g).GetBaseRank() > 0;
        };
        rules.baseRank = [](Solitaire_Game& g) { return static_cast<Terrace&>(g).GetBaseRank(); };
        // An undo keeps the base rank but takes the refills back, so columns may stand empty
        // after one: a column is wrong empty only when it held cards at the last rest and no undo
        // came between.
        struct Rest {
            i32 counter = 0;
            std::vector<i32> sizes;
        };
        auto last = std::make_shared<Rest>();
        rules.check = [last](Solitaire_Game& g) -> std::string {
            const i32 base = static_cast<Terrace&>(g).GetBaseRank();
            const bool undone = g.deck->moveCounter < last->counter;
            std::vector<i32> sizes;
            for (i32 t = Terrace::kTableau; t < Terrace::kWaste; ++t)
                sizes.push_back(g.GetHand(t)->Size());
            const std::vector<i32> before = last->sizes;
            last->counter = g.deck->moveCounter;
            last->sizes = sizes;
            for (i32 f = Terrace::kFoundation; f < Terrace::kPiles; ++f) {
                SolHand* pile = g.GetHand(f);
                if (pile->emptyRank != base || (pile->Size() > 0 && pile->At(0)->GetRank() != base))
                    return "a wrong base rank on f" + std::to_string(f);
            }
            const bool feeds = StockHolds(g) || g.GetHand(Terrace::kWaste)->Size() > 0;
            for (size_t t = 0; base > 0 && feeds && !undone && t < sizes.size() && t < before.size(); ++t)
                if (sizes[t] == 0 && before[t] > 0)
                    return "a missing refill of t" + std::to_string(t);
            return LostWithCardForHome(g);
        };
    }
    if (id == MTOLYMPUS_GAME_ID) {
        rules.moves = &MarkHomeThenBuild;
        rules.score = &CountSolFoundationCards;
        // Each foundation in suit by twos from its ace or deuce.
        rules.won = [](Solitaire_Game& g) {
            for (i32 f = MtOlympus::kAceFoundation; f < MtOlympus::kPiles; ++f) {
                SolHand* pile = g.GetHand(f);
                const i32 base = f < MtOlympus::kDeuceFoundation ? 1 : 2;
                for (i32 k = 0; k < pile->Size(); ++k)
                    if (pile->At(k)->GetSuit() != pile->At(0)->GetSuit() || pile->At(k)->GetRank() != base + 2 * k)
                        return false;
            }
            return CountSolFoundationCards(g) == 104;
        };
        rules.stockCouldTurn = &StockHolds;
        rules.check = [](Solitaire_Game& g) {
            const std::string wrong = ColumnLeftEmpty(g, MtOlympus::kTableau, MtOlympus::kColumns);
            return wrong.empty() ? LostWithCardForHome(g) : wrong;
        };
    }
    if (id == ALHAMBRA_GAME_ID) {
        // A card home first, then a reserve's card onto the waste pile, then the slot's.
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (static_cast<Alhambra&>(g).ResetShown())
                open.push_back(SolSimMove::Of(SolSimMove::Reset));
            for (i32 pass = 0; pass < 3; ++pass)
                for (SolSimMove& m : open) {
                    if (m.kind != SolSimMove::Click || !m.card || !m.card->hand)
                        continue;
                    SolHand* to = g.GetHand(m.to);
                    const bool home = to && to->GetLayout() == SOL_PILE_FOUNDATION;
                    const bool reserve = m.card->hand->GetLayout() == SOL_PILE_RESERVE;
                    if (pass == 0 ? home : pass == 1 ? !home && reserve : !home) {
                        m.marked = true;
                        return;
                    }
                }
        };
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) {
            return BuiltInSuit(g, Alhambra::kUpFoundation, Alhambra::kDownFoundation, true) &&
                   BuiltInSuit(g, Alhambra::kDownFoundation, Alhambra::kPiles, false) &&
                   CountSolFoundationCards(g) == 104;
        };
        rules.stockCouldTurn = [](Solitaire_Game& g) { return StockHolds(g) || g.passes < Alhambra::kResets; };
        // The cards an undone reset laid back on the waste pile go to the stock one undo each.
        rules.undoMayDiffer = [](Solitaire_Game& g) {
            const Alhambra& a = static_cast<Alhambra&>(g);
            return g.deck->moveCounter >= a.reRecordedFrom && g.deck->moveCounter < a.reRecordedTo;
        };
        rules.check = &LostWithCardForHome;
    }
    if (id == FORTYTHIEVES_GAME_ID || id == BATSFORD_GAME_ID)
        rules.check = &LostWithCardForHome;
}
