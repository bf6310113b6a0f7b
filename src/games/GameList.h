#pragma once
// The list of every game the program holds, in game-id order; the program hands it to the card
// shell at start-up.
#include "card/GameTable.h"

extern const GameListEntry gameList[NUM_GAMES];
