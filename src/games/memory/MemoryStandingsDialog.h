#pragma once
// The dialog that ends every Memory Match game: after one player's game the score sheet (the
// options that set the points, the points of a match, a miss and a bonus, each line's product,
// the total and the time played); after two players' the winner and both players' matches. Its
// OK button closes it and lets the room script start the next game.
#include "card/TrickStandingsDialog.h"

class MemoryCore;

class MemoryStandingsDialog : public TrickStandingsDialog {
public:
    // Lays out the layout for the game's players and opens.
    void ShowResult(const MemoryCore& core, i32 timerTicks);
    void OnButtonClicked(i32 id) override;

private:
    void BuildOnePlayer(const MemoryCore& core, i32 timerTicks);
    void BuildTwoPlayers(const MemoryCore& core);
    vekText* Cell(const char* text, i32 x, i32 y, i32 width, u32 alignment);

    i32 m_nextCell = 0;
};
