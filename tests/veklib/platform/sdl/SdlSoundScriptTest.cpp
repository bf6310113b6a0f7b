// A script waiting on a sound, on the SDL output with the dummy device and with no device at all,
// with the clock following real time.
#include "veklib/platform/null/NullSoundManager.h"
#include "veklib/platform/sdl/SoundManager.h"
#include "veklib/vekSound.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "support/SoundShellFixture.h"

std::vector<std::string> cycleLog;

namespace {

constexpr u32 kShortSound = 8001;  // 0.3 s: 33 ticks

class SoundScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.AddSound(kShortSound, 22050 * 3 / 10);
        app.SetTick(3600);
        shell.Doit();
    }

    // Runs the shell on a clock that follows real time, pumping the sound notices, until the
    // script has been cued into state 1 or two seconds have passed.
    void RunUntilCued(CueRecorder* script)
    {
        const auto start = std::chrono::steady_clock::now();
        const u32 firstTick = app.Tick();
        while (script->TimeOf(1) < 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                DispatchSoundEvent(event);
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            const u32 tick = firstTick + static_cast<u32>(ms * 60 / 1000);
            if (tick != app.Tick()) {
                app.SetTick(tick);
                shell.Doit();
                if (!deviceEndTick && !app.GetSoundManager()->GetChannel(0).sound && script->TimeOf(0) >= 0)
                    deviceEndTick = tick;
            }
            SDL_Delay(1);
        }
    }

    void PlayAndWait()
    {
        vekSound sound;
        auto* script = new CueRecorder;
        i32 remaining = -1;
        script->onStart = [&](CueRecorder& s) {
            s.SetValue(1);
            remaining = sound.Play(kShortSound, -1, &s, -1);
        };
        shell.SetScript(script);
        RunUntilCued(script);
        ASSERT_EQ(remaining, 33);
        ASSERT_GE(script->TimeOf(1), 0) << "never cued";
        EXPECT_EQ(script->TimeOf(1) - script->TimeOf(0), 33);
    }

    SoundShellApplication app;
    SoundTestShell shell;
    u32 deviceEndTick = 0;
};

TEST_F(SoundScript, DummyDeviceCuesTheScriptAfterTheSoundsLength)
{
    app.SetSoundManager(NewSoundManager());
    ASSERT_NE(dynamic_cast<SoundManager*>(app.GetSoundManager()), nullptr);
    PlayAndWait();
    // The device reported the end before the script woke (the wait keeps a quarter second over).
    EXPECT_NE(deviceEndTick, 0u);
}

TEST_F(SoundScript, NoDeviceCuesTheScriptAfterTheSoundsLength)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    app.SetSoundManager(NewSoundManager());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(dynamic_cast<NullSoundManager*>(app.GetSoundManager()), nullptr);
    PlayAndWait();
}

}  // namespace
