/*
 * Turns pictures of four bytes a pixel, alpha last, into run-coded images and writes them out with
 * their palette. There are two ways in: AddImage trims pictures into m_pending until QuantizeGroup
 * makes one palette for them and encodes them into the last group, while AddImageRGBA encodes at
 * once with the palette already set. Both cut a sheet into separate images at its marker rows, and
 * both end in EncodeTexRow. WriteData then stores all groups in a buffer whose size GetDataSize
 * gives.
 */
#include "veklib/platform/TEX.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "base/Assert.h"
#include "veklib/platform/TexColor.h"
#include "veklib/platform/TexFormat.h"

namespace {

// The most that the two count bytes of a run header can hold. A longer stretch is split: 70,000
// transparent pixels become runs of 65,535 and 4,465.
constexpr i32 kMaxRunCount = 0xFFFF;
// The number of equal pixels from which a stretch is worth a repeat run.
constexpr i32 kRepeatLength = 10;

// These mode numbers also go into the data as run kinds, so they must keep matching the kinds that
// the blitters switch on.
bool IsEffectMode(i32 mode) { return mode == 14 || mode == 15 || mode == 16 || mode == 32 || mode == 64; }

// The colour an effect image leaves alone: its pixels of that colour are transparent.
u8 NeutralValue(i32 mode)
{
    // Mode 14 is neutral at the middle value and 32 at white; the other effects are neutral at
    // black.
    switch (mode) {
    case 14:
        return 128;
    case 32:
        return 255;
    default:
        return 0;
    }
}

// Alternating light and dark pixels separate the images of a sheet. A one-pixel-wide row has no
// pattern to tell it from a picture, so it is never a marker.
bool IsMarkerRow(const u8* row, i32 width, bool exact)
{
    if (width < 2)
        return false;
    for (i32 x = 0; x < width; ++x) {
        const u8* p = row + x * 4;
        const bool light = (x & 1) == 0;
        for (i32 c = 0; c < 3; ++c) {
            // The loose test accepts light bytes from 230 up and dark ones up to 25, which lets
            // slightly altered markers through; the exact test wants 255 and 0. Alpha is not
            // looked at.
            if (exact ? p[c] != (light ? 255 : 0) : (light ? p[c] < 0xE6 : p[c] > 0x19))
                return false;
        }
    }
    return true;
}

// Writes the low byte first and drops everything above 16 bits. A negative offset thus ends up in
// two's complement: -3 becomes the bytes FD FF.
void PutU16(u8*& at, u32 value)
{
    at[0] = static_cast<u8>(value);
    at[1] = static_cast<u8>(value >> 8);
    at += 2;
}

void PutBytes(u8*& at, const void* bytes, size_t count)
{
    // An empty vector may give a null pointer, which memcpy must not be handed even for zero
    // bytes.
    if (count)
        std::memcpy(at, bytes, count);
    at += count;
}

// Three bytes: the kind, then the count with its low byte first, so 300 is stored as 2C 01.
void PutRunHeader(std::vector<u8>& out, u8 kind, i32 count)
{
    out.push_back(kind);
    out.push_back(static_cast<u8>(count));
    out.push_back(static_cast<u8>(count >> 8));
}

bool FitsI16(i32 v) { return v >= -32768 && v <= 32767; }

} // namespace

TEX::TEX()
{
    // The other methods take m_groups.back() without asking whether there is a group, so one has
    // to exist from the start.
    AddGroup();
    SetDefaultPalette();
}

void TEX::AddGroup() { m_groups.emplace_back(); }

void TEX::SetDefaultPalette()
{
    // Eight steps of red, eight of green and four of blue fill all 256 entries. Entry 7 x 32 + 3 x
    // 4 + 2 = 238, for example, is red 255, green 109, blue 170.
    for (i32 r = 0; r < 8; ++r)
        for (i32 g = 0; g < 8; ++g)
            for (i32 b = 0; b < 4; ++b)
                m_palette[r * 32 + g * 4 + b] = {static_cast<u8>(r * 255 / 7), static_cast<u8>(g * 255 / 7),
                                                 static_cast<u8>(b * 85)};
    // The entries are filled in, but none counts as set until SetPalette or QuantizeGroup gives a
    // count.
    m_paletteCount = 0;
}

