/*
 * Draws filled or framed rectangles on a plane, and builds an outline from four of them. The
 * setters for place, size and colour store the new state and invalidate the area; Draw later
 * paints just the part that needs updating. FourSidedRect works through four edge rectangles it
 * owns: Init creates them and Show lays them out, which its move, size and priority setters call
 * again while it is visible.
 */
#include "veklib/vekRect.h"

#include <algorithm>

#include "veklib/vekPlane.h"

namespace {

// The level goes into the top byte: colour 0x10, 0x20, 0x30 at level 255 gives 0xFF302010.
u32 WithLevel(const u8 rgb[3], u8 level) { return PackRGB(rgb[0], rgb[1], rgb[2]) | static_cast<u32>(level) << 24; }

void Unpack(u32 rgb, u8 out[3])
{
    out[0] = static_cast<u8>(rgb);
    out[1] = static_cast<u8>(rgb >> 8);
    out[2] = static_cast<u8>(rgb >> 16);
}

}  // namespace

vekRect::~vekRect()
{
    if (m_bInitialised && IsVisible())
        Invalidate();
}

void vekRect::Init(i32 width, i32 height, i32 x, i32 y, i32 priority, i32 id)
{
    InitAt(x, y, priority, id);
    SetSize(width, height);
}

void vekRect::SetPosition(i32 x, i32 y)
{
    // The first call marks the old area and the second the new one; without the first, the
    // rectangle would stay visible where it was.
    Invalidate();
    vekFeature::SetPosition(x, y);
    Invalidate();
}

void vekRect::SetSize(i32 width, i32 height)
{
    Invalidate();
    vekFeature::SetSize(width, height);
    Invalidate();
}

void vekRect::Show()
{
    if (IsVisible())
        return;
    vekFeature::Show();
    if (m_bInitialised)
        Invalidate();
}

void vekRect::Hide()
{
    if (IsHidden())
        return;
    vekFeature::Hide();
    if (m_bInitialised)
        Invalidate();
}

void vekRect::SetLevel(u8 level)
{
    if (level == m_uLevel)
        return;
    m_uLevel = level;
    if (m_bInitialised && IsVisible())
        Invalidate();
}

void vekRect::SetFrameColor(u8 red, u8 green, u8 blue)
{
    m_bHasFrame = true;
    m_aFrame[0] = red;
    m_aFrame[1] = green;
    m_aFrame[2] = blue;
    Invalidate();
}

void vekRect::SetFrameColorRGB(u32 rgb)
{
    u8 c[3];
    Unpack(rgb, c);
    SetFrameColor(c[0], c[1], c[2]);
}

bool vekRect::GetFrameColor(u32* rgb) const
{
    // Leaves *rgb untouched when there is no frame, so test the answer before using it.
    if (m_bHasFrame)
        *rgb = PackRGB(m_aFrame[0], m_aFrame[1], m_aFrame[2]);
    return m_bHasFrame;
}

void vekRect::SetFillColor(u8 red, u8 green, u8 blue)
{
    m_aFill[0] = red;
    m_aFill[1] = green;
    m_aFill[2] = blue;
    m_bHasFill = red != 0 || green != 0 || blue != 0;
    Invalidate();
}

void vekRect::SetFillColorRGB(u32 rgb)
{
    u8 c[3];
    Unpack(rgb, c);
    SetFillColor(c[0], c[1], c[2]);
}

bool vekRect::GetFillColor(u32* rgb) const
{
    if (m_bHasFill)
        *rgb = PackRGB(m_aFill[0], m_aFill[1], m_aFill[2]);
    return m_bHasFill;
}

