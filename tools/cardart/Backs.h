#pragma once
// Card backs, the pile pictures and the Gaps solitaire's empty gap.
#include "Canvas.h"

namespace cardart {

struct BackDesign {
    int view;
    const char* name;
};
// The 28 backs in catalogue order.
const BackDesign* BackDesigns(int* count);
Image DrawBack(int view);

// A stack of `layers` card edges under the pile's top card; the alternate set for face-up piles.
Image DrawPile(int layers, bool alternate);
Image DrawGap();

} // namespace cardart
