#pragma once
// The holes of the cribbage board in the main plane: two tracks of 121, three start holes and a
// row of seven match holes per track.
#include "base/Types.h"

#include <array>

constexpr i32 CRIB_HOLES = 121;

struct CribHole {
    i32 x;
    i32 y;
    friend bool operator==(const CribHole&, const CribHole&) = default;
};

// Hole 1..121 of track 0 or 1: where a peg stands at that score.
CribHole GetCribHole(i32 track, i32 hole);
// Start hole of peg 0, peg 1 or the games-won peg (2).
CribHole GetCribStartHole(i32 track, i32 peg);
// The match hole for 1..7 games won.
CribHole GetCribMatchHole(i32 track, i32 gamesWon);
