/*
 * Holds a parsed TEX image, answers size, offset, pixel and hit queries about its cels, and draws
 * a cel into a 32-bit frame buffer. ParseData turns the resource bytes into loops whose rows point
 * into those same bytes, so the loops must be parsed again whenever the data is replaced. Cel
 * queries go through GetCel, whose null for a bad number becomes a zero, a transparent pixel, a
 * miss or no drawing. Draw clips in screen pixels, converts the result back to cel pixels and
 * passes each row to one blitter chosen per call.
 */
#include "veklib/platform/TSprite.h"

#include <algorithm>

#include "base/DebugOutput.h"
#include "veklib/platform/DrawSwitches.h"
#include "veklib/platform/FrameBuffer.h"
#include "base/Assert.h"
#include "veklib/platform/SpriteBlit.h"
#include "veklib/platform/TexColor.h"

i64 spriteArea = 0;

namespace {
constexpr const char* kSource = "card\\veklib\\platform\\tsprite";
}

TSprite::TSprite() : Resource(kResourceTypeTEX, 0, nullptr, 0, nullptr) {}

TSprite::TSprite(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager)
    : Resource(type, number, data, size, manager)
{
    ParseData();
}

bool TSprite::LoadFromData(const void* data, size_t size)
{
    SetData(data, size);
    return ParseData();
}

// Clears the old result first, so every early return leaves no loops. The palette is filled only
// on success and otherwise keeps its former colours.
bool TSprite::ParseData()
{
    m_loops.clear();
    m_loopCount = 0;
    m_parseError = nullptr;
    if (!m_data)
        return false;
    m_parseError = ParseTexData(m_data, m_dataSize, m_loops);
    if (m_parseError) {
        // Damaged data counts as missing: no bytes, no loops.
        const u32 t = m_type;
        DebugPrintf("Resource %d.%c%c%c%c failed to load!\r\n", static_cast<int>(m_number), static_cast<char>(t),
                    static_cast<char>(t >> 8), static_cast<char>(t >> 16), static_cast<char>(t >> 24));
        // ParseTexData has already emptied m_loops, so no row still points into the bytes given up
        // here.
        FreeData();
        return false;
    }
    // The cast loses nothing, because ParseTexData refuses more than 0x7FFF loops.
    m_loopCount = static_cast<i16>(m_loops.size());
    for (i32 i = 0; i < 256; ++i)
        m_palette[i] = m_loadedPalette[i] = TripleToColor(m_data + kTexPaletteOffset + i * 3);
    return true;
}

const TexCel* TSprite::GetCel(i32 loop, i32 cel) const
{
    if (loop < 0 || loop >= m_loopCount)
        return nullptr;
    const TexLoop& l = m_loops[static_cast<size_t>(loop)];
    if (cel < 0 || cel >= l.celCount)
        return nullptr;
    return &l.cels[static_cast<size_t>(cel)];
}

i16 TSprite::GetNumCels(i32 loop) const
{
    return loop >= 0 && loop < m_loopCount ? m_loops[static_cast<size_t>(loop)].celCount : 0;
}

i16 TSprite::GetWidth(i32 loop, i32 cel) const
{
    const TexCel* c = GetCel(loop, cel);
    return c ? c->width : 0;
}

i16 TSprite::GetHeight(i32 loop, i32 cel) const
{
    const TexCel* c = GetCel(loop, cel);
    return c ? c->height : 0;
}

i16 TSprite::GetXOffset(i32 loop, i32 cel) const
{
    const TexCel* c = GetCel(loop, cel);
    return c ? c->xOffset : 0;
}

i16 TSprite::GetYOffset(i32 loop, i32 cel) const
{
    const TexCel* c = GetCel(loop, cel);
    return c ? c->yOffset : 0;
}

void TSprite::GetPixel(i32 loop, i32 cel, i32 x, i32 y, u32& colour, u8& kind) const
{
    u8 index = 0, alpha = 0;
    // Preset so that a missing cel reads like a pixel outside an existing one.
    kind = kRunTransparent;
    if (const TexCel* c = GetCel(loop, cel))
        GetTexCelPixel(*c, x, y, index, alpha, kind);
    switch (kind) {
    case kRunTransparent:
        alpha = 0;
        break;
    case kRunOpaque:
    case kRunRepeat:
    case kRunAdd:
    case kRunMultiply:
        alpha = 255;
        break;
    // Coded alpha keeps the value from its run; the remaining kinds keep alpha 0.
    default:
        break;
    }
    u8 rgb[3];
    // Palette entries have blue in the low byte, the result has red there. The triple 255, 128, 0
    // is stored as 0xFF8000 and an opaque pixel of it comes out as 0xFF0080FF.
    ColorToRGBTriple(m_palette[index], rgb);
    colour = static_cast<u32>(rgb[0]) | static_cast<u32>(rgb[1]) << 8 | static_cast<u32>(rgb[2]) << 16 |
             static_cast<u32>(alpha) << 24;
}

bool TSprite::HitTest(i32 loop, i32 cel, i32 x, i32 y, i32 alphaThreshold) const
{
    const TexCel* c = GetCel(loop, cel);
    return c && TexCelHitTest(*c, x, y, alphaThreshold);
}

namespace {
// Division rounded up for either sign, for k above 0: 5 / 2 gives 3 and -5 / 2 gives -2.
i32 CeilDiv(i32 a, i32 k) { return a >= 0 ? (a + k - 1) / k : -(-a / k); }
} // namespace

