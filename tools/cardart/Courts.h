#pragma once
// Court figures (jack, queen, king) and the jester of the jokers, in each face set's look.
#include "Canvas.h"
#include "FaceStyles.h"

namespace cardart {

// Draws inside the card's court panel; the stock and indices are drawn already.
void DrawCourt(const Canvas& canvas, const FaceStyle& style, int rank, int suit);
// The jester in the middle of a joker.
void DrawJester(const Canvas& canvas, const FaceStyle& style, bool red);

} // namespace cardart
