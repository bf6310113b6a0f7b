/*
 * Builds, opens and answers the panels that ask the human player to ante, to act in a betting
 * round and to pick cards for the draw. Build makes the controls and has to run before Open, which
 * uses them without a null check and fits them to the current question. The button that settles a
 * question closes its panel and passes the choice on through pokerRoom: the ante goes straight to
 * the room, while the other two write an answer entry and then call the hand's flow if its script
 * waits. The discard marks live in the room, so they outlast the closing of the panel.
 */
#include "games/poker/table/PokerHandDialogs.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/CardCodes.h"
#include "card/TableText.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerRoom.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {
constexpr const char* kSource = "card\\PKRDLOG";
constexpr i32 kTextFont = 31;
constexpr i32 kLabelFont = 72;
constexpr i32 kPressedFont = 75;
constexpr i32 kDisabledFont = 74;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr u32 kLeftCentred = kAlignLeft | kAlignVCenter;
constexpr u32 kLeftTop = kAlignLeft | kAlignTop;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;

vekText* AddPlainText(vekDialogBox* dialog, const char* text, i32 width, i32 height, i32 x, i32 y, u32 alignment)
{
    return dialog->AddText(nullptr, -1, text, kTextFont, width, height, x, y, 1, alignment, -1);
}

void AddPushButton(vekDialogBox* dialog, vekButton* button, i32 label, i32 view, i32 x, i32 y, char hotkey)
{
    dialog->AddButton(button, -1, view, x, y, 1, ::GetText(label), kLabelFont, kPressedFont, kDisabledFont, -1,
                      hotkey);
    button->SetLabelMargins(0, 0);
}

// An etched line whose two rectangles the dialog shows and hides with its layout.
void AddKeptLine(vekDialogBox* dialog, i32 x, i32 y, i32 length, vekRect* rects[2])
{
    const vekEtchedColours c = GetDialogEtchedColours();
    rects[0] = dialog->AddRect(nullptr, -1, length, 1, x, y, 1, c.shadow[0], c.shadow[1], c.shadow[2], 0, 0, 0);
    // The highlight lies one pixel right of and below the shadow, so the pair covers length + 1
    // columns. The final - 1 in the callers' lengths makes room for that extra column.
    rects[1] = dialog->AddRect(nullptr, -1, length, 1, x + 1, y + 1, 1, c.highlight[0], c.highlight[1],
                               c.highlight[2], 0, 0, 0);
}

void ShowLine(vekRect* rects[2], bool shown)
{
    for (int i = 0; i < 2; ++i)
        if (rects[i])
            shown ? rects[i]->Show() : rects[i]->Hide();
}

// A button moved with its label as it lies: laying the label out again would scan the picture
// for its margins, which a move does not change.
void PlaceButton(vekButton* button, i32 x, i32 y)
{
    // The label moves by the same distance as the button. Going from the built y of 123 to the
    // short layout's 84 gives dy = -39 for both.
    const i32 dx = x - button->GetX(), dy = y - button->GetY();
    if (dx == 0 && dy == 0)
        return;
    button->vekView::SetPosition(x, y);
    button->MoveLabel(dx, dy);
}

void SetShown(vekFeature* feature, bool shown)
{
    if (feature)
        shown ? feature->Show() : feature->Hide();
}

// The ante dialog's two answers: the gate closes and the hand starts.
// (The room clears the waiting flag, writes the answer, greys Save and starts the deal.)
void AnswerAnte(AnteDialog* dialog, vekButton* button, bool bAnte)
{
    dialog->Close();
    // The same button object serves the next hand, so its state is put back to 0 before the room
    // takes over.
    button->SetState(0);
    if (pokerRoom)
        pokerRoom->AnswerAnte(bAnte);
}
}  // namespace

// ---- Ante ----

AnteButton::AnteButton(AnteDialog* owner) : owner(owner) { SetCels(0, 1, 0, 0); }

