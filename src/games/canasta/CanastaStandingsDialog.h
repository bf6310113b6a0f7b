#pragma once
// The two views of the score at the Canasta table: the box in the top-left corner with each
// partnership's names, score and first meld's progress, and the standings after every hand with
// the hand's nine rows for both sides and, at the game's end, the winner ringed.
#include "card/TrickStandingsDialog.h"
#include "games/canasta/CanastaStandings.h"
#include "veklib/vekObject.h"

class vekRect;
class vekText;
class vekView;

class CanastaScoreDisplay : public vekObject {
public:
    CanastaScoreDisplay() = default;
    ~CanastaScoreDisplay() override;

    void Init();
    void Refresh();

    vekText* GetNames(int partnership) const { return m_names[partnership]; }
    vekText* GetScore(int partnership) const { return m_scores[partnership]; }

private:
    vekView* m_background = nullptr;
    vekText* m_names[2] = {};
    vekText* m_scores[2] = {};
};

class CanastaStandingsDialog : public TrickStandingsDialog {
public:
    static constexpr int COLUMNS = 3;
    static constexpr int ROWS = CANASTA_STANDINGS_ROWS + 1;

    void Build();
    void Fill();

    vekText* GetCell(int row, int column) const { return m_cells[row][column]; }

private:
    vekRect* m_lines[4][2] = {};
    vekText* m_cells[ROWS][COLUMNS] = {};
};
