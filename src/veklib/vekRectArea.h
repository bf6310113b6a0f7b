/*
 * Intersects, shifts and compares rectangles by their edges.
 */
#pragma once
#include <algorithm>

#include "veklib/platform/ClipBlitRects.h"
#include "base/Rect.h"
#include "base/Types.h"

// The common part of two rectangles; an empty one is all zeros.
inline Rect IntersectRects(const Rect& a, const Rect& b)
{
    // When the two lie apart the edges cross: spans 0 to 10 and 20 to 30 give left 20, right 10,
    // which counts as empty and becomes zeros.
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return IsRectEmpty(r) ? Rect{} : r;
}

inline Rect OffsetRect(const Rect& r, i32 dx, i32 dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

inline bool RectsEqual(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
