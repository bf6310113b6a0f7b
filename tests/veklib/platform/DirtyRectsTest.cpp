/*
 * Checks how DirtyRectList gathers areas to redraw: adds may merge, overflow into the whole client
 * area or be dropped while the window is hidden, and an update hands the rectangles to callbacks
 * and empties the list. The tests compare lists through Contents, so the order of the rectangles
 * counts as well as their corners. The later tests cover the rectangle type itself and the hatch
 * drawn into a FrameBuffer, whose spacing carries over from call to call.
 */
#include "veklib/platform/DirtyRects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "veklib/platform/FrameBuffer.h"

namespace {

// Rectangles as {left, top, right, bottom}, comparable.
using Rects = std::vector<std::array<i32, 4>>;

std::array<i32, 4> Corners(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

Rects Contents(const DirtyRectList& list)
{
    Rects out;
    for (size_t i = 0; i < list.Count(); ++i)
        out.push_back(Corners(list.At(i).ToRect()));
    return out;
}

} // namespace

TEST(DirtyRects, MergeCases)
{
    struct Case {
        const char* name;
        std::vector<Rect> added;
        Rects expected;
    };
    // Two rectangles merge when their union is below the sum of their areas plus an eighth of it.
    // In the case that reaches an earlier one, the third against the first gives 150 against 130 +
    // 16, so they stay apart; against the second it gives 280 against 280 + 35 and merges. The
    // grown one and the first then give 400 against 380 + 47. For the wider gap, 240 is not below
    // 200 + 25.
    const Case cases[] = {
        {"neighbours merge", {{10, 10, 20, 20}, {20, 10, 30, 20}}, {{10, 10, 30, 20}}},
        {"distant ones stay apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
        {"the same twice is one", {{5, 5, 15, 15}, {5, 5, 15, 15}}, {{5, 5, 15, 15}}},
        {"empty ones are ignored", {{5, 5, 5, 15}, {5, 5, 15, 4}}, {}},
        // The third merges with neither alone but joins the second, and the grown second then
        // merges with the first: only a scan that starts over finds that.
        {"a merge that reaches an earlier one",
         {{0, 0, 10, 10}, {0, 15, 10, 40}, {0, 12, 10, 15}},
         {{0, 0, 10, 40}}},
        // Union 200 is below 190 + 190 / 8.
        {"a small gap still merges", {{0, 0, 10, 10}, {11, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"a wider gap does not", {{0, 0, 10, 10}, {14, 0, 24, 10}}, {{0, 0, 10, 10}, {14, 0, 24, 10}}},
    };
    for (const Case& c : cases) {
        DirtyRectList list;
        list.SetClientSize(640, 480);
        for (const Rect& r : c.added)
            list.AddDirtyRect(r);
        EXPECT_EQ(Contents(list), c.expected) << c.name;
    }
}

TEST(DirtyRects, ThirtyFirstUnmergedRectangleBecomesTheWholeArea)
{
    DirtyRectList list;
    list.SetClientSize(640, 480);
    // The 5 x 5 squares alternate between two rows 200 apart, so each union is far larger than its
    // parts and none merge. The list is then exactly full at 30.
    for (i32 i = 0; i < 30; ++i)
        list.AddDirtyRect({i * 20, (i % 2) * 200, i * 20 + 5, (i % 2) * 200 + 5});
    ASSERT_EQ(list.Count(), 30u);
    list.AddDirtyRect({630, 470, 635, 475});
    EXPECT_EQ(Contents(list), (Rects{{0, 0, 640, 480}}));

    // Unmerged adds have no limit and no merging.
    DirtyRectList unmerged;
    for (i32 i = 0; i < 40; ++i)
        unmerged.AddDirtyRectUnmerged({0, 0, 10, 10});
    EXPECT_EQ(unmerged.Count(), 40u);
}

TEST(DirtyRects, HiddenWindowIgnoresAdds)
{
    DirtyRectList list;
    list.SetClientSize(640, 480);
    list.SetShown(false);
    list.AddDirtyRect({0, 0, 10, 10});
    list.AddDirtyRectUnmerged({0, 0, 10, 10});
    list.InvalidateAll();
    EXPECT_EQ(list.Count(), 0u);
    // The count of 0 above shows that nothing was held back for later; the client size set before
    // hiding is still in force.
    list.SetShown(true);
    list.InvalidateAll();
    EXPECT_EQ(Contents(list), (Rects{{0, 0, 640, 480}}));
}

TEST(DirtyRects, UpdateTakesOldestFirstAndPresentsOnlyWhenEnabled)
{
    DirtyRectList list;
    list.SetClientSize(640, 480);
    list.AddDirtyRect({0, 0, 10, 10});
    list.AddDirtyRect({100, 100, 120, 110});
    Rects redrawn, presented;
    // The counter lives outside this test, so it must start from 0 for the sum below to cover this
    // update alone: 10 * 10 + 20 * 10.
    redrawnArea = 0;
    auto redraw = [&](const Rect& r) {
        CountRedrawn(r);
        redrawn.push_back(Corners(r));
    };
    auto present = [&](const Rect& r) { presented.push_back(Corners(r)); };
    list.UpdateDirtyRects(redraw, present, false);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(redrawn, (Rects{{0, 0, 10, 10}, {100, 100, 120, 110}}));
    EXPECT_TRUE(presented.empty());
    EXPECT_EQ(redrawnArea, 100 + 200);

    list.AddDirtyRect({0, 0, 10, 10});
    list.UpdateDirtyRects(redraw, present, true);
    EXPECT_EQ(presented, (Rects{{0, 0, 10, 10}}));
}

TEST(DirtyRects, PooledRectanglesAreReused)
{
#ifdef ZELBO_BYPASS_POOLS
    GTEST_SKIP() << "pools are bypassed in this build";
#else
    auto* a = new VWindowRECT(1, 2, 3, 4);
    delete a;
    auto* b = new VWindowRECT(5, 6, 7, 8);
    EXPECT_EQ(static_cast<void*>(a), static_cast<void*>(b));
    EXPECT_EQ(b->left, 5);
    delete b;
#endif
}

TEST(DirtyRects, RectangleTests)
{
    // Left and top belong to the rectangle, right and bottom do not: x = 20 is outside, and a
    // rectangle starting there only touches it.
    const VWindowRECT r(10, 10, 20, 20);
    EXPECT_TRUE(r.ContainsPoint(10, 10));
    EXPECT_FALSE(r.ContainsPoint(20, 15));
    EXPECT_TRUE(r.Intersects(VWindowRECT(19, 19, 30, 30)));
    EXPECT_FALSE(r.Intersects(VWindowRECT(20, 10, 30, 20)));
    EXPECT_TRUE(r.Contains(VWindowRECT(10, 10, 20, 20)));
    EXPECT_TRUE(VWindowRECT(12, 12, 14, 14).IsInside(r));
    EXPECT_FALSE(VWindowRECT(12, 12, 21, 14).IsInside(r));
}

TEST(DirtyRects, HatchStepsRunFromTwoToFourteen)
{
    // Each call steps the spacing: a tall rectangle shows it as the distance between red rows.
    FrameBuffer fb(20, 200, 4, false);
    // Column 5 lies inside the hatched rectangle, and offset 2 in a pixel is its red byte.
    auto redRows = [&]() {
        std::vector<i32> rows;
        for (i32 y = 0; y < 200; ++y)
            if (fb.GetRow(y)[4 * 5 + 2] == 0xFF)
                rows.push_back(y);
        return rows;
    };
    std::vector<i32> steps;
    // There are 13 spacings from 2 to 14, so 16 calls pass the wrap at least once wherever the
    // sequence starts.
    for (int i = 0; i < 16; ++i) {
        // Rows left from the previous spacing would be counted as rows of this one.
        std::memset(fb.GetMemory(), 0, static_cast<size_t>(fb.GetStride()) * 200);
        DrawDirtyRectHatch(fb, {2, 0, 10, 150});
        const std::vector<i32> rows = redRows();
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0], 0) << "top - 1 is clipped to the buffer";
        steps.push_back(rows[1] - rows[0]);
        // Lines run from left - 1 to right + 1, both included.
        EXPECT_EQ(fb.GetRow(0)[4 * 0 + 2], 0);
        EXPECT_EQ(fb.GetRow(0)[4 * 1 + 2], 0xFF);
        EXPECT_EQ(fb.GetRow(0)[4 * 11 + 2], 0xFF);
        EXPECT_EQ(fb.GetRow(0)[4 * 12 + 2], 0);
    }
    // Wherever the sequence started, it runs 2..14 and wraps to 2.
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], steps[i - 1] == 14 ? 2 : steps[i - 1] + 1) << i;
}
