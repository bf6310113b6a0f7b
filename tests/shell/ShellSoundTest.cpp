// The shell's pool of ten sound channels: which channel a sound takes, what happens when all are
// busy, stopping one number or all of them, and a sound counting as activity in a card room.
#include "support/ShellTestSupport.h"
#include "support/SoundTestSupport.h"
#include "veklib/platform/Sound.h"
#include "veklib/platform/null/NullSoundManager.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"
#include "veklib/vekSound.h"

#include <string>

namespace {

// Plays generated sounds through the shell's channels against a null sound manager and a clock the
// tests move by hand, so lengths and wake times come out exact. PlaySound answers the length in
// ticks and sets the wake tick of a waiting client; the stop calls free channels and can cue those
// clients early. The fixture logs a player in because the sound switch is read from that player's
// settings. A second clock, also set by hand, shows when a card room last counted as active.
constexpr i32 kOneSecond = 8300;  // 22050 frames at 22050 Hz: 75 ticks
constexpr i32 kShort = 8301;      // 2205 frames: 21 ticks, the shortest play
constexpr const char* kAllBusy = "Playing More than NUM_SHELL_SOUNDS (10) at once.\n";

i32 Occurrences(const std::string& text, const std::string& part)
{
    i32 count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ShellSoundTest : public ShellTest {
protected:
    explicit ShellSoundTest(const std::string& settings = "SkipMovie=1\n") : ShellTest(settings)
    {
        m_app->UseTestClock();
        SetTick(3600);
        m_app->SetSoundManager(new NullSoundManager);
        AddSound(kOneSecond, 22050);
        AddSound(kShort, 2205);
        MakeShell();
        LogIn();
    }
    // The switches are global and can be changed by the settings text or by a test, so they go
    // back to their defaults.
    ~ShellSoundTest() override { engineSwitches = vekEngineSwitches(); }

    // A tick is 50/3 milliseconds, and adding 2 rounds the division up. Tick 3625 becomes 60417
    // ms; plain division would give 60416, just short of that tick.
    void SetTick(u32 tick) { m_app->clock.SetMilliseconds((tick * 50 + 2) / 3); }
    void AdvanceTicks(u32 ticks) { SetTick(m_app->clock.GetTicks() + ticks); }

    void AddSound(i32 number, u32 frames)
    {
        ResourceManager* manager = m_app->GetResourceManager();
        const soundtest::Bytes wav = soundtest::Wave(1, 22050, 16, soundtest::LoudMono16(frames));
        auto* sound = new Sound(static_cast<u32>(number), wav.data(), wav.size(), manager);
        manager->AddResource(sound);
        // Gives up the reference held here; the manager keeps the sound available for the plays
        // that follow.
        manager->ReleaseResource(sound);
    }

    vekSound& Channel(i32 i) { return *m_shell->GetShellSound(i); }
    i32 BusyChannels()
    {
        i32 busy = 0;
        for (i32 i = 0; i < NUM_SHELL_SOUNDS; ++i)
            busy += !Channel(i).IsDone();
        return busy;
    }
};

TEST_F(ShellSoundTest, SoundsTakeTheFirstDoneChannelAndAnswerThePlaysTicks)
{
    EXPECT_EQ(m_shell->PlaySound(kOneSecond, nullptr, 0, 127, -1), 75);
    EXPECT_EQ(m_shell->PlaySound(kShort, nullptr, 0, 127, -1), 21);
    EXPECT_EQ(Channel(0).GetNumber(), kOneSecond);
    EXPECT_EQ(Channel(1).GetNumber(), kShort);

    // Once the short one is over its channel is free again, ahead of the unused ones.
    AdvanceTicks(25);
    EXPECT_TRUE(Channel(1).IsDone());
    EXPECT_FALSE(Channel(0).IsDone());
    // Three plays of 75 ticks each make 225.
    EXPECT_EQ(m_shell->PlaySound(kOneSecond, nullptr, 2, 127, -1), 225);  // loop count 2: three plays
    EXPECT_EQ(Channel(1).GetNumber(), kOneSecond);
    // -1 marks a channel that hasn't played yet, which shows that the freed channel 1 was
    // preferred.
    EXPECT_EQ(Channel(2).GetNumber(), -1);
    // The loop count applied to that play only.
    EXPECT_EQ(Channel(1).GetLoopCount(), 0);
}

TEST_F(ShellSoundTest, TheEleventhSoundOfAFrameCutsOffChannelZeroWithOneMessage)
{
    // The clock stands still during the loop, so none of the ten can finish before the eleventh
    // arrives.
    for (i32 i = 0; i < NUM_SHELL_SOUNDS; ++i)
        m_shell->PlaySound(kOneSecond, nullptr, 0, 127, -1);
    ASSERT_EQ(BusyChannels(), NUM_SHELL_SOUNDS);

    testing::internal::CaptureStderr();
    EXPECT_EQ(m_shell->PlaySound(kShort, nullptr, 0, 127, -1), 21);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(written, kAllBusy), 1);
    EXPECT_EQ(Channel(0).GetNumber(), kShort);
    EXPECT_EQ(Channel(0).GetEndTick(), Channel(0).GetStartTick() + 21);
    for (i32 i = 1; i < NUM_SHELL_SOUNDS; ++i)
        EXPECT_EQ(Channel(i).GetNumber(), kOneSecond) << i;
    // The cut-off play no longer holds an output channel.
    i32 outputBusy = 0;
    for (i32 i = 0; i < VSoundManager::kChannelCount; ++i)
        outputBusy += m_app->GetSoundManager()->GetChannel(i).sound != nullptr;
    // Nine old sounds and the new one; a play that was cut off but kept its output would make
    // eleven.
    EXPECT_EQ(outputBusy, NUM_SHELL_SOUNDS);
}

TEST_F(ShellSoundTest, SoundEffectsOffPlayNothingAndCueTheClientAtOnce)
{
    m_shell->GetLoggedInPlayer()->GetGameSettings()->soundOn = 0;
    vekScript client;
    EXPECT_EQ(m_shell->PlaySound(kOneSecond, &client, 0, 127, -1), 0);
    EXPECT_EQ(BusyChannels(), 0);
    // Only the clock's lead over the game time is waited.
    EXPECT_EQ(client.GetWakeTick(), m_shell->GetTicks());
}

TEST_F(ShellSoundTest, StopSoundStopsOnlyTheFirstChannelPlayingThatNumber)
{
    vekScript first;
    vekScript second;
    m_shell->PlaySound(kShort, nullptr, 0, 127, -1);
    m_shell->PlaySound(kOneSecond, &first, 0, 127, -1);
    m_shell->PlaySound(kOneSecond, &second, 0, 127, -1);
    // Noted before any stop, to prove later that this client's wait was left alone.
    const i32 waitUntil = second.GetWakeTick();

    m_shell->StopSound(kOneSecond, true);
    EXPECT_FALSE(Channel(0).IsDone());
    EXPECT_TRUE(Channel(1).IsDone());
    EXPECT_FALSE(Channel(2).IsDone());
    EXPECT_EQ(first.GetWakeTick(), m_shell->GetTime());  // cued now
    EXPECT_EQ(second.GetWakeTick(), waitUntil);

    // Without the cue flag the waiting client keeps waiting.
    m_shell->StopSound(kOneSecond, false);
    EXPECT_TRUE(Channel(2).IsDone());
    EXPECT_EQ(second.GetWakeTick(), waitUntil);

    // A number nobody plays stops nothing.
    m_shell->StopSound(8399, true);
    EXPECT_FALSE(Channel(0).IsDone());
}

TEST_F(ShellSoundTest, StopAllSoundsStopsEveryBusyChannelAndCuesTheirClients)
{
    vekScript clients[3];
    for (vekScript& client : clients)
        m_shell->PlaySound(kOneSecond, &client, 0, 127, -1);
    m_shell->StopAllSounds(true);
    EXPECT_EQ(BusyChannels(), 0);
    for (vekScript& client : clients)
        EXPECT_EQ(client.GetWakeTick(), m_shell->GetTime());
    // The output channels must be released too, not just the shell's own.
    for (i32 i = 0; i < VSoundManager::kChannelCount; ++i)
        EXPECT_EQ(m_app->GetSoundManager()->GetChannel(i).sound, nullptr) << i;
}

class LoggedSoundNumbers : public ShellSoundTest {
protected:
    // The switch comes in through the settings text, which the base fixture hands on before the
    // shell is made.
    LoggedSoundNumbers() : ShellSoundTest("SkipMovie=1\nLogSoundNumbers=1\n") {}
};

TEST_F(LoggedSoundNumbers, EachPlayWritesItsNumberOnlyWhenTheSwitchIsOn)
{
    testing::internal::CaptureStderr();
    m_shell->PlaySound(kShort, nullptr, 0, 127, -1);
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(written, "Playing sound: 8301\n"), 1);

