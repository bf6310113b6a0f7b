// Motions: steps and their ticks, arrival, the cue and the self-deletion.
#include "SceneSupport.h"

#include <string>

#include "veklib/vekActor.h"
#include "veklib/vekMotion.h"
#include "veklib/vekScript.h"

using namespace scene;

namespace {

// Counts how often it was cued.
class CueScript : public vekScript {
public:
    void HandleState() override { ++cues; }
    int cues = 0;
};

// Each test makes its actors on the stack and its motions with new. An actor deletes its motion on
// arrival or replacement, so the tests themselves never delete one that was handed to SetMotion.
class MotionTest : public SceneTest {
protected:
    // Runs the actor tick by tick from the time the motion starts, recording where it stands at
    // every tick on which it moved, until the motion is gone (or the limit).
    std::string Run(vekActor& actor, vekMotion* motion, i32 limit = 40)
    {
        // The clock starts at 1000, but the recorded ticks count from the start of the motion, so
        // "4:25,0" means x 25 at time 1004.
        const i32 start = 1000;
        shell->SetTime(start);
        actor.SetMotion(motion);
        std::string out;
        i32 lastX = actor.GetX(), lastY = actor.GetY();
        // Time advances by one tick per Doit, so a step that comes a tick early or late shows up
        // in the string.
        for (i32 t = 1; t <= limit && actor.GetMotion(); ++t) {
            shell->SetTime(start + t);
            actor.Doit();
            // The last condition records the finishing tick even when the position did not change.
            // Without it, the "already there" case would give an empty string instead of "4:10,10
            // done".
            if (actor.GetX() != lastX || actor.GetY() != lastY || !actor.GetMotion()) {
                out += std::to_string(t) + ":" + std::to_string(actor.GetX()) + "," + std::to_string(actor.GetY());
                out += actor.GetMotion() ? " " : " done";
                lastX = actor.GetX();
                lastY = actor.GetY();
            }
        }
        // If the limit runs out first, the string lacks "done" and ends in a space, so it matches
        // no expected value.
        return out;
    }
};

TEST_F(MotionTest, StepTable)
{
    // The step count is the longer distance divided by the step size, plus 0.5, truncated, and at
    // least 1. For 110 pixels at 25 that is 4.9, so 4 steps of 27.5, shown truncated as 27, 55,
    // 82, 110. For 10 pixels at 4 it is 3 steps of 3.33: the second reaches 6, within 5 pixels of
    // the goal, and snaps to 10.
    struct Case {
        const char* name;
        i32 fromX, fromY, toX, toY;
        i32 stepSize, moveSpeed;
        const char* expected;
    } cases[] = {
        {"four steps of 25", 0, 0, 100, 0, 25, 4, "4:25,0 8:50,0 12:75,0 16:100,0 done"},
        {"4.9 rounds to 4 steps of 27.5", 0, 0, 110, 0, 25, 4, "4:27,0 8:55,0 12:82,0 16:110,0 done"},
        {"negative steps truncate toward zero", 0, 0, -50, -50, 25, 4, "4:-25,-25 8:-50,-50 done"},
        {"odd negatives", 0, 0, -25, 0, 13, 1, "1:-12,0 2:-25,0 done"},
        {"three pixels away: one step", 10, 10, 13, 10, 25, 4, "4:13,10 done"},
        {"already there: done after one step", 10, 10, 10, 10, 25, 4, "4:10,10 done"},
        {"move speed 0: one step at the next Doit", 0, 0, 300, 200, 25, 0, "1:300,200 done"},
        {"step size 0 counts as 25", 0, 0, 50, 0, 0, 2, "2:25,0 4:50,0 done"},
        {"a negative step size counts as its size", 0, 0, 50, 0, -25, 2, "2:25,0 4:50,0 done"},
        {"the longer axis decides", 0, 0, 20, 75, 25, 1, "1:6,25 2:13,50 3:20,75 done"},
        {"within 5 pixels is arrival, snapped to the goal", 0, 0, 10, 0, 4, 1, "1:3,0 2:10,0 done"},
    };
    for (const Case& c : cases) {
        // A fresh actor per case keeps position and step settings from carrying over.
        vekActor actor;
        actor.InitView(0, c.fromX, c.fromY, 1, -1);
        actor.stepSize = c.stepSize;
        actor.moveSpeed = c.moveSpeed;
        EXPECT_EQ(Run(actor, new vekMotionTo(nullptr, c.toX, c.toY, false)), c.expected) << c.name;
    }
}

TEST_F(MotionTest, TheCallerResumesAtItsOwnNextDoitAndTheActorMayHide)
{
    vekActor actor;
    actor.InitView(0, 0, 0, 1, -1);
    actor.Show();
    // With move speed 0 the whole way is one step, so a single Doit below covers the arrival.
    actor.moveSpeed = 0;
    CueScript script;
    shell->SetTime(50);
    script.Init(nullptr);
    script.Doit();  // state 0
    ASSERT_EQ(script.cues, 1);
    // The script has used up its first cue in state 0 and now waits in state 1, so the next
    // HandleState has to come from the motion's cue.
    script.SetValueAndWait(1, -1);

    // The last argument asks for the actor to be hidden on arrival.
    actor.SetMotion(new vekMotionTo(&script, 40, 30, true));
    shell->SetTime(51);
    actor.Doit();
    EXPECT_EQ(actor.GetMotion(), nullptr);
    EXPECT_EQ(script.cues, 1);  // not inside the arrival
    EXPECT_TRUE(actor.IsHidden());
    EXPECT_EQ(actor.GetX(), 40);
    EXPECT_EQ(actor.GetY(), 30);
    // The arrival merely makes the script due; its own Doit then runs the state.
    script.Doit();
    EXPECT_EQ(script.cues, 2);
    EXPECT_EQ(script.GetState(), 1);
}

TEST_F(MotionTest, ReplacingAMotionDeletesTheOldOneWithoutACue)
{
    vekActor actor;
    actor.InitView(0, 0, 0, 1, -1);
    CueScript script;
    shell->SetTime(10);
    script.Init(nullptr);
    script.Doit();
    actor.SetMotion(new vekMotionTo(&script, 400, 0, false));
    actor.SetMotion(new vekMotionTo(nullptr, 0, 40, false));
    // The wake tick shows whether a cue arrived: the discarded motion had the script as its
    // caller, yet the value is still 0.
    EXPECT_EQ(script.GetWakeTick(), 0);
    EXPECT_EQ(actor.GetMotion()->GetGoalY(), 40);
    // Passing null drops the current motion without installing another.
    actor.SetMotion(nullptr);
    EXPECT_EQ(script.GetWakeTick(), 0);
}

TEST_F(MotionTest, ACallerDeletedOnTheWayIsNotCuedAtTheArrival)
{
    vekActor actor;
    actor.InitView(0, 0, 0, 1, -1);
    actor.Show();
    actor.stepSize = 10;
    actor.moveSpeed = 1;
    // The script lives on the heap because it has to be deleted while the motion still refers to
    // it.
    auto* script = new CueScript;
    actor.SetPosition(0, 0);
    shell->SetTime(10);
    actor.SetMotion(new vekMotionTo(script, 100, 0, true));
    shell->SetTime(13);
    actor.Doit();
    // The motion must still be under way here, or deleting the script would test nothing.
    ASSERT_NE(actor.GetMotion(), nullptr);
    delete script;
    // The way is ten steps of 10 pixels at one tick each, so the limit of 40 leaves room and
    // merely stops a motion that fails to end.
    for (i32 t = 14; t < 40 && actor.GetMotion(); ++t) {
        shell->SetTime(t);
        actor.Doit();
    }
    EXPECT_EQ(actor.GetMotion(), nullptr);
    EXPECT_EQ(actor.GetX(), 100);
    // Hiding belongs to the arrival itself and happens even though the caller is gone.
    EXPECT_TRUE(actor.IsHidden());
}

TEST_F(MotionTest, SetGoalReaimsFromWhereTheActorIs)
{
    vekActor actor;
    actor.InitView(0, 0, 0, 1, -1);
    actor.moveSpeed = 1;
    auto* motion = new vekMotionTo(nullptr, 100, 0, false);
    shell->SetTime(0);
    actor.SetMotion(motion);
    shell->SetTime(1);
    actor.Doit();
    ASSERT_EQ(actor.GetX(), 25);
    // From (25,0) the new way is 50 pixels down, which makes two steps of 25. The next Doit
    // therefore reaches (25,25), with x unchanged. The motion pointer is still valid because the
    // first goal was not yet reached.
    motion->SetGoal(25, 50);
    shell->SetTime(2);
    actor.Doit();
    EXPECT_EQ(actor.GetX(), 25);
    EXPECT_EQ(actor.GetY(), 25);

    // Without a client only the goal is stored.
    vekMotionTo idle(nullptr, 0, 0, false);
    idle.SetGoal(7, 8);
    EXPECT_FALSE(idle.IsActive());
    EXPECT_EQ(idle.GetGoalX(), 7);
}

}  // namespace
