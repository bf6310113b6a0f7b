// The shell's cycle on a clock the test sets: how many ticks run, with which game times, what
// happens between them, and how events and quitting are routed.
#include "ShellFixture.h"
#include "base/Util.h"
#include "veklib/platform/QuitSignal.h"
#include "veklib/platform/null/NullWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

// Every test starts right after a cycle at tick 3600 in room 1000, with an empty cycleLog.
// cycleLog and engineSwitches are globals that outlive the fixture, so they are reset here rather
// than inherited from the test before.
class CycleTest : public ::testing::Test {
protected:
    CycleTest()
    {
        cycleLog.clear();
        engineSwitches = vekEngineSwitches();
        shell.Init();
        // The factory must be in place before the first cycle, because NewRoom only leaves a
        // request that shell.Doit() carries out. The tests later reach the room through
        // currentRoom.
        shell.makeRoom = [](i32) { new LoggingRoom; };
        shell.NewRoom(1000);
        app.SetTick(3600);
        shell.Doit();
        // Drops whatever the first cycle logged, so that a test sees its own ticks alone.
        cycleLog.clear();
    }
    ~CycleTest() override { engineSwitches = vekEngineSwitches(); }

    // The game times the room's per-tick work saw in one cycle at the given reading.
    std::vector<std::string> CycleAt(u32 tick)
    {
        cycleLog.clear();
        app.SetTick(tick);
        shell.Doit();
        return cycleLog;
    }
    // Rooms(3601, 2) gives "room 3601" and "room 3602". It is static so that the captureless
    // lambdas in the step table can call it.
    static std::vector<std::string> Rooms(i32 from, i32 count)
    {
        std::vector<std::string> lines;
        for (i32 i = 0; i < count; ++i)
            lines.push_back("room " + std::to_string(from + i));
        return lines;
    }

    // app is built before shell and destroyed after it; keep this order, since the shell's cycles
    // run on app's clock.
    CycleApplication app;
    TestShell shell;
};

TEST_F(CycleTest, TicksRunPerCycleFollowTheClock)
{
    struct Step {
        const char* name;
        i32 delta;  // ticks since the last cycle's reading
        // A plain function pointer: the lambdas may not capture, so each gets the reading as its
        // argument.
        std::vector<std::string> (*expected)(i32 reading);
    };
    // The steps build on each other, so their order matters. From 3600 the readings are 3600,
    // 3601, 3606, 3666, 3727, 3927, 3917 and 3919. The step of 60 logs 3607 to 3666, while the
    // step of 61 logs 3727 alone.
    const Step steps[] = {
        {"same tick: pump only", 0, [](i32) { return std::vector<std::string>{}; }},
        {"one tick", 1, [](i32 r) { return Rooms(r, 1); }},
        {"five ticks in order", 5, [](i32 r) { return Rooms(r - 4, 5); }},
        {"sixty are caught up", 60, [](i32 r) { return Rooms(r - 59, 60); }},
        {"61 count as one", 61, [](i32 r) { return Rooms(r, 1); }},
        {"200 count as one", 200, [](i32 r) { return Rooms(r, 1); }},
        {"a step back counts as one", -10, [](i32 r) { return Rooms(r, 1); }},
        {"then on from there", 2, [](i32 r) { return Rooms(r - 1, 2); }},
    };
    i32 reading = static_cast<i32>(app.Tick());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        reading += step.delta;
        EXPECT_EQ(CycleAt(static_cast<u32>(reading)), step.expected(reading));
        // The game time lands on the reading even when the ticks between were dropped or the clock
        // went back.
        EXPECT_EQ(shell.GetTime(), reading);
    }
}

