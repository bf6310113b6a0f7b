// Rectangle features: fill, frame and level, partial redraws, and the four-sided outline.
#include "SceneSupport.h"

#include "veklib/vekRect.h"

using namespace scene;

namespace {

// Pixel values hold blue in the low byte and red in bits 16 to 23, so full red reads back as
// 0xFF0000. Use these for pixel checks; colours read from a rectangle are compared with PackRGB
// values instead.
constexpr u32 kRedBGR = 0xFF0000u;
constexpr u32 kBlueBGR = 0x0000FFu;

// Each test starts over a solid 640 by 480 picture that one Tick has already drawn, so a pixel
// equal to background means that nothing covers it.
class RectFeatureTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        bank.AddSolid(1, 640, 480, 200);
        room->SetPicture(1);
        Tick();
        // Sampled from the drawn frame, hence after the Tick. The picture is one solid colour, so
        // a single pixel stands for all of them.
        background = PixelAt(0, 0);
    }
    // Redraws just the given window rectangle over a green frame buffer.
    void RedrawOnly(const Rect& rect)
    {
        // Green matches neither the red nor the black the tests look for, so whatever the partial
        // redraw leaves alone shows as '.' in the strings.
        Frame()->FillRect(0, 0, 639, 479, 0xFF00FF00u, kMixBlend);
        UpdateRectInAllPlanes(main->GetWindow(), rect);
    }
    // The rows (or columns) of a line through the rectangle that show the colour, as a string.
    std::string Row(i32 y, i32 from, i32 to, u32 colour)
    {
        std::string s;
        // The start is included and the end is not: Row(20, 9, 17, c) gives eight characters, for
        // x = 9 to 16.
        for (i32 x = from; x < to; ++x)
            s += PixelAt(x, y) == colour ? '#' : '.';
        return s;
    }
    std::string Column(i32 x, i32 from, i32 to, u32 colour)
    {
        std::string s;
        for (i32 y = from; y < to; ++y)
            s += PixelAt(x, y) == colour ? '#' : '.';
        return s;
    }

    u32 background = 0;
};

// Init takes width and height before the position: 6 by 4 at (10, 20) covers x 10 to 15 and y 20
// to 23. The strings start one pixel to the left, so the leading '.' also proves that nothing
// spills out.
TEST_F(RectFeatureTest, FrameLiesInsideOverTheFill)
{
    vekRect rect;
    rect.Init(6, 4, 10, 20, 1, -1);
    rect.SetFillColor(255, 0, 0);
    rect.SetFrameColor(0, 0, 0);  // a black frame is drawn
    rect.Show();
    Tick();
    EXPECT_EQ(Row(20, 9, 17, 0), ".######.");
    EXPECT_EQ(Row(21, 9, 17, 0), ".#....#.");
    // The frame takes the outermost pixel on each side, which leaves the fill x 11 to 14.
    EXPECT_EQ(Row(21, 9, 17, kRedBGR), "..####..");
    EXPECT_EQ(Row(23, 9, 17, 0), ".######.");
    EXPECT_EQ(Row(24, 9, 17, background), "########");
}

TEST_F(RectFeatureTest, BlackFillMeansNoFill)
{
    vekRect rect;
    rect.Init(6, 4, 10, 20, 1, -1);
    rect.SetFillColor(255, 0, 0);
    // Setting black takes the earlier red away again; for a fill, unlike a frame, black stands for
    // none.
    rect.SetFillColor(0, 0, 0);
    u32 colour = 0;
    EXPECT_FALSE(rect.GetFillColor(&colour));
    rect.SetFrameColorRGB(PackRGB(1, 2, 3));
    EXPECT_TRUE(rect.GetFrameColor(&colour));
    EXPECT_EQ(colour, PackRGB(1, 2, 3));
    rect.Show();
    Tick();
    // The point lies inside the frame's edges, so a leftover fill would show here.
    EXPECT_EQ(PixelAt(12, 21), background);
}

TEST_F(RectFeatureTest, AOnePixelHighFrameDrawsTopAndBottomOnOneRow)
{
    vekRect rect;
    rect.Init(5, 1, 10, 20, 1, -1);
    rect.SetFrameColor(255, 0, 0);
    rect.Show();
    Tick();
    EXPECT_EQ(Row(20, 9, 16, kRedBGR), ".#####.");
    EXPECT_EQ(Row(21, 9, 16, kRedBGR), ".......");
}

