// Scripts driven by the shell's cycle on a clock the test moves one tick at a time.
#include "ShellFixture.h"
#include "veklib/vekScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

std::vector<std::string> cycleLog;

namespace {

// Logs every state it enters with the game time, then does the test's work for that state.
class RecordingScript : public vekScript {
public:
    explicit RecordingScript(vekScript* caller = nullptr) : vekScript(caller) {}
    void HandleState() override
    {
        visits.emplace_back(GetState(), VEKshell->GetTime());
        // The handler may delete this script: it runs from a copy that outlives the member.
        if (auto handler = onState)
            handler(*this);
    }
    // The game time at which the script last entered the state, or -1.
    i32 TimeOf(i32 state) const
    {
        for (auto it = visits.rbegin(); it != visits.rend(); ++it)
            if (it->first == state)
                return it->second;
        return -1;
    }

    std::vector<std::pair<i32, i32>> visits;
    std::function<void(RecordingScript&)> onState;
};

class ScriptTest : public ::testing::Test {
protected:
    ScriptTest()
    {
        cycleLog.clear();
        app.SetTick(3600);
        shell.Doit();  // the first reading
    }
    void RunTicks(i32 count)
    {
        for (i32 i = 0; i < count; ++i) {
            app.SetTick(app.Tick() + 1);
            shell.Doit();
        }
    }

