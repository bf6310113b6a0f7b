#pragma once
// The deal as the player sees it: one card at a time, clockwise from the dealer's left, each
// from the dealer's plaque to its seat's hand, until all 52 are out; then the debug hooks run and
// the flow goes on. It runs as the room script's sub-script.
#include "card/TableScript.h"

class BridgeDealScript : public TableScript {
public:
    void ChangeState(i32 newState) override;

private:
    i16 m_shDealer = 0;
    i16 m_shReceiver = 0;
};
