#pragma once
// The declarations of a game whose pot is split high and low: high, low, or both in one of two
// ways, with the seat's high and low hand names following the choice; and the plain choice of
// high or low. The table deals five-card draw only, so nothing opens them; the caller reads the
// choice from the dialog.
#include "games/poker/table/PokerBetDialog.h"
#include "games/poker/model/PokerCard.h"

class vekView;

// A choice button whose click area keeps the width it was given over the words beside it.
class PokerChoiceButton : public vekButton {
public:
    void SetPosition(i32 x, i32 y) override;
    void SetFixedWidth(i32 width);
    void SetChosen(bool chosen);

private:
    i32 m_width = 0;
};

class PokerDeclareHiLoDialog;

class PokerDeclareButton : public PokerChoiceButton {
public:
    PokerDeclareButton(PokerDeclareHiLoDialog* owner, i16 id);
    void Click() override;
    i16 id;
    PokerDeclareHiLoDialog* owner;
};

// A way's picture, which clicks its way's button.
class PokerDeclareButton2 : public vekButton {
public:
    PokerDeclareButton2(PokerDeclareHiLoDialog* owner, i16 id) : id(id), owner(owner) {}
    void Click() override;
    // Cel 1 when the way is possible, 0 when not, in every state.
    void SetAvailable(bool available);
    i16 id;
    PokerDeclareHiLoDialog* owner;
};

class PokerDeclareHiLoDialog : public PokerDialogBox {
public:
    static constexpr int ANSWER_ENTRY = 6;

    PokerDeclareHiLoDialog() : PokerDialogBox(false) {}
    void Build();
    // shDefault 0 none, else the default button; shHiLoStatus 1 only way 1, 2 only way 2, 3 both;
    // values: best high, best low, then high and low of way 1 and of way 2.
    void Open(i16 shDefault, i16 shHiLoStatus, bool bShowHandNamesIn, int seatIn, PokerHandValue v0,
              PokerHandValue v1, PokerHandValue v2, PokerHandValue v3, PokerHandValue v4, PokerHandValue v5);
    // The button's choice: the looks, the declaration and the names on the seat.
    void Choose(i16 id);

    PokerDeclareButton* declareButtons[5] = {};
    PokerDeclareButton2* wayPictures[2] = {};
    vekView* markers[2] = {};
    i16 shDeclaration = 1;
    i16 shWay = 1;
    int seat = 0;
    bool bShowHandNames = false;
    PokerHandValue handValues[6];

private:
    void ShowNames(const PokerHandValue* high, const PokerHandValue* low);
    void Mark(int marker, int button);
};

class PokerSimpleDeclareHiLoDialog;

class PokerSimpleDeclareButton : public PokerChoiceButton {
public:
    PokerSimpleDeclareButton(PokerSimpleDeclareHiLoDialog* owner, i16 id);
    void Click() override;
    i16 id;
    PokerSimpleDeclareHiLoDialog* owner;
};

class PokerSimpleDeclareHiLoDialog : public PokerDialogBox {
public:
    static constexpr int ANSWER_ENTRY = 7;

    PokerSimpleDeclareHiLoDialog() : PokerDialogBox(false) {}
    void Build();
    void Open(i16 shDefault);

    PokerSimpleDeclareButton* buttons[2] = {};
    i16 shDeclaration = 1;
};
