/*
 * Turns a scalable face into one palette image with a cel for each of 256 character codes.
 * RenderFontSprite walks the codes twice: the first pass finds the shared cel height, the widest
 * cel and the left bearings, and the second draws each glyph into a single reused pixel buffer
 * sized from them. The builder then quantizes all cels as a group, and its written bytes become
 * the sprite, which enters the cache with its measures attached.
 */
#include "veklib/vekFontSprite.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "base/Assert.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/TEX.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vektext";

// 26.6 fixed point to whole pixels, halves away from zero.
i32 RoundPixels(FT_Pos value)
{
    // Negative values are negated first because a plain shift would round them differently: 96
    // (1.5 pixels) gives 2 and -96 gives -2, while (-96 + 32) >> 6 would give -1.
    return value >= 0 ? static_cast<i32>((value + 32) >> 6) : -static_cast<i32>((-value + 32) >> 6);
}

struct GlyphBox {
    i32 leftBearing = 0;  // bitmap_left when negative, else 0
    i32 celWidth = 0;
};

GlyphBox MeasureGlyph(FT_GlyphSlot slot)
{
    GlyphBox box;
    const i32 bitmapLeft = slot->bitmap_left;
    const i32 bitmapWidth = static_cast<i32>(slot->bitmap.width);
    box.leftBearing = bitmapLeft < 0 ? bitmapLeft : 0;
    // The cel must hold both the advance and the bitmap, widened by a negative bearing. Bearing
    // -2, advance 10 and bitmap width 9 give max(12, 11) = 12.
    box.celWidth = std::max(RoundPixels(slot->advance.x) - box.leftBearing,
                            bitmapWidth - box.leftBearing + std::max(bitmapLeft, 0));
    // Caps the empty space a long advance would add: in the same case an advance of 20 asks for 22
    // columns and gets 13. A glyph without a bitmap, such as a blank, keeps its advance.
    if (bitmapWidth > 0)
        box.celWidth = std::min(box.celWidth, bitmapWidth + 2 - box.leftBearing);
    return box;
}

// Coverage of one bitmap pixel: the grey level, or 0 and 255 for the bits of a 1-bit bitmap.
u8 Coverage(const FT_Bitmap& bitmap, i32 row, i32 column)
{
    const i32 pitch = bitmap.pitch;
    const i32 rows = static_cast<i32>(bitmap.rows);
    // A negative pitch stores the rows bottom-up.
    const u8* line = pitch >= 0 ? bitmap.buffer + row * pitch : bitmap.buffer + (rows - 1 - row) * -pitch;
    // The highest bit is the leftmost pixel: column 10 is byte 1, mask 0x20.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return (line[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
        return line[column];
    return 0;
}

}  // namespace

FontSprite::FontSprite(u32 key, const void* data, size_t size, ResourceManager* manager)
    : TSprite(kResourceTypeFNTS, key, data, size, manager)
{
}

void* FontSprite::GetData() { return TSprite::GetData(); }

u32 FontSpriteKey(i32 font, i32 pointSize, u8 red, u8 green, u8 blue)
{
    // Font in the top 8 bits, then four fields of 6 bits. Font 2 at size 12 in white gives
    // 0x0233FFFF. Colours that differ only in the low two bits of a component share a key.
    return static_cast<u32>(font) << 24 | static_cast<u32>(pointSize & 63) << 18 | static_cast<u32>(red >> 2) << 12 |
           static_cast<u32>(green >> 2) << 6 | static_cast<u32>(blue >> 2);
}

