/*
 * Feeds mouse, wheel, key and cursor input to the library's Send functions and checks the
 * vekEvents that come out, using a recording shell and replaced platform hooks instead of a real
 * window. A Send call asks the linked shell for a plane and its origin, builds the event and hands
 * it to RecordingShell::HandleEvent, which copies it into a list that the tests read back. Time
 * comes from a global clock that the fixture sets before a press. The library remembers the last
 * press and the last mouse position from test to test, so the clock has to keep rising and the
 * move tests have to pick fresh points.
 */
#include "veklib/platform/OSHelpers.h"
#include "veklib/ShellLink.h"
#include "veklib/InputEvents.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stand-ins for planes and windows: only their addresses matter here.
struct Thing {
    // For the planes these two are read back by GetPlaneOrigin, so they decide the coordinates an
    // event ends up with.
    i32 left = 0, top = 0;
};
Thing mainPlane{0, 0};
// The origin is not zero, so a missing subtraction would show: the window point (130, 70) becomes
// (30, 20) in this plane.
Thing tablePlane{100, 50};
Thing otherPlane{0, 0};
Thing mainWindow, otherWindow;
// The result is a token to compare or to cast back to Thing. There is no vekPlane behind it, so
// nothing may call a method through it.
vekPlane* AsPlane(Thing& t) { return reinterpret_cast<vekPlane*>(&t); }
VWindow* AsWindow(Thing& t) { return reinterpret_cast<VWindow*>(&t); }

// A copy of the event as it was on entry to the handler. HandleEvent fills it by position, so the
// order of the fields here must match the initializer there.
struct Seen {
    i32 type, modifiers, x, y, wheelDelta;
    u8 keyCode;
    vekPlane* plane;
    bool claimed;
    int updatesBefore;
};

// Records what the shell is handed; every handler claims the event, as a screen object would.
struct RecordingShell : ShellLink {
    bool HasRoom() override { return hasRoom; }
    bool IsDoubleClickEnabled() override { return doubleClicks; }
    vekPlane* GetMainPlane() override { return AsPlane(mainPlane); }
    // The point is ignored and the window alone decides. A null window also gets tablePlane, which
    // the wheel test relies on.
    vekPlane* GetEventPlane(i32, i32, VWindow* window) override
    {
        if (noPlane)
            return nullptr;
        return window == AsWindow(otherWindow) ? AsPlane(otherPlane) : AsPlane(tablePlane);
    }
    void GetPlaneOrigin(vekPlane* plane, i32* x, i32* y) override
    {
        const Thing* t = reinterpret_cast<const Thing*>(plane);
        *x = t->left;
        *y = t->top;
    }
    // Any plane but otherPlane belongs to mainWindow, so a null window never matches the owner of
    // the plane found for it.
    VWindow* GetPlaneWindow(vekPlane* plane) override
    {
        return plane == AsPlane(otherPlane) ? AsWindow(otherWindow) : AsWindow(mainWindow);
    }
    void UpdateWindow() override { ++updates; }
    void HandleEvent(vekEvent& e) override
    {
        // The copy is taken before claimed is set, so a true value in the list would mean that the
        // event arrived already claimed by an earlier handler call.
        seen.push_back(
            {e.type, e.modifiers, e.x, e.y, e.wheelDelta, e.keyCode, e.plane, e.claimed, updates});
        e.claimed = true;
    }

    bool hasRoom = true;
    bool doubleClicks = true;
    bool noPlane = false;
    int updates = 0;
    std::vector<Seen> seen;
};

// The builders keep their state between calls; each test starts far later on the clock, so no
// earlier press is near enough in time.
u32 clockMs = 1000000;
u32 ReadClock() { return clockMs; }

class InputEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The member start was computed when the fixture was constructed, before this line runs,
        // so both now hold the same time. For the first test that is 1,000,000 + 100,000 =
        // 1,100,000.
        clockMs += 100000;
        platformHooks.milliseconds = ReadClock;
        SetShellLink(&shell);
    }
    void TearDown() override
    {
        // The shell is a member of the fixture and dies with it, so the library's pointer to it
        // has to be dropped first.
        SetShellLink(nullptr);
        platformHooks = PlatformHooks();
    }
    // Times are relative to start. The last two arguments of the send call are right button and
    // button down, so false, true is a left press.
    void LeftDown(u32 atMs, i32 x, i32 y)
    {
        clockMs = start + atMs;
        SendMouseButtonEvent(AsWindow(mainWindow), x, y, false, true);
    }
    bool LastPressWasDouble() const
    {
        // A double click ends with a right-button release that also carries kModDoubleClick, so
        // looking at the last event is enough even though one press then yields four events.
        return !shell.seen.empty() && (shell.seen.back().modifiers & kModDoubleClick) != 0;
    }
    // How many of the left presses sent so far were double clicks.
    int DoubleClicks() const
    {
        int n = 0;
        // The modifiers are compared as a whole. The right-button follow-ups of a double click are
        // therefore not counted, and neither would be a press made with Shift held.
        for (const Seen& s : shell.seen)
            n += s.type == kEventButtonDown && s.modifiers == (kModLeftButton | kModDoubleClick);
        return n;
    }

    RecordingShell shell;
    u32 start = clockMs + 100000;
};

TEST_F(InputEventsTest, DoubleClickNeedsTheIntervalAndTheRadius)
{
    // The limits are inclusive: 500 ms and 5 pixels still count, 501 ms and 6 pixels do not. The
    // distance is checked per axis, since (-5, 5) is about 7 pixels away in a straight line and is
    // still a double click.
    const struct {
        u32 afterMs;
        i32 dx, dy;
        bool isDouble;
    } cases[] = {
        {300, 4, 0, true},   {300, 6, 0, false}, {300, 0, -5, true}, {300, -5, 5, true},
        {300, 0, 6, false},  {500, 0, 0, true},  {501, 0, 0, false}, {0, 0, 0, true},
    };
    u32 base = 0;
    for (const auto& c : cases) {
        // The gap also outlasts the 1,000 ms block that a double click in the previous case leaves
        // behind.
        base += 10000;  // far from the previous case
        shell.seen.clear();
        LeftDown(base, 200, 200);
        EXPECT_FALSE(LastPressWasDouble());
        shell.seen.clear();
        LeftDown(base + c.afterMs, 200 + c.dx, 200 + c.dy);
        EXPECT_EQ(LastPressWasDouble(), c.isDouble)
            << c.afterMs << " ms, (" << c.dx << ", " << c.dy << ")";
    }
}

TEST_F(InputEventsTest, ADoubleClickBlocksTheNextForTwiceTheInterval)
{
    LeftDown(0, 10, 10);
    LeftDown(100, 10, 10);  // double click: blocked until 1,100
    EXPECT_EQ(DoubleClicks(), 1);
    // Blocked presses still become the last press. The one at 1,500 is a double click because it
    // is 400 ms after the blocked press at 1,100; measured from the double click at 100 it would
    // be 1,400 ms late.
    LeftDown(600, 10, 10);  // within 500 ms of the last press, but blocked
    LeftDown(1100, 10, 10); // the blocking time itself is still blocked
    EXPECT_EQ(DoubleClicks(), 1);
    LeftDown(1500, 10, 10); // past it, and 400 ms after the last press
    EXPECT_EQ(DoubleClicks(), 2);
}

TEST_F(InputEventsTest, ThreeQuickPressesGiveOneDoubleClick)
{
    LeftDown(0, 10, 10);
    LeftDown(150, 10, 10);
    // This is 150 ms after the second press and would qualify by time, but the double click at 150
    // blocks until 1,150.
    LeftDown(300, 10, 10);
    EXPECT_EQ(DoubleClicks(), 1);
}

