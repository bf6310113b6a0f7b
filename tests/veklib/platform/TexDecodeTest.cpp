/*
 * Checks how TSprite decodes "TEX " data: geometry, palette, the walk through the runs of a row,
 * pixel colours and hit tests. Each test builds its bytes with AddRun and MakeTex or
 * MakeSingleCel, loads them into a sprite and compares single pixels with known values. Walk asks
 * GetTexCelPixel for the raw index, alpha and kind, while GetPixel gives the finished colour.
 * Several tests use a row with one run per kind or a 1 x 1 cel, so that a wrong payload size shows
 * at once.
 */
#include "veklib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "TexTestData.h"
#include "veklib/platform/TexColor.h"

using namespace textest;

namespace {

// The result of the load is dropped here. Callers check GetNumLoops() == 1 instead, which a sprite
// without data fails because it answers 0.
std::unique_ptr<TSprite> FromBytes(const Bytes& data)
{
    auto sprite = std::make_unique<TSprite>();
    sprite->LoadFromData(data.data(), data.size());
    return sprite;
}

struct PixelQuery {
    u8 index, alpha, kind;
};

// Looks at loop 0, cel 0 only. Without such a cel the query stays all zero.
PixelQuery Walk(const TSprite& sprite, i32 x, i32 y)
{
    PixelQuery q{};
    const TexCel* cel = sprite.GetCel(0, 0);
    if (cel)
        GetTexCelPixel(*cel, x, y, q.index, q.alpha, q.kind);
    return q;
}

} // namespace

TEST(TexDecode, GeometryAndPalette)
{
    Cel a{4, 2, -3, 7, {}};
    Bytes row;
    AddRun(row, kRunTransparent, 4);
    // One entry per pixel row: MakeTex writes the rows as they are and doesn't compare them with
    // the height, so two are needed for height 2.
    a.rows = {row, row};
    Cel b{0, 0, 0, 0, {}};
    // Two loops, the first with two cels and the second with none.
    const Bytes data = MakeTex({{a, b}, {}});
    TSprite sprite;
    ASSERT_TRUE(sprite.LoadFromData(data.data(), data.size()));
    EXPECT_EQ(sprite.GetNumLoops(), 2);
    EXPECT_EQ(sprite.GetNumCels(0), 2);
    EXPECT_EQ(sprite.GetNumCels(1), 0);
    EXPECT_EQ(sprite.GetWidth(0, 0), 4);
    EXPECT_EQ(sprite.GetHeight(0, 0), 2);
    EXPECT_EQ(sprite.GetXOffset(0, 0), -3);
    EXPECT_EQ(sprite.GetYOffset(0, 0), 7);
    // Palette entry 200 is (200, 55, 100) as red, green, blue: blue lands in the low byte.
    EXPECT_EQ(sprite.GetPaletteColor(200), MakeColor(200, 55, 100));
    EXPECT_EQ(sprite.GetType(), kResourceTypeTEX);

    // Cels the data does not hold answer 0.
    EXPECT_EQ(sprite.GetWidth(0, 2), 0);
    // Loop 5 doesn't exist, whereas loop 1 above exists and is empty; both answer 0.
    EXPECT_EQ(sprite.GetNumCels(5), 0);
    EXPECT_FALSE(sprite.HitTest(3, 0, 0, 0, 0));
}

TEST(TexDecode, NoDataAnswersZero)
{
    TSprite sprite;
    EXPECT_EQ(sprite.GetNumLoops(), 0);
    EXPECT_EQ(sprite.GetNumCels(0), 0);
    EXPECT_EQ(sprite.GetWidth(0, 0), 0);
    EXPECT_EQ(sprite.GetData(), nullptr);
    EXPECT_FALSE(sprite.HitTest(0, 0, 0, 0, 0));
    // Starts at 1 but isn't checked afterwards: without data only the kind is expected to be set.
    u32 colour = 1;
    u8 kind = 0;
    sprite.GetPixel(0, 0, 0, 0, colour, kind);
    EXPECT_EQ(kind, kRunTransparent);
}

