// The asset builder as the build runs it, and the packs it wrote into the program folder.
#include "support/RunTool.h"
#include "support/TempFolder.h"
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Checks the asset builder from two sides: pictures are read back from the pack a finished build
// left in the program folder, and the builder itself is run on tiny manifests in a temporary
// folder. The pack tests go through ReadSprite and look at cels, sizes and single pixels. The run
// tests go from Manifest to Run and then judge the exit status, the printed text and the files
// left behind. The environment must name the program folder and the source folder; an unset
// variable reads as an empty string, so the trouble shows when a pack is opened or a file copied.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The type code starts at 0, so a text the packer gives no code for does not leave a random value.
// The space in "TEX " matters: it fills the name up to four characters.
u32 Type(const char* text)
{
    u32 type = 0;
    PackResourceType(text, &type);
    return type;
}

// A sprite read from the pack, or none.
struct PackedSprite {
    TSprite sprite;
    // To be checked before the sprite is asked for anything, since it stays false when either
    // reading or loading failed.
    bool found = false;
};

// Loading is tried only when the pack had the resource. The buffer belongs to this function once
// the pack has filled it and is freed on both outcomes; deleting a null pointer does nothing.
void ReadSprite(PRF& pack, u32 number, PackedSprite* out)
{
    u8* data = nullptr;
    u32 size = 0;
    out->found = pack.ReadResource(Type("TEX "), number, &data, &size) && out->sprite.LoadFromData(data, size);
    delete[] data;
}

TEST(AssetgenTest, TheBuildWroteTheProductPack)
{
    const std::string folder = Env("ZELBO_PROGRAM_DIR");
    PRF pack;
    ASSERT_TRUE(pack.Open((folder + "/Zelbo Card Games 5.prf").c_str(), "rb"));
    struct Case {
        u32 number;
        i32 cels, width, height;
    };
    // Width and height are those of cel 0, even where there are more: {3300222, 4, 84, 28} asks
    // for four cels and measures the first.
    const Case cases[] = {
        {2300000, 1, 640, 480}, {2300004, 1, 640, 480}, {2300026, 1, 640, 480}, {3100050, 1, 640, 480},
        {3300222, 4, 84, 28},   {3300229, 4, 84, 28},   {3300005, 7, 130, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        PackedSprite read;
        ReadSprite(pack, c.number, &read);
        // An assertion that ends the test here, because the checks below would question a sprite
        // that was not loaded.
        ASSERT_TRUE(read.found);
        EXPECT_EQ(read.sprite.GetNumCels(0), c.cels);
        EXPECT_EQ(read.sprite.GetWidth(0, 0), c.width);
        EXPECT_EQ(read.sprite.GetHeight(0, 0), c.height);
    }
    // A background is opaque everywhere: a palette image, never direct colour.
    PackedSprite felt;
    ReadSprite(pack, 2300004, &felt);
    // Two opposite corners and the centre stand for the whole picture; (639, 479) is the last
    // pixel of a 640 by 480 table.
    for (auto [x, y] : {std::pair{0, 0}, {320, 240}, {639, 479}}) {
        u32 colour = 0;
        u8 kind = 0;
        felt.sprite.GetPixel(0, 0, x, y, colour, kind);
        EXPECT_EQ(colour >> 24, 255u);
    }
    // prftool lists every resource but the sentinel, after its summary line.
    ToolRun list = RunTool("prftool", "list '" + folder + "/Zelbo Card Games 5.prf'");
    ASSERT_EQ(list.status, 0);
    // The entry count includes the sentinel, which the list leaves out, and the summary line makes
    // up for it. A pack of two resources has three entries and prints 1 + 2 = 3 lines.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), pack.GetEntryCount());
    // The tab after the number keeps a longer number that starts with the same digits from
    // matching.
    EXPECT_NE(list.out.find("'TEX '\t2300004\t"), std::string::npos) << list.out;
    EXPECT_TRUE(std::filesystem::exists(folder + "/strings.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/zelbocards.ini"));
}

// Each game button's suit mark is its game's: red on the Hearts button, dark on the Spades one.
TEST(AssetgenTest, TheMainScreenButtonsCarryTheirGamesSuits)
{
    PRF pack;
    ASSERT_TRUE(pack.Open((Env("ZELBO_PROGRAM_DIR") + "/Zelbo Card Games 5.prf").c_str(), "rb"));
    PackedSprite buttons;
    ReadSprite(pack, 3100053, &buttons);
    ASSERT_TRUE(buttons.found);
    struct Case {
        i32 cel, left, top;  // the button's normal cel and its corner on the screen
        bool red;
    };
    // Hearts and Spades: the second column's second row, the third column's fourth.
    for (const Case& c : {Case{6, 156, 219, true}, Case{8, 284, 305, false}}) {
        SCOPED_TRACE(c.cel);
        const TSprite& sprite = buttons.sprite;
        // The window below is in screen coordinates while GetPixel wants a place within the cel,
        // so the cel's own offset is taken off each point.
        const i32 x0 = sprite.GetXOffset(0, c.cel), y0 = sprite.GetYOffset(0, c.cel);
        i32 red = 0, dark = 0;
        // The window is 15 pixels wide and 16 high, 240 in all, and starts 10 in from the button's
        // corner. For Hearts at (156, 219) that is x 166 to 180 and y 229 to 244.
        for (i32 y = c.top + 10; y < c.top + 26; ++y)
            for (i32 x = c.left + 10; x < c.left + 25; ++x) {
                u32 colour = 0;
                u8 kind = 0;
                sprite.GetPixel(0, c.cel, x - x0, y - y0, colour, kind);
                // Bytes red, green, blue, alpha.
                const i32 r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
                if ((colour >> 24) < 128)
                    continue;
                // Each comparison adds 0 or 1. A pixel of (150, 40, 40) counts as red, (60, 60,
                // 60) as dark, and (100, 100, 100) as neither; none can be both. Faint pixels were
                // skipped above because their colour bytes may be zero and would pass as dark.
                red += r > 120 && g < 80 && b < 80;
                dark += r < 90 && g < 90 && b < 90;
            }
        // Out of 240 pixels the expected colour needs at least 21, and the other may have up to 4
        // strays.
        EXPECT_GT(c.red ? red : dark, 20);
        EXPECT_LT(c.red ? dark : red, 5);
    }
}

// Gives each test its own small asset tree, so a test may rewrite the manifest or delete output
// without touching the real assets or another test.
class AssetgenRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string assets = Env("ZELBO_SOURCE_DIR") + "/assets/";
        std::filesystem::create_directories(m_folder.File("assets"));
        for (const char* file : {"style.ini", "strings.txt", "settings.ini"})
            std::filesystem::copy_file(assets + file, m_folder.File(std::string("assets/") + file));
        // Number 20 stands before 10 on purpose: the sorting test needs a manifest that is out of
        // order.
        Manifest("pack small.prf\n"
                 "# two small pictures\n"
                 "20 TEX button 40x20\n"
                 "10 TEX dialog 60x40 frame=green title=\"Hi\"\n");
    }

    // Writes to the same file each time, so a new text replaces the previous manifest instead of
    // adding a second one. Call it before Run.
    void Manifest(const std::string& text) { m_folder.Write("assets/manifests/small.txt", text); }
    ToolRun Run()
    {
        // The output folder stays the same between runs of one test, which is what lets a later
        // run find the earlier pack and its cache.
        return RunTool("assetgen", "--assets '" + m_folder.File("assets") + "' --out '" + m_folder.File("out") + "'");
    }
    // Throws when the pack does not exist, so it belongs after a run that has written one.
    std::filesystem::file_time_type PackTime() const
    {
        return std::filesystem::last_write_time(m_folder.File("out/small.prf"));
    }

    TempFolder m_folder{};
};

