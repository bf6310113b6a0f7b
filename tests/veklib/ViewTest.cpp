// Views, props and actors: placement, cels and loops, drawing, hit tests and opaque areas.
#include "SceneSupport.h"

#include "veklib/vekActor.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekMotion.h"
#include "veklib/vekProp.h"
#include "veklib/vekRect.h"
#include "veklib/vekScript.h"

using namespace scene;

namespace {

// The cels of this sprite are 10, 12, 14, 16 and 18 wide, so a view's width tells which cel it
// shows.
constexpr i32 kFiveCels = 100;
constexpr i32 kOffsetCel = 101;
constexpr i32 kTwoLoops = 102;
constexpr i32 kAlphaPixels = 103;

class ViewTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the bank and the room are used right after it. The
        // picture fills 640 x 480 with colour 200, which is what the pixel tests expect wherever
        // no view is drawn.
        SceneTest::SetUp();
        bank.AddSolid(1, 640, 480, 200);
        room->SetPicture(1);
        bank.AddCels(kFiveCels, {{10, 10}, {12, 8}, {14, 6}, {16, 4}, {18, 2}}, 10);
        // A cel of 20 x 10 in colour 30 whose corner lies 10 left of and 4 below the placement
        // point.
        bank.AddSolid(kOffsetCel, 20, 10, 30, -10, 4);
        // Loop 0 has one cel and loop 1 has two, so cel 1 is valid in the second loop only.
        bank.Add(kTwoLoops, MakeSprite({{{10, 10, 0, 0, Solid(1)}},
                                        {{30, 20, 0, 0, Solid(2)}, {40, 5, 0, 0, Solid(3)}}}));
        // Two pixels side by side with alpha 100 and 200, on either side of the hit level of 128
        // used below.
        bank.Add(kAlphaPixels, MakeSprite({{{2, 1, 0, 0, [](i32 x, i32) {
                                                  return Pixel{5, static_cast<u8>(x == 0 ? 100 : 200)};
                                              }}}}));
    }
};

