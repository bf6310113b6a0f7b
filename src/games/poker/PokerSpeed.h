#pragma once
// The table lookup behind the commonest evaluation: a high value of 5 to 7 natural cards with
// straights, flushes and both aces allowed and no four flushes, tigers or dogs. The tables are
// filled once, on first use, from the step-by-step routine, so the two answer alike.
#include "games/poker/PokerHand.h"

// False (and phv untouched) when the hand is not one the tables answer for.
bool PokerLookUpHighValue(const PokerHand& hand, PokerHandValue& phv);
