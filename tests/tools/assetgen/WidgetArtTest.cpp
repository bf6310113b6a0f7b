// The fonts and the widget art the asset builder wrote: cel counts, sizes and placement as the
// engine relies on them, and the glyph sheets' records read as a stranger's file would be.
#include "support/RunTool.h"
#include "support/TempFolder.h"
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexFormat.h"
#include "veklib/vekFontTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

u32 Type(const char* text)
{
    u32 type = 0;
    PackResourceType(text, &type);
    return type;
}

class WidgetArtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
        ASSERT_NE(folder, nullptr);
        ASSERT_TRUE(m_fonts.Open((std::string(folder) + "/fonts.prf").c_str(), "rb"));
        ASSERT_TRUE(m_product.Open((std::string(folder) + "/Zelbo Card Games 5.prf").c_str(), "rb"));
    }

    std::vector<u8> Read(PRF& pack, const char* type, u32 number)
    {
        u8* data = nullptr;
        u32 size = 0;
        std::vector<u8> out;
        if (pack.ReadResource(Type(type), number, &data, &size))
            out.assign(data, data + size);
        delete[] data;
        return out;
    }
    std::unique_ptr<TSprite> Sprite(PRF& pack, u32 number)
    {
        auto sprite = std::make_unique<TSprite>();
        const std::vector<u8> bytes = Read(pack, "TEX ", number);
        EXPECT_TRUE(!bytes.empty() && sprite->LoadFromData(bytes.data(), bytes.size())) << number;
        return sprite;
    }
    // Whether any pixel of the cel's rectangle shows.
    static bool Inked(const TSprite& sprite, i32 cel, i32 left, i32 top, i32 right, i32 bottom)
    {
        for (i32 y = top; y < bottom; ++y)
            for (i32 x = left; x < right; ++x) {
                u32 colour = 0;
                u8 kind = 0;
                sprite.GetPixel(0, cel, x, y, colour, kind);
                if (colour >> 24)
                    return true;
            }
        return false;
    }

    PRF m_fonts;
    PRF m_product;
};

TEST_F(WidgetArtTest, ImageFontsHaveACelPerCharacterAsHighAsTheirLines)
{
    for (i32 font : {23, 24, 25, 26, 27, 28, 29, 31, 35, 47, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 103, 106}) {
        SCOPED_TRACE(font);
        const vekFontMetrics row = GetFontTableRow(font);
        std::unique_ptr<TSprite> sprite = Sprite(m_fonts, row.imageNumber);
        ASSERT_EQ(sprite->GetNumLoops(), 1);
        ASSERT_EQ(sprite->GetNumCels(0), 191);
        for (i32 cel = 0; cel < 191; ++cel)
            ASSERT_EQ(sprite->GetHeight(0, cel), row.lineHeight) << cel;
        // Cel 0 is the blank, cel 33 'A', cel 168 'é'; code 127 draws blank too.
        EXPECT_FALSE(Inked(*sprite, 0, 0, 0, sprite->GetWidth(0, 0), row.lineHeight));
        EXPECT_FALSE(Inked(*sprite, 95, 0, 0, sprite->GetWidth(0, 95), row.lineHeight));
        EXPECT_TRUE(Inked(*sprite, 33, 0, 0, sprite->GetWidth(0, 33), row.lineHeight));
        EXPECT_TRUE(Inked(*sprite, 168, 0, 0, sprite->GetWidth(0, 168), row.lineHeight));
        // A negative spacing is room the cels keep for their overlap.
        EXPECT_GT(sprite->GetWidth(0, 'm' - 32) + row.spacing, sprite->GetWidth(0, 'i' - 32) + row.spacing);
        EXPECT_GE(sprite->GetWidth(0, 'i' - 32) + row.spacing, 1);
    }
}

