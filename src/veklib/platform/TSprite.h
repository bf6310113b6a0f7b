#pragma once
#include <vector>

#include "veklib/platform/ClipBlitRects.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/TexFormat.h"
#include "base/Types.h"

class FrameBuffer;

// Cel pixels drawn, summed over every Draw; the frame-rate display reads and clears it.
extern i64 spriteArea;

// A "TEX " image resource: loops of run-length coded cels over a 256-colour palette. The data is
// parsed in place; damaged data leaves the sprite without data and without loops, as if missing.
class TSprite : public Resource {
public:
    TSprite();
    TSprite(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager);
    ~TSprite() override = default;

    // Replaces the sprite's data with a copy of the given bytes; false (and no loops) when the
    // bytes are not sound "TEX " data.
    bool LoadFromData(const void* data, size_t size);
    bool ParseData();
    // Why the last parse refused the data, or null.
    const char* GetParseError() const { return m_parseError; }

    i16 GetNumLoops() const { return m_loopCount; }
    i16 GetNumCels(i32 loop) const;
    i16 GetWidth(i32 loop, i32 cel) const;
    i16 GetHeight(i32 loop, i32 cel) const;
    i16 GetXOffset(i32 loop, i32 cel) const;
    i16 GetYOffset(i32 loop, i32 cel) const;
    u32 GetPaletteColor(i32 index) const { return m_palette[index & 0xFF]; }
    const u32* GetPalette() const { return m_palette; }
    // Colour as bytes red, green, blue, alpha (alpha 255 for kinds 2, 8, 16, 32, the run's for 4).
    void GetPixel(i32 loop, i32 cel, i32 x, i32 y, u32& colour, u8& kind) const;
    bool HitTest(i32 loop, i32 cel, i32 x, i32 y, i32 alphaThreshold) const;
    // Null for a loop or cel the data does not hold.
    const TexCel* GetCel(i32 loop, i32 cel) const;

    void Draw(i32 loop, i32 cel, FrameBuffer* frameBuffer, Rect dest, Rect source, i32 level, i32 scale,
              i32 unused = 0) const;
    void RemapColors(i32, i32) {}

private:
    i16 m_loopCount = 0;
    std::vector<TexLoop> m_loops;
    u32 m_palette[256] = {};
    u32 m_loadedPalette[256] = {};
    const char* m_parseError = nullptr;
};
