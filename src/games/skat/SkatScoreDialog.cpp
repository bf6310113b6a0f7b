/*
 * Builds the sheet's texts, table and buttons once in Init and refills them from the global
 * skatState on each Show. Show resets the line cursor, then PlaceReport has the state score the
 * hand without applying it and feeds the resulting strings to AddLine, which moves nextLineY and
 * lineCount on. The same scoring call yields the changes that FillTable subtracts from the stored
 * scores, so those scores must already include the hand when the sheet is shown. OK closes the
 * sheet before it moves play on.
 */
#include "games/skat/SkatScoreDialog.h"

#include "games/skat/SkatDialogResources.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatRoom.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatText.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr ButtonFonts kButtonFonts{SKAT_FONT_BUTTON, SKAT_FONT_BUTTON_PRESSED, SKAT_FONT_BUTTON_DISABLED,
                                   SKAT_FONT_BUTTON};
constexpr i32 kButtonY = 352;
constexpr i32 kOkX = 317;
constexpr i32 kRuleY = 348;
constexpr i32 kReplayMarkX = 84;
constexpr i32 kReplayMarkY = 84;

constexpr i32 kLineX = 25;
constexpr i32 kLineWidth = 400;
constexpr i32 kFirstLineY = 35;
constexpr i32 kRowHeight = 20;
constexpr u32 kFirstLineAlignment = kAlignHCenter | kAlignTop;
constexpr u32 kLineAlignment = kAlignLeft | kAlignTop;

// The table's grid: its left line stands a pixel inside the sheet's gold rule, as the divider.
constexpr i32 kTableTop = 263;
constexpr i32 kTableHeight = 80;
constexpr i32 kColumnLineX[SkatScoreDialog::kTableColumns + 1] = {kDialogInset + 1, 133, 233, 333, 433};
constexpr i32 kCellX[SkatScoreDialog::kTableColumns] = {kDialogInset + 4, 134, 234, 334};
constexpr i32 kCellWidth[SkatScoreDialog::kTableColumns] = {119, 100, 100, 100};
constexpr i32 kCellY = 265;
constexpr i32 kCellHeight = 17;
constexpr u32 kNameAlignment = kAlignLeft | kAlignVCenter;
constexpr u32 kNumberAlignment = kAlignHCenter | kAlignVCenter;
constexpr u8 kLine[3] = {112, 158, 196};
constexpr u8 kHighlight[3] = {242, 246, 252};
// Between the middle of the winner's total and his mark.
constexpr i32 kMarkGap = 16;

// A report line wraps after about this many characters: Ramsch lines, the Ramsch grand's first
// line, and every other.
constexpr size_t kRamschRow = 45;
constexpr size_t kRamschGrandRow = 40;
constexpr size_t kRow = 55;

// The name at a player's seat, since the table context knows seats and not player numbers. A null
// name becomes an empty string, as std::string must not be built from null.
std::string Name(int player)
{
    const char* name = GetTableContext().GetPlayerName(SkatState::PlayerToSeat(player));
    return name ? name : "";
}

}  // namespace

