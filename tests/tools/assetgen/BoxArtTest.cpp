// The pictures of the lists, spin boxes, sliders and drop lists in the product pack: their cels
// and sizes, the opaque parts the widgets rely on, and manifest lines their generators refuse.
#include "support/RunTool.h"
#include "support/TempFolder.h"
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class BoxArtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pack.Open((Env("ZELBO_PROGRAM_DIR") + "/Zelbo Card Games 5.prf").c_str(), "rb"));
    }
    // False when the pack lacks the picture or holds damaged data.
    bool Read(u32 number, TSprite* sprite)
    {
        u32 type = 0;
        PackResourceType("TEX ", &type);
        u8* data = nullptr;
        u32 size = 0;
        const bool found = m_pack.ReadResource(type, number, &data, &size) && sprite->LoadFromData(data, size);
        delete[] data;
        return found;
    }
    static u8 Alpha(const TSprite& sprite, i32 cel, i32 x, i32 y)
    {
        u32 colour = 0;
        u8 kind = 0;
        sprite.GetPixel(0, cel, x, y, colour, kind);
        return static_cast<u8>(colour >> 24);
    }
    static u32 Rgb(const TSprite& sprite, i32 cel, i32 x, i32 y)
    {
        u32 colour = 0;
        u8 kind = 0;
        sprite.GetPixel(0, cel, x, y, colour, kind);
        return colour & 0xFFFFFF;
    }

    PRF m_pack;
};

TEST_F(BoxArtTest, EveryPictureHasItsCelsAndSize)
{
    struct Case {
        u32 number;
        i32 cels, width, height;
    };
    const Case cases[] = {
        {3300203, 4, 16, 16},  {3300204, 4, 16, 16}, {3300207, 1, 16, 18},  {3300209, 4, 130, 22},
        {3300211, 1, 216, 42}, {3300212, 1, 18, 20}, {3300216, 1, 232, 130}, {3300217, 1, 200, 16},
        {3300231, 1, 64, 40},  {3300237, 1, 306, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TSprite sprite;
        ASSERT_TRUE(Read(c.number, &sprite));
        ASSERT_EQ(sprite.GetNumLoops(), 1);
        ASSERT_EQ(sprite.GetNumCels(0), c.cels);
        for (i32 cel = 0; cel < c.cels; ++cel) {
            EXPECT_EQ(sprite.GetWidth(0, cel), c.width);
            EXPECT_EQ(sprite.GetHeight(0, cel), c.height);
        }
    }
}

TEST_F(BoxArtTest, ButtonLooksDifferAndGlyphsPointTheirWay)
{
    for (u32 number : {3300203u, 3300204u, 3300209u}) {
        SCOPED_TRACE(number);
        TSprite sprite;
        ASSERT_TRUE(Read(number, &sprite));
        // Normal, pressed, disabled and hover show different faces.
        for (i32 a = 0; a < 4; ++a)
            for (i32 b = a + 1; b < 4; ++b)
                EXPECT_NE(Rgb(sprite, a, 4, 3), Rgb(sprite, b, 4, 3)) << a << " " << b;
    }
    // The up arrow's glyph is wider at the bottom, the down arrow's at the top.
    TSprite up, down;
    ASSERT_TRUE(Read(3300203, &up));
    ASSERT_TRUE(Read(3300204, &down));
    // Ink pixels: much darker than the face beside the glyph on the same row.
    auto glyphWidth = [&](const TSprite& sprite, i32 y) {
        auto light = [](u32 rgb) { return (rgb & 0xFF) + (rgb >> 8 & 0xFF) + (rgb >> 16 & 0xFF); };
        const u32 face = light(Rgb(sprite, 0, 3, y));
        i32 width = 0;
        for (i32 x = 3; x < 13; ++x)
            width += light(Rgb(sprite, 0, x, y)) + 200 < face;
        return width;
    };
    EXPECT_GT(glyphWidth(up, 9), glyphWidth(up, 6));
    EXPECT_GT(glyphWidth(down, 6), glyphWidth(down, 9));
}

TEST_F(BoxArtTest, OpaqueWhereTheWidgetsNeedIt)
{
    // The drop-list opens at the bottom of the opaque part: the whole bottom row is opaque.
    TSprite drop;
    ASSERT_TRUE(Read(3300209, &drop));
    for (i32 cel = 0; cel < 4; ++cel)
        for (i32 x : {0, 65, 129})
            EXPECT_EQ(Alpha(drop, cel, x, 21), 255) << cel << " " << x;
    // The ruler is transparent but for its groove and ticks, so the captions show through.
    TSprite ruler;
    ASSERT_TRUE(Read(3300211, &ruler));
    EXPECT_EQ(Alpha(ruler, 0, 100, 5), 0);
    EXPECT_EQ(Alpha(ruler, 0, 100, 28), 255);
    EXPECT_EQ(Alpha(ruler, 0, 7, 35), 255);
    // The list frame and the highlight are opaque across the rows.
    TSprite list, highlight;
    ASSERT_TRUE(Read(3300216, &list));
    ASSERT_TRUE(Read(3300217, &highlight));
    for (auto [x, y] : {std::pair{7, 24}, {206, 119}, {218, 60}})
        EXPECT_EQ(Alpha(list, 0, x, y), 255) << x << "," << y;
    EXPECT_EQ(Alpha(highlight, 0, 100, 8), 255);
}

class BoxArtManifestTest : public ::testing::Test {
protected:
    ToolRun Build(const std::string& line)
    {
        const std::string assets = Env("ZELBO_SOURCE_DIR") + "/assets/";
        std::filesystem::create_directories(m_folder.File("assets/manifests"));
        for (const char* file : {"style.ini", "strings.txt", "settings.ini"})
            std::filesystem::copy_file(assets + file, m_folder.File(std::string("assets/") + file),
                                       std::filesystem::copy_options::overwrite_existing);
        m_folder.Write("assets/manifests/boxes.txt", "pack boxes.prf\n" + line + "\n");
        return RunTool("assetgen",
                       "--assets '" + m_folder.File("assets") + "' --out '" + m_folder.File("out") + "' --force");
    }

    TempFolder m_folder{};
};

TEST_F(BoxArtManifestTest, RefusesDirectionsAndRectanglesItCannotDraw)
{
    const char* refused[] = {
        "1 TEX scrollarrow 16x16 dir=sideways",
        "2 TEX listframe 100x50 rows=5,5,200,10",
        "3 TEX spinframe 64x40 field=5,8",
        "4 TEX ruler 100x20 groove=-1,2,50,5",
    };
    for (const char* line : refused) {
        ToolRun run = Build(line);
        EXPECT_EQ(run.status, 1) << line << "\n" << run.out;
        EXPECT_NE(run.out.find("boxes.txt:2"), std::string::npos) << run.out;
    }
    ToolRun good = Build("5 TEX scrollarrow 20x20 dir=left");
    EXPECT_EQ(good.status, 0) << good.out;
}

}  // namespace
