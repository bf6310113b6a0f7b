/*
 * Clips a copy's source and destination rectangles together, so that what is cut from one is cut
 * from the other.
 */
#include "veklib/platform/BlitRect.h"

#include <algorithm>

namespace {

BlitRect Intersect(const BlitRect& a, const BlitRect& b)
{
    // Without overlap the result has right below left or bottom below top, so callers test
    // IsEmpty.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Moves each edge of `other` by the amount the same edge moved from `before` to `after`.
void MoveEdges(BlitRect& other, const BlitRect& before, const BlitRect& after)
{
    other.left += after.left - before.left;
    other.top += after.top - before.top;
    other.right += after.right - before.right;
    other.bottom += after.bottom - before.bottom;
}

} // namespace

bool ClipBlitRects(BlitRect& dest, const BlitRect& destBounds, BlitRect& source, const BlitRect& sourceBounds)
{
    BlitRect clipped = Intersect(source, sourceBounds);
    if (clipped.IsEmpty()) {
        dest = source = BlitRect{};
        return false;
    }
    MoveEdges(dest, source, clipped);
    source = clipped;

    clipped = Intersect(dest, destBounds);
    if (clipped.IsEmpty()) {
        dest = source = BlitRect{};
        return false;
    }
    // Source -5..15 in 0..50 and dest 90..110 in 0..100: the first clip gives 0..15 and 95..110,
    // this one 0..5 and 95..100.
    MoveEdges(source, dest, clipped);
    dest = clipped;
    return true;
}
