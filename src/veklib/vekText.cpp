/*
 * Holds a text and the font it is measured and drawn with. SetFont looks up the font's table row
 * and goes one of three ways: a picture, a glyph sheet with its own rectangles, or a FreeType face
 * rendered into a sprite. Each way leaves its metrics in m_oMetrics and its pixels in
 * m_poGlyphSprite, which the character measures then read according to m_eKind. A changed font or
 * text invalidates the view. Resources are held by use, so ReleaseFont has to run before another
 * font is loaded.
 */
#include "veklib/vekText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/DebugOutput.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekFontSprite.h"
#include "veklib/vekPlane.h"
#include "veklib/vekTextReport.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vektext";
constexpr i32 kFallbackSheet = 2;
constexpr i32 kFallbackFont = 31;
constexpr i32 kDefaultPointSize = 11;
constexpr i32 kMaxGlyphs = 256;
constexpr size_t kFontHeaderBytes = 12;

ResourceManager* Manager() { return application ? application->GetResourceManager() : nullptr; }

void ReleaseToManager(Resource* resource)
{
    if (resource && Manager())
        Manager()->ReleaseResource(resource);
}

// The "TEX " picture of that number, one use held; null (nothing held) when there is none.
TSprite* GetSprite(u32 number)
{
    ResourceManager* manager = Manager();
    if (!manager || number == 0)
        return nullptr;
    Resource* resource = manager->GetResource(kResourceTypeTEX, number);
    auto* sprite = dynamic_cast<TSprite*>(resource);
    if (!sprite)
        ReleaseToManager(resource);
    return sprite;
}


// Red sits in the low byte: 0x00332211 splits into red 0x11, green 0x22 and blue 0x33.
u8 Red(u32 colour) { return static_cast<u8>(colour); }
u8 Green(u32 colour) { return static_cast<u8>(colour >> 8); }
u8 Blue(u32 colour) { return static_cast<u8>(colour >> 16); }

}  // namespace

vekText::vekText() { SetFont(kFallbackFont, -1, kDefaultTextColor); }

vekText::~vekText()
{
    if (m_bInitialised && IsVisible())
        Invalidate();
    delete[] m_pszText;
    delete[] m_pszFittedFrom;
    delete[] m_pGlyphTable;
    SetColorMappings(nullptr);
    ReleaseFont();
}

void vekText::Init()
{
    vekFeature::Init();
    Invalidate();
}

void vekText::InitText(const char* text, i32 font, i32 width, i32 height, i32 x, i32 y, i32 priority,
                       u32 alignment, i32 id)
{
    InitAt(x, y, priority, id);
    SetFont(font, -1, kDefaultTextColor);
    SetText(text);
    SetWidth(width);
    SetHeight(height);
    SetAlignment(alignment);
}

void vekText::ReleaseFont()
{
    ReleaseToManager(m_poGlyphSprite);
    m_poGlyphSprite = nullptr;
    // The face reads its bytes straight from the font resource, so it must be closed before that
    // resource goes back and before the library shuts down.
    if (m_hFTFace)
        FT_Done_Face(m_hFTFace);
    m_hFTFace = nullptr;
    ReleaseToManager(m_poFTFontResource);
    m_poFTFontResource = nullptr;
    if (m_hFTLibrary)
        FT_Done_FreeType(m_hFTLibrary);
    m_hFTLibrary = nullptr;
}

void vekText::SetFont(i32 font, i32 pointSize, u32 colour)
{
    if (font == -1)
        return;
    // Size and colour count for faces only; for the other kinds the same number is enough to skip
    // the reload. With no font loaded neither test holds, and the load is tried again.
    if ((m_eKind == kFontGlyphSheet || m_eKind == kFontImage) && font == m_iFont)
        return;
    if (m_eKind == kFontFace && font == m_iFont && pointSize == m_rFTFontInfo.iPointSize &&
        Red(colour) == m_rFTFontInfo.bRed && Green(colour) == m_rFTFontInfo.bGreen &&
        Blue(colour) == m_rFTFontInfo.bBlue)
        return;

    m_iFont = font;
    const vekFontMetrics row = GetFontTableRow(font);
    m_oMetrics = row;
    ReleaseFont();
    m_rFTFontInfo.iPointSize = -1;
    m_rFTFontInfo.bRed = Red(kDefaultTextColor);
    m_rFTFontInfo.bGreen = Green(kDefaultTextColor);
    m_rFTFontInfo.bBlue = Blue(kDefaultTextColor);
    m_eKind = kFontNone;

    switch (FontKindOfRow(row)) {
    case kFontImage:
        SetImageFont(row);
        break;
    case kFontGlyphSheet:
        SetGlyphSheet(font);
        break;
    default:
        SetFace(font, row, pointSize, colour);
        break;
    }
    // Comes after the loaders, since loading a sheet or a face writes the font's own line height.
    if (m_iLineHeightOverride != -1)
        m_oMetrics.lineHeight = static_cast<i16>(m_iLineHeightOverride);
    Invalidate();
}

