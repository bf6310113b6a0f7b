#pragma once
// The sheet after each hand: the state's report of the hand laid out line by line, the table of
// the scores before, of and after the hand, and at the end of the game the winner, named in the
// title and marked beside his total. OK goes on to the next hand, or to a new game once it is
// over; the review button asks for the review of tricks (OpenReview).
#include "card/TrickStandingsDialog.h"

#include <array>

class vekRect;
class vekText;

constexpr i32 SKAT_NUM_SCORE_LINES = 10;

class SkatScoreDialog : public TrickStandingsDialog {
public:
    static constexpr i32 kOkButton = 11;
    static constexpr i32 kReviewButton = 12;
    static constexpr i32 kTableRows = 4;
    static constexpr i32 kTableColumns = 4;
    // Five rows and five columns of lines, each with its highlight.
    static constexpr i32 kTableLines = 10;

    void Init();
    // Filled from the finished hand and opened.
    void Show();
    void OnButtonClicked(i32 id) override;
    // The report's next line, with room for that many rows of text below it.
    void AddLine(const char* text, i32 rows);

    std::array<vekText*, SKAT_NUM_SCORE_LINES> reportLines{};
    // Row 0 the headings, rows 1-3 the players; column 0 the names, then before, this hand, total.
    vekText* cells[kTableRows][kTableColumns] = {};
    // A line and its highlight.
    vekRect* tableLines[kTableLines][2] = {};
    i32 nextLineY = 0;
    i32 lineCount = 0;

protected:
    void CloseStandings() override;
    // The replayed hand's sheet: back to the real hand, its sheet and the review at the trick shown.
    void EndReplay() override;
    void OpenReview() override;

private:
    void PlaceReport(i32 handPoints[]);
    void FillTable(const i32 handPoints[]);
};