// Counts the notices a prop gets about its cel, which need not equal the number of visible
// changes.
class CountingProp : public vekProp {
public:
    void OnCelChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(ViewTest, PlacementIsTheCelOffsetsTimesTheScale)
{
    // Only the offset is scaled. For kOffsetCel at scale 3 the corner is 3 * -10 = -30 and 3 * 4 =
    // 12, and the right edge is -30 + 20 = -10.
    struct Case {
        i32 view;
        i32 scale;
        i32 x, y;
        Rect rect;
    } cases[] = {
        {kFiveCels, 1, 100, 50, {100, 50, 110, 60}},
        {kOffsetCel, 1, 100, 50, {90, 54, 110, 64}},
        {kOffsetCel, 2, 100, 50, {80, 58, 100, 68}},  // the rectangle keeps the unscaled size
        {kOffsetCel, 3, 0, 0, {-30, 12, -10, 22}},
        {999, 1, 7, 8, {7, 8, 7, 8}},  // no sprite: the corner is the placement point
    };
    for (const Case& c : cases) {
        vekView view;
        view.InitView(c.view, c.x, c.y, 1, -1);
        view.SetScale(c.scale);
        EXPECT_EQ(Str(view.GetRect()), Str(c.rect)) << "view " << c.view << " scale " << c.scale;
        // The view still reports the point it was placed at, not the corner of its rectangle.
        EXPECT_EQ(view.GetX(), c.x);
        EXPECT_EQ(view.GetY(), c.y);
    }
}

TEST_F(ViewTest, SetCelIsStoredBeforeInitAndClampedAfterIt)
{
    // The value -100 serves as "not set" because -1 and -3 are real inputs here, which must clamp
    // to 0.
    struct Case {
        i32 before;  // -100: not set before Init
        i32 after;   // -100: not set after Init
        i32 expected;
        i32 width;
    } cases[] = {
        {7, -100, 4, 18},   // stored as 7, clamped to the last cel by Init
        {2, -100, 2, 14},
        {-3, -100, 0, 10},
        {-100, 3, 3, 16},
        {-100, 99, 4, 18},
        {-100, -1, 0, 10},
        {4, 1, 1, 12},
    };
    for (const Case& c : cases) {
        vekView view;
        view.SetView(kFiveCels);
        if (c.before != -100) {
            // The number is kept as given until InitAt, so 7 reads back as 7 here and as 4
            // afterwards.
            view.SetCel(c.before);
            EXPECT_EQ(view.GetCel(), c.before);
        }
        view.InitAt(0, 0, 1, -1);
        if (c.after != -100)
            view.SetCel(c.after);
        EXPECT_EQ(view.GetCel(), c.expected) << c.before << " / " << c.after;
        EXPECT_EQ(view.GetWidth(), c.width);
        EXPECT_EQ(view.GetLastCel(), 4);
    }
}

TEST_F(ViewTest, LoopChangeClampsTheCelAndResizes)
{
    vekView view;
    view.InitView(kTwoLoops, 0, 0, 1, -1);
    EXPECT_EQ(view.GetLastLoop(), 1);
    // Loop 5 does not exist and becomes the last one, 1. The width of 30 shows that the view took
    // that loop's first cel.
    view.SetLoop(5);
    EXPECT_EQ(view.GetLoop(), 1);
    EXPECT_EQ(view.GetLastCel(), 1);
    EXPECT_EQ(view.GetWidth(), 30);
    view.SetCel(1);
    // Cel 1 has no counterpart in loop 0, so the cel falls back to 0 and the width goes from 40 to
    // 10.
    view.SetLoop(0);
    EXPECT_EQ(view.GetCel(), 0);
    EXPECT_EQ(view.GetWidth(), 10);
}

TEST_F(ViewTest, PropCelChangesAndTheirNotice)
{
    CountingProp prop;
    prop.InitView(kFiveCels, 0, 0, 1, -1);
    prop.Show();
    // Lets the first drawing use up its dirty rectangles, so that the count of 0 below speaks for
    // SetCel alone.
    Tick();
    prop.SetCel(0);  // the current cel: nothing at all
    EXPECT_EQ(prop.changes, 0);
    EXPECT_EQ(main->GetWindow()->GetDirtyRects().Count(), 0u);
    prop.SetCel(4);
    EXPECT_EQ(prop.changes, 1);
    prop.SetCel(99);  // clamped to 4, unchanged, yet a different request
    EXPECT_EQ(prop.GetCel(), 4);
    EXPECT_EQ(prop.changes, 2);
}

TEST_F(ViewTest, SetViewZeroKeepsThePicture)
{
    vekView view;
    view.InitView(kFiveCels, 0, 0, 1, -1);
    view.SetView(0);
    EXPECT_EQ(view.GetView(), 0);
    ASSERT_NE(view.GetSprite(), nullptr);
    EXPECT_EQ(view.GetWidth(), 10);
    // The view number is 0 now, but the view still holds the old sprite, so its hold in the bank
    // must remain.
    EXPECT_EQ(bank.Holds(kFiveCels), 1);
}

TEST_F(ViewTest, AMissingSpriteKeepsTheLastRectangleAndHitsByIt)
{
    vekView view;
    view.InitView(kFiveCels, 20, 20, 1, -1);
    view.Show();
    view.SetCel(2);
    view.SetView(4242);
    EXPECT_EQ(view.GetSprite(), nullptr);
    // Cel 2 is 14 x 6, hence 20 + 14 = 34 and 20 + 6 = 26. The hit test below counts a point on
    // the right and bottom edges as inside.
    EXPECT_EQ(Str(view.GetRect()), Str(Rect{20, 20, 34, 26}));
    EXPECT_EQ(view.GetCel(), 2);
    EXPECT_TRUE(view.ContainsPoint(34, 26));
    EXPECT_EQ(bank.Holds(kFiveCels), 0);  // the old sprite was handed back
}

TEST_F(ViewTest, PixelHitTestUsesTheHitLevel)
{
    vekView view;
    view.InitView(kAlphaPixels, 0, 0, 1, -1);
    view.Show();
    // Without the pixel test the rectangle alone decides, so the faint pixel is hit.
    EXPECT_TRUE(view.ContainsPoint(0, 0));
    view.SetPixelHitTest(true);
    view.SetHitLevel(128);
    EXPECT_FALSE(view.ContainsPoint(0, 0));  // alpha 100
    EXPECT_TRUE(view.ContainsPoint(1, 0));   // alpha 200
    view.SetLevel(0);                        // not drawn, still hit
    EXPECT_TRUE(view.ContainsPoint(1, 0));
}

TEST_F(ViewTest, LevelZeroDrawsNothingAndScaleDrawsBlocks)
{
    vekView view;
    view.InitView(kOffsetCel, 100, 50, 5, -1);
    view.Show();
    Tick();
    EXPECT_EQ(PixelAt(90, 54), PaletteBGR(30));
    view.SetLevel(0);
    Tick();
    EXPECT_EQ(PixelAt(90, 54), PaletteBGR(200));
    view.SetLevel(255);
    view.SetScale(2);
    Tick();
    // 20 x 10 cel pixels as 40 x 20 from the corner at (80, 58), through the scaling blitter.
    const u32 scaled = MixBGR(PaletteBGR(200), PaletteBGR(30), 255);
    EXPECT_EQ(PixelAt(80, 58), scaled);
    // The last drawn pixel is 80 + 40 - 1 = 119 across and 58 + 20 - 1 = 77 down; the two checks
    // after it look one pixel further each way.
    EXPECT_EQ(PixelAt(119, 77), scaled);
    EXPECT_EQ(PixelAt(120, 77), PaletteBGR(200));
    EXPECT_EQ(PixelAt(119, 78), PaletteBGR(200));
    EXPECT_EQ(Snapshot(), FullRedraw());
}

TEST_F(ViewTest, APartialRedrawOfAScaledViewChangesNothingOutsideIt)
{
    // Each of the 100 pixels has its own colour, x * 10 + y, so a shifted block shows. Column 4 is
    // half transparent, so blending it a second time over itself would show too.
    bank.Add(500, MakeSprite({{{10, 10, 0, 0, [](i32 x, i32 y) {
                                    return Pixel{static_cast<u8>(x * 10 + y), static_cast<u8>(x == 4 ? 128 : 255)};
                                }}}}));
    vekView view;
    view.InitView(500, 101, 51, 1, -1);
    view.SetScale(3);
    view.Show();
    vekRect cover;
    cover.Init(20, 20, 110, 60, 5, -1);
    cover.SetFillColor(9, 9, 9);
    cover.Show();
    Tick();
    const std::vector<u32> whole = Snapshot();
    // At scale 3 the view covers 101 to 130 and 51 to 80. The first two updates start inside a 3
    // pixel block, as 102 - 101 = 1; the third reaches past both sides and the bottom, and the
    // last is a single pixel.
    const Rect updates[] = {{102, 52, 106, 58}, {111, 50, 140, 62}, {100, 79, 131, 82}, {104, 55, 105, 56}};
    for (const Rect& update : updates) {
        UpdateRectInAllPlanes(main->GetWindow(), update);
        EXPECT_EQ(Snapshot(), whole) << update.left << "," << update.top << " .. " << update.right << ","
                                     << update.bottom;
    }
}

TEST_F(ViewTest, OpaqueRectangleCases)
{
    struct Case {
        const char* name;
        i16 width, height;
        PixelFunction pixel;
        Rect expected;
        int assertions;
    } cases[] = {
        {"fully opaque", 100, 60, Solid(1), {0, 0, 99, 60}, 0},
        {"3 x 3 corners cut at the top", 100, 60,
         [](i32 x, i32 y) { return Pixel{1, static_cast<u8>(y < 3 && (x < 3 || x >= 97) ? 0 : 255)}; },
         {3, 3, 97, 60}, 0},
        {"bevelled corners", 40, 20, Bevelled(40, 20, 4, 9), {3, 2, 37, 18}, 0},
        {"transparent", 10, 10, [](i32, i32) { return Pixel{0, 0}; }, {0, 0, 0, 0}, 1},
        {"blended rows count as not opaque", 10, 10, [](i32, i32) { return Pixel{1, 254}; }, {0, 0, 0, 0}, 1},
        {"opaque left half only", 10, 4, [](i32 x, i32) { return Pixel{1, static_cast<u8>(x < 5 ? 255 : 0)}; },
         {0, 0, 0, 0}, 1},
    };
    // Each case adds its sprite under a number of its own, counting up from 300, clear of the
    // fixture's numbers.
    i32 number = 300;
    for (const Case& c : cases) {
        bank.Add(number, MakeSprite({{{c.width, c.height, 0, 0, c.pixel}}}));
        vekView view;
        view.InitView(number++, 0, 0, 1, -1);
        // Made after InitView, so it counts only the assertions of GetOpaqueRect.
        AssertCounter asserts;
        // Starts at -1 so that an expected 0, 0, 0, 0 proves the call wrote the rectangle and did
        // not leave it untouched.
        Rect rect{-1, -1, -1, -1};
        view.GetOpaqueRect(&rect);
        EXPECT_EQ(Str(rect), Str(c.expected)) << c.name;
        EXPECT_EQ(asserts.Count(), c.assertions) << c.name;
    }
}

TEST_F(ViewTest, TransparentMarginsAndInnerRect)
{
    // The opaque block spans columns 3 to 5 and rows 2 to 7. The right margin is 10 - 6 = 4 and
    // the bottom one 10 - 8 = 2, and the inner rectangle ends just past the block, at 6 and 8.
    bank.Add(400, MakeSprite({{{10, 10, 0, 0, [](i32 x, i32 y) {
                                    return Pixel{1, static_cast<u8>(y >= 2 && y <= 7 && x >= 3 && x <= 5 ? 255 : 0)};
                                }}}}));
    vekView view;
    view.InitView(400, 0, 0, 1, -1);
    i32 left, top, right, bottom;
    view.GetTransparentMargins(&left, &top, &right, &bottom);
    EXPECT_EQ(left, 3);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(right, 4);
    EXPECT_EQ(bottom, 2);
    Rect inner;
    view.GetInnerRect(&inner);
    EXPECT_EQ(Str(inner), Str(Rect{3, 2, 6, 8}));

    bank.Add(401, MakeSprite({{{6, 4, 0, 0, [](i32, i32) { return Pixel{0, 0}; }}}}));
    vekView empty;
    empty.InitView(401, 0, 0, 1, -1);
    // With nothing opaque, opposite margins both take the full size. Left and right then add up to
    // 12 in a cel 6 wide, so taking both off the width gives a negative number.
    empty.GetTransparentMargins(&left, &top, &right, &bottom);
    EXPECT_EQ(left, 6);
    EXPECT_EQ(right, 6);
    EXPECT_EQ(top, 4);
    EXPECT_EQ(bottom, 4);
}

// A script that counts the ticks it ran.
class CountingScript : public vekScript {
public:
    void HandleState() override
    {
        ++states;
        // Moves to the next state and asks for another run after a wait of 1, which keeps the
        // count rising.
        SetValueAndWait(GetState() + 1, 1);
    }
    int states = 0;
};

TEST_F(ViewTest, APausedActorKeepsItsWorkButNothingAdvances)
{
    auto* actor = new vekActor;
    actor->InitView(kFiveCels, 0, 0, 1, -1);
    actor->Show();
    auto* script = new CountingScript;
    actor->SetScript(script);
    actor->cycleSpeed = 1;
    actor->SetCycle(new vekCycleForward(nullptr));
    actor->moveSpeed = 1;
    actor->SetMotion(new vekMotionTo(nullptr, 200, 0, false));
    // Runs first, so that the script and the motion have demonstrably advanced before their values
    // are noted.
    Tick(2);
    const int states = script->states;
    const i32 cel = actor->GetCel();
    const i32 x = actor->GetX();
    EXPECT_GT(states, 0);
    EXPECT_GT(x, 0);
    actor->SetPaused(true);
    Tick(5);
    EXPECT_EQ(script->states, states);
    EXPECT_EQ(actor->GetCel(), cel);
    EXPECT_EQ(actor->GetX(), x);
    // Pausing leaves the motion and the cycle attached, which lets the single tick after the pause
    // move the actor on.
    ASSERT_NE(actor->GetMotion(), nullptr);
    ASSERT_NE(actor->GetCycle(), nullptr);
    EXPECT_EQ(Snapshot(), FullRedraw());  // still drawn
    actor->SetPaused(false);
    Tick();
    EXPECT_GT(actor->GetX(), x);
    delete actor;
    // Deleting the actor also takes it off the plane's list of props.
    EXPECT_EQ(main->GetProps().Size(), 0);
}

TEST_F(ViewTest, PlaneRunsItsPropsNewestFirst)
{
    std::string order;
    // Replaces a prop's work with noting its tag, so the string records the order in which the
    // plane calls them.
    class Noting : public vekProp {
    public:
        Noting(std::string* log, char tag) : m_log(log), m_tag(tag) {}
        void Doit() override { *m_log += m_tag; }

    private:
        std::string* m_log;
        char m_tag;
    };
    Noting a(&order, 'a'), b(&order, 'b'), c(&order, 'c');
    a.Init();
    b.Init();
    c.Init();
    main->Doit();
    EXPECT_EQ(order, "cba");
}

TEST_F(ViewTest, APropDeletedByAnotherDuringThePlanesWorkIsSkipped)
{
    // Clears its pointer after the delete, so a second run would delete nothing.
    class Deleter : public vekProp {
    public:
        void Doit() override
        {
            ++runs;
            delete victim;
            victim = nullptr;
        }
        vekProp* victim = nullptr;
        int runs = 0;
    };
    // Created on the heap because the other prop deletes it, and initialised first so that its
    // turn comes after the deletion.
    auto* victim = new CountingProp;
    victim->Init();
    Deleter deleter;  // newest: runs first
    deleter.victim = victim;
    deleter.Init();
    main->Doit();
    EXPECT_EQ(deleter.runs, 1);
    // The deleter itself is the one prop left on the plane.
    EXPECT_EQ(main->GetProps().Size(), 1);
}

}  // namespace
