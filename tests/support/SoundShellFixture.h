#pragma once
// A shell with a clock the test moves, a resource manager holding sounds made in memory, and a
// sound output the test chooses, so that sound objects and the scripts waiting on them run.
#include <memory>
#include <utility>

#include "support/SoundTestSupport.h"
#include "veklib/ShellFixture.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/Sound.h"
#include "veklib/platform/VSoundManager.h"
#include "veklib/vekScript.h"

class SoundShellApplication : public CycleApplication {
public:
    SoundShellApplication()
    {
        m_poSettingsFile = &settings;
        m_poResourceManager = new ResourceManager;
    }
    ~SoundShellApplication() override
    {
        delete m_poSoundManager;  // before the sounds it holds uses of
        delete m_poResourceManager;
        m_poSettingsFile = nullptr;
    }
    void SetSoundManager(VSoundManager* manager)
    {
        delete m_poSoundManager;
        m_poSoundManager = manager;
    }
    // A 16-bit mono sound of the given frames at 22050 Hz, cached under ("WAV ", number).
    void AddSound(u32 number, u32 frames)
    {
        const soundtest::Bytes wav = soundtest::Wave(1, 22050, 16, soundtest::LoudMono16(frames));
        auto* sound = new Sound(number, wav.data(), wav.size(), m_poResourceManager);
        m_poResourceManager->AddResource(sound);
        m_poResourceManager->ReleaseResource(sound);
    }

    soundtest::MemoryIniFile settings;
};

class SoundTestShell : public TestShell {
public:
    bool IsSoundOn() override { return soundOn; }
    bool soundOn = true;
};

// Notes the game time of every state it enters; state 0 runs the test's start.
class CueRecorder : public vekScript {
public:
    void HandleState() override
    {
        cues.push_back({GetState(), VEKshell->GetTime()});
        if (GetState() == 0 && onStart)
            onStart(*this);
    }
    i32 TimeOf(i32 state) const
    {
        for (const auto& [s, t] : cues)
            if (s == state)
                return t;
        return -1;
    }
    std::vector<std::pair<i32, i32>> cues;
    std::function<void(CueRecorder&)> onStart;
};
