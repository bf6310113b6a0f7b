#pragma once
// What the two-pack rule sets share: cards of either copy taken out of the shuffled deck and
// appended to its end, so that the deal, which hands cards out from the end, lays them first.
#include "base/Types.h"

class Solitaire_Game;

struct SolCopyOf {
    i8 rank;
    i8 suit;
    i8 copy;  // 0 the first met walking the deck by index, 1 the second
};

// The cards named, all noted before any moves, appended to the deck's end in the order given.
void SolMoveCopiesToDeckEnd(Solitaire_Game& game, const SolCopyOf* cards, i32 count);
