#pragma once
// The score sheet after every scored hand (modal, between the two spreads): each player's
// lay-offs, deadwood, points, bonuses and hand total, the game's score and boxes, the game's
// bonuses and total when it ended, the match totals and games won; the status line names who won
// the hand, game or match, the winner's star beside it marks the match winner, and in the
// up-card variant the first up card is shown. OK lets the flow go on.
#include "card/TrickStandingsDialog.h"

#include <array>

class CardDisplay;
class vekRect;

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
    void LayOut();

    vekText* m_cells[ROWS][COLUMNS] = {};
    // The etched lines between the groups of rows: shadow and highlight.
    std::array<std::array<vekRect*, 2>, 6> m_dividers{};
    i32 m_markerColumn = -1;
    CardDisplay* m_upCard = nullptr;
    vekText* m_upCardLabel = nullptr;
};
