#pragma once
// What the Pitch flow asks of its table beyond every game's: whether the program runs in its
// special debug mode, in which the flow logs each bid and card and may end every game after a
// hand.
#include "card/TableHost.h"

class PitchHost : public virtual TableHost {
public:
    virtual bool IsSpecialDebugModeActive() = 0;
};
