// Group boxes: the etched frame drawn in code, the gap the title leaves in the top edge, the
// title box's width, filled and unfilled insides, and partial redraws.
#include "WidgetSupport.h"

#include "veklib/vekGroupBox.h"

namespace {

using namespace widgets;

constexpr i32 kLeft = 100;
constexpr i32 kTop = 100;
constexpr i32 kWidth = 200;
constexpr i32 kHeight = 120;

// Frame-buffer bytes of an opaque colour, as PixelAt reads them.
constexpr u32 BGR(u8 r, u8 g, u8 b)
{
    return static_cast<u32>(b) | static_cast<u32>(g) << 8 | static_cast<u32>(r) << 16;
}
constexpr u32 kLight = BGR(251, 251, 251);
constexpr u32 kDark = BGR(161, 161, 161);
constexpr u32 kFill = BGR(221, 221, 221);

class GroupBoxTest : public WidgetTest {
protected:
    void AddResources() override { AddLabelFonts({2100031, 2100072}); }

    // Glyphs of font 31 are 6 pixels wide, its lines 14 high.
    vekGroupBox* AddBox(const char* title, bool filled, i32 width = kWidth)
    {
        vekGroupBox* box = main->AddGroupBox(nullptr, 2, title, 31, width, kHeight, kLeft, kTop, 5, 251, 251, 251, 161,
                                             161, 161, filled);
        Tick();
        return box;
    }
    u32 Background() const { return scene::PaletteBGR(kBackgroundIndex); }
    std::vector<u32> Row(i32 y, i32 from, i32 to) const
    {
        std::vector<u32> row;
        for (i32 x = from; x <= to; ++x)
            row.push_back(PixelAt(x, y));
        return row;
    }
};

TEST_F(GroupBoxTest, EtchedFrameWithTheFillBehindTheLightLine)
{
    AddBox(nullptr, true);
    // Light outline (W - 1) x (H - 1) at the corner, dark one a pixel down and right.
    EXPECT_EQ(PixelAt(150, kTop), kLight);
    EXPECT_EQ(PixelAt(150, kTop + 1), kDark);
    EXPECT_EQ(PixelAt(150, kTop + 2), kFill);
    EXPECT_EQ(PixelAt(kLeft, 150), kLight);
    EXPECT_EQ(PixelAt(kLeft + 1, 150), kDark);
    EXPECT_EQ(PixelAt(kLeft + kWidth - 2, 150), kLight);
    EXPECT_EQ(PixelAt(kLeft + kWidth - 1, 150), kDark);
    EXPECT_EQ(PixelAt(kLeft + kWidth, 150), Background());
    EXPECT_EQ(PixelAt(150, kTop + kHeight - 2), kLight);
    EXPECT_EQ(PixelAt(150, kTop + kHeight - 1), kDark);
    EXPECT_EQ(PixelAt(150, kTop + kHeight), Background());
    // Without a title the top edge is whole and the title stays hidden.
    for (u32 pixel : Row(kTop, kLeft, kLeft + kWidth - 2))
        EXPECT_EQ(pixel, kLight);
}

TEST_F(GroupBoxTest, UnfilledBoxDrawsOnlyTheTwoFrames)
{
    vekGroupBox* box = AddBox("Sound", false);
    EXPECT_EQ(PixelAt(150, 150), Background());
    EXPECT_EQ(PixelAt(kLeft + 1, 150), kDark);
    u32 colour = 0;
    EXPECT_FALSE(box->GetTitleText()->GetFillColor(&colour));
    EXPECT_FALSE(box->GetDarkOutline()->GetFillColor(&colour));
}

TEST_F(GroupBoxTest, TitleLeavesAGapTwoPixelsWiderOnEachSide)
{
    vekGroupBox* box = AddBox("Group", true);
    vekText* title = box->GetTitleText();
    // Five glyphs of 6 pixels plus 8: a box of 38 at (L + 10), centred on the top line.
    EXPECT_EQ(title->GetLeft(), kLeft + 10);
    EXPECT_EQ(title->GetBoxWidth(), 38);
    EXPECT_EQ(title->GetBoxHeight(), 15);
    EXPECT_EQ(title->GetTop(), kTop + 1 - 7);
    EXPECT_EQ(title->GetAlignment(), kAlignHCenter | kAlignTop);
    EXPECT_TRUE(title->IsVisible());
    u32 fill = 0;
    EXPECT_TRUE(title->GetFillColor(&fill));
    EXPECT_EQ(fill, PackRGB(221, 221, 221));
    const i32 gapLeft = kLeft + 10 - 2;
    const i32 gapRight = kLeft + 10 + 38 + 1;
    EXPECT_EQ(PixelAt(gapLeft - 1, kTop), kLight);
    EXPECT_EQ(PixelAt(gapLeft, kTop), Background());
    EXPECT_EQ(PixelAt(gapLeft + 1, kTop), Background());
    EXPECT_EQ(PixelAt(gapRight, kTop), Background());
    EXPECT_EQ(PixelAt(gapRight + 1, kTop), kLight);
    // The title's own box is filled with the background colour where no glyph stands.
    EXPECT_EQ(PixelAt(kLeft + 11, kTop), kFill);
    EXPECT_EQ(box->GetLightOutline()->GetPriority(), 6);
    EXPECT_EQ(box->GetDarkOutline()->GetPriority(), 5);
    EXPECT_EQ(title->GetPriority(), 7);
}

TEST_F(GroupBoxTest, WideTitleGetsABoxOfTheWidthLessFifteen)
{
    struct Case {
        i32 glyphs;
        i32 boxWidth;
    };
    // W = 200: a text of 177 pixels or more (W - 23) gets 185 (W - 15).
    const Case cases[] = {{29, 182}, {30, 185}, {31, 185}, {40, 185}, {1, 14}};
    for (const Case& c : cases) {
        vekGroupBox* box = AddBox(std::string(static_cast<size_t>(c.glyphs), 'x').c_str(), true);
        EXPECT_EQ(box->GetTitleText()->GetBoxWidth(), c.boxWidth) << c.glyphs;
        main->RemoveGroupBox(box, -1);
    }
    // A new title is measured again.
    vekGroupBox* box = AddBox("ab", true);
    box->SetTitle("abcdef");
    EXPECT_EQ(box->GetTitleText()->GetBoxWidth(), 44);
}

TEST_F(GroupBoxTest, EmptyTitleDrawsTheWholeTopEdge)
{
    // Unfilled, so that the empty title's box shows nothing of its own over the edge.
    vekGroupBox* box = AddBox("", false);
    for (u32 pixel : Row(kTop, kLeft, kLeft + kWidth - 2))
        EXPECT_EQ(pixel, kLight);
    box->Hide();
    box->Show();
    Tick();
    EXPECT_EQ(PixelAt(150, kTop), kLight);
}

TEST_F(GroupBoxTest, PartialRedrawsGiveTheSamePixelsAsAWholeOne)
{
    for (bool filled : {true, false}) {
        vekGroupBox* box = AddBox("Group", filled);
        const std::vector<u32> whole = Row(kTop, kLeft, kLeft + kWidth);
        // Update rectangles whose edges fall at the gap's ends and inside it.
        const Rect parts[] = {{kLeft + 7, kTop - 2, kLeft + 12, kTop + 3}, {kLeft + 20, kTop - 2, kLeft + 52, kTop + 3},
                              {kLeft + 45, kTop, kLeft + 60, kTop + 1}, {kLeft + 8, kTop, kLeft + 9, kTop + 1}};
        for (const Rect& part : parts) {
            main->InvalidateRect(part);
            Tick();
            EXPECT_EQ(Row(kTop, kLeft, kLeft + kWidth), whole) << filled << " " << part.left << "-" << part.right;
        }
        // Outside the update rectangle nothing is drawn.
        box->GetLightOutline()->Draw(Rect{0, 0, 50, 50});
        EXPECT_EQ(PixelAt(10, 10), Background());
        main->RemoveGroupBox(box, -1);
        Tick();
    }
}

TEST_F(GroupBoxTest, ColoursAndFillFollowTheSetters)
{
    vekGroupBox* box = AddBox(nullptr, true);
    box->SetBackgroundColor(10, 20, 30);
    box->SetDarkColorRGB(PackRGB(1, 2, 3));
    box->SetLightColorRGB(PackRGB(200, 100, 50));
    Tick();
    EXPECT_EQ(PixelAt(150, 150), BGR(10, 20, 30));
    EXPECT_EQ(PixelAt(kLeft + 1, 150), BGR(1, 2, 3));
    EXPECT_EQ(PixelAt(kLeft, 150), BGR(200, 100, 50));
    // Moving or resizing after the build moves only the box's own rectangle.
    box->SetPosition(0, 0);
    box->SetSize(10, 10);
    EXPECT_EQ(box->GetLightOutline()->GetLeft(), kLeft);
    EXPECT_EQ(box->GetLightOutline()->GetWidth(), kWidth - 1);
    box->SetTitleFont(72);
    EXPECT_EQ(box->GetTitleText()->GetFont(), 72);
}

}  // namespace
