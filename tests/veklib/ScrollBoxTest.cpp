// Scroll boxes, through a list box of ten items in four rows: arrows, paging on the track,
// dragging the thumb and its snap on release, the thumb's place for each window, enabling.
#include "BoxSupport.h"

#include "veklib/vekListBox.h"
#include "veklib/vekScrollBox.h"

namespace {

using namespace boxes;

// The tests move a real list box by pointer or by direct calls, then compare the first visible
// item, the thumb's place and the row texts, which have to agree. The first visible item runs from
// 0 to items minus rows.
class ScrollBoxTest : public DialogTest {
protected:
    // Ten items in four rows leave 10 - 4 = 6 steps, and the thumb travels 100 pixels, so one item
    // is worth 16.67 pixels. The thumb offsets expected below rest on these figures.
    vekListBox* TenInFour()
    {
        vekListBox* list = AddList(5, 4);
        Fill(list, 10);
        return list;
    }
    void ClickArrow(vekScrollButton* arrow) { Click(arrow->GetLeft() + 8, arrow->GetTop() + 8); }
    static i32 ThumbY(vekListBox* list) { return list->GetThumb()->GetY(); }
    // The texts of the visible rows, "-" for a hidden one.
    static std::vector<std::string> Rows(vekListBox* list)
    {
        std::vector<std::string> rows;
        for (i32 i = 0; i < list->GetNumVisibleItems(); ++i) {
            vekListBoxText* row = list->GetRow(i);
            // A hidden row is marked rather than read, so a text left over in it cannot pass for a
            // visible item.
            rows.push_back(row->IsVisible() ? row->GetText() : "-");
        }
        return rows;
    }
};

TEST_F(ScrollBoxTest, ForwardArrowMovesOneItemUntilTheLastFourShow)
{
    vekListBox* list = TenInFour();
    const i32 start = list->GetThumb()->GetRangeStart();
    const i32 end = list->GetThumb()->GetRangeEnd();
    EXPECT_EQ(ThumbY(list), start);
    EXPECT_TRUE(list->GetForwardArrow()->IsEnabled());
    EXPECT_TRUE(list->GetThumb()->IsVisible());
    // first visible -> thumb place: start + 100 x first / 6, the range end from 6 on.
    const i32 expected[] = {16, 33, 50, 66, 83, 100, 100, 100};
    // The thumb's place is cut to whole pixels: at item 4, 400 / 6 = 66.67 gives 66. Eight clicks
    // are two more than the six steps, so the last two must change nothing.
    for (i32 step = 0; step < 8; ++step) {
        ClickArrow(list->GetForwardArrow());
        EXPECT_EQ(list->GetFirstVisible(), std::min(step + 1, 6)) << step;
        EXPECT_EQ(ThumbY(list), start + expected[step]) << step;
    }
    EXPECT_EQ(ThumbY(list), end);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"item 6", "item 7", "item 8", "item 9"}));
    // Six clicks lead back to item 0; the seventh shows that the backward arrow stops there.
    for (i32 step = 0; step < 7; ++step)
        ClickArrow(list->GetBackwardArrow());
    EXPECT_EQ(list->GetFirstVisible(), 0);
    EXPECT_EQ(ThumbY(list), start);
    // Scrolling tells the plane nothing.
    EXPECT_TRUE(Log().empty());
}

TEST_F(ScrollBoxTest, HeldArrowRepeatsAfterTwentyTicksThenEveryThirty)
{
    vekListBox* list = TenInFour();
    vekScrollButton* arrow = list->GetForwardArrow();
    MoveTo(arrow->GetLeft() + 8, arrow->GetTop() + 8);
    Press(arrow->GetLeft() + 8, arrow->GetTop() + 8);
    // The checks fall on both sides of each repeat: 15 and 25 ticks around the first at 20, then
    // 45 and 55 around the second at 50.
    Tick(15);
    EXPECT_EQ(list->GetFirstVisible(), 0);
    Tick(10);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    Tick(20);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    Tick(10);
    EXPECT_EQ(list->GetFirstVisible(), 2);
    Release(arrow->GetLeft() + 8, arrow->GetTop() + 8);
    // Letting go over the arrow scrolls once more, on top of the two repeats. This is also how a
    // short click moves the list before any repeat is due.
    EXPECT_EQ(list->GetFirstVisible(), 3);
}

