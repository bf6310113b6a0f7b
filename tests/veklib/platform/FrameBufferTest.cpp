#include "veklib/platform/FrameBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "veklib/platform/Bitmap.h"
#include "veklib/platform/TexColor.h"

namespace {

u32 PixelAt(const FrameBuffer& fb, i32 x, i32 y)
{
    u32 v;
    std::memcpy(&v, fb.GetRow(y) + x * 4, 4);
    return v & 0xFFFFFFu; // the fourth byte carries no meaning
}

void Fill(FrameBuffer& fb, u32 value)
{
    for (i32 y = 0; y < fb.GetHeight(); ++y)
        for (i32 x = 0; x < fb.GetWidth(); ++x)
            std::memcpy(fb.GetRow(y) + x * 4, &value, 4);
}

} // namespace

TEST(FrameBuffer, BottomUpRowsAndStrides)
{
    FrameBuffer bottomUp(640, 480, 4, false);
    EXPECT_EQ(bottomUp.GetPitch(), -2560);
    EXPECT_EQ(bottomUp.GetRow(0), bottomUp.GetMemory() + 479 * 2560);
    EXPECT_EQ(bottomUp.GetRow(479), bottomUp.GetMemory());

    FrameBuffer topDown(640, 480, 4, true);
    EXPECT_EQ(topDown.GetPitch(), 2560);
    EXPECT_EQ(topDown.GetRow(0), topDown.GetMemory());

    EXPECT_EQ(FrameBuffer(3, 2, 4, true).GetStride(), 12);
    EXPECT_EQ(FrameBuffer(5, 2, 1, true).GetStride(), 8);
}

TEST(FrameBuffer, SetPixelOutsideChangesNothing)
{
    FrameBuffer fb(4, 3, 4, false);
    fb.SetPixel(4, 1, 0xFF0000FF, kMixBlend);
    fb.SetPixel(1, -1, 0xFF0000FF, kMixBlend);
    fb.SetPixel(-1, 0, 0xFF0000FF, kMixBlend);
    fb.SetPixel(0, 3, 0xFF0000FF, kMixBlend);
    for (i32 i = 0; i < fb.GetStride() * fb.GetHeight(); ++i)
        ASSERT_EQ(fb.GetMemory()[i], 0);
    // Red in the low byte of the colour lands as the third byte of the pixel.
    fb.SetPixel(3, 2, 0xFF0000FF, kMixBlend);
    EXPECT_EQ(PixelAt(fb, 3, 2), 0xFF0000u);
}

TEST(FrameBuffer, LinesClipAndIncludeTheirEnds)
{
    FrameBuffer fb(8, 4, 4, false);
    fb.DrawHLine(-10, 10000, 3, 0xFFFFFFFF, kMixBlend);
    for (i32 x = 0; x < 8; ++x)
        EXPECT_EQ(PixelAt(fb, x, 3), 0xFFFFFFu) << x;
    EXPECT_EQ(PixelAt(fb, 0, 2), 0u);

    fb.DrawVLine(2, 0, 1, 0xFF00FF00, kMixBlend);
    EXPECT_EQ(PixelAt(fb, 2, 0), 0x00FF00u);
    EXPECT_EQ(PixelAt(fb, 2, 1), 0x00FF00u);
    EXPECT_EQ(PixelAt(fb, 2, 2), 0u);
    fb.DrawVLine(8, 0, 3, 0xFF00FF00, kMixBlend); // column outside
    fb.DrawHLine(0, 7, 4, 0xFF00FF00, kMixBlend);  // row outside
    fb.DrawHLine(5, 4, 0, 0xFF00FF00, kMixBlend);  // x1 > x2

    FrameBuffer rect(8, 8, 4, true);
    rect.FillRect(1, 2, 3, 4, 0xFF0000FF, kMixBlend);
    int filled = 0;
    for (i32 y = 0; y < 8; ++y)
        for (i32 x = 0; x < 8; ++x)
            filled += PixelAt(rect, x, y) != 0;
    EXPECT_EQ(filled, 3 * 3);
    EXPECT_EQ(PixelAt(rect, 3, 4), 0xFF0000u);
}

