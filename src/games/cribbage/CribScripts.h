#pragma once
// Cribbage's animation scripts, each the room script's sub-script: the deal, one card at a time
// to each hand in turn from the dealer's left.
#include "card/TableScript.h"

class CribDealScript : public TableScript {
public:
    void HandleState() override;

private:
    i32 m_player = 0;
};
