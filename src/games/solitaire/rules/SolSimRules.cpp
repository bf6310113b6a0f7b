#include "games/solitaire/rules/SolSimRules.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettingsPage.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/Baroness.h"
#include "games/solitaire/rules/Bowling.h"
#include "games/solitaire/rules/BelCastle.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/Clock.h"
#include "games/solitaire/rules/CribSquare.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/Eight.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/Eliminator.h"
#include "games/solitaire/rules/EuchreSol.h"
#include "games/solitaire/rules/Fortress.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/Nestor.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/PokrSquare.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/SeaHaven.h"
#include "games/solitaire/rules/Slide.h"
#include "games/solitaire/rules/SolSimTwoDeck.h"
#include "games/solitaire/rules/Spider.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "games/solitaire/rules/Triplets.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/rules/SolArcadeRound.h"
#include "games/solitaire/rules/TwoPkSpider.h"
#include "games/solitaire/rules/Yukon.h"
#include "games/solitaire/rules/Zip.h"
#include "veklib/vekCheckBox.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_set>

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
// The grids' mover: the drag of the turned card to the cell whose lines gain most, judged by the
// cards already there (a rank matched counts most, then a suit, then a rank near enough for a
// straight); a card that fits nowhere goes to the discard pile while it has room.
template <class LinesOf>
void MarkGridMove(Solitaire_Game& g, std::vector<SolSimMove>& open, i32 cells, i32 discard, LinesOf linesOf)
{
    i32 best = -1;
    SolSimMove* chosen = nullptr;
    SolSimMove* toDiscard = nullptr;
    for (SolSimMove& m : open) {
        if (m.kind != SolSimMove::Drag || !m.card)
            continue;
        if (m.to == discard) {
            toDiscard = &m;
            continue;
        }
        if (m.to < 0 || m.to >= cells)
            continue;
        i32 gain = 0;
        for (const std::vector<i32>& line : linesOf(m.to)) {
            for (i32 cell : line) {
                const SolCard* there = g.GetHand(cell)->GetTopCard();
                if (!there)
                    continue;
                const i32 apart = there->GetRank() > m.card->GetRank() ? there->GetRank() - m.card->GetRank()
                                                                       : m.card->GetRank() - there->GetRank();
                gain += there->GetRank() == m.card->GetRank() ? 6 : there->GetSuit() == m.card->GetSuit() ? 2 : 0;
                gain += apart > 0 && apart < 5 ? 1 : 0;
            }
        }
        if (gain > best) {
            best = gain;
            chosen = &m;
        }
    }
    if (toDiscard && best < 2)
        chosen = toDiscard;
    if (chosen)
        chosen->marked = true;
}

// Slide's grid as ranks (0 an empty cell) after the next card goes in: placed in a cell, or slid
// into a row from side 0 or 1 as the slide buttons do; then the number of column sets it holds.
i32 SlideSetsAfter(Solitaire_Game& g, i32 cell, i32 side, i32 row, i32 rank)
{
    i32 r[Slide::kCells];
    for (i32 i = 0; i < Slide::kCells; ++i) {
        const SolCard* card = g.GetHand(i)->GetTopCard();
        r[i] = card ? card->GetRank() : 0;
    }
    if (cell >= 0) {
        r[cell] = rank;
    } else {
        const i32 first = Slide::kRowCells * row, last = first + Slide::kRowCells - 1;
        if (side == 0) {
            i32 gap = last;
            for (i32 k = first; k < last; ++k)
                if (r[k] == 0) {
                    gap = k;
                    break;
                }
            for (i32 k = gap; k > first; --k)
                r[k] = r[k - 1];
            r[first] = rank;
        } else {
            i32 gap = first;
            for (i32 k = last; k > first; --k)
                if (r[k] == 0) {
                    gap = k;
                    break;
                }
            for (i32 k = gap; k < last; ++k)
                r[k] = r[k + 1];
            r[last] = rank;
        }
    }
    i32 sets = 0;
    for (i32 c = 0; c < Slide::kRowCells; ++c)
        for (i32 top = 0; top < 2; ++top) {
            const i32 a = c + Slide::kRowCells * top;
            if (r[a] && r[a] == r[a + 6] && r[a] == r[a + 12]) {
                ++sets;
                r[a] = r[a + 6] = r[a + 12] = 0;
            }
        }
    return sets;
}

void SlideMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    // A right click places the card as a drag does, in more undo steps: the drag stands for both.
    open.erase(std::remove_if(open.begin(), open.end(), [](const SolSimMove& m) { return m.kind == SolSimMove::Click; }),
               open.end());
    SolCard* next = g.GetHand(Slide::kNext)->GetTopCard();
    if (!next)
        return;
    for (i32 side = 0; side < 2; ++side)
        for (i32 row = 0; row < Slide::kRows; ++row) {
            SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet);
            move.words = "slide " + std::to_string(side) + " " + std::to_string(row);
            move.make = [&g, side, row] { static_cast<Slide&>(g).SlideRow(side, row); };
            open.push_back(move);
        }
    // Sets first; else a placement in an empty cell, which pushes nothing out.
    i32 best = 0;
    SolSimMove* chosen = nullptr;
    SolSimMove* place = nullptr;
    for (SolSimMove& m : open) {
        i32 sets = 0;
        if (m.kind == SolSimMove::Drag && m.to >= 0 && m.to < Slide::kCells) {
            sets = SlideSetsAfter(g, m.to, 0, 0, next->GetRank());
            place = place ? place : &m;
        } else if (m.kind == SolSimMove::RuleSet) {
            sets = SlideSetsAfter(g, -1, m.words[6] - '0', m.words[8] - '0', next->GetRank());
        }
        if (sets > best) {
            best = sets;
            chosen = &m;
        }
    }
    if (!chosen)
        chosen = place;
    if (chosen)
        chosen->marked = true;
}