// Four runs in a fixed order, each resting on what the one before left: written, up to date,
// unchanged, written again.
TEST_F(AssetgenRunTest, WritesOnlyWhatChanged)
{
    ToolRun first = Run();
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("small.prf written (2 resources)"), std::string::npos) << first.out;
    EXPECT_EQ(m_folder.Read("out/strings.txt"), m_folder.Read("assets/strings.txt"));
    EXPECT_EQ(m_folder.Read("out/zelbocards.ini"), m_folder.Read("assets/settings.ini"));
    PRF pack;
    ASSERT_TRUE(pack.Open(m_folder.File("out/small.prf").c_str(), "rb"));
    // Two resources and the sentinel make three entries, so the resources are looked for at 1 and
    // 2.
    ASSERT_EQ(pack.GetEntryCount(), 3);
    EXPECT_EQ(pack.GetEntry(1)->number, 10u);  // sorted, whatever the manifest's order
    EXPECT_EQ(pack.GetEntry(2)->number, 20u);
    const std::string bytes = m_folder.Read("out/small.prf");
    const auto time = PackTime();

    ToolRun again = Run();
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("small.prf is up to date"), std::string::npos) << again.out;
    EXPECT_EQ(PackTime(), time);

    // Made again from the same inputs, the same bytes: the pack is left as it is.
    std::filesystem::remove(m_folder.File("out/assetgen-cache/small.prf.inputs"));
    // Without the record of inputs the answer can no longer be "up to date", yet the file's time
    // must still stay as it was.
    ToolRun remade = Run();
    EXPECT_NE(remade.out.find("small.prf unchanged"), std::string::npos) << remade.out;
    EXPECT_EQ(PackTime(), time);
    EXPECT_EQ(m_folder.Read("out/small.prf"), bytes);

    // The one difference from the first manifest's pictures is the button's face. The bytes are
    // compared here, not the times, as two writes close together may carry the same time.
    Manifest("pack small.prf\n20 TEX button 40x20 face=gold_light\n10 TEX dialog 60x40 frame=green title=\"Hi\"\n");
    ToolRun changed = Run();
    EXPECT_NE(changed.out.find("small.prf written"), std::string::npos) << changed.out;
    EXPECT_NE(m_folder.Read("out/small.prf"), bytes);
}

