#pragma once
// Pass The Trash's two questions on a row of seven cards: the three cards to pass, then, on one
// dialog in two phases, the two to discard and the order of the five kept. The table deals
// five-card draw only, so nothing opens them; the caller reads the choices from the dialogs.
#include "games/poker/table/PokerBetDialog.h"

class PokerPlayer;
class vekView;

// The cards of a Pass The Trash hand, a button each.
inline constexpr int POKER_TRASH_CARDS = 7;

class TrashPassDialog;

class TrashPassButton : public vekButton {
public:
    TrashPassButton(TrashPassDialog* owner, i16 index) : index(index), owner(owner) {}
    void Click() override;
    i16 index;
    TrashPassDialog* owner;
};

class TrashPassDialog : public PokerDialogBox {
public:
    static constexpr int ANSWER_ENTRY = 8;

    TrashPassDialog() : PokerDialogBox(false) {}
    void Build();
    // The player's first seven cards on the buttons, in hand order; the placeholder where there
    // are fewer.
    void ShowCards(const PokerPlayer* player);
    // picks: three card indices marked at once, or null.
    void Open(const int* picks);
    void CheckPassCount();

    TrashPassButton* cardButtons[POKER_TRASH_CARDS] = {};
    vekText* labels[POKER_TRASH_CARDS] = {};
    vekView* markers[POKER_TRASH_CARDS] = {};
    bool bPass[POKER_TRASH_CARDS] = {};
    i16 shPassCount = 0;
};

class TrashDiscardDialog;

class TrashDiscardButton : public vekButton {
public:
    TrashDiscardButton(TrashDiscardDialog* owner, i16 index) : index(index), owner(owner) {}
    void Click() override;
    i16 index;
    TrashDiscardDialog* owner;
};

class TrashDiscardClearButton : public vekButton {
public:
    explicit TrashDiscardClearButton(TrashDiscardDialog* owner) : owner(owner) {}
    void Click() override;
    TrashDiscardDialog* owner;
};

class TrashDiscardNextButton : public vekButton {
public:
    explicit TrashDiscardNextButton(TrashDiscardDialog* owner) : owner(owner) {}
    void Click() override;
    TrashDiscardDialog* owner;
};

class TrashDiscardBackButton : public vekButton {
public:
    explicit TrashDiscardBackButton(TrashDiscardDialog* owner) : owner(owner) {}
    void Click() override;
    TrashDiscardDialog* owner;
};

class TrashDiscardDialog : public PokerDialogBox {
public:
    static constexpr int ANSWER_ENTRY = 9;

    TrashDiscardDialog() : PokerDialogBox(false) {}
    void Build();
    void ShowCards(const PokerPlayer* player);
    // Default discards (seven flags) and positions (seven, -1 for a discard), or null.
    void Open(const bool* discards, const i16* shOrderDefault);
    // Every kept card's order number taken away.
    void ClearOrder();

    TrashDiscardButton* cardButtons[POKER_TRASH_CARDS] = {};
    vekText* labels[POKER_TRASH_CARDS] = {};
    vekView* markers[POKER_TRASH_CARDS] = {};
    TrashDiscardClearButton* clearButton = nullptr;
    TrashDiscardNextButton* nextButton = nullptr;
    TrashDiscardBackButton* backButton = nullptr;
    bool bDiscarded[POKER_TRASH_CARDS] = {};
    i16 shOrder[POKER_TRASH_CARDS] = {-1, -1, -1, -1, -1, -1, -1};
    i16 shDiscardCount = 0;
    bool bDiscarding = true;
    i16 shCurrentOrder = 0;
};
