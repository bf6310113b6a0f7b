// Median cut over the colour histogram, exact mapping and error-diffusion mapping. The box
// choice, split and inverse colour map follow the two-pass quantiser of the IJG JPEG library.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Assert.h"
#include "veklib/platform/TEX.h"

namespace {

constexpr i32 kRedCells = 64, kGreenCells = 64, kBlueCells = 32;
// The weights 30, 59, 11 times the cell sizes 4, 4, 8.
constexpr i64 kRedStep = 120, kGreenStep = 236, kBlueStep = 88;
constexpr i32 kRedWeight = 30, kGreenWeight = 59, kBlueWeight = 11;

// A box of histogram cells, bounds inclusive, per dimension: 0 red, 1 green, 2 blue.
struct ColorBox {
    i32 lo[3];
    i32 hi[3];
    i64 volume = 0;
    i64 colorCount = 0;
};

inline u32 Count(const u32* histogram, i32 r, i32 g, i32 b) { return histogram[r * 2048 + g * 32 + b]; }

// Calls visit(r, g, b) for every cell of the box until it answers true; answers whether it did.
template <class Visit> bool AnyCell(const ColorBox& box, Visit visit)
{
    for (i32 r = box.lo[0]; r <= box.hi[0]; ++r)
        for (i32 g = box.lo[1]; g <= box.hi[1]; ++g)
            for (i32 b = box.lo[2]; b <= box.hi[2]; ++b)
                if (visit(r, g, b))
                    return true;
    return false;
}

bool PlaneUsed(const u32* h, const ColorBox& box, i32 dimension, i32 value)
{
    ColorBox plane = box;
    plane.lo[dimension] = plane.hi[dimension] = value;
    return AnyCell(plane, [&](i32 r, i32 g, i32 b) { return Count(h, r, g, b) != 0; });
}

i64 WeightedSpan(const ColorBox& box, i32 dimension)
{
    constexpr i64 kSteps[3] = {kRedStep, kGreenStep, kBlueStep};
    return (box.hi[dimension] - box.lo[dimension]) * kSteps[dimension];
}

// Moves each bound inward to the first plane holding a count, red, green, then blue.
void ShrinkBox(const u32* h, ColorBox& box)
{
    for (i32 d = 0; d < 3; ++d) {
        i32& lo = box.lo[d];
        i32& hi = box.hi[d];
        for (i32 v = lo; hi > lo && v <= hi; ++v)
            if (PlaneUsed(h, box, d, v)) {
                lo = v;
                break;
            }
        for (i32 v = hi; hi > lo && v >= lo; --v)
            if (PlaneUsed(h, box, d, v)) {
                hi = v;
                break;
            }
    }
    const i64 dr = WeightedSpan(box, 0), dg = WeightedSpan(box, 1), db = WeightedSpan(box, 2);
    box.volume = dr * dr + dg * dg + db * db;
    box.colorCount = 0;
    AnyCell(box, [&](i32 r, i32 g, i32 b) {
        box.colorCount += Count(h, r, g, b) != 0;
        return false;
    });
}

ColorBox* BiggestColorCount(std::vector<ColorBox>& boxes)
{
    ColorBox* which = nullptr;
    i64 most = 0;
    for (ColorBox& box : boxes)
        if (box.colorCount > most && box.volume > 0) {
            which = &box;
            most = box.colorCount;
        }
    return which;
}

ColorBox* BiggestVolume(std::vector<ColorBox>& boxes)
{
    ColorBox* which = nullptr;
    i64 most = 0;
    for (ColorBox& box : boxes)
        if (box.volume > most) {
            which = &box;
            most = box.volume;
        }
    return which;
}

TexPaletteEntry BoxColor(const u32* h, const ColorBox& box)
{
    u64 total = 0, red = 0, green = 0, blue = 0;
    AnyCell(box, [&](i32 r, i32 g, i32 b) {
        const u64 n = Count(h, r, g, b);
        total += n;
        red += static_cast<u64>(r * 4 + 2) * n;
        green += static_cast<u64>(g * 4 + 2) * n;
        blue += static_cast<u64>(b * 8 + 4) * n;
        return false;
    });
    if (total == 0)
        return {};
    return {static_cast<u8>((red + total / 2) / total), static_cast<u8>((green + total / 2) / total),
            static_cast<u8>((blue + total / 2) / total)};
}

inline i32 Square(i32 v) { return v * v; }

// Weighted squared distances from one palette value to the nearest and farthest point of a span.
void SpanDistances(i32 value, i32 lo, i32 hi, i32 weight, i32& nearest, i32& farthest)
{
    const i32 centre = (lo + hi) >> 1;
    if (value < lo) {
        nearest = Square((value - lo) * weight);
        farthest = Square((value - hi) * weight);
    } else if (value > hi) {
        nearest = Square((value - hi) * weight);
        farthest = Square((value - lo) * weight);
    } else {
        nearest = 0;
        farthest = Square((value <= centre ? value - hi : value - lo) * weight);
    }
}

// Fills the 8 x 8 x 4 cells of the inverse map's box that holds the given cell: each gets the
// nearest palette colour (index + 1) among those that can win anywhere in the box.
void FillInverseBox(const TexPaletteEntry* palette, i32 count, u32* cache, i32 rc, i32 gc, i32 bc)
{
    const i32 r0 = rc & ~7, g0 = gc & ~7, b0 = bc & ~3;
    // The box's extent in colour values, from the centre of its first cell to that of its last.
    const i32 minR = r0 * 4 + 2, maxR = minR + 7 * 4;
    const i32 minG = g0 * 4 + 2, maxG = minG + 7 * 4;
    const i32 minB = b0 * 8 + 4, maxB = minB + 3 * 8;

    i32 nearest[256];
    i32 smallestFarthest = 0x7FFFFFFF;
    for (i32 i = 0; i < count; ++i) {
        i32 nr, fr, ng, fg, nb, fb;
        SpanDistances(palette[i].red, minR, maxR, kRedWeight, nr, fr);
        SpanDistances(palette[i].green, minG, maxG, kGreenWeight, ng, fg);
        SpanDistances(palette[i].blue, minB, maxB, kBlueWeight, nb, fb);
        nearest[i] = nr + ng + nb;
        smallestFarthest = std::min(smallestFarthest, fr + fg + fb);
    }
    u8 candidates[256];
    i32 candidateCount = 0;
    for (i32 i = 0; i < count; ++i)
        if (nearest[i] <= smallestFarthest)
            candidates[candidateCount++] = static_cast<u8>(i);

    for (i32 r = r0; r < r0 + 8; ++r)
        for (i32 g = g0; g < g0 + 8; ++g)
            for (i32 b = b0; b < b0 + 4; ++b) {
                const i32 cr = r * 4 + 2, cg = g * 4 + 2, cb = b * 8 + 4;
                i32 best = candidates[0];
                i32 bestDistance = 0x7FFFFFFF;
                for (i32 c = 0; c < candidateCount; ++c) {
                    const TexPaletteEntry& p = palette[candidates[c]];
                    const i32 d = Square((p.red - cr) * kRedWeight) + Square((p.green - cg) * kGreenWeight) +
                                  Square((p.blue - cb) * kBlueWeight);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = candidates[c];
                    }
                }
                cache[r * 2048 + g * 32 + b] = static_cast<u32>(best) + 1;
            }
}

