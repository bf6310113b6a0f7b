#pragma once
// Texts that must read whole, such as a player's name in a fixed box: a line too wide for its
// box at the text's own font takes a smaller font of ours before any letter is dropped.
#include "base/Types.h"

#include <initializer_list>

class vekText;

// The condensed small print: where a name too long for its box's own font goes.
constexpr i32 kSmallPrintFont = 4;

// The string on one line in the first of `fonts` (largest first) it fits in; only a string too
// wide for all of them is shortened to the box, in the last.
void SetTextWhole(vekText* text, const char* string, std::initializer_list<i32> fonts);
