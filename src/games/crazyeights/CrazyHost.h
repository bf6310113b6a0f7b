#pragma once
// What the Crazy Eights flow asks of its table beyond every game's: the table with the human
// hands face down or not, the window painted at once (before the hot-seat box), the suit marker
// after a suit is named, a pass shown for a moment, and a game counted in a human seat's own
// statistics.
#include "card/TableHost.h"

class CrazyHost : public virtual TableHost {
public:
    // With hideHumanHands every human hand shows its backs when several seats are human.
    virtual void RefreshTable(bool hideHumanHands) = 0;
    virtual void PaintNow() = 0;
    // The marker of the named suit; the flow goes on after it.
    virtual void RunChooseSuitScript(int seat, int suit) = 0;
    // The seat has passed; the flow goes on after the ticks.
    virtual void ShowPass(int seat, int ticks) = 0;
    // The seat's player plays one more game (and won it); the player's file is written.
    virtual void CountGame(int seat, bool won) = 0;
};