// Euchre Solitaire: while trump is not named, taking the turned card up or passing and naming one
// of the other suits, alone or not. The mover takes up with three trumps in hand (the left bower
// one of them), else names the suit it holds most of, and leads trump while it holds the right
// bower.
void EuchreSolMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    auto& e = static_cast<EuchreSol&>(g);
    const SolCard* up = g.GetHand(EuchreSol::kTurnedUp)->GetTopCard();
    auto trumpsHeld = [&g](i32 trump) {
        i32 n = 0;
        for (i32 i = 0; i < EuchreSol::kHandPiles; ++i)
            if (const SolCard* card = g.GetHand(i)->GetTopCard())
                n += EuchreSol::TrickCard(card, trump).suit == trump ? 1 : 0;
        return n;
    };
    if (g.trumpSuit == -1 && e.passTakeDialog && e.passTakeDialog->IsOpen() && up) {
        open.clear();
        const i32 turned = up->GetSuit();
        i32 bestSuit = -1, bestHeld = -1;
        for (const bool alone : {false, true}) {
            SolSimMove take = SolSimMove::Of(SolSimMove::RuleSet);
            take.words = alone ? "trump take alone" : "trump take";
            take.make = [&e, alone] {
                if (alone)
                    e.passTakeDialog->aloneBox->Check();
                e.passTakeDialog->takeButton->Click();
            };
            take.marked = !alone && trumpsHeld(turned) >= 3;
            open.push_back(take);
            for (i32 suit = 0; suit < 4; ++suit) {
                if (suit == turned)
                    continue;
                SolSimMove pass = SolSimMove::Of(SolSimMove::RuleSet);
                pass.words = std::string("trump pass ") + "SCDH"[suit] + (alone ? " alone" : "");
                pass.make = [&e, alone, suit] {
                    if (alone)
                        e.passTakeDialog->aloneBox->Check();
                    e.passTakeDialog->passButton->Click();
                    if (e.pickTrumpDialog)
                        e.pickTrumpDialog->suitButtons[suit]->Click();
                };
                open.push_back(pass);
                if (!alone && trumpsHeld(suit) > bestHeld) {
                    bestHeld = trumpsHeld(suit);
                    bestSuit = suit;
                }
            }
        }
        if (trumpsHeld(turned) < 3)
            for (SolSimMove& m : open)
                m.marked = m.words == std::string("trump pass ") + "SCDH"[bestSuit];
        return;
    }
    // Only the player's cards move, onto the play spot.
    open.erase(std::remove_if(open.begin(), open.end(),
                              [](const SolSimMove& m) {
                                  return m.kind != SolSimMove::Drag || m.to != EuchreSol::kPlay;
                              }),
               open.end());
    if (!g.playerLeads || g.GetHand(EuchreSol::kLed)->Size() != 0)
        return;
    bool right = false;
    for (const SolSimMove& m : open)
        right = right || (m.card->GetRank() == 11 && m.card->GetSuit() == g.trumpSuit);
    for (SolSimMove& m : open)
        if (right && EuchreSol::TrickCard(m.card, g.trumpSuit).suit == g.trumpSuit) {
            m.marked = true;
            break;
        }
}

// The turned card aimed at a pin by its rank, low ranks at the head pin: a new pin nearest the aim
// first, then a filled pin of its rank (it knocks nothing down), else the miss pile.
void BowlingMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    const SolCard* turned = g.GetHand(Bowling::kTurned)->GetTopCard();
    if (!turned)
        return;
    const i32 aim = (turned->GetRank() - 1) * 9 / 12;
    i32 best = 0;
    SolSimMove* chosen = nullptr;
    for (SolSimMove& m : open) {
        if (m.kind != SolSimMove::Drag || m.card != turned || m.to < 0)
            continue;
        i32 worth = 1;
        if (m.to < Bowling::kPins)
            worth = g.GetHand(m.to)->Size() > 0 ? 2 : 20 - std::abs(m.to - aim);
        if (worth > best) {
            best = worth;
            chosen = &m;
        }
    }
    if (chosen)
        chosen->marked = true;
}

// Bowler 0's game counted afresh from the pins of its balls, as ten-pin bowling counts it.
i32 BowlingGameTotal(const Bowler& bowler)
{
    std::vector<i32> rolls;
    for (i32 f = 0; f < Bowler::kFrames; ++f) {
        const BowlingFrame& frame = *bowler.frames[f];
        rolls.push_back(frame.pins[0]);
        if (f < Bowler::kFrames - 1 && frame.IsStrike())
            continue;
        rolls.push_back(frame.pins[1]);
        if (f == Bowler::kFrames - 1 && frame.pins[0] + frame.pins[1] >= 10)
            rolls.push_back(frame.pins[2]);
    }
    i32 total = 0;
    size_t r = 0;
    for (i32 f = 0; f < Bowler::kFrames && r < rolls.size(); ++f) {
        auto at = [&rolls](size_t k) { return k < rolls.size() ? rolls[k] : 0; };
        if (at(r) == 10) {
            total += 10 + at(r + 1) + at(r + 2);
            r += 1;
        } else if (at(r) + at(r + 1) == 10) {
            total += 10 + at(r + 2);
            r += 2;
        } else {
            total += at(r) + at(r + 1);
            r += 2;
        }
    }
    return total;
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

// A left press and release on a card, which the arcade games take as their play.
SolSimMove Press(Solitaire_Game& g, SolCard* card)
{
    SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet, card);
    move.words = "press " + Place(g, card) + " " + SolSimCardText(card);
    move.make = [card] { ChooseSolCard(card); };
    return move;
}

// The end-round button, the arcade mover's last resort.
SolSimMove EndRoundButton()
{
    SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet);
    move.words = "button";
    move.make = [] {
        if (Solitaire_Game* game = solGame; game && game->newGameButton)
            game->newGameButton->Click();
    };
    return move;
}

// An arcade table: the game's own moves first, then the stock's turn, and the button only when
// nothing else is open. The auto mover takes the best of its own, else the stock.
void ArcadeMoves(std::vector<SolSimMove>& open, std::vector<SolSimMove> own, const std::vector<i32>& value)
{
    DropPlainMoves(open);
    i32 best = -1;
    size_t at = 0;
    for (size_t i = 0; i < own.size(); ++i)
        if (value[i] > best) {
            best = value[i];
            at = i;
        }
    if (!own.empty())
        own[at].marked = true;
    else
        for (SolSimMove& m : open)
            if (m.kind == SolSimMove::StockDeal)
                m.marked = true;
    for (SolSimMove& m : own)
        open.push_back(std::move(m));
    if (open.empty())
        open.push_back(EndRoundButton());
}

// The free tower cards that fit the waste; the mover plays the one that frees the most cards.
void TritowersMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    auto& t = static_cast<Tritowers&>(g);
    SolHand* towers = g.GetHand(Tritowers::kTowers);
    std::vector<SolSimMove> own;
    std::vector<i32> freed;
    for (i32 k = 0; k < towers->Size(); ++k) {
        SolCard* card = towers->At(k);
        if (!t.IsPlayable(card))
            continue;
        i32 n = 0;
        for (i32 j = 0; j < towers->Size(); ++j) {
            const SolCard* c = towers->At(j);
            const bool left = !c->coveringCard1 || c->coveringCard1 == card;
            const bool right = !c->coveringCard2 || c->coveringCard2 == card;
            n += c != card && !Tritowers::IsFree(c) && left && right ? 1 : 0;
        }
        own.push_back(Press(g, card));
        freed.push_back(n);
    }
    ArcadeMoves(open, std::move(own), freed);
}

