#pragma once
// The computer seat's side of a turn as the flow applies it: its up-card and draw choice and its
// discard (with the knock), each decided by GinComputer on the table and written to the move log.
#include "games/gin/GinComputer.h"

// A simulator may put other choices in their place.
class GinComputerPlayer {
public:
    virtual ~GinComputerPlayer() = default;
    // The first-move offer (firstMove) or the draw: true takes the up card.
    virtual bool TakesUpCard(GinTable& table, i32 seat, bool firstMove);
    virtual GinDiscardChoice ChooseDiscard(GinTable& table, i32 seat);
};

// The room makes it and keeps it here while it lives.
extern GinComputerPlayer* ginAI;
