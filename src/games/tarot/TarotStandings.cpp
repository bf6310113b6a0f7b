#include "games/tarot/TarotStandings.h"
#include "shell/WholeText.h"

#include "card/TableText.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotReviewDialog.h"
#include "games/tarot/TarotState.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

constexpr u32 kLeft = kAlignLeft | kAlignVCenter;
constexpr u32 kRight = kAlignRight | kAlignVCenter;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
constexpr ButtonFonts kButtonFonts{TAROT_FONT_BUTTON, TAROT_FONT_BUTTON_PRESSED, TAROT_FONT_BUTTON_DISABLED,
                                   TAROT_FONT_BUTTON};
// Everything lies this far in from the sheet's corner, inside its gold rule.
constexpr i32 kIn = 4;
// The score lines keep the same margin inside the rule on both sides: a right-aligned "Hand 12"
// stays clear of it.
constexpr i32 kLineX = kDialogInset + kIn;
constexpr i32 kMarkerGap = 16;
constexpr i32 kGridTop = 243 + kIn;
constexpr i32 kGridLeft = 5 + kIn;
constexpr i32 kColumnX[TarotStandingsDialog::kColumns + 1] = {5 + kIn, 133 + kIn, 233 + kIn, 333 + kIn, 433 + kIn};
// The score lines' rows and alignments: the first three share one row, left, middle and right.
constexpr i32 kLineY[TAROT_SCORE_LINES] = {31, 31, 31, 52, 71, 90, 109, 128, 147, 166, 185, 204, 223};
constexpr u32 kLineAlignment[TAROT_SCORE_LINES] = {kLeft, kCentred, kRight, kLeft, kLeft, kLeft, kLeft,
                                                   kLeft, kLeft,    kLeft,  kLeft, kLeft, kLeft};

std::string ScoreLine(const TarotRecord& r, int i)
{
    return std::string(r.scoreLines[i], strnlen(r.scoreLines[i], TAROT_SCORE_LINE_SIZE));
}

constexpr std::initializer_list<i32> kLineFonts = {TAROT_FONT_LABEL, kSmallPrintFont, kSmallestPrintFont};

// The result shares its row with the taker's name on the left and the hand's number on the
// right. It stands in the middle of the row unless a long name reaches it; then in the middle of
// the room between the two, in a smaller font where that room is short.
void PlaceResultLine(vekText* taker, vekText* result, vekText* hand, i32 rowWidth, const std::string& text)
{
    constexpr i32 kGap = 8;
    result->SetPosition(kLineX, result->GetTop());
    result->SetWidth(rowWidth);
    result->SetFont(TAROT_FONT_LABEL);
    result->SetText(text.c_str());
    const i32 takerEnd = kLineX + taker->GetSingleLineWidth(taker->GetText());
    const i32 half = (result->GetSingleLineWidth(text.c_str()) + 1) / 2;
    if (takerEnd + kGap <= kLineX + rowWidth / 2 - half)
        return;
    const i32 handStart = kLineX + rowWidth - hand->GetSingleLineWidth(hand->GetText());
    const i32 left = takerEnd + kGap;
    result->SetPosition(left, result->GetTop());
    result->SetWidth(std::max<i32>(handStart - kGap - left, 1));
    SetTextWhole(result, text.c_str(), kLineFonts);
}

}  // namespace