void vekText::SetImageFont(const vekFontMetrics& row)
{
    m_poGlyphSprite = GetSprite(row.imageNumber);
    m_eKind = kFontImage;
}

// A "FONT" record is read as a stranger's file: its glyph count and every rectangle must fit.
bool vekText::LoadGlyphSheet(Resource* resource)
{
    const u8* data = resource ? static_cast<const u8*>(resource->GetData()) : nullptr;
    const size_t size = resource ? resource->GetSize() : 0;
    if (!data || size < kFontHeaderBytes)
        return false;
    // The header is six 16-bit numbers with the count last, followed by 8 bytes per glyph: 96
    // glyphs need 12 + 768 = 780 bytes. Metrics and table are written only after every check has
    // passed, so a refused record leaves both as they were.
    const u16 count = ReadU16(data + 10);
    if (count > kMaxGlyphs || size < kFontHeaderBytes + 8u * count) {
        DebugPrintf("Font %d is damaged: %u glyphs in %u bytes.\n", m_iFont, count, static_cast<unsigned>(size));
        return false;
    }
    for (u16 i = 0; i < count; ++i) {
        const u8* glyph = data + kFontHeaderBytes + 8u * i;
        // Edges are stored top, left, bottom, right and include their last pixel, so equal edges
        // still make a glyph one pixel wide or high.
        if (ReadU16(glyph + 4) < ReadU16(glyph) || ReadU16(glyph + 6) < ReadU16(glyph + 2)) {
            DebugPrintf("Font %d is damaged: glyph %u has no area.\n", m_iFont, i);
            return false;
        }
    }
    m_oMetrics.imageNumber = ReadU16(data);
    m_oMetrics.widthPad = ReadU16(data + 2);
    m_oMetrics.heightPad = ReadU16(data + 4);
    m_oMetrics.spacing = static_cast<i16>(ReadU16(data + 6));
    m_oMetrics.lineHeight = static_cast<i16>(ReadU16(data + 8));
    // Sized for the largest sheet, 1 + 4 * 256 = 1025 numbers, so that a later sheet can reuse it;
    // entry 0 holds the count and each glyph takes four.
    if (!m_pGlyphTable)
        m_pGlyphTable = new u16[1 + 4 * kMaxGlyphs];
    m_pGlyphTable[0] = count;
    for (i32 i = 0; i < 4 * count; ++i)
        m_pGlyphTable[1 + i] = ReadU16(data + kFontHeaderBytes + 2 * i);
    return true;
}

void vekText::SetGlyphSheet(i32 font)
{
    ResourceManager* manager = Manager();
    Resource* resource = manager ? manager->GetResource(kResourceTypeFONT, static_cast<u32>(font)) : nullptr;
    bool loaded = LoadGlyphSheet(resource);
    if (!loaded) {
        ReleaseToManager(resource);
        // The number of the sheet really in use replaces the requested one, so asking for the
        // refused font again repeats the load instead of returning early.
        m_iFont = kFallbackSheet;
        resource = manager ? manager->GetResource(kResourceTypeFONT, kFallbackSheet) : nullptr;
        loaded = LoadGlyphSheet(resource);
    }
    m_eKind = kFontGlyphSheet;
    ReleaseToManager(resource);
    if (!loaded) {
        delete[] m_pGlyphTable;
        m_pGlyphTable = nullptr;
        m_oMetrics = {};
        m_eKind = kFontNone;
        return;
    }
    m_poGlyphSprite = GetSprite(m_oMetrics.imageNumber);
}

