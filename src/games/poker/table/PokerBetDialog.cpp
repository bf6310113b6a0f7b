/*
 * Runs the poker table's bet panel and turns button presses into an amount. Chip and Clear presses
 * move money between lBet and lChips, which keeps their sum at the chips given to Open; the texts
 * are then redrawn and the press is noted in the room's answer table. OK and Cancel close the
 * panel and hand the result to the table's flow. Build must run first, then SetBetLabel or
 * SetRaiseLabel, then Open.
 */
#include "games/poker/table/PokerBetDialog.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerRoom.h"
#include "shell/DialogFrame.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

namespace {
constexpr const char* kSource = "card\\PKRBET";
constexpr i32 kTextFont = 31;
constexpr i32 kLabelFont = 72;
constexpr i32 kPressedFont = 75;
constexpr i32 kDisabledFont = 74;
constexpr i32 kWarningFont = 65;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr u32 kLeftCentred = kAlignLeft | kAlignVCenter;

vekText* AddPlainText(vekDialogBox* dialog, const char* text, i32 width, i32 height, i32 x, i32 y, u32 alignment)
{
    return dialog->AddText(nullptr, -1, text, kTextFont, width, height, x, y, 1, alignment, -1);
}

template <class Button>
Button* AddPushButton(vekDialogBox* dialog, Button* button, i32 label, i32 view, i32 x, i32 y, char hotkey)
{
    dialog->AddButton(button, -1, view, x, y, 1, ::GetText(label), kLabelFont, kPressedFont, kDisabledFont, -1,
                      hotkey);
    button->SetLabelMargins(0, 0);
    button->Hide();
    return button;
}

// The amount with the tag of the limit it stands at: "$250 (max)".
std::string TaggedMoney(i32 dollars, i32 tag) { return FormatTableMoney(dollars) + " (" + ::GetText(tag) + ")"; }
}  // namespace

// A chip's first key adds it; the second, the same key with Shift on a US keyboard, takes it back.
const PokerChipKind kPokerChips[BetDialog::CHIPS] = {
    {1, POKER_VIEW_CHIP_FIRST, '1', '!'},         {5, POKER_VIEW_CHIP_FIRST + 1, '2', '@'},
    {25, POKER_VIEW_CHIP_FIRST + 2, '3', '#'},    {100, POKER_VIEW_CHIP_FIRST + 3, '4', '$'},
    {500, POKER_VIEW_CHIP_FIRST + 4, '5', '%'},   {1000, POKER_VIEW_CHIP_FIRST + 5, '6', '^'},
    {5000, POKER_VIEW_CHIP_FIRST + 6, '7', '&'},  {25000, POKER_VIEW_CHIP_FIRST + 7, '8', '*'},
};

PokerDialogBox::~PokerDialogBox() = default;

std::string PokerDialogMoney(i32 dollars) { return dollars >= 1 ? FormatTableMoney(dollars) : std::string(); }

// Null also for a kind outside the 20 entries, so callers test the pointer before writing.
i16* PokerDialogAnswer(int kind)
{
    if (!pokerRoom || kind < 0 || kind >= 20)
        return nullptr;
    return &pokerRoom->shDialogAnswer[kind];
}

// Callers ask this before using GetFlow(), as it is true only when the room, its script, the
// sub-script and the flow all exist.
bool PokerHandScriptWaits(const char* source, int line)
{
    vekScript* script = pokerRoom ? pokerRoom->GetScript() : nullptr;
    if (script && script->GetSubScript() && pokerRoom->GetFlow())
        return true;
    Assert("roomPoker->script->script", source, line);
    return false;
}

// ---- Chip buttons ----

ChipButton::~ChipButton() = default;

void ChipButton::OnRightMouseDown(vekEvent* event)
{
    event->claimed = true;
    RightClick();
}

// Moves lValue without looking at the minimum, the maximum or the chips left; BetDollarButton
// replaces it with a version that does, and BetClearButton relies on it with a negative value.
void ChipButton::Click()
{
    owner->AddToBet(lValue);
    owner->ShowBet();
    owner->SubtractFromChips(lValue);
    owner->ShowChips();
    owner->betText->Show();
    owner->chipsText->Show();
    owner->WriteAnswer(lValue);
}

void ChipButton::RightClick()
{
    owner->SubtractFromBet(lValue);
    owner->ShowBet();
    owner->betText->Show();
    owner->AddToChips(lValue);
    owner->ShowChips();
    owner->chipsText->Show();
    owner->WriteAnswer(lValue);
}

