#pragma once
// The Ramsch banner, run as the room script's sub-script when a hand becomes a Ramsch or a
// Ramsch phase begins: it fades in over the table, the contract panel turns to the new phase
// while it is fully drawn, and it fades out again; with animations off only its sound plays.
#include "card/TableScript.h"

class SkatRamschEffectScript : public TableScript {
public:
    void HandleState() override;

    // The change of the banner's draw level per step.
    i32 step = 0;
};
