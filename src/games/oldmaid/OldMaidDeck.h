#pragma once
// The children's animal deck: ten animals of four cards each (the rank is the animal; the suit
// only tells the four copies apart) and the troll, which pairs with nothing.
#include "card/CardCodes.h"

#include <string>

constexpr int OLDMAID_DECK_SIZE = 41;
constexpr int OLDMAID_ANIMALS = 10;
constexpr int OLDMAID_TROLL = JOKER;  // the troll's rank; it comes in suit 1 only
constexpr int OLDMAID_NAME_SIZE = 25;

// Entry n - 1 names rank n (1..10); the last entry names the troll.
extern const char OldMaidAnimalNames[OLDMAID_ANIMALS + 1][OLDMAID_NAME_SIZE];

// A card of the deck: an animal of suits 1..4, or the troll of suit 1.
bool IsOldMaidCard(u16 code);
// The name and the suit digit: "Cat2", "Troll1". A code of no card of the deck is reported and
// gives an empty text.
std::string GetOldMaidCardText(CardCode card);
