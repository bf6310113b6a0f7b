/*
 * Keeps a window's pending redraw areas as a list of pool-allocated rectangles. AddDirtyRect
 * appends one and calls MergeOnePair until no pair is worth joining; UpdateDirtyRects drains the
 * list through TakeOldest. The list owns its rectangles, so each removal also deletes the object,
 * which puts its slot back on the free list. The redrawn area and the hatch step are globals
 * shared by all windows.
 */
#include "veklib/platform/DirtyRects.h"

#include <algorithm>
#include <new>

#include "veklib/platform/FrameBuffer.h"

i64 redrawnArea = 0;

namespace {

#ifndef ZELBO_BYPASS_POOLS
// Pool blocks chain through their first word so that every block stays reachable.
struct PoolBlock {
    PoolBlock* previous;
    alignas(VWindowRECT) unsigned char slots[32][sizeof(VWindowRECT)];
};
PoolBlock* g_blocks = nullptr;
VWindowRECT* g_free = nullptr;
#endif

// Widened before the multiplication: 50000 by 50000 is 2,500,000,000, more than an i32 holds.
i64 Area(const VWindowRECT& r) { return static_cast<i64>(r.right - r.left) * (r.bottom - r.top); }
bool IsEmpty(const VWindowRECT& r) { return r.left >= r.right || r.top >= r.bottom; }

i32 g_hatchStep = 0;

} // namespace

void* VWindowRECT::operator new(size_t size)
{
#ifdef ZELBO_BYPASS_POOLS
    return ::operator new(size);
#else
    // A derived class of another size goes to the global heap. operator delete makes the same
    // test, and the virtual destructor gives it the object's real size.
    if (size != sizeof(VWindowRECT))
        return ::operator new(size);
    if (!g_free) {
        auto* block = static_cast<PoolBlock*>(::operator new(sizeof(PoolBlock)));
        block->previous = g_blocks;
        g_blocks = block;
        // Each slot is pushed in front of the previous one, so the block's last slot is handed out
        // first.
        for (auto& slot : block->slots) {
            auto* free = reinterpret_cast<VWindowRECT*>(slot);
            // Only the link is used while a slot is free.
            *reinterpret_cast<VWindowRECT**>(free) = g_free;
            g_free = free;
        }
    }
    VWindowRECT* p = g_free;
    g_free = *reinterpret_cast<VWindowRECT**>(p);
    return p;
#endif
}

void VWindowRECT::operator delete(void* p, size_t size)
{
    if (!p)
        return;
#ifdef ZELBO_BYPASS_POOLS
    ::operator delete(p);
    (void)size;
#else
    if (size != sizeof(VWindowRECT)) {
        ::operator delete(p);
        return;
    }
    *static_cast<VWindowRECT**>(p) = g_free;
    g_free = static_cast<VWindowRECT*>(p);
#endif
}

bool DirtyRectList::MergeOnePair()
{
    for (size_t i = 0; i + 1 < m_rects.size(); ++i) {
        VWindowRECT& a = *m_rects[i];
        for (size_t j = i + 1; j < m_rects.size(); ++j) {
            const VWindowRECT& b = *m_rects[j];
            const i64 sum = Area(a) + Area(b);
            VWindowRECT u(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                          std::max(a.bottom, b.bottom));
            // An empty rectangle has nothing to redraw, so its position must not stretch the
            // union.
            if (IsEmpty(a))
                u = VWindowRECT(b.left, b.top, b.right, b.bottom);
            else if (IsEmpty(b))
                u = VWindowRECT(a.left, a.top, a.right, a.bottom);
            // Two 10 by 10 squares side by side sum to 200, so the limit is 225: a gap of 2 pixels
            // gives 220 and merges, a gap of 3 gives 230 and does not.
            if (Area(u) < sum + sum / 8) {
                // The union replaces the earlier entry, so the list stays ordered by its oldest
                // part.
                a.left = u.left;
                a.top = u.top;
                a.right = u.right;
                a.bottom = u.bottom;
                delete m_rects[j];
                m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}

void DirtyRectList::AddDirtyRect(const Rect& rect)
{
    if (IsRectEmpty(rect) || !m_shown)
        return;
    m_rects.push_back(new VWindowRECT(rect));
    // Merge pairs whose bounding box wastes less than an eighth of their summed area; each merge
    // starts the scan over, since the grown rectangle may now reach an earlier one.
    while (MergeOnePair()) {
    }
    // Counted after merging, so 31 rectangles that could not be joined trigger it.
    if (m_rects.size() > 30) {
        Clear();
        m_rects.push_back(new VWindowRECT(0, 0, m_clientWidth, m_clientHeight));
    }
}

// Skips both the merging and the limit of 30; a later AddDirtyRect may still merge or replace what
// was added here.
void DirtyRectList::AddDirtyRectUnmerged(const Rect& rect)
{
    if (IsRectEmpty(rect) || !m_shown)
        return;
    m_rects.push_back(new VWindowRECT(rect));
}

void DirtyRectList::Clear()
{
    for (VWindowRECT* r : m_rects)
        delete r;
    m_rects.clear();
}

bool DirtyRectList::TakeOldest(Rect& out)
{
    if (m_rects.empty())
        return false;
    // Copied out before the delete, as the slot's storage is then reused for the pool's link.
    out = m_rects.front()->ToRect();
    delete m_rects.front();
    m_rects.erase(m_rects.begin());
    return true;
}

void CountRedrawn(const Rect& rect) { redrawnArea += static_cast<i64>(RectWidth(rect)) * RectHeight(rect); }

void DrawDirtyRectHatch(FrameBuffer& frameBuffer, const Rect& rect)
{
    // After 14 the remainder is 0, which is raised to 2; the first call goes from 0 to 1 and also
    // ends at 2.
    g_hatchStep = (g_hatchStep + 1) % 15;
    if (g_hatchStep < 2)
        g_hatchStep = 2;
    const u32 opaqueRed = 0xFF0000FFu;
    const i32 yEnd = std::min(rect.bottom + 1, frameBuffer.GetHeight());
    for (i32 y = std::max(rect.top - 1, 0); y < yEnd; y += g_hatchStep)
        frameBuffer.DrawHLine(std::max(rect.left - 1, 0), std::min(rect.right + 1, frameBuffer.GetWidth()), y, opaqueRed,
                              kMixBlend);
}