void AnteButton::Click() { AnswerAnte(owner, this, true); }

SitOutButton::SitOutButton(AnteDialog* owner) : owner(owner) { SetCels(0, 1, 0, 0); }

void SitOutButton::Click()
{
    // Heads-up the human must play: a hand needs two.
    if (shell && shell->GetNumActivePlayers() == 2) {
        // Returning here leaves the dialog open and the room untold, so the question still stands
        // and the player can ante.
        ShowMessageBox(::GetText(POKER_TEXT_CANNOT_SIT_OUT), ::GetText(POKER_TEXT_CANNOT_SIT_OUT_CAPTION), 0);
        return;
    }
    AnswerAnte(owner, this, false);
}

void AnteDialog::Build()
{
    AddDialogTitle(this, -1, ::GetText(POKER_TEXT_ANTE));
    anteButton = new AnteButton(this);
    AddPushButton(this, anteButton, POKER_TEXT_ANTE, POKER_VIEW_DEFAULT_BUTTON, 31, 41, 'A');
    anteButton->SetHotkey2(kEnter);
    anteButton->Enable();
    sitOutButton = new SitOutButton(this);
    AddPushButton(this, sitOutButton, POKER_TEXT_SIT_OUT, POKER_VIEW_BUTTON, 31, 76, 'S');
    sitOutButton->SetHotkey2(kEscape);
    sitOutButton->Enable();
}

void AnteDialog::Open()
{
    // The plane opens first, then the buttons are shown on it.
    vekPlane::Open();
    anteButton->Show();
    sitOutButton->Show();
}

// ---- Make play ----

namespace {
// The two layouts: nothing to call, and something to call.
struct MakePlayLayout {
    i32 background;
    i32 buttonsY;
    i32 callLabel;
    i32 chipsLabelX, chipsLabelY, chipsValueX, chipsValueY;
    i32 toCallLabelX, toCallLabelY, toCallValueX, toCallValueY;
    i32 potLabelX, potLabelY, potValueX, potValueY;
    // Chooses between the two etched lines: true shows the upper one at y 78, false the lower one
    // at y 117. Either way the line runs 6 pixels above the buttons, at 84 or 123.
    bool upperLine;
};
// Entry 0 serves a question with nothing to call, entry 1 one with an amount to call; Open picks
// the entry by that test, so the order matters. Entry 0 still carries positions for the to-call
// texts, though they stay hidden in that layout.
constexpr MakePlayLayout kMakePlayLayouts[2] = {
    {POKER_VIEW_QUESTION_SHORT, 84, POKER_TEXT_CHECK, 13, 34, 53, 54, 13, 44, 52, 64, 193, 34, 233, 54, true},
    {POKER_VIEW_HAND_QUESTION, 123, POKER_TEXT_CALL, 13, 74, 52, 92, 13, 36, 52, 54, 193, 36, 232, 54, false},
};
constexpr i32 kButtonX[3] = {35, 125, 215};
// The short panel is wider: its upper line spans it from rule to rule.
constexpr i32 kLineInset = kDialogInset + 1;
constexpr i32 kShortWidth = 348;
constexpr i32 kTallWidth = 336;
}  // namespace

CallCheckButton::CallCheckButton(MakePlayDialog* owner) : owner(owner) { SetCels(0, 1, 0, 0); }
void CallCheckButton::Click() { owner->Answer(this, POKER_ANSWER_CHECKCALL); }

RaiseOpenButton::RaiseOpenButton(MakePlayDialog* owner) : owner(owner) { SetCels(0, 1, 0, 0); }
void RaiseOpenButton::Click() { owner->Answer(this, POKER_ANSWER_BETRAISE); }

FoldButton::FoldButton(MakePlayDialog* owner) : owner(owner) { SetCels(0, 1, 0, 0); }
void FoldButton::Click() { owner->Answer(this, POKER_ANSWER_FOLD); }

