#pragma once
// The base of the poker table's small question panels, and the bet dialog: the human builds a
// bet or raise from eight chip values between a minimum and a maximum, clears it, sends it with
// OK or goes back to the make-play question with Cancel. The panels are not modal: the table
// goes on behind them. Each writes its answer into the room's answer table and cues the hand.
#include "base/Types.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

#include <string>

class vekText;

class PokerDialogBox : public vekDialogBox {
public:
    explicit PokerDialogBox(bool modal = false) : vekDialogBox(modal, nullptr) {}
    ~PokerDialogBox() override;
};

// The money text of a dialog: "$%d", "$%d,%.3d", "$%d,%.3d,%.3d" by size; empty at 0 or less.
std::string PokerDialogMoney(i32 dollars);

// The room's answer entry of a dialog kind (null without a room).
i16* PokerDialogAnswer(int kind);
// Whether the hand's script waits under the room's script; reported when it does not.
bool PokerHandScriptWaits(const char* source, int line);

class BetDialog;

class ChipButton : public vekButton {
public:
    ChipButton(i32 value, BetDialog* owner) : lValue(value), owner(owner) {}
    ~ChipButton() override;
    // A right press acts at once and leaves the button unpressed: no release, no repeat.
    void OnRightMouseDown(vekEvent* event) override;
    bool CanRightMouseDown(vekEvent*) override { return true; }
    void Click() override;
    void RightClick() override;

    i32 lValue;
    BetDialog* owner;
};

class BetOKButton : public ChipButton {
public:
    using ChipButton::ChipButton;
    void Click() override;
};

class BetCancelButton : public ChipButton {
public:
    using ChipButton::ChipButton;
    void Click() override;
};

class BetClearButton : public ChipButton {
public:
    BetClearButton(i32 value, BetDialog* owner);
    void Click() override;
};

class BetDollarButton : public ChipButton {
public:
    BetDollarButton(i32 value, BetDialog* owner);
    void OnRightMouseDown(vekEvent* event) override;
    bool CanRightMouseDown(vekEvent*) override { return true; }
    void Click() override;
    void RightClick() override;
};

// Nothing makes one: the bet dialog has no help button.
class BetHelpButton : public ChipButton {
public:
    BetHelpButton(i32 value, BetDialog* owner);
    void Click() override {}
};

class BetDialog : public PokerDialogBox {
public:
    static constexpr int CHIPS = 8;

    explicit BetDialog(bool bModal) : PokerDialogBox(bModal) {}
    ~BetDialog() override;

    void Build();
    void SetBetLabel();
    void SetRaiseLabel();
    void Open(i32 lChipsIn, i32 lMinimumIn, i32 lMaximumIn, i32 lInitialBet);
    i32 GetBet() const { return lBet; }
    i32 GetChips() const { return lChips; }
    i32 GetMinimum() const { return lMinimum; }
    i32 GetMaximum() const { return lMaximum; }

    void SetBet(i32 value) { lBet = value; }
    void SetChips(i32 value) { lChips = value; }
    void AddToBet(i32 value) { lBet += value; }
    void SubtractFromBet(i32 value) { lBet -= value; }
    void AddToChips(i32 value) { lChips += value; }
    void SubtractFromChips(i32 value) { lChips -= value; }
    void ShowBet();
    void ShowChips();
    void ShowAmounts();
    // OK pressed below the smallest bet: the dialog says that the bet or raise needs chips,
    // where the amount stands, until the amount changes.
    void ShowNeedsChips();
    bool IsNeedsChipsShown() const;
    // The dialog's intermediate value in the room's answer table.
    void WriteAnswer(i32 value);

    vekText* betText = nullptr;
    vekText* chipsText = nullptr;
    vekText* modeText = nullptr;
    vekText* chipsLabel = nullptr;
    vekText* potText = nullptr;
    vekText* needsChipsText = nullptr;
    bool bRaise = false;
    i32 lBet = 0;
    i32 lChips = 0;
    BetOKButton* okButton = nullptr;
    i32 lMinimum = 0;
    i32 lMaximum = 0;
    BetCancelButton* cancelButton = nullptr;
    BetClearButton* clearButton = nullptr;
    BetDollarButton* chipButtons[CHIPS] = {};
};

// The chips by index: value, picture, key and right-click key.
struct PokerChipKind {
    i32 value;
    i32 view;
    char key;
    char rightKey;
};
extern const PokerChipKind kPokerChips[BetDialog::CHIPS];
