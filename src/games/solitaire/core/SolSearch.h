#pragma once
// The search for a deal that can be won: a game's search state plays shuffled decks out one at a
// time, and the dialog counts the deals tried while it runs and offers Cancel.
#include "base/Types.h"
#include "card/CardCodes.h"
#include "veklib/vekDialogBox.h"

class Solitaire_Game;
class vekButton;
class vekText;

class SolitaireSearchState {
public:
    virtual ~SolitaireSearchState() = default;
    // Shuffles, deals and plays one deck out; true when it was won (its order is kept).
    virtual bool PlayRandomDeal() = 0;

    // The won try's deck in dealing order: code i is the (i+1)-th card the deal and the stock
    // hand out (rank in the low byte, suit 1 clubs to 4 spades in the high byte).
    CardCode recordedDeal[52] = {};
};

constexpr i32 SOL_VIEW_SEARCH_DIALOG = 3100224;
constexpr i32 SOL_SEARCH_PAUSE_MS = 2000;

class SolSearchDialog : public vekDialogBox {
public:
    SolSearchDialog(Solitaire_Game& game, bool modal);
    void Build();
    void SetCount(i32 n);
    // The caption: what is searched for, by the game's variant 0-4.
    void SetCaption(i32 variant);
    void OnButtonClicked(i32 id) override;

    vekText* title = nullptr;
    vekText* label = nullptr;
    vekText* counter = nullptr;
    vekText* caption = nullptr;
    vekText* note = nullptr;
    vekButton* cancel = nullptr;

private:
    Solitaire_Game& m_game;
};