    // Changed directly in the global, and it takes effect with the next play.
    engineSwitches.logSoundNumbers = false;
    testing::internal::CaptureStderr();
    m_shell->PlaySound(kShort, nullptr, 0, 127, -1);
    written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(written, "Playing sound:"), 0);
}

// The system's millisecond clock as the test sets it.
u32 systemMilliseconds = 0;

class CardRoomActivity : public ShellSoundTest {
protected:
    CardRoomActivity()
    {
        systemMilliseconds = 1000000;
        // A lambda without captures can't reach the fixture's members, which is why the clock is a
        // variable at file scope.
        platformHooks.milliseconds = [] { return systemMilliseconds; };
    }
    ~CardRoomActivity() override
    {
        // Both the room pointer and the hook are global and would otherwise reach into the next
        // test.
        cardRoom = nullptr;
        platformHooks.milliseconds = nullptr;
    }
};

TEST_F(CardRoomActivity, ASoundInACardRoomRenewsItsLastInputTime)
{
    CardRoom table;
    // A new room counts its creation as the first input.
    EXPECT_EQ(table.GetLastInputTime(), 1000000u);
    cardRoom = &table;
    systemMilliseconds += 45000;
    EXPECT_EQ(m_shell->PlaySound(kShort, nullptr, 0, 127, -1), 21);
    EXPECT_EQ(table.GetLastInputTime(), 1045000u);

    // Even a sound that does not play counts: the room was busy.
    m_shell->GetLoggedInPlayer()->GetGameSettings()->soundOn = 0;
    systemMilliseconds += 1000;
    m_shell->PlaySound(kShort, nullptr, 0, 127, -1);
    EXPECT_EQ(table.GetLastInputTime(), 1046000u);

    // Outside a card room the sound still plays.
    cardRoom = nullptr;
    m_shell->GetLoggedInPlayer()->GetGameSettings()->soundOn = 1;
    systemMilliseconds += 1000;
    EXPECT_EQ(m_shell->PlaySound(kShort, nullptr, 0, 127, -1), 21);
    // The clock has reached 1047000, but without a current card room the table keeps its old time.
    EXPECT_EQ(table.GetLastInputTime(), 1046000u);
}

TEST_F(CardRoomActivity, ASoundAfterTheCardRoomIsGoneRenewsNothing)
{
    // Made on the heap so that it can be destroyed in the middle of the test. Its destructor
    // clears cardRoom, so the next PlaySound doesn't touch a dead room.
    auto* table = new CardRoom;
    cardRoom = table;
    delete table;
    EXPECT_EQ(cardRoom, nullptr);
    EXPECT_EQ(m_shell->PlaySound(kShort, nullptr, 0, 127, -1), 21);
}

}  // namespace
