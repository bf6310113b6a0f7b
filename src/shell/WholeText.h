#pragma once
// Texts that must read whole, such as a player's name in a fixed box: a line too wide for its
// box at the text's own font takes a smaller font of ours before any letter is dropped.
#include "base/Types.h"

class vekText;

// The string at `font`, or at `smallerFont` when one line of it does not fit the box there; only
// a string too wide for both is shortened to the box.
void SetTextWhole(vekText* text, const char* string, i32 font, i32 smallerFont);
