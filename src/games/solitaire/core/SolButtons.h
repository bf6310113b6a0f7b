#pragma once
// The table's buttons, each acting on the current game: Undo, New Game, the stock's reset (a
// waste turned back into the stock) and the redeal of the games that gather and deal again.
#include "veklib/vekButton.h"

class SolUndoButton : public vekButton {
public:
    void Click() override;
};

class SolNewGameButton : public vekButton {
public:
    void Click() override;
};

class StockResetButton : public vekButton {
public:
    // A double click turns the stock back once.
    StockResetButton() { SetAcceptsDoubleClick(false); }
    void Click() override;
};

class ReDealButton : public vekButton {
public:
    void Click() override;
};