void SkatScoreDialog::Init()
{
    AddFrame(SKAT_VIEW_SCORE_SHEET);
    AddTitleLine(-1);
    AddDialogDivider(this, kRuleY);
    AddOkButton(kOkButton, SKAT_VIEW_SCORE_OK_BUTTON, kOkX, kButtonY, kButtonFonts);
    AddReviewButton(kReviewButton, kDialogInset + 1, kButtonY, kButtonFonts);
    AddReplayNotice(-1, kReplayMarkX, kReplayMarkY);
    GetReplayNotice()->Hide();
    // The ids run from 1 to 10 and so stay clear of kOkButton, 11. Only the first line is centred,
    // because the report's opening sentence lands there. AddLine later sets the height and
    // position of each line a hand uses.
    for (i32 i = 0; i < SKAT_NUM_SCORE_LINES; ++i)
        reportLines[static_cast<size_t>(i)] =
            AddText(nullptr, i + 1, "", SKAT_FONT_LABEL, kLineWidth, 50, 20, 25 + 25 * i, 4,
                    i == 0 ? kFirstLineAlignment : kLineAlignment, -1);
    for (i32 row = 0; row < kTableRows; ++row)
        for (i32 column = 0; column < kTableColumns; ++column)
            cells[row][column] = AddCell(-1, kCellX[column], kCellY + 20 * row, kCellWidth[column], kCellHeight, 1,
                                         column == 0 ? kNameAlignment : kNumberAlignment);
    // Draws a line as two rectangles, the highlight one pixel to the right of and below the line
    // itself.
    const auto line = [this](i32 k, i32 x, i32 y, i32 width, i32 height) {
        tableLines[k][0] = AddRect(nullptr, -1, width, height, x, y, 2, kLine[0], kLine[1], kLine[2], kLine[0],
                                   kLine[1], kLine[2]);
        tableLines[k][1] = AddRect(nullptr, -1, width, height, x + 1, y + 1, 1, kHighlight[0], kHighlight[1],
                                   kHighlight[2], kHighlight[0], kHighlight[1], kHighlight[2]);
    };
    // Both outer column lines count, hence the + 1: the horizontal lines reach over the last
    // column line's pixel too.
    const i32 width = kColumnLineX[kTableColumns] - kColumnLineX[0] + 1;
    for (i32 k = 0; k <= kTableRows; ++k)
        line(k, kColumnLineX[0], kTableTop + 20 * k, width, 1);
    // The five horizontal lines hold indices 0 to 4, so the five vertical ones take 5 to 9 and
    // just fill tableLines.
    for (i32 k = 0; k <= kTableColumns; ++k)
        line(kTableRows + 1 + k, kColumnLineX[k], kTableTop, 1, kTableHeight);
    AddWinnerMarker(-1, 0, 0);
    GetWinnerMarker()->Hide();
}

void SkatScoreDialog::Show()
{
    if (!skatState)
        return;
    const SkatState& s = *skatState;
    Open();
    const bool replaying = IsReplaying();
    if (s.GetContract() == SKATCT_RAMSCH && s.IsDurchmarsch())
        PlayTableSound(SKAT_SOUND_DURCHMARSCH);
    GetWinnerMarker()->Hide();
    // -1 stands both for a game still going and for a tie; the title code below asks IsGameOver
    // again to tell them apart.
    const int winner = s.IsGameOver() ? s.GetGameWinner() : -1;
    if (s.IsGameOver() && !replaying)
        SetDialogTitleWhole(GetTitleLine(), winner < 0 ? ::GetText(SKAT_TEXT_GAME_TIED)
                                           : SkatText(SKAT_TEXT_GAME_WINNER, {Name(winner)}).c_str());
    else if (!replaying)
        SetDialogTitleWhole(GetTitleLine(), ::GetText(SKAT_TEXT_SCORE_TITLE));
    // The review button, OK's label and, for a replayed hand, its title and mark.
    ShowReplayLook(replaying);
    // The cursor must go back to the top before PlaceReport, or the lines would carry on below the
    // previous hand's and soon run into AddLine's limit.
    nextLineY = kFirstLineY;
    lineCount = 0;
    if (winner >= 0) {
        // Beside the winner's total, which it would hide if it stood on it.
        const Rect& total = cells[winner + 1][3]->GetRect();
        vekView* mark = GetWinnerMarker();
        mark->SetPosition((total.left + total.right) / 2 + kMarkGap, (total.top + total.bottom - mark->GetHeight()) / 2);
        mark->Show();
    }
    i32 handPoints[SKAT_NUM_PLAYERS] = {};
    // Must run before FillTable, since it is what fills handPoints.
    PlaceReport(handPoints);
    FillTable(handPoints);
}

