/*
 * Lays out the human's bid dialog and opens it with only the allowed number bids enabled. Build
 * must run before Show, which uses the buttons unchecked. The button ids carry the choice: the bid
 * itself, 0 for Pass and -1 for Smudge.
 */
#include "games/pitch/PitchDialogs.h"
#include "games/pitch/PitchResources.h"

#include "games/pitch/PitchState.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "base/Assert.h"

#include <cstdio>

namespace {

constexpr const char* SRC = "card\\pitchdisplay";

}  // namespace

void PitchBidDialog::Build()
{
    SetBackgroundView(PITCH_VIEW_BID_DIALOG, 0);
    Center(0, 0);
    AddDialogTitle(this, -1, ::GetText(PITCH_TEXT_BID_TITLE));
    // The bids and Smudge in one row, centred between the gold rules; Pass alone below a divider.
    constexpr i32 kRowY = 40, kStep = 28, kFirstX = 12;
    // Index i holds bid i + 1. With a step of 28 the bids 2, 3 and 4 stand at x 12, 40 and 68, and
    // Smudge follows at 96.
    for (int i = 0; i < 4; ++i) {
        char label[8];
        std::snprintf(label, sizeof label, "%d", i + 1);
        // The first button stands left of the dialog and is never seen: no bid of 1 exists.
        bidButtons[i] = AddButton(nullptr, i + 1, PITCH_VIEW_NUMBER_BUTTON, kFirstX + kStep * (i - 1), kRowY, 10,
                                  label, 31, 69, 66, -1, 0);
    }
    smudgeButton = AddButton(nullptr, -1, PITCH_VIEW_SMUDGE_BUTTON, kFirstX + kStep * 3, kRowY, 10,
                             ::GetText(PITCH_TEXT_SMUDGE), 31, 69, 66, -1, 0);
    AddDialogDivider(this, 74);
    passButton =
        AddButton(nullptr, 0, PITCH_VIEW_PASS_BUTTON, 41, 82, 10, ::GetText(PITCH_TEXT_PASS), 72, 75, 74, -1, 0);
}

void PitchBidDialog::Show()
{
    Open();
    if (!pitchState || pitchState->GetCurrentPlayer() == -1) {
        Assert("GetCurrentPlayer() != -1", SRC, __LINE__);
        Hide();
        return;
    }
    for (int i = 1; i < 4; ++i)
        bidButtons[i]->Show();
    passButton->Show();
    smudgeButton->Show();
    passButton->SetEnabled(true);
    smudgeButton->SetEnabled(true);
    for (int i = 1; i < 4; ++i)
        bidButtons[i]->SetEnabled(false);
    // As index k is bid k + 1, starting at the high bid enables only higher ones: after a 2,
    // buttons 3 and 4. A dealer who can match starts one lower and gets the 2 as well.
    int k = pitchState->GetHighBid();
    if (pitchState->GetDealerCanMatch() && pitchState->GetCurrentPlayer() == pitchState->GetDealer())
        --k;
    // A negative start would index before the array; 1 opens the bids 2 to 4.
    if (k < 0)
        k = 1;
    for (int i = k; i < 4; ++i)
        bidButtons[i]->SetEnabled(true);
}

// The null checks let this run even before Build has made the buttons.
void PitchBidDialog::Hide()
{
    Close();
    for (vekButton* button : bidButtons)
        if (button)
            button->Hide();
    if (passButton)
        passButton->Hide();
    if (smudgeButton)
        smudgeButton->Hide();
}