void TarotStandingsDialog::Build()
{
    AddFrame(TAROT_VIEW_STANDINGS);
    AddTitleLine(-1);
    DrawEtchedHLine(4 + kIn, 348 + kIn - 3, 430);
    AddOkButton(TAROT_BUTTON_OK, TAROT_VIEW_STANDINGS_OK, 317 + kIn, 352 + kIn - 5, kButtonFonts);
    AddReviewButton(TAROT_BUTTON_STANDINGS_REVIEW, 5 + kIn, 352 + kIn - 5, kButtonFonts);
    AddReplayNotice(-1, 84, 84);
    GetReplayNotice()->Hide();
    const i32 lineWidth = GetWidth() - 2 * kLineX;
    for (int i = 0; i < TAROT_SCORE_LINES; ++i) {
        const bool poignee = i == 8 || i == 9;
        // A poignee's line reaches the rule on the right, as every other line does.
        m_lines[i] = AddText(nullptr, -1, "", TAROT_FONT_LABEL, poignee ? kLineX + lineWidth - (146 + kIn) : lineWidth,
                             poignee ? 16 : 18,
                             poignee ? 146 + kIn : kLineX, kLineY[i] + kIn, 1, kLineAlignment[i], -1);
    }
    m_poigneeLabel = AddText(nullptr, -1, ::GetText(TAROT_TEXT_POIGNEE_LABEL), TAROT_FONT_LABEL, 125, 16, 6 + kIn,
                             147 + kIn, 1, kLeft, -1);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            m_cells[row][column] = AddCell(-1, kColumnX[column] + (column == 0 ? 3 : 1), kGridTop + 2 + 20 * row,
                                           column == 0 ? 123 : 100, 17, 3, column == 0 ? kLeft : kCentred);
    // The grid: a dark line with a light one a pixel right and down.
    const auto line = [this](i32 x, i32 y, i32 w, i32 h) {
        AddRect(nullptr, -1, w, h, x, y, 2, 112, 158, 196, 112, 158, 196);
        AddRect(nullptr, -1, w, h, x + 1, y + 1, 1, 242, 246, 252, 242, 246, 252);
    };
    for (int i = 0; i <= kRows; ++i)
        line(kGridLeft, kGridTop + 20 * i, 429, 1);
    for (i32 x : kColumnX)
        line(x, kGridTop, 1, 100);
    AddWinnerMarker(-1, 0, 0);
    GetWinnerMarker()->Hide();
}

void TarotStandingsDialog::Update()
{
    if (!tarotState)
        return;
    Open();
    const bool replaying = IsReplaying();
    ShowReplayLook(replaying);
    GetWinnerMarker()->Hide();
    const TarotRecord& r = tarotState->GetRecord();
    if (tarotState->IsGameOver() && !replaying) {
        if (tarotState->IsLeadTied()) {
            SetDialogTitleWhole(GetTitleLine(), ::GetText(TAROT_TEXT_TIE));
        } else {
            const int leader = tarotState->GetLeadingPlayer();
            SetDialogTitleWhole(GetTitleLine(),
                FormatTableText(::GetText(TAROT_TEXT_WINNER), {GetTarotPlayerName(leader)}).c_str());
            // Beside the winner's total, which it would hide if it stood on it.
            const Rect& cell = m_cells[leader + 1][3]->GetRect();
            vekView* marker = GetWinnerMarker();
            marker->SetPosition((cell.left + cell.right) / 2 + kMarkerGap,
                                (cell.top + cell.bottom - marker->GetHeight()) / 2);
            marker->Show();
        }
    } else if (!replaying) {
        SetDialogTitleWhole(GetTitleLine(), ::GetText(TAROT_TEXT_HAND_COLUMN));
    }
    for (int i = 0; i < TAROT_SCORE_LINES; ++i) {
        // A poignee's line is one short row: a long name takes a smaller font, never the row below.
        if (i == 8 || i == 9)
            SetTextWhole(m_lines[i], ScoreLine(r, i).c_str(), kLineFonts);
        else if (i != 1)
            m_lines[i]->SetText(ScoreLine(r, i).c_str());
    }
    PlaceResultLine(m_lines[0], m_lines[1], m_lines[2], GetWidth() - 2 * kLineX, ScoreLine(r, 1));
    m_poigneeLabel->SetVisible(r.scoreLines[8][0] != '\0' || r.scoreLines[9][0] != '\0');
    m_cells[0][1]->SetText(::GetText(TAROT_TEXT_BEFORE_COLUMN));
    m_cells[0][2]->SetText(::GetText(TAROT_TEXT_HAND_COLUMN));
    m_cells[0][3]->SetText(::GetText(TAROT_TEXT_TOTAL_COLUMN));
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        vekText* const* row = m_cells[seat + 1];
        SetTextWhole(row[0], GetTarotPlayerName(seat), {kCellFont, kSmallPrintFont, kSmallestPrintFont});
        row[1]->SetNumber(r.players[seat].score - r.handScores[seat]);
        row[2]->SetNumber(r.handScores[seat]);
        row[3]->SetNumber(r.players[seat].score);
    }
}

void TarotStandingsDialog::CloseStandings()
{
    Close();
    if (tarotGame)
        tarotGame->CloseStandings();
}

void TarotStandingsDialog::OpenReview()
{
    if (tarotDisplay)
        tarotDisplay->GetReviewDialog()->Open(false, false);
}
