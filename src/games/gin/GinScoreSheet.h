#pragma once
// The score sheet after every scored hand (modal, at (85, 30)): each player's lay-offs, deadwood,
// points, bonuses and hand total, the game's score and boxes, the game's bonuses and total when
// it ended, the match totals and games won; the status line names who won the hand, game or
// match, the winner's star marks the match winner, and in the up-card variant the first up card
// is shown. OK lets the flow go on.
#include "card/TrickStandingsDialog.h"

class CardDisplay;

class GinScoreSheet : public TrickStandingsDialog {
public:
    static constexpr i32 ROWS = 14;
    static constexpr i32 COLUMNS = 3;

    ~GinScoreSheet() override;
    void Setup();
    void ShowSheet();
    void CloseStandings() override;

    vekText* Cell(i32 row, i32 column) const { return m_cells[row][column]; }
    CardDisplay* UpCard() const { return m_upCard; }
    vekText* UpCardLabel() const { return m_upCardLabel; }

private:
    void Fill();

    vekText* m_cells[ROWS][COLUMNS] = {};
    CardDisplay* m_upCard = nullptr;
    vekText* m_upCardLabel = nullptr;
};
