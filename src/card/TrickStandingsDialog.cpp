/*
 * Builds the common pieces of a trick game's standings and routes the clicks on its two buttons.
 * The derived dialog calls the Add methods for the pieces it wants; ShowReplayLook then switches
 * between the ordinary and the replay look. That switch needs the OK button, review button, notice
 * and title line to have been added first.
 */
#include "card/TrickStandingsDialog.h"

#include "card/CardRoom.h"
#include "card/TableArea.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kOkText = 5;
constexpr i32 kReviewText = 3100356;
constexpr i32 kEndReplayText = 3100305;
constexpr i32 kReplayStatus = 3100306;
// Between the sheet and the menu bar.
constexpr i32 kMenuBarMargin = 8;

}  // namespace

void TrickStandingsDialog::AddFrame(i32 picture)
{
    SetBackgroundView(picture, 0);
    Center(0, 0);
    // With the table area ending at 500 the limit is 492: a sheet 300 high at y 220 would end at
    // 520, so it moves up to 192. A sheet at least as high as the limit stays centred, since
    // lifting it would leave no room above.
    const i32 bottom = GetTableAreaBottom() - kMenuBarMargin;
    if (bottom > GetHeight() && GetY() + GetHeight() > bottom)
        MoveTo(GetX(), bottom - GetHeight());
}

vekText* TrickStandingsDialog::AddCell(i32 id, i32 x, i32 y, i32 width, i32 height, i32 priority, u32 alignment)
{
    return AddText(nullptr, id, "", kCellFont, width, height, x, y, priority, alignment, -1);
}

void TrickStandingsDialog::AddOkButton(i32 id, i32 view, i32 x, i32 y, const ButtonFonts& fonts)
{
    // Kept so that OnButtonClicked can tell the buttons apart.
    m_okId = id;
    m_ok = AddButton(nullptr, id, view, x, y, 3, ::GetText(kOkText), fonts.normal, fonts.pressed, fonts.disabled,
                       fonts.hover, 13);
}

void TrickStandingsDialog::AddReviewButton(i32 id, i32 x, i32 y, const ButtonFonts& fonts)
{
    m_reviewId = id;
    m_review = AddButton(nullptr, id, 3300239, x, y, 1, ::GetText(kReviewText), fonts.normal, fonts.pressed,
                           fonts.disabled, fonts.hover, 0);
}

void TrickStandingsDialog::AddWinnerMarker(i32 id, i32 x, i32 y)
{
    m_winnerMarker = AddView(nullptr, id, 2300604, x, y, 100, 0, 255, false);
}

void TrickStandingsDialog::AddReplayNotice(i32 id, i32 x, i32 y)
{
    m_noticeX = x;
    m_noticeY = y;
    m_replayNotice = AddView(nullptr, id, 3100112, x, y, 0, 0, 255, false);
}

void TrickStandingsDialog::AddTitleLine(i32 id) { m_titleLine = AddDialogTitle(this, id, ""); }

void TrickStandingsDialog::ShowReplayLook(bool replaying)
{
    m_review->SetVisible(!replaying);
    m_ok->SetLabelText(::GetText(replaying ? kEndReplayText : kOkText));
    m_replayNotice->Hide();
    if (!replaying)
        return;
    // Only a replay writes the title here; the ordinary look leaves the line as it stands.
    SetDialogTitleWhole(m_titleLine, ::GetText(kReplayStatus));
    m_replayNotice->SetPosition(m_noticeX, m_noticeY);
    m_replayNotice->Show();
}

bool TrickStandingsDialog::IsReplaying() { return cardRoom && cardRoom->IsReplaying(); }

void TrickStandingsDialog::OnButtonClicked(i32 id)
{
    if (id == m_okId) {
        // The standings close before the replay ends or the room goes on. Which of the two follows
        // is asked of the room at this moment, not taken from the look last shown.
        CloseStandings();
        if (IsReplaying())
            EndReplay();
        else if (cardRoom)
            cardRoom->ContinueAfter(0);
    } else if (id == m_reviewId) {
        OpenReview();
    }
}