void TEX::SetPalette(const TexPaletteEntry* colours, i32 count)
{
    // Entries beyond count keep their former colours, and WriteData writes them along with the
    // rest.
    count = std::clamp(count, 0, 256);
    std::copy(colours, colours + count, m_palette);
    m_paletteCount = static_cast<u16>(count);
}

void TEX::SetImageOffset(i32 x, i32 y)
{
    // Reaches only the image encoded last in the current group. Images still waiting in m_pending
    // are not in a group yet, so QuantizeGroup has to come first for those.
    if (m_groups.back().empty())
        return;
    m_groups.back().back().xOffset = x;
    m_groups.back().back().yOffset = y;
}

// The four results are margin widths, not coordinates: opaque columns 3 to 6 of a picture 10 wide
// give left 3 and right 3. Any alpha other than 0 counts as content. In a picture without content
// each margin is the full width or height, which is how Trim recognises it.
void TEX::FindOpaqueRows(const u8* pixels, i32 width, i32 height, i32& left, i32& top, i32& right, i32& bottom)
{
    auto alpha = [&](i32 x, i32 y) { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]; };
    auto rowClear = [&](i32 y) {
        for (i32 x = 0; x < width; ++x)
            if (alpha(x, y))
                return false;
        return true;
    };
    auto columnClear = [&](i32 x) {
        for (i32 y = 0; y < height; ++y)
            if (alpha(x, y))
                return false;
        return true;
    };
    top = 0;
    while (top < height && rowClear(top))
        ++top;
    bottom = 0;
    while (bottom < height && rowClear(height - 1 - bottom))
        ++bottom;
    left = 0;
    while (left < width && columnClear(left))
        ++left;
    right = 0;
    while (right < width && columnClear(width - 1 - right))
        ++right;
}

// Settles the alpha byte of each pixel in place, according to the mode. It has to run before Trim,
// which goes by alpha alone.
void TEX::PrepareAlpha(u8* pixels, i32 count, i32 mode)
{
    if (mode == kTexModePalette || mode == kTexModeDirect) {
        // An image without an alpha channel is opaque.
        bool anyAlpha = false, anyColour = false;
        for (i32 i = 0; i < count; ++i) {
            const u8* p = pixels + i * 4;
            anyAlpha |= p[3] != 0;
            anyColour |= (p[0] | p[1] | p[2]) != 0;
        }
        // Alpha that is zero throughout is taken as a missing channel if there is colour anywhere.
        // A picture that is zero in all four bytes stays transparent.
        if (!anyAlpha && anyColour)
            for (i32 i = 0; i < count; ++i)
                pixels[i * 4 + 3] = 255;
    } else if (IsEffectMode(mode)) {
        const u8 neutral = NeutralValue(mode);
        for (i32 i = 0; i < count; ++i) {
            u8* p = pixels + i * 4;
            // The alpha that came with an effect image is replaced: only a pixel with all three
            // bytes neutral is dropped, so in mode 14 the colour 128, 128, 127 stays.
            p[3] = p[0] == neutral && p[1] == neutral && p[2] == neutral ? 0 : 255;
        }
    } else {
        // Other modes have no transparency, so nothing can be trimmed from them.
        for (i32 i = 0; i < count; ++i)
            pixels[i * 4 + 3] = 255;
    }
}

TEX::Trimmed TEX::Trim(const u8* pixels, i32 width, i32 height, bool trim)
{
    Trimmed t;
    i32 left = 0, top = 0, right = 0, bottom = 0;
    if (trim)
        FindOpaqueRows(pixels, width, height, left, top, right, bottom);
    // Returns t as it was made, marked empty, for a picture without area or without content. The
    // test must come before the sizes are computed, because in a clear picture the margins from
    // both sides overlap and the width would come out negative.
    if (width <= 0 || height <= 0 || left == width || top == height || right == width || bottom == height)
        return t;
    t.left = left;
    t.top = top;
    t.width = width - left - right;
    t.height = height - top - bottom;
    t.empty = false;
    return t;
}

