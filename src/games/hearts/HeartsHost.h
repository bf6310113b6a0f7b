#pragma once
// What the Hearts flow asks of its table beyond every game's: the human's pass prompt and the
// exchange of the passed cards.
#include "card/TableHost.h"

class HeartsHost : public virtual TableHost {
public:
    // The human chooses three cards and presses the pass button, which resumes the flow.
    virtual void ShowPassPrompt() = 0;
    // The chosen cards travel to their new hands; the flow goes on when they have arrived.
    virtual void RunPassScript() = 0;
};
