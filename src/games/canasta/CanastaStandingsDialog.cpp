/*
 * Draws the score in two places from the same CanastaState. The score box puts its texts straight
 * on the shell's main plane: Init creates them, Refresh rewrites them and the destructor takes
 * them off again. The standings dialog is built once by Build, which lays out its lines, cells,
 * button and winner marker, and is then filled by Fill each time it is to open. Init must come
 * before Refresh and Build before Fill, since the later calls use the pointers the earlier ones
 * store.
 */
#include "games/canasta/CanastaStandingsDialog.h"
#include "shell/WholeText.h"

#include "base/MessageTexts.h"
#include "card/TeamScoreBox.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaRoom.h"
#include "shell/Shell.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRect.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {

// The score box.
constexpr i32 kBoxFont = 4;
constexpr i32 kBoxPriority = 10;
constexpr i32 kBoxLineHeight = 12;
// Wider than the other tables' box: two long names beside "Meld 120/120" under a five-digit score.
constexpr Rect kTextArea = TeamScoreTextArea(CANASTA_SCORE_BOX_WIDTH);
constexpr i32 kNamesX = kTextArea.left, kScoreX = kNamesX + 80;
constexpr i32 kNamesWidth = kScoreX - kNamesX;
constexpr i32 kScoreWidth = kTextArea.right - kScoreX;

// The standings.
constexpr i32 kOkId = 1;
constexpr i32 kDialogX = 132, kDialogY = 72;
constexpr i32 kColumnX[CanastaStandingsDialog::COLUMNS] = {28, 158, 238};
constexpr i32 kColumnWidth[CanastaStandingsDialog::COLUMNS] = {120, 60, 60};
// Row 0 holds the column heads, rows 1 to 9 the values. Rows are 17 apart, with wider gaps after
// rows 0, 6 and 8 where the short lines of kLines run: row 6 starts at 136 and ends at 152 with
// its height of 16, the line lies at 153 and row 7 starts at 156.
constexpr i32 kRowTop[CanastaStandingsDialog::ROWS] = {31, 51, 68, 85, 102, 119, 136, 156, 173, 194};
constexpr i32 kCellHeight = 16;
struct Line {
    i32 x, y, width;
};
constexpr Line kLines[4] = {{153, 48, 150}, {153, 153, 150}, {153, 190, 150}, {3, 218, 328}};

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

}  // namespace

// The score box.

CanastaScoreDisplay::~CanastaScoreDisplay()
{
    // The main plane may already be gone when the display is destroyed; then there is nothing to
    // remove the pieces from. The null tests cover a display whose Init never ran.
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    if (m_background)
        plane->RemoveView(m_background, -1);
    for (vekText* text : {m_names[0], m_names[1], m_scores[0], m_scores[1]})
        if (text)
            plane->RemoveText(text, -1);
}

void CanastaScoreDisplay::Init()
{
    vekPlane* plane = MainPlane();
    m_background =
        plane->AddView(nullptr, -1, CANASTA_VIEW_SCORE_BOX, kTeamScoreBoxX, kTeamScoreBoxY, 1, 0, 255, false);
    for (int p = 0; p < 2; ++p) {
        m_names[p] = plane->AddText(nullptr, -1, "", kSmallPrintFont, kNamesWidth, kTeamScoreRowHeight, kNamesX,
                                    kTeamScoreRowY[p], kBoxPriority, kAlignLeft | kAlignTop, kBoxLineHeight);
        m_scores[p] = plane->AddText(nullptr, -1, "", kBoxFont, kScoreWidth, kTeamScoreRowHeight, kScoreX,
                                     kTeamScoreRowY[p], kBoxPriority, kAlignHCenter | kAlignTop, kBoxLineHeight);
    }
}

void CanastaScoreDisplay::Refresh()
{
    if (!canastaState || !shell)
        return;
    for (int p = 0; p < 2; ++p) {
        // Partners sit two seats apart, so box 0 names seats 0 and 2 and box 1 seats 1 and 3.
        shell->SetTwoLineNameTagText(shell->GetPlayerName(p), shell->GetPlayerName(p + 2), m_names[p]);
        m_scores[p]->SetText(FormatCanastaScoreBox(*canastaState, p).c_str());
    }
}

// The standings.

void CanastaStandingsDialog::Build()
{
    AddFrame(CANASTA_VIEW_STANDINGS);
    MoveTo(kDialogX, kDialogY);
    for (int i = 0; i < 4; ++i) {
        const Line& line = kLines[i];
        // Each line is a pair of one-pixel strips, a darker one and a light one shifted right and
        // down by 1, which makes it look engraved.
        m_lines[i][0] = AddRect(nullptr, -1, line.width, 1, line.x, line.y, 2, 112, 158, 196, 112, 158, 196);
        m_lines[i][1] = AddRect(nullptr, -1, line.width, 1, line.x + 1, line.y + 1, 1, 242, 246, 252, 242, 246, 252);
    }
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
            m_cells[row][column] = AddCell(-1, kColumnX[column], kRowTop[row], kColumnWidth[column], kCellHeight, 2,
                                           column == 0 ? kAlignLeft | kAlignVCenter : kAlignHCenter | kAlignVCenter);
    AddOkButton(kOkId, CANASTA_VIEW_OK, 125, 226, {72, 75, 74, 72});
    AddWinnerMarker(-1, 0, 0);
    GetWinnerMarker()->Hide();
    AddTitleLine(-1);
}

void CanastaStandingsDialog::Fill()
{
    if (!canastaState)
        return;
    Open();
    GetOkButton()->Show();
    m_cells[0][1]->SetText(::GetText(CANASTA_TEXT_COLUMN_US));
    m_cells[0][2]->SetText(::GetText(CANASTA_TEXT_COLUMN_THEM));
    // The row labels are consecutive text ids: row 1 takes CANASTA_TEXT_ROW_FIRST and row 9 the id
    // 8 above it. The values are shifted by one in the same way, because row 0 is the heads.
    for (int row = 1; row < ROWS; ++row)
        m_cells[row][0]->SetText(::GetText(CANASTA_TEXT_ROW_FIRST + row - 1));
    for (int p = 0; p < 2; ++p) {
        const std::array<int, CANASTA_STANDINGS_ROWS> values = GetCanastaStandingsRows(*canastaState, p);
        for (int row = 1; row < ROWS; ++row)
            m_cells[row][p + 1]->SetNumber(values[row - 1]);
    }
    for (auto& line : m_lines)
        for (vekRect* rect : line)
            rect->Show();
    for (auto& row : m_cells)
        for (vekText* cell : row)
            cell->Show();
    // The dialog is reused from hand to hand, so the marker is hidden first and comes back only
    // for a finished game that has a winner.
    GetWinnerMarker()->Hide();
    GetTitleLine()->SetText(::GetText(GetCanastaStandingsTitle(*canastaState)));
    const int winner = canastaState->IsGameOver() ? canastaState->GetWinner() : -1;
    if (winner >= 0) {
        // The last row is the total, and column 0 holds the labels, so partnership 0 is found in
        // column 1 and partnership 1 in column 2.
        vekText* total = m_cells[ROWS - 1][winner + 1];
        GetWinnerMarker()->SetPosition(total->GetLeft() - 8, total->GetTop() - 7);
        GetWinnerMarker()->Show();
    }
}
