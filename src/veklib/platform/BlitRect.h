#pragma once
#include "veklib/platform/Types.h"

// A half-open rectangle: right and bottom lie outside the area.
struct BlitRect {
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;

    i32 Width() const { return right - left; }
    i32 Height() const { return bottom - top; }
    bool IsEmpty() const { return left >= right || top >= bottom; }
    bool operator==(const BlitRect&) const = default;
};

// Clips a copy so that both rectangles stay inside their bounds and keep the same size: every
// edge the source loses is taken off the same edge of the destination, and the other way round.
// An empty result sets both rectangles to zeros and answers false.
bool ClipBlitRects(BlitRect& dest, const BlitRect& destBounds, BlitRect& source, const BlitRect& sourceBounds);