// The sets of free cards (the waste's among them) that make eleven; the mover takes the one
// with the most tableau cards.
void ElevenUpMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    auto& e = static_cast<ElevenUp&>(g);
    std::vector<SolCard*> free;
    SolHand* tableau = g.GetHand(ElevenUp::kTableau);
    for (i32 k = 0; k < tableau->Size(); ++k)
        if (!ElevenUp::IsCovered(tableau->At(k)))
            free.push_back(tableau->At(k));
    if (SolCard* waste = g.GetHand(ElevenUp::kWaste)->GetTopCard())
        free.push_back(waste);
    std::vector<SolSimMove> own;
    std::vector<i32> fromTableau;
    std::vector<SolCard*> chosen;
    std::function<void(size_t, i32)> search = [&](size_t from, i32 sum) {
        if (sum == 11) {
            own.push_back(Group(g, "eleven", chosen));
            i32 n = 0;
            for (const SolCard* c : chosen)
                n += c->hand == tableau ? 1 : 0;
            fromTableau.push_back(n);
            return;
        }
        for (size_t i = from; i < free.size() && chosen.size() < 6; ++i) {
            if (sum + free[i]->GetRank() > 11)
                continue;
            chosen.push_back(free[i]);
            search(i + 1, sum + free[i]->GetRank());
            chosen.pop_back();
        }
    };
    if (e.selection.empty())
        search(0, 0);
    ArcadeMoves(open, std::move(own), fromTableau);
}

// The pairs of free cards (the waste's among them); the mover takes a pair of one rank first.
void TakeTwoMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    std::vector<SolCard*> free;
    SolHand* tableau = g.GetHand(TakeTwo::kTableau);
    for (i32 k = 0; k < tableau->Size(); ++k)
        if (!TakeTwo::IsCovered(tableau->At(k)))
            free.push_back(tableau->At(k));
    if (SolCard* waste = g.GetHand(TakeTwo::kWaste)->GetTopCard())
        free.push_back(waste);
    std::vector<SolSimMove> own;
    std::vector<i32> value;
    if (!g.selectedCard)
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j)
                if (const i32 match = TakeTwo::Match(free[i], free[j])) {
                    own.push_back(Group(g, "pair", {free[i], free[j]}));
                    value.push_back(match);
                }
    ArcadeMoves(open, std::move(own), value);
}

// The waste's card dragged onto a hand, as the mouse drags it.
void DragOnto(Solitaire_Game& g, SolCard* card, i32 pile)
{
    SolHand* target = g.GetHand(pile);
    const SolCard* top = target->GetTopCard();
    const i32 x = top ? top->GetX() : target->homeX, y = top ? top->GetY() : target->homeY;
    card->Press(card->GetX() + 1, card->GetY() + 1, false);
    card->MoveTo(x + 1, y + 1);
    card->Release();
}

// The waste's card onto a hand it keeps at 21 or under, or to the discards; the mover takes a
// 21, then a fifth card under 21, then the highest total, and discards only when no hand takes
// the card. With neither, a drop that busts (what a careless player tries) or the button.
void ZipMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    DropPlainMoves(open);
    SolCard* card = g.GetHand(Zip::kWaste)->GetTopCard();
    std::vector<SolSimMove> own;
    std::vector<i32> value;
    std::vector<SolSimMove> busts;
    for (i32 h = 0; card && h < Zip::kHands; ++h) {
        SolHand* hand = g.GetHand(h);
        const i32 sum = Zip::PlainSum(*hand) + std::min(card->GetRank(), 10);
        SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet, card);
        move.make = [&g, card, h] { DragOnto(g, card, h); };
        if (sum > 21) {
            move.words = "bust " + SolPileName(g, h) + " " + SolSimCardText(card);
            busts.push_back(std::move(move));
            continue;
        }
        move.words = "drag " + SolPileName(g, Zip::kWaste) + ":0 1 " + SolPileName(g, h) + " " + SolSimCardText(card);
        // The hand's blackjack count with the card, an ace 11 where it fits.
        bool ace = card->GetRank() == 1;
        for (i32 k = 0; k < hand->Size(); ++k)
            ace = ace || hand->At(k)->GetRank() == 1;
        const i32 best = ace && sum + 10 <= 21 ? sum + 10 : sum;
        own.push_back(std::move(move));
        value.push_back(best == 21 ? 1000 : hand->Size() == 4 ? 500 : best);
    }
    if (card && g.GetHand(Zip::kDiscard)->Size() < Zip::kDiscards) {
        SolSimMove move = SolSimMove::Of(SolSimMove::Click, card, Zip::kDiscard);
        own.push_back(std::move(move));
        value.push_back(-1);
    }
    // The stock turns only onto an empty waste, which the waste's refill never leaves at rest.
    if (card)
        open.erase(std::remove_if(open.begin(), open.end(), [](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal; }),
                   open.end());
    const bool stuck = own.empty();
    ArcadeMoves(open, std::move(own), value);
    if (stuck) {
        if (std::none_of(open.begin(), open.end(), [](const SolSimMove& m) { return m.words == "button"; }))
            open.push_back(EndRoundButton());
        for (SolSimMove& m : open)
            m.marked = m.words == "button";
        for (SolSimMove& m : busts)
            open.push_back(std::move(m));
    }
}

