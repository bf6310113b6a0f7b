#pragma once
// The standings after a hand of a game played to points: each seat's points left in hand and
// its score, the winner marked once the game is over. OK (or Enter) closes them and the flow
// goes on.
#include "card/TrickStandingsDialog.h"
#include "games/crazyeights/CrazyRecord.h"

class CrazyStandingsDialog : public TrickStandingsDialog {
public:
    static constexpr i32 kRows = 6;
    static constexpr i32 kColumns = 3;

    void Setup();
    void ShowStandings();
    void CloseStandings() override;

    vekText* GetCell(i32 row, i32 column) const { return m_apoCells[row][column]; }

private:
    vekText* m_apoCells[kRows][kColumns] = {};
};
