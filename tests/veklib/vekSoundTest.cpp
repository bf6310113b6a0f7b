/*
 * Plays sounds through a silent sound manager on a clock the tests set, and checks what Play
 * returns, when the waiting script wakes and which channels are in use. Time moves one tick and
 * one shell cycle at a time. A sound counts as done by the clock alone, but its channel and its
 * resource are given back only when the sound manager is next served, so tests of the release call
 * Service() themselves.
 */
#include "veklib/vekSound.h"
#include "veklib/platform/null/NullSoundManager.h"

#include <gtest/gtest.h>

#include "support/SoundShellFixture.h"

namespace {

constexpr u32 kOneSecond = 8300;   // 22050 frames: 75 ticks
constexpr u32 kTenth = 8301;       // 2205 frames: 21 ticks

class SoundObject : public ::testing::Test {
protected:
    SoundObject()
    {
        app.SetSoundManager(new NullSoundManager);
        app.AddSound(kOneSecond, 22050);
        app.AddSound(kTenth, 2205);
        app.SetTick(3600);
        shell.Doit();
    }
    // Steps tick by tick, because the shell runs a jump of more than 60 ticks as a single one; 80
    // at once would lose 79.
    void RunTicks(i32 count)
    {
        for (i32 i = 0; i < count; ++i) {
            app.SetTick(app.Tick() + 1);
            shell.Doit();
        }
    }
    i32 BusyChannels() const
    {
        i32 busy = 0;
        for (i32 i = 0; i < VSoundManager::kChannelCount; ++i)
            busy += app.GetSoundManager()->GetChannel(i).sound != nullptr;
        return busy;
    }

