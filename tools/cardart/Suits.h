#pragma once
// The four suit symbols as paths, in two drawings: the traditional curved one and a geometric
// one built from circles and straight lines.
#include <cairo.h>

namespace cardart {

enum class SuitLook { Traditional, Geometric };

// Card-code suits: 1 clubs, 2 diamonds, 3 hearts, 4 spades.
constexpr int kClubs = 1;
constexpr int kDiamonds = 2;
constexpr int kHearts = 3;
constexpr int kSpades = 4;

// Adds the symbol's path centred on (cx, cy), `height` pixels tall; upside down when turned.
void SuitPath(cairo_t* cr, int suit, SuitLook look, double cx, double cy, double height, bool turned = false);
// Width of the symbol for that height.
double SuitWidth(int suit, SuitLook look, double height);

} // namespace cardart
