#pragma once
// The scripts of the end of a Skat hand and game, each run as the room script's sub-script: the
// pause with every hand face up after a claim of the rest of the tricks, which then hands over to
// the skat's exchange (the rest played out, the skat carried to its owner); and the remark on the
// end of the game, followed by the celebration when a human has won.
#include "card/CardCodes.h"
#include "card/TableScript.h"

class SkatFinishEarlyScript : public TableScript {
public:
    static constexpr i32 kPauseTicks = 300;

    SkatFinishEarlyScript(CardCode card1, CardCode card2) : skatCards{card1, card2} {}
    void HandleState() override;

    CardCode skatCards[2];
};

class SkatEndGameScript : public TableScript {
public:
    void HandleState() override;
};
