#pragma once
// Steps the two-pack rule tests share: the second copy of a card, a pile's ranks and suits, the
// cards left in the stock, and the damages every two-pack block is refused for.
#include "games/solitaire/rules/SolRulesSteps.h"

#include <string>
#include <vector>

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;

class TwoDeckTest : public SolRuleStepsTest {
public:
    // The copy-th card of that rank and suit met walking the deck by index (0 the first).
    SolCard* CardCopy(i32 rank, i32 suit, i32 copy)
    {
        for (i32 i = 0; i < game->deck->Size(); ++i) {
            SolCard* c = game->deck->At(i);
            if (c->GetRank() == rank && c->GetSuit() == suit && copy-- == 0)
                return c;
        }
        ADD_FAILURE() << "no card " << rank << "/" << suit;
        return nullptr;
    }
    SolCard* LayCopy(i32 pile, i32 rank, i32 suit, i32 copy, bool faceUp = true)
    {
        SolCard* card = CardCopy(rank, suit, copy);
        card->Show();
        LaySolCard(*game, P(pile), card, faceUp);
        return card;
    }
    // The pile as rank and suit letters, bottom first ("7H 8S").
    std::string Text(i32 pile)
    {
        std::string text;
        for (i32 k = 0; k < P(pile).Size(); ++k)
            text += (text.empty() ? "" : " ") + SolSimCardText(P(pile).At(k));
        return text;
    }
    // The stock turned until it is out (a two-pack stock may hold 90 cards).
    void TurnOut()
    {
        for (i32 guard = 0; guard < 110 && game->stock->Size() > 0; ++guard)
            StockClick();
    }
    Solitaire_Game& Dealt(i32 id, u32 seed = 1)
    {
        Make(id);
        Deal(seed);
        return *game;
    }
    void BareOf(i32 id)
    {
        Make(id);
        Bare();
    }
    // The damages of any two-pack block, given a pile slot of a pile holding two cards or more
    // and a slot of another pile holding a card.
    static std::vector<Damage> TwoDeckDamages(size_t own, i32 pileSlot, i32 otherPileSlot)
    {
        return {
            {"a byte short", [](std::vector<u8>& b) { b.pop_back(); }},
            {"index 104", [=](std::vector<u8>& b) { b[static_cast<size_t>(pileSlot)] = 104; }},
            {"a card twice",
             [=](std::vector<u8>& b) { b[static_cast<size_t>(pileSlot + 1)] = b[static_cast<size_t>(otherPileSlot)]; }},
            {"a card in a pile and the stock",
             [=](std::vector<u8>& b) {
                 for (size_t i = 0; i < 104; ++i) {
                     if (!b[own + SOL_COMMON_IN_PLAY + i]) {
                         b[static_cast<size_t>(pileSlot)] = static_cast<u8>(i);
                         return;
                     }
                 }
                 b[own + SOL_COMMON_IN_PLAY + b[static_cast<size_t>(pileSlot)]] = 0;
             }},
            {"a shown card in no pile", [=](std::vector<u8>& b) { b[static_cast<size_t>(otherPileSlot)] = 0xFF; }},
        };
    }
};
