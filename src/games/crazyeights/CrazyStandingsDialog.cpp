#include "games/crazyeights/CrazyStandingsDialog.h"

#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/crazyeights/CrazyResources.h"
#include "games/crazyeights/CrazyState.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr i32 kOkId = 1;
constexpr i32 kColumnX[CrazyStandingsDialog::kColumns] = {11, 192, 262};
constexpr i32 kColumnWidth[CrazyStandingsDialog::kColumns] = {180, 66, 66};
constexpr i32 kRowY[CrazyStandingsDialog::kRows] = {40, 57, 87, 117, 147, 177};
constexpr i32 kCellHeight = 20;
constexpr i32 kFirstSeatRow = 2;
constexpr i32 kScoreColumn = 2;
constexpr i32 kMarkerDx = -5;
constexpr i32 kMarkerDy = -7;

} // namespace

void CrazyStandingsDialog::Setup()
{
    AddFrame(CRAZY_VIEW_STANDINGS);
    for (i32 row = 0; row < kRows; ++row)
        for (i32 column = 0; column < kColumns; ++column) {
            const u32 alignment = column == 0 ? kAlignLeft | kAlignVCenter : kAlignHCenter | kAlignVCenter;
            m_apoCells[row][column] =
                AddCell(-1, kColumnX[column], kRowY[row], kColumnWidth[column], kCellHeight, 1, alignment);
        }
    AddOkButton(kOkId, CRAZY_VIEW_OK_BUTTON, 125, 226, {72, 72, 72, 72});
    AddWinnerMarker(-1, 0, 0);
    GetWinnerMarker()->Hide();
    AddDialogDivider(this, 218);
    AddTitleLine(-1);
    CloseStandings();
}

void CrazyStandingsDialog::ShowStandings()
{
    Open();
    GetOkButton()->Show();
    const CrazyState& s = *crazyState;
    m_apoCells[0][1]->SetText(::GetText(CRAZY_TEXT_HEADING_POINTS_1));
    m_apoCells[1][1]->SetText(::GetText(CRAZY_TEXT_HEADING_POINTS_2));
    m_apoCells[0][2]->SetText(::GetText(CRAZY_TEXT_HEADING_SCORE_1));
    m_apoCells[1][2]->SetText(::GetText(CRAZY_TEXT_HEADING_SCORE_2));
    // What ends the game, over the names: the points to reach, or the one hand.
    const int target = s.GetPointsToWin();
    m_apoCells[0][0]->SetText(target > 0 ? FormatTableText(::GetText(CRAZY_TEXT_STANDINGS_TARGET),
                                                           {std::to_string(target)}).c_str()
                                         : ::GetText(CRAZY_TEXT_STANDINGS_ONE_HAND));
    for (i32 seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
        vekText** row = m_apoCells[seat + kFirstSeatRow];
        const bool seated = s.IsOccupied(seat);
        SetTextWhole(row[0], seated ? GetTableContext().GetPlayerName(seat) : "", {kCellFont, kSmallPrintFont, kSmallestPrintFont});
        row[1]->SetText(seated ? std::to_string(s.GetHandPoints(seat)).c_str() : "");
        row[2]->SetText(seated ? std::to_string(s.GetScore(seat)).c_str() : "");
    }
    for (vekText** row : m_apoCells)
        for (i32 column = 0; column < kColumns; ++column)
            row[column]->Show();
    GetWinnerMarker()->Hide();
    const int winner = s.GetGameWinner();
    if (winner == -1) {
        SetDialogTitleWhole(GetTitleLine(), ::GetText(CRAZY_TEXT_STANDINGS));
        return;
    }
    const vekText* score = m_apoCells[winner + kFirstSeatRow][kScoreColumn];
    GetWinnerMarker()->SetPosition(score->GetRect().left + kMarkerDx, score->GetRect().top + kMarkerDy);
    GetWinnerMarker()->Show();
    SetDialogTitleWhole(GetTitleLine(),
        FormatTableText(::GetText(CRAZY_TEXT_GAME_WON), {GetTableContext().GetPlayerName(winner)}).c_str());
}

void CrazyStandingsDialog::CloseStandings()
{
    Close();
    if (GetOkButton())
        GetOkButton()->Hide();
    if (GetWinnerMarker())
        GetWinnerMarker()->Hide();
    for (vekText** row : m_apoCells)
        for (i32 column = 0; column < kColumns; ++column)
            row[column]->Hide();
}