TEST(TexDecode, PixelWalk)
{
    // Width 8: transparent 5, then indices a, b, c.
    Bytes row;
    AddRun(row, kRunTransparent, 5);
    AddRun(row, kRunOpaque, 3, {11, 22, 33});
    // Both rows hold the same runs. Asking for y = 1 makes the decoder get past row 0 first.
    const auto owned = FromBytes(MakeSingleCel(8, 2, row));
    const TSprite& sprite = *owned;
    ASSERT_EQ(sprite.GetNumLoops(), 1);
    for (i32 x = 0; x < 5; ++x)
        EXPECT_EQ(Walk(sprite, x, 1).kind, kRunTransparent);
    // The opaque run starts at x = 5, so x = 7 is its third index, 33.
    EXPECT_EQ(Walk(sprite, 5, 1).index, 11);
    EXPECT_EQ(Walk(sprite, 7, 1).index, 33);
    EXPECT_EQ(Walk(sprite, 7, 1).kind, kRunOpaque);
    // Outside the cel, negative coordinates included: transparent.
    EXPECT_EQ(Walk(sprite, 8, 0).kind, kRunTransparent);
    EXPECT_EQ(Walk(sprite, 0, 2).kind, kRunTransparent);
    EXPECT_EQ(Walk(sprite, -1, 0).kind, kRunTransparent);
    EXPECT_EQ(Walk(sprite, 0, -1).kind, kRunTransparent);
}