// Queues a picture, or each strip of a sheet, for QuantizeGroup. The caller's pixels are changed
// on the way, since PrepareAlpha works in place.
void TEX::AddImage(u8* pixels, i32 width, i32 height, i32 mode, bool trim, bool keepOffsets)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    i32 start = 0;
    bool marked = false;
    for (i32 y = 0; y < height; ++y) {
        // Each marker row closes the strip above it: markers at rows 20 and 41 of a 60-row sheet
        // give rows 0 to 19, 21 to 40 and 42 to 59. Strips contain no marker, so the recursion
        // goes one level deep. They are trimmed with their offsets kept, whatever the caller
        // passed.
        if (IsMarkerRow(pixels + y * rowBytes, width, false)) {
            AddImage(pixels + start * rowBytes, width, y - start, mode, true, true);
            start = y + 1;
            marked = true;
        }
    }
    if (marked) {
        // The rows below the last marker form the final strip, which has no height if the marker
        // was the bottom row.
        AddImage(pixels + start * rowBytes, width, height - start, mode, true, true);
        return;
    }

    PrepareAlpha(pixels, width * height, mode);
    const Trimmed t = Trim(pixels, width, height, trim);
    PendingImage image;
    if (!t.empty) {
        image.width = t.width;
        image.height = t.height;
        // The offsets are what trimming took off at the left and top, so that the image can still
        // be drawn in its old place.
        if (keepOffsets) {
            image.xOffset = t.left;
            image.yOffset = t.top;
        }
        image.pixels.resize(static_cast<size_t>(t.width) * t.height * 4);
        for (i32 y = 0; y < t.height; ++y)
            std::memcpy(image.pixels.data() + static_cast<size_t>(y) * t.width * 4,
                        pixels + (t.top + y) * rowBytes + static_cast<size_t>(t.left) * 4,
                        static_cast<size_t>(t.width) * 4);
    }
    // An empty image is queued too, so that the images after it keep their numbers.
    m_pending.push_back(std::move(image));
}

void TEX::QuantizeGroup(i32 mode, bool)
{
    std::vector<TexImage>& group = m_groups.back();
    std::vector<u32> histogram;
    bool dither = false;
    // Direct colour stores its colours in the rows and needs neither histogram nor palette.
    if (mode != kTexModeDirect) {
        histogram.assign(kHistogramCells, 0);
        std::vector<TexPaletteEntry> colours;
        std::unordered_set<u32> seen;
        for (const PendingImage& image : m_pending) {
            for (size_t i = 0; i < image.pixels.size(); i += 4) {
                const u8* p = image.pixels.data() + i;
                // Transparent pixels must not use up palette entries, as their colour is not
                // stored.
                if (p[3] == 0)
                    continue;
                ++histogram[static_cast<size_t>(HistogramCell(p[0], p[1], p[2]))];
                if (!dither && seen.insert(MakeColor(p[0], p[1], p[2])).second) {
                    // The 257th different colour decides for dithering. Distinct colours are no
                    // longer collected after that, but the histogram goes on counting to the end
                    // because MedianCut needs the pixels of all images.
                    if (colours.size() == 256)
                        dither = true;
                    else
                        colours.push_back({p[0], p[1], p[2]});
                }
            }
        }
        if (dither) {
            MedianCut(m_palette, histogram.data());
            m_paletteCount = 256;
            // From here the histogram's storage holds the palette's inverse colour map, shared
            // by every picture of the group.
            std::fill(histogram.begin(), histogram.end(), 0u);
        } else {
            // With at most 256 colours the palette holds them as they are, in the order they were
            // first met.
            SetPalette(colours.data(), static_cast<i32>(colours.size()));
        }
    }

    for (const PendingImage& image : m_pending) {
        TexImage record;
        record.width = image.width;
        record.height = image.height;
        record.xOffset = image.xOffset;
        record.yOffset = image.yOffset;
        const i32 count = image.width * image.height;
        if (mode == kTexModeDirect) {
            for (i32 y = 0; y < image.height; ++y) {
                const u8* row = image.pixels.data() + static_cast<size_t>(y) * image.width * 4;
                // The alpha sits in the fourth byte of each pixel, so row + 3 with the encoder's
                // step of 4 walks along it.
                record.rows.push_back(EncodeTexRow(row, image.width, row + 3, mode));
            }
        } else {
            std::vector<u8> indices(static_cast<size_t>(count)), alphas(static_cast<size_t>(count));
            if (dither)
                MapToPaletteDithered(m_palette, m_paletteCount, histogram.data(), image.pixels.data(), indices.data(),
                                     alphas.data(), image.width, image.height);
            else
                MapToPaletteExact(m_palette, m_paletteCount, image.pixels.data(), indices.data(), alphas.data(),
                                  image.width, image.height);
            for (i32 y = 0; y < image.height; ++y)
                record.rows.push_back(EncodeTexRow(indices.data() + static_cast<size_t>(y) * image.width,
                                                   image.width, alphas.data() + static_cast<size_t>(y) * image.width,
                                                   mode));
        }
        group.push_back(std::move(record));
    }
    // The queue is emptied so that the next call starts with its own images only.
    m_pending.clear();
}

