#pragma once
#include "veklib/platform/FrameBuffer.h"
#include "base/Types.h"
#include "veklib/vekFeature.h"

// Packs red, green and blue with red in the low byte.
constexpr u32 PackRGB(u8 red, u8 green, u8 blue)
{
    return static_cast<u32>(red) | static_cast<u32>(green) << 8 | static_cast<u32>(blue) << 16;
}

// A feature that draws a plain rectangle: filled, framed with a one-pixel border inside its
// edges, or both, blended by a level. The scale does not apply to it.
class vekRect : public vekFeature {
public:
    vekRect() = default;
    ~vekRect() override;

    void SetPosition(i32 x, i32 y) override;
    void Hide() override;
    void Show() override;
    void SetSize(i32 width, i32 height) override;
    void Draw(const Rect& update) override;

    // InitAt, then SetSize.
    void Init(i32 width, i32 height, i32 x, i32 y, i32 priority, i32 id);
    using vekFeature::Init;
    void SetLevel(u8 level);
    u8 GetLevel() const { return m_uLevel; }
    // Turns the frame on; it cannot be turned off again.
    void SetFrameColor(u8 red, u8 green, u8 blue);
    void SetFrameColorRGB(u32 rgb);
    bool GetFrameColor(u32* rgb) const;
    // Black turns the fill off.
    void SetFillColor(u8 red, u8 green, u8 blue);
    void SetFillColorRGB(u32 rgb);
    bool GetFillColor(u32* rgb) const;
    void SetMode(i32 mode) { m_iMode = mode; }
    i32 GetMode() const { return m_iMode; }

protected:
    bool m_bHasFill = false;
    bool m_bHasFrame = false;
    u8 m_aFill[3] = {0, 0, 0};
    u8 m_aFrame[3] = {0, 0, 0};
    u8 m_uLevel = 255;
    i32 m_iMode = kMixBlend;
};

// An outline of four one-pixel rectangles; the right and bottom edges lie on the column and row
// just outside the rectangle.
class FourSidedRect : public vekFeature {
public:
    FourSidedRect() = default;
    ~FourSidedRect() override;

    void Init() override;
    void SetPosition(i32 x, i32 y) override;
    void SetPriority(i32 priority) override;
    void Hide() override;
    void Show() override;
    void SetSize(i32 width, i32 height) override;

    // Frame colours of the left, top, right and bottom edge.
    void SetColors(u32 left, u32 top, u32 right, u32 bottom);
    vekRect* GetEdge(i32 index) const;

private:
    class Edge;
    Edge* m_apEdges[4] = {};  // left, top, right, bottom; owned
};
