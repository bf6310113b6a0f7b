#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/SongStream.h"
#include "veklib/platform/Sound.h"
#include "veklib/platform/null/NullSoundManager.h"
#include "veklib/platform/SystemProbes.h"
#include "veklib/platform/sdl/SdlPlatform.h"
#include "veklib/platform/sdl/SoundManager.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "support/SoundTestSupport.h"
#include "support/TempFolder.h"
#include "base/Assert.h"

namespace {

using namespace soundtest;

std::atomic<int> assertions{0};
void CountAssertion(const char*, const char*, int) { ++assertions; }

// Pumps the event queue the way the program's message pump does, until done() or the time is up.
bool PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            DispatchSoundEvent(event);
        if (done())
            return true;
        SDL_Delay(2);
    }
    return done();
}

class SdlSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        assertions = 0;
        SetAssertObserver(CountAssertion);
    }
    void TearDown() override { SetAssertObserver(nullptr); }

    // Starts a sound on the first free channel; the play handle, or 0.
    i32 Start(VSoundManager& manager, VSound* sound, i32 loops = 0, bool exclusive = false)
    {
        const i32 channel = manager.FindChannel(nullptr);
        if (channel < 0)
            return 0;
        sound->m_iLoopCount = loops;
        sound->m_bExclusive = exclusive ? 1 : 0;
        i32 handle = 0;
        manager.StartSample(sound, channel, &handle);
        return handle;
    }
    static bool Busy(const VSoundManager& manager)
    {
        for (i32 i = 0; i < VSoundManager::kChannelCount; ++i)
            if (manager.GetChannel(i).sound)
                return true;
        return false;
    }

    // A 16-bit mono sound at 22050 Hz; it outlives every manager made in the test body.
    Sound* NewSound(const Bytes& data)
    {
        const Bytes wav = Wave(1, 22050, 16, data);
        m_sounds.push_back(std::make_unique<Sound>(1, wav.data(), wav.size(), nullptr));
        return m_sounds.back().get();
    }

    SoundTestApplication app;

private:
    std::vector<std::unique_ptr<Sound>> m_sounds;
};

TEST_F(SdlSound, DummyDeviceReportsEndAfterTheSoundsLength)
{
    SoundManager manager;
    ASSERT_TRUE(manager.HasOutput());
    EXPECT_TRUE(manager.IsDriverInitialised());
    EXPECT_FALSE(manager.IsDriverAcquired());  // handed back until the first sound
    Sound* sound = NewSound(LoudMono16(22050 * 3 / 10));  // 0.3 s
    const auto start = std::chrono::steady_clock::now();
    const i32 handle = Start(manager, sound);
    ASSERT_NE(handle, 0);
    EXPECT_TRUE(manager.IsDriverAcquired());
    EXPECT_EQ(sound->m_iEndTick - static_cast<i32>(app.Tick()), 33);  // int(0.3 x 60 + 15)

    ASSERT_TRUE(PumpUntil([&] { return manager.GetBytesPlayed(handle) > 5; }, 2000));
    ASSERT_TRUE(PumpUntil([&] { return !Busy(manager); }, 3000));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.25);
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(manager.GetBytesPlayed(handle), -1);
    EXPECT_EQ(assertions, 0);
}

TEST_F(SdlSound, NoticesAreHandledOnTheMainThreadOnly)
{
    SoundManager manager;
    ASSERT_TRUE(manager.HasOutput());
    int started = 0;
    // Many short sounds, several at a time, each ended by the audio thread's notice.
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 12; ++i) {
            if (Start(manager, NewSound(LoudMono16(220 + 37 * i)), i % 3 == 0 ? 1 : 0))
                ++started;
        }
        ASSERT_TRUE(PumpUntil([&] { return !Busy(manager); }, 3000)) << "round " << round;
    }
    EXPECT_EQ(started, 144);
    EXPECT_EQ(assertions, 0);

    // A notice handled on any other thread is reported: the first user event type the output
    // claims is its end notice.
    std::thread other([&] {
        SDL_Event event;
        SDL_zero(event);
        for (u32 type = SDL_USEREVENT; type < SDL_LASTEVENT; ++type) {
            event.type = type;
            if (DispatchSoundEvent(event))
                break;
        }
    });
    other.join();
    EXPECT_EQ(assertions, 1);
}

TEST_F(SdlSound, SeventeenthSoundFindsNoChannel)
{
    SoundManager manager;
    for (int i = 0; i < 16; ++i) {
        ASSERT_NE(Start(manager, NewSound(LoudMono16(22050))), 0) << i;
    }
    EXPECT_EQ(manager.FindChannel(nullptr), -1);
    manager.StopChannel(-1, true);
    EXPECT_EQ(manager.FindChannel(nullptr), 0);
}