HelpButton::HelpButton(MakePlayDialog* owner) : owner(owner) { SetCels(0, 1, 0, 0); }
void HelpButton::Click()
{
    if (i16* answer = PokerDialogAnswer(POKER_DIALOG_MAKEPLAY))
        *answer = 4;
}

void MakePlayDialog::Build()
{
    AddDialogTitle(this, -1, ::GetText(POKER_TEXT_MOVE_TITLE));
    callCheckButton = new CallCheckButton(this);
    raiseOpenButton = new RaiseOpenButton(this);
    foldButton = new FoldButton(this);
    AddPushButton(this, callCheckButton, POKER_TEXT_CHECK, POKER_VIEW_BUTTON, kButtonX[0], 123, 'C');
    callCheckButton->SetHotkey2(' ');
    AddPushButton(this, raiseOpenButton, POKER_TEXT_OPEN, POKER_VIEW_BUTTON, kButtonX[1], 123, 'R');
    raiseOpenButton->SetHotkey2('O');
    AddPushButton(this, foldButton, POKER_TEXT_FOLD, POKER_VIEW_BUTTON, kButtonX[2], 123, 'F');
    for (vekButton* button : {static_cast<vekButton*>(callCheckButton), static_cast<vekButton*>(raiseOpenButton),
                              static_cast<vekButton*>(foldButton)}) {
        button->Hide();
        button->Enable();
        // Replaces the 0, 1, 0, 0 that the button constructors set, so these three have a separate
        // cel for each of the four places.
        button->SetCels(0, 1, 2, 3);
    }
    // The texts are made at 0, 0 because their real positions depend on the layout, which Open
    // applies before showing them.
    chipsValue = AddPlainText(this, "", 80, 15, 0, 0, kLeftCentred);
    toCallValue = AddPlainText(this, "", 80, 15, 0, 0, kLeftCentred);
    chipsLabel = AddPlainText(this, ::GetText(POKER_TEXT_CHIPS_LABEL), 60, 15, 0, 0, kLeftTop);
    toCallLabel = AddPlainText(this, ::GetText(POKER_TEXT_TO_CALL_LABEL), 120, 15, 0, 0, kLeftTop);
    highlight = AddView(nullptr, -1, POKER_VIEW_SUGGESTION, 0, 0, 2, 0, 255, false);
    highlight->Hide();
    potLabel = AddPlainText(this, ::GetText(POKER_TEXT_POT_LABEL), 90, 15, 0, 0, kLeftCentred);
    potValue = AddPlainText(this, "", 80, 15, 0, 0, kLeftCentred);
    // Both lines are made here at fixed places and lengths, one per panel width, so that changing
    // layout only means showing one and hiding the other.
    AddKeptLine(this, kLineInset, 78, kShortWidth - 2 * kLineInset - 1, upperLine);
    AddKeptLine(this, kLineInset, 117, kTallWidth - 2 * kLineInset - 1, lowerLine);
    for (vekFeature* f : {static_cast<vekFeature*>(chipsValue), static_cast<vekFeature*>(toCallValue),
                          static_cast<vekFeature*>(chipsLabel), static_cast<vekFeature*>(toCallLabel),
                          static_cast<vekFeature*>(potLabel), static_cast<vekFeature*>(potValue)})
        f->Hide();
    ShowLine(upperLine, false);
    ShowLine(lowerLine, false);
}