    CycleApplication app;
    TestShell shell;
};

TEST_F(ScriptTest, WaitsCountTicksAndSeconds)
{
    struct Case {
        const char* name;
        std::function<void(vekScript&)> inStateTwo;
        i32 expectedDelay;  // ticks from state 2 to state 5; -1: never
    };
    const std::vector<Case> cases = {
        {"30 ticks", [](vekScript& s) { s.SetValueAndWait(5, 30); }, 30},
        {"2 seconds", [](vekScript& s) { s.SetValueAndWaitSeconds(5, 2); }, 120},
        {"no wait", [](vekScript& s) { s.SetValueAndWait(5, -1); }, -1},
        {"zero ticks", [](vekScript& s) { s.SetValueAndWait(5, 0); }, 1},
        {"wait then cancel", [](vekScript& s) { s.SetValueAndWait(5, 10); s.CancelWait(); }, -1},
        {"WaitSeconds", [](vekScript& s) { s.SetValue(5); s.WaitSeconds(1); }, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* script = new RecordingScript;
        script->onState = [&c](RecordingScript& s) {
            if (s.GetState() == 0)
                s.SetValueAndWait(2, 1);
            else if (s.GetState() == 2)
                c.inStateTwo(s);
        };
        shell.SetScript(script);
        RunTicks(200);
        const i32 two = script->TimeOf(2), five = script->TimeOf(5);
        ASSERT_NE(two, -1);
        if (c.expectedDelay < 0) {
            EXPECT_EQ(five, -1);
            EXPECT_EQ(script->GetState(), 2);
            EXPECT_EQ(script->GetValue(), 5);
        } else {
            EXPECT_EQ(five - two, c.expectedDelay);
        }
        shell.SetScript(nullptr);
    }
}

TEST_F(ScriptTest, StateZeroRunsInTheTickTheScriptIsAttachedWhenItsOwnerComesLater)
{
    auto* script = new RecordingScript;
    shell.SetScript(script);  // between ticks: the next tick's shell script runs it
    RunTicks(1);
    ASSERT_EQ(script->visits.size(), 1u);
    EXPECT_EQ(script->visits[0], std::make_pair(0, static_cast<i32>(app.Tick())));
}

TEST_F(ScriptTest, ASubScriptIsCuedInsteadOfItsParentAndHoldsItsParentsWait)
{
    auto* parent = new RecordingScript;
    parent->onState = [](RecordingScript& s) {
        if (s.GetState() == 0)
            s.SetValueAndWait(1, 3);
    };
    shell.SetScript(parent);
    RunTicks(1);
    auto* sub = new RecordingScript;
    sub->onState = [](RecordingScript& s) { s.SetValueAndWait(s.GetState() + 10, -1); };
    parent->SetSubScript(sub);
    EXPECT_EQ(sub->GetClient(), parent);
    RunTicks(10);  // the sub-script's state 0 ran; the parent's wait of 3 did not advance
    EXPECT_EQ(parent->visits.size(), 1u);
    EXPECT_EQ(sub->visits.size(), 1u);
    parent->Cue();  // reaches the innermost script
    EXPECT_EQ(parent->visits.size(), 1u);
    ASSERT_EQ(sub->visits.size(), 2u);
    EXPECT_EQ(sub->visits[1].first, 10);

    parent->SetSubScript(nullptr);
    RunTicks(1);  // the parent's own wait had long passed
    EXPECT_EQ(parent->TimeOf(1), static_cast<i32>(app.Tick()));
}

TEST_F(ScriptTest, DeletingACalledScriptWakesItsCallerIntoItsValue)
{
    auto* caller = new RecordingScript;
    RecordingScript* callee = nullptr;
    caller->onState = [&callee](RecordingScript& s) {
        if (s.GetState() == 0) {
            // A call: the caller waits with no wait of its own.
            s.SetValueAndWait(7, -1);
            callee = new RecordingScript(&s);
        }
    };
    shell.SetScript(caller);
    RunTicks(1);
    ASSERT_NE(callee, nullptr);
    EXPECT_EQ(caller->GetCallee(), callee);
    EXPECT_EQ(callee->GetCaller(), caller);
    RunTicks(20);
    EXPECT_EQ(caller->TimeOf(7), -1);

    delete callee;
    EXPECT_EQ(caller->GetCallee(), nullptr);
    RunTicks(1);
    EXPECT_EQ(caller->TimeOf(7), static_cast<i32>(app.Tick()));

    // A caller deleted first leaves its callee with nobody to wake.
    auto* orphan = new RecordingScript(caller);
    shell.SetScript(nullptr);
    EXPECT_EQ(orphan->GetCaller(), nullptr);
    delete orphan;
}

TEST_F(ScriptTest, CalledScriptsThatOutliveTheirCallerWakeNobody)
{
    // Two calls of one caller: the caller dies first, then each called script ends.
    auto* caller = new RecordingScript;
    auto* first = new RecordingScript(caller);
    auto* second = new RecordingScript(caller);
    EXPECT_EQ(caller->GetCallee(), second);
    delete caller;
    EXPECT_EQ(first->GetCaller(), nullptr);
    EXPECT_EQ(second->GetCaller(), nullptr);
    delete first;
    delete second;
}

TEST_F(ScriptTest, ASubScriptDeletedByAnotherHandLeavesItsParentRunning)
{
    auto* parent = new RecordingScript;
    parent->onState = [](RecordingScript& s) {
        if (s.GetState() == 0)
            s.SetValueAndWait(2, -1);
    };
    shell.SetScript(parent);
    RunTicks(1);
    auto* sub = new RecordingScript;
    sub->onState = [](RecordingScript& s) { s.SetValueAndWait(s.GetState() + 1, 5); };
    parent->SetSubScript(sub);
    RunTicks(2);
    delete sub;
    EXPECT_EQ(parent->GetSubScript(), nullptr);
    RunTicks(10);
    parent->Cue();
    EXPECT_EQ(parent->TimeOf(2), static_cast<i32>(app.Tick()));
}

TEST_F(ScriptTest, AReferenceReadsNullOnceItsScriptIsGone)
{
    auto* held = new RecordingScript;
    auto* other = new RecordingScript;
    vekScriptRef ref = held;
    vekScriptRef copy = ref;
    vekScriptRef assigned;
    assigned = copy;
    copy = other;
    {
        vekScriptRef shortLived = held;  // leaves the holders as it ends
    }
    EXPECT_EQ(ref.Get(), held);
    EXPECT_EQ(assigned.Get(), held);
    delete held;
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(assigned.Get(), nullptr);
    EXPECT_EQ(copy.Get(), other);
    delete other;
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST_F(ScriptTest, AScriptThatDeletesItselfInItsHandlerIsSafe)
{
    auto* caller = new RecordingScript;
    caller->onState = [](RecordingScript& s) {
        if (s.GetState() == 0)
            s.SetValueAndWait(3, -1);
    };
    shell.SetScript(caller);
    RunTicks(1);

    // A sub-script whose state removes it through its parent; the calls it returns through
    // (its state change, its cue, its Doit and its parent's) still stand on its memory.
    auto* sub = new RecordingScript;
    i32 pendingInside = -1, wakeOfCaller = -1;
    sub->onState = [&](RecordingScript& s) {
        if (s.GetState() != 0)
            return;
        caller->SetSubScript(nullptr);  // deletes s
        pendingInside = vekScript::PendingFrees();
        wakeOfCaller = caller->GetWakeTick();
    };
    caller->SetSubScript(sub);
    RunTicks(1);
    EXPECT_EQ(pendingInside, 1);
    EXPECT_EQ(wakeOfCaller, 0);  // a sub-script is no call: nobody is woken
    EXPECT_EQ(vekScript::PendingFrees(), 0);
    EXPECT_EQ(caller->GetSubScript(), nullptr);

    // A called script that deletes itself wakes its caller at once, inside its own handler.
    RecordingScript* callee = new RecordingScript(caller);
    callee->onState = [&](RecordingScript& s) {
        delete &s;
        wakeOfCaller = caller->GetWakeTick();
        pendingInside = vekScript::PendingFrees();
    };
    callee->Init(nullptr);
    RunTicks(1);  // nobody runs the callee; cue it from outside, as an animation's end would
    callee->Cue();
    EXPECT_EQ(wakeOfCaller, VEKshell->GetTime());
    EXPECT_EQ(pendingInside, 1);
    EXPECT_EQ(vekScript::PendingFrees(), 0);
    RunTicks(1);
    EXPECT_EQ(caller->TimeOf(3), static_cast<i32>(app.Tick()));

    // The shell's own script replaced from inside its handler.
    auto* first = new RecordingScript;
    auto* second = new RecordingScript;
    first->onState = [&](RecordingScript&) { VEKshell->SetScript(second); };
    shell.SetScript(first);
    RunTicks(2);
    EXPECT_EQ(shell.GetScript(), second);
    EXPECT_EQ(second->visits.size(), 1u);
}

TEST_F(ScriptTest, NothingRunsWhileTheShellIsQuitting)
{
    auto* script = new RecordingScript;
    script->onState = [](RecordingScript& s) {
        if (s.GetState() == 0)
            s.SetValueAndWait(1, 2);
    };
    shell.SetScript(script);
    RunTicks(1);
    shell.Quit(true);
    RunTicks(5);
    script->Cue();
    EXPECT_EQ(script->visits.size(), 1u);
    EXPECT_EQ(script->GetState(), 0);
}

TEST_F(ScriptTest, AWaitSetInTheFirstRoomsFirstTickIsNotLost)
{
    shell.Init();
    RecordingScript* roomScript = nullptr;
    shell.makeRoom = [&roomScript](i32) {
        auto* room = new LoggingRoom;
        roomScript = new RecordingScript;
        roomScript->onState = [](RecordingScript& s) {
            if (s.GetState() == 0)
                s.SetValueAndWait(1, 10);
        };
        room->SetScript(roomScript);
    };
    shell.NewRoom(1000);  // as the shell's initialisation asks for the first room
    RunTicks(1);
    ASSERT_NE(roomScript, nullptr);
    const i32 first = static_cast<i32>(app.Tick());
    EXPECT_EQ(roomScript->TimeOf(0), first);  // attached in the tick, run later in the same tick
    RunTicks(10);
    EXPECT_EQ(roomScript->TimeOf(1), first + 10);
}

}  // namespace