void vekText::SetFace(i32 font, const vekFontMetrics& row, i32 pointSize, u32 colour)
{
    if (FT_Init_FreeType(&m_hFTLibrary) != 0 || !m_hFTLibrary) {
        m_hFTLibrary = nullptr;
        Assert("m_hFTLibrary", kSource, __LINE__);
        SetFont(kFallbackFont, -1, kDefaultTextColor);
        return;
    }
    // Set before the steps that can fail: an early return below leaves a face without a sprite,
    // which is not drawable.
    m_eKind = kFontFace;
    ResourceManager* manager = Manager();
    m_poFTFontResource = manager ? manager->GetResource(kResourceTypeFNTF, row.imageNumber) : nullptr;
    if (!m_poFTFontResource || !m_poFTFontResource->GetData()) {
        Assert("m_poFTFontResource && m_poFTFontResource->GetData()", kSource, __LINE__);
        return;
    }
    if (FT_New_Memory_Face(m_hFTLibrary, static_cast<const FT_Byte*>(m_poFTFontResource->GetData()),
                           static_cast<FT_Long>(m_poFTFontResource->GetSize()), 0, &m_hFTFace) != 0) {
        m_hFTFace = nullptr;
        Assert("m_hFTFace", kSource, __LINE__);
        return;
    }
    if (!FT_IS_SCALABLE(m_hFTFace))
        Assert("FT_IS_SCALABLE(m_hFTFace)", kSource, __LINE__);

    // For a face the row's columns have other uses: imageNumber names the font file, widthPad an
    // entry of face settings, and spacing a point size.
    const bool namesInfo = row.widthPad != 0;
    FTFontInfo info = {-1, 0, 0, 0, 0, 0, 0, {0, 0, 0}};
    if (namesInfo) {
        info = GetFTFontInfo(row.widthPad);
        if (info.iFTInfoID == 0)
            Assert("rFTFontInfo.iFTInfoID", kSource, __LINE__);
    }
    // The caller's size wins, then that of the named settings, then the row's, then the default:
    // without settings, spacing 14 gives 14 points and spacing 0 gives 11.
    if (pointSize >= 1)
        info.iPointSize = pointSize;
    else if (!namesInfo)
        info.iPointSize = row.spacing >= 1 ? row.spacing : kDefaultPointSize;
    m_oMetrics.spacing = 0;
    // FreeType counts in 1/64 point, so 11 points are passed as 704; with both resolutions 0 it
    // assumes 72 dpi, where a point equals a pixel.
    FT_Set_Char_Size(m_hFTFace, static_cast<FT_F26Dot6>(info.iPointSize) * 64, 0, 0, 0);
    if (colour != kDefaultTextColor || !namesInfo) {
        info.bRed = Red(colour);
        info.bGreen = Green(colour);
        info.bBlue = Blue(colour);
    }
    if (!namesInfo)
        info.bAntiAlias = 1;
    info.bKerning = 0;
    m_rFTFontInfo = info;

    VEK_ASSERT(font < 256, kSource);
    VEK_ASSERT(m_rFTFontInfo.iPointSize < 64, kSource);
    // Size and colour are part of the key because the sprite holds the face already rendered. The
    // manager is not null here: without one the missing font resource would have ended the method
    // above.
    const u32 key = FontSpriteKey(font, info.iPointSize, info.bRed, info.bGreen, info.bBlue);
    // Only the cache can hold a rendered face: nothing is looked for in folders or packs.
    Resource* cached = manager->FindNode(kResourceTypeFNTS, key) ? manager->GetResource(kResourceTypeFNTS, key) : nullptr;
    auto* sprite = dynamic_cast<FontSprite*>(cached);
    if (sprite && sprite->GetData()) {
        // A cached sprite skips the rendering that yields the measures, so they are read back from
        // the data attached to it.
        m_poGlyphSprite = sprite;
        if (const void* bearings = sprite->GetUserData(kFontSpriteBearings))
            std::memcpy(m_aLeftBearings, bearings, sizeof m_aLeftBearings);
        if (const void* lineHeight = sprite->GetUserData(kFontSpriteLineHeight))
            std::memcpy(&m_oMetrics.lineHeight, lineHeight, sizeof m_oMetrics.lineHeight);
        if (const void* faceInfo = sprite->GetUserData(kFontSpriteFaceInfo))
            std::memcpy(&m_rFTFontInfo, faceInfo, sizeof m_rFTFontInfo);
        return;
    }
    if (cached)
        manager->FreeResource(cached);
    vekFaceMeasures measures;
    m_poGlyphSprite = RenderFontSprite(m_hFTFace, key, info.bRed, info.bGreen, info.bBlue, info.bAntiAlias != 0,
                                       m_rFTFontInfo, manager, &measures);
    std::memcpy(m_aLeftBearings, measures.leftBearings, sizeof m_aLeftBearings);
    m_oMetrics.lineHeight = measures.lineHeight;
}

void vekText::SetText(const char* text)
{
    if (!text || !*text)
        m_iCaretIndex = 0;
    const char* current = m_pszText;
    // Null and an empty text count as different: null makes IsDrawable false, an empty text does
    // not. Leaving here also covers a caller that passes the stored text itself, whose buffer is
    // deleted below.
    if ((!text && !current) || (text && current && std::strcmp(text, current) == 0))
        return;
    delete[] m_pszText;
    m_pszText = nullptr;
    delete[] m_pszFittedFrom;
    m_pszFittedFrom = nullptr;
    if (text) {
        m_pszText = new char[std::strlen(text) + 1];
        std::strcpy(m_pszText, text);
    }
    Invalidate();
}

