#pragma once
// The animation scripts of the main road of a Skat hand, each run as the room script's
// sub-script: the deal of the 32 cards in packets (3, the skat's 2, 4, 3), a played card's flight
// to its place in the trick (after a computer's Kontra remark, tag and sound), and the sweep of a
// finished trick to its winner, which moves the hand on. Each ends by letting the flow go on.
#include "card/CardCodes.h"
#include "card/TableScript.h"

class SkatCardDisplay;

class SkatDealScript : public TableScript {
public:
    SkatDealScript();
    ~SkatDealScript() override;
    void HandleState() override;

    int seat = 0;
    int packet = 0;
    int dealt = 0;
    int deckIndex = 0;
    SkatCardDisplay* movingCard = nullptr;  // owned
    CardCode skatCards[2] = {};

private:
    void SendCard();
    void LandCard();
};

class SkatPlayCardScript : public TableScript {
public:
    // display: the human's card that was played; null for a computer seat, whose first hand
    // card flies instead.
    SkatPlayCardScript(int seat, CardCode card, SkatCardDisplay* display, bool saysKontra);
    void HandleState() override;

    bool saysKontra;
    int seat;
    CardCode card;
    SkatCardDisplay* cardDisplay;
};

class SkatTakeTrickScript : public TableScript {
public:
    void HandleState() override;

    SkatCardDisplay* trickCards[3] = {};
};

// The flow's remark of the situation for the player, with the script cued when it has been
// said, or after the delay when nothing is.
void SpeakSkatRemark(vekScript* client, int situation, int player, int delayTicks);