void BetOKButton::Click()
{
    // A bet of 0 is refused even with no minimum. The dialog then stays open and nothing is
    // answered.
    if (owner->lBet <= 0 || owner->lBet < owner->lMinimum) {
        owner->ShowNeedsChips();
        return;
    }
    owner->ShowAmounts();
    owner->Close();
    // The answer is written before the flow is cued, so whatever AnswerBet starts finds it in
    // place.
    owner->WriteAnswer(POKER_ANSWER_OK);
    if (PokerHandScriptWaits(kSource, __LINE__))
        pokerRoom->GetFlow()->AnswerBet(true, owner->lBet);
}

void BetCancelButton::Click()
{
    owner->ShowAmounts();
    owner->Close();
    owner->WriteAnswer(POKER_ANSWER_CANCEL);
    if (PokerHandScriptWaits(kSource, __LINE__))
        pokerRoom->GetFlow()->AnswerBet(false, 0);
}

BetClearButton::BetClearButton(i32 value, BetDialog* owner) : ChipButton(value, owner) { SetCels(0, 1, 1, 0); }

void BetClearButton::Click()
{
    // The whole bet goes back to the chips; the answer is minus what was cleared.
    lValue = -owner->lBet;
    // With a bet of 250 and 750 in chips, lValue is -250: adding it empties the bet, and
    // subtracting it brings the chips to 1000.
    ChipButton::Click();
    // Back to 0, so that a right click, which also moves lValue, moves nothing.
    lValue = 0;
}

BetDollarButton::BetDollarButton(i32 value, BetDialog* owner) : ChipButton(value, owner)
{
    SetCels(0, 1, 1, 0);
    SetRepeat(60, 6);
}

void BetDollarButton::OnRightMouseDown(vekEvent* event) { ChipButton::OnRightMouseDown(event); }

void BetDollarButton::Click()
{
    // The step starts at the chip's value and is fitted to the limits. With minimum 20 and maximum
    // 100, a 5 chip on an empty bet gives 20, and a 25 chip on 90 adds 10. A maximum below 1 means
    // no maximum.
    i32 step = lValue;
    if (owner->lMaximum >= 1 && owner->lBet + step > owner->lMaximum)
        step = owner->lMaximum - owner->lBet;
    else if (owner->lBet + step < owner->lMinimum)
        step = owner->lMinimum - owner->lBet;
    // Comes last, because no limit can outweigh the chips at hand: with 12 left and a minimum of
    // 20, an empty bet becomes 12 and OK refuses it.
    if (owner->lChips < step)
        step = owner->lChips;
    owner->lBet += step;
    owner->ShowBet();
    owner->lChips -= step;
    owner->ShowChips();
    owner->betText->Show();
    owner->chipsText->Show();
    // Notes the chip's own value, not the step that was moved.
    owner->WriteAnswer(lValue);
}

void BetDollarButton::RightClick()
{
    // Takes back at most what is there. With a minimum of 20, a 25 chip on a bet of 60 leaves 35,
    // but on a bet of 30 it would leave 5, so all 30 goes back.
    i32 step = lValue;
    if (owner->lBet < step)
        step = owner->lBet;
    // Below the minimum the bet is no bet: it goes whole.
    if (owner->lBet - step < owner->lMinimum)
        step = owner->lBet;
    owner->lBet -= step;
    owner->ShowBet();
    owner->betText->Show();
    owner->lChips += step;
    owner->ShowChips();
    owner->chipsText->Show();
    owner->WriteAnswer(lValue);
}

BetHelpButton::BetHelpButton(i32 value, BetDialog* owner) : ChipButton(value, owner) { SetCels(0, 1, 1, 0); }

// ---- The bet dialog ----

BetDialog::~BetDialog() = default;

void BetDialog::Build()
{
    AddDialogTitle(this, -1, ::GetText(POKER_TEXT_MOVE_TITLE));
    okButton = AddPushButton(this, new BetOKButton(0, this), POKER_TEXT_OK, POKER_VIEW_DEFAULT_BUTTON, 35, 123, kEnter);
    okButton->SetHotkey2(' ');
    okButton->Enable();
    okButton->SetCels(0, 1, 2, 3);
    cancelButton = AddPushButton(this, new BetCancelButton(0, this), POKER_TEXT_CANCEL, POKER_VIEW_BUTTON, 125, 123,
                                 kEscape);
    cancelButton->Enable();
    cancelButton->SetCels(0, 1, 2, 3);
    clearButton = AddPushButton(this, new BetClearButton(0, this), POKER_TEXT_CLEAR, POKER_VIEW_BUTTON, 215, 123, '0');
    clearButton->Enable();
    clearButton->SetCels(0, 1, 2, 3);
    // Each chip's picture carries its place on the dialog.
    for (int i = 0; i < CHIPS; ++i) {
        const PokerChipKind& chip = kPokerChips[i];
        auto* button = new BetDollarButton(chip.value, this);
        AddButton(button, -1, chip.view, 0, 0, 1, nullptr, -1, -1, -1, -1, chip.key);
        button->SetHotkey3(chip.rightKey);
        button->SetCels(0, 1, 2, 3);
        button->Enable();
        button->Hide();
        chipButtons[i] = button;
    }
    betText = AddPlainText(this, "", 90, 18, 238, 64, kLeftCentred);
    chipsText = AddPlainText(this, "", 90, 18, 238, 97, kLeftCentred);
    modeText = AddPlainText(this, "", 120, 15, 198, 49, kLeftCentred);
    chipsLabel = AddPlainText(this, ::GetText(POKER_TEXT_CHIPS_LABEL), 90, 15, 198, 82, kLeftCentred);
    potText = AddPlainText(this, "", 90, 15, 198, 31, kLeftCentred);
    // In red, over the amount's line from the label's left: the amount is empty meanwhile.
    needsChipsText = AddText(nullptr, -1, "", kWarningFont, 130, 18, 198, 64, 2, kLeftCentred, -1);
    for (vekText* text : {betText, chipsText, modeText, chipsLabel, potText, needsChipsText})
        text->Hide();
    AddDialogDivider(this, 117);
    lBet = 0;
}

