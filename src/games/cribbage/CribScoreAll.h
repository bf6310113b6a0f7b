#pragma once
// The count of every hand of four cards with each of the 48 other cards as starter.
#include "base/Types.h"

#include <array>

// Hands by show score 0..29, as a hand (or with `crib`, as the crib) scores them. The suits are
// interchangeable, so `starterSpadesOnly` counts the starters of one suit, each for four.
std::array<i64, 30> CountEveryCribHand(bool crib, bool starterSpadesOnly = false);
