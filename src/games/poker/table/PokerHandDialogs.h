#pragma once
// The human's other three questions at the table: ante or sit out before a hand (the answer
// starts the hand), call or check, raise or open, or fold in a betting round, and which cards
// to throw at the draw. Each is made once by the room, opened for every question and answered
// through the room's answer table and the hand's flow.
#include "games/poker/table/PokerBetDialog.h"

class PokerPlayer;
class vekRect;
class vekView;

class AnteDialog;

class AnteButton : public vekButton {
public:
    explicit AnteButton(AnteDialog* owner);
    void Click() override;
    AnteDialog* owner;
};

class SitOutButton : public vekButton {
public:
    explicit SitOutButton(AnteDialog* owner);
    void Click() override;
    AnteDialog* owner;
};

class AnteDialog : public PokerDialogBox {
public:
    AnteDialog() : PokerDialogBox(false) {}
    void Build();
    void Open();

    AnteButton* anteButton = nullptr;
    SitOutButton* sitOutButton = nullptr;
};

class MakePlayDialog;

class CallCheckButton : public vekButton {
public:
    explicit CallCheckButton(MakePlayDialog* owner);
    void Click() override;
    MakePlayDialog* owner;
};

class RaiseOpenButton : public vekButton {
public:
    explicit RaiseOpenButton(MakePlayDialog* owner);
    void Click() override;
    MakePlayDialog* owner;
};

class FoldButton : public vekButton {
public:
    explicit FoldButton(MakePlayDialog* owner);
    void Click() override;
    MakePlayDialog* owner;
};

// Nothing makes one; its answer is one the hand's flow does not know.
class HelpButton : public vekButton {
public:
    explicit HelpButton(MakePlayDialog* owner);
    void Click() override;
    MakePlayDialog* owner;
};

class MakePlayDialog : public PokerDialogBox {
public:
    MakePlayDialog() : PokerDialogBox(false) {}
    void Build();
    void Open(i32 lChips, i32 lChipsToCall, bool bRaisePossible, bool bCheckOrBetPossible, i32 lRaiseAmount,
              bool bRaiseLabel, bool bCannotOpen, i16 shHighlight);
    // Nothing calls it: the pot's question with no chips behind it.
    void OpenFromPot();
    void HideControls();
    // The button's answer: the dialog goes, the answer is written and the hand goes on.
    void Answer(vekButton* button, i16 answer);

    CallCheckButton* callCheckButton = nullptr;
    RaiseOpenButton* raiseOpenButton = nullptr;
    FoldButton* foldButton = nullptr;
    vekText* chipsValue = nullptr;
    vekText* toCallValue = nullptr;
    vekText* chipsLabel = nullptr;
    vekText* toCallLabel = nullptr;
    vekView* highlight = nullptr;
    vekRect* upperLine[2] = {};
    vekRect* lowerLine[2] = {};
    vekText* potLabel = nullptr;
    vekText* potValue = nullptr;
    // Which layout Open chose: true with something to call.
    bool bToCallLayout = false;
};

class DiscardDialog;

class OKButton : public vekButton {
public:
    explicit OKButton(DiscardDialog* owner) : owner(owner) {}
    void Click() override;
    DiscardDialog* owner;
};

class DiscardButton : public vekButton {
public:
    DiscardButton(DiscardDialog* owner, i16 index) : owner(owner), index(index) {}
    // A right press toggles at once; the release does nothing.
    void OnRightMouseDown(vekEvent* event) override;
    bool CanRightMouseDown(vekEvent*) override { return true; }
    void Click() override;
    DiscardDialog* owner;
    i16 index;
};

class DiscardDialog : public PokerDialogBox {
public:
    DiscardDialog() : PokerDialogBox(false) {}
    void Build();
    // Button i shows the card at hand position 4 - i; suggested (null or five flags by hand
    // position) marks cards from the start.
    void Open(PokerPlayer* player, int nDiscardLimitIn, const bool* suggested);
    void HideControls();
    void Mark(int i, bool marked);

    OKButton* okButton = nullptr;
    DiscardButton* cardButtons[5] = {};
    vekText* cardLabels[5] = {};
    vekView* discardMarkers[5] = {};
    int nDiscardLimit = 3;
    int nDiscardCount = 0;
};
