/*
 * Runs the human's side of the Skat auction and the separate yes/no question on a Ramsch grand.
 * Opening the bid dialog reads stage, standing bid and current player from skatState and sets
 * button label, spin box and status from them. A click goes the other way, to skatGame as a bid,
 * hold or pass, or into the shared sort order. Init must have built the controls before a click
 * can be handled.
 */
#include "games/skat/SkatBidDialog.h"

#include "games/skat/SkatDialogResources.h"
#include "base/Assert.h"
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"

namespace {

bool IsRound(i32 stage) { return stage == SKAT_GS_AUCTION_FM || stage == SKAT_GS_AUCTION_MR; }

bool CurrentBids() { return skatState && skatState->IsBidding(skatState->GetCurrentPlayer()); }

}  // namespace

void SkatBidSpinBox::Show()
{
    // Decides for itself whether to appear, so a caller may ask for Show at any stage and then
    // read IsVisible.
    if (skatState && IsRound(skatState->GetGameStage()) && !skatState->IsAnswering(skatState->GetCurrentPlayer()))
        vekSpinBox::Show();
    else
        vekSpinBox::Hide();
}

void SkatBidSpinBox::Step(i32 direction)
{
    // Direction 1 goes down the ladder and any other value goes up. A step that would leave the
    // range from GetMin to GetMax is dropped and the value stays.
    if (direction == 1) {
        const i32 lower = SkatState::GetPreviousBid(GetValue());
        if (lower >= GetMin())
            SetValue(lower);
    } else {
        const i32 higher = SkatState::GetNextBid(GetValue());
        if (higher <= GetMax())
            SetValue(higher);
    }
}

void SkatBidDialog::Init()
{
    SetBackgroundView(SKAT_VIEW_BID_DIALOG, 0);
    Center(8, -54);
    AddSkatDialogTitle(this, SKAT_TEXT_BID_BUTTON);
    AddEtchedGroupBox(nullptr, -1, ::GetText(SKAT_TEXT_SORT_BOX), SKAT_FONT_BUTTON, 175, 95, 5, 45, 2);
    // Ids 1 to 6 fill two columns row by row: i = 3 gives id 4 at x 105, y 85. OnButtonClicked
    // relies on these ids.
    for (i32 i = 0; i < 6; ++i)
        AddSkatRadioButton(this, i + 1, kSortGroup, 12 + 93 * (i % 2), 60 + 25 * (i / 2), kSkatContractButtons[i].text);
    sortButtons = GetRadioButtonGroup(kSortGroup);
    spinLabel = AddText(nullptr, kSpinLabel, ::GetText(SKAT_TEXT_BID_LABEL), SKAT_FONT_LABEL, 65, 25, 185, 63, 4,
                        0x11, -1);
    spinBox = static_cast<SkatBidSpinBox*>(AddSpinBox(
        new SkatBidSpinBox, -1, SKAT_VIEW_SPIN_FRAME, 258, 55, 1, SKAT_VIEW_SPIN_DOWN, 44, 20, SKAT_VIEW_SPIN_UP, 44, 4,
        "", SKAT_FONT_LABEL, SKAT_FONT_GREYED, 33, 16, 7, 10, 18, SkatState::GetMaxBid(), 0, 0x30));
    // The status keeps inside the frame's gold rule, a margin clear of it.
    constexpr i32 kStatusX = 185;
    status = AddText(nullptr, kStatus, "", SKAT_FONT_LABEL, GetWidth() - kDialogInset - 2 - kStatusX, 50, kStatusX,
                     109, 4, 5, -1);
    DrawEtchedHLine(3, 145, 328);
    bidButton = AddSkatDialogButton(this, kBidButton, SKAT_VIEW_DEFAULT_BUTTON, 80, 155, SKAT_TEXT_BID_BUTTON,
                                    SKAT_KEY_ENTER);
    AddSkatDialogButton(this, kPassButton, SKAT_VIEW_BUTTON, 170, 155, SKAT_TEXT_PASS, SKAT_KEY_ESCAPE);
    sortButtons->UncheckAll();
    spinBox->Hide();
    spinLabel->Hide();
}

void SkatBidDialog::Open()
{
    vekPlane::Open();
    if (!skatState || !spinBox)
        return;
    const i32 stage = skatState->GetGameStage();
    const bool bidder = CurrentBids();
    // The opening player sees the bid label too, although that click is passed on as a hold.
    bidButton->SetLabelText(::GetText(stage == SKAT_GS_NO_BIDS_YET || bidder ? SKAT_TEXT_BID_BUTTON : SKAT_TEXT_HOLD_BUTTON));
    bidButton->Show();
    if (IsRound(stage) && bidder) {
        // The lowest offer is the next ladder value above the standing bid, so 18 on the table
        // starts the box at 20. Minimum and value move together, and Step cannot go back below it.
        const i32 lowest = SkatState::GetNextBid(skatState->GetBid());
        spinBox->SetMin(lowest);
        spinBox->SetValue(lowest);
    }
    spinBox->Show();
    // The label copies the outcome of the box's own Show, so the two appear and vanish together.
    spinLabel->SetVisible(spinBox->IsVisible());
    const i32 bid = skatState->GetBid();
    if (bid <= 0)
        status->SetText(::GetText(stage == SKAT_GS_NO_BIDS_YET ? SKAT_TEXT_NO_BID_OPEN : SKAT_TEXT_NO_BID));
    else
        status->SetText(FormatTableText(::GetText(SKAT_TEXT_BID_STANDS), {std::to_string(bid)}).c_str());
    if (skatState->GetSortOrder() == SKATCT_NONE)
        sortButtons->UncheckAll();
}

void SkatBidDialog::Close()
{
    vekPlane::Close();
    if (spinBox)
        spinBox->Hide();
}

void SkatBidDialog::OnButtonClicked(i32 id)
{
    if (!skatState || !skatGame)
        return;
    if (id >= 1 && id <= 6) {
        // Sorting leaves the auction where it is: the dialog stays open and the display is
        // refreshed.
        skatState->SetSortOrder(SkatButtonContract(id));
        if (skatDisplay)
            skatDisplay->Refresh(false);
        return;
    }
    if (id == kBidButton) {
        // A value is sent only by the bidder of a running auction. With no bid yet, the same
        // button opens through HumanHold, and the spin box is not read.
        if (skatState->GetGameStage() != SKAT_GS_NO_BIDS_YET && CurrentBids())
            skatGame->HumanBid(spinBox->GetValue());
        else
            skatGame->HumanHold();
    } else if (id == kPassButton) {
        skatGame->HumanPass();
    } else {
        SKAT_DISPLAY_ASSERT(false);
    }
}

void SkatRamschBidGrandDialog::Init()
{
    SetBackgroundView(SKAT_VIEW_SMALL_DIALOG, 0);
    Center(0, 0);
    AddSkatYesNoQuestion(this, 0, SKAT_TEXT_RAMSCH_GRAND_TITLE, SKAT_TEXT_RAMSCH_GRAND_QUESTION);
}

void SkatRamschBidGrandDialog::OnButtonClicked(i32 id)
{
    if (id != 1 && id != 2)
        SKAT_DISPLAY_ASSERT(false);
    // The question is closed before the answer reaches the game, so it is gone when the flow moves
    // on. Id 1 means yes.
    Close();
    if (skatGame)
        skatGame->HumanRamschGrandBid(id == 1);
}
