#include "games/solitaire/rules/SolSimRules.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettingsPage.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Baroness.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/Clock.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/Eliminator.h"
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/Nestor.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/Spider.h"
#include "games/solitaire/rules/Triplets.h"
#include "games/solitaire/rules/TwoPkSpider.h"
#include "games/solitaire/rules/Yukon.h"

#include <algorithm>
#include <functional>
#include <string>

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
// A player's choice of a card: the left button pressed and released on it.
void ChooseSolCard(SolCard* card)
{
    card->Press(card->GetX() + 1, card->GetY() + 1, false);
    card->Release();
}

std::string Named(Solitaire_Game& g, const SolCard* card)
{
    return (card->hand ? SolPileName(g, card->hand->GetHandNumber()) : "?") + " " + SolSimCardText(card);
}

std::string Place(Solitaire_Game& g, const SolCard* card)
{
    return card->hand ? SolPileName(g, card->hand->GetHandNumber()) + ":" + std::to_string(card->IndexInHand()) : "?";
}

// A group of cards chosen in turn, named in the order chosen.
SolSimMove Group(Solitaire_Game& g, const char* word, std::vector<SolCard*> cards)
{
    SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet, cards.front());
    move.words = word;
    for (SolCard* card : cards)
        move.words += " " + Named(g, card);
    move.make = [cards] {
        for (SolCard* card : cards)
            ChooseSolCard(card);
    };
    return move;
}

// The games played by choosing cards move nothing by a right click or a drag.
void DropPlainMoves(std::vector<SolSimMove>& open)
{
    open.erase(std::remove_if(open.begin(), open.end(),
                              [](const SolSimMove& m) { return m.kind == SolSimMove::Click || m.kind == SolSimMove::Drag; }),
               open.end());
}

// The mover's order: a king, then the group that frees the most cards, then the stock.
void MarkBest(std::vector<SolSimMove>& open, const std::vector<i32>& freed)
{
    i32 best = -1;
    size_t at = 0;
    for (size_t i = 0, group = 0; i < open.size(); ++i) {
        if (open[i].kind != SolSimMove::RuleSet)
            continue;
        const i32 value = open[i].words.rfind("king ", 0) == 0 ? 1000 : freed[group];
        if (value > best) {
            best = value;
            at = i;
        }
        ++group;
    }
    if (best >= 0) {
        open[at].marked = true;
        return;
    }
    for (SolSimMove& m : open)
        if (m.kind == SolSimMove::StockDeal) {
            m.marked = true;
            return;
        }
}

// The cards a pile's top card covers: one freed when it leaves.
i32 Buried(const SolCard* card) { return card->hand && card->hand->Size() > 1 ? 1 : 0; }

void BaronessMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    DropPlainMoves(open);
    std::vector<SolCard*> tops;
    for (i32 p = 0; p < Baroness::kPiles; ++p)
        if (SolCard* top = p == Baroness::kDiscard ? nullptr : g.GetHand(p)->GetTopCard())
            tops.push_back(top);
    std::vector<i32> freed;
    for (SolCard* card : tops)
        if (card->GetRank() == 13) {
            open.push_back(Group(g, "king", {card}));
            freed.push_back(0);
        }
    for (size_t i = 0; i < tops.size(); ++i)
        for (size_t j = i + 1; j < tops.size(); ++j)
            if (tops[i]->GetRank() + tops[j]->GetRank() == 13) {
                open.push_back(Group(g, "pair", {tops[i], tops[j]}));
                freed.push_back(Buried(tops[i]) + Buried(tops[j]));
            }
    MarkBest(open, freed);
}

void PyramidMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    DropPlainMoves(open);
    auto& py = static_cast<Pyramid&>(g);
    const std::vector<SolCard*> free = py.Candidates();
    // The pyramid cards a group uncovers, and a waste card that shows the one under it.
    auto frees = [&](std::vector<const SolCard*> group) {
        i32 n = 0;
        SolHand* pyramid = g.GetHand(Pyramid::kPyramid);
        for (i32 k = 0; k < pyramid->Size(); ++k) {
            const SolCard* c = pyramid->At(k);
            if (!Pyramid::IsCovered(c))
                continue;
            auto gone = [&](const SolCard* link) {
                return !link || std::find(group.begin(), group.end(), link) != group.end();
            };
            n += gone(c->coveringCard1) && gone(c->coveringCard2) ? 1 : 0;
        }
        for (const SolCard* c : group)
            n += c->hand != pyramid && c->hand->GetLayout() != SOL_PILE_RESERVE ? Buried(c) : 0;
        return n;
    };
    std::vector<i32> freed;
    for (SolCard* card : free)
        if (card->GetRank() == 13) {
            open.push_back(Group(g, "king", {card}));
            freed.push_back(0);
        }
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j)
            if (free[i]->GetRank() + free[j]->GetRank() == 13) {
                open.push_back(Group(g, "pair", {free[i], free[j]}));
                freed.push_back(frees({free[i], free[j]}));
            }
    MarkBest(open, freed);
}

void NestorMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    DropPlainMoves(open);
    std::vector<SolCard*> tops;
    for (i32 p = 0; p < Nestor::kDiscard; ++p)
        if (SolCard* top = g.GetHand(p)->GetTopCard())
            tops.push_back(top);
    std::vector<i32> freed;
    for (size_t i = 0; i < tops.size(); ++i)
        for (size_t j = i + 1; j < tops.size(); ++j)
            if (tops[i]->GetRank() == tops[j]->GetRank()) {
                open.push_back(Group(g, "pair", {tops[i], tops[j]}));
                freed.push_back(Buried(tops[i]) + Buried(tops[j]));
            }
    MarkBest(open, freed);
}

void TripletsMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    DropPlainMoves(open);
    auto& t = static_cast<Triplets&>(g);
    std::vector<i32> freed;
    for (i32 i = 0; i < Triplets::kFans; ++i) {
        SolCard* a = g.GetHand(i)->GetTopCard();
        for (i32 j = i + 1; a && j < Triplets::kFans; ++j) {
            SolCard* b = g.GetHand(j)->GetTopCard();
            for (i32 k = j + 1; b && k < Triplets::kFans; ++k) {
                SolCard* c = g.GetHand(k)->GetTopCard();
                if (t.IsTriplet(a, b, c)) {
                    open.push_back(Group(g, "triplet", {a, b, c}));
                    freed.push_back(Buried(a) + Buried(b) + Buried(c));
                }
            }
        }
    }
    MarkBest(open, freed);
}

void GapsMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    DropPlainMoves(open);
    auto& gaps = static_cast<Gaps&>(g);
    i32 best = 0;
    size_t marked = open.size() + 1000;
    for (i32 gr = 0; gr < Gaps::kRows; ++gr) {
        SolHand* gapRow = g.GetHand(gr);
        for (i32 gc = 0; gc < gapRow->Size(); ++gc) {
            SolCard* gap = gapRow->At(gc);
            if (!Gaps::IsGap(gap))
                continue;
            for (i32 r = 0; r < Gaps::kRows; ++r)
                for (i32 c = 0; c < g.GetHand(r)->Size(); ++c) {
                    SolCard* card = g.GetHand(r)->At(c);
                    if (!gaps.CanFillGap(card, gap))
                        continue;
                    SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet, card);
                    move.words = "fill " + Place(g, card) + " " + Place(g, gap);
                    move.make = [card, gap] {
                        ChooseSolCard(card);
                        ChooseSolCard(gap);
                    };
                    // A fill that lengthens a row's run from its 2 first, then one that moves the
                    // card standing in the way of a run, which leaves the gap where the run goes on.
                    const i32 run = gaps.KeptRun(gr);
                    const bool extends = run > 0 && gc == run && gapRow->At(gc - 1)->GetSuit() == card->GetSuit();
                    const i32 own = gaps.KeptRun(r);
                    const bool unblocks = own > 0 && c == own && own < 12;
                    const i32 value = extends ? 2 : unblocks ? 1 : 0;
                    if (value > best) {
                        best = value;
                        marked = open.size();
                    }
                    open.push_back(std::move(move));
                }
        }
    }
    if (marked < open.size())
        open[marked].marked = true;
    const bool fills = std::any_of(open.begin(), open.end(), [](const SolSimMove& m) { return m.kind == SolSimMove::RuleSet; });
    // A re-deal only when no card fits a gap.
    if (fills)
        open.erase(std::remove_if(open.begin(), open.end(), [](const SolSimMove& m) { return m.kind == SolSimMove::ReDeal; }),
                   open.end());
    // Stuck with no re-deal left: a card chosen runs the end test.
    if (open.empty() && !g.gameOver) {
        for (i32 c = 0; c < g.GetHand(0)->Size(); ++c) {
            SolCard* card = g.GetHand(0)->At(c);
            if (Gaps::IsGap(card))
                continue;
            SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet, card);
            move.words = "click " + Place(g, card) + " 1 none " + SolSimCardText(card);
            move.make = [card] { ChooseSolCard(card); };
            open.push_back(std::move(move));
            break;
        }
    }
}

