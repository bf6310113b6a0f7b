#pragma once
// The Old Maid standings: after the loser has turned into the troll, a small dialog names the
// loser; its OK button closes it and lets the flow start the next game.
#include "card/TrickStandingsDialog.h"

class OldMaidStandingsDialog : public TrickStandingsDialog {
public:
    void Build();
    // Names the loser in the title and the message, and opens; its OK button gives the game
    // back to the flow.
    void ShowResult();

    vekText* GetMessage() const { return m_poMessage; }

private:
    vekText* m_poMessage = nullptr;
};
