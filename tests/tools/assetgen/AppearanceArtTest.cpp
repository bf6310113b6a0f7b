// The table backgrounds and the pictures of the looks dialogs and the screen that asks where to
// play, as the asset builder wrote them: whole-screen opaque palette tables, all different,
// previews of the dialog's size, and cels that place the screen's buttons.
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class AppearanceArtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
        ASSERT_NE(folder, nullptr);
        ASSERT_TRUE(m_pack.Open((std::string(folder) + "/Zelbo Card Games 5.prf").c_str(), "rb"));
    }
    std::unique_ptr<TSprite> Sprite(u32 number)
    {
        u32 type = 0;
        PackResourceType("TEX ", &type);
        u8* data = nullptr;
        u32 size = 0;
        auto sprite = std::make_unique<TSprite>();
        const bool read = m_pack.ReadResource(type, number, &data, &size);
        EXPECT_TRUE(read && sprite->LoadFromData(data, size)) << number;
        delete[] data;
        return sprite;
    }

    PRF m_pack;
};

TEST_F(AppearanceArtTest, TheBackgroundsAreWholeOpaquePaletteTablesAndAllDifferent)
{
    std::set<std::vector<u32>> looks;
    for (u32 number = 2300000; number <= 2300026; ++number) {
        SCOPED_TRACE(number);
        std::unique_ptr<TSprite> table = Sprite(number);
        ASSERT_EQ(table->GetNumCels(0), 1);
        ASSERT_EQ(table->GetWidth(0, 0), 640);
        ASSERT_EQ(table->GetHeight(0, 0), 480);
        i32 notPalette = 0;
        std::vector<u32> samples;
        for (i32 y = 0; y < 480; y += 3)
            for (i32 x = 0; x < 640; x += 3) {
                u32 colour = 0;
                u8 kind = 0;
                table->GetPixel(0, 0, x, y, colour, kind);
                notPalette += (kind != kRunOpaque && kind != kRunRepeat) || (colour >> 24) != 255;
                if (x % 96 == 0 && y % 96 == 0)
                    samples.push_back(colour);
            }
        EXPECT_EQ(notPalette, 0);
        looks.insert(samples);

        // Its preview: the same table at the preview frame's size.
        std::unique_ptr<TSprite> preview = Sprite(number + 500);
        EXPECT_EQ(preview->GetWidth(0, 0), 230);
        EXPECT_EQ(preview->GetHeight(0, 0), 172);
    }
    EXPECT_EQ(looks.size(), 27u);
    std::unique_ptr<TSprite> random = Sprite(2300598);
    EXPECT_EQ(random->GetWidth(0, 0), 230);
}

TEST_F(AppearanceArtTest, TheChoiceScreenCelsPlaceItsButtonsBoxAndAnimation)
{
    std::unique_ptr<TSprite> buttons = Sprite(25348);
    ASSERT_EQ(buttons->GetNumCels(0), 4);
    // Normal and hover of a button stand at one place; the second button right of the first.
    EXPECT_EQ(buttons->GetXOffset(0, 0), buttons->GetXOffset(0, 1));
    EXPECT_EQ(buttons->GetXOffset(0, 2), buttons->GetXOffset(0, 3));
    EXPECT_GT(buttons->GetXOffset(0, 2), buttons->GetXOffset(0, 0) + buttons->GetWidth(0, 0));
    std::unique_ptr<TSprite> box = Sprite(25347);
    EXPECT_EQ(box->GetNumCels(0), 8);
    EXPECT_GT(box->GetYOffset(0, 0), 400);
    // Shown from y -257, the turning card stands below the buttons, on the screen.
    std::unique_ptr<TSprite> card = Sprite(8047);
    EXPECT_GT(card->GetNumCels(0), 4);
    const i32 top = card->GetYOffset(0, 0) - 257;
    EXPECT_GT(top, buttons->GetYOffset(0, 0) + buttons->GetHeight(0, 0));
    EXPECT_LT(top + card->GetHeight(0, 0), box->GetYOffset(0, 0));
    EXPECT_EQ(Sprite(25400)->GetWidth(0, 0), 640);
}

}  // namespace