TEST(FrameBuffer, MixingModes)
{
    struct Case {
        const char* name;
        u32 background; // pixel value: blue low
        u32 colour;     // 0xAABBGGRR
        i32 mode;
        u32 expected;   // pixel value
    };
    const Case cases[] = {
        {"blend alpha 0 leaves it", 0x102030, 0x00FFFFFF, kMixBlend, 0x102030},
        {"blend alpha 255 stores swapped", 0x102030, 0xFF332211, kMixBlend, 0x112233},
        // d - ((d - s) * 128 >> 8): blue 0x30 towards 0x00 -> 0x18; red 0x10 towards 0xFF -> 0x88
        {"blend halfway", 0x102030, 0x800000FF, kMixBlend, 0x881018},
        {"add saturates", 0x808080, 0xFFFFFFFF, kMixAdd, 0xFFFFFF},
        {"add scaled by alpha", 0x101010, 0x80404040, kMixAdd, 0x303030},
        {"add alpha 0 adds nothing", 0x101010, 0x00FFFFFF, kMixAdd, 0x101010},
        {"multiply opaque", 0x808080, 0xFF808080, kMixMultiply, 0x404040},
        {"multiply alpha 0 dims by 255/256", 0x808080, 0x00000000, kMixMultiply, 0x7F7F7F},
        {"unknown mode draws nothing", 0x102030, 0xFFFFFFFF, 5, 0x102030},
    };
    for (const Case& c : cases) {
        FrameBuffer fb(1, 1, 4, false);
        Fill(fb, c.background);
        fb.SetPixel(0, 0, c.colour, c.mode);
        EXPECT_EQ(PixelAt(fb, 0, 0), c.expected) << c.name;
    }
}

TEST(Bitmap, EmptyBitmapHasNoMemoryAndIgnoresCopies)
{
    Bitmap empty(0, 5);
    EXPECT_EQ(empty.GetPixels(), nullptr);
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetHeight(), 0);
    EXPECT_EQ(empty.GetStride(), 0);
    FrameBuffer fb(4, 4, 4, false);
    empty.DrawTo(fb, {0, 0, 4, 4}, {0, 0, 4, 4});
    fb.CopyScaledTo(empty, 1.0 / 3, 1.0 / 3);
    empty.FillRect(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(empty.GetPixelByte(0, 0), 0);
}

// The saved-game thumbnail: the screen reduced to a third into a bitmap of the screen's size,
// then drawn back, hanging off the left edge.
TEST(Bitmap, ThumbnailAtAThirdAndDrawToClipping)
{
    FrameBuffer screen(640, 480, 4, false);
    for (i32 y = 0; y < 480; ++y)
        for (i32 x = 0; x < 640; ++x) {
            const u32 v = static_cast<u32>(x) | static_cast<u32>(y) << 12;
            std::memcpy(screen.GetRow(y) + x * 4, &v, 4);
        }
    Bitmap thumb(640, 480);
    screen.CopyScaledTo(thumb, 1.0 / 3, 1.0 / 3);
    auto at = [&](i32 x, i32 y) {
        u32 v;
        std::memcpy(&v, thumb.GetPixels() + y * thumb.GetStride() + x * 4, 4);
        return v;
    };
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(1, 1), 3u | 3u << 12);
    EXPECT_EQ(at(213, 159), 639u | 477u << 12);
    EXPECT_EQ(at(214, 0), 0u) << "beyond the reduced picture the bitmap stays clear";
    EXPECT_EQ(at(0, 160), 0u);

    FrameBuffer dest(100, 100, 4, false);
    thumb.DrawTo(dest, {-5, 10, 15, 20}, {0, 0, 20, 10});
    // The visible part starts 5 columns further right in the bitmap.
    EXPECT_EQ(PixelAt(dest, 0, 10), at(5, 0) & 0xFFFFFFu);
    EXPECT_EQ(PixelAt(dest, 14, 19), at(19, 9) & 0xFFFFFFu);
    EXPECT_EQ(PixelAt(dest, 15, 10), 0u);

    // Entirely outside: nothing.
    FrameBuffer untouched(10, 10, 4, false);
    thumb.DrawTo(untouched, {20, 20, 30, 30}, {0, 0, 10, 10});
    for (i32 i = 0; i < untouched.GetStride() * 10; ++i)
        ASSERT_EQ(untouched.GetMemory()[i], 0);
}

