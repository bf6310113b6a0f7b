#pragma once
// The animations of a Euchre hand, each run as the room script's sub-script: a card played from
// a hand to its trick spot, and the sweep of a finished trick to its winner. The game object
// sounds both itself; when one ends, the room script runs the state the game named.
#include "card/TablePlayCardScript.h"
#include "card/TableScript.h"

// The deal as the table shows it: the game object has dealt, and the cards arrive one at a time
// from the dealer's left, five rounds of four, each flying from the dealer's plate when the play
// speed lets cards fly (else one a tick).
class EuchreDealScript : public TableScript {
public:
    void HandleState() override;

private:
    int m_dealt = 0;
};

// The turned card a computer dealer kept flies from the kitty into its hand (a human dealer's is
// in his hand already, from the tray's first moment).
class EuchrePickUpScript : public TableScript {
public:
    void HandleState() override;
};

class EuchrePlayCardScript : public TablePlayCardScript {
public:
    EuchrePlayCardScript(int seat, CardCode card);

protected:
    void PlayCardSound() override {}
    CardDisplay* GetHandCard(int index) override;
    void GetTableCardPoint(i32* x, i32* y) override;
    void ApplyPlay() override;
};

// Every card of the trick flies to the winner's figure; the one with the longest way (the led
// card never) ends the sweep when it arrives.
class EuchreSweepScript : public TableScript {
public:
    explicit EuchreSweepScript(int winner) : m_winner(winner) {}
    void HandleState() override;

private:
    int m_winner;
};