TEST_F(CycleTest, AnIdleCycleWaitsForInputUntilTheNextTickAndPumps)
{
    const u32 tick = app.Tick();
    app.waits.clear();
    const int pumps = app.pumps;
    // Compared after the cycle to show that waiting and pumping did not count as a doit.
    const i32 doits = doitCount;
    // At the first millisecond of a tick the next begins 16 or 17 ms later.
    EXPECT_TRUE(CycleAt(tick).empty());
    ASSERT_EQ(app.waits.size(), 1u);
    EXPECT_EQ(app.waits[0], CycleApplication::MillisecondsOfTick(tick + 1) - CycleApplication::MillisecondsOfTick(tick));
    EXPECT_EQ(app.pumps, pumps + 1);
    EXPECT_EQ(doitCount, doits);
    // Later in the tick the wait is shorter, but never zero while the tick lasts.
    app.waits.clear();
    // Puts the clock on the last millisecond of the same tick: still no tick to run, but only 1 ms
    // left to wait.
    app.clock.SetMilliseconds(CycleApplication::MillisecondsOfTick(tick + 1) - 1);
    shell.Doit();
    ASSERT_EQ(app.waits.size(), 1u);
    EXPECT_EQ(app.waits[0], 1u);
    // A cycle that runs ticks pumps once at its end and does not wait.
    app.waits.clear();
    EXPECT_EQ(CycleAt(tick + 1).size(), 1u);
    EXPECT_TRUE(app.waits.empty());
}

TEST_F(CycleTest, RunFullSpeedRunsATickEveryCycleEndingOnTheReading)
{
    engineSwitches.runFullSpeed = true;
    const i32 tick = static_cast<i32>(app.Tick());
    EXPECT_EQ(CycleAt(static_cast<u32>(tick)), Rooms(tick, 1));
    // The reading has not moved, so without the switch this second cycle would log nothing. With
    // it the same game time is run again instead of running ahead of the clock.
    EXPECT_EQ(CycleAt(static_cast<u32>(tick)), Rooms(tick, 1));
    EXPECT_EQ(shell.GetTime(), tick);
    EXPECT_TRUE(app.waits.empty());
}

TEST_F(CycleTest, NewRoomTakesEffectAtTheStartOfTheNextTickBeforeTheShellScript)
{
    class LoggingScript : public vekScript {
        void HandleState() override
        {
            cycleLog.push_back("script " + std::to_string(VEKshell->GetTime()));
            // Stays in state 0 with no delay, so the script logs once in each tick; the expected
            // list has it at both tick + 1 and tick + 2.
            SetValueAndWait(0, 0);
        }
    };
    shell.SetScript(new LoggingScript);
    const i32 tick = static_cast<i32>(app.Tick());
    LoggingRoom* room = static_cast<LoggingRoom*>(currentRoom);
    room->onDoit = [this] {
        // The clock already reads tick + 2 while the cycle is still catching up tick + 1. The
        // condition therefore holds in the first of the two ticks, and the request is made in the
        // middle of a cycle.
        if (VEKshell->GetTime() == static_cast<i32>(app.Tick()) - 1)
            shell.NewRoom(19);
    };
    const std::vector<std::string> expected = {
        "script " + std::to_string(tick + 1), "room " + std::to_string(tick + 1),
        "switch 19 at " + std::to_string(tick + 2), "script " + std::to_string(tick + 2),
        "room " + std::to_string(tick + 2),
    };
    EXPECT_EQ(CycleAt(static_cast<u32>(tick + 2)), expected);
    EXPECT_EQ(shell.GetCurrentRoomNum(), 19);
    EXPECT_EQ(shell.GetPrevRoomNum(), 1000);
    // -1 means that no room change is pending: the switch has used up the request.
    EXPECT_EQ(shell.GetNewRoomNum(), -1);
}

TEST_F(CycleTest, WithADialogOnlyTheDialogAndTheRoomsModalWorkRun)
{
    // The first argument makes the plane a dialog; the tests below pass false and get an ordinary
    // plane.
    auto* dialog = new vekPlane(true, shell.pMainPlane, 200, 100);
    dialog->Open();
    ASSERT_EQ(shell.GetDialog(), dialog);
    const i32 tick = static_cast<i32>(app.Tick());
    EXPECT_EQ(CycleAt(static_cast<u32>(tick + 1)), std::vector<std::string>{"modal " + std::to_string(tick + 1)});
    dialog->Close();
    EXPECT_EQ(shell.GetDialog(), nullptr);
    EXPECT_EQ(CycleAt(static_cast<u32>(tick + 2)), Rooms(tick + 2, 1));
    // The plane was closed, not disposed, so the test still has to delete it.
    delete dialog;
}