TEST_F(InputEventsTest, ADoubleClickIsFollowedByAFixedSequence)
{
    platformHooks.isKeyDown = [](u32 key) { return key == VK_SHIFT; };
    LeftDown(0, 130, 70);
    SendMouseButtonEvent(AsWindow(mainWindow), 130, 70, false, false);
    shell.seen.clear();
    // One pixel off on both axes stays within the radius. Less the plane's origin (100, 50), the
    // point becomes (31, 21), and the follow-ups repeat it.
    LeftDown(200, 131, 71);
    // Fatal on failure, because the checks below index four entries through a raw pointer.
    ASSERT_EQ(shell.seen.size(), 4u);
    const i32 left = kModLeftButton | kModShift | kModDoubleClick;
    const i32 right = kModRightButton | kModDoubleClick;  // exactly: no key bits
    const Seen* s = shell.seen.data();
    EXPECT_EQ(s[0].type, kEventButtonDown);
    EXPECT_EQ(s[0].modifiers, left);
    EXPECT_EQ(s[1].type, kEventButtonUp);
    EXPECT_EQ(s[1].modifiers, left);
    EXPECT_EQ(s[2].type, kEventButtonDown);
    EXPECT_EQ(s[2].modifiers, right);
    EXPECT_EQ(s[3].type, kEventButtonUp);
    EXPECT_EQ(s[3].modifiers, right);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(s[i].claimed) << i;
        // Event 0 sees no update and event 3 sees three, so there is one UpdateWindow call between
        // neighbours and none for the ordinary press and release sent earlier.
        EXPECT_EQ(s[i].updatesBefore, i) << i;  // the window presented before each follow-up
        EXPECT_EQ(s[i].plane, AsPlane(tablePlane));
        EXPECT_EQ(s[i].x, 31);
        EXPECT_EQ(s[i].y, 21);
    }
}

TEST_F(InputEventsTest, TheRightButtonNeverTakesPartInADoubleClick)
{
    clockMs = start;
    // The right press must not be remembered as a first press, or the left press 100 ms later at
    // the same point would be a double click. The second right press checks the other direction,
    // 100 ms after a left one.
    SendMouseButtonEvent(AsWindow(mainWindow), 10, 10, true, true);
    LeftDown(100, 10, 10);
    EXPECT_FALSE(LastPressWasDouble());
    clockMs = start + 200;
    SendMouseButtonEvent(AsWindow(mainWindow), 10, 10, true, true);
    EXPECT_EQ(shell.seen.back().modifiers, kModRightButton);
    EXPECT_EQ(DoubleClicks(), 0);
}

TEST_F(InputEventsTest, DoubleClicksCanBeTurnedOff)
{
    shell.doubleClicks = false;
    LeftDown(0, 10, 10);
    LeftDown(100, 10, 10);
    LeftDown(200, 10, 10);
    // With the switch off there are no follow-ups either, so three presses give exactly three
    // events.
    ASSERT_EQ(shell.seen.size(), 3u);
    for (const Seen& s : shell.seen)
        EXPECT_EQ(s.modifiers, kModLeftButton);
}

TEST_F(InputEventsTest, ButtonEventsGoToTheirPlaneInItsCoordinates)
{
    // A right-button release. (150, 80) less the plane's origin (100, 50) gives (50, 30).
    SendMouseButtonEvent(AsWindow(mainWindow), 150, 80, true, false);
    ASSERT_EQ(shell.seen.size(), 1u);
    EXPECT_EQ(shell.seen[0].type, kEventButtonUp);
    EXPECT_EQ(shell.seen[0].modifiers, kModRightButton);
    EXPECT_EQ(shell.seen[0].x, 50);
    EXPECT_EQ(shell.seen[0].y, 30);
    shell.noPlane = true;
    SendMouseButtonEvent(AsWindow(mainWindow), 150, 80, false, true);
    // The count stays at 1 in both cases below the first: without a plane the event is dropped,
    // and without a linked shell the call returns having sent nothing.
    EXPECT_EQ(shell.seen.size(), 1u);
    SetShellLink(nullptr);
    SendMouseButtonEvent(AsWindow(mainWindow), 150, 80, false, true);
    EXPECT_EQ(shell.seen.size(), 1u);
}

