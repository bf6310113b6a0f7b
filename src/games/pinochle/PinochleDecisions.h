#pragma once
// The one place a computer seat's choices come from: its bid, its trump and its card. The flow
// asks it at the seat's turn and sends what it answers as the seat's move; the simulator puts
// its own in the computer's place.
#include "base/Types.h"

class PinochleCard;
class PinochlePlayer;

class PinochleDecisions {
public:
    virtual ~PinochleDecisions() = default;
    // The bid, 0 to pass; the flow sends a bid not above the high bid as a pass.
    virtual i16 ChooseBid(PinochlePlayer& player) = 0;
    // The high bidder's trump, 1 to 4.
    virtual i16 ChooseTrump(PinochlePlayer& player) = 0;
    // A card of the player's hand; none, or a card the rules refuse, and the flow plays the
    // first legal card of the hand instead.
    virtual PinochleCard* ChooseCard(PinochlePlayer& player) = 0;
};
