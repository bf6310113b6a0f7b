/*
 * Draws the standings table of a Pitch game, a heading row over one row per seat, with bid, point
 * markers, game points, hand points and score. Build creates the pieces once, and Show fills and
 * places them from the shared pitchState, so Build has to run first. Show reads the results that
 * ScoreHand stored, so it belongs after ScoreHand and before NewHand, which sets them back to -1.
 * Hide closes the dialog and hides the same pieces.
 */
#include "games/pitch/PitchResources.h"
#include "card/TableText.h"
#include "games/pitch/PitchDialogs.h"
#include "games/pitch/PitchState.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/vekButton.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr i32 kOk = 1;
constexpr i32 kColumnX[PitchStandingsDialog::kColumns] = {15, 108, 126, 158, 190, 232, 276, 318};
constexpr i32 kColumnWidth[PitchStandingsDialog::kColumns] = {89, 10, 29, 29, 29, 49, 39, 39};
constexpr i32 kRowY[PitchStandingsDialog::kRows] = {49, 74, 99, 124, 149};
constexpr i32 kMarkerX[4] = {126, 158, 190, 222};
// Indexed by the number of columns to cover; entry 0 is not used. x plus width comes to 272 in
// each case (221 + 51, 189 + 83, 157 + 115), so the bar keeps its right edge and grows to the
// left.
constexpr i32 kCoverX[4] = {0, 221, 189, 157};
constexpr i32 kCoverWidth[4] = {0, 51, 83, 115};

}  // namespace

void PitchStandingsDialog::Build()
{
    AddFrame(PITCH_VIEW_STANDINGS);
    MoveTo(132, 82);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            i32 x = kColumnX[col], y = kRowY[row], w = kColumnWidth[col], h = 20;
            if (row == 0 && col == 1) {
                x = 100;
                w = 24;
            } else if (row == 0 && col == 5) {
                x = 222;
            } else if (row == 0 && col >= 6) {
                // The last two headings start 20 higher and are 40 high, so they still end at 69
                // with the rest of the row (49 + 20).
                y = 29;
                h = 40;
            }
            const u32 align = col == 0 ? kAlignLeft | kAlignVCenter : kAlignHCenter | kAlignVCenter;
            grid[row][col] = AddCell(-1, x, y, w, h, 2, align);
        }
    int n = 0;
    const vekEtchedColours c = GetDialogEtchedColours();
    // Each call fills two slots, a shadow line and a highlight one pixel to the right and below.
    // The calls below come to 10 + 15 + 1 = 26, so lines needs room for 52 rects, and for two more
    // with each rule added.
    auto line = [&](i32 x, i32 y, i32 w, i32 h) {
        lines[n++] = AddRect(nullptr, -1, w, h, x, y, 2, c.shadow[0], c.shadow[1], c.shadow[2], c.shadow[0],
                             c.shadow[1], c.shadow[2]);
        lines[n++] = AddRect(nullptr, -1, w, h, x + 1, y + 1, 1, c.highlight[0], c.highlight[1], c.highlight[2],
                             c.highlight[0], c.highlight[1], c.highlight[2]);
    };
    for (i32 x : {105, 121, 124, 156, 188, 220, 272, 275, 317, 359})
        line(x, 71, 1, 100);
    for (i32 y : {71, 96, 121, 146, 171}) {
        line(105, y, 16, 1);
        line(124, y, 149, 1);
        line(275, y, 84, 1);
    }
    // From the gold rule to the gold rule, with a pixel of panel at each end.
    line(kDialogInset + 1, 175, GetWidth() - 2 * (kDialogInset + 1) - 1, 1);
    (void)n;
    // Show sets size and place again before the bar appears. From y 49, a height of 122 ends at
    // 171, on the bottom rule of the grid.
    coverBar = AddRect(nullptr, -1, 113, 122, 158, 49, 3, c.shadow[0], c.shadow[1], c.shadow[2], 36, 64, 112);
    coverBar->SetLevel(63);
    coverBar->Hide();
    for (vekView*& marker : pointMarkers)
        marker = AddView(nullptr, -1, PITCH_VIEW_POINT_MARKER, 0, 0, 3, 0, 255, false);
    AddOkButton(kOk, PITCH_VIEW_OK_BUTTON, 146, 181, {72, 75, 74, -1});
    AddWinnerMarker(-1, 0, 0);
    AddTitleLine(-1);
}