// The waste's card onto any hand, or the round's one discard; the mover takes a 21, then the
// highest total that stands, discards rather than bust, and busts only when nothing else is left.
void FunMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    DropPlainMoves(open);
    SolCard* card = g.GetHand(Fun::kWaste)->GetTopCard();
    if (card)
        open.erase(std::remove_if(open.begin(), open.end(), [](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal; }),
                   open.end());
    std::vector<SolSimMove> own;
    std::vector<i32> value;
    for (i32 h = 0; card && h < Fun::kHands; ++h) {
        SolHand* hand = g.GetHand(h);
        i32 sum = std::min(card->GetRank(), 10);
        bool ace = card->GetRank() == 1;
        for (i32 k = 0; k < hand->Size(); ++k) {
            sum += std::min(hand->At(k)->GetRank(), 10);
            ace = ace || hand->At(k)->GetRank() == 1;
        }
        const i32 best = ace && sum + 10 <= 21 ? sum + 10 : sum;
        SolSimMove move = SolSimMove::Of(SolSimMove::RuleSet, card);
        move.words = "drag " + SolPileName(g, Fun::kWaste) + ":0 1 " + SolPileName(g, h) + " " + SolSimCardText(card);
        move.make = [&g, card, h] { DragOnto(g, card, h); };
        own.push_back(std::move(move));
        value.push_back(best == 21 ? 1000 : best > 21 ? -1000 : best);
    }
    if (card && g.GetHand(Fun::kDiscard)->Size() == 0) {
        own.push_back(SolSimMove::Of(SolSimMove::Click, card, Fun::kDiscard));
        value.push_back(-1);
    }
    ArcadeMoves(open, std::move(own), value);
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

namespace {

bool IsOpenDeckGame(i32 id)
{
    for (i32 open : {BAKERSDOZEN_GAME_ID, BELCASTLE_GAME_ID, EIGHT_GAME_ID, FORTRESS_GAME_ID, FREECELL_GAME_ID,
                     PENGUIN_GAME_ID, SEAHAVEN_GAME_ID})
        if (open == id)
            return true;
    return false;
}

// Every card home, each foundation climbing by one rank from its bottom card: from an ace unless
// the game turns the corner from king to ace, in suit unless the game builds regardless of it.
bool AreAllCardsHomeFromBase(Solitaire_Game& game, bool fromAce, bool inSuit)
{
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = game.GetHand(p);
        if (!pile || pile->GetLayout() != SOL_PILE_FOUNDATION || pile->Size() == 0)
            continue;
        const SolCard* bottom = pile->At(0);
        if (fromAce && bottom->GetRank() != 1)
            return false;
        for (i32 k = 1; k < pile->Size(); ++k) {
            const SolCard* card = pile->At(k);
            if (card->GetRank() != (bottom->GetRank() - 1 + k) % 13 + 1 || (inSuit && card->GetSuit() != bottom->GetSuit()))
                return false;
        }
    }
    return CountSolFoundationCards(game) == game.deck->Size();
}

// What a player of an open deck does first: a card home, a card out of a free cell onto a
// column's card, else a card onto a column's card that does not already lie on a card it builds
// on; with uncoverHome, before that last one, a move that uncovers a card that can go home, then
// one that turns a face-down card up. The random mover ignores the mark.
void MarkOpenDeckMove(Solitaire_Game& g, std::vector<SolSimMove>& open, bool uncoverHome)
{
    auto ontoCard = [&g](const SolSimMove& m) {
        SolHand* to = m.kind == SolSimMove::Drag && m.card && m.card->hand ? g.GetHand(m.to) : nullptr;
        return to && to->GetLayout() == SOL_PILE_TABLEAU && to->Size() > 0;
    };
    auto fromCell = [](const SolSimMove& m) { return m.card->hand->GetLayout() == SOL_PILE_RESERVE; };
    auto settled = [](const SolSimMove& m) {
        SolHand* from = m.card->hand;
        const i32 k = m.card->IndexInHand();
        return from->GetLayout() == SOL_PILE_TABLEAU && k >= 1 && from->At(k - 1)->IsFaceUp() &&
               from->FitsBuildRule(from->At(k - 1), m.card);
    };
    auto home = [&g](const SolSimMove& m) {
        SolHand* to = g.GetHand(m.to);
        return m.kind == SolSimMove::Click && to && to->GetLayout() == SOL_PILE_FOUNDATION;
    };
    auto uncovers = [&g](const SolSimMove& m) {
        const i32 k = m.card->IndexInHand();
        SolCard* below = k >= 1 ? m.card->hand->At(k - 1) : nullptr;
        for (i32 p = 0; below && p < Solitaire_Game::GetNumHands(); ++p) {
            SolHand* pile = g.GetHand(p);
            if (pile && pile->GetLayout() == SOL_PILE_FOUNDATION &&
                (pile->Size() > 0 ? pile->FitsBuildRule(pile->GetTopCard(), below) : below->GetRank() == 1))
                return true;
        }
        return false;
    };
    auto turnsUp = [](const SolSimMove& m) {
        const i32 k = m.card->IndexInHand();
        return k >= 1 && !m.card->hand->At(k - 1)->IsFaceUp();
    };
    for (i32 pass = 0; pass < 5; ++pass) {
        if ((pass == 2 || pass == 3) && !uncoverHome)
            continue;
        for (SolSimMove& m : open) {
            if (pass == 0   ? home(m)
                : pass == 1 ? ontoCard(m) && fromCell(m)
                : pass == 2 ? ontoCard(m) && !fromCell(m) && uncovers(m)
                : pass == 3 ? ontoCard(m) && turnsUp(m)
                            : ontoCard(m) && !fromCell(m) && !settled(m)) {
                m.marked = true;
                return;
            }
        }
    }
}

// The free-cell games' mover looks ahead: a depth-first search over the table, one card at a
// time, finds a line to the win, and the mover plays it while the table stays on it (an undo or a
// random choice puts it off the line: it searches again). A deal the search gives up on is played
// by the first choices above.
class FreeCellPlanner {
public:
    struct Rules {
        bool alternate;   // columns build down in alternate colours, else in suit
        bool kingsOnly;   // an empty column takes only a king
        i32 capacity;     // cards a column holds
    };
    explicit FreeCellPlanner(Rules rules) : m_rules(rules) {}