// Error carried into a pixel: 1:1 below 16, 1:2 up to 47, then held at 32.
inline i32 LimitError(i32 e)
{
    const i32 a = std::abs(e);
    const i32 limited = a < 16 ? a : a < 48 ? 16 + (a - 16) / 2 : 32;
    return e < 0 ? -limited : limited;
}

} // namespace

i32 TEX::MedianCut(TexPaletteEntry* palette, const u32* histogram)
{
    std::vector<ColorBox> boxes;
    boxes.reserve(256);
    boxes.push_back({{0, 0, 0}, {kRedCells - 1, kGreenCells - 1, kBlueCells - 1}});
    ShrinkBox(histogram, boxes[0]);
    while (boxes.size() < 256) {
        ColorBox* pick = boxes.size() * 2 <= 256 ? BiggestColorCount(boxes) : BiggestVolume(boxes);
        if (!pick)
            break;
        ColorBox& old = *pick;
        ColorBox split = old;
        // The longest weighted side; ties go to green, then red, blue only when strictly longest.
        i32 d = 1;
        if (WeightedSpan(old, 0) > WeightedSpan(old, d))
            d = 0;
        if (WeightedSpan(old, 2) > WeightedSpan(old, d))
            d = 2;
        const i32 middle = (old.lo[d] + old.hi[d]) / 2;
        old.hi[d] = middle;
        split.lo[d] = middle + 1;
        ShrinkBox(histogram, old);
        ShrinkBox(histogram, split);
        boxes.push_back(split); // reserved: old stays valid, and is not used after this
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        palette[i] = BoxColor(histogram, boxes[i]);
    return static_cast<i32>(boxes.size());
}

void MapToPaletteExact(const TexPaletteEntry* palette, i32 count, const u8* pixels, u8* indices, u8* alphas,
                       i32 width, i32 height)
{
    i32 last = 0;
    const size_t n = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    for (size_t i = 0; i < n; ++i) {
        const u8* p = pixels + i * 4;
        if (p[3] == 0) {
            indices[i] = 0;
            alphas[i] = 0;
            continue;
        }
        const TexPaletteEntry colour{p[0], p[1], p[2]};
        if (!(last < count && palette[last] == colour)) {
            i32 found = -1;
            for (i32 j = 0; j < count; ++j)
                if (palette[j] == colour) {
                    found = j;
                    break;
                }
            if (found >= 0)
                last = found;
            else
                Assert("false", "card\\veklib\\platform\\tex", 1299);
        }
        indices[i] = static_cast<u8>(last);
        alphas[i] = p[3];
    }
}

void MapToPaletteDithered(const TexPaletteEntry* palette, i32 count, u32* cache, const u8* pixels, u8* indices,
                          u8* alphas, i32 width, i32 height)
{
    if (width <= 0 || height <= 0 || count <= 0)
        return;
    // One entry per pixel and one beyond each end, three channels each.
    const size_t entries = (static_cast<size_t>(width) + 2) * 3;
    std::vector<i32> current(entries, 0), next(entries, 0);
    for (i32 y = 0; y < height; ++y) {
        const i32 dir = (y & 1) == 0 ? 1 : -1;
        std::fill(next.begin(), next.end(), 0);
        for (i32 step = 0; step < width; ++step) {
            const i32 x = dir > 0 ? step : width - 1 - step;
            const size_t i = static_cast<size_t>(y) * width + x;
            const u8* p = pixels + i * 4;
            const size_t at = static_cast<size_t>(x + 1) * 3;
            i32 v[3];
            for (i32 c = 0; c < 3; ++c)
                v[c] = std::clamp(p[c] + LimitError(current[at + c]), 0, 255);
            u32& cell = cache[HistogramCell(static_cast<u8>(v[0]), static_cast<u8>(v[1]), static_cast<u8>(v[2]))];
            if (cell == 0)
                FillInverseBox(palette, count, cache, v[0] >> 2, v[1] >> 2, v[2] >> 3);
            const i32 index = static_cast<i32>(cell) - 1;
            indices[i] = p[3] ? static_cast<u8>(index) : 0;
            alphas[i] = p[3];
            const u8 chosen[3] = {palette[index].red, palette[index].green, palette[index].blue};
            const size_t ahead = static_cast<size_t>(x + 1 + dir) * 3;
            const size_t behind = static_cast<size_t>(x + 1 - dir) * 3;
            for (i32 c = 0; c < 3; ++c) {
                const i32 e = v[c] - chosen[c];
                const i32 toNext = e * 7 / 16, toBehind = e * 3 / 16, toBelow = e * 5 / 16;
                current[ahead + c] += toNext;
                next[behind + c] += toBehind;
                next[at + c] += toBelow;
                next[ahead + c] += e - toNext - toBehind - toBelow;
            }
        }
        std::swap(current, next);
    }
}