// Encodes the trimmed area t of a picture straight into the last group, using the palette as it is
// now. Stride is the length of a source row in bytes. An empty t still adds a record without rows,
// which keeps the numbering of the images.
void TEX::AddEncoded(const u8* pixels, i32 stride, const Trimmed& t, i32 mode)
{
    TexImage record;
    if (!t.empty) {
        record.width = t.width;
        record.height = t.height;
        record.xOffset = t.left;
        record.yOffset = t.top;
        // The trimmed area as its own tight picture.
        std::vector<u8> area(static_cast<size_t>(t.width) * t.height * 4);
        // Copying the rows together removes the stride, which the mapping function has no
        // parameter for.
        for (i32 y = 0; y < t.height; ++y)
            std::memcpy(area.data() + static_cast<size_t>(y) * t.width * 4,
                        pixels + static_cast<size_t>(t.top + y) * stride + static_cast<size_t>(t.left) * 4,
                        static_cast<size_t>(t.width) * 4);
        if (mode == kTexModeDirect) {
            for (i32 y = 0; y < t.height; ++y) {
                const u8* row = area.data() + static_cast<size_t>(y) * t.width * 4;
                record.rows.push_back(EncodeTexRow(row, t.width, row + 3, mode));
            }
        } else {
            const size_t count = static_cast<size_t>(t.width) * t.height;
            std::vector<u8> indices(count), alphas(count);
            // The palette count is never above 256, so this always maps exactly: the caller
            // sets a palette that holds the image's colours.
            MapToPaletteExact(m_palette, m_paletteCount, area.data(), indices.data(), alphas.data(), t.width,
                              t.height);
            for (i32 y = 0; y < t.height; ++y)
                record.rows.push_back(EncodeTexRow(indices.data() + static_cast<size_t>(y) * t.width, t.width,
                                                   alphas.data() + static_cast<size_t>(y) * t.width, mode));
        }
    }
    m_groups.back().push_back(std::move(record));
}

void TEX::AddImageRGBA(u8* pixels, i32 width, i32 height, i32 mode, bool trim)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (i32 y = 0; y < height; ++y) {
        if (!IsMarkerRow(pixels + y * rowBytes, width, true))
            continue;
        // The first marker fixes the strip height; strips start every h + 1 rows. A short last
        // strip is taken as far as the sheet goes.
        const i32 h = y;
        // A first marker at row 20 of a 50-row sheet gives strips from rows 0, 21 and 42, the last
        // only 8 rows high. Unlike in AddImage, only the first marker is searched for, and the
        // rest are expected at the same spacing.
        for (i32 start = 0; start < height; start += h + 1)
            AddImageRGBA(pixels + start * rowBytes, width, std::min(h, height - start), mode, trim);
        return;
    }
    PrepareAlpha(pixels, width * height, mode == kTexModeDirect ? kTexModePalette : mode);
    // Trim has to see the alphas PrepareAlpha has just settled, and it gives its offsets to the
    // record without a choice.
    AddEncoded(pixels, static_cast<i32>(rowBytes), Trim(pixels, width, height, trim), mode);
}