void BetDialog::SetBetLabel()
{
    // Called before Build, this keeps only the flag, as Build creates the text empty.
    bRaise = false;
    if (modeText)
        modeText->SetText(::GetText(POKER_TEXT_BET_MODE));
}

void BetDialog::SetRaiseLabel()
{
    bRaise = true;
    if (modeText)
        modeText->SetText(::GetText(POKER_TEXT_RAISE_MODE));
}

// Replaces the amount by a warning chosen by bRaise. ShowBet takes the warning away again but
// leaves betText hidden, which is why the chip buttons show betText themselves.
void BetDialog::ShowNeedsChips()
{
    if (!needsChipsText)
        return;
    needsChipsText->SetText(::GetText(bRaise ? POKER_TEXT_RAISE_NEEDS_CHIPS : POKER_TEXT_BET_NEEDS_CHIPS));
    if (betText)
        betText->Hide();
    needsChipsText->Show();
}

bool BetDialog::IsNeedsChipsShown() const { return needsChipsText && needsChipsText->IsVisible(); }

void BetDialog::Open(i32 lChipsIn, i32 lMinimumIn, i32 lMaximumIn, i32 lInitialBet)
{
    // A first bet above the chips is cut to them: 500 asked with 300 held opens at 300, with no
    // chips left over.
    if (lInitialBet > lChipsIn)
        lInitialBet = lChipsIn;
    // The limits are set before ShowBet, which compares the bet with them for its tag.
    lMinimum = lMinimumIn;
    lMaximum = lMaximumIn;
    lChips = lChipsIn - lInitialBet;
    lBet = lInitialBet;
    WriteAnswer(0);
    ShowBet();
    ShowChips();
    vekPlane::Open();
    for (vekButton* button : {static_cast<vekButton*>(okButton), static_cast<vekButton*>(cancelButton),
                              static_cast<vekButton*>(clearButton)})
        button->Show();
    for (BetDollarButton* chip : chipButtons)
        chip->Show();
    for (vekText* text : {betText, chipsText, modeText, chipsLabel})
        text->Show();
    // The pot is read at each opening; without a game its amount stays empty.
    const PokerGame* game = pokerRoom ? pokerRoom->GetGame() : nullptr;
    potText->SetText(FormatTableText(::GetText(POKER_TEXT_POT_LINE), {game ? game->GetPotText() : ""}).c_str());
    potText->Show();
}

void BetDialog::ShowBet()
{
    if (needsChipsText)
        needsChipsText->Hide();
    if (!betText)
        return;
    // At a limit the amount says which one; the maximum wins when both are the same.
    if (lBet >= 1 && lBet == lMaximum)
        betText->SetText(TaggedMoney(lBet, POKER_TEXT_AT_MAXIMUM).c_str());
    else if (lBet >= 1 && lBet == lMinimum)
        betText->SetText(TaggedMoney(lBet, POKER_TEXT_AT_MINIMUM).c_str());
    else
        betText->SetText(PokerDialogMoney(lBet).c_str());
}

void BetDialog::ShowChips()
{
    // At 0 the chips read $0, whereas an empty bet shows no amount at all.
    if (chipsText)
        chipsText->SetText(lChips >= 1 ? FormatTableMoney(lChips).c_str() : "$0");
}

void BetDialog::ShowAmounts()
{
    if (betText)
        betText->Show();
    if (chipsText)
        chipsText->Show();
}

void BetDialog::WriteAnswer(i32 value)
{
    // The entry is an i16, which the largest chip value, 25000, fits. The amount that OK sends
    // goes through AnswerBet instead.
    if (i16* answer = PokerDialogAnswer(POKER_DIALOG_BET))
        *answer = static_cast<i16>(value);
}
