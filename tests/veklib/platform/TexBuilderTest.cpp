/*
 * Turns raw pixel arrays into encoded images with TEX and checks them both as runs and by loading
 * the written data into a TSprite. AddImage only queues pictures; QuantizeGroup then builds the
 * palette and encodes what is pending, after which GetGroup and WriteData show the result.
 * AddImageRGBA encodes at once, so in palette mode the tests set the palette beforehand. Between
 * them the tests cover the palette, trimming, the cutting of sheets, the choice of runs and the
 * size of the output.
 */
#include "veklib/platform/TEX.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "veklib/platform/FrameBuffer.h"
#include "base/Assert.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexColor.h"

namespace {

using Image = std::vector<u8>; // RGBA

void Put(Image& img, i32 width, i32 x, i32 y, u8 r, u8 g, u8 b, u8 a)
{
    // Widened before multiplying, so the offset is computed in size_t. Palette modes take the four
    // bytes as red, green, blue, alpha; the direct colour test takes the same places as blue,
    // green, red, alpha.
    u8* p = img.data() + (static_cast<size_t>(y) * width + x) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

std::unique_ptr<TSprite> Write(const TEX& tex)
{
    // GetDataSize must announce exactly what WriteData then writes, as the buffer has no spare
    // room. The bytes are freed on return, so the sprite has to manage without them.
    std::vector<u8> data(tex.GetDataSize());
    EXPECT_EQ(tex.WriteData(data.data()), data.size());
    auto sprite = std::make_unique<TSprite>();
    EXPECT_TRUE(sprite->LoadFromData(data.data(), data.size())) << sprite->GetParseError();
    return sprite;
}

// The runs of one row of the built image, as {kind, count} pairs.
std::vector<std::pair<u8, u16>> RowRuns(const TexImage& image, i32 y)
{
    std::vector<std::pair<u8, u16>> runs;
    // Runs are listed as stored, without merging: two neighbours of the same kind appear as two
    // pairs.
    ForEachTexRun(image.rows[static_cast<size_t>(y)].data(), image.width,
                  [&](const TexRun& run) { runs.emplace_back(run.kind, run.count); });
    return runs;
}

using Runs = std::vector<std::pair<u8, u16>>;

int g_assertions = 0;
void CountAssertion(const char*, const char*, int) { ++g_assertions; }

// A marker row: light pixels at even x, dark at odd x.
void PutMarker(Image& img, i32 width, i32 y, u8 light, u8 dark)
{
    for (i32 x = 0; x < width; ++x) {
        const u8 v = (x & 1) ? dark : light;
        Put(img, width, x, y, v, v, v, 255);
    }
}

} // namespace

TEST(TexBuilder, PaletteRoundTripIsExact)
{
    // Two images with 40 colours, translucent edges and transparent margins.
    const i32 w = 30, h = 12;
    Image a(static_cast<size_t>(w) * h * 4, 0), b(a.size(), 0);
    for (i32 y = 2; y < h - 1; ++y)
        for (i32 x = 3; x < w - 2; ++x) {
            // With x from 3 to 27 and y from 2 to 10, c runs from 3 to 19. That is few enough
            // colours for a palette without loss, and each spans three pixels, too short for a
            // repeat run.
            const u8 c = static_cast<u8>((x / 3 + y) % 40);
            Put(a, w, x, y, static_cast<u8>(c * 6), static_cast<u8>(255 - c * 5), static_cast<u8>(c), x == 3 ? 128 : 255);
        }
    for (i32 x = 0; x < w; ++x)
        Put(b, w, x, 5, 10, 20, 30, 255); // one long repeat row
    // AddImage gets writable pixels, so the comparison uses copies taken before the call.
    const Image aInput = a, bInput = b;

    TEX tex;
    tex.AddImage(a.data(), w, h, kTexModePalette, true, true);
    tex.AddImage(b.data(), w, h, kTexModePalette, true, true);
    tex.QuantizeGroup(kTexModePalette);
    EXPECT_LE(tex.GetPaletteCount(), 40);
    const auto sprite = Write(tex);
    ASSERT_EQ(sprite->GetNumLoops(), 1);
    ASSERT_EQ(sprite->GetNumCels(0), 2);

    // Trimming keeps columns 3 to 27 and rows 2 to 10, which is 25 x 9, and the offsets record
    // what was cut at the left and top.
    EXPECT_EQ(sprite->GetWidth(0, 0), w - 5);
    EXPECT_EQ(sprite->GetHeight(0, 0), h - 3);
    EXPECT_EQ(sprite->GetXOffset(0, 0), 3);
    EXPECT_EQ(sprite->GetYOffset(0, 0), 2);
    EXPECT_EQ(sprite->GetWidth(0, 1), w);
    // Only row 5 of the second image has anything in it, so it shrinks to one row of full width.
    EXPECT_EQ(sprite->GetHeight(0, 1), 1);
    EXPECT_EQ(sprite->GetYOffset(0, 1), 5);

    const Image* inputs[] = {&aInput, &bInput};
    for (i32 cel = 0; cel < 2; ++cel) {
        const i32 x0 = sprite->GetXOffset(0, cel), y0 = sprite->GetYOffset(0, cel);
        for (i32 y = 0; y < sprite->GetHeight(0, cel); ++y)
            for (i32 x = 0; x < sprite->GetWidth(0, cel); ++x) {
                // Cel coordinates are moved by the offsets to find the same pixel in the untrimmed
                // input.
                const u8* in = inputs[cel]->data() + (static_cast<size_t>(y + y0) * w + x + x0) * 4;
                u32 colour;
                u8 kind;
                sprite->GetPixel(0, cel, x, y, colour, kind);
                ASSERT_EQ(colour >> 24, in[3]) << cel << " at " << x << "," << y;
                // The colour of a fully transparent pixel is not kept in the runs, so only its
                // alpha is compared.
                if (in[3] != 0) {
                    const u32 rgb = static_cast<u32>(in[0]) | static_cast<u32>(in[1]) << 8 | static_cast<u32>(in[2]) << 16;
                    ASSERT_EQ(colour & 0xFFFFFF, rgb) << cel << " at " << x << "," << y;
                }
            }
    }
    // The long row of one colour is a single repeat run.
    EXPECT_EQ(RowRuns(tex.GetGroup(0)[1], 0), (Runs{{kRunRepeat, 30}}));
}

TEST(TexBuilder, ManyColoursRoundTripKeepsGeometryAndComesClose)
{
    const i32 w = 64, h = 40;
    Image img(static_cast<size_t>(w) * h * 4);
    // x * 4 and y * 6 stay below 256, so all 2560 pixels have different colours and the palette
    // has to approximate.
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x)
            Put(img, w, x, y, static_cast<u8>(x * 4), static_cast<u8>(y * 6), static_cast<u8>((x + y) * 2), 255);
    const Image input = img;
    TEX tex;
    tex.AddImage(img.data(), w, h, kTexModePalette, true, true);
    tex.QuantizeGroup(kTexModePalette);
    EXPECT_EQ(tex.GetPaletteCount(), 256);
    const auto sprite = Write(tex);
    ASSERT_EQ(sprite->GetNumCels(0), 1);
    EXPECT_EQ(sprite->GetWidth(0, 0), w);
    EXPECT_EQ(sprite->GetHeight(0, 0), h);
    i64 total = 0, worst = 0;
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x) {
            u32 colour;
            u8 kind;
            sprite->GetPixel(0, 0, x, y, colour, kind);
            // All pixels have alpha 255, so no transparent or alpha run may appear.
            ASSERT_TRUE(kind == kRunOpaque || kind == kRunRepeat);
            const u8* in = input.data() + (static_cast<size_t>(y) * w + x) * 4;
            for (i32 c = 0; c < 3; ++c) {
                const i64 d = std::abs(static_cast<i32>((colour >> (8 * c)) & 0xFF) - in[c]);
                total += d;
                worst = std::max(worst, d);
            }
        }
    // The average is taken over the 7680 colour bytes; the limit on the worst one also catches a
    // few badly mapped pixels that an average would hide.
    EXPECT_LT(static_cast<double>(total) / (w * h * 3), 4.0);
    EXPECT_LE(worst, 40);
}

