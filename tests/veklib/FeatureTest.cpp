// Screen objects: event filtering and dispatch, pressing and dragging, priorities, the pending
// list and invalidation.
#include "SceneSupport.h"

#include <string>

#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"

using namespace scene;

namespace {

// A feature of a given size that writes down which handlers ran.
class RecordingFeature : public vekFeature {
public:
    // The log string is borrowed and every handler appends to it, so it must outlive the feature.
    // The default tag serves features whose events are not checked.
    explicit RecordingFeature(std::string* log, char tag = '?') : m_log(log), m_tag(tag) {}
    // The four button handlers also run the base class handler, which keeps pressing, releasing
    // and dragging working. The remaining handlers only record.
    void OnLeftMouseDown(vekEvent* e) override { Note("LD", e, [&] { vekFeature::OnLeftMouseDown(e); }); }
    void OnRightMouseDown(vekEvent* e) override { Note("RD", e, [&] { vekFeature::OnRightMouseDown(e); }); }
    void OnLeftMouseUp(vekEvent* e) override { Note("LU", e, [&] { vekFeature::OnLeftMouseUp(e); }); }
    void OnRightMouseUp(vekEvent* e) override { Note("RU", e, [&] { vekFeature::OnRightMouseUp(e); }); }
    void OnMouseMove(vekEvent* e) override { Note("MV", e, [] {}); }
    void OnKeyPress(vekEvent* e) override { Note("KP", e, [] {}); }
    void OnMouseWheel(vekEvent* e) override { Note("WH", e, [] {}); }
    void OnOtherEvent(vekEvent* e) override { Note("OT", e, [] {}); }

    // While set, each event this feature handles is marked as claimed, whatever its type.
    bool claim = false;

private:
    // Appends tag, code and a blank, so a left press on feature 'a' adds "aLD ". The entry is
    // written before the base handler runs, so the log keeps the order in which handlers were
    // entered.
    template <class Base> void Note(const char* what, vekEvent* e, Base base)
    {
        *m_log += m_tag;
        *m_log += what;
        *m_log += ' ';
        base();
        // Set after the base handler, which therefore still sees the event as it arrived.
        if (claim)
            e->claimed = true;
    }
    std::string* m_log;
    char m_tag;
};

// The position defaults to (0, 0) for key events. These reach a feature without being matched
// against its rectangle, as the key press at (0, 0) in the claiming test shows.
vekEvent MakeEvent(i32 type, i32 modifiers, i32 x = 0, i32 y = 0)
{
    vekEvent e;
    e.type = type;
    e.modifiers = modifiers;
    e.x = x;
    e.y = y;
    return e;
}

class FeatureTest : public SceneTest {
protected:
    // Builds a shown feature in the main plane. The default rectangle covers (20, 20), the point
    // most tests send their events to.
    RecordingFeature* Make(char tag, i32 priority, Rect rect = {10, 10, 60, 40})
    {
        auto* f = new RecordingFeature(&log, tag);
        f->SetSize(RectWidth(rect), RectHeight(rect));
        f->InitAt(rect.left, rect.top, priority, -1);
        // A feature stays hidden after InitAt, and a hidden one receives no events.
        f->Show();
        owned.emplace_back(f);
        return f;
    }
    // The event is taken by value, so a claim made during one Send cannot leak into the next.
    void Send(vekEvent e) { main->HandleEvent(&e); }
    void TearDown() override
    {
        // The features are deleted while the plane that lists them in its cast still exists.
        owned.clear();
        SceneTest::TearDown();
    }