TEST_F(RectFeatureTest, RedrawingTheRightHalfDrawsNoLeftEdge)
{
    vekRect rect;
    rect.Init(10, 4, 10, 20, 1, -1);
    rect.SetFrameColor(255, 0, 0);
    rect.Show();
    Tick();
    // The rectangle spans x 10 to 19 and the redraw starts at 13. Edges must come from the
    // rectangle's own bounds, not from the clipped area, or a false left edge would appear at x =
    // 13.
    RedrawOnly({13, 0, 640, 480});
    EXPECT_EQ(Row(20, 10, 21, kRedBGR), "...#######.");   // top edge over the redrawn half
    EXPECT_EQ(Row(23, 10, 21, kRedBGR), "...#######.");   // bottom edge
    EXPECT_EQ(Column(19, 19, 25, kRedBGR), ".####.");     // right edge
    EXPECT_EQ(Column(13, 21, 23, kRedBGR), "..");         // the cut is not a left edge
    EXPECT_EQ(Column(10, 20, 24, kRedBGR), "....");       // outside the redraw: untouched
}

TEST_F(RectFeatureTest, LevelBlendsAndLevelZeroStillHits)
{
    vekRect rect;
    rect.Init(4, 4, 10, 20, 1, -1);
    rect.SetFillColor(255, 0, 0);
    rect.SetLevel(128);
    rect.Show();
    Tick();
    // Mode 4 mixes each channel d - ((d - s) * a >> 8).
    EXPECT_EQ(PixelAt(11, 21), MixBGR(background, kRedBGR, 128));
    // At level 0 the blend returns the destination unchanged, but the rectangle stays shown and
    // can still be hit.
    rect.SetLevel(0);
    Tick();
    EXPECT_EQ(PixelAt(11, 21), background);
    EXPECT_TRUE(rect.ContainsPoint(11, 21));
}

TEST_F(RectFeatureTest, MovesAndHidesRedrawOldAndNewAreas)
{
    vekRect rect;
    rect.Init(4, 4, 10, 20, 1, -1);
    rect.SetFillColor(255, 0, 0);
    rect.Show();
    Tick();
    rect.SetPosition(100, 100);
    Tick();
    EXPECT_EQ(PixelAt(11, 21), background);
    EXPECT_EQ(PixelAt(101, 101), kRedBGR);
    // Growing to 8 by 8 at (100, 100) makes (107, 107) the last covered pixel, outside the earlier
    // 4 by 4 area.
    rect.SetSize(8, 8);
    Tick();
    EXPECT_EQ(PixelAt(107, 107), kRedBGR);
    rect.Hide();
    Tick();
    EXPECT_EQ(PixelAt(101, 101), background);
    rect.Hide();  // unchanged: nothing to redraw
    EXPECT_EQ(main->GetWindow()->GetDirtyRects().Count(), 0u);
    // Single pixels could miss a stale patch elsewhere, so the whole frame is compared too.
    EXPECT_EQ(Snapshot(), FullRedraw());
}

TEST_F(RectFeatureTest, FourSidedOutlineEdgesAndColours)
{
    FourSidedRect outline;
    outline.SetSize(100, 50);
    outline.InitAt(10, 20, 4, -1);
    outline.SetColors(PackRGB(255, 0, 0), PackRGB(0, 255, 0), PackRGB(0, 0, 255), PackRGB(255, 255, 0));
    outline.Show();
    // The order is left, top, right, bottom, the same as the colours. Right and bottom lie at
    // position plus size, 10 + 100 = 110 and 20 + 50 = 70, just beyond the 100 by 50 area.
    const Rect expected[4] = {{10, 20, 11, 70}, {10, 20, 110, 21}, {110, 20, 111, 70}, {10, 70, 110, 71}};
    for (i32 i = 0; i < 4; ++i) {
        EXPECT_EQ(Str(outline.GetEdge(i)->GetRect()), Str(expected[i])) << i;
        // The edges sit two above the priority of 4 given to InitAt.
        EXPECT_EQ(outline.GetEdge(i)->GetPriority(), 6);
        EXPECT_TRUE(outline.GetEdge(i)->IsVisible());
    }
    Tick();
    EXPECT_EQ(PixelAt(10, 40), kRedBGR);
    EXPECT_EQ(PixelAt(110, 40), kBlueBGR);
    outline.SetPosition(0, 0);
    EXPECT_EQ(Str(outline.GetEdge(2)->GetRect()), Str(Rect{100, 0, 101, 50}));
    outline.Hide();
    EXPECT_TRUE(outline.GetEdge(3)->IsHidden());
}

TEST_F(RectFeatureTest, AnOutlineClearedWithItsPlaneDoesNotDeleteItsEdgesTwice)
{
    // Made with new because Clear deletes it along with its edges. The outline's destructor then
    // runs when the edges are already gone and must not delete them again.
    auto* outline = new FourSidedRect;
    outline->SetSize(20, 20);
    outline->InitAt(0, 0, 1, -1);
    outline->Show();
    main->Clear();  // deletes the edges (in front) before the outline
    EXPECT_EQ(main->GetCastSize(), 0);
}

}  // namespace
