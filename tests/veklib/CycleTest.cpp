// Cycles: each cycler as the sequence of looks it gives a prop, tick by tick, with its cues.
#include "SceneSupport.h"

#include <functional>
#include <set>
#include <string>

#include "veklib/vekCycleLooks.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekCycleTo.h"
#include "veklib/vekProp.h"
#include "veklib/vekScript.h"

using namespace scene;

namespace {

// Runs each cycler on a prop with a simulated clock and compares what the prop shows with an
// expected sequence. The fixture's Run sets the time, lets the prop act and writes down a tick
// whenever the look changes or the cycler goes away, so one string holds the timing, the looks and
// the end. Cues to the caller are counted apart, through a script that watches for waits of 0
// ticks. Time moves only when a test sets it, which makes each step repeatable.
constexpr i32 kFourCels = 20;

// Counts every cue it is given (a wait of 0 ticks).
class CueCounter : public vekScript {
public:
    // Cyclers cue their caller through this virtual call, so the override sees each cue; it passes
    // the wait on so that the script still behaves as a normal one.
    void Wait(i32 ticks) override
    {
        if (ticks == 0)
            ++cues;
        vekScript::Wait(ticks);
    }
    int cues = 0;
};

// The look a prop starts with; the defaults are cel 0, shown, at the full level of 255.
struct Look {
    i32 cel = 0;
    bool shown = true;
    i32 level = 255;
};

class CyclerTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Four cels of equal size, so loops run over 0 to 3 and the last cel is 3.
        bank.AddCels(kFourCels, {{4, 4}, {4, 4}, {4, 4}, {4, 4}}, 50);
    }
    void TearDown() override
    {
        // The prop and a cycler it may still hold go before the scene they live in is taken down.
        prop.reset();
        SceneTest::TearDown();
    }

    // Gives "c2" for a plain look and adds "h" when hidden and "L" with the level when that is
    // below full, so a prop faded out at cel 0 reads "c0hL0".
    static std::string Describe(const vekProp& prop)
    {
        std::string s = "c" + std::to_string(prop.GetCel());
        if (prop.IsHidden())
            s += "h";
        if (prop.GetLevel() != 255)
            s += "L" + std::to_string(prop.GetLevel());
        return s;
    }

    // Starts the cycler (made at the start time) on a prop with the given look and speed, then
    // notes every tick on which the look changed or the cycler went away.
    std::string Run(std::function<vekCycle*(vekScript*)> make, Look look, i32 speed, i32 limit, int* cues)
    {
        prop = std::make_unique<vekProp>();
        prop->InitView(kFourCels, 0, 0, 1, -1);
        prop->SetCel(look.cel);
        prop->SetLevel(static_cast<u8>(look.level));
        prop->SetVisible(look.shown);
        prop->cycleSpeed = speed;
        const i32 start = 500;
        // The clock must stand at the start before the cycler is made, because its first step is
        // counted from there; ticks in the result are relative to this time.
        shell->SetTime(start);
        CueCounter caller;
        prop->SetCycle(make(&caller));
        std::string out;
        std::string last = Describe(*prop);
        // Ends with the cycler or at the limit, which is what stops the endless ones.
        for (i32 t = 1; t <= limit && prop->GetCycle(); ++t) {
            shell->SetTime(start + t);
            prop->Doit();
            const std::string now = Describe(*prop);
            // The end is noted even when the look stays the same; "4:c2 done" is a cycler that was
            // already at its goal.
            if (now != last || !prop->GetCycle()) {
                if (!out.empty())
                    out += ' ';
                out += std::to_string(t) + ":" + now + (prop->GetCycle() ? "" : " done");
                last = now;
            }
        }
        *cues = caller.cues;
        // Takes off a cycler that is still running while its caller, a local of this function, is
        // alive. The cues were read before, so this cannot change the count.
        prop->SetCycle(nullptr);
        return out;
    }

    std::unique_ptr<vekProp> prop;
};