// Takes the report's strings in the order ScoreHand pushes them and gives each its rows. The
// branches here have to follow the branches there: a string added or dropped in ScoreHand shifts
// the row counts of those after it.
void SkatScoreDialog::PlaceReport(i32 handPoints[])
{
    const SkatState& s = *skatState;
    // The report's lines wrap, so they name the human whole even where his cell cannot.
    const std::string human = Name(0);
    std::vector<std::string> report;
    // With false the scores stay as they are, so the sheet can be shown again without counting the
    // hand twice.
    skatState->ScoreHand(false, &report, handPoints, human.c_str());
    size_t next = 0;
    // Past the end of the report this does nothing, so a take too many leaves no gap.
    const auto take = [&](i32 rows) {
        if (next < report.size())
            AddLine(report[next++].c_str(), rows);
    };
    // Estimates the rows from the length: with 55 to a row, 60 characters give 60 / 55 + 1 = 2
    // rows. Exactly 55 also give 2, as the estimate leans to the generous side.
    const auto wrapped = [&](size_t perRow) {
        take(next < report.size() ? static_cast<i32>(report[next].size() / perRow) + 1 : 1);
    };
    // A Ramsch report has six strings: the outcome, one line for each player and two about the
    // score.
    if (s.GetContract() == SKATCT_RAMSCH) {
        wrapped(kRamschRow);
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            wrapped(kRamschRow);
        take(2);
        take(1);
    } else {
        // ScoreHand leaves the bid line out for a grand played in a Ramsch round, so no row is
        // taken for it below.
        const bool ramschGrand = s.GetRamschStage() == RAMSCH_GS_PLAYING && s.GetContract() == SKATCT_GRAND;
        const bool declarerConceded = s.DidDeclarerConcede();
        wrapped(ramschGrand ? kRamschGrandRow : kRow);
        if (s.DidOpponentConcede() || declarerConceded)
            take(1);
        // After the declarer's concession ScoreHand writes none of the result, value and bid
        // lines; the score line follows at once.
        if (!declarerConceded) {
            take(2);
            std::string first, second;
            // Asked again just to learn whether there is a second result line. ScoreHand skips
            // empty strings, so the report alone does not show whether the next one is that line
            // or the game value.
            s.DidDeclarerWin(&first, &second, nullptr, nullptr, human.c_str());
            if (!second.empty())
                take(1);
            wrapped(kRow);
            if (!ramschGrand)
                take(1);
        }
        wrapped(kRow);
    }
    // Lines this hand did not use may still show an earlier hand's text.
    for (i32 i = lineCount; i < SKAT_NUM_SCORE_LINES; ++i)
        reportLines[static_cast<size_t>(i)]->Hide();
}

// Works out the score before the hand backwards, as total less change: a total of 120 after a hand
// worth 48 gives 72 before it, and a total of -20 after a loss of 96 gives 76.
void SkatScoreDialog::FillTable(const i32 handPoints[])
{
    cells[0][1]->SetText(::GetText(SKAT_TEXT_BEFORE_COLUMN));
    cells[0][2]->SetText(::GetText(SKAT_TEXT_HAND_COLUMN));
    cells[0][3]->SetText(::GetText(SKAT_TEXT_TOTAL_COLUMN));
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        vekText* const* row = cells[p + 1];
        const i32 score = skatState->GetScore(p);
        SetTextWhole(row[0], Name(p).c_str(), {SKAT_FONT_LABEL, kSmallPrintFont});
        row[1]->SetNumber(score - handPoints[p]);
        row[2]->SetNumber(handPoints[p]);
        row[3]->SetNumber(score);
    }
}

void SkatScoreDialog::AddLine(const char* text, i32 rows)
{
    if (!SKAT_DISPLAY_ASSERT(lineCount >= 0 && lineCount < SKAT_NUM_SCORE_LINES))
        return;
    vekText* line = reportLines[static_cast<size_t>(lineCount)];
    // The text goes in before CountLines is asked, so that the count is for this text and not the
    // line's previous one.
    line->SetText(text);
    // The rows a line is given come from its length, which long names outgrow: it takes a row for
    // each line it wraps to, so that nothing of it is cut off.
    rows = std::max(rows, line->CountLines());
    line->SetHeight(kRowHeight * rows);
    line->SetPosition(kLineX, nextLineY);
    line->Show();
    nextLineY += kRowHeight * rows;
    ++lineCount;
}

void SkatScoreDialog::CloseStandings()
{
    Close();
    GetWinnerMarker()->Hide();
}

void SkatScoreDialog::EndReplay()
{
    if (skatRoom)
        skatRoom->EndReplay();
}

void SkatScoreDialog::OpenReview()
{
    if (skatDisplay && skatDisplay->reviewDialog)
        skatDisplay->reviewDialog->Start(SkatReviewMode::AfterHand, false);
}

// Handles the sheet's two buttons. The replay test comes before the others, so OK on a replayed
// hand goes back to the real one and starts neither a new game nor the next hand.
void SkatScoreDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kOkButton:
        CloseStandings();
        if (IsReplaying())
            EndReplay();
        else if (skatState && skatState->IsGameOver() && skatRoom)
            skatRoom->NewGame(true);
        else if (skatGame)
            skatGame->NextHand();
        break;
    case kReviewButton: OpenReview(); break;
    default: SKAT_DISPLAY_ASSERT(false); break;
    }
}