// With four rows a page is 3 items: from 3 down gives 6, from 2 up would give -1 and stops at 0.
// With one row, rows - 1 would be 0 and the click would do nothing, hence the minimum of one.
TEST_F(ScrollBoxTest, TrackClickPagesTowardThePoint)
{
    struct Case {
        i32 rows;
        i32 firstBefore;
        bool belowThumb;
        i32 firstAfter;
    };
    // A page is rows - 1 items, at least one; the window stops at the last items.
    const Case cases[] = {
        {4, 0, true, 3}, {4, 3, true, 6}, {4, 6, true, 6}, {4, 6, false, 3}, {4, 2, false, 0},
        {2, 0, true, 1}, {2, 5, false, 4}, {1, 0, true, 1},
    };
    for (const Case& c : cases) {
        vekListBox* list = AddList(5, c.rows);
        Fill(list, 10);
        // Two calls set the window from either side: the first brings in its top item, the second
        // its bottom one. For four rows and item 6 they ask for 6 and then 9, which leaves 6 to 9
        // showing.
        list->ScrollIntoView(c.firstBefore);
        list->ScrollIntoView(c.firstBefore + c.rows - 1);
        ASSERT_EQ(list->GetFirstVisible(), c.firstBefore);
        vekScrollRect* track = list->GetTrack();
        const i32 thumbTop = ThumbY(list);
        // With the thumb at the end of its travel, 20 pixels below its top could lie past the
        // track, so the point is held to the track's last pixel.
        const i32 y = c.belowThumb ? std::min(thumbTop + 20, track->GetTop() + track->GetHeight() - 1) : thumbTop - 1;
        Click(track->GetLeft() + 4, y);
        EXPECT_EQ(list->GetFirstVisible(), c.firstAfter) << c.rows << " " << c.firstBefore << " " << c.belowThumb;
        // Each case adds a box of its own, so this one has to leave the dialog before the next is
        // built.
        dialog->RemoveListBox(list, -1);
    }
}

TEST_F(ScrollBoxTest, DraggedThumbShowsTheNearestWindowAndSnapsOnRelease)
{
    vekListBox* list = TenInFour();
    const i32 start = list->GetThumb()->GetRangeStart();
    const i32 x = list->GetThumb()->GetLeft() + 8;
    // The thumb is gripped 6 pixels below its top, and that distance is kept during the drag: a
    // pointer at start + 6 + n puts the thumb at start + n.
    MoveTo(x, start + 6);
    Press(x, start + 6);
    // Halfway: 50 / (100 / 6) = 3.0.
    MoveTo(x, start + 6 + 50);
    EXPECT_EQ(ThumbY(list), start + 50);
    EXPECT_EQ(list->GetFirstVisible(), 3);
    EXPECT_EQ(Rows(list).front(), "item 3");
    // 58 / 16.67 = 3.48 rounds down, 59 / 16.67 = 3.54 up; the thumb follows the pointer.
    MoveTo(x, start + 6 + 58);
    EXPECT_EQ(list->GetFirstVisible(), 3);
    MoveTo(x, start + 6 + 59);
    EXPECT_EQ(list->GetFirstVisible(), 4);
    EXPECT_EQ(ThumbY(list), start + 59);
    // Past either end the thumb stays at the end.
    MoveTo(x, start + 400);
    EXPECT_EQ(ThumbY(list), start + 100);
    EXPECT_EQ(list->GetFirstVisible(), 6);
    // The pointer comes back from far past the end, and the grip still counts from the thumb's
    // top: 55 / 16.67 = 3.3 picks item 3. On release the thumb leaves 55 for item 3's own place,
    // 100 x 3 / 6 = 50.
    MoveTo(x, start + 6 + 55);
    Release(x, start + 6 + 55);
    EXPECT_EQ(list->GetFirstVisible(), 3);
    EXPECT_EQ(ThumbY(list), start + 50);
    EXPECT_FALSE(list->GetThumb()->IsPressed());
    // Moves after the release leave the thumb alone.
    MoveTo(x, start + 90);
    EXPECT_EQ(ThumbY(list), start + 50);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ScrollBoxTest, TrackOfNoLengthKeepsTheFirstVisibleItem)
{
    // The 0 gives the track no length, so a thumb place cannot be turned into an item. The drag
    // below must then leave the window alone instead of dividing by a travel of nothing.
    vekListBox* list = AddList(5, 4, 0);
    Fill(list, 10);
    // The list starts from item 2 because a drag that wrongly reset it to 0 would otherwise go
    // unnoticed.
    list->Scroll(false, 2);
    EXPECT_EQ(list->GetFirstVisible(), 2);
    const i32 x = list->GetThumb()->GetLeft() + 4;
    const i32 y = list->GetThumb()->GetTop() + 4;
    MoveTo(x, y);
    Press(x, y);
    MoveTo(x, y + 30);
    Release(x, y + 30);
    EXPECT_EQ(list->GetFirstVisible(), 2);
    EXPECT_EQ(Rows(list).front(), "item 2");
}