// The cards on the table: in a pile, or in the stock.
i32 CardsLeft(Solitaire_Game& g)
{
    i32 n = g.stock ? g.stock->Size() : 0;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
        if (SolHand* pile = g.GetHand(p); pile && pile->GetLayout() != SOL_PILE_FOUNDATION)
            n += pile->Size();
    return n;
}

bool StockHolds(Solitaire_Game& g) { return g.stock && g.stock->Size() > 0; }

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
    if (id == BARONESS_GAME_ID) {
        rules.moves = &BaronessMoves;
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return CardsLeft(g) == 0; };
        rules.stockCouldTurn = &StockHolds;
    }
    if (id == PYRAMID_GAME_ID) {
        rules.moves = &PyramidMoves;
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) {
            return CountSolFoundationCards(g) == 52 || (!g.GetRuleOption(1) && g.GetHand(Pyramid::kPyramid)->Size() == 0);
        };
        rules.stockCouldTurn = &StockHolds;
    }
    if (id == NESTOR_GAME_ID) {
        rules.moves = &NestorMoves;
        rules.score = &CountSolFoundationCards;
        rules.won = [](Solitaire_Game& g) { return CardsLeft(g) == 0; };
    }
    if (id == TRIPLETS_GAME_ID) {
        rules.moves = &TripletsMoves;
        rules.score = [](Solitaire_Game& g) {
            const i32 n = CountSolFoundationCards(g);
            for (i32 p = 0; n == 51 && p < Triplets::kFans; ++p)
                if (g.GetHand(p)->Size() == 1 && g.GetHand(p)->At(0)->GetRank() == 13)
                    return TRIPLETS_KING_BONUS;
            return n;
        };
        rules.won = [](Solitaire_Game& g) { return CardsLeft(g) == 1; };
    }
    if (id == GAPS_GAME_ID) {
        rules.moves = &GapsMoves;
        rules.deckAfterReDeal = true;
        // Each row's run from its 2, counted afresh.
        rules.score = [](Solitaire_Game& g) {
            i32 n = 0;
            for (i32 r = 0; r < Gaps::kRows; ++r) {
                SolHand* row = g.GetHand(r);
                if (row->Size() == 0 || row->At(0)->GetRank() != 2)
                    continue;
                i32 k = 1;
                while (k < row->Size() && row->At(k)->GetSuit() == row->At(0)->GetSuit() && row->At(k)->GetRank() == k + 2)
                    ++k;
                n += k;
            }
            return n;
        };
        rules.won = [](Solitaire_Game& g) {
            for (i32 r = 0; r < Gaps::kRows; ++r)
                for (i32 k = 0; k < 12; ++k)
                    if (g.GetHand(r)->At(k)->GetRank() != k + 2 ||
                        g.GetHand(r)->At(k)->GetSuit() != g.GetHand(r)->At(0)->GetSuit())
                        return false;
            return true;
        };
    }
    if (id == CLOCK_GAME_ID) {
        // One card moves at a time: its right click is the move.
        rules.moves = [](Solitaire_Game&, std::vector<SolSimMove>& open) {
            open.erase(std::remove_if(open.begin(), open.end(), [](const SolSimMove& m) { return m.kind == SolSimMove::Drag; }),
                       open.end());
        };
        rules.score = [](Solitaire_Game& g) { return 52 - CardsLeft(g); };
        rules.won = [](Solitaire_Game& g) { return CardsLeft(g) == 4; };
        rules.takesCardsOff = true;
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
