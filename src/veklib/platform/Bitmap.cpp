/*
 * Keeps a picture in its own memory and copies, fills, scales and resizes it. Either there is no
 * buffer and the sizes are 0, or the stride is width x 4 with no gap between rows; the pixel
 * arithmetic relies on this. Drawing clips both rectangles first, then copies row by row without
 * further checks.
 */
#include "veklib/platform/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/TexColor.h"

Bitmap::Bitmap(i32 width, i32 height)
{
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    m_stride = width * 4;
    m_bytesPerPixel = 4;
    // The trailing () zeroes the pixels.
    m_pixels = new u8[static_cast<size_t>(m_stride) * height]();
}

Bitmap::~Bitmap() { delete[] m_pixels; }

u8 Bitmap::GetPixelByte(i32 x, i32 y) const
{
    if (!m_pixels || x < 0 || x >= m_stride || y < 0 || y >= m_height)
        return 0;
    return m_pixels[static_cast<size_t>(y) * m_stride + x];
}

void Bitmap::CopyPixels(u8* dest, const u8* source, i32 count)
{
    if (count > 0)
        std::memcpy(dest, source, static_cast<size_t>(count) * 4);
}

// Checks no bounds, so the caller must clip first, as DrawTo does. The two last parameters are not
// used; the row addresses come from GetRow and m_stride.
void Bitmap::CopyRows(FrameBuffer& frameBuffer, i32 destX, i32 destY, i32 sourceX, i32 sourceY, i32 width,
                      i32 height, i32 /*frameBufferPitch*/, i32 /*bitmapStride*/) const
{
    for (i32 i = 0; i < height; ++i)
        CopyPixels(frameBuffer.GetRow(destY + i) + destX * frameBuffer.GetBytesPerPixel(),
                   m_pixels + static_cast<size_t>(sourceY + i) * m_stride + sourceX * 4, width);
}

void Bitmap::DrawTo(FrameBuffer& frameBuffer, Rect dest, Rect source) const
{
    // CopyPixels moves 4 bytes per pixel, so a frame buffer of another depth is left alone.
    if (!m_pixels || frameBuffer.GetBytesPerPixel() != 4)
        return;
    if (!ClipBlitRects(dest, {0, 0, frameBuffer.GetWidth(), frameBuffer.GetHeight()}, source,
                       {0, 0, m_width, m_height}))
        return;
    CopyRows(frameBuffer, dest.left, dest.top, source.left, source.top, RectWidth(source), RectHeight(source),
             frameBuffer.GetPitch(), m_stride);
}

void Bitmap::FillRect(i32 left, i32 top, i32 right, i32 bottom, u32 colour)
{
    if (!m_pixels)
        return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    // Pixels are stored blue first, so red and blue change places before the value is copied in.
    const u32 value = SwapRedBlue(colour);
    for (i32 y = top; y < bottom; ++y)
        for (i32 x = left; x < right; ++x)
            std::memcpy(m_pixels + static_cast<size_t>(y) * m_stride + x * 4, &value, 4);
}

// Nearest-pixel reduction into the destination's top-left corner. Reads whole pixels (row and
// column indices), so no factor can pick a value that straddles two pixels, and stays inside both
// pictures whatever the factors.
void CopyScaledPixels(const u8* row0, std::ptrdiff_t pitch, i32 width, i32 height, Bitmap& dest, double sx, double sy)
{
    if (!row0 || !dest.GetPixels() || sx <= 0 || sy <= 0)
        return;
    // The filled area is dest's size times the factors. With dest and source 400 wide and sx 0.25,
    // columns 0 to 99 are written, and column 99 reads source column 396.
    const double rows = dest.GetHeight() * sy;
    const double cols = dest.GetWidth() * sx;
    for (i32 y = 0; y < rows && y < dest.GetHeight(); ++y) {
        const i32 sourceY = static_cast<i32>(y / sy);
        if (sourceY >= height)
            break;
        // pitch is signed, so a bottom-up picture works with row0 at its top row and a negative
        // pitch.
        const u8* source = row0 + sourceY * pitch;
        u8* out = dest.GetPixels() + static_cast<size_t>(y) * dest.GetStride();
        for (i32 x = 0; x < cols && x < dest.GetWidth(); ++x) {
            const i32 sourceX = static_cast<i32>(x / sx);
            if (sourceX >= width)
                break;
            std::memcpy(out + x * 4, source + sourceX * 4, 4);
        }
    }
}

void Bitmap::CopyScaledTo(Bitmap& bitmap, double sx, double sy) const
{
    CopyScaledPixels(m_pixels, m_stride, m_width, m_height, bitmap, sx, sy);
}

// Scales the old picture into the new size by nearest pixel; without an old one the result is all
// zero. A size of 0 or less frees the memory.
void Bitmap::Resize(i32 width, i32 height)
{
    if (width <= 0 || height <= 0) {
        delete[] m_pixels;
        m_pixels = nullptr;
        m_width = m_height = m_stride = m_bytesPerPixel = 0;
        return;
    }
    u8* pixels = new u8[static_cast<size_t>(width) * 4 * height]();
    if (m_pixels) {
        for (i32 y = 0; y < height; ++y) {
            // 64 bits keep the product from overflowing. Going from 100 rows to 40, row 39 reads
            // 3900 / 40 = 97, and the result stays below m_height.
            const i64 oldY = static_cast<i64>(y) * m_height / height;
            for (i32 x = 0; x < width; ++x) {
                const i64 oldX = static_cast<i64>(x) * m_width / width;
                std::memcpy(pixels + (static_cast<size_t>(y) * width + x) * 4,
                            m_pixels + oldY * m_stride + oldX * 4, 4);
            }
        }
    }
    // Freed only now, because the loop above reads from it.
    delete[] m_pixels;
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    m_stride = width * 4;
    m_bytesPerPixel = 4;
}

bool DecodeRle8Rows(i32 rowWidth, i32 height, u8* dest, const u8* source, size_t sourceSize)
{
    return DecodeRle8(rowWidth, height, dest, source, sourceSize, false);
}

void ExpandRgbRows(i32 width, i32 height, i32 rowStep, u32* dest, const u8* source)
{
    for (i32 y = 0; y < height; ++y) {
        for (i32 x = 0; x < width; ++x, source += 3)
            *dest++ = static_cast<u32>(source[0]) | static_cast<u32>(source[1]) << 8 |
                      static_cast<u32>(source[2]) << 16;
        // With width 4 and rowStep 8, dest ends a row 4 pixels on and goes back 8, to the start of
        // the row above. A rowStep of 0 walks downwards. The source rows follow each other without
        // padding.
        dest -= rowStep;
    }
}