TEST(TexBuilder, SameImageGivesSameBytes)
{
    // Each call uses a new TEX and new pixels, so a result that depended on leftover memory or on
    // addresses could differ between the two.
    auto build = []() {
        const i32 w = 50, h = 30;
        Image img(static_cast<size_t>(w) * h * 4);
        // The products wrap at 256 to give many colours, and every fifth pixel is translucent so
        // that alpha runs are included.
        for (i32 i = 0; i < w * h; ++i)
            Put(img, w, i % w, i / w, static_cast<u8>(i * 7), static_cast<u8>(i * 13), static_cast<u8>(i * 3),
                static_cast<u8>(i % 5 == 0 ? 90 : 255));
        TEX tex;
        tex.AddImage(img.data(), w, h, kTexModePalette, false, false);
        tex.QuantizeGroup(kTexModePalette);
        std::vector<u8> data(tex.GetDataSize());
        tex.WriteData(data.data());
        return data;
    };
    EXPECT_EQ(build(), build());
}

TEST(TexBuilder, DirectColourRoundTripAndWideRows)
{
    // 640 pixels alternating opaque and translucent: the encoding is far past 4,096 bytes.
    const i32 w = 640, h = 2;
    Image img(static_cast<size_t>(w) * h * 4);
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x)
            Put(img, w, x, y, static_cast<u8>(x), static_cast<u8>(y * 50), static_cast<u8>(x * 3),
                (x & 1) ? 255 : 100); // bytes blue, green, red, alpha
    const Image input = img;
    TEX tex;
    tex.AddImageRGBA(img.data(), w, h, kTexModeDirect, false);
    ASSERT_EQ(tex.GetGroup(0).size(), 1u);
    EXPECT_GT(tex.GetGroup(0)[0].rows[0].size(), 4096u);
    const auto sprite = Write(tex);
    ASSERT_EQ(sprite->GetWidth(0, 0), w);

    // Drawn over black at level 255: opaque pixels exactly, translucent ones blended.
    FrameBuffer fb(w, h, 4, false);
    sprite->Draw(0, 0, &fb, {0, 0, w, h}, {0, 0, w, h}, 255, 1);
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x) {
            const u8* in = input.data() + (static_cast<size_t>(y) * w + x) * 4;
            const u8* out = fb.GetRow(y) + x * 4;
            for (i32 c = 0; c < 3; ++c) {
                // Over black the blend is 0 - ((0 - c) * alpha >> 8), which rounds up: a byte of
                // 200 at alpha 100 gives 79, not 78.
                const i32 want = in[3] == 255 ? in[c] : -((-in[c] * in[3]) >> 8);
                ASSERT_EQ(out[c], want) << x << "," << y << " byte " << c;
            }
        }
    // Direct colour is never hit.
    EXPECT_FALSE(sprite->HitTest(0, 0, 1, 0, 0));

    // The pending path takes direct colour the same way.
    Image pending = input;
    TEX later;
    later.AddImage(pending.data(), w, h, kTexModeDirect, false, false);
    later.QuantizeGroup(kTexModeDirect);
    // Encoding at once and encoding in QuantizeGroup must give the same bytes, not merely the same
    // picture.
    EXPECT_EQ(later.GetGroup(0)[0].rows, tex.GetGroup(0)[0].rows);

    // Runs of equal direct colour of ten or more are stored once.
    Image flat(static_cast<size_t>(12) * 4);
    for (i32 x = 0; x < 12; ++x)
        Put(flat, 12, x, 0, 1, 2, 3, 255);
    TEX repeat;
    repeat.AddImageRGBA(flat.data(), 12, 1, kTexModeDirect, false);
    EXPECT_EQ(RowRuns(repeat.GetGroup(0)[0], 0), (Runs{{kRunDirectRepeat, 12}}));
}

