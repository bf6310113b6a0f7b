/*
 * Owns the pixel memory and draws clipped lines and rectangles into it. Row 0 is the top row in
 * either memory order: m_row0 points at it and the signed pitch leads to the next one. The drawing
 * methods check or clip coordinates first, since MixPixel writes through its pointer without any
 * bounds.
 */
#include "veklib/platform/FrameBuffer.h"

#include <algorithm>
#include <cstring>

#include "veklib/platform/Bitmap.h"
#include "veklib/platform/TexColor.h"

FrameBuffer::FrameBuffer(i32 width, i32 height, i32 bytesPerPixel, bool topDown)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_bytesPerPixel(bytesPerPixel)
{
    // Rounds a row up to a multiple of 4 bytes: 5 pixels of 3 bytes take 15 and get 16.
    m_stride = (m_width * bytesPerPixel + 3) & ~3;
    m_pitch = topDown ? m_stride : -m_stride;
    const size_t size = static_cast<size_t>(m_height) * m_stride;
    m_memory = size ? new u8[size]() : nullptr;
    m_row0 = m_memory;
    // With 3 rows of 16 bytes row 0 starts at byte 32, and the pitch of -16 brings row 2 to byte
    // 0.
    if (m_memory && !topDown)
        m_row0 = m_memory + static_cast<size_t>(m_height - 1) * m_stride;
}

FrameBuffer::~FrameBuffer() { delete[] m_memory; }

void MixPixel(u8* p, u32 colour, i32 mode)
{
    const u32 c = SwapRedBlue(colour);
    const i32 a = static_cast<i32>(c >> 24);
    const i32 s[3] = {static_cast<i32>(c & 0xFF), static_cast<i32>((c >> 8) & 0xFF),
                      static_cast<i32>((c >> 16) & 0xFF)};
    switch (mode) {
    case kMixBlend:
        // Full alpha is copied, because the shift divides by 256: black over a channel of 255
        // would leave 1.
        if (a == 255) {
            std::memcpy(p, &c, 4);
        } else if (a != 0) {
            // At alpha 128 a channel of 100 moves towards 200 by 50 and becomes 150.
            for (int i = 0; i < 3; ++i)
                p[i] = static_cast<u8>(p[i] - (((p[i] - s[i]) * a) >> 8));
            p[3] = 0;
        }
        break;
    case kMixAdd:
        for (int i = 0; i < 3; ++i) {
            const i32 add = a == 255 ? s[i] : (s[i] * a) >> 8;
            p[i] = static_cast<u8>(std::min(255, p[i] + add));
        }
        break;
    case kMixMultiply:
        for (int i = 0; i < 3; ++i) {
            // A lower alpha pulls the factor towards 255: colour 0 at alpha 128 gives 128, which
            // turns a channel of 200 into 100.
            const i32 factor = a == 255 ? s[i] : 255 - ((a * (255 - s[i])) >> 8);
            p[i] = static_cast<u8>((factor * p[i]) >> 8);
        }
        break;
    default:
        break;
    }
}

void FrameBuffer::SetPixel(i32 x, i32 y, u32 colour, i32 mode)
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || m_bytesPerPixel != 4)
        return;
    MixPixel(GetRow(y) + x * 4, colour, mode);
}

void FrameBuffer::DrawHLine(i32 x1, i32 x2, i32 y, u32 colour, i32 mode)
{
    // Both ends are inclusive, so the last column allowed is m_width - 1.
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_width - 1);
    if (x1 > x2 || y < 0 || y >= m_height || m_bytesPerPixel != 4)
        return;
    u8* p = GetRow(y) + x1 * 4;
    for (i32 x = x1; x <= x2; ++x, p += 4)
        MixPixel(p, colour, mode);
}

void FrameBuffer::DrawVLine(i32 x, i32 y1, i32 y2, u32 colour, i32 mode)
{
    y1 = std::max(y1, 0);
    y2 = std::min(y2, m_height - 1);
    if (y1 > y2 || x < 0 || x >= m_width || m_bytesPerPixel != 4)
        return;
    for (i32 y = y1; y <= y2; ++y)
        MixPixel(GetRow(y) + x * 4, colour, mode);
}

void FrameBuffer::FillRect(i32 x1, i32 y1, i32 x2, i32 y2, u32 colour, i32 mode)
{
    // Rows outside the buffer are rejected by DrawHLine one at a time.
    for (i32 y = y1; y <= y2; ++y)
        DrawHLine(x1, x2, y, colour, mode);
}

void FrameBuffer::CopyScaledTo(Bitmap& bitmap, double sx, double sy) const
{
    if (m_bytesPerPixel == 4)
        CopyScaledPixels(m_row0, m_pitch, m_width, m_height, bitmap, sx, sy);
}