void MakePlayDialog::Open(i32 lChips, i32 lChipsToCall, bool bRaisePossible, bool bCheckOrBetPossible,
                          i32 lRaiseAmount, bool bRaiseLabel, bool bCannotOpen, i16 shHighlight)
{
    // Without a room or game the amounts still work out: a chip counts as 1 and the minimum raise
    // is 0.
    const PokerGame* game = pokerRoom ? pokerRoom->GetGame() : nullptr;
    const i32 chipValue = game ? game->GetChipValue() : 1;
    // lChipsToCall counts chips and is turned into money here, while lChips is compared as it
    // comes and so must already be money. With a chip value of 5, 10 chips to call make 50; a
    // player with 30 left is shown 30 to call.
    i32 toCall = lChipsToCall * chipValue;
    const i32 minimumRaise = (game ? game->GetLimitMinimumBet() : 0) * chipValue;
    // Chips that do not cover the call go in whole.
    if (lChips < toCall)
        toCall = lChips;

    // Clears the answer left from the previous question before this one is put.
    if (i16* answer = PokerDialogAnswer(POKER_DIALOG_MAKEPLAY))
        *answer = 0;
    raiseOpenButton->SetLabelText(::GetText(POKER_TEXT_RAISE));
    foldButton->Enable();
    potValue->SetText(game ? game->GetPotText().c_str() : "");

    // Tested after the cut to the player's chips, so layout, button label and to-call texts all
    // follow the amount really shown.
    bToCallLayout = toCall >= 1;
    const MakePlayLayout& layout = kMakePlayLayouts[bToCallLayout ? 1 : 0];
    SetBackgroundView(layout.background, 0);
    PlaceButton(callCheckButton, kButtonX[0], layout.buttonsY);
    PlaceButton(raiseOpenButton, kButtonX[1], layout.buttonsY);
    PlaceButton(foldButton, kButtonX[2], layout.buttonsY);
    callCheckButton->SetLabelText(::GetText(layout.callLabel));
    chipsLabel->SetPosition(layout.chipsLabelX, layout.chipsLabelY);
    chipsValue->SetPosition(layout.chipsValueX, layout.chipsValueY);
    toCallLabel->SetPosition(layout.toCallLabelX, layout.toCallLabelY);
    toCallValue->SetPosition(layout.toCallValueX, layout.toCallValueY);
    potLabel->SetPosition(layout.potLabelX, layout.potLabelY);
    potValue->SetPosition(layout.potValueX, layout.potValueY);
    ShowLine(upperLine, layout.upperLine);
    ShowLine(lowerLine, !layout.upperLine);

    toCallValue->SetText(PokerDialogMoney(toCall).c_str());
    chipsValue->SetText(PokerDialogMoney(lChips).c_str());
    // The button reads Open only when there is nothing to call and the caller has not asked for
    // the raise wording.
    raiseOpenButton->SetLabelText(::GetText(toCall == 0 && !bRaiseLabel ? POKER_TEXT_OPEN : POKER_TEXT_RAISE));

    bool raiseEnabled;
    // The first matching case wins. With lRaiseAmount at -1, what is left after the call must
    // reach the minimum raise: 40 chips less 30 to call leaves 10, which is short of a minimum of
    // 20, so the button is greyed. Next, when no check or bet is possible, a raise needs a nonzero
    // lRaiseAmount and bRaisePossible. Otherwise bCannotOpen alone decides.
    if (lRaiseAmount == -1 && lChips - toCall < minimumRaise)
        raiseEnabled = false;
    else if (!bCheckOrBetPossible)
        raiseEnabled = lRaiseAmount != 0 && bRaisePossible;
    else
        raiseEnabled = !bCannotOpen;
    raiseOpenButton->SetEnabled(raiseEnabled);
    // The call is always offered: for all the chips when they do not cover it.
    callCheckButton->Enable();

    // A suggestion to raise falls back to the call button when raising is greyed, so the frame
    // does not mark a button that cannot be pressed.
    if (shHighlight == 2 && !raiseEnabled)
        shHighlight = 1;
    // 1 marks call or check, 2 raise or open, 3 fold; another value leaves no frame.
    vekButton* marked = shHighlight == 1   ? static_cast<vekButton*>(callCheckButton)
                        : shHighlight == 2 ? static_cast<vekButton*>(raiseOpenButton)
                        : shHighlight == 3 ? static_cast<vekButton*>(foldButton)
                                           : nullptr;
    if (marked) {
        // Reads the button's position after PlaceButton has moved it. In the tall layout the raise
        // button at 125, 123 puts the frame at 123, 121.
        highlight->SetPosition(marked->GetX() - 2, marked->GetY() - 2);
        highlight->Show();
    } else {
        highlight->Hide();
    }

    vekPlane::Open();
    callCheckButton->Show();
    raiseOpenButton->Show();
    foldButton->Show();
    chipsValue->Show();
    chipsLabel->Show();
    // Same test as the layout choice, so these two texts appear only with the panel that has room
    // for them.
    SetShown(toCallLabel, toCall >= 1);
    SetShown(toCallValue, toCall >= 1);
    potLabel->Show();
    potValue->Show();
}