// Must add up to exactly what WriteData puts out: two bytes for each group's image count and two
// for the length before each row. A change to the layout there has to be repeated here.
size_t TEX::GetDataSize() const
{
    size_t size = kTexHeaderSize;
    for (const std::vector<TexImage>& group : m_groups) {
        size += 2;
        for (const TexImage& image : group) {
            size += kTexCelHeaderSize;
            for (const std::vector<u8>& row : image.rows)
                size += 2 + row.size();
        }
    }
    return size;
}

// Needs a buffer of at least GetDataSize bytes and returns the number written, or 0 when something
// does not fit its field.
size_t TEX::WriteData(u8* buffer) const
{
    // All limits are checked before the first byte is written, so a refusal leaves the buffer
    // untouched. Counts and sizes stop at 32,767 and offsets must fit a signed 16-bit value, while
    // a row's byte length may use the full 65,535.
    bool fits = m_groups.size() <= 0x7FFF;
    for (const std::vector<TexImage>& group : m_groups) {
        fits = fits && group.size() <= 0x7FFF;
        for (const TexImage& image : group) {
            fits = fits && image.width <= 0x7FFF && image.height <= 0x7FFF && FitsI16(image.xOffset) &&
                   FitsI16(image.yOffset);
            for (const std::vector<u8>& row : image.rows)
                fits = fits && row.size() <= 0xFFFF;
        }
    }
    if (!VEK_ASSERT(fits, "card\\veklib\\platform\\tex"))
        return 0;

    u8* at = buffer;
    PutBytes(at, "tex 1001", 8);
    for (const TexPaletteEntry& entry : m_palette) {
        const u8 rgb[3] = {entry.red, entry.green, entry.blue};
        PutBytes(at, rgb, 3);
    }
    PutU16(at, static_cast<u32>(m_groups.size()));
    for (const std::vector<TexImage>& group : m_groups) {
        PutU16(at, static_cast<u32>(group.size()));
        for (const TexImage& image : group) {
            PutU16(at, static_cast<u32>(image.width));
            PutU16(at, static_cast<u32>(image.height));
            PutU16(at, 0);
            PutU16(at, 0);
            PutU16(at, static_cast<u32>(image.xOffset));
            PutU16(at, static_cast<u32>(image.yOffset));
            for (const std::vector<u8>& row : image.rows) {
                // The length in front lets a reader step from row to row without going through the
                // runs.
                PutU16(at, static_cast<u32>(row.size()));
                PutBytes(at, row.data(), row.size());
            }
        }
    }
    return static_cast<size_t>(at - buffer);
}

// Tells whether ten equal opaque pixels start here. Only those ten are looked at; EncodeTexRow
// itself finds out how much further the run goes.
bool IsRepeatRun(const u8* pixels, const u8* alphas, const u8* rowEnd, i32 mode)
{
    const i32 step = mode == kTexModeDirect ? 4 : 1;
    // Near the end of the row fewer than ten pixels remain, and the loop below would read past it.
    // In direct mode ten pixels take 40 bytes.
    if (rowEnd - pixels < kRepeatLength * step)
        return false;
    // In direct mode only the three colour bytes are compared; the fourth is alpha, which the
    // opacity test covers.
    const i32 bytes = mode == kTexModeDirect ? 3 : 1;
    for (i32 i = 0; i < kRepeatLength; ++i) {
        const u8* p = pixels + i * step;
        if (!IsOpaquePixel(p, alphas ? alphas + i * step : nullptr, mode) || std::memcmp(p, pixels, bytes) != 0)
            return false;
    }
    return true;
}

