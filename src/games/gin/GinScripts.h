#pragma once
// The Gin table's animations, each run as the room script's sub-script: the deal (twenty cards
// one at a time from the dealer's plaque, the non-dealer first, then the up card turned) and a
// card's flight to a hand or to the discard pile.
#include "card/TableScript.h"

struct GinCard;

class GinDealScript : public TableScript {
public:
    void HandleState() override;

private:
    void DealNext();

    i32 m_dealt = 0;
};

class GinFlyScript : public TableScript {
public:
    // To the seat's hand (seat 0 or 1), or to the discard pile (seat -1) face up or down.
    GinFlyScript(GinCard* card, i32 seat, bool faceUp) : m_card(card), m_seat(seat), m_faceUp(faceUp) {}
    void HandleState() override;

private:
    GinCard* m_card;
    i32 m_seat;
    bool m_faceUp;
};

// The preset deals of the settings ini ("GinSouthHand", "GinNorthHand", "GinDrawPile",
// "GinDealer"): the named cards swapped into the deck's places before the deal, so none is
// doubled or lost; a key with a word that is no card, or a card named twice, is left out.
void ApplyGinPresets();