void MakePlayDialog::OpenFromPot()
{
    const PokerGame* game = pokerRoom ? pokerRoom->GetGame() : nullptr;
    if (!game)
        return;
    Open(0, game->thePot.GetChipsToCall(), game->thePot.IsRaisePossible(), game->thePot.IsCheckOrBetPossible(), 0,
         false, false, 0);
}

void MakePlayDialog::HideControls()
{
    callCheckButton->Hide();
    raiseOpenButton->Hide();
    foldButton->Hide();
    chipsValue->Hide();
    ShowLine(upperLine, false);
    ShowLine(lowerLine, false);
    potLabel->Hide();
    potValue->Hide();
}

void MakePlayDialog::Answer(vekButton* button, i16 answer)
{
    // The panel is put away and the answer stored before the flow is called, so whatever the flow
    // does next finds this question finished.
    HideControls();
    Close();
    if (i16* entry = PokerDialogAnswer(POKER_DIALOG_MAKEPLAY))
        *entry = answer;
    button->SetState(0);
    // If the script is not waiting, the answer stays in its entry and the flow is not called.
    if (PokerHandScriptWaits(kSource, __LINE__))
        pokerRoom->GetFlow()->AnswerMakePlay(answer);
}

// ---- Discard ----

void OKButton::Click()
{
    owner->HideControls();
    owner->Close();
    if (i16* answer = PokerDialogAnswer(POKER_DIALOG_DISCARD))
        *answer = POKER_ANSWER_OK;
    SetState(0);
    // The flow gets the room's five marks, which hiding the markers has not changed. They are
    // ordered by button, so the first belongs to the card at hand position 4.
    if (PokerHandScriptWaits(kSource, __LINE__))
        pokerRoom->GetFlow()->AnswerDiscards(pokerRoom->bDiscardMarks);
}

void DiscardButton::OnRightMouseDown(vekEvent* event)
{
    event->claimed = true;
    Click();
}

void DiscardButton::Click()
{
    bool* flags = pokerRoom ? pokerRoom->bDiscardMarks : nullptr;
    if (flags) {
        // The limit is tested only when marking, so a marked card can always be released. With a
        // limit of 3 and three cards marked, a fourth click changes nothing until one release
        // brings the count down to 2.
        if (!flags[index]) {
            if (owner->nDiscardCount < owner->nDiscardLimit) {
                ++owner->nDiscardCount;
                owner->Mark(index, true);
            }
        } else {
            --owner->nDiscardCount;
            owner->Mark(index, false);
        }
    }
    // The click is told even when the limit refused it.
    if (i16* answer = PokerDialogAnswer(POKER_DIALOG_DISCARD))
        *answer = static_cast<i16>(index + 1);
}