FontSprite* RenderFontSprite(FT_Face face, u32 key, u8 red, u8 green, u8 blue, bool antiAlias,
                             const FTFontInfo& faceInfo, ResourceManager* manager, vekFaceMeasures* measures)
{
    // Codes that fail to load are skipped below and keep a bearing of 0.
    std::memset(measures->leftBearings, 0, sizeof measures->leftBearings);
    const FT_Int32 flags = FT_LOAD_RENDER | (antiAlias ? 0 : FT_LOAD_MONOCHROME);

    // First pass: the common cel height and the widest cel.
    i32 heightAbove = 0;
    i32 depthBelow = 0;
    i32 widest = 0;
    for (u32 code = 0; code < 256; ++code) {
        if (FT_Load_Char(face, code, flags) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        heightAbove = std::max(heightAbove, static_cast<i32>(slot->bitmap_top));
        depthBelow = std::max(depthBelow, RoundPixels(slot->metrics.height) - slot->bitmap_top - 1);
        const GlyphBox box = MeasureGlyph(slot);
        // Only negative bearings are recorded; a positive one is drawn into the cel as empty
        // columns.
        measures->leftBearings[code] = static_cast<i8>(std::clamp(box.leftBearing, -128, 0));
        widest = std::max(widest, box.celWidth);
    }
    // A glyph with top 10 and height 13 gives depth 2 and a cel of 10 + 1 + 2 = 13 rows.
    const i32 celHeight = heightAbove + 1 + depthBelow;
    if (celHeight <= 0) {
        Assert("iHeight", kSource, __LINE__);
        return nullptr;
    }
    measures->lineHeight = static_cast<i16>(std::min(celHeight + 1, 32767));
    widest = std::max(widest, 1);

    auto builder = std::make_unique<TEX>();
    std::vector<u8> pixels(static_cast<size_t>(widest) * static_cast<size_t>(celHeight) * 4);
    for (u32 code = 0; code < 256; ++code) {
        // The face has a single glyph slot, overwritten by each load, so the glyph has to be
        // loaded again here.
        const bool loaded = FT_Load_Char(face, code, flags) == 0;
        const FT_GlyphSlot slot = face->glyph;
        i32 celWidth = loaded ? MeasureGlyph(slot).celWidth : 0;
        // A code without a usable glyph still adds a one-column cel; skipping it would shift the
        // later cels away from their character codes.
        if (celWidth < 1) {
            Assert("iWidth > 0", kSource, __LINE__);
            celWidth = 1;
        }
        // Keeps the cel within the buffer, which was sized for the widest one.
        celWidth = std::min(celWidth, widest);
        const size_t count = static_cast<size_t>(celWidth) * static_cast<size_t>(celHeight);
        // Every pixel carries the text colour, so no row of a glyph can pass for a sheet's
        // marker row; the glyph's shape is all in the alpha bytes.
        for (size_t i = 0; i < count; ++i) {
            pixels[i * 4] = red;
            pixels[i * 4 + 1] = green;
            pixels[i * 4 + 2] = blue;
            pixels[i * 4 + 3] = 0;
        }
        bool visible = false;
        if (loaded) {
            const FT_Bitmap& bitmap = slot->bitmap;
            if (slot->bitmap_top > heightAbove)
                Assert("m_hFTFace->glyph->bitmap_top <= iHeightAboveBase", kSource, __LINE__);
            const i32 xDest = std::max(static_cast<i32>(slot->bitmap_left), 0);
            // Lines up the baselines: with heightAbove 10, a glyph whose top is 8 starts on row 2.
            const i32 yDest = heightAbove - slot->bitmap_top;
            for (i32 r = 0; r < static_cast<i32>(bitmap.rows); ++r) {
                const i32 y = yDest + r;
                if (y < 0 || y >= celHeight)
                    continue;
                for (i32 c = 0; c < static_cast<i32>(bitmap.width); ++c) {
                    const i32 x = xDest + c;
                    if (x >= celWidth)
                        break;
                    const u8 alpha = Coverage(bitmap, r, c);
                    // Rows are packed at this cel's own width, not at the widest, to match the
                    // width given to AddImage.
                    pixels[(static_cast<size_t>(y) * celWidth + x) * 4 + 3] = alpha;
                    visible = visible || alpha != 0;
                }
            }
        }
        // The builder makes a picture without any alpha opaque; an empty glyph (the blank) has
        // no colour either, so it stays transparent.
        if (!visible)
            std::fill(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count * 4), u8{0});
        builder->AddImage(pixels.data(), celWidth, celHeight, kTexModePalette, false, true);
    }
    builder->QuantizeGroup(kTexModePalette);
    std::vector<u8> block(builder->GetDataSize());
    if (block.empty() || builder->WriteData(block.data()) != block.size())
        return nullptr;
    auto* sprite = new FontSprite(key, block.data(), block.size(), manager);
    // Not in the manager yet, so a sprite without loops can simply be deleted here.
    if (sprite->GetNumLoops() < 1) {
        delete sprite;
        return nullptr;
    }
    if (manager)
        manager->AddResource(sprite);
    sprite->SetUserData(kFontSpriteBearings, measures->leftBearings, true, 256, true, true);
    sprite->SetUserData(kFontSpriteLineHeight, &measures->lineHeight, true, sizeof(i16), true, true);
    FTFontInfo info = faceInfo;
    sprite->SetUserData(kFontSpriteFaceInfo, &info, true, sizeof info, true, true);
    return sprite;
}
