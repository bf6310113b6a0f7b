#pragma once
#include <cstddef>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "veklib/FTFontInfo.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/TSprite.h"
#include "base/Types.h"

constexpr u32 kResourceTypeFONT = MakeResourceType('F', 'O', 'N', 'T');
constexpr u32 kResourceTypeFNTF = MakeResourceType('F', 'N', 'T', 'F');
constexpr u32 kResourceTypeFNTS = MakeResourceType('F', 'N', 'T', 'S');

// User-data slots of a rendered face sprite: what a text needs back when it finds the sprite in
// the cache instead of rendering it.
enum : i32 {
    kFontSpriteBearings = 0,    // 256 signed bytes
    kFontSpriteLineHeight = 1,  // 16-bit
    kFontSpriteFaceInfo = 2,    // FTFontInfo
};

// The glyphs of one scalable face at one point size and colour, cel c holding the glyph of
// character code c; cached as ("FNTS", key) and shared by every text that asks for the same.
class FontSprite : public TSprite {
public:
    FontSprite(u32 key, const void* data, size_t size, ResourceManager* manager);
    ~FontSprite() override = default;

    void* GetData() override;
};

// The cache key of a face sprite: font number, point size and each colour component to 6 bits.
u32 FontSpriteKey(i32 font, i32 pointSize, u8 red, u8 green, u8 blue);

// What rendering a face gives the text besides the sprite.
struct vekFaceMeasures {
    i8 leftBearings[256] = {};
    i16 lineHeight = 0;
};

// Renders the 256 glyphs of a face (already sized) in the colour, makes the sprite, caches it in
// the manager with one use held by the caller and attaches the measures and the face info.
// Null when the face gives nothing to draw or the image cannot be built.
FontSprite* RenderFontSprite(FT_Face face, u32 key, u8 red, u8 green, u8 blue, bool antiAlias,
                             const FTFontInfo& faceInfo, ResourceManager* manager, vekFaceMeasures* measures);
