#pragma once
#include "Generators.h"

// The Pinochle meld box's tiles:
//   pinmeldtiles WxH at=X,Y: 16 cels of one tile size, standing (X, Y) from their placement
//       point: the symbols laid over a tile (0-3 the suits clubs, diamonds, hearts, spades; 4-7
//       the ranks A, K, Q, J) at its left, the tiles of the meld kinds (8 run, 9 marriage,
//       10 around, 11 pinochle, 12 dix) with the kind's name, and the multipliers x2, x3, x4
//       (13-15) at its right.
bool PinochleMeldTiles(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