TEST_F(ScrollBoxTest, ScrollingStopsAtBothEndsAndNeedsMoreItemsThanRows)
{
    vekListBox* list = AddList(5, 4);
    Fill(list, 4);
    // The flag is the direction, false towards the end and true towards the start. Four items fill
    // four rows exactly, so there is no step to take.
    list->Scroll(false, 1);
    EXPECT_EQ(list->GetFirstVisible(), 0);
    EXPECT_FALSE(list->GetForwardArrow()->IsEnabled());
    EXPECT_FALSE(list->GetBackwardArrow()->IsEnabled());
    EXPECT_FALSE(list->GetThumb()->IsVisible());
    // Fill adds to the four items already there, making ten. A scroll by 50 is then cut to the
    // last window, 10 - 4 = 6.
    Fill(list, 6);
    list->Scroll(false, 50);
    EXPECT_EQ(list->GetFirstVisible(), 6);
    list->Scroll(true, 50);
    EXPECT_EQ(list->GetFirstVisible(), 0);
}

TEST_F(ScrollBoxTest, SelectingFarBelowMakesItTheLastRowAndReportsOnce)
{
    vekListBox* list = TenInFour();
    list->SelectItem(8, true);
    // Item 8 lands in the last of four rows, so the window starts at 8 - 3 = 5.
    EXPECT_EQ(list->GetFirstVisible(), 5);
    EXPECT_EQ(list->GetSelection(), 8);
    EXPECT_TRUE(list->IsSelectionVisible());
    EXPECT_EQ(Log(), (std::vector<std::string>{"select 5"}));
    list->SelectItem(8, true);
    EXPECT_EQ(Log().size(), 1u);
    // Above the window it becomes the first row.
    list->SelectItem(1, true);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    // Without scrolling only the thumb moves to where the item would stand first.
    list->SelectItem(7, false);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    // Item 7 standing first would need a window past the last one, so the thumb is held at the end
    // of its 100 pixels while the rows still show items 1 to 4.
    EXPECT_EQ(ThumbY(list), list->GetThumb()->GetRangeStart() + 100);
    EXPECT_FALSE(list->IsSelectionVisible());
    // None is stored silently.
    list->SelectItem(-1, true);
    EXPECT_EQ(list->GetSelection(), -1);
    // The three reports come from selecting 8, 1 and 7; the repeated 8 and the -1 add none.
    EXPECT_EQ(Log().size(), 3u);
}

TEST_F(ScrollBoxTest, DisablingHidesTheThumbAndGreysTheArrows)
{
    vekListBox* list = AddList(5, 4);
    Fill(list, 3);
    list->Disable();
    EXPECT_FALSE(list->GetThumb()->IsVisible());
    EXPECT_EQ(list->GetForwardArrow()->GetState(), kButtonDisabled);
    EXPECT_EQ(list->GetBackwardArrow()->GetState(), kButtonDisabled);
    // A disabled box takes no presses on its track or rows.
    Click(list->GetTrack()->GetLeft() + 4, list->GetTrack()->GetTop() + 60);
    Click(RowX(), RowY(1));
    EXPECT_EQ(list->GetSelection(), -1);
    // Enabling shows the thumb although every item fits, until the next refresh.
    list->Enable();
    EXPECT_TRUE(list->GetThumb()->IsVisible());
    // The refresh compares items with rows again, and 3 items in 4 rows need no thumb.
    list->RefreshRows();
    EXPECT_FALSE(list->GetThumb()->IsVisible());
}

TEST_F(ScrollBoxTest, MovingTheBoxMovesTrackArrowsAndThumbButNotTheBackground)
{
    vekListBox* list = TenInFour();
    vekScrollRect* track = list->GetTrack();
    // The shifts are taken before the move, since SetPosition places the track's corner at the
    // given point and the other parts are expected to keep their distance from it.
    const i32 dx = 300 - track->GetLeft();
    const i32 dy = 10 - track->GetTop();
    const i32 arrowX = list->GetForwardArrow()->GetX();
    const i32 thumbY = ThumbY(list);
    const i32 backgroundX = list->GetBackground()->GetX();
    list->SetPosition(300, 10);
    EXPECT_EQ(track->GetLeft(), 300);
    EXPECT_EQ(list->GetForwardArrow()->GetX(), arrowX + dx);
    EXPECT_EQ(ThumbY(list), thumbY + dy);
    EXPECT_EQ(list->GetBackground()->GetX(), backgroundX);
}

}  // namespace
