// The celebrations in the bonus pack: every picture has the cels the celebrations step through,
// stays on the screen where the program places it, leaves a light plate where the winner's name
// goes, and the builder refuses scenes and shapes it cannot draw.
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

// Reads the celebration pictures back from the bonus pack and holds them against the places and
// cel counts the celebrations use, then has the builder refuse manifest lines it cannot draw. The
// pack tests share a fixture that opens the pack before each test and a Read that fills a sprite.
// Positions are worked out by adding a picture's place on the screen to the offset stored in each
// cel. The manifest test needs no pack: it builds in a temporary folder from copies of the source
// assets.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class CelebrationArtTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_pack.Open((Env("ZELBO_PROGRAM_DIR") + "/bonus.prf").c_str(), "rb")); }
    // Returns false both for a missing picture and for data that will not load, and frees the
    // buffer either way. Callers assert on the result before they use the sprite.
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

    PRF m_pack;
};

TEST_F(CelebrationArtTest, EveryPictureHasItsCelsAndStaysOnTheScreen)
{
    struct Case {
        u32 number;
        i32 x, y;      // where the program places it
        i32 leastCels; // the cels a celebration reaches, or that make a second of it
    };
    const Case cases[] = {
        {2400000, 0, 0, 8},    {2400001, 0, 0, 8},     {2400002, 0, 0, 4},     {2400003, 0, 0, 1},
        {2400004, 0, 0, 15},   {2400005, 0, 0, 57},    {2400006, 0, 0, 8},     {2400007, 0, 0, 77},
        {2400008, 0, 0, 12},   {2400009, 0, 75, 5},    {2400010, 144, 40, 8},  {2400011, 116, 43, 8},
        {2400012, 165, 0, 16}, {2400013, 181, 27, 8},  {2400014, 0, 107, 8},   {2400015, 120, 103, 4},
        {2400016, 136, 156, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TSprite sprite;
        ASSERT_TRUE(Read(c.number, &sprite));
        ASSERT_EQ(sprite.GetNumLoops(), 1);
        // A lower bound, so a picture may gain cels without breaking the test, but may not lose
        // those the celebration steps through.
        EXPECT_GE(sprite.GetNumCels(0), c.leastCels);
        // Cels have their own offsets and sizes, so one can leave the screen while the others fit.
        // A picture placed at x 144 has 640 - 144 = 496 pixels left for a cel's offset and width
        // together.
        for (i32 cel = 0; cel < sprite.GetNumCels(0); ++cel) {
            const i32 left = c.x + sprite.GetXOffset(0, cel), top = c.y + sprite.GetYOffset(0, cel);
            EXPECT_GE(left, 0) << cel;
            EXPECT_GE(top, 0) << cel;
            EXPECT_LE(left + sprite.GetWidth(0, cel), 640) << cel;
            EXPECT_LE(top + sprite.GetHeight(0, cel), 480) << cel;
        }
    }
    // These fifteen have no fixed place in the table above, so cel count and the first cel's width
    // are checked instead of screen edges.
    for (u32 number = 2400017; number <= 2400031; ++number) {
        TSprite piece;
        ASSERT_TRUE(Read(number, &piece)) << number;
        EXPECT_GE(piece.GetNumCels(0), 7) << number;
        EXPECT_LE(piece.GetWidth(0, 0), 80) << number;
    }
}

TEST_F(CelebrationArtTest, TheNameGoesOnALightOpaquePlate)
{
    // The name's box on the screen, and the picture's placement.
    struct Case {
        u32 number;
        i32 x, y;
        i32 boxLeft, boxTop;
    };
    for (const Case& c : {Case{2400010, 144, 40, 260, 220}, Case{2400013, 181, 27, 258, 352}}) {
        SCOPED_TRACE(c.number);
        TSprite sprite;
        ASSERT_TRUE(Read(c.number, &sprite));
        // The last cel is the one examined; earlier cels may still lack the plate.
        const i32 cel = sprite.GetNumCels(0) - 1;
        // Steps of 10 across and 5 down give 14 by 4, or 56 points, over a box 131 pixels wide and
        // 16 high.
        for (i32 dx = 0; dx <= 130; dx += 10) {
            for (i32 dy = 0; dy <= 15; dy += 5) {
                // From screen to cel: the box at (260, 220) in a picture placed at (144, 40)
                // begins at (116, 180), less the cel's own offset.
                const i32 x = c.boxLeft + dx - c.x - sprite.GetXOffset(0, cel);
                const i32 y = c.boxTop + dy - c.y - sprite.GetYOffset(0, cel);
                u32 colour = 0;
                u8 kind = 0;
                sprite.GetPixel(0, cel, x, y, colour, kind);
                EXPECT_EQ(colour >> 24, 255u) << dx << "," << dy;
                const u32 light = (colour & 0xFF) + (colour >> 8 & 0xFF) + (colour >> 16 & 0xFF);
                // The sum of red, green and blue must pass 570 of at most 765, an average above
                // 190. White passes, while (190, 190, 190) just fails.
                EXPECT_GT(light, 3u * 190) << dx << "," << dy;
            }
        }
    }
}

TEST(CelebrationArtManifestTest, RefusesScenesShapesAndCountsItCannotDraw)
{
    TempFolder folder;
    const std::string assets = Env("ZELBO_SOURCE_DIR") + "/assets/";
    std::filesystem::create_directories(folder.File("assets/manifests"));
    for (const char* file : {"style.ini", "strings.txt", "settings.ini"})
        std::filesystem::copy_file(assets + file, folder.File(std::string("assets/") + file));
    auto build = [&](const std::string& line) {
        folder.Write("assets/manifests/party.txt", "pack party.prf\n" + line + "\n");
        return RunTool("assetgen", "--assets '" + folder.File("assets") + "' --out '" + folder.File("out") + "' --force");
    };
    // Each line carries one thing to refuse: the scene parade, a count of 0 cels, the shape moon,
    // the colour plaid.
    for (const char* line : {"1 TEX celebration 64x64 scene=parade cels=2", "2 TEX celebration 64x64 scene=trophy cels=0",
                             "3 TEX flyer 32x32 shape=moon", "4 TEX flyer 32x32 shape=star colour=plaid"}) {
        ToolRun run = build(line);
        EXPECT_EQ(run.status, 1) << line << "\n" << run.out;
        EXPECT_NE(run.out.find("party.txt:2"), std::string::npos) << run.out;
    }
    // A line that must succeed in the same folder shows that the refusals came from the lines
    // themselves and not from a broken setup, such as a style file that was not copied.
    ToolRun good = build("5 TEX flyer 32x32 shape=club colour=red cels=3");
    EXPECT_EQ(good.status, 0) << good.out;
}

}  // namespace