TEST(TexDecode, WalkStepsOverEachKindsPayload)
{
    // Each kind before a kind-2 run of {77}: the walk must land on 77 at the same place.
    struct Case {
        const char* name;
        u8 kind;
        // The bytes behind each list live as long as the array only because Case is an aggregate.
        // With a constructor that takes the list they would be gone after the initialisation.
        std::initializer_list<u8> payload;
    };
    const Case cases[] = {
        {"repeat: one byte", kRunRepeat, {5}},
        {"opaque: count bytes", kRunOpaque, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"alpha: count pairs", kRunAlpha, {1, 9, 2, 9, 3, 9, 4, 9, 5, 9, 6, 9, 7, 9, 8, 9, 9, 9, 10, 9, 11, 9, 12, 9}},
        {"direct: count triples", kRunDirect, std::initializer_list<u8>{}},
        {"direct alpha: count quads", kRunDirectAlpha, std::initializer_list<u8>{}},
        {"direct repeat: one triple", kRunDirectRepeat, {1, 2, 3}},
        {"effect: count bytes", kRunAdd, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        Bytes row;
        AddRun(row, c.kind, 12, c.payload);
        // The direct kinds have no payload in the table because it is long and uniform: 12 pixels
        // take 12 * 3 = 36 bytes, or 12 * 4 = 48 with alpha.
        if (c.kind == kRunDirect)
            row.insert(row.end(), 36, 1);
        if (c.kind == kRunDirectAlpha)
            row.insert(row.end(), 48, 1);
        AddRun(row, kRunOpaque, 1, {77});
        const auto owned = FromBytes(MakeSingleCel(13, 1, row));
        const TSprite& sprite = *owned;
        ASSERT_EQ(sprite.GetNumLoops(), 1) << c.name;
        // The first run covers x = 0 to 11, so x = 12 is the opaque pixel. A payload size that is
        // wrong for the kind would make the walk read the next header from the wrong place and
        // miss 77.
        EXPECT_EQ(Walk(sprite, 12, 0).index, 77) << c.name;
        // The last pixel of the first run must still belong to it, which catches a count that is
        // off by one.
        EXPECT_EQ(Walk(sprite, 11, 0).kind, c.kind) << c.name;
    }
}

TEST(TexDecode, GetPixelColourAndAlphaByKind)
{
    struct Case {
        u8 kind;
        std::initializer_list<u8> payload;
        u8 index;
        u8 alpha;
    };
    // Index and alpha are what the colour is built from, not always what the payload holds. The
    // direct kinds give palette entry 0 with alpha 0, whatever their own bytes are. Add and
    // multiply count as alpha 255, but overlay, screen and multiply-add as 0.
    const Case cases[] = {
        {kRunTransparent, {}, 0, 0},    {kRunOpaque, {40}, 40, 255},    {kRunRepeat, {41}, 41, 255},
        {kRunAlpha, {42, 77}, 42, 77},  {kRunAdd, {43}, 43, 255},       {kRunMultiply, {44}, 44, 255},
        {kRunOverlay, {45}, 45, 0},     {kRunScreen, {46}, 46, 0},      {kRunMultiplyAdd, {47}, 47, 0},
        {kRunDirect, {1, 2, 3}, 0, 0},  {kRunDirectAlpha, {1, 2, 3, 200}, 0, 0},
        {kRunDirectRepeat, {1, 2, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        Bytes row;
        AddRun(row, c.kind, 1, c.payload);
        const auto owned = FromBytes(MakeSingleCel(1, 1, row));
        const TSprite& sprite = *owned;
        ASSERT_EQ(sprite.GetNumLoops(), 1) << int(c.kind);
        u32 colour = 0;
        u8 kind = 0;
        sprite.GetPixel(0, 0, 0, 0, colour, kind);
        EXPECT_EQ(kind, c.kind);
        // Bytes red, green, blue of palette entry i = (i, 255 - i, i / 2), then the alpha.
        const u32 expected = static_cast<u32>(c.index) | static_cast<u32>(255 - c.index) << 8 |
                             static_cast<u32>(c.index / 2) << 16 | static_cast<u32>(c.alpha) << 24;
        // For the alpha run {42, 77}: red 42, green 255 - 42 = 213, blue 42 / 2 = 21, alpha 77,
        // together 0x4D15D52A. Red is in the low byte here, unlike in GetPaletteColor.
        EXPECT_EQ(colour, expected) << int(c.kind);
    }
}

TEST(TexDecode, HitTest)
{
    // One pixel of each kind across the row.
    Bytes row;
    AddRun(row, kRunTransparent, 1);
    AddRun(row, kRunOpaque, 1, {1});
    AddRun(row, kRunRepeat, 1, {1});
    AddRun(row, kRunAlpha, 1, {1, 100});
    AddRun(row, kRunAdd, 1, {1});
    AddRun(row, kRunOverlay, 1, {1});
    AddRun(row, kRunDirect, 1, {9, 9, 9});
    AddRun(row, kRunDirectAlpha, 1, {9, 9, 9, 255});
    AddRun(row, kRunDirectRepeat, 1, {9, 9, 9});
    AddRun(row, kRunMultiply, 1, {1});
    const auto owned = FromBytes(MakeSingleCel(10, 1, row));
    const TSprite& sprite = *owned;
    ASSERT_EQ(sprite.GetNumLoops(), 1);
    struct Case {
        i32 x;
        i32 threshold;
        bool hit;
    };
    // The kind decides first, then the alpha. Opaque and repeat pixels are hit even at 255, and an
    // alpha pixel is hit when its alpha is at least the threshold: 100 passes at 100 and fails at
    // 101. The other kinds miss even at threshold 0, including direct alpha with 255 and multiply,
    // which GetPixel reports with alpha 255. x = 10 and x = -1 lie outside the cel.
    const Case cases[] = {
        {0, 0, false},   {1, 255, true},  {2, 255, true},  {3, 100, true}, {3, 101, false}, {4, 0, false},
        {5, 0, false},   {6, 0, false},   {7, 0, false},   {8, 0, false},  {9, 0, false},   {10, 0, false},
        {-1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sprite.HitTest(0, 0, c.x, 0, c.threshold), c.hit) << c.x << " at " << c.threshold;
}

TEST(TexDecode, EmptyCelsAndEarlyRowEnds)
{
    // Width 0: no pixels. A run of count 0 ends the row: the rest is transparent.
    Cel empty{0, 3, 0, 0, {Bytes{}, Bytes{}, Bytes{}}};
    Bytes shortRow;
    AddRun(shortRow, kRunOpaque, 2, {5, 6});
    // The kind of a run with count 0 makes no difference to the result: this one is opaque, yet
    // nothing after it is.
    AddRun(shortRow, kRunOpaque, 0);
    Cel early{6, 1, 0, 0, {shortRow}};
    const Bytes data = MakeTex({{empty, early}});
    TSprite sprite;
    ASSERT_TRUE(sprite.LoadFromData(data.data(), data.size()));
    u32 colour;
    u8 kind;
    sprite.GetPixel(0, 0, 0, 0, colour, kind);
    EXPECT_EQ(kind, kRunTransparent);
    // Pixel 1 is the last one stored. Pixel 2 is inside the width of 6 but after the row's end, so
    // it misses even at threshold 0.
    EXPECT_TRUE(sprite.HitTest(0, 1, 1, 0, 0));
    EXPECT_FALSE(sprite.HitTest(0, 1, 2, 0, 0));
    sprite.GetPixel(0, 1, 4, 0, colour, kind);
    EXPECT_EQ(kind, kRunTransparent);
    EXPECT_EQ(colour >> 24, 0u);
}
