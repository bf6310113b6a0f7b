#pragma once
// Card faces: the stock, corner indices, the standard pip layouts, court cards and jokers.
#include "Canvas.h"
#include "FaceStyles.h"

namespace cardart {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// rank 1 (ace) to 13, card-code suit.
Image DrawFace(const FaceStyle& style, int rank, int suit);
// The red joker is the one of suit 2, the black one of suit 1.
Image DrawJoker(const FaceStyle& style, bool red);

// Shared with the court drawings.
void DrawStock(const Canvas& canvas, const FaceStyle& style);
void DrawPip(const Canvas& canvas, const FaceStyle& style, int suit, double cx, double cy, double height,
             bool turned);

} // namespace cardart
