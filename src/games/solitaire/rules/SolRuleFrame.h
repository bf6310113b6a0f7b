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

// Lays a found deal into the deck: the deck card at index top - k takes the rank and suit of the
// k-th recorded card code, so the deal's order follows the record.
void LayFoundDeal(Solitaire_Game& game, const CardCode* codes, i32 count);
