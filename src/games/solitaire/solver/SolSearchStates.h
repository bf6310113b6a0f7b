#pragma once
// The search states of the games that can promise a winnable deal, by game id. No game has one
// yet: the answer is null and the driver keeps the ordinary shuffle. A test or a tool may put a
// maker of its own in place.
#include "base/Types.h"

class SolitaireSearchState;

using SolSearchStateMaker = SolitaireSearchState* (*)(i32 id);

// A new search state for the game (the caller owns it), or null.
SolitaireSearchState* MakeSolSearchState(i32 id);
// Puts a maker in place (null: the built-in one); returns the one it replaces.
SolSearchStateMaker SetSolSearchStateMaker(SolSearchStateMaker maker);
