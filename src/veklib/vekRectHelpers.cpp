/*
 * Cuts one rectangle out of another and keeps the remaining strips.
 */
#include "veklib/vekRectHelpers.h"

#include <algorithm>

i32 SubtractRect(const Rect& a, const Rect& b, Rect out[4])
{
    const Rect overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
    if (IsRectEmpty(overlap))
        return 0;
    i32 count = 0;
    auto put = [&](const Rect& piece) {
        if (!IsRectEmpty(piece))
            out[count++] = piece;
    };
    // The bands span a's full width and the side pieces just the shared rows: 0, 0, 10, 10 minus
    // 3, 3, 6, 6 gives rows 0 to 3, then 3 to 6 on both sides, then 6 to 10.
    if (a.top < b.top)
        put({a.left, a.top, a.right, b.top});
    if (a.left < b.left)
        put({a.left, overlap.top, b.left, overlap.bottom});
    if (b.right < a.right)
        put({b.right, overlap.top, a.right, overlap.bottom});
    if (b.bottom < a.bottom)
        put({a.left, b.bottom, a.right, a.bottom});
    return count;
}
