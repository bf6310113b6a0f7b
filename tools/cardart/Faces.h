#pragma once
// Card faces: the stock, corner indices, the standard pip layouts, court cards and jokers.
#include "Canvas.h"
#include "FaceStyles.h"

#include <utility>
#include <vector>

namespace cardart {

// The size every table is laid out for.
constexpr int kCardWidth = 54;
constexpr int kCardHeight = 77;
// Corner radius of the stock.
constexpr double kCardRadius = 3.5;

// rank 1 (ace) to 13, card-code suit.
Image DrawFace(const FaceStyle& style, int rank, int suit);
// The red joker is the one of suit 2, the black one of suit 1.
Image DrawJoker(const FaceStyle& style, bool red);

// The pips of ranks 2 to 10 in a unit box: columns 0, 0.5, 1; pips below the middle are turned.
std::vector<std::pair<double, double>> PipLayout(int rank);

// Shared with the court drawings.
void DrawStock(const Canvas& canvas, const FaceStyle& style);
void DrawPip(const Canvas& canvas, const FaceStyle& style, int suit, double cx, double cy, double height,
             bool turned);
// A centre moved so that a pip of that size starts on a pixel edge: small pips stay crisp.
double SnapCentre(double centre, double size);

} // namespace cardart