TEST(TexBuilder, MarkerRowsCutSheets)
{
    const i32 w = 8;
    // Three 10-row images, a marker row between each two.
    Image sheet(static_cast<size_t>(w) * 32 * 4, 0);
    for (i32 y = 0; y < 32; ++y)
        for (i32 x = 0; x < w; ++x)
            Put(sheet, w, x, y, 100, 0, 0, 255);
    // The first marker uses the palest dark and darkest light values tested as valid, 0x19 and
    // 0xE6; the second uses the extremes.
    PutMarker(sheet, w, 10, 0xE6, 0x19);
    PutMarker(sheet, w, 21, 0xFF, 0x00);
    Image withTrailer = sheet;
    withTrailer.resize(static_cast<size_t>(w) * 33 * 4);
    PutMarker(withTrailer, w, 32, 240, 10);

    TEX tex;
    tex.AddImage(sheet.data(), w, 32, kTexModePalette, false, false);
    EXPECT_EQ(tex.GetPendingCount(), 3);
    tex.AddImage(withTrailer.data(), w, 33, kTexModePalette, false, false);
    // Pending images pile up over calls: three from the first sheet, then the same three and an
    // empty one after the closing marker.
    EXPECT_EQ(tex.GetPendingCount(), 3 + 4);
    tex.QuantizeGroup(kTexModePalette);
    const std::vector<TexImage>& images = tex.GetGroup(0);
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_EQ(images[static_cast<size_t>(i)].height, 10);
        EXPECT_EQ(images[static_cast<size_t>(i)].width, w);
    }
    // The seven images keep the order in which they were added, so the empty one is last, at index
    // 6.
    EXPECT_EQ(images[6].width, 0) << "a sheet ending in a marker row adds an empty image";
    EXPECT_EQ(images[6].height, 0);

    // Not quite a marker (one dark pixel too light) is picture, and a one-pixel-wide light
    // column is never a marker.
    Image almost(static_cast<size_t>(w) * 3 * 4, 0);
    // 0x1A is one above the dark value accepted in the sheet above, so the three rows stay one
    // image.
    PutMarker(almost, w, 1, 0xE6, 0x1A);
    TEX other;
    other.AddImage(almost.data(), w, 3, kTexModePalette, false, false);
    // At a width of 1 there is no dark pixel to tell a marker by, so five white rows must remain a
    // single picture.
    Image column(static_cast<size_t>(5) * 4, 255);
    other.AddImage(column.data(), 1, 5, kTexModePalette, false, false);
    EXPECT_EQ(other.GetPendingCount(), 2);
}

