/*
 * Checks colour reduction on small images built in memory, where the expected palette entries and
 * indices can be worked out by hand. One path leads from colours through a histogram to MedianCut
 * and its palette, another from a palette and RGBA pixels to index and alpha arrays, by dithering
 * or by exact match. The dithering tests compare runs that differ in one thing, so a changed
 * pattern points at that thing. The last test searches a plain table of RGB bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "base/Assert.h"
#include "veklib/platform/TEX.h"
#include "veklib/platform/TexColor.h"

namespace {

using Image = std::vector<u8>;

// Opaque pixels of four bytes each, so in a single row byte x * 4 + 3 is the alpha of pixel x;
// tests change such bytes afterwards.
Image Flat(i32 width, i32 height, u8 grey)
{
    Image img(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < img.size(); i += 4) {
        img[i] = img[i + 1] = img[i + 2] = grey;
        img[i + 3] = 255;
    }
    return img;
}

struct Mapped {
    std::vector<u8> indices, alphas;
};

Mapped Dither(const std::vector<TexPaletteEntry>& palette, const Image& img, i32 width, i32 height)
{
    // The cache starts zeroed for each call, so nothing found for one palette can answer for the
    // next.
    std::vector<u32> cache(kHistogramCells);
    Mapped out{std::vector<u8>(static_cast<size_t>(width) * height), std::vector<u8>(static_cast<size_t>(width) * height)};
    MapToPaletteDithered(palette.data(), static_cast<i32>(palette.size()), cache.data(), img.data(), out.indices.data(),
                         out.alphas.data(), width, height);
    return out;
}

std::vector<u32> HistogramOf(const std::vector<TexPaletteEntry>& colours)
{
    std::vector<u32> h(kHistogramCells, 0);
    for (const TexPaletteEntry& c : colours)
        ++h[static_cast<size_t>(HistogramCell(c.red, c.green, c.blue))];
    return h;
}

// The assert observer is a plain function, so its count lives outside the test, which zeroes it
// before installing the observer.
int g_assertions = 0;
void CountAssertion(const char*, const char*, int) { ++g_assertions; }

// Two greys 16 apart, so the diffused errors stay within the 1:1 part of the limit.
const std::vector<TexPaletteEntry> kTwoGreys = {{96, 96, 96}, {112, 112, 112}};
// Two greys 8 apart: a single row of 99 dithers 0, 1, 0, 0, 1, 0, ..., not symmetric.
const std::vector<TexPaletteEntry> kCloseGreys = {{96, 96, 96}, {104, 104, 104}};

} // namespace

TEST(Quantizer, FlatAreaDithersIntoBothNeighboursWithTheRightMean)
{
    const i32 w = 64, h = 16;
    const Mapped m = Dither(kTwoGreys, Flat(w, h, 100), w, h);
    i64 sum = 0;
    std::set<u8> used;
    for (u8 i : m.indices) {
        used.insert(i);
        sum += kTwoGreys[i].red;
    }
    EXPECT_EQ(used, (std::set<u8>{0, 1}));
    // 100 is a quarter of the way from 96 to 112, so about 256 of the 1024 pixels should take
    // index 1. Each pixel moves the mean by 16 / 1024, so the tolerance of 1.5 allows 96 pixels
    // either way.
    EXPECT_NEAR(static_cast<double>(sum) / (w * h), 100.0, 1.5);
    EXPECT_TRUE(std::all_of(m.alphas.begin(), m.alphas.end(), [](u8 a) { return a == 255; }));
}

TEST(Quantizer, OddRowsRunRightToLeft)
{
    // Row 0 matches a palette colour exactly and passes no error down, so row 1 dithers on its
    // own: right to left, its pattern is the mirror of the same row dithered alone.
    const i32 w = 37;
    Image single = Flat(w, 1, 99);
    Image pair = Flat(w, 2, 96);
    std::copy(single.begin(), single.end(), pair.begin() + w * 4);
    const Mapped alone = Dither(kCloseGreys, single, w, 1);
    const Mapped both = Dither(kCloseGreys, pair, w, 2);
    std::vector<u8> second(both.indices.begin() + w, both.indices.end());
    std::vector<u8> mirrored = alone.indices;
    std::reverse(mirrored.begin(), mirrored.end());
    ASSERT_NE(mirrored, alone.indices) << "the pattern must not be symmetric by itself";
    EXPECT_EQ(second, mirrored);
    // 99 is 3 from 96 and 5 from 104, so the first pixel takes index 0 and passes on a positive
    // error, which tips the second over to index 1.
    EXPECT_EQ(std::vector<u8>(alone.indices.begin(), alone.indices.begin() + 6), (std::vector<u8>{0, 1, 0, 0, 1, 0}));
}

TEST(Quantizer, TransparentPixelsAreIndexZeroAndStillSpreadTheirError)
{
    const i32 w = 20;
    Image img = Flat(w, 1, 99);
    img[0] = img[1] = img[2] = 103; // alone it would map to index 1
    const Mapped opaque = Dither(kCloseGreys, img, w, 1);
    // Only the alpha changes, so the first pixel's colour error, 103 - 104 = -1, must stay the
    // same.
    img[3] = 0;
    const Mapped clear = Dither(kCloseGreys, img, w, 1);
    EXPECT_EQ(opaque.indices[0], 1);
    EXPECT_EQ(clear.indices[0], 0);
    EXPECT_EQ(clear.alphas[0], 0);
    // Its neighbours get the same error as from the opaque pixel, unlike from a pixel of 99.
    EXPECT_EQ(std::vector<u8>(clear.indices.begin() + 1, clear.indices.end()),
              std::vector<u8>(opaque.indices.begin() + 1, opaque.indices.end()));
    const Mapped plain = Dither(kCloseGreys, Flat(w, 1, 99), w, 1);
    // A first pixel of 99 passes on +3 instead of -1, enough to flip the second index; this proves
    // that the comparison above can notice a lost error.
    EXPECT_NE(plain.indices[1], clear.indices[1]);
}

TEST(Quantizer, MedianCutBoxes)
{
    std::vector<TexPaletteEntry> palette(256, {9, 9, 9});
    // Three cells only (257 colours can fall into three): three boxes, each its cell's centre.
    std::vector<TexPaletteEntry> colours;
    // Reds 0, 1 and 2 share a cell, so the five colours fill three cells.
    for (u8 i = 0; i < 3; ++i)
        colours.push_back({i, 0, 0});
    colours.push_back({100, 0, 0});
    colours.push_back({0, 200, 0});
    EXPECT_EQ(TEX::MedianCut(palette.data(), HistogramOf(colours).data()), 3);
    // Red and green cells are 4 wide and blue cells 8, so red 100 lies in 100 to 103 with centre
    // 102, and blue 0 gives 4. A set is compared because the order of the boxes does not matter
    // here.
    const std::set<std::vector<u8>> centres = {{2, 2, 4}, {102, 2, 4}, {2, 202, 4}};
    std::set<std::vector<u8>> got;
    for (i32 i = 0; i < 3; ++i)
        got.insert({palette[static_cast<size_t>(i)].red, palette[static_cast<size_t>(i)].green,
                    palette[static_cast<size_t>(i)].blue});
    EXPECT_EQ(got, centres);
    EXPECT_EQ(palette[3], (TexPaletteEntry{9, 9, 9})) << "entries after the last box keep their values";

    // A weighted mean: three counts in one cell of red 0..3 and one elsewhere.
    std::vector<u32> h(kHistogramCells, 0);
    h[static_cast<size_t>(HistogramCell(0, 0, 0))] = 3;
    // A single filled cell cannot be divided, so its count of 3 changes neither the number of
    // boxes nor the colour.
    EXPECT_EQ(TEX::MedianCut(palette.data(), h.data()), 1);
    EXPECT_EQ(palette[0], (TexPaletteEntry{2, 2, 4}));
}

TEST(Quantizer, SplitDimension)
{
    std::vector<TexPaletteEntry> palette(256);
    // Cells (0, 0, 0), (59, 0, 0), (59, 30, 0): weighted spans 59 x 120 = 30 x 236, a tie, which
    // goes to green: the first split separates (59, 30, 0), and the second box is that cell.
    const std::vector<TexPaletteEntry> tie = {{0, 0, 0}, {236, 0, 0}, {236, 120, 0}};
    ASSERT_EQ(TEX::MedianCut(palette.data(), HistogramOf(tie).data()), 3);
    // The index matters here: the green split leaves this cell alone in box 1, and the later split
    // of box 0 opens box 2.
    EXPECT_EQ(palette[1], (TexPaletteEntry{238, 122, 4}));
    // Red only: the split is in red.
    const std::vector<TexPaletteEntry> redOnly = {{0, 0, 0}, {252, 0, 0}};
    ASSERT_EQ(TEX::MedianCut(palette.data(), HistogramOf(redOnly).data()), 2);
    EXPECT_EQ(palette[0], (TexPaletteEntry{2, 2, 4}));
    EXPECT_EQ(palette[1], (TexPaletteEntry{254, 2, 4}));
}

TEST(Quantizer, ManyColoursGiveAtMost256AndValidIndices)
{
    // 257 distinct colours spread over many cells.
    const i32 w = 257;
    Image img(static_cast<size_t>(w) * 4);
    for (i32 x = 0; x < w; ++x) {
        img[static_cast<size_t>(x) * 4] = static_cast<u8>(x);
        // The casts wrap at 256, so green goes from 252 at x = 36 to 3 at x = 37 and the colours
        // scatter.
        img[static_cast<size_t>(x) * 4 + 1] = static_cast<u8>(x * 7);
        img[static_cast<size_t>(x) * 4 + 2] = static_cast<u8>(x * 13);
        img[static_cast<size_t>(x) * 4 + 3] = 255;
    }
    std::vector<u32> h(kHistogramCells, 0);
    for (i32 x = 0; x < w; ++x)
        ++h[static_cast<size_t>(HistogramCell(img[x * 4], img[x * 4 + 1], img[x * 4 + 2]))];
    std::vector<TexPaletteEntry> palette(256);
    const i32 n = TEX::MedianCut(palette.data(), h.data());
    EXPECT_LE(n, 256);
    EXPECT_GT(n, 128);
    // Dither takes the palette size from the vector, so entries past n must go or they could be
    // matched as well.
    palette.resize(static_cast<size_t>(n));
    const Mapped m = Dither(palette, img, w, 1);
    for (u8 i : m.indices)
        ASSERT_LT(i, n);
}

TEST(Quantizer, ExactMappingAssertsOnAMissingColourAndKeepsThePreviousIndex)
{
    const std::vector<TexPaletteEntry> palette = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    const Image img = {2, 2, 2, 255, 2, 2, 2, 128, 9, 9, 9, 255, 3, 3, 3, 255, 3, 3, 3, 0};
    std::vector<u8> indices(5), alphas(5);
    g_assertions = 0;
    SetAssertObserver(CountAssertion);
    MapToPaletteExact(palette.data(), 3, img.data(), indices.data(), alphas.data(), 5, 1);
    SetAssertObserver(nullptr);
    EXPECT_EQ(g_assertions, 1);
    // Colour 2 is entry 1, also at alpha 128. Colour 9 is not in the palette, so it asserts and
    // repeats the 1 before it. Colour 3 is entry 2, but with alpha 0 it gives index 0.
    EXPECT_EQ(indices, (std::vector<u8>{1, 1, 1, 2, 0}));
    EXPECT_EQ(alphas, (std::vector<u8>{255, 128, 255, 255, 0}));
}

TEST(Quantizer, NearestColourAndInverseTable)
{
    std::vector<u8> palette(768, 0);
    auto set = [&](i32 i, u8 r, u8 g, u8 b) {
        palette[static_cast<size_t>(i) * 3] = r;
        palette[static_cast<size_t>(i) * 3 + 1] = g;
        palette[static_cast<size_t>(i) * 3 + 2] = b;
    };
    for (i32 i = 0; i < 256; ++i)
        set(i, 255, 255, 255);
    set(5, 200, 10, 10);
    set(6, 10, 200, 10);
    set(7, 200, 10, 10); // equal to 5: the first wins
    EXPECT_EQ(FindNearestPaletteColor(palette.data(), 190, 20, 0), 5);
    EXPECT_EQ(FindNearestPaletteColor(palette.data(), 0, 180, 30), 6);
    // Blue rules out both coloured entries, as 120 is 110 away from 10, and white is at least 135
    // away on each channel; 0 is then the answer.
    EXPECT_EQ(FindNearestPaletteColor(palette.data(), 100, 100, 120), 0) << "nothing within 100 on every channel";
    BuildInverseColorTable(palette.data());
    EXPECT_EQ(LookupInverseColor(199, 15, 9), 5);
    // The table answers for colours with the low three bits dropped, so 250 is looked up as 248
    // and the direct search is asked for that colour.
    EXPECT_EQ(LookupInverseColor(250, 250, 250), FindNearestPaletteColor(palette.data(), 248, 248, 248));
}
