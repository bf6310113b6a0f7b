/*
 * Classifies builder pixels by visibility, matches colours to a 256-entry palette and unpacks RLE8
 * bitmaps. LookupInverseColor reads one shared table that BuildInverseColorTable fills, so the
 * table must be built first and again for each new palette.
 */
#include "veklib/platform/TexColor.h"

#include <cstdlib>
#include <cstring>

bool IsTransparentPixel(const u8* pixel, const u8* alpha, i32 mode)
{
    if (alpha)
        return *alpha == 0;
    if (mode == kDirectColorMode)
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    return pixel[0] == 0;
}

// With an alpha byte, values 1 to 254 are neither opaque nor transparent; without one, each pixel
// is exactly one of the two.
bool IsOpaquePixel(const u8* pixel, const u8* alpha, i32 mode)
{
    if (alpha)
        return *alpha == 255;
    if (mode == kDirectColorMode)
        return pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0;
    return pixel[0] != 0;
}

bool IsTranslucentPixel(const u8* /*pixel*/, const u8* alpha) { return alpha && *alpha != 0 && *alpha != 255; }

u8 FindNearestPaletteColor(const u8* palette, u8 red, u8 green, u8 blue)
{
    u8 best = 0;
    i32 bestDistance = -1;
    for (i32 i = 0; i < 256; ++i) {
        const i32 dr = palette[i * 3] - red;
        const i32 dg = palette[i * 3 + 1] - green;
        const i32 db = palette[i * 3 + 2] - blue;
        if (std::abs(dr) > 100 || std::abs(dg) > 100 || std::abs(db) > 100)
            continue;
        const i32 distance = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lowest index win a tie, and -1 marks that no entry has
        // qualified yet.
        if (bestDistance < 0 || distance < bestDistance) {
            best = static_cast<u8>(i);
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    return best;
}

namespace {
u8 g_inverseColors[32 * 32 * 32];
}

void BuildInverseColorTable(const u8* palette)
{
    for (i32 r = 0; r < 32; ++r)
        for (i32 g = 0; g < 32; ++g)
            for (i32 b = 0; b < 32; ++b)
                g_inverseColors[r * 1024 + g * 32 + b] =
                    FindNearestPaletteColor(palette, static_cast<u8>(r * 8), static_cast<u8>(g * 8), static_cast<u8>(b * 8));
}

u8 LookupInverseColor(u8 red, u8 green, u8 blue)
{
    // Masking off the low three bits folds the division by 8 into the multiplication. For 100, 50,
    // 20 this is 12 * 1024 + 6 * 32 + 2 = 12482, the cell built for 96, 48, 16.
    return g_inverseColors[(red & 248) * 128 + (green & 248) * 4 + blue / 8];
}

bool DecodeRle8(i32 rowWidth, i32 height, u8* dest, const u8* source, size_t sourceSize, bool forward)
{
    if (rowWidth <= 0 || height <= 0)
        return false;
    const i32 lineStep = forward ? 1 : -1;
    i32 line = forward ? 0 : height - 1;
    i32 x = 0;
    size_t at = 0;
    // Tested before each write rather than after each move, so a jump may leave the picture as
    // long as nothing is written there.
    auto inside = [&](i32 count) { return line >= 0 && line < height && x >= 0 && count <= rowWidth - x; };
    while (at + 2 <= sourceSize) {
        const u8 count = source[at];
        const u8 value = source[at + 1];
        at += 2;
        if (count > 0) {
            if (!inside(count))
                return false;
            std::memset(dest + static_cast<size_t>(line) * rowWidth + x, value, count);
            x += count;
        } else if (value == 0) {
            // The rest of the line is not filled; dest keeps what it held.
            line += lineStep;
            x = 0;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 2 > sourceSize)
                return false;
            x += source[at];
            // The vertical jump follows the writing direction, so it goes up when rows are written
            // from the last one.
            line += lineStep * source[at + 1];
            at += 2;
        } else {
            if (at + value > sourceSize || !inside(value))
                return false;
            std::memcpy(dest + static_cast<size_t>(line) * rowWidth + x, source + at, value);
            x += value;
            // Literal bytes are padded to an even count: 3 bytes advance by 4. A missing final pad
            // byte only ends the loop.
            at += (value + 1) & ~1u;
        }
    }
    // Running out of source without an end marker still counts as success.
    return true;
}

bool DecodeRle8RowsForward(i32 rowWidth, i32 height, u8* dest, const u8* source, size_t sourceSize)
{
    return DecodeRle8(rowWidth, height, dest, source, sourceSize, true);
}

void CopyBytes(u8* dest, const u8* source, i32 width, i32 height)
{
    if (width > 0 && height > 0)
        std::memcpy(dest, source, static_cast<size_t>(width) * height);
}