    SoundShellApplication app;
    SoundTestShell shell;
};

TEST_F(SoundObject, ScriptWaitingForTheSoundIsCuedAtItsEnd)
{
    vekSound sound;
    auto* script = new CueRecorder;
    i32 remaining = -1;
    script->onStart = [&](CueRecorder& s) {
        s.SetValue(1);
        // The script passes itself as the client, so Play sets the wait that leads to state 1.
        remaining = sound.Play(kOneSecond, -1, &s, -1);
    };
    shell.SetScript(script);
    RunTicks(1);
    const i32 started = script->TimeOf(0);
    ASSERT_EQ(remaining, 75);
    EXPECT_EQ(sound.GetEndTick(), sound.GetStartTick() + 75);
    EXPECT_FALSE(sound.IsDone());
    RunTicks(80);
    // The cue comes on tick 75 exactly; the 80 ticks run above only leave a margin.
    EXPECT_EQ(script->TimeOf(1), started + 75);
    EXPECT_TRUE(sound.IsDone());
    EXPECT_EQ(BusyChannels(), 1);
    app.GetSoundManager()->Service();  // the silent output reports the end when next served
    EXPECT_EQ(BusyChannels(), 0);
}

TEST_F(SoundObject, SoundEffectsOffPlaysNothingAndWaitsOnlyTheClocksLead)
{
    shell.soundOn = false;
    vekSound sound;
    vekScript client;
    // The clock runs 4 ticks ahead of the game time.
    app.SetTick(app.Tick() + 4);
    EXPECT_EQ(sound.Play(kOneSecond, -1, &client, -1), 0);
    EXPECT_EQ(BusyChannels(), 0);
    EXPECT_EQ(sound.GetPlayHandle(), 0);
    EXPECT_EQ(client.GetWakeTick(), shell.GetTime() + 4);
    EXPECT_TRUE(sound.IsDone());

    // An exclusive sound plays all the same.
    sound.SetExclusive(true);
    // -1 finds kOneSecond again, so the play that was refused still stored its number.
    EXPECT_EQ(sound.Play(-1, -1, nullptr, -1), 75);
    EXPECT_EQ(BusyChannels(), 1);
}

TEST_F(SoundObject, LoopCountAppliesToOnePlay)
{
    vekSound sound;
    sound.SetLoopCount(2);
    // A loop count of 2 means two repeats after the first pass: 3 * 75 = 225 ticks.
    EXPECT_EQ(sound.Play(kOneSecond, -1, nullptr, -1), 225);
    EXPECT_EQ(sound.GetLoopCount(), 0);
    EXPECT_EQ(sound.Play(-1, -1, nullptr, -1), 75);  // -1 replays the current number
    EXPECT_EQ(sound.GetNumber(), static_cast<i32>(kOneSecond));
    EXPECT_EQ(BusyChannels(), 1);  // the new play stopped the previous one
    sound.SetLoopCount(-1);
    EXPECT_LT(sound.Play(-1, -1, nullptr, -1), 0);  // endless: reads as done at once
    EXPECT_TRUE(sound.IsDone());
}

TEST_F(SoundObject, PanIsKeptUntilChanged)
{
    vekSound sound;
    sound.Play(kTenth, -1, nullptr, 0x2000);
    EXPECT_EQ(sound.GetPan(), 0x2000);
    // A pan of -1 keeps the last one, just as -1 for the number keeps the last sound.
    sound.Play(kTenth, -1, nullptr, -1);
    EXPECT_EQ(sound.GetPan(), 0x2000);
    const i32 channel = app.GetSoundManager()->FindChannel(nullptr) - 1;
    // Stops the test before a negative index can reach GetChannel.
    ASSERT_GE(channel, 0);
    EXPECT_EQ(app.GetSoundManager()->GetChannel(channel).sound->m_iPan, 0x2000);
}

TEST_F(SoundObject, StopWakesAWaitingClientOnlyBeforeTheEnd)
{
    vekSound sound;
    vekScript client;
    sound.Play(kTenth, -1, &client, -1);
    EXPECT_EQ(client.GetWakeTick(), shell.GetTime() + 21);
    RunTicks(5);
    sound.Stop(true);
    // The wake moves forward from 21 ticks after the start to the present tick, only 5 ticks in.
    EXPECT_EQ(client.GetWakeTick(), shell.GetTime());  // woken now
    EXPECT_EQ(sound.GetClient(), nullptr);
    EXPECT_EQ(sound.GetPlayHandle(), 0);
    EXPECT_EQ(sound.GetPosition(), -1);
    EXPECT_EQ(BusyChannels(), 0);

    vekScript late;
    sound.Play(kTenth, -1, &late, -1);
    const i32 wake = late.GetWakeTick();
    // 25 ticks are past the sound's 21, so this Stop comes after the end.
    RunTicks(25);
    sound.Stop(true);  // its end has passed: the client's own wait stands
    EXPECT_EQ(late.GetWakeTick(), wake == 0 ? 0 : wake);

    vekScript unwoken;
    sound.Play(kTenth, -1, &unwoken, -1);
    RunTicks(3);
    const i32 pending = unwoken.GetWakeTick();
    // With false the client is left alone even though the sound is cut off early.
    sound.Stop(false);
    EXPECT_EQ(unwoken.GetWakeTick(), pending);
}

TEST_F(SoundObject, AClientDeletedWhileTheSoundPlaysIsNeverWoken)
{
    vekSound sound;
    auto* client = new vekScript;
    sound.Play(kOneSecond, -1, client, -1);
    RunTicks(5);
    delete client;
    // Deleting the client must clear the sound's pointer to it; otherwise the Stop below would
    // write a wake tick into freed memory.
    EXPECT_EQ(sound.GetClient(), nullptr);
    sound.Stop(true);
    EXPECT_EQ(BusyChannels(), 0);
}

TEST_F(SoundObject, PositionFollowsThePlay)
{
    vekSound sound;
    EXPECT_EQ(sound.GetPosition(), -1);
    sound.Play(kOneSecond, -1, nullptr, -1);
    // -2 is the answer in the very tick the play began; -1 means that nothing plays.
    EXPECT_EQ(sound.GetPosition(), -2);
    RunTicks(10);
    EXPECT_EQ(sound.GetPosition(), 10);
}

TEST_F(SoundObject, MissingSoundCuesTheClientAtOnce)
{
    vekSound sound;
    auto* script = new CueRecorder;
    i32 remaining = -1;
    script->onStart = [&](CueRecorder& s) {
        s.SetValue(1);
        // The fixture adds no sound 4242. Play returns 0 and the script goes on one tick later
        // instead of waiting forever.
        remaining = sound.Play(4242, -1, &s, -1);
    };
    shell.SetScript(script);
    RunTicks(1);
    EXPECT_EQ(remaining, 0);
    RunTicks(1);
    EXPECT_EQ(script->TimeOf(1), script->TimeOf(0) + 1);
    EXPECT_EQ(BusyChannels(), 0);
}

TEST_F(SoundObject, SoundsReleaseTheirUseWhenTheyEnd)
{
    vekSound sound;
    sound.Play(kTenth, -1, nullptr, -1);
    ResourceManager* resources = app.GetResourceManager();
    ResourceNode* node = resources->FindNode(kResourceTypeWAV, kTenth);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_iUseCount, 1);
    RunTicks(21);
    // The use count drops here and not when the ticks run out. The node is read once more
    // afterwards, so it has to outlive its last use.
    app.GetSoundManager()->Service();
    EXPECT_EQ(node->m_iUseCount, 0);
}

}  // namespace
