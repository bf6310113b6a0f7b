#pragma once
// The Go Fish table's own card faces: one picture of 52 cels, spades, clubs, diamonds, hearts,
// each suit ace first, in the classic face set.
#include "Canvas.h"

#include <vector>

namespace cardart {

constexpr int kGoFishFacesView = 3402002;

std::vector<Image> DrawGoFishFaces();

} // namespace cardart
