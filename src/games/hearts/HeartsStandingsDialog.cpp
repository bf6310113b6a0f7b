/*
 * Shows a table of the four seats with their points for the hand and their total scores, lowest
 * total first. Build creates the cells and Fill finds them again by the same ids, so Build has to
 * run before Fill. The numbers come from heartsState each time Fill runs. OpenReview leads to the
 * review dialog, and EndReplay restores the live state before it fills this table again and
 * returns to the review.
 */
#include "games/hearts/HeartsResources.h"
#include "card/TableText.h"
#include "games/hearts/HeartsDialogs.h"
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsState.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr ButtonFonts kFonts{72, 75, 74, -1};

// Row cells are numbered from a base plus the row, so row 2 has its name at 22, its hand points at
// 32 and its total at 42.
enum : i32 {
    kTitleText = 0,
    kHandHeader = 10,
    kTotalHeader = 11,
    kNameText = 20,
    kHandText = 30,
    kTotalText = 40,
    kWinnerPicture = 1,
    kReplayPicture = 2,
};

constexpr u32 kLeftTop = kAlignLeft | kAlignTop;
constexpr u32 kRightCentred = kAlignRight | kAlignVCenter;

}  // namespace

void HeartsStandingsDialog::Build()
{
    AddFrame(HEARTS_VIEW_STANDINGS);
    AddText(nullptr, kHandHeader, ::GetText(HEARTS_TEXT_HAND_HEADER), 31, 70, 15, 155, 45, 3, kLeftTop, -1);
    AddText(nullptr, kTotalHeader, ::GetText(HEARTS_TEXT_TOTAL_HEADER), 31, 70, 15, 256, 45, 3, kLeftTop, -1);
    for (i32 r = 0; r < 4; ++r) {
        // The rows start at 80, 115, 150 and 185, which keeps the last one above the divider at
        // 218.
        const i32 y = 80 + 35 * r;
        AddCell(kNameText + r, 43, y, 120, 15, 3, kLeftTop);
        AddCell(kHandText + r, 153, y, 30, 15, 3, kRightCentred);
        AddCell(kTotalText + r, 254, y, 30, 15, 3, kRightCentred);
    }
    AddOkButton(kStandingsOk, HEARTS_VIEW_OK_BUTTON, 213, 226, kFonts);
    AddReviewButton(kStandingsReview, kDialogInset + 1, 226, kFonts);
    AddWinnerMarker(kWinnerPicture, 243, 71);
    AddReplayNotice(kReplayPicture, 31, 25);
    AddTitleLine(kTitleText);
    AddDialogDivider(this, 218);
}

// Swaps neighbours that are out of order. The strict comparison leaves equal scores in seat order:
// scores 30, 12, 30, 5 give the order 3, 1, 0, 2.
void HeartsStandingsDialog::SortSeatsByScore(int order[4])
{
    for (int i = 0; i < 4; ++i)
        order[i] = i;
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i + 1 < 4; ++i)
            if (heartsState->GetScore(order[i + 1]) < heartsState->GetScore(order[i]))
                std::swap(order[i], order[i + 1]);
}

void HeartsStandingsDialog::Fill()
{
    int handPoints[4];
    int shooter = -1;
    for (int s = 0; s < 4; ++s) {
        handPoints[s] = heartsState->GetPointsTaken(s);
        // A hand holds 26 points, so at most one seat can reach this number.
        if (handPoints[s] == 26)
            shooter = s;
    }
    // Shows a moon shot the way AddHandPointsToScores charges it: nothing for the shooter and 26
    // for the others.
    if (shooter != -1)
        for (int s = 0; s < 4; ++s)
            handPoints[s] = s == shooter ? 0 : 26;
    int order[4];
    SortSeatsByScore(order);
    for (int r = 0; r < 4; ++r) {
        const int s = order[r];
        SetTextWhole(GetText(kNameText + r), shell ? shell->GetPlayerName(s) : "", {31, kSmallPrintFont});
        SetTextString(kHandText + r, std::to_string(static_cast<short>(handPoints[s])).c_str());
        SetTextString(kTotalText + r, std::to_string(static_cast<short>(heartsState->GetScore(s))).c_str());
        GetText(kNameText + r)->Show();
        GetText(kHandText + r)->Show();
        GetText(kTotalText + r)->Show();
    }
    GetText(kHandHeader)->Show();
    GetText(kTotalHeader)->Show();
    GetWinnerMarker()->Hide();

    const bool replaying = IsReplaying();
    // During a replay the final result is held back, even when the game is over, and the plain
    // title is used.
    if (heartsState->IsGameOver() && !replaying) {
        const std::string first = shell ? shell->GetPlayerName(order[0]) : "";
        const std::string title = GameOverTitle(heartsState->IsTie() ? ::GetText(HEARTS_TEXT_TIE)
                                                                     : FormatTableText(::GetText(HEARTS_TEXT_WINNER), {first}));
        SetDialogTitleWhole(GetTitleLine(), title.c_str());
        // The star stands by the first row's score: on a tie it would name one of the tied seats
        // the winner.
        if (!heartsState->IsTie())
            GetWinnerMarker()->Show();
    } else {
        // A trick number past the last one means that the hand has been played out or claimed.
        SetDialogTitleWhole(GetTitleLine(), ::GetText(heartsState->GetTrickNumber() > HEARTS_NUM_TRICKS ? HEARTS_TEXT_HAND_OVER
                                                                                            : HEARTS_TEXT_STANDINGS));
    }
    ShowReplayLook(replaying);
    vekPlane::Open();
}

// The order matters: Fill reads both the replay flag and heartsState, so the flag is cleared and
// the saved state put back before the display and the table are renewed.
void HeartsStandingsDialog::EndReplay()
{
    heartsRoom->SetReplaying(false);
    heartsState->EndReview();
    heartsDisplay->Refresh();
    heartsDisplay->standingsDialog->Fill();
    heartsDisplay->reviewDialog->Open(false, true);
}

void HeartsStandingsDialog::OpenReview() { heartsDisplay->reviewDialog->Open(false, false); }
