#pragma once
// The debug deal: after every shuffle the deck order and the dealer named by the settings ini's
// "PinochleDeck" and "PinochleDealer" are put in place, and the order is written to the debug
// log in the key's own syntax, so that a logged line pasted into the ini deals the same again.
// A deck line that is not exactly the variant's deck (each card its number of times) and a dealer
// outside the table are ignored with a debug line.
#include <string>

class PinochleGame;

// From the program's settings ini.
void ApplyPresetDeck(PinochleGame& game);
// The same from the keys' values; an empty deck text or no dealer (hasDealer false) leaves
// that part alone.
void ApplyPresetDeck(PinochleGame& game, const std::string& deckText, bool hasDealer, int dealer);