void vekRect::Draw(const Rect& update)
{
    if (IsHidden() || !m_poPlane)
        return;
    const Rect& r = m_rRect;
    // Right and bottom are exclusive while the line calls take inclusive ends: a rectangle from x
    // 10 to 20 updated from 15 to 40 is clipped to 15 to 20 and drawn from 15 to 19.
    const Rect c{std::max(r.left, update.left), std::max(r.top, update.top), std::min(r.right, update.right),
                     std::min(r.bottom, update.bottom)};
    if (IsRectEmpty(c))
        return;
    if (m_bHasFill) {
        const u32 fill = WithLevel(m_aFill, m_uLevel);
        for (i32 y = c.top; y < c.bottom; ++y)
            m_poPlane->DrawHLine(c.left, c.right - 1, y, fill, m_iMode);
    }
    // Painted after the fill, which would otherwise cover the border.
    if (m_bHasFrame) {
        // Each edge only where it lies inside the part drawn.
        const u32 frame = WithLevel(m_aFrame, m_uLevel);
        if (c.top == r.top)
            m_poPlane->DrawHLine(c.left, c.right - 1, r.top, frame, m_iMode);
        if (c.bottom == r.bottom)
            m_poPlane->DrawHLine(c.left, c.right - 1, r.bottom - 1, frame, m_iMode);
        if (c.left == r.left)
            m_poPlane->DrawVLine(r.left, c.top, c.bottom - 1, frame, m_iMode);
        if (c.right == r.right)
            m_poPlane->DrawVLine(r.right - 1, c.top, c.bottom - 1, frame, m_iMode);
    }
}

// An edge that tells its outline when something else deletes it (a plane being cleared).
class FourSidedRect::Edge : public vekRect {
public:
    explicit Edge(Edge** slot) : m_ppSlot(slot) {}
    ~Edge() override { *m_ppSlot = nullptr; }

private:
    // Points into the owner's m_apEdges, so the outline must not move in memory while its edges
    // live.
    Edge** m_ppSlot;
};

FourSidedRect::~FourSidedRect()
{
    for (Edge*& edge : m_apEdges)
        delete edge;
}

vekRect* FourSidedRect::GetEdge(i32 index) const { return m_apEdges[index]; }

void FourSidedRect::Init()
{
    vekFeature::Init();
    for (Edge*& edge : m_apEdges) {
        // A second Init replaces just the edges that were deleted meanwhile; a new one has no
        // colour until SetColors is called.
        if (edge)
            continue;
        edge = new Edge(&edge);
        edge->AssignPlane(m_poPlane);
        edge->vekFeature::Init();
    }
}

void FourSidedRect::Show()
{
    vekFeature::Show();
    const i32 left = m_rRect.left, top = m_rRect.top, right = m_rRect.right, bottom = m_rRect.bottom;
    const i32 width = GetWidth(), height = GetHeight();
    // For a rectangle 10, 10, 30, 20 the left edge is column 10 and the right column 30, rows 10
    // to 19; the top is row 10 and the bottom row 20, columns 10 to 29.
    const struct {
        i32 x, y, width, height;
    } layout[4] = {{left, top, 1, height}, {left, top, width, 1}, {right, top, 1, height}, {left, bottom, width, 1}};
    for (i32 i = 0; i < 4; ++i) {
        if (!m_apEdges[i])
            continue;
        m_apEdges[i]->SetPosition(layout[i].x, layout[i].y);
        m_apEdges[i]->SetSize(layout[i].width, layout[i].height);
        m_apEdges[i]->Show();
    }
}

void FourSidedRect::Hide()
{
    vekFeature::Hide();
    for (Edge* edge : m_apEdges)
        if (edge)
            edge->Hide();
}

void FourSidedRect::SetPosition(i32 x, i32 y)
{
    vekFeature::SetPosition(x, y);
    // Goes through SetSize to lay the edges out again; a hidden outline leaves that to the next
    // Show.
    SetSize(GetWidth(), GetHeight());
}

void FourSidedRect::SetSize(i32 width, i32 height)
{
    vekFeature::SetSize(width, height);
    if (IsVisible())
        Show();
}

void FourSidedRect::SetPriority(i32 priority)
{
    vekFeature::SetPriority(priority);
    for (Edge* edge : m_apEdges)
        if (edge)
            edge->SetPriority(priority + 2);
    if (IsVisible())
        Show();
}

void FourSidedRect::SetColors(u32 left, u32 top, u32 right, u32 bottom)
{
    const u32 colours[4] = {left, top, right, bottom};
    for (i32 i = 0; i < 4; ++i)
        if (m_apEdges[i])
            m_apEdges[i]->SetFrameColorRGB(colours[i]);
}