TEST(TexBuilder, StripsOfRgbaSheets)
{
    // Strips of 4 rows, each followed by an exact marker; a short last strip takes what is left.
    const i32 w = 6, h = 4 + 1 + 4 + 1 + 2;
    Image sheet(static_cast<size_t>(w) * h * 4, 0);
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x)
            Put(sheet, w, x, y, 0, 0, 0, 255);
    PutMarker(sheet, w, 4, 255, 0);
    PutMarker(sheet, w, 9, 255, 0);
    const TexPaletteEntry black{0, 0, 0};
    TEX tex;
    // The palette has to be there first, because AddImageRGBA maps the pixels to it straight away.
    tex.SetPalette(&black, 1);
    tex.AddImageRGBA(sheet.data(), w, h, kTexModePalette, false);
    const std::vector<TexImage>& images = tex.GetGroup(0);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].height, 4);
    EXPECT_EQ(images[1].height, 4);
    EXPECT_EQ(images[2].height, 2);
}

TEST(TexBuilder, AlphaPreparationAndTrimming)
{
    // Colours without any alpha: the image is opaque.
    Image noAlpha(static_cast<size_t>(4) * 2 * 4, 0);
    // One colour other than black is enough to make the whole image count as opaque, black pixels
    // included.
    Put(noAlpha, 4, 1, 0, 50, 60, 70, 0);
    TEX opaque;
    opaque.AddImage(noAlpha.data(), 4, 2, kTexModePalette, false, false);
    opaque.QuantizeGroup(kTexModePalette);
    // Four equal or nearly equal pixels are too few for a repeat run, so the row is a plain opaque
    // one.
    EXPECT_EQ(RowRuns(opaque.GetGroup(0)[0], 0), (Runs{{kRunOpaque, 4}}));

    // All black without alpha: nothing visible. Trimmed, an empty record; untrimmed, a full-size
    // image of transparent runs.
    Image black(static_cast<size_t>(5) * 3 * 4, 0);
    TEX tex;
    // The same black picture goes in twice, trimmed as image 0 and untrimmed as image 1.
    tex.AddImage(black.data(), 5, 3, kTexModePalette, true, true);
    tex.AddImage(black.data(), 5, 3, kTexModePalette, false, false);
    tex.QuantizeGroup(kTexModePalette);
    const std::vector<TexImage>& images = tex.GetGroup(0);
    EXPECT_EQ(images[0].width, 0);
    EXPECT_EQ(images[0].height, 0);
    EXPECT_TRUE(images[0].rows.empty());
    EXPECT_EQ(images[1].width, 5);
    EXPECT_EQ(images[1].height, 3);
    EXPECT_EQ(RowRuns(images[1], 2), (Runs{{kRunTransparent, 5}}));

    i32 left, top, right, bottom;
    Image dot(static_cast<size_t>(6) * 5 * 4, 0);
    Put(dot, 6, 2, 1, 1, 1, 1, 9);
    // The four results are margins, not edges. Around pixel (2, 1) of a 6 x 5 image there are 2
    // empty columns on the left, 1 row above, 3 columns on the right and 3 rows below.
    TEX::FindOpaqueRows(dot.data(), 6, 5, left, top, right, bottom);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(right, 3);
    EXPECT_EQ(bottom, 3);
    // With nothing visible each margin is the full width or height, so left and right add up to
    // twice the width; a caller has to catch this case before subtracting them.
    TEX::FindOpaqueRows(black.data(), 5, 3, left, top, right, bottom);
    EXPECT_EQ(left, 5);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(right, 5);
    EXPECT_EQ(bottom, 3);
}