    void Mark(Solitaire_Game& g, std::vector<SolSimMove>& open)
    {
        const State now = Read(g);
        const std::string key = Key(now);
        size_t at = 0;
        while (at < m_line.size() && m_line[at].first != key)
            ++at;
        if (at == m_line.size()) {
            // A new deal is searched; a deal given up on stays so to its end.
            if (g.deck->moveCounter == 0 && key != m_gaveUpAt)
                m_gaveUp = false;
            const bool planned = !m_gaveUp && Plan(now);
            if (!planned) {
                if (!m_gaveUp)
                    m_gaveUpAt = key;
                m_gaveUp = true;
                return MarkOpenDeckMove(g, open, false);
            }
            at = 0;
        }
        const Step& step = m_line[at].second;
        for (SolSimMove& m : open) {
            SolHand* to = g.GetHand(m.to);
            if (!m.card || !to || (m.kind != SolSimMove::Click && m.kind != SolSimMove::Drag) ||
                Code(m.card) != step.card)
                continue;
            const i32 layout = to->GetLayout();
            const bool fits = step.kind == Step::Home    ? layout == SOL_PILE_FOUNDATION
                              : step.kind == Step::Cell  ? m.kind == SolSimMove::Drag && layout == SOL_PILE_RESERVE
                              : step.kind == Step::Empty ? m.kind == SolSimMove::Drag && layout == SOL_PILE_TABLEAU &&
                                                               to->Size() == 0
                                                         : m.kind == SolSimMove::Drag && m.to == step.column;
            if (fits) {
                m.marked = true;
                return;
            }
        }
        // Off the line after all: the next rest searches again.
        m_line.clear();
        MarkOpenDeckMove(g, open, false);
    }

private:
    // A card as suit * 16 + rank, 0 for none.
    struct State {
        std::vector<std::string> columns;
        std::string cells;
        u8 home[4] = {};
    };
    struct Step {
        enum Kind { Home, Cell, Empty, Column } kind;
        u8 card;
        i32 column;
    };
    static u8 Code(const SolCard* card) { return static_cast<u8>((card->GetSuit() & 3) * 16 + card->GetRank()); }
    static i32 Rank(u8 c) { return c & 15; }
    static i32 Suit(u8 c) { return c >> 4; }
    static bool Red(u8 c) { return Suit(c) >= 2; }