void DiscardDialog::Build()
{
    AddDialogTitle(this, -1, ::GetText(POKER_TEXT_DISCARD_TITLE));
    okButton = new OKButton(this);
    AddPushButton(this, okButton, POKER_TEXT_OK, POKER_VIEW_DEFAULT_BUTTON, 125, 123, 'O');
    okButton->SetHotkey2(kEnter);
    okButton->Hide();
    okButton->Enable();
    for (int i = 0; i < 5; ++i) {
        // Buttons run from right to left. i = 0 gives p = 4, x = 14 + 61 * 4 = 258 and hotkey '5';
        // i = 4 gives x = 14 and hotkey '1'. The keys therefore read 1 to 5 from left to right on
        // screen.
        const int p = 4 - i;
        const i32 x = 14 + 61 * p;
        auto* button = new DiscardButton(this, static_cast<i16>(i));
        // Made with no picture or label; Open copies the picture from the card on the table.
        AddButton(button, -1, 0, x, 30, 1, nullptr, -1, -1, -1, -1, static_cast<char>('1' + p));
        button->Hide();
        button->Enable();
        cardButtons[i] = button;
        cardLabels[i] = AddPlainText(this, ::GetText(POKER_TEXT_HOLD), 55, 15, x, 107, kCentred);
        cardLabels[i]->Hide();
        discardMarkers[i] = AddView(nullptr, -1, POKER_VIEW_DISCARD_MARKER, x, 30, 2, 0, 255, false);
        discardMarkers[i]->Hide();
    }
}

// Keeps the label, the marker and the room's flag in step. The count is left to the callers, which
// adjust nDiscardCount themselves. i is the button index, not the hand position.
void DiscardDialog::Mark(int i, bool marked)
{
    cardLabels[i]->SetText(::GetText(marked ? POKER_TEXT_DISCARD : POKER_TEXT_HOLD));
    SetShown(discardMarkers[i], marked);
    if (pokerRoom)
        pokerRoom->bDiscardMarks[i] = marked;
}

void DiscardDialog::Open(PokerPlayer* player, int nDiscardLimitIn, const bool* suggested)
{
    // The limit has to lie between 1 and 5, the number of card buttons.
    if (nDiscardLimitIn < 1)
        Assert("nDiscardLimitIn >= 1", kSource, __LINE__);
    if (nDiscardLimitIn > 5)
        Assert("nDiscardLimitIn <= 5", kSource, __LINE__);
    nDiscardLimit = nDiscardLimitIn;
    // Counting starts afresh and the loop adds the suggested cards, so these use up the limit too:
    // with a limit of 3 and two suggestions, one more card can be marked.
    nDiscardCount = 0;
    PokerTableDisplay* display = pokerRoom ? pokerRoom->GetDisplay() : nullptr;
    for (int i = 0; i < 5; ++i) {
        const int p = 4 - i;
        const PokerCard* card =
            player && p < static_cast<int>(player->GetHand().size()) ? player->GetHand()[static_cast<size_t>(p)] : nullptr;
        // The actor is null without a display or when the hand has no card at this position; the
        // button's picture is then not touched.
        PokerCardActor* actor = display && card ? display->CardActor(card) : nullptr;
        if (actor) {
            cardButtons[i]->SetView(actor->GetView());
            cardButtons[i]->SetCel(actor->GetCel());
            const i32 cel = actor->GetCel();
            // All four cels are the same, so the card's face does not change with the button's
            // state.
            cardButtons[i]->SetCels(cel, cel, cel, cel);
        }
        // suggested goes by hand position and Mark by button, so suggested[4] marks button 0. Mark
        // is called for unmarked cards as well, which clears what the previous draw left in the
        // room.
        const bool marked = suggested && suggested[p];
        if (marked)
            ++nDiscardCount;
        Mark(i, marked);
    }
    vekPlane::Open();
    okButton->Show();
    for (int i = 0; i < 5; ++i) {
        cardButtons[i]->Show();
        cardLabels[i]->Show();
    }
}

// Hides the controls only; marks and count stay as they are, and OKButton relies on that when it
// hands over the marks afterwards.
void DiscardDialog::HideControls()
{
    okButton->Hide();
    for (int i = 0; i < 5; ++i) {
        cardButtons[i]->Hide();
        cardLabels[i]->Hide();
        discardMarkers[i]->Hide();
    }
}
