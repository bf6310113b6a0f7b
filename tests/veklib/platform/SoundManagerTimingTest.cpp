/*
 * Checks when sounds start and end on the channels of NullSoundManager, using a clock that the
 * tests move by hand. StartSample puts a sound on a channel, sets its end tick and gives out a
 * play handle. The handle is then used to ask for the position or to stop the sound. A channel
 * whose time is over becomes free only when Service runs.
 */
#include "veklib/platform/Sound.h"
#include "veklib/platform/null/NullSoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/SoundTestSupport.h"

namespace {

using namespace soundtest;

std::unique_ptr<Sound> MakeSound(u32 frames, u32 rate)
{
    const Bytes wav = Wave(1, rate, 16, LoudMono16(frames));
    return std::make_unique<Sound>(1, wav.data(), wav.size(), nullptr);
}

class NullSoundTiming : public ::testing::Test {
protected:
    // Each test gets a new application, so ticks and settings do not carry over from one test to
    // another.
    SoundTestApplication app;
};

TEST_F(NullSoundTiming, EndTicksFollowLengthAndLoops)
{
    struct Case {
        u32 frames, rate;
        i32 loops, ticks;
    };
    // The ticks are (frames * 60 / rate + 15) * (loops + 1), with the fraction dropped. 33075
    // frames at 22050 give 90 + 15 = 105, and no frames with 3 loops give 15 * 4 = 60.
    const Case cases[] = {
        {22050, 22050, 0, 75},  {22050, 22050, 2, 225}, {11025, 11025, 0, 75}, {44100, 44100, 1, 150},
        {22050, 44100, 0, 45},  {1, 22050, 0, 15},      {0, 22050, 3, 60},     {33075, 22050, 0, 105},
    };
    NullSoundManager manager;
    for (const Case& c : cases) {
        auto sound = MakeSound(c.frames, c.rate);
        sound->m_iLoopCount = c.loops;
        i32 handle = 0;
        const i32 now = static_cast<i32>(app.Tick());
        manager.StartSample(sound.get(), 0, &handle);
        EXPECT_EQ(sound->m_iEndTick - now, c.ticks) << c.frames << " frames at " << c.rate << ", loops " << c.loops;
        EXPECT_NE(handle, 0);
        // The channel keeps a pointer to the sound, which is destroyed at the end of this pass, so
        // it is stopped first.
        manager.StopChannel(0, true);
    }
    auto endless = MakeSound(100, 22050);
    // A loop count of -1 means without end, and the end tick is then -1.
    endless->m_iLoopCount = -1;
    i32 handle = 0;
    manager.StartSample(endless.get(), 0, &handle);
    EXPECT_EQ(endless->m_iEndTick, -1);
    manager.StopChannel(-1, true);
}

TEST_F(NullSoundTiming, SeventeenthSimultaneousSoundFindsNoChannel)
{
    NullSoundManager manager;
    std::vector<std::unique_ptr<Sound>> sounds;
    std::vector<i32> handles;
    for (int i = 0; i < 16; ++i) {
        sounds.push_back(MakeSound(22050, 22050));
        // FindChannel returns the lowest free channel but does not reserve it; StartSample makes
        // it busy.
        const i32 channel = manager.FindChannel(nullptr);
        ASSERT_EQ(channel, i);
        i32 handle = 0;
        manager.StartSample(sounds.back().get(), channel, &handle);
        handles.push_back(handle);
    }
    EXPECT_EQ(manager.FindChannel(nullptr), -1);
    // Play handles are never reused.
    for (size_t i = 1; i < handles.size(); ++i)
        EXPECT_EQ(handles[i], handles[i - 1] + 1);

    // Once their time is over the output reports their ends and the channels are free again.
    app.AdvanceTicks(74);
    manager.Service();
    EXPECT_EQ(manager.FindChannel(nullptr), -1);
    EXPECT_GT(manager.GetBytesPlayed(handles[0]), 70);
    app.AdvanceTicks(1);
    // At tick 75 the position is already -1, although the channel stays taken until the Service
    // call below.
    EXPECT_EQ(manager.GetBytesPlayed(handles[0]), -1);
    manager.Service();
    EXPECT_EQ(manager.FindChannel(nullptr), 0);
    EXPECT_EQ(manager.GetBytesPlayed(handles[0]), -1);
}

TEST_F(NullSoundTiming, PositionCountsTicksPlayed)
{
    NullSoundManager manager;
    auto sound = MakeSound(22050, 22050);
    i32 handle = 0;
    manager.StartSample(sound.get(), 3, &handle);
    EXPECT_EQ(manager.GetChannel(3).playHandle, handle);
    // The result counts ticks, not bytes: -2 before the first tick has passed, -1 for a handle
    // that is not playing.
    EXPECT_EQ(manager.GetBytesPlayed(handle), -2);
    app.AdvanceTicks(30);
    EXPECT_EQ(manager.GetBytesPlayed(handle), 30);
    EXPECT_EQ(manager.GetBytesPlayed(handle + 1), -1);
    manager.StopSound(handle, true);
    EXPECT_EQ(manager.GetChannel(3).sound, nullptr);
}

TEST_F(NullSoundTiming, SoundSettingOffPlaysNothing)
{
    // Only "on", in upper or lower case, turns sound on, so "On " with its trailing space counts
    // as off. With no setting at all, sound is on.
    for (const char* value : {"off", "OFF", "0", "no", "On ", ""}) {
        app.settings.WriteString("Sound", value);
        NullSoundManager manager;
        EXPECT_FALSE(manager.IsSoundEnabled()) << value;
        i32 handle = 0;
        EXPECT_EQ(manager.PlaySound(8300, nullptr, 0, &handle, -1, -1, false), 0) << value;
        EXPECT_EQ(handle, 0);
    }
    for (const char* value : {"on", "ON", "On", "oN"}) {
        app.settings.WriteString("Sound", value);
        EXPECT_TRUE(NullSoundManager().IsSoundEnabled()) << value;
    }
    MemoryIniFile empty;
    app.settings = empty;
    EXPECT_TRUE(NullSoundManager().IsSoundEnabled());
}

TEST_F(NullSoundTiming, SoundWithoutSamplesIsNotStarted)
{
    NullSoundManager manager;
    Sound missing(1, nullptr, 0, nullptr);
    i32 handle = 0;
    manager.StartSample(&missing, 0, &handle);
    EXPECT_EQ(manager.GetChannel(0).sound, nullptr);
    // The handle keeps the 0 it had before the call, so a caller can tell that nothing started.
    EXPECT_EQ(handle, 0);
}

}  // namespace