TEST_F(SdlSound, DriverIsHandedBackAfterThreeHundredIdleTicks)
{
    SoundManager manager;
    Sound* sound = NewSound(LoudMono16(2205));
    const i32 handle = Start(manager, sound);
    ASSERT_NE(handle, 0);
    manager.Service();
    EXPECT_TRUE(manager.IsDriverAcquired());  // a channel is busy
    manager.StopSound(handle, true);
    const u32 stopped = app.Tick();
    app.SetTick(stopped + 300);
    manager.Service();
    EXPECT_TRUE(manager.IsDriverAcquired());
    app.SetTick(stopped + 301);
    manager.Service();
    EXPECT_FALSE(manager.IsDriverAcquired());
    // The next sound takes it again.
    EXPECT_NE(Start(manager, sound), 0);
    EXPECT_TRUE(manager.IsDriverAcquired());
}

TEST_F(SdlSound, WaveOutModePlaysOneSoundAtATime)
{
    app.settings.WriteString("UseWaveOut", "1");
    SoundManager manager;
    ASSERT_TRUE(manager.IsWaveOutMode());
    ASSERT_TRUE(manager.HasOutput());
    Sound* first = NewSound(LoudMono16(22050));
    Sound* second = NewSound(LoudMono16(22050));
    Sound* exclusive = NewSound(LoudMono16(22050));
    const i32 a = Start(manager, first);
    ASSERT_NE(a, 0);
    EXPECT_EQ(manager.GetChannel(0).sampleHandle, 0);
    // Another sound stops the first.
    const i32 b = Start(manager, second);
    ASSERT_NE(b, 0);
    EXPECT_EQ(manager.GetChannel(0).sound, nullptr);
    EXPECT_EQ(manager.GetChannel(1).sound, second);
    // An exclusive sound stops everything else, and while it plays nothing else starts.
    const i32 c = Start(manager, exclusive, 0, true);
    ASSERT_NE(c, 0);
    EXPECT_EQ(manager.GetChannel(1).sound, nullptr);
    EXPECT_EQ(manager.GetChannel(0).sound, exclusive);  // the first free channel
    EXPECT_EQ(Start(manager, first), 0);
    EXPECT_EQ(manager.GetChannel(1).sound, nullptr);
    EXPECT_EQ(manager.GetChannel(0).sound, exclusive);
    // Its end is found by the clock.
    app.AdvanceTicks(74);
    manager.Service();
    EXPECT_EQ(manager.GetChannel(0).sound, exclusive);
    app.AdvanceTicks(1);
    EXPECT_EQ(manager.GetBytesPlayed(c), -1);
    manager.Service();
    EXPECT_EQ(manager.GetChannel(0).sound, nullptr);
    EXPECT_NE(Start(manager, first), 0);
    // No songs.
    TempFolder folder;
    Bytes song = Wave(2, 22050, 16, Bytes(4000, 0));
    folder.Write("song.wav", std::string(song.begin(), song.end()));
    std::FILE* file = std::fopen(folder.File("song.wav").c_str(), "rb");
    manager.PlayStream(new Song(2405000, file, 0, static_cast<u32>(song.size()), true, nullptr));
    EXPECT_FALSE(manager.IsStreamPlaying());
    EXPECT_EQ(assertions, 0);
}

TEST_F(SdlSound, UseDirectSoundIsReadWithoutEffect)
{
    app.settings.WriteString("UseDirectSound", "1");
    SoundManager manager;
    EXPECT_FALSE(manager.IsWaveOutMode());
    Sound* sound = NewSound(LoudMono16(2205));
    EXPECT_NE(Start(manager, sound), 0);
}

