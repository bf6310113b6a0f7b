#pragma once
#include "veklib/platform/ClipBlitRects.h"
#include "base/Types.h"

// Writes the parts of a that lie outside b into out, in this order and each only when not empty:
// the band above b, the piece left of b, the piece right of b, the band below b. Answers how
// many (0 to 4); the pieces do not overlap and together cover a minus b. When a and b do not
// overlap nothing is written and the answer is 0, as it is when b covers a: callers that must
// tell those apart test for an overlap first.
i32 SubtractRect(const Rect& a, const Rect& b, Rect out[4]);