// Builds the same manifest with one worker and then with three. Each run gets a folder of its own,
// out0 and out1, so the second cannot find the first one's pack and skip the work.
TEST_F(AssetgenRunTest, ManyWorkersMakeTheBytesOfOne)
{
    // Pictures of many colours (dithered, with one palette over several cels) and of few.
    Manifest("pack small.prf\n"
             "30 TEX felt 200x150\n"
             "20 TEX button 40x20\n"
             "40 TEX celebration 120x90 scene=fireworks cels=4\n"
             "10 TEX dialog 60x40 frame=green title=\"Hi\"\n");
    std::string made[2];
    for (int i = 0; i < 2; ++i) {
        const std::string folder = "out" + std::to_string(i);
        ToolRun run = RunTool("assetgen", "--assets '" + m_folder.File("assets") + "' --out '" + m_folder.File(folder) +
                                              "' --jobs " + (i == 0 ? "1" : "3"));
        ASSERT_EQ(run.status, 0) << run.out;
        made[i] = m_folder.Read(folder + "/small.prf") + m_folder.Read(folder + "/intro.zmv");
        EXPECT_FALSE(m_folder.Exists(folder + "/assetgen-cache/jobs"));
    }
    // Guards the comparison below: two empty or nearly empty results would be equal too.
    EXPECT_GT(made[0].size(), 100000u);
    // A plain truth check, so a mismatch does not print both binary texts into the test log.
    EXPECT_TRUE(made[0] == made[1]);
}

TEST_F(AssetgenRunTest, RefusesBadManifests)
{
    // The last three entries have 20 names and 20 cels, with suits for the first 18. One has the
    // right 18 suits but the long label "Memory Match", the next stops at 17 suits, and the last
    // has an X as its eighteenth.
    const char* bad[] = {
        "20 TEX button 40x20\n",                                  // no pack yet
        "pack a.prf\n20 TEX button 40\n",                         // no height
        "pack a.prf\n20 TEX nothing 40x20\n",                     // no such generator
        "pack a.prf\n20 TEX button 40x20 face=plaid\n",           // no such colour
        "pack a.prf\n20 TEX button 40x20\n20 TEX button 9x9\n",   // twice
        "pack a.prf\n0 TEX button 40x20\n",                       // no number
        "pack a.prf\n20 TEXTS button 40x20\n",                    // type too long
        "pack a.prf\n20 TEX button 40x20 title=\"open\n",         // quote not closed
        // main screen buttons: a label too long for one size, a suit for each game
        "pack a.prf\n20 TEX mainbuttons 640x480 names=\"Bridge|Canasta|Crazy Eights|Cribbage|Euchre|Gin|Go Fish|"
        "Hearts|Memory Match|Old Maid|Pinochle|Pitch|Poker|Skat|Solitaire|Spades|Tarot|War|On|Faces\" "
        "cels=0,2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38 suits=SHDCSDCHDHDCSCDSHC\n",
        "pack a.prf\n20 TEX mainbuttons 640x480 names=\"Bridge|Canasta|Crazy Eights|Cribbage|Euchre|Gin|Go Fish|"
        "Hearts|Memory|Old Maid|Pinochle|Pitch|Poker|Skat|Solitaire|Spades|Tarot|War|On|Faces\" "
        "cels=0,2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38 suits=SHDCSDCHDHDCSCDSH\n",
        "pack a.prf\n20 TEX mainbuttons 640x480 names=\"Bridge|Canasta|Crazy Eights|Cribbage|Euchre|Gin|Go Fish|"
        "Hearts|Memory|Old Maid|Pinochle|Pitch|Poker|Skat|Solitaire|Spades|Tarot|War|On|Faces\" "
        "cels=0,2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38 suits=SHDCSDCHDHDCSCDSHX\n",
    };
    for (const char* manifest : bad) {
        SCOPED_TRACE(manifest);
        Manifest(manifest);
        ToolRun run = Run();
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("assetgen: "), std::string::npos) << run.out;
        // The cases share one output folder, so a pack written by mistake in one case makes the
        // later ones fail as well; look at the first failure.
        EXPECT_FALSE(m_folder.Exists("out/a.prf"));
    }
}

}  // namespace