TEST_F(InputEventsTest, MouseMovesAreSentOnlyWhenThePositionChanges)
{
    // Static, so that a repeated run of this test in the same process moves on from 303 to 306
    // instead of returning to a position the library already remembers.
    static i32 x = 300;
    x += 3;  // a point no earlier move went to
    platformHooks.isKeyDown = [](u32 key) { return key == VK_CONTROL; };
    SendMouseMoveEvent(x, 40);
    SendMouseMoveEvent(x, 40);
    SendMouseMoveEvent(x, 41);
    ASSERT_EQ(shell.seen.size(), 2u);
    EXPECT_EQ(shell.seen[0].type, kEventMouseMove);
    // Moves go to the main plane; button events go to the plane that GetEventPlane finds.
    EXPECT_EQ(shell.seen[0].plane, AsPlane(mainPlane));
    EXPECT_EQ(shell.seen[0].modifiers, kModControl);
    EXPECT_EQ(shell.seen[1].y, 41);
    // The next point is new, so the missing room is what drops this move, not the check for a
    // repeated position.
    shell.hasRoom = false;
    SendMouseMoveEvent(x, 42);
    EXPECT_EQ(shell.seen.size(), 2u);
}

TEST_F(InputEventsTest, WheelEventsOfAnotherWindowsPlaneAreDropped)
{
    SendMouseWheelEvent(AsWindow(mainWindow), 120, 60, -240);
    ASSERT_EQ(shell.seen.size(), 1u);
    EXPECT_EQ(shell.seen[0].type, kEventWheel);
    EXPECT_EQ(shell.seen[0].wheelDelta, -240);
    EXPECT_EQ(shell.seen[0].x, 20);
    EXPECT_EQ(shell.seen[0].y, 10);
    // The window asked for (null here) does not own the plane found.
    SendMouseWheelEvent(nullptr, 120, 60, 120);
    EXPECT_EQ(shell.seen.size(), 1u);
    // Window and plane owner agree again here, so the event is delivered and the count rises to 2.
    SendMouseWheelEvent(AsWindow(otherWindow), 5, 5, 120);
    EXPECT_EQ(shell.seen.size(), 2u);
    EXPECT_EQ(shell.seen[1].plane, AsPlane(otherPlane));
}

TEST_F(InputEventsTest, KeyEvents)
{
    // With both flags false the event is a key press. Codes 3, 8 (VK_BACK), 13 and 26 carry
    // kModControl although no key hook is installed yet, so the bit follows from the code itself.
    const struct {
        u8 character;
        bool down, up;
        i32 type, modifiers;
    } cases[] = {
        {3, false, false, kEventKeyPress, kModControl},   // Ctrl+C
        {13, false, false, kEventKeyPress, kModControl},  // Enter
        {26, false, false, kEventKeyPress, kModControl},
        {'a', false, false, kEventKeyPress, 0},
        {0xE9, false, false, kEventKeyPress, 0},  // passed through unchanged
        {'a', true, false, kEventKeyDown, 0},
        {VK_BACK, false, true, kEventKeyUp, kModControl},
        {'A', false, true, kEventKeyUp, 0},
    };
    for (const auto& c : cases) {
        shell.seen.clear();
        SendKeyEvent(AsWindow(mainWindow), c.character, c.down, c.up);
        ASSERT_EQ(shell.seen.size(), 1u);
        const Seen& s = shell.seen[0];
        EXPECT_EQ(s.type, c.type) << int(c.character);
        EXPECT_EQ(s.keyCode, c.character);
        EXPECT_EQ(s.modifiers, c.modifiers) << int(c.character);
        EXPECT_EQ(s.x, 0);  // key events are built at (0, 0), whatever the plane
        EXPECT_EQ(s.y, 0);
        EXPECT_EQ(s.plane, AsPlane(tablePlane));
    }
    platformHooks.isKeyDown = [](u32 key) { return key == VK_MENU; };
    shell.seen.clear();
    SendKeyEvent(AsWindow(mainWindow), 'x', false, false);
    EXPECT_EQ(shell.seen[0].modifiers, kModAlt);
    shell.noPlane = true;
    SendKeyEvent(AsWindow(mainWindow), 'x', false, false);
    // The list was not cleared after the Alt case, so 1 means that the second call sent nothing.
    EXPECT_EQ(shell.seen.size(), 1u);
}