TEST(Bitmap, EnlargingCopiesStayInside)
{
    // Factors above 1 would walk past the destination's rows; the copy stops at its edges.
    Bitmap small(4, 4);
    small.FillRect(0, 0, 4, 4, 0xFF112233);
    Bitmap large(8, 8);
    small.CopyScaledTo(large, 2.0, 2.0);
    EXPECT_EQ(large.GetPixelByte(7 * 4, 7), 0x11);
    FrameBuffer fb(4, 4, 4, true);
    fb.CopyScaledTo(large, 2.0, 2.0);
    EXPECT_EQ(large.GetPixelByte(7 * 4, 7), 0);
}

TEST(Bitmap, FillRectResizeAndPixelBytes)
{
    Bitmap bm(4, 3);
    bm.FillRect(-2, 1, 2, 10, 0xFF332211); // red 0x11 stored third
    EXPECT_EQ(bm.GetPixelByte(0, 1), 0x33);
    EXPECT_EQ(bm.GetPixelByte(2, 2), 0x11);
    EXPECT_EQ(bm.GetPixelByte(4 * 2, 1), 0);
    EXPECT_EQ(bm.GetPixelByte(0, 0), 0);
    EXPECT_EQ(bm.GetPixelByte(100, 0), 0);

    bm.Resize(8, 6);
    EXPECT_EQ(bm.GetWidth(), 8);
    EXPECT_EQ(bm.GetStride(), 32);
    // New (x, y) is old (x * 4 / 8, y * 3 / 6).
    EXPECT_EQ(bm.GetPixelByte(3 * 4, 2), 0x33);
    EXPECT_EQ(bm.GetPixelByte(4 * 4, 2), 0);
    EXPECT_EQ(bm.GetPixelByte(0, 1), 0);
}

TEST(Bitmap, Rle8Decoding)
{
    // Bottom-up: the first line lands in the last row.
    const u8 data[] = {3, 7, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1};
    u8 rows[2 * 4] = {};
    EXPECT_TRUE(DecodeRle8Rows(4, 2, rows, data, sizeof data));
    const u8 expected[] = {1, 2, 3, 0, 7, 7, 7, 0};
    EXPECT_EQ(0, std::memcmp(rows, expected, sizeof rows));

    u8 forward[2 * 4] = {};
    EXPECT_TRUE(DecodeRle8RowsForward(4, 2, forward, data, sizeof data));
    const u8 expectedForward[] = {7, 7, 7, 0, 1, 2, 3, 0};
    EXPECT_EQ(0, std::memcmp(forward, expectedForward, sizeof forward));

    // Delta: right 2, down 1 (one line back bottom-up).
    const u8 delta[] = {0, 2, 2, 1, 2, 9, 0, 1};
    u8 moved[2 * 4] = {};
    EXPECT_TRUE(DecodeRle8Rows(4, 2, moved, delta, sizeof delta));
    EXPECT_EQ(moved[2], 9);
    EXPECT_EQ(moved[3], 9);

    // A run past the row, a literal past the data, a line past the last: refused.
    const u8 longRun[] = {5, 1};
    const u8 shortLiteral[] = {0, 4, 1, 2};
    const u8 tooManyLines[] = {0, 0, 0, 0, 1, 1};
    u8 scratch[8] = {};
    EXPECT_FALSE(DecodeRle8Rows(4, 2, scratch, longRun, sizeof longRun));
    EXPECT_FALSE(DecodeRle8Rows(4, 2, scratch, shortLiteral, sizeof shortLiteral));
    EXPECT_FALSE(DecodeRle8Rows(4, 2, scratch, tooManyLines, sizeof tooManyLines));
}

TEST(Bitmap, ExpandRgbRowsWalksBackByTheRowStep)
{
    const u8 source[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    u32 dest[4] = {};
    // Start at the last row and step back two rows' worth after each: bottom-up.
    ExpandRgbRows(2, 2, 4, dest + 2, source);
    EXPECT_EQ(dest[2], 0x030201u);
    EXPECT_EQ(dest[3], 0x060504u);
    EXPECT_EQ(dest[0], 0x090807u);
    EXPECT_EQ(dest[1], 0x0C0B0Au);
}