    static State Read(Solitaire_Game& g)
    {
        State state;
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
            SolHand* pile = g.GetHand(p);
            if (!pile)
                continue;
            if (pile->GetLayout() == SOL_PILE_TABLEAU) {
                std::string column;
                for (i32 k = 0; k < pile->Size(); ++k)
                    column += static_cast<char>(Code(pile->At(k)));
                state.columns.push_back(column);
            } else if (pile->GetLayout() == SOL_PILE_RESERVE) {
                state.cells += static_cast<char>(pile->Size() > 0 ? Code(pile->GetTopCard()) : 0);
            } else if (pile->GetLayout() == SOL_PILE_FOUNDATION && pile->Size() > 0) {
                const u8 top = Code(pile->GetTopCard());
                state.home[Suit(top)] = static_cast<u8>(Rank(top));
            }
        }
        return state;
    }
    // The same table whichever columns and cells the cards lie in.
    static std::string Key(const State& state)
    {
        std::string cells = state.cells;
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> columns = state.columns;
        std::sort(columns.begin(), columns.end());
        std::string key(reinterpret_cast<const char*>(state.home), 4);
        key += cells;
        for (const std::string& column : columns)
            key += '|' + column;
        return key;
    }
    bool Builds(u8 card, u8 onto) const
    {
        return Rank(onto) == Rank(card) + 1 && (m_rules.alternate ? Red(onto) != Red(card) : Suit(onto) == Suit(card));
    }
    bool Won(const State& state) const
    {
        return state.home[0] == 13 && state.home[1] == 13 && state.home[2] == 13 && state.home[3] == 13;
    }
    // The moves worth trying, the likeliest first.
    std::vector<Step> Steps(const State& state) const
    {
        std::vector<Step> steps;
        auto home = [&](u8 c) { return state.home[Suit(c)] == Rank(c) - 1; };
        for (u8 c : state.cells)
            if (c && home(c))
                steps.push_back({Step::Home, c, -1});
        for (const std::string& column : state.columns)
            if (!column.empty() && home(static_cast<u8>(column.back())))
                steps.push_back({Step::Home, static_cast<u8>(column.back()), -1});
        const bool cellFree = state.cells.find('\0') != std::string::npos;
        bool anyEmpty = false;
        for (const std::string& column : state.columns)
            anyEmpty = anyEmpty || column.empty();
        for (u8 c : state.cells)
            for (size_t j = 0; c && j < state.columns.size(); ++j)
                if (!state.columns[j].empty() && static_cast<i32>(state.columns[j].size()) < m_rules.capacity &&
                    Builds(c, static_cast<u8>(state.columns[j].back())))
                    steps.push_back({Step::Column, c, static_cast<i32>(j)});
        for (size_t i = 0; i < state.columns.size(); ++i) {
            const std::string& from = state.columns[i];
            if (from.empty())
                continue;
            const u8 c = static_cast<u8>(from.back());
            const bool settled = from.size() >= 2 && Builds(c, static_cast<u8>(from[from.size() - 2]));
            for (size_t j = 0; !settled && j < state.columns.size(); ++j)
                if (j != i && !state.columns[j].empty() &&
                    static_cast<i32>(state.columns[j].size()) < m_rules.capacity &&
                    Builds(c, static_cast<u8>(state.columns[j].back())))
                    steps.push_back({Step::Column, c, static_cast<i32>(j)});
        }
        if (anyEmpty) {
            for (u8 c : state.cells)
                if (c && (!m_rules.kingsOnly || Rank(c) == 13))
                    steps.push_back({Step::Empty, c, -1});
            for (const std::string& from : state.columns)
                if (from.size() >= 2 && (!m_rules.kingsOnly || Rank(static_cast<u8>(from.back())) == 13))
                    steps.push_back({Step::Empty, static_cast<u8>(from.back()), -1});
        }
        if (cellFree)
            for (const std::string& from : state.columns)
                if (!from.empty())
                    steps.push_back({Step::Cell, static_cast<u8>(from.back()), -1});
        return steps;
    }
    static State After(const State& state, const Step& step)
    {
        State next = state;
        const char card = static_cast<char>(step.card);
        const size_t cell = next.cells.find(card);
        if (cell != std::string::npos) {
            next.cells[cell] = '\0';
        } else {
            for (std::string& column : next.columns)
                if (!column.empty() && column.back() == card) {
                    column.pop_back();
                    break;
                }
        }
        if (step.kind == Step::Home) {
            next.home[Suit(step.card)] = static_cast<u8>(Rank(step.card));
        } else if (step.kind == Step::Cell) {
            next.cells[next.cells.find('\0')] = card;
        } else if (step.kind == Step::Column) {
            next.columns[static_cast<size_t>(step.column)] += card;
        } else {
            for (std::string& column : next.columns)
                if (column.empty()) {
                    column += card;
                    break;
                }
        }
        return next;
    }
    // A card that no card still out could want to be built on: in suit every one, in alternate
    // colours one whose lower cards of the other colour are home.
    bool Safe(const State& state, u8 c) const
    {
        if (!m_rules.alternate || Rank(c) <= 2)
            return true;
        for (i32 suit = 0; suit < 4; ++suit)
            if ((suit >= 2) != Red(c) && state.home[suit] < Rank(c) - 1)
                return false;
        return true;
    }
    // Higher is nearer the win: cards home, free cells and empty columns, fewer cards lying on
    // cards they do not build on.
    i32 Worth(const State& state) const
    {
        i32 worth = 0;
        for (u8 h : state.home)
            worth += 40 * h;
        for (char c : state.cells)
            worth += c ? 0 : 6;
        for (const std::string& column : state.columns) {
            if (column.empty())
                worth += 10;
            for (size_t k = 1; k < column.size(); ++k)
                if (!Builds(static_cast<u8>(column[k]), static_cast<u8>(column[k - 1])))
                    worth -= 4;
        }
        return worth;
    }
    // Best first over the tables met, from the likeliest; a safe card home is the only step tried.
    bool Plan(const State& start)
    {
        struct Node {
            State state;
            i32 parent;
            Step step;
        };
        std::vector<Node> nodes{{start, -1, {Step::Home, 0, -1}}};
        std::unordered_set<std::string> seen{Key(start)};
        std::priority_queue<std::pair<i32, i32>> open;
        open.emplace(Worth(start), 0);
        m_line.clear();
        while (!open.empty() && nodes.size() < kSearchLimit) {
            const i32 at = open.top().second;
            open.pop();
            if (Won(nodes[static_cast<size_t>(at)].state)) {
                for (i32 n = at; nodes[static_cast<size_t>(n)].parent >= 0; n = nodes[static_cast<size_t>(n)].parent) {
                    const Node& node = nodes[static_cast<size_t>(n)];
                    m_line.emplace_back(Key(nodes[static_cast<size_t>(node.parent)].state), node.step);
                }
                std::reverse(m_line.begin(), m_line.end());
                return true;
            }
            std::vector<Step> steps = Steps(nodes[static_cast<size_t>(at)].state);
            for (const Step& step : steps)
                if (step.kind == Step::Home && Safe(nodes[static_cast<size_t>(at)].state, step.card)) {
                    steps = {step};
                    break;
                }
            for (const Step& step : steps) {
                State next = After(nodes[static_cast<size_t>(at)].state, step);
                if (!seen.insert(Key(next)).second)
                    continue;
                const i32 worth = Worth(next);
                nodes.push_back({std::move(next), at, step});
                open.emplace(worth, static_cast<i32>(nodes.size()) - 1);
            }
        }
        return false;
    }

    static constexpr size_t kSearchLimit = 30000;
    Rules m_rules;
    std::vector<std::pair<std::string, Step>> m_line;  // the table before each step
    bool m_gaveUp = false;
    std::string m_gaveUpAt;  // the deal's first table
};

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
    if (const SolArcadeRound* round = FindSolArcadeRound(id)) {
        const SolArcadeRound r = *round;
        rules.nextRound = [r](i32 ended, i32 total, bool gameEnded) {
            if (gameEnded)
                return 1;
            return ended == r.regularRounds && total < r.threshold ? 1 : ended + 1;
        };
    }
    if (id == TRITOWERS_GAME_ID) {
        rules.moves = &TritowersMoves;
        rules.secondsAt = Tritowers::kSecondsAt;
        rules.roundOver = [](Solitaire_Game& g) { return g.GetHand(Tritowers::kTowers)->Size() == 0; };
        // The runs must hold every card played; the towers fallen are the tops gone from their
        // places, and every card the stock gave is a turn.
        rules.roundScore = [](Solitaire_Game& g) {
            auto& t = static_cast<Tritowers&>(g);
            SolHand* towers = g.GetHand(Tritowers::kTowers);
            i32 runs = 0, plays = 0;
            for (i32 run : t.runLengths) {
                runs += 100 * run * (run + 1) / 2;
                plays += run;
            }
            if (plays != Tritowers::kTowerCards - towers->Size())
                return INT32_MIN;
            i32 tops = 0;
            for (i32 k = 0; k < towers->Size(); ++k)
                tops += towers->At(k)->GetY() == 120 ? 1 : 0;
            const i32 fallen = 3 - tops;
            const i32 turns = Tritowers::kStockCards - (g.stock ? g.stock->Size() : 0);
            return runs + 5000 * fallen * (fallen + 1) / 2 - 100 * turns;
        };
    }
    if (id == ELEVENUP_GAME_ID) {
        rules.moves = &ElevenUpMoves;
        rules.secondsAt = ElevenUp::kSecondsAt;
        rules.takesCardsOff = true;
        rules.roundOver = [](Solitaire_Game& g) { return g.GetHand(ElevenUp::kTableau)->Size() == 0; };
        // No eleven takes more than five tableau cards.
        rules.roundScore = [](Solitaire_Game& g) {
            auto& e = static_cast<ElevenUp&>(g);
            constexpr i32 kValue[ElevenUp::kRows] = {600, 500, 400, 300, 200, 100};
            i32 total = 1500 * e.elevensMade, taken = 0;
            for (i32 r = 0; r < ElevenUp::kRows; ++r) {
                total += kValue[r] * e.rowCounts[r];
                taken += e.rowCounts[r];
            }
            if (taken > 5 * e.elevensMade)
                return INT32_MIN;
            if (g.GetHand(ElevenUp::kTableau)->Size() == 0)
                total += 10000;
            return total - 200 * g.arcadeStockDeals;
        };
    }
    if (id == TAKETWO_GAME_ID) {
        rules.moves = &TakeTwoMoves;
        rules.secondsAt = TakeTwo::kSecondsAt;
        rules.takesCardsOff = true;
        rules.roundOver = [](Solitaire_Game& g) { return g.GetHand(TakeTwo::kTableau)->Size() == 0; };
        // Every card gone from the table left in a pair.
        rules.roundScore = [](Solitaire_Game& g) {
            auto& t = static_cast<TakeTwo&>(g);
            i32 gone = 0;
            for (i32 i = 0; i < g.deck->Size(); ++i) {
                const SolCard* c = g.deck->At(i);
                gone += c->inPlay && !c->hand ? 1 : 0;
            }
            if (gone != 2 * (t.rankPairs + t.stepPairs))
                return INT32_MIN;
            return 3000 * t.rankPairs + 500 * t.stepPairs + (g.GetHand(TakeTwo::kTableau)->Size() == 0 ? 10000 : 0);
        };
    }
    if (id == ZIP_GAME_ID) {
        rules.moves = &ZipMoves;
        rules.secondsAt = Zip::kSecondsAt;
        rules.takesCardsOff = true;
        rules.roundOver = [](Solitaire_Game& g) {
            return g.stock->Size() == 0 && g.GetHand(Zip::kWaste)->Size() == 0;
        };
        // No hand past 21, and the cards used counted from the piles.
        rules.roundScore = [](Solitaire_Game& g) {
            auto& z = static_cast<Zip&>(g);
            if (!g.gameOver && g.NoMovesMade())
                return 0;
            i32 total = 0;
            for (i32 h = 0; h < Zip::kHands; ++h) {
                if (Zip::PlainSum(*g.GetHand(h)) > 21)
                    return INT32_MIN;
                total += g.GetHand(h)->Size() > 0 ? g.GetBlackjackTotal(static_cast<i16>(h)) : 0;
            }
            const i32 used = 52 - g.stock->Size() - g.GetHand(Zip::kWaste)->Size() - g.GetHand(Zip::kDiscard)->Size();
            return total + 100 * used + (used == 52 ? 10000 : 0) - 100 * g.bustCount + 1000 * z.twentyOnes +
                   750 * z.fiveCardHands;
        };
    }
    if (id == FUN_GAME_ID) {
        rules.moves = &FunMoves;
        rules.secondsAt = Fun::kSecondsAt;
        rules.roundOver = [](Solitaire_Game& g) {
            for (i32 h = 0; h < Fun::kHands; ++h)
                if (Zip::PlainSum(*g.GetHand(h)) > 21)
                    return true;
            return g.stock->Size() == 0 && g.GetHand(Fun::kWaste)->Size() == 0;
        };
        rules.roundScore = [](Solitaire_Game& g) {
            if (!g.gameOver && g.NoMovesMade())
                return 0;
            i32 total = 0;
            for (i32 h = 0; h < Fun::kHands; ++h) {
                SolHand* hand = g.GetHand(h);
                if (hand->Size() == 0 || Zip::PlainSum(*hand) > 21)
                    continue;
                i32 sum = Zip::PlainSum(*hand);
                for (i32 k = 0; k < hand->Size(); ++k)
                    if (hand->At(k)->GetRank() == 1 && sum + 10 <= 21) {
                        sum += 10;
                        break;
                    }
                total += 100 * sum + (sum == 21 ? 10000 : 0);
            }
            return total;
        };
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
    if (id == EUCHRESOL_GAME_ID) {
        rules.moves = &EuchreSolMoves;
        rules.score = [](Solitaire_Game& g) { return static_cast<EuchreSol&>(g).playerPoints; };
        rules.won = [](Solitaire_Game& g) { return static_cast<EuchreSol&>(g).playerPoints > EuchreSol::kMatchPoints; };
        // Tricks leave the table hidden, in no pile.
        rules.takesCardsOff = true;
        // At each rest a trick is already collected and the opponent has led one card at most.
        rules.check = [](Solitaire_Game& g) -> std::string {
            const auto& e = static_cast<EuchreSol&>(g);
            const i32 led = g.GetHand(EuchreSol::kLed)->Size(), played = g.GetHand(EuchreSol::kPlay)->Size();
            if (e.tricksWon < 0 || e.tricksWon > 5)
                return "the player holds " + std::to_string(e.tricksWon) + " tricks";
            if (led != 0 && played != 0)
                return "a trick left on the table";
            if (led > 1)
                return "the opponent led " + std::to_string(led) + " cards";
            return "";
        };
        // A deal is a hand: its standings closed, the next deal plays on in the same match.
        rules.nextHand = [](Solitaire_Game& g) {
            auto& e = static_cast<EuchreSol&>(g);
            if (e.gameOver || !e.euchreStandingsDialog || !e.euchreStandingsDialog->IsOpen())
                return false;
            e.CloseDialog(3);
            return true;
        };
    }
    if (id == BOWLING_GAME_ID) {
        rules.moves = &BowlingMoves;
        // Once the game is over its score is bowler 0's game; before, the misses placed.
        rules.score = [](Solitaire_Game& g) {
            return g.gameOver ? BowlingGameTotal(*static_cast<Bowling&>(g).bowlers[0]) : g.GetScore();
        };
        rules.won = [](Solitaire_Game& g) {
            return g.gameOver && BowlingGameTotal(*static_cast<Bowling&>(g).bowlers[0]) > 229;
        };
    }
    if (id == SLIDE_GAME_ID) {
        rules.moves = &SlideMoves;
        // Each set by the order it lies in the set piles, its number capped at 13, times its rank.
        rules.score = [](Solitaire_Game& g) {
            std::vector<const SolCard*> laid;
            for (i32 p = Slide::kFirstSet; p < Slide::kPiles; ++p)
                for (i32 k = 0; k < g.GetHand(p)->Size(); ++k)
                    laid.push_back(g.GetHand(p)->At(k));
            i32 total = 0;
            for (size_t k = 0; k + 2 < laid.size() + 2 && k < laid.size(); k += 3)
                total += std::min<i32>(static_cast<i32>(k / 3) + 1, 13) * laid[k]->GetRank();
            return total;
        };
        rules.won = [](Solitaire_Game& g) { return !g.MovesLeft() && g.GetScore() >= 300; };
    }
    if (id == CRIBSQUARE_GAME_ID) {
        auto lines = [](i32 cell) {
            std::vector<std::vector<i32>> both(2);
            for (i32 k = 0; k < 4; ++k) {
                both[0].push_back(cell / 4 * 4 + k);
                both[1].push_back(cell % 4 + 4 * k);
            }
            return both;
        };
        // The cell whose two lines' counts so far rise most; else the generic choice.
        rules.moves = [lines](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            auto& crib = static_cast<CribSquare&>(g);
            auto counted = [&crib] {
                i32 t = 0;
                for (i32 line = 0; line < CribSquare::kLines; ++line) {
                    CribCard c[5];
                    crib.LineCards(line, c);
                    const CribCounts n = CountCribLine(c, 4, {});
                    t += n.fifteens + n.pairs + n.runs + n.flush;
                }
                return t;
            };
            const i32 before = counted();
            i32 best = 0;
            SolSimMove* chosen = nullptr;
            for (SolSimMove& m : open) {
                if (m.kind != SolSimMove::Drag || !m.card || m.to < 0 || m.to >= CribSquare::kCells)
                    continue;
                SolHand* cell = g.GetHand(m.to);
                SolHand* from = m.card->hand;
                from->Remove(m.card);
                cell->AddToEnd(m.card);
                const i32 gain = counted() - before;
                cell->Remove(m.card);
                from->AddToEnd(m.card);
                if (gain > best) {
                    best = gain;
                    chosen = &m;
                }
            }
            if (chosen)
                chosen->marked = true;
            else
                MarkGridMove(g, open, CribSquare::kCells, CribSquare::kDiscard, lines);
        };
        // Each line counted afresh as a cribbage hand, with the starter once the square is full.
        rules.score = [](Solitaire_Game& g) {
            if (!g.gameOver && g.NoMovesMade())
                return 0;
            const SolCard* starter = g.GetHand(CribSquare::kNext)->GetTopCard();
            i32 total = 0;
            for (i32 line = 0; line < 8; ++line) {
                i32 rank[5] = {}, suit[5] = {};
                bool full = true;
                for (i32 k = 0; k < 4; ++k) {
                    const SolCard* card = g.GetHand(line < 4 ? 4 * line + k : line - 4 + 4 * k)->GetTopCard();
                    full = full && card;
                    if (card)
                        rank[k] = card->GetRank(), suit[k] = card->GetSuit();
                }
                const i32 n = g.gameOver ? 5 : 4;
                if (n == 5) {
                    full = full && starter;
                    if (starter)
                        rank[4] = starter->GetRank(), suit[4] = starter->GetSuit();
                }
                if (!full)
                    continue;
                i32 fifteens = 0, pairs = 0, longest = 0, runCount = 0;
                for (i32 mask = 1; mask < 1 << n; ++mask) {
                    i32 sum = 0, size = 0;
                    for (i32 k = 0; k < n; ++k)
                        if (mask & 1 << k)
                            sum += rank[k] > 10 ? 10 : rank[k], ++size;
                    fifteens += sum == 15 ? 2 : 0;
                }
                for (i32 a = 0; a < n; ++a)
                    for (i32 b = a + 1; b < n; ++b)
                        pairs += rank[a] == rank[b] ? 2 : 0;
                // Runs: the longest stretch of ranks held, times the ways to pick one of each.
                i32 held[15] = {};
                for (i32 k = 0; k < n; ++k)
                    ++held[rank[k]];
                for (i32 low = 1; low <= 13; ++low) {
                    i32 len = 0, ways = 1;
                    while (low + len <= 13 && held[low + len] > 0)
                        ways *= held[low + len], ++len;
                    if (len >= 3 && len > longest)
                        longest = len, runCount = ways;
                    if (len > 0)
                        low += len - 1;
                }
                const bool four = suit[0] == suit[1] && suit[1] == suit[2] && suit[2] == suit[3];
                const i32 flush = four ? (n == 5 && suit[4] == suit[0] ? 5 : 4) : 0;
                i32 nobs = 0;
                for (i32 k = 0; n == 5 && k < 4; ++k)
                    nobs = nobs || (rank[k] == 11 && suit[k] == suit[4]);
                total += fifteens + pairs + longest * runCount + flush + nobs;
            }
            return total;
        };
        rules.won = [](Solitaire_Game& g) { return !g.MovesLeft() && g.GetScore() >= 75; };
    }
    if (id == POKRSQUARE_GAME_ID) {
        auto lines = [](i32 cell) {
            std::vector<std::vector<i32>> both(2);
            for (i32 k = 0; k < 5; ++k) {
                both[0].push_back(cell / 5 * 5 + k);
                both[1].push_back(cell % 5 + 5 * k);
            }
            return both;
        };
        rules.moves = [lines](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            MarkGridMove(g, open, PokrSquare::kCells, PokrSquare::kDiscard, lines);
        };
        rules.score = [](Solitaire_Game& g) {
            if (!g.gameOver && g.NoMovesMade())
                return 0;
            i32 total = 0;
            for (i32 line = 0; line < 10; ++line) {
                PokrCard cards[5];
                bool full = true;
                for (i32 k = 0; k < 5 && full; ++k) {
                    const SolCard* card = g.GetHand(line < 5 ? 5 * line + k : line - 5 + 5 * k)->GetTopCard();
                    full = card != nullptr;
                    if (card)
                        cards[k] = {card->GetRank(), card->GetSuit()};
                }
                total += full ? PokrSquareHandValue(cards) : 0;
            }
            return total;
        };
        rules.won = [](Solitaire_Game& g) { return !g.MovesLeft() && g.GetScore() >= 100; };
    }
    if (IsOpenDeckGame(id)) {
        rules.moves = [id](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            MarkOpenDeckMove(g, open, id == BAKERSDOZEN_GAME_ID || id == BELCASTLE_GAME_ID);
        };
        // Fortress's rows build both ways, so a card laid on a fitting one proves little: its mover
        // sends cards home first and otherwise picks at random.
        if (id == FORTRESS_GAME_ID)
            rules.moves = nullptr;
        if (id == FREECELL_GAME_ID || id == SEAHAVEN_GAME_ID || id == EIGHT_GAME_ID) {
            // One planner a game object's run; Eight Off's empty-column rule may change deal by deal.
            struct Planners {
                std::unique_ptr<FreeCellPlanner> byRule[2];
            };
            auto planners = std::make_shared<Planners>();
            rules.moves = nullptr;
            rules.mark = [id, planners](Solitaire_Game& g, std::vector<SolSimMove>& open) {
                const bool kingsOnly = id == SEAHAVEN_GAME_ID || (id == EIGHT_GAME_ID && g.GetOption(0));
                auto& planner = planners->byRule[kingsOnly ? 1 : 0];
                if (!planner)
                    planner = std::make_unique<FreeCellPlanner>(
                        FreeCellPlanner::Rules{id == FREECELL_GAME_ID, kingsOnly, id == EIGHT_GAME_ID ? 11 : 18});
                planner->Mark(g, open);
            };
        }
        rules.score = &CountSolFoundationCards;
        const bool wraps = id == PENGUIN_GAME_ID || id == FORTRESS_GAME_ID;
        if (id == BELCASTLE_GAME_ID)
            rules.won = [](Solitaire_Game& g) { return AreAllCardsHomeFromBase(g, true, g.GetOption(0)); };
        else if (id == FORTRESS_GAME_ID)
            rules.won = [](Solitaire_Game& g) { return AreAllCardsHomeFromBase(g, g.GetOption(0), true); };
        else
            rules.won = [wraps](Solitaire_Game& g) { return AreAllCardsHomeFromBase(g, !wraps, true); };
    }
    AddSolSimTwoDeckRules(id, rules);
    SolSimOneDeckRules(id, rules);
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
