#pragma once
// What the Skat table asks of the room it stands in: whether the room is busy (an animation, or
// the room script's sub-script), the flow's next step, the scripts a played card starts, the
// flow's flags the table reads, and the room's seat marker, menu and replay flag. The Skat room
// answers it; the table's tests stand a small room of their own in its place.
#include "card/CardCodes.h"

class CardRoom;
class SkatCardDisplay;

class SkatDisplayRoom {
public:
    virtual ~SkatDisplayRoom() = default;

    virtual CardRoom& GetCardRoom() = 0;
    virtual bool IsBusy() = 0;
    // The flow's next step after that many ticks.
    virtual void ContinueGame(int ticks) = 0;
    // The human's legal card, already in the trick, flies there from its display.
    virtual void RunPlayCardScript(int player, CardCode card, SkatCardDisplay* display) = 0;
    // The flow has a Ramsch effect to show before anyone may touch a card.
    virtual bool IsRamschEffectPending() = 0;
    // A Schieberamsch player has pushed the skat on.
    virtual void OnSkatPushed() = 0;
    // A reset table drops the flow's end-of-hand steps still to come.
    virtual void ClearEndOfHandFlags() = 0;
    virtual void EndAnimation() = 0;
};

// The room the table stands in, set while it lives.
extern SkatDisplayRoom* skatDisplayRoom;