TEST_F(CycleTest, ADisposedPlaneIsPresentedThenDeletedAtTheEndOfItsTick)
{
    auto* window = static_cast<NullWindow*>(shell.pMainPlane->GetWindow());
    ASSERT_NE(window, nullptr);
    auto* child = new vekPlane(false, shell.pMainPlane, 100, 50);
    child->SetBackgroundColor(0xFF00FF00u);
    child->Open();
    const i32 tick = static_cast<i32>(app.Tick());
    // This cycle gets the opening of the child over with, so that after ClearPresented only the
    // area uncovered by closing it is counted.
    CycleAt(static_cast<u32>(tick + 1));
    ASSERT_EQ(shell.GetPlaneCount(), 2);
    window->ClearPresented();
    child->Dispose();  // closing it invalidates its area
    // Dispose only marks the plane; it still counts until the next cycle has run. After that cycle
    // child points to a deleted object and must not be used.
    EXPECT_EQ(shell.GetPlaneCount(), 2);
    CycleAt(static_cast<u32>(tick + 2));
    EXPECT_EQ(shell.GetPlaneCount(), 1);
    EXPECT_EQ(window->GetPresentedArea(), 100 * 50);
}

TEST_F(CycleTest, PlaneAtFindsTheTopOpenPlaneUnderThePointEdgesIncluded)
{
    VWindow* window = shell.pMainPlane->GetWindow();
    auto* child = new vekPlane(false, shell.pMainPlane, 100, 50);
    child->MoveTo(200, 100);
    EXPECT_EQ(shell.PlaneAt(250, 120, window), shell.pMainPlane);  // closed planes do not count
    child->Open();
    EXPECT_EQ(shell.PlaneAt(250, 120, window), child);
    // The child covers x 200 to 300 and y 100 to 150 with both ends included, so 300 hits and 301
    // misses.
    EXPECT_EQ(shell.PlaneAt(300, 150, window), child);  // right and bottom edges belong to it
    EXPECT_EQ(shell.PlaneAt(301, 150, window), shell.pMainPlane);
    EXPECT_EQ(shell.PlaneAt(-50, -50, window), shell.pMainPlane);  // outside every plane
    NullWindow other;
    // The point lies in the child, but in another window. The search then falls back to the main
    // plane, as it does for a point outside every plane.
    EXPECT_EQ(shell.PlaneAt(250, 120, &other), shell.pMainPlane);
    shell.SetCapturePlane(child);
    // Capture overrides the position: (0, 0) is not inside the child.
    EXPECT_EQ(shell.GetEventPlane(0, 0, window), child);
    // Released before the delete, or the shell would keep a pointer to a dead plane.
    shell.SetCapturePlane(nullptr);
    delete child;
}

