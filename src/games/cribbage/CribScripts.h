#pragma once
// Cribbage's animation scripts, each the room script's sub-script: the deal, one card at a time
// to each hand in turn from the dealer's left; a card's flight to the place the table now gives
// it (a card laid into the crib, a card pegged onto its row); and a peg's jump, lifted out of its
// hole, carried to its new hole and set down.
#include "card/TableScript.h"

struct CribCard;
class vekView;

class CribDealScript : public TableScript {
public:
    void HandleState() override;

private:
    i32 m_player = 0;
};

class CribCardFlightScript : public TableScript {
public:
    CribCardFlightScript(const CribCard* card, i32 sound) : m_card(card), m_sound(sound) {}
    void HandleState() override;

private:
    const CribCard* m_card;
    i32 m_sound;
};

class MovePegScript : public TableScript {
public:
    MovePegScript(i32 player, i32 peg) : m_player(player), m_peg(peg) {}
    void HandleState() override;

private:
    // One tick of the carry; true once the peg is over its hole.
    bool Carry(vekView* peg);

    i32 m_player;
    i32 m_peg;
    i32 m_toX = 0;
    i32 m_toY = 0;
};
