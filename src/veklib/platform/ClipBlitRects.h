#pragma once
#include "base/Rect.h"
#include "base/Types.h"

inline i32 RectWidth(const Rect& r) { return r.right - r.left; }
inline i32 RectHeight(const Rect& r) { return r.bottom - r.top; }
inline bool IsRectEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// Clips a copy so that both rectangles stay inside their bounds and keep the same size: every
// edge the source loses is taken off the same edge of the destination, and the other way round.
// An empty result sets both rectangles to zeros and answers false.
bool ClipBlitRects(Rect& dest, const Rect& destBounds, Rect& source, const Rect& sourceBounds);
