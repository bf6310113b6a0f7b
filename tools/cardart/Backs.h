#pragma once
// Card backs, the pile pictures and the Gaps solitaire's empty gap.
#include "Canvas.h"

#include <vector>

namespace cardart {

// The 28 backs in catalogue order; their names are message texts of strings.txt.
std::vector<int> BackViews();
Image DrawBack(int view);

// A stack of `layers` card edges under the pile's top card; the alternate set for face-up piles.
Image DrawPile(int layers, bool alternate);
Image DrawGap();

} // namespace cardart