    // Declared before owned, so it is destroyed after it and the features' log pointer stays
    // valid.
    std::string log;
    std::vector<std::unique_ptr<vekFeature>> owned;
};

// The type selects the handler, and for a press the button bits do. With both bits set both
// handlers run, left before right; with neither set none runs.
TEST_F(FeatureTest, DispatchTableByTypeAndButtonBits)
{
    struct Case {
        i32 type;
        i32 modifiers;
        const char* expected;
    } cases[] = {
        {kEventButtonDown, kModLeftButton, "aLD "},
        {kEventButtonDown, kModRightButton, "aRD "},
        {kEventButtonDown, kModLeftButton | kModRightButton, "aLD aRD "},
        {kEventButtonDown, 0, ""},
        {kEventMouseMove, 0, "aMV "},
        {kEventKeyPress, 0, "aKP "},
        {kEventWheel, 0, "aWH "},
        {kEventKeyDown, kModNavigation, "aOT "},
        {kEventKeyUp, 0, "aOT "},
    };
    for (const Case& c : cases) {
        log.clear();
        RecordingFeature* f = Make('a', 1);
        Send(MakeEvent(c.type, c.modifiers, 20, 20));
        EXPECT_EQ(log, c.expected) << "type " << c.type << " modifiers " << c.modifiers;
        // Each case needs a fresh feature: one left pressed by an earlier case would refuse the
        // next press, and a second 'a' in the cast would add its own entries.
        owned.clear();
        (void)f;
    }
}

// A release is matched by the pressed state and not by position, so a feature never misses the end
// of its own press.
TEST_F(FeatureTest, ButtonUpOnlyForAPressedFeatureWhereverItIsReleased)
{
    RecordingFeature* f = Make('a', 1);
    // The pointer is inside the feature, but nothing was pressed before, so the release is
    // dropped.
    Send(MakeEvent(kEventButtonUp, kModLeftButton, 20, 20));
    EXPECT_EQ(log, "");
    Send(MakeEvent(kEventButtonDown, kModLeftButton, 20, 20));
    EXPECT_TRUE(f->IsPressed());
    // A second press on a pressed feature is refused.
    Send(MakeEvent(kEventButtonDown, kModLeftButton, 20, 20));
    EXPECT_EQ(log, "aLD ");
    // (500, 400) is far outside the 10-60 by 10-40 rectangle, yet the pressed feature still gets
    // the release.
    Send(MakeEvent(kEventButtonUp, kModLeftButton, 500, 400));
    EXPECT_EQ(log, "aLD aLU ");
    EXPECT_FALSE(f->IsPressed());
    // Outside the feature a press is refused.
    Send(MakeEvent(kEventButtonDown, kModLeftButton, 61, 20));
    EXPECT_EQ(log, "aLD aLU ");
}

TEST_F(FeatureTest, HiddenOrPausedFeaturesGetNothing)
{
    RecordingFeature* f = Make('a', 1);
    f->Hide();
    Send(MakeEvent(kEventMouseMove, 0, 20, 20));
    Send(MakeEvent(kEventButtonDown, kModLeftButton, 20, 20));
    f->Show();
    f->SetPaused(true);
    Send(MakeEvent(kEventMouseMove, 0, 20, 20));
    // Pausing blocks key events as well as mouse events.
    Send(MakeEvent(kEventKeyDown, 0));
    EXPECT_EQ(log, "");
    f->SetPaused(false);
    Send(MakeEvent(kEventMouseMove, 0, 20, 20));
    // Only the last move is logged: events sent during the pause are dropped and not delivered
    // later.
    EXPECT_EQ(log, "aMV ");
}

TEST_F(FeatureTest, ANewFeatureIsHiddenUntilShown)
{
    // Built by hand because Make would already show the feature.
    auto* f = new RecordingFeature(&log, 'a');
    owned.emplace_back(f);
    f->SetSize(50, 30);
    f->InitAt(10, 10, 1, 7);
    // InitAt alone puts the feature in the cast; being hidden is a separate state that does not
    // remove it.
    EXPECT_TRUE(main->IsInCast(f));
    EXPECT_TRUE(f->IsHidden());
    // (20, 20) lies within the rectangle, so it is the hidden state that makes the answer false.
    EXPECT_FALSE(f->ContainsPoint(20, 20));
    Send(MakeEvent(kEventButtonDown, kModLeftButton, 20, 20));
    Send(MakeEvent(kEventKeyPress, 0));
    EXPECT_EQ(log, "");
    EXPECT_EQ(f->GetId(), 7);
}

// Both ends count, so this feature of width 50 answers for the 51 columns 10 to 60.
TEST_F(FeatureTest, ContainsPointIncludesTheRightAndBottomEdges)
{
    RecordingFeature* f = Make('a', 1, {10, 10, 60, 40});
    EXPECT_TRUE(f->ContainsPoint(60, 40));
    EXPECT_TRUE(f->ContainsPoint(10, 10));
    EXPECT_FALSE(f->ContainsPoint(61, 40));
    EXPECT_FALSE(f->ContainsPoint(60, 41));
    EXPECT_FALSE(f->ContainsPoint(9, 10));
}

TEST_F(FeatureTest, ClaimedPressIsRefusedBehindWhileMovesAndKeysUpDownReachAll)
{
    // The cast is served from the highest priority down, so 'f' at 10 sees each event before 'b'
    // at 5.
    RecordingFeature* front = Make('f', 10);
    Make('b', 5);
    front->claim = true;
    Send(MakeEvent(kEventButtonDown, kModLeftButton, 20, 20));
    EXPECT_EQ(log, "fLD ");
    log.clear();
    Send(MakeEvent(kEventButtonUp, kModLeftButton, 20, 20));
    // 'b' gets no release because it refused the claimed press and so was never pressed.
    EXPECT_EQ(log, "fLU ");
    log.clear();
    Send(MakeEvent(kEventKeyPress, 0));
    // A key press stops at the claiming feature too, unlike key down and key up below.
    EXPECT_EQ(log, "fKP ");
    log.clear();
    for (i32 type : {kEventMouseMove, kEventWheel, kEventKeyDown, kEventKeyUp})
        Send(MakeEvent(type, 0, 20, 20));
    // 'f' still claims, yet both features get all four events. Key down and key up share one
    // handler, hence two rounds of OT.
    EXPECT_EQ(log, "fMV bMV fWH bWH fOT bOT fOT bOT ");
}

// The press stores the pointer's distance from the corner, (50 - 40, 20 - 10) = (10, 10). The
// release subtracts it from its own position: (200 - 10, 120 - 10) = (190, 110). No move event is
// needed in between.
TEST_F(FeatureTest, DraggableFeatureLandsAtTheReleasePointKeepingTheGrip)
{
    RecordingFeature* f = Make('a', 1, {40, 10, 90, 40});
    f->SetDraggable(true);
    Send(MakeEvent(kEventButtonDown, kModLeftButton, 50, 20));
    EXPECT_EQ(f->GetDragOffsetX(), 10);
    EXPECT_EQ(f->GetDragOffsetY(), 10);
    Send(MakeEvent(kEventButtonUp, kModLeftButton, 200, 120));
    EXPECT_EQ(f->GetLeft(), 190);
    EXPECT_EQ(f->GetTop(), 110);
    EXPECT_EQ(f->GetWidth(), 50);

    // With the right button it does not move.
    Send(MakeEvent(kEventButtonDown, kModRightButton, 195, 115));
    // The press at (195, 115) hits the feature at its new place, so it is the button and not a
    // miss that keeps it still.
    Send(MakeEvent(kEventButtonUp, kModRightButton, 300, 300));
    EXPECT_EQ(f->GetLeft(), 190);
    EXPECT_EQ(f->GetTop(), 110);
}

TEST_F(FeatureTest, EqualPrioritiesGoBehindTheEarlierOne)
{
    RecordingFeature* a = Make('a', 5);
    RecordingFeature* b = Make('b', 10);
    RecordingFeature* c = Make('c', 5);
    ASSERT_EQ(main->GetCastSize(), 3);
    EXPECT_EQ(main->GetCast().At(0), b);
    EXPECT_EQ(main->GetCast().At(1), a);
    EXPECT_EQ(main->GetCast().At(2), c);
    Send(MakeEvent(kEventMouseMove, 0, 20, 20));
    EXPECT_EQ(log, "bMV aMV cMV ");

    // Re-sorting to the same priority as another puts it behind that one.
    log.clear();
    // b leaves the front and is placed behind both features that already have priority 5.
    b->SetPriority(5);
    Send(MakeEvent(kEventMouseMove, 0, 20, 20));
    EXPECT_EQ(log, "aMV cMV bMV ");
}

TEST_F(FeatureTest, SetPriorityWithTheCurrentValueNeitherResortsNorRedraws)
{
    RecordingFeature* a = Make('a', 5);
    Make('b', 5);
    // Flushes the rectangles dirtied by creating and showing the features, so that the counts
    // below start from zero.
    Tick();
    a->SetPriority(5);
    // A re-sort would have put a behind b, which has the same priority.
    EXPECT_EQ(main->GetCast().At(0), a);
    EXPECT_EQ(main->GetWindow()->GetDirtyRects().Count(), 0u);
    a->SetPriority(6);
    EXPECT_EQ(main->GetWindow()->GetDirtyRects().Count(), 1u);
}

// A left edge of 10005 already counts as off screen, so the first call changes nothing. Moving
// back gives 10005 - 10000 = 5, and repeating either move must not shift it again.
TEST_F(FeatureTest, OffScreenMovesByTenThousandOnlyOnce)
{
    RecordingFeature* f = Make('a', 1, {10005, 0, 10010, 5});
    f->MoveOffScreen();
    EXPECT_EQ(f->GetLeft(), 10005);
    f->MoveOnScreen();
    EXPECT_EQ(f->GetLeft(), 5);
    f->MoveOnScreen();
    EXPECT_EQ(f->GetLeft(), 5);
    f->MoveOffScreen();
    EXPECT_EQ(f->GetLeft(), 10005);
}

// Half of 51 is taken as 25 and half of 31 as 15 before subtracting, giving left 295 and top 222
// with the offset of -3. Halving the difference of the sizes instead could be off by one.
TEST_F(FeatureTest, CentringTruncatesEachHalf)
{
    RecordingFeature* f = Make('a', 1, {0, 0, 51, 31});
    f->CenterInPlane(0, -3);
    EXPECT_EQ(f->GetLeft(), 320 - 25);
    EXPECT_EQ(f->GetTop(), 240 - 15 - 3);
    RecordingFeature* g = Make('b', 1, {100, 100, 111, 121});
    f->CenterOn(g);
    // g is 11 x 21, so its halves are 5 and 10 and f lands at (80, 95).
    EXPECT_EQ(f->GetLeft(), 100 + 5 - 25);
    EXPECT_EQ(f->GetTop(), 100 + 10 - 15);
}

TEST_F(FeatureTest, PendingListHoldsUninitialisedFeaturesUntilTheRoomSwitch)
{
    // Sizes are compared with this starting count, so the test does not depend on the list being
    // empty at first.
    const i32 before = pendingFeatures.Size();
    auto* deleted = new RecordingFeature(&log);
    // Not put into owned: the room switch deletes this one, and a unique_ptr would delete it a
    // second time. The pointer must not be used after ChangeRoom.
    auto* left = new RecordingFeature(&log);
    auto* placed = new RecordingFeature(&log);
    EXPECT_EQ(pendingFeatures.Size(), before + 3);
    EXPECT_EQ(pendingFeatures.At(0), placed);  // newest first
    delete deleted;
    placed->Init();
    // Three were added; deleting one and initialising another each took one off the list, which
    // leaves only left.
    EXPECT_EQ(pendingFeatures.Size(), before + 1);
    EXPECT_TRUE(pendingFeatures.Contains(left));
    owned.emplace_back(placed);
    owned.clear();

    shell->ChangeRoom(5);
    EXPECT_EQ(pendingFeatures.Size(), 0);  // the switch deleted the one never placed
}

// The corner stays and the size is multiplied: 20 x 10 at scale 3 is 60 x 30, so the rectangle
// ends at (160, 80).
TEST_F(FeatureTest, InvalidateWidensByTheScale)
{
    RecordingFeature* f = Make('a', 1, {100, 50, 120, 60});
    Tick();
    f->SetScale(3);
    const DirtyRectList& dirty = main->GetWindow()->GetDirtyRects();
    ASSERT_EQ(dirty.Count(), 1u);
    EXPECT_EQ(Str(dirty.At(0).ToRect()), Str(Rect{100, 50, 160, 80}));
}

TEST_F(FeatureTest, SetPlaneMovesAnInitialisedFeatureBetweenCasts)
{
    vekPlane other(false, main, 200, 100);
    RecordingFeature* f = Make('a', 1);
    f->SetPlane(&other);
    EXPECT_FALSE(main->IsInCast(f));
    EXPECT_TRUE(other.IsInCast(f));
    // The feature lives until TearDown but the other plane only until the end of this test, so it
    // has to be back in main by then.
    f->SetPlane(main);
    EXPECT_TRUE(main->IsInCast(f));
    EXPECT_FALSE(other.IsInCast(f));
}

}  // namespace