TEST_F(WidgetArtTest, GlyphSheetRecordsFitTheirSheets)
{
    for (u32 font : {2u, 4u}) {
        SCOPED_TRACE(font);
        const std::vector<u8> record = Read(m_fonts, "FONT", font);
        ASSERT_GE(record.size(), 12u);
        const u16 sheet = ReadU16(record.data());
        const u16 count = ReadU16(record.data() + 10);
        EXPECT_EQ(count, 137);
        ASSERT_EQ(record.size(), 12u + 8u * count);
        EXPECT_GT(ReadU16(record.data() + 8), 0);  // line height
        std::unique_ptr<TSprite> picture = Sprite(m_fonts, sheet);
        ASSERT_EQ(picture->GetNumCels(0), 1);
        const i32 width = picture->GetWidth(0, 0), height = picture->GetHeight(0, 0);
        for (u16 i = 0; i < count; ++i) {
            const u8* glyph = record.data() + 12 + 8 * i;
            const i32 top = ReadU16(glyph), left = ReadU16(glyph + 2), bottom = ReadU16(glyph + 4),
                      right = ReadU16(glyph + 6);
            ASSERT_LE(left, right) << i;
            ASSERT_LE(top, bottom) << i;
            ASSERT_LT(right, width) << i;
            ASSERT_LT(bottom, height) << i;
            // Letters and the signs of glyphs 127-136 are drawn; control codes and the blank not.
            const bool drawn = (i > 32 && i < 127) || i >= 127;
            EXPECT_EQ(Inked(*picture, 0, left, top, right + 1, bottom + 1), drawn) << i;
        }
    }
}