TEST(TexBuilder, RunChoice)
{
    auto runsOf = [](const std::vector<u8>& indices, const std::vector<u8>& alphas, i32 mode) {
        TexImage image;
        image.width = static_cast<i32>(indices.size());
        // An empty list of alphas is passed as null, which selects the rule that index 0 is
        // transparent. Otherwise there must be one alpha per index.
        image.rows.push_back(EncodeTexRow(indices.data(), image.width, alphas.empty() ? nullptr : alphas.data(), mode));
        return RowRuns(image, 0);
    };
    // Ten equal pixels are the shortest repeat run, so nine must stay opaque.
    const std::vector<u8> ten(10, 7), nine(9, 7);
    EXPECT_EQ(runsOf(ten, std::vector<u8>(10, 255), 4), (Runs{{kRunRepeat, 10}}));
    EXPECT_EQ(runsOf(nine, std::vector<u8>(9, 255), 4), (Runs{{kRunOpaque, 9}}));
    // Without alphas index 0 is transparent.
    EXPECT_EQ(runsOf({0, 0, 3, 4}, {}, 4), (Runs{{kRunTransparent, 2}, {kRunOpaque, 2}}));
    // A kind-2 run stops where a repeat run begins.
    std::vector<u8> mixed = {1, 2};
    // Two single values followed by eleven fives: the opaque run ends after 2 pixels instead of
    // swallowing all 13.
    mixed.insert(mixed.end(), 11, 5);
    EXPECT_EQ(runsOf(mixed, std::vector<u8>(13, 255), 4), (Runs{{kRunOpaque, 2}, {kRunRepeat, 11}}));
    // Once alphas are given they decide alone: 255 is opaque, 0 transparent and anything between
    // becomes an alpha run.
    EXPECT_EQ(runsOf({1, 2, 3}, {255, 100, 0}, 4), (Runs{{kRunOpaque, 1}, {kRunAlpha, 1}, {kRunTransparent, 1}}));
    // Effect modes write their own kind for every opaque stretch.
    EXPECT_EQ(runsOf(std::vector<u8>(12, 3), std::vector<u8>(12, 255), 16), (Runs{{kRunAdd, 12}}));
}

TEST(TexBuilder, EffectImagesDropTheirNeutralColour)
{
    // Mode 16: black is neutral and transparent, the rest one kind-16 run per stretch.
    Image img(static_cast<size_t>(6) * 4, 0);
    // Alpha is 0 everywhere in this image, so visibility must come from the colour. Pixels 1, 2
    // and 4 differ from black, the last by just 9 in blue.
    Put(img, 6, 1, 0, 90, 0, 0, 0);
    Put(img, 6, 2, 0, 90, 0, 0, 0);
    Put(img, 6, 4, 0, 0, 0, 9, 0);
    TEX tex;
    tex.AddImage(img.data(), 6, 1, 16, false, false);
    tex.QuantizeGroup(16);
    EXPECT_EQ(RowRuns(tex.GetGroup(0)[0], 0),
              (Runs{{kRunTransparent, 1}, {kRunAdd, 2}, {kRunTransparent, 1}, {kRunAdd, 1}, {kRunTransparent, 1}}));
}