TEST_F(SdlSound, SongStreamsInBuffersAndStartsAgain)
{
    // 200,000 bytes of 16-bit stereo at 44100 Hz: a little over a second a pass.
    TempFolder folder;
    Bytes header = Wave(2, 44100, 16, Bytes());
    header.resize(44);
    Bytes song = header;
    for (u32 i = 0; i < 200000 / 2; ++i)
        Put16(song, (i / 50) % 2 ? 0x3000u : 0xD000u);
    song.push_back(0);
    song.push_back(0);
    folder.Write("pack.prf", std::string(24, 'x') + std::string(song.begin(), song.end()));
    std::FILE* file = std::fopen(folder.File("pack.prf").c_str(), "rb");

    SoundManager manager;
    manager.PlayStream(new Song(2405000, file, 24, static_cast<u32>(song.size()), true, nullptr));
    ASSERT_TRUE(manager.IsStreamPlaying());
    const SongStream* stream = manager.GetSongStream();
    ASSERT_NE(stream, nullptr);
    const u32 counts[8] = {65536, 65536, 65536, 3392, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(stream->GetByteCount(i), counts[i]) << i;
    const u32 start = 24 + 44;
    // The first buffer played asks for a refill, which finds the song's end and starts again.
    ASSERT_TRUE(PumpUntil([&] { return stream->GetReadPosition() == start; }, 3000));
    ASSERT_TRUE(PumpUntil([&] { return stream->GetReadPosition() == start + 65536; }, 3000));
    EXPECT_EQ(stream->GetByteCount(1), 65536u);
    manager.ScaleStreamRate(2.0);
    EXPECT_DOUBLE_EQ(manager.GetStreamRate(), 2.0);
    manager.StopStream();
    EXPECT_FALSE(manager.IsStreamPlaying());
    EXPECT_EQ(manager.GetSongStream(), nullptr);
    // The stopped stream's notices are gone: nothing is refilled any more.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(assertions, 0);
}

TEST_F(SdlSound, NoDeviceGivesTheSilentOutput)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<VSoundManager> manager(NewSoundManager());
    ASSERT_NE(dynamic_cast<NullSoundManager*>(manager.get()), nullptr);
    Sound* sound = NewSound(LoudMono16(22050));
    const i32 handle = Start(*manager, sound);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(sound->m_iEndTick - static_cast<i32>(app.Tick()), 75);
    app.AdvanceTicks(75);
    manager->Service();
    EXPECT_EQ(manager->GetChannel(0).sound, nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<VSoundManager> real(NewSoundManager());
    EXPECT_NE(dynamic_cast<SoundManager*>(real.get()), nullptr);
}

// Frames of 16-bit stereo whose either side is louder than the threshold.
std::vector<bool> LoudFrames(const std::string& raw, int threshold)
{
    std::vector<bool> loud;
    for (size_t i = 0; i + 4 <= raw.size(); i += 4) {
        const i16 l = static_cast<i16>(static_cast<u8>(raw[i]) | static_cast<u8>(raw[i + 1]) << 8);
        const i16 r = static_cast<i16>(static_cast<u8>(raw[i + 2]) | static_cast<u8>(raw[i + 3]) << 8);
        loud.push_back(std::abs(l) > threshold || std::abs(r) > threshold);
    }
    return loud;
}

TEST_F(SdlSound, DiskDeviceWritesTheEffectsFrames)
{
    TempFolder folder;
    const std::string out = folder.File("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        SoundManager manager;
        ASSERT_TRUE(manager.HasOutput());
        ASSERT_EQ(manager.GetDeviceRate(), 44100);
        // Silence first, so that the effect does not start at the device's first frame.
        Sound* quiet = NewSound(Bytes(2 * 2205, 0));
        ASSERT_NE(Start(manager, quiet), 0);
        ASSERT_TRUE(PumpUntil([&] { return !Busy(manager); }, 3000));
        Sound* effect = NewSound(LoudMono16(5512));  // 0.25 s at 22050 Hz
        ASSERT_NE(Start(manager, effect), 0);
        ASSERT_TRUE(PumpUntil([&] { return !Busy(manager); }, 3000));
        PumpUntil([] { return false; }, 200);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<bool> loud = LoudFrames(folder.Read("device.raw"), 2000);
    size_t first = loud.size(), last = 0, count = 0;
    for (size_t i = 0; i < loud.size(); ++i)
        if (loud[i]) {
            first = std::min(first, i);
            last = i;
            ++count;
        }
    ASSERT_GT(count, 0u);
    const double expected = 5512.0 * 2;  // at the device's 44100 Hz
    EXPECT_NEAR(static_cast<double>(last - first + 1), expected, expected * 0.03);
    EXPECT_GT(count, static_cast<size_t>(expected * 0.9));
    EXPECT_GT(first, 2000u);                 // silence before
    EXPECT_GT(loud.size() - last, 2000u);    // and after
}

TEST_F(SdlSound, TheSoundCheckOpensNoDeviceAndTheManagerKeepsItsOwnOpen)
{
    // The disk driver makes its file when a device opens, and writes to it while it stays open.
    TempFolder folder;
    const std::string out = folder.File("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    auto written = [&] { return std::filesystem::exists(out) ? std::filesystem::file_size(out) : 0u; };
    InstallSdlPlatformHooks();
    EXPECT_EQ(systemProbes.soundOutputBits(), 16);
    EXPECT_FALSE(std::filesystem::exists(out));
    platformHooks = PlatformHooks();
    systemProbes = SystemProbes();
    {
        SoundManager manager;
        ASSERT_TRUE(manager.HasOutput());
        EXPECT_FALSE(manager.IsDriverAcquired());
        EXPECT_TRUE(PumpUntil([&] { return written() > 8192; }, 3000));
        // The first sound plays on the same device: its file goes on, not over.
        const auto before = written();
        ASSERT_NE(Start(manager, NewSound(LoudMono16(2205))), 0);
        ASSERT_TRUE(PumpUntil([&] { return !Busy(manager); }, 3000));
        EXPECT_GT(written(), before);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the check's start of the subsystem
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
