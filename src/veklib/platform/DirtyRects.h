#pragma once
#include <cstddef>
#include <vector>

#include "veklib/platform/ClipBlitRects.h"
#include "veklib/platform/Object.h"
#include "base/Types.h"

class FrameBuffer;

// One dirty rectangle of a window, right and bottom exclusive. Objects of exactly this class come
// from a pool of blocks of 32 that is never returned, since the list churns every frame; a free
// object's storage holds the pool's link.
class VWindowRECT : public Object {
public:
    VWindowRECT() = default;
    VWindowRECT(i32 l, i32 t, i32 r, i32 b) : left(l), top(t), right(r), bottom(b) {}
    explicit VWindowRECT(const Rect& r) : VWindowRECT(r.left, r.top, r.right, r.bottom) {}
    ~VWindowRECT() override = default;

    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size);

    bool operator==(const VWindowRECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool Intersects(const VWindowRECT& o) const
    {
        return left < o.right && right > o.left && top < o.bottom && bottom > o.top;
    }
    bool ContainsPoint(i32 x, i32 y) const { return left <= x && x < right && top <= y && y < bottom; }
    bool Contains(const VWindowRECT& o) const
    {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
    bool IsInside(const VWindowRECT& o) const { return o.Contains(*this); }
    Rect ToRect() const { return {left, top, right, bottom}; }

    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
};

// Area of every rectangle redrawn; the frame-rate display reads and clears it.
extern i64 redrawnArea;

// A window's dirty rectangles, oldest first. Neighbours and overlaps merge when their bounding
// box wastes little; past 30 rectangles the list becomes the whole client area. While the
// window is hidden, adds are ignored.
class DirtyRectList {
public:
    DirtyRectList() = default;
    ~DirtyRectList() { Clear(); }
    DirtyRectList(const DirtyRectList&) = delete;
    DirtyRectList& operator=(const DirtyRectList&) = delete;

    void SetClientSize(i32 width, i32 height)
    {
        m_clientWidth = width;
        m_clientHeight = height;
    }
    void SetShown(bool shown) { m_shown = shown; }
    bool IsShown() const { return m_shown; }

    void AddDirtyRect(const Rect& rect);
    void AddDirtyRectUnmerged(const Rect& rect);
    void InvalidateAll() { AddDirtyRect({0, 0, m_clientWidth, m_clientHeight}); }
    void Clear();

    size_t Count() const { return m_rects.size(); }
    const VWindowRECT& At(size_t i) const { return *m_rects[i]; }
    // Removes the oldest rectangle into out; false when the list is empty.
    bool TakeOldest(Rect& out);

    // Takes every rectangle, oldest first: redraw(rect) (which should call CountRedrawn and,
    // with "ShowDirtyRects", DrawDirtyRectHatch), then present(rect) unless presenting is off.
    template <class Redraw, class Present> void UpdateDirtyRects(Redraw redraw, Present present, bool screenUpdates)
    {
        Rect rect;
        while (TakeOldest(rect)) {
            redraw(rect);
            if (screenUpdates)
                present(rect);
        }
    }

private:
    bool MergeOnePair();

    std::vector<VWindowRECT*> m_rects;
    i32 m_clientWidth = 0;
    i32 m_clientHeight = 0;
    bool m_shown = true;
};

// Adds a redrawn rectangle's area to redrawnArea.
void CountRedrawn(const Rect& rect);
// Outlines a redrawn rectangle with red lines spaced 2, 3, ..., 14, 2, ... pixels apart from one
// rectangle to the next.
void DrawDirtyRectHatch(FrameBuffer& frameBuffer, const Rect& rect);