TEST(TexBuilder, PalettesExactAndDefault)
{
    TEX fresh;
    EXPECT_EQ(fresh.GetPaletteCount(), 0);
    EXPECT_EQ(fresh.GetPalette()[0], (TexPaletteEntry{0, 0, 0}));
    // The default colours split the index into red, green and blue steps: 32, 4 and 1. Index 43 is
    // red 1 of 7, green 2 of 7 and blue 3 of 3, which gives 255 / 7 = 36, 510 / 7 = 72 and 255.
    EXPECT_EQ(fresh.GetPalette()[1 * 32 + 2 * 4 + 3], (TexPaletteEntry{36, 72, 255}));
    EXPECT_EQ(fresh.GetPalette()[255], (TexPaletteEntry{255, 255, 255}));
    EXPECT_EQ(fresh.GetGroupCount(), 1);

    // Exactly 256 distinct colours: all copied, in order of first appearance, mapped exactly.
    Image img(static_cast<size_t>(256) * 4);
    // Red falls while green rises, so no colour repeats and the palette is filled without any
    // reduction.
    for (i32 x = 0; x < 256; ++x)
        Put(img, 256, x, 0, static_cast<u8>(255 - x), static_cast<u8>(x), 7, 255);
    TEX tex;
    tex.AddImage(img.data(), 256, 1, kTexModePalette, false, false);
    tex.QuantizeGroup(kTexModePalette);
    EXPECT_EQ(tex.GetPaletteCount(), 256);
    for (i32 i = 0; i < 256; ++i)
        ASSERT_EQ(tex.GetPalette()[i], (TexPaletteEntry{static_cast<u8>(255 - i), static_cast<u8>(i), 7}));
}

TEST(TexBuilder, WriteDataRefusesWhatTheFormatCannotHold)
{
    g_assertions = 0;
    SetAssertObserver(CountAssertion);
    TEX tex;
    // 40000 does not fit a signed 16-bit width, whose largest value is 32767.
    Image wide(static_cast<size_t>(40000) * 4, 255);
    tex.AddImage(wide.data(), 40000, 1, kTexModePalette, false, false);
    tex.QuantizeGroup(kTexModePalette);
    // The fill value shows whether a refused write touched the buffer.
    std::vector<u8> data(tex.GetDataSize(), 0xAB);
    EXPECT_EQ(tex.WriteData(data.data()), 0u);
    EXPECT_EQ(data[0], 0xAB);
    SetAssertObserver(nullptr);
    // The refusal must raise one assertion, and the two earlier steps none.
    EXPECT_EQ(g_assertions, 1);
}

TEST(TexBuilder, GroupsBecomeLoopsAndOffsetsCanBeSet)
{
    // Every byte is 200, the alpha too, so the pixels are translucent and are stored as pairs of
    // index and alpha.
    Image img(static_cast<size_t>(2) * 2 * 4, 200);
    TEX tex;
    tex.AddImage(img.data(), 2, 2, kTexModePalette, false, false);
    tex.QuantizeGroup(kTexModePalette);
    // The offset is set once the image has been encoded and before the next group begins; it is
    // read back below from loop 0, cel 0.
    tex.SetImageOffset(-4, 9);
    tex.AddGroup();
    tex.AddImage(img.data(), 2, 2, kTexModePalette, false, false);
    tex.AddImage(img.data(), 2, 2, kTexModePalette, false, false);
    tex.QuantizeGroup(kTexModePalette);
    // Every row is one kind-4 run of two pairs: 3 + 4 bytes after its length.
    EXPECT_EQ(tex.GetDataSize(), 778u + (2 + 12 + 2 * (2 + 7)) + (2 + 2 * (12 + 2 * (2 + 7))));
    const auto sprite = Write(tex);
    ASSERT_EQ(sprite->GetNumLoops(), 2);
    EXPECT_EQ(sprite->GetNumCels(0), 1);
    EXPECT_EQ(sprite->GetNumCels(1), 2);
    EXPECT_EQ(sprite->GetXOffset(0, 0), -4);
    EXPECT_EQ(sprite->GetYOffset(0, 0), 9);
}