void vekText::SetNumber(i32 number)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", number);
    SetText(buffer);
}

const char* vekText::GetText() { return m_pszText ? m_pszText : ""; }

void vekText::SetTextFitted(const char* text)
{
    SetText(text);
    delete[] m_pszFittedFrom;
    m_pszFittedFrom = nullptr;
    if (!text || std::strlen(text) >= 255)
        return;
    char buffer[256];
    std::strcpy(buffer, text);
    size_t length = std::strlen(buffer);
    // Each round drops a character and measures again through SetText; a width equal to the box
    // still counts as too wide. Right-aligned text loses its front, so 12345 becomes 2345, and
    // other text its end. Moving length bytes carries the terminator along.
    while (length > 0 && GetSingleLineWidth() >= m_iBoxWidth) {
        if (m_uAlignment & kAlignRight)
            std::memmove(buffer, buffer + 1, length);
        else
            buffer[length - 1] = '\0';
        --length;
        SetText(buffer);
    }
    // Has to come after the loop, because SetText clears the full text each time it stores a new
    // one. It is kept only with an observer present and something cut off.
    if (GetTextObserver() && std::strcmp(buffer, text) != 0) {
        m_pszFittedFrom = new char[std::strlen(text) + 1];
        std::strcpy(m_pszFittedFrom, text);
    }
}

void vekText::SetWidth(i32 width)
{
    m_iBoxWidth = width;
    vekRect::SetSize(width, m_iBoxHeight);
}

void vekText::SetHeight(i32 height)
{
    m_iBoxHeight = height;
    vekRect::SetSize(m_iBoxWidth, height);
}

void vekText::SetAlignment(u32 flags)
{
    m_uAlignment = flags;
    Invalidate();
}

void vekText::SetMarginsTopLeft(i32 left, i32 top)
{
    m_iLeftMargin = left;
    m_iTopMargin = top;
    Invalidate();
}

void vekText::SetMarginsBottomRight(i32 right, i32 bottom)
{
    m_iRightMargin = right;
    m_iBottomMargin = bottom;
    Invalidate();
}

void vekText::SetLineHeight(i32 height)
{
    m_iLineHeightOverride = height;
    Invalidate();
}

void vekText::AddColorMapping(u8 sourceRed, u8 sourceGreen, u8 sourceBlue, u8 targetRed, u8 targetGreen,
                              u8 targetBlue)
{
    if (!m_poColorMappings)
        m_poColorMappings = new vekColorMappings;
    const i32 count = m_poColorMappings->count;
    // Pairs are packed 6 bytes each, source colour then target, so the third starts at byte 12.
    // The array grows by one pair per call.
    u8* pairs = new u8[6 * static_cast<size_t>(count + 1)];
    if (count)
        std::memcpy(pairs, m_poColorMappings->pairs, 6 * static_cast<size_t>(count));
    const u8 pair[6] = {sourceRed, sourceGreen, sourceBlue, targetRed, targetGreen, targetBlue};
    std::memcpy(pairs + 6 * count, pair, sizeof pair);
    delete[] m_poColorMappings->pairs;
    m_poColorMappings->pairs = pairs;
    m_poColorMappings->count = count + 1;
}

void vekText::SetColorMappings(const vekColorMappings* mappings)
{
    // The text's own set must leave here, as the code below would free it before copying.
    // Otherwise the pairs are copied and the caller keeps its own; null just empties, which the
    // destructor relies on.
    if (mappings == m_poColorMappings)
        return;
    if (m_poColorMappings) {
        delete[] m_poColorMappings->pairs;
        delete m_poColorMappings;
        m_poColorMappings = nullptr;
    }
    if (!mappings)
        return;
    m_poColorMappings = new vekColorMappings;
    m_poColorMappings->count = mappings->count;
    if (mappings->count > 0) {
        m_poColorMappings->pairs = new u8[6 * static_cast<size_t>(mappings->count)];
        std::memcpy(m_poColorMappings->pairs, mappings->pairs, 6 * static_cast<size_t>(mappings->count));
    }
}

void vekText::SetBackgroundColor(u8 red, u8 green, u8 blue)
{
    SetFillColor(red, green, blue);
    m_aBackground[0] = red;
    m_aBackground[1] = green;
    m_aBackground[2] = blue;
    Invalidate();
}