// With speed 4 a cycler steps on ticks 4, 8, 12 and so on. Looping cyclers cue at the wrap:
// forward on ticks 16 and 32, reverse on 4 and 20, when cel 0 gives way to 3. The ones with a goal
// cue once as they end. A forward goal behind the starting cel is never met, as the prop stops at
// cel 3 and keeps its cycler.
TEST_F(CyclerTest, CelSequenceTable)
{
    struct Case {
        const char* name;
        std::function<vekCycle*(vekScript*)> make;
        Look look;
        // Ticks between two steps; a flash needs two steps for each blink, so 3 flashes at speed 4
        // end on tick 24.
        i32 speed;
        i32 limit;
        const char* expected;
        int cues;
    } cases[] = {
        {"forward loop", [](vekScript* s) { return new vekCycleForward(s); }, {0}, 4, 20,
         "4:c1 8:c2 12:c3 16:c0 20:c1", 0},
        {"forward with a cue at every wrap", [](vekScript* s) { return new vekCycleForwardWithCue(s); }, {0}, 4, 36,
         "4:c1 8:c2 12:c3 16:c0 20:c1 24:c2 28:c3 32:c0 36:c1", 2},
        {"reverse loop", [](vekScript* s) { return new vekCycleReverse(s); }, {0}, 4, 20,
         "4:c3 8:c2 12:c1 16:c0 20:c3", 0},
        {"reverse with a cue at every wrap", [](vekScript* s) { return new vekCycleReverseWithCue(s); }, {0}, 4,
         20, "4:c3 8:c2 12:c1 16:c0 20:c3", 2},
        {"a to-cycle of its own does not step", [](vekScript* s) { return new vekCycleTo(s); }, {2}, 1, 10, "", 0},
        {"forward to 3 from 1", [](vekScript* s) { return new vekCycleForwardTo(3, s); }, {1}, 4, 40,
         "4:c2 8:c3 done", 1},
        {"forward to -1 ends at cel 0", [](vekScript* s) { return new vekCycleForwardTo(-1, s); }, {2}, 4, 40,
         "4:c0 done", 1},
        {"forward to a cel behind never ends", [](vekScript* s) { return new vekCycleForwardTo(1, s); }, {2}, 4, 40,
         "4:c3", 0},
        {"forward to 0 by default", [](vekScript* s) { return new vekCycleForwardTo(s); }, {3}, 2, 40, "", 0},
        {"reverse to 1 from 3", [](vekScript* s) { return new vekCycleReverseTo(1, s); }, {3}, 4, 40,
         "4:c2 8:c1 done", 1},
        {"reverse to zero", [](vekScript* s) { return new vekCycleReverseToZero(s); }, {2}, 3, 40,
         "3:c1 6:c0 done", 1},
        {"forward to the end", [](vekScript* s) { return new vekCycleForwardToEnd(s); }, {1}, 4, 40,
         "4:c2 8:c3 done", 1},
        // A one-cel picture, or one that did not load, stands at its end from the start.
        {"forward to the cel it stands on ends at the first step",
         [](vekScript* s) { return new vekCycleForwardTo(2, s); }, {2}, 4, 40, "4:c2 done", 1},
        {"forward to the end from the last cel", [](vekScript* s) { return new vekCycleForwardToEnd(s); }, {3}, 4,
         40, "4:c3 done", 1},
        {"flash 3 times by hiding, shown at the end",
         [](vekScript* s) { return new vekCycleFlash(3, true, false, 0, s); }, {0}, 4, 60,
         "4:c0h 8:c0 12:c0h 16:c0 20:c0h 24:c0 done", 1},
        {"flash 0 times ends at once", [](vekScript* s) { return new vekCycleFlash(0, true, false, 0, s); }, {0}, 4,
         60, "1:c0 done", 1},
        {"flash by level, hidden at the end",
         [](vekScript* s) { return new vekCycleFlash(2, false, false, 100, s); }, {1}, 2, 60,
         "2:c1L100 4:c1 6:c1L100 8:c1h done", 1},
        {"endless flash", [](vekScript* s) { return new vekCycleFlash(1, true, true, 0, s); }, {0}, 4, 20,
         "4:c0h 8:c0 12:c0h 16:c0 20:c0h", 0},
        {"oscillate: each end stays two intervals", [](vekScript*) { return new vekCycleOscillate; }, {0}, 4, 36,
         "4:c1 8:c2 12:c3 20:c2 24:c1 28:c0 36:c1", 0},
        {"toggle between two cels", [](vekScript*) { return new vekCycleToggle(1, 3); }, {0}, 4, 12,
         "4:c1 8:c3 12:c1", 0},
        {"fade with step 0 never ends", [](vekScript* s) { return new vekCycleFade(s, 0, false, 1); },
         {0, true, 100}, 1, 10, "", 0},
    };
    for (const Case& c : cases) {
        // Starts at -1, a count no run can give, so a value that was not filled in fails the
        // check.
        int cues = -1;
        EXPECT_EQ(Run(c.make, c.look, c.speed, c.limit, &cues), c.expected) << c.name;
        EXPECT_EQ(cues, c.cues) << c.name;
    }
}

// At speed 1 and step 10 the level moves by 10 each tick. Upwards it reaches 250 on tick 25, and
// tick 26 would give 260 but stops at 255, which the description leaves out. Downwards it reaches
// 5 on tick 25 and stops at 0 on tick 26, where the prop is also hidden. Each fade cues once.
TEST_F(CyclerTest, FadesClampAtTheirEndsAndStop)
{
    std::string up, down;
    for (i32 level = 10; level <= 250; level += 10)
        up += std::to_string(level / 10) + ":c0L" + std::to_string(level) + " ";
    up += "26:c0 done";
    for (i32 level = 245; level >= 5; level -= 10)
        down += std::to_string((255 - level) / 10) + ":c0L" + std::to_string(level) + " ";
    down += "26:c0hL0 done";
    int cues = 0;
    EXPECT_EQ(Run([](vekScript* s) { return new vekCycleFade(s, 10, false, 1); }, {0, true, 0}, 1, 40, &cues), up);
    EXPECT_EQ(cues, 1);
    EXPECT_EQ(Run([](vekScript* s) { return new vekCycleFade(s, 10, true, -1); }, {0, true, 255}, 1, 40, &cues),
              down);
    EXPECT_EQ(cues, 1);
}

