#pragma once
#include "veklib/platform/Object.h"
#include "base/Types.h"

class Bitmap;

// Mixing modes of the primitive drawing operations.
enum : i32 {
    kMixBlend = 4,
    kMixAdd = 16,
    kMixMultiply = 32,
};

// The off-screen picture everything is drawn into: 32-bit pixels stored blue, green, red and a
// fourth byte that carries no meaning. Colours handed in are 0xAABBGGRR (red in the low byte,
// the alpha on top). A bottom-up buffer keeps its last row first in memory.
class FrameBuffer : public Object {
public:
    FrameBuffer(i32 width, i32 height, i32 bytesPerPixel, bool topDown);
    ~FrameBuffer() override;
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    i32 GetWidth() const { return m_width; }
    i32 GetHeight() const { return m_height; }
    i32 GetBytesPerPixel() const { return m_bytesPerPixel; }
    i32 GetPitch() const { return m_pitch; }
    i32 GetStride() const { return m_stride; }
    u8* GetRow(i32 y) const { return m_row0 + static_cast<std::ptrdiff_t>(y) * m_pitch; }
    u8* GetMemory() const { return m_memory; }

    void SetPixel(i32 x, i32 y, u32 colour, i32 mode);
    void DrawHLine(i32 x1, i32 x2, i32 y, u32 colour, i32 mode);
    void DrawVLine(i32 x, i32 y1, i32 y2, u32 colour, i32 mode);
    void FillRect(i32 x1, i32 y1, i32 x2, i32 y2, u32 colour, i32 mode);
    void CopyScaledTo(Bitmap& bitmap, double sx, double sy) const;

private:
    i32 m_width;
    i32 m_height;
    i32 m_stride;
    i32 m_pitch;
    i32 m_bytesPerPixel;
    u8* m_memory;
    u8* m_row0;
};

// Mixes one 0xAABBGGRR colour into the pixel at p (blue, green, red, fourth byte).
void MixPixel(u8* p, u32 colour, i32 mode);