void PitchStandingsDialog::Show()
{
    const PitchState& s = *pitchState;
    Open();
    GetOkButton()->Show();
    for (vekRect* rect : lines)
        if (rect)
            rect->Show();
    for (auto& row : grid)
        for (vekText* text : row)
            text->Show();
    for (int col = 1; col < kColumns; ++col)
        grid[0][col]->SetText(::GetText(PITCH_TEXT_STANDINGS_BID + col - 1));
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat) {
        SetTextWhole(grid[seat + 1][0], shell ? shell->GetPlayerName(seat) : "", {kCellFont, kSmallPrintFont});
        // An earlier Show may have left this column at 222, so it goes back to 232 before the
        // tests below.
        grid[seat + 1][5]->SetPosition(232, grid[seat + 1][5]->GetTop());
    }

    const int bidder = s.GetBidWinner();
    // With no bid winner, bidder is -1 and matches no seat, so the whole column is blank.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        grid[seat + 1][1]->SetText(seat == bidder ? std::to_string(s.GetBid(seat)).c_str() : "");

    const PitchStateRecord& r = s.Record();
    const int winners[4] = {r.highWinner, r.lowWinner, r.jackWinner, r.gamePointWinner};
    for (int i = 0; i < 4; ++i) {
        pointMarkers[i]->Hide();
        if (winners[i] >= 0 && winners[i] < PITCH_NUM_PLAYERS) {
            // In the cell's top left corner, clear of the grid lines above and beside it.
            pointMarkers[i]->SetPosition(kMarkerX[i], grid[winners[i] + 1][0]->GetTop() + 1);
            pointMarkers[i]->Show();
        }
    }

    // ScoreHand stops as soon as a seat reaches the target and leaves the later points at -1; the
    // bar hides their columns. If low wins the game, jack and game are -1, so c becomes 1, then 2,
    // and the bar runs from 189 to 272. A game point with a winner means scoring got to the last
    // point, so nothing is covered.
    int c = (winners[1] == -1) + (winners[2] == -1);
    if (winners[3] == -1) {
        ++c;
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
            grid[seat + 1][5]->SetPosition(222, grid[seat + 1][5]->GetTop());
    } else {
        c = 0;
    }
    if (s.GetGameWinner() == -1)
        c = 0;
    coverBar->Hide();
    if (c >= 1 && c <= 3) {
        coverBar->SetSize(kCoverWidth[c], 122);
        coverBar->SetPosition(kCoverX[c], 49);
        coverBar->Show();
    }

    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat) {
        grid[seat + 1][6]->SetNumber(s.GetHandPoints(seat));
        grid[seat + 1][5]->SetNumber(s.GetGamePoints(seat));
        grid[seat + 1][7]->SetNumber(s.GetScore(seat));
    }

    const int winner = s.GetGameWinner();
    if (winner == -1) {
        SetDialogTitleWhole(GetTitleLine(), ::GetText(PITCH_TEXT_STANDINGS_TITLE));
        GetWinnerMarker()->Hide();
    } else {
        vekText* score = grid[winner + 1][7];
        GetWinnerMarker()->SetPosition(score->GetLeft() - 17, score->GetTop() - 7);
        GetWinnerMarker()->Show();
        const std::string name = shell ? shell->GetPlayerName(winner) : "";
        SetDialogTitleWhole(GetTitleLine(), FormatTableText(::GetText(PITCH_TEXT_STANDINGS_WINNER), {name}).c_str());
    }
}

void PitchStandingsDialog::Hide()
{
    Close();
    for (vekRect* rect : lines)
        if (rect)
            rect->Hide();
    for (auto& row : grid)
        for (vekText* text : row)
            if (text)
                text->Hide();
    for (vekView* marker : pointMarkers)
        if (marker)
            marker->Hide();
    if (GetWinnerMarker())
        GetWinnerMarker()->Hide();
    if (coverBar)
        coverBar->Hide();
    if (GetOkButton())
        GetOkButton()->Hide();
}