// dest.left and dest.top are screen positions, but the size of dest is given before scaling and is
// multiplied by scale here. A scale below 1 counts as 1.
void TSprite::Draw(i32 loop, i32 cel, FrameBuffer* frameBuffer, Rect dest, Rect source, i32 level,
                   i32 scale, i32) const
{
    const TexCel* c = GetCel(loop, cel);
    if (!c || !frameBuffer || frameBuffer->GetBytesPerPixel() != 4 || !frameBuffer->GetMemory())
        return;
    const i32 k = std::max(scale, 1);
    const i32 fbWidth = frameBuffer->GetWidth();
    const i32 fbHeight = frameBuffer->GetHeight();
    Rect celBounds{0, 0, c->width, c->height};

    // The unscaled source corner is kept as the anchor for converting the clipped rectangle back
    // to cel pixels.
    const i32 sourceLeft = source.left;
    const i32 sourceTop = source.top;
    if (k > 1) {
        dest.right = dest.left + RectWidth(dest) * k;
        dest.bottom = dest.top + RectHeight(dest) * k;
        source.right = source.left + RectWidth(source) * k;
        source.bottom = source.top + RectHeight(source) * k;
        celBounds = {0, 0, c->width * k, c->height * k};
    }
    if (!ClipBlitRects(dest, {0, 0, fbWidth, fbHeight}, source, celBounds))
        return;
    // From here on dest keeps its corner in screen pixels, while its width and height count cel
    // pixels. Rounding up keeps a partly visible last column for now: a clipped width of 15 at k =
    // 2 becomes 8.
    if (k > 1) {
        const i32 dx = RectWidth(dest);
        const i32 dy = RectHeight(dest);
        dest.right = dest.left + CeilDiv(dx, k);
        dest.bottom = dest.top + CeilDiv(dy, k);
        source.left = sourceLeft + (source.left - sourceLeft) / k;
        source.top = sourceTop + (source.top - sourceTop) / k;
        source.right = source.left + CeilDiv(dx, k);
        source.bottom = source.top + CeilDiv(dy, k);
        const i32 over = dest.top + RectHeight(dest) * k - fbHeight;
        if (over > 0) {
            dest.bottom -= over;
            source.bottom -= over;
        }
        // Rounding up adds less than k screen pixels, so dropping one column is enough. With
        // dest.left 10, 8 columns at k = 2 would end at 26; in a buffer 25 wide 7 columns remain
        // and end at 24.
        if (dest.left + RectWidth(dest) * k > fbWidth) {
            dest.right -= 1;
            source.right -= 1;
        }
    }

    const i32 celWidth = c->width;
    const i32 celHeight = c->height;
    if (!(dest.top < fbHeight))
        Assert("destRect.top < frameBuffer->GetHeight()", kSource, 174);
    if (!(dest.left < fbWidth))
        Assert("destRect.left < frameBuffer->GetWidth()", kSource, 175);
    if (!(dest.bottom <= fbHeight))
        Assert("destRect.bottom <= frameBuffer->GetHeight()", kSource, 176);
    if (!(dest.right <= fbWidth))
        Assert("destRect.right <= frameBuffer->GetWidth()", kSource, 177);
    if (!(source.top < celHeight))
        Assert("sourceRect.top < GetHeight(loop, cel)", kSource, 178);
    if (!(source.left < celWidth))
        Assert("sourceRect.left < GetWidth(loop, cel)", kSource, 179);
    if (!(source.bottom <= celHeight))
        Assert("sourceRect.bottom <= GetHeight(loop, cel)", kSource, 180);
    if (!(source.right <= celWidth))
        Assert("sourceRect.right <= GetWidth(loop, cel)", kSource, 181);
    // The checks above compare dest.right and dest.bottom in mixed units, so the true scaled
    // extent needs its own test.
    if (k > 1) {
        if (dest.left + RectWidth(dest) * k > fbWidth) {
            Assert("false", kSource, 184);
            return;
        }
        if (dest.top + RectHeight(dest) * k > fbHeight) {
            Assert("false", kSource, 186);
            return;
        }
    }

    // Counts cel pixels, not screen pixels: 10 x 10 at k = 3 adds 100, not 900. Widening before
    // the product keeps it out of 32-bit arithmetic.
    spriteArea += static_cast<i64>(RectWidth(dest)) * RectHeight(dest);

    // The blitters trust their rows: never ask one for pixels outside the cel or the buffer,
    // whatever the rounding of a scaled clip left behind.
    const i32 count = std::min({RectWidth(dest), celWidth - source.left, (fbWidth - dest.left) / k});
    // Dividing by k rounds down, so only rows whose k screen lines all fit are drawn.
    const i32 rows = std::min({RectHeight(dest), celHeight - source.top, (fbHeight - dest.top) / k});
    if (count <= 0 || rows <= 0 || source.left < 0 || source.top < 0 || dest.left < 0 || dest.top < 0)
        return;

    // The coloured alpha display takes precedence over level and scale. The plain blitter is left
    // for level 255 at scale 1.
    RowBlitter blit = BlitCelPlain;
    if (ShowColoredAlpha())
        blit = BlitCelColoredAlpha;
    else if (level != 255 || k != 1)
        blit = BlitCelWithLevel;
    if (blit != BlitCelPlain)
        SelectLevelTable(level);

    const i32 pitch = frameBuffer->GetPitch();
    u8* row = frameBuffer->GetRow(dest.top) + static_cast<std::ptrdiff_t>(dest.left) * 4;
    // Each cel row is drawn k times, one pitch further down each time. Runs vary in length and
    // cannot be entered in the middle, so the blitter gets the start of the row and source.left as
    // the pixels to skip.
    for (i32 y = 0; y < rows; ++y) {
        const u8* runs = c->rows[static_cast<size_t>(source.top + y)];
        for (i32 r = 0; r < k; ++r, row += pitch)
            blit(row, runs, source.left, count, m_palette, level, k);
    }
}
