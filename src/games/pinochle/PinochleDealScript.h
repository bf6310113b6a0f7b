#pragma once
// The deal animation, the room script's sub-script after the shuffle: one card at a time from
// the deck's next card, from the player after the dealer round the table, each placed at once
// or flown to its place by the play speed. At the end South's hand is laid out, the room script
// goes on to its next action and the deal script removes itself.
#include "veklib/vekScript.h"

class PinochleDealScript : public vekScript {
public:
    void ChangeState(i32 state) override;

private:
    int m_receiver = -1;
};