TEST_F(WidgetArtTest, WidgetPicturesHaveTheCelsTheWidgetsShow)
{
    struct Case {
        u32 number;
        i32 cels;
        i32 width;
    };
    const Case cases[] = {
        {3300000, 4, 85}, {3300004, 4, 85}, {3300005, 7, 130}, {3300006, 7, 170}, {3300007, 7, 210},
        {3300008, 7, 260}, {3300009, 3, 8},  {3300010, 3, 9},   {3300201, 8, 16},  {3300202, 8, 16},
        {3300200, 4, 70},  {3300228, 4, 90}, {3300230, 4, 90},  {3100219, 2, 116}, {3100220, 2, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::unique_ptr<TSprite> sprite = Sprite(m_product, c.number);
        ASSERT_EQ(sprite->GetNumCels(0), c.cels);
        for (i32 cel = 0; cel < c.cels; ++cel)
            EXPECT_EQ(sprite->GetWidth(0, cel), c.width) << cel;
    }
    // An item's four looks stack without gaps: opaque from edge to edge. The edges and the
    // separator are shorter than an item.
    std::unique_ptr<TSprite> item = Sprite(m_product, 3300005);
    for (i32 cel = 0; cel < 4; ++cel)
        for (auto [x, y] : {std::pair{0, 0}, {129, 19}, {64, 10}}) {
            u32 colour = 0;
            u8 kind = 0;
            item->GetPixel(0, cel, x, y, colour, kind);
            EXPECT_EQ(colour >> 24, 255u) << cel;
        }
    EXPECT_LT(item->GetHeight(0, 4), item->GetHeight(0, 0));
    EXPECT_LT(item->GetHeight(0, 6), item->GetHeight(0, 0));
    // The tabs' cels place them: the selected one stands 3 pixels higher than the others.
    std::unique_ptr<TSprite> tab = Sprite(m_product, 3100220);
    EXPECT_EQ(tab->GetXOffset(0, 0), 132);
    EXPECT_EQ(tab->GetYOffset(0, 0), 36);
    EXPECT_EQ(tab->GetYOffset(0, 1), 39);
}

// Pinochle's meld tiles draw the suits a marriage, a run or a dix is in: the red suits red.
TEST_F(WidgetArtTest, MeldTileSuitsAreRedForDiamondsAndHeartsOnly)
{
    std::unique_ptr<TSprite> tiles = Sprite(m_product, 25311);
    const char* const suits[4] = {"clubs", "diamonds", "hearts", "spades"};
    for (i32 cel = 0; cel < 4; ++cel) {
        SCOPED_TRACE(suits[cel]);
        const TexCel* picture = tiles->GetCel(0, cel);
        ASSERT_NE(picture, nullptr);
        int inked = 0, red = 0;
        for (i32 y = 0; y < picture->height; ++y)
            for (i32 x = 0; x < picture->width; ++x) {
                u32 colour = 0;
                u8 kind = 0;
                tiles->GetPixel(0, cel, x, y, colour, kind);
                if ((colour >> 24) < 128)
                    continue;
                const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
                ++inked;
                red += r > g + 80 && r > b + 80 ? 1 : 0;
            }
        ASSERT_GT(inked, 20);
        if (cel == 1 || cel == 2)
            EXPECT_GT(red * 2, inked) << red << " of " << inked << " pixels red";
        else
            EXPECT_LT(red * 10, inked) << red << " of " << inked << " pixels red";
    }
}

// The arcade games' round plates: each text, "Final Round" the longest, lies on the dark plate
// with a margin inside its gold rim.
TEST_F(WidgetArtTest, TheRoundPlatesKeepTheirTextsInsideTheRim)
{
    std::unique_ptr<TSprite> plates = Sprite(m_product, 1013);
    ASSERT_EQ(plates->GetNumCels(0), 4);
    auto pixel = [&](i32 cel, i32 x, i32 y) {
        u32 colour = 0;
        u8 kind = 0;
        plates->GetPixel(0, cel, x, y, colour, kind);
        return colour;
    };
    auto differs = [](u32 a, u32 b) {
        for (i32 shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<i32>((a >> shift) & 0xFF) - static_cast<i32>((b >> shift) & 0xFF)) > 40)
                return true;
        return false;
    };
    // The rim is a pixel and a half wide, round corners of 5 pixels; the text keeps three more
    // pixels from it.
    constexpr i32 kRim = 2, kMargin = 3, kCorner = 6;
    for (i32 cel = 0; cel < 4; ++cel) {
        SCOPED_TRACE(cel);
        const i32 w = plates->GetWidth(0, cel), h = plates->GetHeight(0, cel);
        const u32 plate = pixel(cel, w / 2, kRim + 1);
        i32 left = w, right = -1, top = h, bottom = -1;
        for (i32 y = kRim; y < h - kRim; ++y)
            for (i32 x = kRim; x < w - kRim; ++x) {
                const bool corner = (x < kCorner || x >= w - kCorner) && (y < kCorner || y >= h - kCorner);
                if (!corner && differs(pixel(cel, x, y), plate)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(right, left) << "no text";
        EXPECT_GE(left, kRim + kMargin);
        EXPECT_LE(right, w - 1 - kRim - kMargin);
        EXPECT_GE(top, kRim + kMargin);
        EXPECT_LE(bottom, h - 1 - kRim - kMargin);
    }
}

TEST(WidgetArtRunTest, GlyphSheetRecordNeedsItsSheetAndOnlyDataGeneratorsMakeRecords)
{
    TempFolder folder;
    const std::string assets = std::string(std::getenv("ZELBO_SOURCE_DIR")) + "/assets/";
    std::filesystem::create_directories(folder.File("assets/manifests"));
    for (const char* file : {"style.ini", "strings.txt", "settings.ini"})
        std::filesystem::copy_file(assets + file, folder.File(std::string("assets/") + file));
    const char* bad[] = {
        "pack f.prf\n2 FONT glyphsheet 256x14\n",              // no sheet picture named
        "pack f.prf\n2 FONT glyphsheet 256x14 sheet=70000\n",  // a sheet the record cannot name
        "pack f.prf\n2 FONT button 40x20\n",                   // a picture is no record
        "pack f.prf\n20 TEX imagefont 30x14 colour=plaid\n",    // no such colour
    };
    for (const char* manifest : bad) {
        SCOPED_TRACE(manifest);
        folder.Write("assets/manifests/f.txt", manifest);
        ToolRun run = RunTool("assetgen", "--assets '" + folder.File("assets") + "' --out '" + folder.File("out") + "'");
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("assetgen: "), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder.File("out/f.prf")));
    }
}

}  // namespace
