/*
 * Builds the boxes in which a player claims the points of a hand or crib, and the summary of the
 * quick counts. Both claim dialogs share one Build and one click handler and differ in the virtual
 * Title and Answer, which choose the heading and the game call that receives the claim. On OK a
 * dialog is first forgotten by the display, then disposed of, and the game hears of it last.
 */
#include "games/cribbage/CribCountDialogs.h"

#include "card/TableText.h"
#include "games/cribbage/CribDisplay.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribResources.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr i32 kOkId = 1;
constexpr i32 kBoxId = 2;
constexpr char kEnter = 13;
constexpr i32 kTextFont = 31;
constexpr i32 kMaxDigits = 2;

vekButton* AddOk(vekDialogBox* dialog, i32 y)
{
    return dialog->AddButton(nullptr, kOkId, CRIB_VIEW_DIALOG_BUTTON, (dialog->GetWidth() - 84) / 2, y, 3,
                             ::GetText(CRIB_TEXT_OK), 72, 75, 74, -1, kEnter);
}

const char* PlayerName(i32 player) { return shell ? shell->GetPlayerName(player) : ""; }

} // namespace

void MugginsEditBox::HandleEvent(vekEvent* event)
{
    // Key presses other than digits and backspace stop here, while other events pass on to the
    // edit box. The cast keeps the argument within the range isdigit accepts.
    if (event && event->type == kEventKeyPress && event->keyCode != kNavBackspace &&
        !std::isdigit(static_cast<unsigned char>(event->keyCode)))
        return;
    vekEditBox::HandleEvent(event);
}

std::string MugginsScoreDialog::Title(bool isCrib) const
{
    return FormatTableText(::GetText(CRIB_TEXT_MUGGINS_TITLE),
                           {::GetText(isCrib ? CRIB_TEXT_MUGGINS_CRIB : CRIB_TEXT_MUGGINS_HAND)});
}

std::string QuickMugginsScoreDialog::Title(bool isCrib) const
{
    return ::GetText(isCrib ? CRIB_TEXT_QUICK_CRIB : CRIB_TEXT_QUICK_HAND);
}

void MugginsScoreDialog::Build(i32 points, bool isCrib)
{
    m_actualPoints = points;
    m_isCrib = isCrib;
    SetBackgroundView(CRIB_VIEW_MUGGINS, 0);
    AddDialogTitle(this, -1, Title(isCrib).c_str());
    AddText(nullptr, -1, ::GetText(CRIB_TEXT_POINTS_PROMPT), kTextFont, 60, 20, 28, 46, 4,
            kAlignRight | kAlignVCenter, -1);
    box = new MugginsEditBox;
    // kMaxDigits bounds a claim to 99, and since no minus sign gets through, -1 stays free to mean
    // an empty box.
    AddEditBox(box, kBoxId, 0, 98, 46, "", kTextFont, 30, 20, 0, 0, 4, kMaxDigits, kAlignLeft | kAlignVCenter);
    AddDialogDivider(this, 81);
    ok = AddOk(this, 88);
}

i32 MugginsScoreDialog::GetEntered()
{
    const char* text = box ? box->GetText() : "";
    // An empty box must differ from a claim of zero: "" gives -1, "0" gives 0 and "07" gives 7.
    return text[0] ? std::atoi(text) : -1;
}

void MugginsScoreDialog::OnButtonClicked(i32 id)
{
    // The claim is read before Dispose, as it comes from the dialog's own edit box. With the box
    // empty, OK does nothing and the dialog stays open.
    const i32 claim = GetEntered();
    if (id != kOkId || claim < 0)
        return;
    // The display drops its pointer first; otherwise CloseDialogs could dispose of this dialog
    // again, and OpenCountDialog would refuse to open the next one.
    if (cribDisplay)
        cribDisplay->ForgetDialog(this);
    Dispose();
    Answer(claim);
}

void MugginsScoreDialog::Answer(i32 claim)
{
    if (cribGame)
        cribGame->SettleClaim(claim);
}

void QuickMugginsScoreDialog::Answer(i32 claim)
{
    if (cribGame)
        cribGame->SubmitQuickGuess(claim);
}

void CribQuickCountsDialog::Build()
{
    SetBackgroundView(CRIB_VIEW_STANDINGS, 0);
    AddDialogTitle(this, -1, ::GetText(CRIB_TEXT_QUICK_COUNTS_TITLE));
    // Without a game the list is empty, and rows beyond its end keep blank texts, so names and
    // points are filled in for all three places.
    const std::vector<CribGame::QuickRow> rows = cribGame ? cribGame->GetQuickRows() : std::vector<CribGame::QuickRow>{};
    for (i32 i = 0; i < kRows; ++i) {
        std::string name, count;
        if (i < static_cast<i32>(rows.size())) {
            const CribGame::QuickRow& row = rows[static_cast<size_t>(i)];
            name = FormatTableText(::GetText(row.isCrib ? CRIB_TEXT_CRIB_TITLE : CRIB_TEXT_HAND_TITLE),
                                   {PlayerName(row.player)});
            // A negative count is shown as 0.
            count = std::to_string(row.points < 0 ? 0 : row.points);
        }
        // The rows start at 40, 70 and 100, which with their height of 20 ends them at 120, above
        // the divider at 125.
        const i32 y = 40 + 30 * i;
        names[i] = AddText(nullptr, -1, name.c_str(), kTextFont, 170, 20, 16, y, 4, kAlignLeft | kAlignVCenter, -1);
        points[i] = AddText(nullptr, -1, count.c_str(), kTextFont, 50, 20, 190, y, 4, kAlignRight | kAlignVCenter, -1);
    }
    AddDialogDivider(this, 125);
    ok = AddOk(this, 132);
}

void CribQuickCountsDialog::OnButtonClicked(i32 id)
{
    if (id != kOkId)
        return;
    if (cribDisplay)
        cribDisplay->ForgetDialog(this);
    Dispose();
    if (cribGame)
        cribGame->CloseQuickCounts();
}