TEST_F(InputEventsTest, NavigationKeys)
{
    // The keys are translated to small codes of their own. Codes 1 to 8 do not bring kModControl
    // with them; of these keys VK_BACK alone has it.
    const struct {
        u32 key;
        u8 code;
    } table[] = {{VK_UP, 1},   {VK_DOWN, 2}, {VK_LEFT, 3}, {VK_RIGHT, 4}, {VK_HOME, 5},
                 {VK_END, 6},  {VK_PRIOR, 7}, {VK_NEXT, 8}, {VK_BACK, 22}, {VK_DELETE, 23}};
    for (const auto& t : table) {
        shell.seen.clear();
        SendNavigationKeyEvent(AsWindow(mainWindow), t.key, false, false);
        SendNavigationKeyEvent(AsWindow(mainWindow), t.key, true, false);
        ASSERT_EQ(shell.seen.size(), 2u);
        const i32 modifiers = kModNavigation | (t.key == VK_BACK ? kModControl : 0);
        EXPECT_EQ(shell.seen[0].type, kEventKeyPress);
        EXPECT_EQ(shell.seen[1].type, kEventKeyDown);
        for (const Seen& s : shell.seen) {
            EXPECT_EQ(s.keyCode, t.code) << t.key;
            EXPECT_EQ(s.modifiers, modifiers) << t.key;
        }
    }
    shell.seen.clear();
    SendNavigationKeyEvent(AsWindow(mainWindow), VK_F1, true, false);
    SendNavigationKeyEvent(AsWindow(mainWindow), 'A', false, false);
    // Keys outside the table are ignored, not passed on under their own code.
    EXPECT_TRUE(shell.seen.empty());
}

TEST_F(InputEventsTest, RefreshMousePositionSendsTheCursorInDrawingAreaCoordinates)
{
    // Static for two reasons: a lambda without captures can read it, and a repeated run gets a new
    // position.
    static i32 screenX = 1000;
    screenX += 7;  // a point no earlier move went to
    platformHooks.getCursorPoint = [](i32* x, i32* y) {
        *x = screenX;
        *y = 500;
    };
    platformHooks.screenPointToClient = [](i32* x, i32* y) {
        *x -= 300;
        *y -= 200;
    };
    platformHooks.getDrawingAreaOffset = [](i32* x, i32* y) {
        *x = 20;
        *y = 10;
    };
    // First run: screen (1007, 500) becomes client (707, 300), and less the offset (20, 10) that
    // is (687, 290).
    RefreshMousePosition();
    ASSERT_EQ(shell.seen.size(), 1u);
    EXPECT_EQ(shell.seen[0].type, kEventMouseMove);
    EXPECT_EQ(shell.seen[0].x, screenX - 320);
    EXPECT_EQ(shell.seen[0].y, 290);
}

TEST(VekEvent, StartsEmpty)
{
    vekEvent e;
    EXPECT_FALSE(e.claimed);
    // The bitwise or is zero only when all six fields are zero.
    EXPECT_EQ(e.x | e.y | e.wheelDelta | e.keyCode | e.type | e.modifiers, 0);
    EXPECT_EQ(e.plane, nullptr);
}

}  // namespace
