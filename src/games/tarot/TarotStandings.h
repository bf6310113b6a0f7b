#pragma once
// The standings after every Tarot hand: the hand's score lines, the four totals before the hand,
// the hand's scores and the new totals, and at the end of a game who won (or that the lead is
// tied). OK deals the next hand or a new game; after a replayed hand it only returns to the game.
#include "card/TrickStandingsDialog.h"
#include "games/tarot/TarotRecord.h"

class vekText;

class TarotStandingsDialog : public TrickStandingsDialog {
public:
    static constexpr int kRows = TAROT_NUM_PLAYERS + 1;
    static constexpr int kColumns = 4;

    void Build();
    // Opens the dialog filled from the record.
    void Update();

    vekText* GetScoreLine(int i) const { return m_lines[i]; }
    vekText* GetPoigneeLabel() const { return m_poigneeLabel; }
    vekText* GetCell(int row, int column) const { return m_cells[row][column]; }

protected:
    void CloseStandings() override;
    void OpenReview() override;

private:
    vekText* m_lines[TAROT_SCORE_LINES] = {};
    vekText* m_poigneeLabel = nullptr;
    vekText* m_cells[kRows][kColumns] = {};
};
