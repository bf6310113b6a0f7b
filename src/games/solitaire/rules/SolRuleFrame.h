#pragma once
// What every rule set is made of besides its rules: the pile table it owns (made once per rule
// object, emptied for each new deal), the stock-reset button of the games that turn the waste
// back, and the laying of a deal the winnable-deal search found.
#include "base/Types.h"
#include "card/CardCodes.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolPileRow.h"
#include "veklib/vekButton.h"
#include "veklib/vekView.h"

template <class Pile, i32 N>
class SolPiles {
public:
    SolPiles() = default;
    ~SolPiles()
    {
        for (Pile*& pile : piles) {
            delete pile;
            pile = nullptr;
        }
    }
    SolPiles(const SolPiles&) = delete;
    SolPiles& operator=(const SolPiles&) = delete;

    // Makes the missing piles of the game's own class, empties the others without deleting their
    // cards, and sets every pile back to its origin with no face-down card dealt.
    void Create(i32 gameId)
    {
        for (i32 i = 0; i < N; ++i) {
            if (!piles[i]) {
                piles[i] = static_cast<Pile*>(MakeSolPile(gameId));
                if (piles[i])
                    piles[i]->Init(i);
            } else {
                piles[i]->Release();
            }
        }
        for (Pile* pile : piles) {
            if (!pile)
                continue;
            pile->SetNextX(pile->homeX);
            pile->SetNextY(pile->homeY);
            pile->dealtFaceDown = 0;
            if (pile->stackView)
                pile->stackView->Hide();
        }
    }
    Pile* operator[](i32 i) const { return piles[i]; }
    static constexpr i32 Count() { return N; }

    Pile* piles[N] = {};
};

// The table's stock-reset button beside an empty stock, made once at (x, y) and hidden until the
// rule set shows it.
StockResetButton* MakeSolStockResetButton(i32 x, i32 y);

// A rule set's own reset button: made by Place once the stock stands (20 to its left, 40 below
// it) and hidden there; hidden and deleted with the rule object.
class SolResetButton {
public:
    SolResetButton() = default;
    ~SolResetButton();
    SolResetButton(const SolResetButton&) = delete;
    SolResetButton& operator=(const SolResetButton&) = delete;

    void Place(Stock* stock);
    void Show(bool shown);
    bool Shown() const;

    StockResetButton* button = nullptr;
};

// The reserve of the games whose emptied columns it refills, laid after the opening deal: count
// cards from the deck face down, squared, with only the top one turned up.
void DealSolReserve(Solitaire_Game& game, SolHand& reserve, i32 count);
// Whether high is one rank above low, an ace one above a king.
bool IsOneRankAboveWrapping(const SolCard* low, const SolCard* high);
// Whether the card goes onto one of the foundations first to last - 1 (built up in suit, wrapping
// from king to ace): an empty one when it has the foundation's base rank, else onto the top card
// of its suit one rank below.
bool GoesOnSolFoundation(Solitaire_Game& game, SolCard* card, i32 first, i32 last);
// Whether an undone card is a reserve card lying alone on the column it refilled, so that the move
// that emptied the column is taken back with it.
bool IsSolRefillUndo(const SolCard* card);
// The base rank of the first foundation of first to last - 1 that has one, else 0; and the base
// rank given to all of them.
i32 GetSolBaseRank(Solitaire_Game& game, i32 first, i32 last);
void SetSolBaseRank(Solitaire_Game& game, i32 first, i32 last, i32 rank);

// Plays the columns' top cards home, sweep after sweep over the columns in order, one ordinary
// move each, until every foundation holds 13 cards. takes(foundation, card) says whether a
// foundation takes the card; a sweep that moves nothing ends it, the cards left to the player (a
// run built across a foundation's order cannot be played off from its top).
template <class Takes>
void PlaySolTopsHome(Solitaire_Game& game, i32 tableau, i32 tableauEnd, i32 foundation, i32 foundationEnd, Takes takes)
{
    auto full = [&] {
        for (i32 f = foundation; f < foundationEnd; ++f)
            if (game.GetHand(f)->Size() < 13)
                return false;
        return true;
    };
    while (!full()) {
        bool moved = false;
        for (i32 t = tableau; t < tableauEnd; ++t) {
            SolCard* c = game.GetHand(t)->GetTopCard();
            for (i32 f = foundation; c && f < foundationEnd; ++f) {
                if (takes(*game.GetHand(f), c)) {
                    game.GetHand(f)->TakeCard(c);
                    moved = true;
                    break;
                }
            }
        }
        if (!moved)
            break;
    }
}

// Lays a found deal into the deck: the deck card at index top - k takes the rank and suit of the
// k-th recorded card code, so the deal's order follows the record.
void LayFoundDeal(Solitaire_Game& game, const CardCode* codes, i32 count);
