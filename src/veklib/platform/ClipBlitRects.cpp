/*
 * Clips the source first and carries its lost edges over to the destination, then clips the
 * destination and carries its losses back. The second pass can only shrink the source, so it stays
 * inside its bounds.
 */
#include "veklib/platform/ClipBlitRects.h"

#include <algorithm>

namespace {

Rect Intersect(const Rect& a, const Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Moves each edge of `other` by the amount the same edge moved from `before` to `after`.
void MoveEdges(Rect& other, const Rect& before, const Rect& after)
{
    other.left += after.left - before.left;
    other.top += after.top - before.top;
    other.right += after.right - before.right;
    other.bottom += after.bottom - before.bottom;
}

} // namespace

bool ClipBlitRects(Rect& dest, const Rect& destBounds, Rect& source, const Rect& sourceBounds)
{
    Rect clipped = Intersect(source, sourceBounds);
    if (IsRectEmpty(clipped)) {
        dest = source = Rect{};
        return false;
    }
    // Needs the old source, so it runs before the assignment. With a source of 0..10 cut to 0..8,
    // a destination of 5..15 becomes 5..13.
    MoveEdges(dest, source, clipped);
    source = clipped;

    clipped = Intersect(dest, destBounds);
    if (IsRectEmpty(clipped)) {
        dest = source = Rect{};
        return false;
    }
    MoveEdges(source, dest, clipped);
    dest = clipped;
    return true;
}
