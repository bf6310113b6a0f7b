#pragma once
// The Crazy Eights card sheet: one picture of 78 cels at the program's card size, the 52 faces
// by suit (spades, clubs, diamonds, hearts, ace first), the back, then the special cards of the
// special rules with a badge that says what they do (a two draws two, a jack skips, the queen of
// spades draws five, a king reverses); cels 57 to 68 are not used and stay empty.
#include "Canvas.h"

#include <vector>

namespace cardart {

// The back goes into the cel the game shows a face-down card with.
std::vector<Image> DrawCrazySheet(int backCel);

} // namespace cardart
