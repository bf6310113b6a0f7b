/*
 * Draws run-encoded cels into frame buffers and compares the pixels with a mixing model kept in
 * the test itself. A cel starts as a grid of described pixels; EncodeRow turns the grid into the
 * runs that the sprite loads, while Expected computes from the same grid what each drawn pixel
 * must be. Random cels cover kinds, levels and clipping together, and the smaller tests pin single
 * rules with numbers worked out by hand. The assert observer, the draw switches, the drawn-area
 * counter and the application pointer are global, so tests set them before use and the switches,
 * observer and pointer are reset afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "TexTestData.h"
#include "veklib/platform/DrawSwitches.h"
#include "veklib/platform/FrameBuffer.h"
#include "base/Assert.h"
#include "veklib/platform/SpriteBlit.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/ResourceIniFile.h"
#include "veklib/platform/TexColor.h"
#include "veklib/platform/VApplication.h"

using namespace textest;

namespace {

// One cel pixel as the test describes it: kind, palette index or direct colour, alpha.
struct CelPixel {
    // The kind decides which other fields count: palette kinds read index, direct kinds read bgr,
    // and only the two alpha kinds read alpha. MakeRandomCel fills all of them whatever the kind.
    u8 kind = kRunTransparent;
    u8 index = 0;
    // Blue comes first, the order in which direct colours lie in a run and in a frame pixel.
    u8 bgr[3] = {};
    u8 alpha = 0;
};

// The mixing table, byte by byte: d destination byte, s source byte, a the pixel's alpha, L the
// level; plain is the level-255, scale-1 path.
i32 MixByte(u8 kind, i32 d, i32 s, i32 a, i32 L, bool plain)
{
    // The level scales the pixel's own alpha with an integer division: alpha 200 at level 128
    // gives 25600 / 255 = 100.
    const i32 T = a * L / 255;
    // The overlay weight is 0 at black and at white and peaks at d = 128, so overlay cannot push a
    // byte out of range. With d = 64 and s = 200 the plain path gives 64 + (72 * 64 >> 7) = 100.
    const i32 w = d <= 128 ? d : 255 - d;
    if (plain) {
        switch (kind) {
        case kRunAlpha:
        case kRunDirectAlpha:
            // The shift rounds down, also for negative products, so alpha 255 behaves differently
            // by direction. From d = 0 to s = 200 it arrives at exactly 200, but from d = 200 to s
            // = 0 it stops at 1.
            return d - (((d - s) * a) >> 8);
        case kRunOverlay:
            return d + (((s - 128) * w) >> 7);
        case kRunScreen:
            return d + ((s * (255 - d)) >> 8);
        case kRunAdd:
            return std::min(255, d + s);
        case kRunMultiply:
            // White is not quite neutral here: 255 * 255 >> 8 is 254.
            return (s * d) >> 8;
        case kRunMultiplyAdd:
            return std::min(255, d + ((d * s) >> 8));
        default:
            return s; // opaque kinds store the colour
        }
    }
    switch (kind) {
    case kRunAlpha:
    case kRunDirectAlpha:
        return d - (((d - s) * T) >> 8);
    case kRunOverlay:
        return d + (((s - 128) * ((w * L) >> 8)) >> 7);
    case kRunScreen:
        return d + ((((L * s) >> 8) * (255 - d)) >> 8);
    case kRunAdd:
        return std::min(255, d + ((s * L) >> 8));
    case kRunMultiply:
        // The level pulls the source towards white before multiplying. At level 0 the factor is
        // 255, and 200 * 255 >> 8 is 199, so a nonzero byte still loses 1.
        return (d * (255 - ((L * (255 - s)) >> 8))) >> 8;
    case kRunMultiplyAdd: {
        // Here the level acts twice, first lifting d towards white and then scaling the product.
        // For d = 100, s = 200, L = 128: the lifted d is 178, t is 139, the addend is 69 and the
        // result 169.
        const i32 t = (s * (255 - ((L * (255 - d)) >> 8))) >> 8;
        return std::min(255, d + ((t * L) >> 8));
    }
    default:
        // Opaque kinds are mixed as well on this path, even at level 255, which the scaled drawing
        // reaches with plain false.
        return d - (((d - s) * L) >> 8);
    }
}

// The expected pixel value (three colour bytes) after mixing p into background value d.
u32 Expected(const CelPixel& p, u32 d, i32 level, const Bytes& palette, bool plain)
{
    // The top byte is dropped throughout, so expected and drawn values compare on the three colour
    // bytes only.
    if (p.kind == kRunTransparent)
        return d & 0xFFFFFF;
    u8 s[3];
    if (IsDirectColorKind(p.kind)) {
        std::memcpy(s, p.bgr, 3);
    } else {
        // Palette entries are stored red, green, blue, while byte 0 of a frame pixel is blue,
        // hence the reversed order.
        s[0] = palette[p.index * 3 + 2];
        s[1] = palette[p.index * 3 + 1];
        s[2] = palette[p.index * 3 + 0];
    }
    u32 out = 0;
    for (i32 c = 0; c < 3; ++c)
        out |= static_cast<u32>(MixByte(p.kind, static_cast<i32>((d >> (8 * c)) & 0xFF), s[c], p.alpha, level, plain))
               << (8 * c);
    return out;
}

// Encodes a row of described pixels as runs, cutting wherever the kind changes or a repeat run
// must hold one value.
Bytes EncodeRow(const std::vector<CelPixel>& pixels, const std::vector<i32>& runStarts)
{
    Bytes row;
    // The cuts come from the caller: runStarts must begin at 0 and rise, and the pixels between
    // two starts must share one kind, because the run header is written from the first of them.
    // The last run reaches to the end of the row.
    for (size_t r = 0; r < runStarts.size(); ++r) {
        const i32 start = runStarts[r];
        const i32 end = r + 1 < runStarts.size() ? runStarts[r + 1] : static_cast<i32>(pixels.size());
        const CelPixel& first = pixels[static_cast<size_t>(start)];
        AddRun(row, first.kind, static_cast<u16>(end - start));
        auto put = [&](const CelPixel& p) {
            switch (p.kind) {
            case kRunTransparent:
                // Transparent runs consist of their header alone; the count is enough to skip the
                // pixels.
                break;
            case kRunAlpha:
                row.push_back(p.index);
                row.push_back(p.alpha);
                break;
            case kRunDirect:
            case kRunDirectRepeat:
                row.insert(row.end(), p.bgr, p.bgr + 3);
                break;
            case kRunDirectAlpha:
                row.insert(row.end(), p.bgr, p.bgr + 3);
                row.push_back(p.alpha);
                break;
            default:
                row.push_back(p.index);
            }
        };
        // A repeat run stores one value for its whole length. Twelve pixels of kRunDirectRepeat
        // take 3 bytes of colour where kRunDirect takes 36.
        if (first.kind == kRunRepeat || first.kind == kRunDirectRepeat)
            put(first);
        else
            for (i32 x = start; x < end; ++x)
                put(pixels[static_cast<size_t>(x)]);
    }
    return row;
}

// Both the random cels and the level-zero test draw from this list, so a kind added here is tested
// by both and needs a case in MixByte unless it simply stores its colour.
const u8 kAllKinds[] = {kRunTransparent, kRunOpaque, kRunAlpha,       kRunRepeat,    kRunOverlay,
                        kRunScreen,      kRunAdd,    kRunMultiply,    kRunMultiplyAdd, kRunDirect,
                        kRunDirectAlpha, kRunDirectRepeat};

// A random cel: rows of runs of random kinds and lengths, with the description kept.
struct RandomCel {
    i32 width, height;
    // Indexed by row, then column, in cel coordinates.
    std::vector<std::vector<CelPixel>> pixels;
    Bytes data;
    Bytes palette;
};

RandomCel MakeRandomCel(std::mt19937& rng, i32 width, i32 height)
{
    RandomCel cel{width, height, {}, {}, Bytes(768)};
    for (u8& b : cel.palette)
        b = static_cast<u8>(rng());
    Cel raw{static_cast<i16>(width), static_cast<i16>(height), 0, 0, {}};
    for (i32 y = 0; y < height; ++y) {
        std::vector<CelPixel> row(static_cast<size_t>(width));
        std::vector<i32> starts;
        for (i32 x = 0; x < width;) {
            // Runs are 1 to 12 pixels long and cut at the right edge, so the counts of a row add
            // up to exactly its width.
            const i32 n = std::min<i32>(1 + static_cast<i32>(rng() % 12), width - x);
            CelPixel p;
            p.kind = kAllKinds[rng() % std::size(kAllKinds)];
            starts.push_back(x);
            for (i32 i = 0; i < n; ++i) {
                const bool repeat = p.kind == kRunRepeat || p.kind == kRunDirectRepeat;
                // Inside a repeat run the first pixel's values are kept, since the encoding has
                // room for only one; fresh values would make the description disagree with the
                // data.
                if (i == 0 || !repeat) {
                    p.index = static_cast<u8>(rng());
                    for (u8& b : p.bgr)
                        b = static_cast<u8>(rng());
                    p.alpha = static_cast<u8>(rng());
                }
                row[static_cast<size_t>(x + i)] = p;
            }
            x += n;
        }
        raw.rows.push_back(EncodeRow(row, starts));
        cel.pixels.push_back(std::move(row));
    }
    cel.data = MakeTex({{raw}}, cel.palette);
    return cel;
}

u32 Pixel(const FrameBuffer& fb, i32 x, i32 y)
{
    u32 v;
    // The row is raw bytes, so the pixel is copied out rather than read through a u32 pointer,
    // which alignment and aliasing rules could forbid.
    std::memcpy(&v, fb.GetRow(y) + x * 4, 4);
    return v & 0xFFFFFF;
}

void FillNoise(FrameBuffer& fb, std::mt19937& rng)
{
    for (i32 y = 0; y < fb.GetHeight(); ++y)
        for (i32 x = 0; x < fb.GetWidth(); ++x) {
            const u32 v = static_cast<u32>(rng());
            std::memcpy(fb.GetRow(y) + x * 4, &v, 4);
        }
}

std::vector<u32> Snapshot(const FrameBuffer& fb)
{
    std::vector<u32> out;
    // The result is in row order, so pixel (x, y) is at y * width + x however the buffer lays out
    // its rows in memory.
    for (i32 y = 0; y < fb.GetHeight(); ++y)
        for (i32 x = 0; x < fb.GetWidth(); ++x)
            out.push_back(Pixel(fb, x, y));
    return out;
}

int g_assertions = 0;
void CountAssertion(const char*, const char*, int) { ++g_assertions; }

struct SpriteHolder {
    std::unique_ptr<TSprite> sprite = std::make_unique<TSprite>();
    // Some tests pass a temporary and draw after it is gone, so they rely on the sprite not
    // needing the bytes once loaded. EXPECT is used because the ASSERT macros return from the
    // function and do not compile in a constructor.
    explicit SpriteHolder(const Bytes& data) { EXPECT_TRUE(sprite->LoadFromData(data.data(), data.size())); }
    TSprite* operator->() const { return sprite.get(); }
};

} // namespace

// Every kind at every level through the three paths, over noise, with random clipping: each
// destination pixel must be the table's mix of the cel pixel that lands there.
TEST(SpriteDraw, EveryKindAtEveryLevelMatchesTheMixingTable)
{
    // A fixed seed gives the same cels and rectangles on each run, so a failing round can be
    // repeated.
    std::mt19937 rng(7);
    // The counter is shared with the scaled drawing test, so it is cleared before its value means
    // anything.
    g_assertions = 0;
    SetAssertObserver(CountAssertion);
    const i32 levels[] = {255, 128, 0, 1, 254, 77};
    for (int round = 0; round < 60; ++round) {
        const RandomCel cel = MakeRandomCel(rng, 1 + static_cast<i32>(rng() % 40), 1 + static_cast<i32>(rng() % 12));
        SpriteHolder sprite(cel.data);
        // Sixty rounds over six levels give each level ten cels.
        const i32 level = levels[round % std::size(levels)];
        FrameBuffer fb(32, 16, 4, (round & 1) != 0);
        FillNoise(fb, rng);
        const std::vector<u32> before = Snapshot(fb);
        // A source rectangle that may hang outside the cel, drawn where it may hang off any edge.
        const i32 sl = static_cast<i32>(rng() % 8) - 3, st = static_cast<i32>(rng() % 4) - 2;
        const i32 sw = 1 + static_cast<i32>(rng() % 45), sh = 1 + static_cast<i32>(rng() % 14);
        const i32 dl = static_cast<i32>(rng() % 40) - 12, dt = static_cast<i32>(rng() % 22) - 6;
        sprite->Draw(0, 0, &fb, {dl, dt, dl + sw, dt + sh}, {sl, st, sl + sw, st + sh}, level, 1);
        for (i32 y = 0; y < fb.GetHeight(); ++y)
            for (i32 x = 0; x < fb.GetWidth(); ++x) {
                // Maps a frame pixel back to the cel. With dl = -5 and sl = -3, frame column 0
                // shows cel column 0 + 5 - 3 = 2.
                const i32 cx = x - dl + sl, cy = y - dt + st;
                const u32 d = before[static_cast<size_t>(y * fb.GetWidth() + x)];
                // A pixel is drawn only where the source rectangle and the cel overlap. The test
                // also guards the lookups below, as cx and cy may be negative or past the cel.
                const bool inside = cx >= std::max(sl, 0) && cx < std::min(sl + sw, cel.width) && cy >= std::max(st, 0) &&
                                    cy < std::min(st + sh, cel.height);
                const u32 want = inside ? Expected(cel.pixels[static_cast<size_t>(cy)][static_cast<size_t>(cx)], d, level,
                                                   cel.palette, level == 255)
                                        : d;
                ASSERT_EQ(Pixel(fb, x, y), want) << "round " << round << " level " << level << " at " << x << "," << y
                                                 << " kind " << int(inside ? cel.pixels[cy][cx].kind : 0);
            }
    }
    SetAssertObserver(nullptr);
    EXPECT_EQ(g_assertions, 0);
}

TEST(SpriteDraw, LevelsOnAFixedPixel)
{
    // One kind-2 pixel of palette colour (200, 100, 0) over grey 0x404040.
    Bytes palette(768, 0);
    // Entry 1 begins at byte 3; its blue byte stays 0.
    palette[3] = 200;
    palette[4] = 100;
    Bytes row;
    AddRun(row, kRunOpaque, 1, {1});
    SpriteHolder sprite(MakeSingleCel(1, 1, row, palette));
    struct Case {
        i32 level;
        u32 expected;
    };
    // The level 255 case tells storing from mixing: the mix would leave blue at 64 - (64 * 255 >>
    // 8) = 1 instead of 0.
    const Case cases[] = {
        {255, 0xC86400}, // stored exactly
        // d - ((d - s) x 128 >> 8): red 64 + 68, green 64 + 18, blue 64 - 32
        {128, 0x845220},
        {0, 0x404040},
    };
    for (const Case& c : cases) {
        FrameBuffer fb(1, 1, 4, false);
        const u32 grey = 0x404040;
        std::memcpy(fb.GetRow(0), &grey, 4);
        sprite->Draw(0, 0, &fb, {0, 0, 1, 1}, {0, 0, 1, 1}, c.level, 1);
        EXPECT_EQ(Pixel(fb, 0, 0), c.expected) << c.level;
    }
}

TEST(SpriteDraw, LevelZeroChangesOnlyMultiply)
{
    std::mt19937 rng(3);
    for (u8 kind : kAllKinds) {
        CelPixel p;
        p.kind = kind;
        p.index = 9;
        p.alpha = 200;
        p.bgr[0] = 50;
        std::vector<CelPixel> pixels(4, p);
        // Repeat kinds get one run of four; the others are split in two to cover the step from run
        // to run.
        const Bytes row = EncodeRow(pixels, kind == kRunRepeat || kind == kRunDirectRepeat ? std::vector<i32>{0}
                                                                                         : std::vector<i32>{0, 2});
        SpriteHolder sprite(MakeSingleCel(4, 1, row));
        FrameBuffer fb(4, 1, 4, false);
        FillNoise(fb, rng);
        const std::vector<u32> before = Snapshot(fb);
        sprite->Draw(0, 0, &fb, {0, 0, 4, 1}, {0, 0, 4, 1}, 0, 1);
        for (i32 x = 0; x < 4; ++x) {
            u32 want = before[static_cast<size_t>(x)];
            if (kind == kRunMultiply) {
                want = 0;
                // At level 0 multiply keeps a factor of 255 / 256, so 200 becomes 199 while 0
                // stays 0.
                for (i32 c = 0; c < 3; ++c)
                    want |= ((((before[static_cast<size_t>(x)] >> (8 * c)) & 0xFF) * 255) >> 8) << (8 * c);
            }
            EXPECT_EQ(Pixel(fb, x, 0), want) << "kind " << int(kind);
        }
    }
}

TEST(SpriteDraw, ScaleTwoDoublesEveryPixel)
{
    // A 3 x 2 cel of distinct opaque indices.
    Cel cel{3, 2, 0, 0, {}};
    Bytes row0, row1;
    AddRun(row0, kRunOpaque, 3, {1, 2, 3});
    AddRun(row1, kRunOpaque, 3, {4, 5, 6});
    cel.rows = {row0, row1};
    SpriteHolder sprite(MakeTex({{cel}}));
    auto palette = [&](u8 i) { return sprite->GetPaletteColor(i) & 0xFFFFFF; };
    // The opaque mix at level 255. Over black the negative product rounds down, so the result is
    // the palette colour itself.
    auto blend255 = [](u32 d, u32 s) {
        u32 out = 0;
        for (i32 c = 0; c < 3; ++c) {
            const i32 db = static_cast<i32>((d >> (8 * c)) & 0xFF), sb = static_cast<i32>((s >> (8 * c)) & 0xFF);
            out |= static_cast<u32>(db - (((db - sb) * 255) >> 8)) << (8 * c);
        }
        return out;
    };

    FrameBuffer fb(10, 10, 4, false);
    // The destination's corner is in frame pixels but its size is in cel pixels: 3 x 2 at scale 2
    // covers columns 2 to 7 and rows 3 to 6. Frame pixel (7, 6) then shows index 1 + 5 / 2 + 3 *
    // (3 / 2) = 6, the last of the cel.
    sprite->Draw(0, 0, &fb, {2, 3, 5, 5}, {0, 0, 3, 2}, 255, 2);
    for (i32 y = 0; y < 10; ++y)
        for (i32 x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 8 && y >= 3 && y < 7;
            // The scaled path mixes at level 255 rather than storing.
            const u32 want = inside ? blend255(0, palette(static_cast<u8>(1 + (x - 2) / 2 + 3 * ((y - 3) / 2)))) : 0;
            EXPECT_EQ(Pixel(fb, x, y), want) << x << "," << y;
        }

    // Hanging one pixel off the right edge loses the last cel column (two pixels).
    FrameBuffer edge(7, 4, 4, false);
    sprite->Draw(0, 0, &edge, {2, 0, 5, 2}, {0, 0, 3, 2}, 255, 2);
    EXPECT_NE(Pixel(edge, 2, 0), 0u);
    EXPECT_NE(Pixel(edge, 5, 0), 0u);
    // Column 6 would fit in the buffer, but its partner, column 7, would not, so the doubled cel
    // pixel is dropped as a whole.
    EXPECT_EQ(Pixel(edge, 6, 0), 0u);

    // Two pixels off the left and top edges: drawing starts with cel pixel (1, 1) at the corner.
    FrameBuffer corner(6, 6, 4, true);
    sprite->Draw(0, 0, &corner, {-2, -2, 1, 0}, {0, 0, 3, 2}, 255, 2);
    EXPECT_EQ(Pixel(corner, 0, 0), blend255(0, palette(5)));
    EXPECT_EQ(Pixel(corner, 1, 1), blend255(0, palette(5)));
    EXPECT_EQ(Pixel(corner, 3, 1), blend255(0, palette(6)));
    // The visible part is 4 x 2 pixels, so column 4 and row 2 are the first ones left untouched.
    EXPECT_EQ(Pixel(corner, 4, 0), 0u);
    EXPECT_EQ(Pixel(corner, 0, 2), 0u);
}

TEST(SpriteDraw, ClippingAtEachEdgeStartsAtTheRightCelPixel)
{
    // A 6 x 4 cel whose pixel (x, y) has index 1 + x + 6y.
    Cel cel{6, 4, 0, 0, {}};
    for (u8 y = 0; y < 4; ++y) {
        Bytes row;
        AddRun(row, kRunOpaque, 6, {u8(1 + 6 * y), u8(2 + 6 * y), u8(3 + 6 * y), u8(4 + 6 * y), u8(5 + 6 * y), u8(6 + 6 * y)});
        cel.rows.push_back(row);
    }
    SpriteHolder sprite(MakeTex({{cel}}));
    struct Case {
        const char* edge;
        Rect dest;
        i32 fbX, fbY; // a frame pixel inside
        i32 celX, celY; // the cel pixel it must show
    };
    // A cut at the left or top must skip cel pixels: with the left edge at -2, frame column 0
    // shows cel column 2. A cut at the right or bottom leaves the start alone.
    const Case cases[] = {
        {"left", {-2, 1, 4, 5}, 0, 1, 2, 0},
        {"top", {1, -3, 7, 1}, 1, 0, 0, 3},
        {"right", {6, 2, 12, 6}, 7, 2, 1, 0},
        {"bottom", {0, 6, 6, 10}, 5, 7, 5, 1},
    };
    for (const Case& c : cases) {
        FrameBuffer fb(8, 8, 4, false);
        sprite->Draw(0, 0, &fb, c.dest, {0, 0, 6, 4}, 255, 1);
        EXPECT_EQ(Pixel(fb, c.fbX, c.fbY), sprite->GetPaletteColor(1 + c.celX + 6 * c.celY) & 0xFFFFFF) << c.edge;
    }
    // A source rectangle beyond the cel clips the destination with it.
    FrameBuffer fb(12, 8, 4, false);
    // Source columns 2 to 11 are asked for but the cel ends at 5, so just four columns are drawn.
    // Frame pixel (3, 3) is cel pixel (5, 3), index 24, and column 4 stays black.
    sprite->Draw(0, 0, &fb, {0, 0, 10, 4}, {2, 0, 12, 4}, 255, 1);
    EXPECT_EQ(Pixel(fb, 0, 0), sprite->GetPaletteColor(3) & 0xFFFFFF);
    EXPECT_EQ(Pixel(fb, 3, 3), sprite->GetPaletteColor(6 + 18) & 0xFFFFFF);
    EXPECT_EQ(Pixel(fb, 4, 0), 0u);
}

TEST(SpriteDraw, ColoredAlphaDrawsThroughItsOwnPath)
{
    Bytes row;
    // The values are pairs of index and alpha: entry 3 at alpha 255, then at alpha 0.
    AddRun(row, kRunAlpha, 2, {3, 255, 3, 0});
    AddRun(row, kRunOpaque, 1, {3});
    AddRun(row, kRunAdd, 1, {0});
    SpriteHolder sprite(MakeSingleCel(4, 1, row));
    SetShowColoredAlpha(true);
    FrameBuffer fb(4, 1, 4, false);
    sprite->Draw(0, 0, &fb, {0, 0, 4, 1}, {0, 0, 4, 1}, 255, 1);
    // The switch is global, so it goes off again before the checks.
    SetShowColoredAlpha(false);
    EXPECT_EQ(Pixel(fb, 0, 0), MakeColor(248, 39, 242)) << "alpha 255 comes out magenta";
    EXPECT_EQ(Pixel(fb, 1, 0), 0u) << "alpha 0 leaves the background";
    // Palette kinds are drawn as usual (through the level mix); effects in their signal colour.
    const u32 s = sprite->GetPaletteColor(3);
    u32 want = 0;
    for (i32 c = 0; c < 3; ++c) {
        const i32 sb = static_cast<i32>((s >> (8 * c)) & 0xFF);
        want |= static_cast<u32>(-((-sb * 255) >> 8)) << (8 * c);
    }
    EXPECT_EQ(Pixel(fb, 2, 0), want);
    // The additive effect in red (247, 66, 40), at level 255 through the level mix: s x 255 >> 8.
    EXPECT_EQ(Pixel(fb, 3, 0), MakeColor(246, 65, 39));
}

TEST(SpriteDraw, LevelTablesKeepTheLastTwoLevels)
{
    SelectLevelTable(10);
    SelectLevelTable(20);
    // Drawing in other tests may have built tables already, so only the difference from here on
    // counts.
    const i32 start = LevelTableBuildCount();
    for (int i = 0; i < 5; ++i) {
        SelectLevelTable(10);
        SelectLevelTable(20);
    }
    EXPECT_EQ(LevelTableBuildCount(), start);
    // Three levels in turn defeat two slots: 30 pushes out 10, which is wanted next, then 10
    // pushes out 20, and so on. Each of the 3 x 3 selections builds a table.
    for (int i = 0; i < 3; ++i) {
        SelectLevelTable(30);
        SelectLevelTable(10);
        SelectLevelTable(20);
    }
    EXPECT_EQ(LevelTableBuildCount(), start + 9);
}

TEST(SpriteDraw, CountsDrawnPixelsAndDrawsNothingWithoutData)
{
    Bytes row;
    AddRun(row, kRunOpaque, 4, {1, 2, 3, 4});
    SpriteHolder sprite(MakeSingleCel(4, 3, row));
    FrameBuffer fb(10, 10, 4, false);
    // The counter adds up over draws, so it starts from zero here.
    spriteArea = 0;
    // One of the four columns hangs off the left edge, leaving 3 x 3 pixels.
    sprite->Draw(0, 0, &fb, {-1, 0, 3, 3}, {0, 0, 4, 3}, 255, 1);
    EXPECT_EQ(spriteArea, 3 * 3);
    sprite->Draw(0, 0, &fb, {20, 20, 24, 23}, {0, 0, 4, 3}, 255, 1);
    EXPECT_EQ(spriteArea, 9) << "an empty clip draws and counts nothing";

    TSprite none;
    FrameBuffer clean(4, 4, 4, false);
    none.Draw(0, 0, &clean, {0, 0, 4, 4}, {0, 0, 4, 4}, 255, 1);
    // The sprite has one loop, so loop 1 does not exist and the call must leave the buffer alone.
    sprite->Draw(1, 0, &clean, {0, 0, 4, 4}, {0, 0, 4, 4}, 255, 1);
    for (i32 i = 0; i < clean.GetStride() * 4; ++i)
        ASSERT_EQ(clean.GetMemory()[i], 0);
}

TEST(SpriteDraw, ScaledDrawingStaysInsideTheCelAndTheBuffer)
{
    // Scaled source rectangles that reach past the cel and destinations past every edge: the
    // sanitizers would catch a read past a row or a write past the buffer.
    std::mt19937 rng(11);
    SetAssertObserver(CountAssertion);
    for (int round = 0; round < 300; ++round) {
        const RandomCel cel = MakeRandomCel(rng, 1 + static_cast<i32>(rng() % 9), 1 + static_cast<i32>(rng() % 6));
        SpriteHolder sprite(cel.data);
        FrameBuffer fb(13, 9, 4, (round & 1) != 0);
        // Scales 2 to 4 with up to 12 cel pixels make drawings as wide as 48 pixels for a buffer
        // of 13.
        const i32 k = 2 + static_cast<i32>(rng() % 3);
        const i32 sl = static_cast<i32>(rng() % 12) - 3, st = static_cast<i32>(rng() % 8) - 2;
        const i32 w = 1 + static_cast<i32>(rng() % 12), h = 1 + static_cast<i32>(rng() % 8);
        const i32 dl = static_cast<i32>(rng() % 26) - 10, dt = static_cast<i32>(rng() % 18) - 7;
        sprite->Draw(0, 0, &fb, {dl, dt, dl + w, dt + h}, {sl, st, sl + w, st + h}, static_cast<i32>(rng() % 256), k);
    }
    SetAssertObserver(nullptr);
}

namespace {
class SettingsApplication : public VApplication {
public:
    explicit SettingsApplication(VIniFile* settings) { m_poSettingsFile = settings; }
};
} // namespace

TEST(SpriteDraw, SwitchesComeFromTheSettingsFile)
{
    ReadDrawSwitches(); // no application: the defaults stay
    EXPECT_FALSE(ShowColoredAlpha());
    const char text[] = "[Settings]\nShowColoredAlpha=1\nShowDirtyRects=1\n";
    // The size leaves out the terminating zero of the literal.
    ResourceIniFile settings(text, sizeof text - 1);
    settings.SetSection("Settings");
    // Declared after the settings, the application is destroyed before them and its pointer stays
    // valid throughout.
    SettingsApplication app(&settings);
    VApplication* previous = application;
    application = &app;
    ReadDrawSwitches();
    // The global pointer is put back before the checks and before app goes out of scope, so it is
    // not left pointing at a dead object.
    application = previous;
    EXPECT_TRUE(ShowColoredAlpha());
    EXPECT_TRUE(ShowDirtyRects());
    SetShowColoredAlpha(false);
    SetShowDirtyRects(false);
}