// A row is cut into stretches of transparent, translucent and opaque pixels; opaque stretches of
// ten or more equal pixels are stored once. The buffer grows with the row, so any width encodes.
std::vector<u8> EncodeTexRow(const u8* pixels, i32 width, const u8* alphas, i32 mode)
{
    const bool direct = mode == kTexModeDirect;
    const i32 step = direct ? 4 : 1;
    const i32 colourBytes = direct ? 3 : 1;
    const u8* rowEnd = pixels + static_cast<std::ptrdiff_t>(width) * step;
    auto pixel = [&](i32 x) { return pixels + static_cast<std::ptrdiff_t>(x) * step; };
    auto alpha = [&](i32 x) -> const u8* { return alphas ? alphas + static_cast<std::ptrdiff_t>(x) * step : nullptr; };
    auto transparent = [&](i32 x) { return IsTransparentPixel(pixel(x), alpha(x), mode); };
    auto translucent = [&](i32 x) { return IsTranslucentPixel(pixel(x), alpha(x)); };
    // Defined as what the other two tests leave over, so each pixel belongs to some class and the
    // loop below moves on by at least one pixel.
    auto opaque = [&](i32 x) { return !transparent(x) && !translucent(x); };
    auto repeat = [&](i32 x) { return IsRepeatRun(pixel(x), alpha(x), rowEnd, mode); };
    // How many pixels from x on satisfy the test, at most a run's count.
    auto stretch = [&](i32 x, auto test) {
        // The bound on width must be tested first, since test reads the pixel.
        i32 n = 0;
        while (x + n < width && n < kMaxRunCount && test(x + n))
            ++n;
        return n;
    };

    std::vector<u8> out;
    // Only a first guess to save reallocations; the vector grows past it if the row needs more.
    out.reserve(static_cast<size_t>(width) * 2 + 8);
    for (i32 x = 0; x < width;) {
        i32 n;
        if (transparent(x)) {
            n = stretch(x, transparent);
            PutRunHeader(out, kRunTransparent, n);
        } else if (translucent(x)) {
            n = stretch(x, translucent);
            // Colour and alpha alternate, giving two bytes a pixel with a palette and four in
            // direct mode, which are the steps the blitters read with.
            PutRunHeader(out, direct ? kRunDirectAlpha : kRunAlpha, n);
            for (i32 i = 0; i < n; ++i) {
                out.insert(out.end(), pixel(x + i), pixel(x + i) + colourBytes);
                out.push_back(*alpha(x + i));
            }
        } else if (IsEffectMode(mode)) {
            // Effect runs have no repeat form, so equal pixels are written out one by one, as
            // palette indexes.
            n = stretch(x, opaque);
            PutRunHeader(out, static_cast<u8>(mode), n);
            for (i32 i = 0; i < n; ++i)
                out.push_back(*pixel(x + i));
        } else if (repeat(x)) {
            const u8* first = pixel(x);
            // Goes on past the ten pixels already found. Twenty-five equal palette pixels take 4
            // bytes this way instead of 28.
            n = stretch(x, [&](i32 at) { return opaque(at) && std::memcmp(pixel(at), first, colourBytes) == 0; });
            PutRunHeader(out, direct ? kRunDirectRepeat : kRunRepeat, n);
            out.insert(out.end(), first, first + colourBytes);
        } else {
            // The first pixel is known to be opaque and not to start a repeat, so it is taken
            // untested. The run stops where a repeat begins: A, B and then twelve C become a run
            // of two and a repeat of twelve.
            n = 1 + stretch(x + 1, [&](i32 at) { return opaque(at) && !repeat(at); });
            // The extra pixel can bring the count to 65,536, which two bytes would store as 0; the
            // last one is left for the next run.
            n = std::min(n, kMaxRunCount);
            PutRunHeader(out, direct ? kRunDirect : kRunOpaque, n);
            for (i32 i = 0; i < n; ++i)
                out.insert(out.end(), pixel(x + i), pixel(x + i) + colourBytes);
        }
        x += n;
    }
    return out;
}