TEST(ShellQuit, AsksAndLeavesThroughTheExitRoom)
{
    struct Case {
        const char* name;
        i32 room;
        const char* answer;
        bool force;
        bool quitting;  // the flag is set
        bool leaving;   // Quit's answer
    };
    // The force row answers "7" on purpose: if the question were asked, the No would keep the
    // shell running and the row would fail.
    const Case cases[] = {
        {"Yes in a game room moves to the exit room", 3, "6", false, false, true},
        {"No changes nothing", 3, "7", false, false, false},
        {"Yes in the exit room ends the program", 1100, "6", false, true, true},
        {"force ends at once", 3, "7", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quit and leave flags stay set in a shell, so each row gets a new application and
        // shell.
        CycleApplication app;
        TestShell quitting;
        quitting.SetCurrentRoomNum(c.room);
        ScopedEnv answer("ZELBO_MESSAGEBOX_ANSWER", c.answer);
        EXPECT_EQ(quitting.Quit(c.force), c.leaving);
        EXPECT_EQ(quitting.IsQuitting(), c.quitting);
        EXPECT_EQ(quitting.IsLeaving(), c.leaving);
        // Only leaving without quitting requests room 1100. The first row gives 1100, the other
        // three -1.
        EXPECT_EQ(quitting.GetNewRoomNum(), c.leaving && !c.quitting ? 1100 : -1);
    }
}

TEST_F(CycleTest, RunEndsAfterTheCycleInWhichTheTickHookQuits)
{
    shell.SetQuitAfterTicks(3);
    u32 tick = app.Tick();
    // Without this the clock would stand still, no tick would run and Run would not return.
    app.onPump = [&] { app.SetTick(++tick); };  // each pump finds the next tick
    cycleLog.clear();
    shell.Run();
    EXPECT_TRUE(shell.IsQuitting());
    EXPECT_EQ(cycleLog.size(), 3u);
}

TEST_F(CycleTest, AQuitSignalEndsRunAtTheNextTickWithoutAQuestion)
{
    // Must come before the raise, since the default action of SIGTERM would end the test process.
    InstallQuitSignalHandlers();
    u32 tick = app.Tick();
    int pumps = 0;
    // The first cycle has no tick to run and its pump moves to 3601. The second runs 3601 and its
    // pump raises the signal at 3602. The third runs 3602 and ends Run.
    app.onPump = [&] {
        app.SetTick(++tick);
        if (++pumps == 2)
            std::raise(SIGTERM);
    };
    cycleLog.clear();
    // Asked, the question would be answered No.
    ScopedEnv answer("ZELBO_MESSAGEBOX_ANSWER", "7");
    shell.Run();
    EXPECT_TRUE(shell.IsQuitting());
    // One tick before the signal came with the second pump, one after it.
    EXPECT_EQ(cycleLog.size(), 2u);
    // The pending signal and the handlers belong to the whole process; left behind, they would
    // reach into later tests.
    ClearQuitSignal();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

TEST_F(CycleTest, KeyEventsGoToTheKeyFocusAheadOfTheRoom)
{
    struct Focus : vekFeature {
        void HandleEvent(vekEvent* event) override { types.push_back(event->type); }
        std::vector<i32> types;
    } focus;
    shell.SetKeyFocus(&focus);
    for (i32 type : {kEventKeyPress, kEventKeyDown, kEventKeyUp, kEventButtonDown, kEventMouseMove}) {
        vekEvent event;
        event.type = type;
        event.plane = shell.pMainPlane;
        shell.HandleEvent(&event);
    }
    EXPECT_EQ(focus.types, (std::vector<i32>{kEventKeyPress, kEventKeyDown, kEventKeyUp}));
    // focus lives on this function's stack and the shell outlives it, so the pointer is taken back
    // before it dangles.
    shell.SetKeyFocus(nullptr);
}

TEST(FrameRateLine, ReportsDoitsPerSecondTheRedrawModeAndOverdraw)
{
    char line[128];
    // 60 doits in 60 ticks make 60 a second, and 2500 drawn for 1000 redrawn is 250 percent.
    FormatFrameRateLine(line, sizeof line, 60, 60, false, 1000, 2500);
    EXPECT_STREQ(line, "60 doits.   ODDR 250");
    // 45 doits in 90 ticks are 45 * 60 / 90 = 30 a second. The zero would be the divisor of the
    // overdraw, hence the special case.
    FormatFrameRateLine(line, sizeof line, 45, 90, true, 0, 300);  // nothing redrawn: overdraw 0
    EXPECT_STREQ(line, "30 doits.   ODFS 0");
}

}  // namespace

namespace {

TEST(FormatTextWithStrings, FillsOnlyStringPlacesAndCuts)
{
    struct Row {
        const char* format;
        const char* first;
        const char* second;
        // The size counts the terminating zero: 7 leaves room for the six characters of "a long".
        // No row may exceed the 256 bytes of the buffer below.
        i32 size;
        const char* expected;
    };
    const Row rows[] = {
        {"Do you really want to leave %s?", "Zelbo Card Games", "", 128, "Do you really want to leave Zelbo Card Games?"},
        {"%s - %s", "Zelbo Card Games 5", "Anna", 256, "Zelbo Card Games 5 - Anna"},
        {"100%% %s", "sure", "", 64, "100% sure"},
        // Anything else stays as it stands: a damaged text cannot read or write memory.
        {"%n%d %x %s %s %s", "a", "b", 64, "%n%d %x a b %s"},
        {"%s", "a long title", "", 7, "a long"},
        {"%", "a", "", 8, "%"},
    };
    for (const Row& row : rows) {
        char buffer[256];
        FormatTextWithStrings(buffer, row.size, row.format, row.first, row.second);
        EXPECT_STREQ(buffer, row.expected) << row.format;
    }
}

}  // namespace