// The cels themselves cannot be foretold, so the test checks when they change and which ones turn
// up. A draw may repeat the present cel, which is why a tick without a change proves nothing and
// is skipped. The 400 ticks hold 100 draws, plenty for all four cels to appear.
TEST_F(CyclerTest, RandomCelsComeOncePerIntervalAndCoverTheLoop)
{
    prop = std::make_unique<vekProp>();
    prop->InitView(kFourCels, 0, 0, 1, -1);
    prop->cycleSpeed = 4;
    shell->SetTime(0);
    prop->SetCycle(new vekCycleRandom);
    std::set<i32> seen;
    for (i32 t = 1; t <= 400; ++t) {
        const i32 before = prop->GetCel();
        shell->SetTime(t);
        prop->Doit();
        if (prop->GetCel() != before) {
            EXPECT_EQ(t % 4, 0) << "tick " << t;
        }
        seen.insert(prop->GetCel());
    }
    EXPECT_EQ(seen, (std::set<i32>{0, 1, 2, 3}));
}

// The steps due on ticks 4, 8 and 12 fall into the pause. On tick 13 the prop makes one step, not
// three, and the next interval is counted from there, which gives tick 17.
TEST_F(CyclerTest, APausedPropDoesNotAdvanceAndCatchesUpAtOnce)
{
    prop = std::make_unique<vekProp>();
    prop->InitView(kFourCels, 0, 0, 1, -1);
    prop->cycleSpeed = 4;
    shell->SetTime(0);
    prop->SetCycle(new vekCycleForward(nullptr));
    std::string steps;
    for (i32 t = 1; t <= 20; ++t) {
        // Set before the prop acts, so ticks 2 to 12 are paused in full and 13 is the first free
        // one.
        prop->SetPaused(t >= 2 && t <= 12);
        const i32 before = prop->GetCel();
        shell->SetTime(t);
        prop->Doit();
        if (prop->GetCel() != before)
            steps += std::to_string(t) + ":" + std::to_string(prop->GetCel()) + " ";
    }
    EXPECT_EQ(steps, "13:1 17:2 ");
}

// Neither taking a running cycler off nor destroying the prop that holds one counts as reaching
// the end, so the caller hears nothing.
TEST_F(CyclerTest, HandingNullStopsWithoutACue)
{
    prop = std::make_unique<vekProp>();
    prop->InitView(kFourCels, 0, 0, 1, -1);
    CueCounter caller;
    prop->SetCycle(new vekCycleForwardTo(3, &caller));
    prop->SetCycle(nullptr);
    prop->SetCycle(new vekCycleFlash(2, true, false, 0, &caller));
    prop.reset();
    EXPECT_EQ(caller.cues, 0);
}

// The cyclers must cope with a caller that goes away while they run. There is no expectation to
// check: the test holds if each cycler runs on to its end, or round its loop, without touching the
// deleted script.
TEST_F(CyclerTest, ACallerDeletedBeforeTheEndIsNotCued)
{
    struct Case {
        const char* name;
        std::function<vekCycle*(vekScript*)> make;
        i32 cel;
    } cases[] = {
        {"forward to 3", [](vekScript* s) { return new vekCycleForwardTo(3, s); }, 0},
        {"reverse to zero", [](vekScript* s) { return new vekCycleReverseToZero(s); }, 3},
        {"forward to the end", [](vekScript* s) { return new vekCycleForwardToEnd(s); }, 0},
        {"forward with a cue at every wrap", [](vekScript* s) { return new vekCycleForwardWithCue(s); }, 0},
        {"reverse with a cue at every wrap", [](vekScript* s) { return new vekCycleReverseWithCue(s); }, 0},
        {"flash", [](vekScript* s) { return new vekCycleFlash(2, true, false, 0, s); }, 0},
        {"fade out", [](vekScript* s) { return new vekCycleFade(s, 64, true, -1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prop = std::make_unique<vekProp>();
        prop->InitView(kFourCels, 0, 0, 1, -1);
        prop->SetCel(c.cel);
        prop->cycleSpeed = 2;
        shell->SetTime(700);
        auto* caller = new CueCounter;
        prop->SetCycle(c.make(caller));
        // One interval at speed 2, so the cycler has made its first step and is under way, with
        // its end still ahead, when the caller is deleted.
        shell->SetTime(702);
        prop->Doit();
        delete caller;
        // Up to tick 60 is ample: the flash and the fade need four steps, 8 ticks, and the loops
        // pass their wrap several times.
        for (i32 t = 3; t <= 60; ++t) {
            shell->SetTime(700 + t);
            prop->Doit();
        }
        prop->SetCycle(nullptr);
    }
}

}  // namespace
