#pragma once
#include <cstddef>

#include "veklib/platform/ClipBlitRects.h"
#include "veklib/platform/Object.h"
#include "base/Types.h"

class FrameBuffer;

// A free-standing 32-bit picture, rows top-down, pixels blue, green, red, fourth byte; the
// saved-game thumbnail. A 0-sized bitmap has no memory.
class Bitmap : public Object {
public:
    Bitmap(i32 width, i32 height);
    ~Bitmap() override;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    i32 GetWidth() const { return m_width; }
    i32 GetHeight() const { return m_height; }
    i32 GetStride() const { return m_stride; }
    i32 GetBytesPerPixel() const { return m_bytesPerPixel; }
    u8* GetPixels() const { return m_pixels; }

    // The byte at y x stride + x (x counted in bytes); 0 outside the picture.
    virtual u8 GetPixelByte(i32 x, i32 y) const;
    virtual void CopyRows(FrameBuffer& frameBuffer, i32 destX, i32 destY, i32 sourceX, i32 sourceY, i32 width,
                          i32 height, i32 frameBufferPitch, i32 bitmapStride) const;

    void DrawTo(FrameBuffer& frameBuffer, Rect dest, Rect source) const;
    static void CopyPixels(u8* dest, const u8* source, i32 count);
    void FillRect(i32 left, i32 top, i32 right, i32 bottom, u32 colour);
    void CopyScaledTo(Bitmap& bitmap, double sx, double sy) const;
    void Resize(i32 width, i32 height);

private:
    u8* m_pixels = nullptr;
    i32 m_width = 0;
    i32 m_height = 0;
    i32 m_stride = 0;
    i32 m_bytesPerPixel = 0;
};

// Copies the nearest pixel of a width x height picture (rows pitch bytes apart from row0) into
// each pixel of dest's top-left corner, the picture scaled by sx and sy.
void CopyScaledPixels(const u8* row0, std::ptrdiff_t pitch, i32 width, i32 height, Bitmap& dest, double sx, double sy);

// Windows-bitmap RLE8 data ({count, value} pairs with the escapes 0 end of line, 1 end of picture,
// 2 delta, 3..255 literal bytes padded to an even length) into a top-down buffer of height rows of
// rowWidth bytes, starting at its last row and moving up. Decoding stops, answering false, at the
// first step that would leave the buffer or read past the source.
bool DecodeRle8Rows(i32 rowWidth, i32 height, u8* dest, const u8* source, size_t sourceSize);

// Copies width 3-byte pixels (blue, green, red) per row into 32-bit pixels; after each row the
// destination moves back rowStep pixels from where the row ended (2 x width walks bottom-up).
void ExpandRgbRows(i32 width, i32 height, i32 rowStep, u32* dest, const u8* source);