void vekText::SetBackgroundColorRGB(u32 rgb) { SetBackgroundColor(Red(rgb), Green(rgb), Blue(rgb)); }

void vekText::SetDrawLevel(u8 level)
{
    vekRect::SetLevel(level);
    m_uDrawLevel = level;
    if (m_bInitialised && IsVisible())
        Invalidate();
}

bool vekText::IsDrawable() { return m_pszText && m_bInitialised && m_poGlyphSprite && IsVisible(); }

i32 vekText::MapChar(i32 character) const
{
    character &= 0xFF;
    if (character < 128)
        return m_eKind == kFontNone ? 0 : character;
    switch (m_eKind) {
    case kFontGlyphSheet: {
        // A sheet numbers these ten signs from 127 on, in this order: 0xA5, the third, becomes 127
        // + 2 = 129. Any other high character becomes 0.
        static constexpr u8 kSigns[] = {0x8E, 0xA1, 0xA5, 0xA8, 0xA9, 0xAA, 0xD2, 0xD3, 0xD4, 0xD5};
        for (i32 i = 0; i < 10; ++i)
            if (kSigns[i] == character)
                return 127 + i;
        return 0;
    }
    case kFontImage:
        // Closes the gap from 128 to 160: after CelOf takes off 32, character 127 is cel 95 and
        // 161 is cel 96.
        return character <= 160 ? 0 : character - 33;
    case kFontFace:
        return character;
    default:
        return 0;
    }
}

i32 vekText::CelOf(i32 character) const
{
    if (m_eKind == kFontFace)
        return character & 0xFF;
    // Cel 0 is the space, so unmapped characters, which arrive as 0, end up there as well instead
    // of at -32.
    return std::max(MapChar(character) - 32, 0);
}

i32 vekText::Kerning(i32 previous, i32 character) const
{
    if (!m_hFTFace)
        return 0;
    FT_Vector kern = {0, 0};
    const FT_UInt left = FT_Get_Char_Index(m_hFTFace, static_cast<FT_ULong>(previous & 0xFF));
    const FT_UInt right = FT_Get_Char_Index(m_hFTFace, static_cast<FT_ULong>(character & 0xFF));
    if (FT_Get_Kerning(m_hFTFace, left, right, FT_KERNING_DEFAULT, &kern) != 0)
        return 0;
    // FreeType answers in 1/64 pixel. Rounding the magnitude and then restoring the sign treats
    // both directions alike: 32 gives 1 and -32 gives -1, where shifting the negative sum would
    // give 0.
    return kern.x >= 0 ? static_cast<i32>((kern.x + 32) >> 6) : -static_cast<i32>((-kern.x + 32) >> 6);
}

const u16* vekText::GlyphRect(i32 character) const
{
    const i32 glyph = MapChar(character);
    // Sheets are indexed by the mapped character without taking off 32, so glyph 65 starts at
    // entry 261. A number past the count yields null, which the callers measure as 0 plus padding.
    return m_pGlyphTable && glyph < m_pGlyphTable[0] ? m_pGlyphTable + 1 + 4 * glyph : nullptr;
}

i32 vekText::CharWidth(i32 character, i32 next) const
{
    i32 width = 0;
    switch (m_eKind) {
    case kFontGlyphSheet:
        // Left 10 and right 17 make 8 pixels, as both edge columns belong to the glyph.
        if (const u16* r = GlyphRect(character))
            width = r[3] - r[1] + 1;
        break;
    case kFontImage:
        width = m_poGlyphSprite ? m_poGlyphSprite->GetWidth(0, CelOf(character)) : 0;
        break;
    case kFontFace:
        width = m_poGlyphSprite ? m_poGlyphSprite->GetWidth(0, CelOf(character)) : 0;
        if (m_rFTFontInfo.bKerning && next >= 0 && next <= 255)
            width += m_aLeftBearings[next] + Kerning(character, next);
        break;
    default:
        return 0;
    }
    return m_oMetrics.widthPad + width;
}

i32 vekText::CharHeight(i32 character) const
{
    i32 height = 0;
    switch (m_eKind) {
    case kFontGlyphSheet:
        // Top 0 and bottom 9 make 10 rows; a height padding of 2 brings the answer to 12.
        if (const u16* r = GlyphRect(character))
            height = r[2] - r[0] + 1;
        break;
    case kFontImage:
    case kFontFace:
        height = m_poGlyphSprite ? m_poGlyphSprite->GetHeight(0, CelOf(character)) : 0;
        break;
    default:
        return 0;
    }
    return m_oMetrics.heightPad + height;
}
