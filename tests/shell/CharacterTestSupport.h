#pragma once
// A headless table for characters: a shell with a main plane and a clock the test moves, sprites
// and "CDS " tracks and "WAV " sounds made in memory, a silent sound output that still keeps
// time, and a host standing in for the shell, the room and the seats' players.
#include "shell/Character.h"
#include "shell/CharacterHost.h"
#include "shell/CharacterInfo.h"
#include "shell/CharacterScript.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SpeechRequest.h"
#include "support/SoundTestSupport.h"
#include "veklib/SceneSupport.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/Sound.h"
#include "veklib/platform/null/NullSoundManager.h"
#include "veklib/vekScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace chartest {

constexpr u32 kTrackType = MakeResourceType('C', 'D', 'S', ' ');

// A seat's player, with its record at hand.
struct Seat {
    Player player;
    GameSettings& settings = *player.GetGameSettings();
    Player* AsPlayer() { return &player; }
};

// Answers of the shell and the room, set by each test, and a log of the room's hooks.
class TestHost : public CharacterHost {
public:
    i32 GetPlayerPictureView(i32 picture, bool onLeftHalf) override { return 1012000 + picture + (onLeftHalf ? 0 : 500); }
    bool IsSpeechOn(bool) override { return speechOn; }
    i32 GetChattiness() override { return chattiness; }
    bool RemapSituation(SpeechRequest* request) override { return remap && remap(request->situation); }
    bool RemapAlternativeSituation(SpeechRequest* request) override { return remap && remap(request->alternative); }
    bool IsSituationAvailable(i32 id, i32 situation, i32 about) override
    {
        availabilityAsked.push_back({situation, about});
        return available.count({id, situation}) > 0;
    }
    i32 PickSituationLine(i32 id, i32 situation, i32 about) override
    {
        (void)about;
        picked.push_back(situation);
        auto it = lines.find({id, situation});
        return it == lines.end() ? -1 : it->second;
    }
    bool IsGameRoom(i32 room) override { return gameRoom && room >= 0; }
    void OnCharacterLeftMouseDown(vekEvent*, Character* c) override { hooks.push_back({"left down", c}); }
    void OnCharacterRightMouseDown(vekEvent*, Character* c) override { hooks.push_back({"right down", c}); }
    void OnCharacterLeftMouseUp(vekEvent*, Character* c) override { hooks.push_back({"left up", c}); }
    void OnCharacterRightMouseUp(vekEvent*, Character* c) override { hooks.push_back({"right up", c}); }
    void OnPlaqueLeftMouseUp(vekEvent*, Player* p) override { plaqueClicks.push_back(p); }
    i32 GetPlaqueView(bool highlighted) override { return plaqueView ? plaqueView + (highlighted ? 1 : 0) : 0; }
    Character* GetCharacterToMove() override { return toMove; }

    // The first matching instance's line for a character and situation, and its availability.
    void GiveLine(i32 id, i32 situation, i32 line)
    {
        available.insert({id, situation});
        lines[{id, situation}] = line;
    }

    bool speechOn = true;
    i32 chattiness = 5;
    std::function<bool(i32& situation)> remap;
    std::set<std::pair<i32, i32>> available;
    std::map<std::pair<i32, i32>, i32> lines;
    std::vector<std::pair<i32, i32>> availabilityAsked;
    std::vector<i32> picked;
    bool gameRoom = false;
    i32 plaqueView = 0;
    Character* toMove = nullptr;
    std::vector<std::pair<std::string, Character*>> hooks;
    std::vector<Player*> plaqueClicks;
};

// Notes every cue it gets; a requester of a line, blink or habit.
class Requester : public vekScript {
public:
    void Wait(i32 ticks) override
    {
        cues.push_back(ticks);
        vekScript::Wait(ticks);
    }
    std::vector<i32> cues;
};

class CharacterApplication : public scene::SceneApplication {
public:
    CharacterApplication()
    {
        m_poSettingsFile = &settings;
        m_poResourceManager = new ResourceManager;
        m_poSoundManager = new NullSoundManager;
    }
    ~CharacterApplication() override
    {
        delete m_poSoundManager;
        m_poSoundManager = nullptr;
        delete m_poResourceManager;
        m_poResourceManager = nullptr;
        m_poSettingsFile = nullptr;
    }
    void AddTrack(u32 number, const std::vector<u8>& bytes)
    {
        auto* track = new Resource(kTrackType, number, bytes.data(), bytes.size(), m_poResourceManager);
        m_poResourceManager->AddResource(track);
        m_poResourceManager->ReleaseResource(track);
    }
    // A sound of the given length in ticks (22050 frames a second).
    void AddSound(u32 number, i32 ticks)
    {
        const soundtest::Bytes wav =
            soundtest::Wave(1, 22050, 16, soundtest::LoudMono16(static_cast<u32>(ticks) * 22050u / 60u));
        auto* sound = new Sound(number, wav.data(), wav.size(), m_poResourceManager);
        m_poResourceManager->AddResource(sound);
        m_poResourceManager->ReleaseResource(sound);
    }

    soundtest::MemoryIniFile settings;
};

// Frames {picture code, hold} of a track.
inline std::vector<u8> Track(std::initializer_list<std::pair<u8, u8>> frames)
{
    std::vector<u8> bytes;
    for (const auto& [code, hold] : frames) {
        bytes.push_back(code);
        bytes.push_back(hold);
    }
    return bytes;
}

// A seed of the application's generator whose next draws of RandomBelow(n) are the values given.
inline i32 SeedFor(const std::vector<std::pair<i32, i32>>& draws)
{
    for (i32 seed = 1; seed < 10000000; ++seed) {
        Random r(seed);
        bool fits = true;
        for (const auto& [n, value] : draws)
            if (static_cast<i32>(r.GetRandom(static_cast<u32>(n))) != value) {
                fits = false;
                break;
            }
        if (fits)
            return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

// Character views: cel 0 the still face, cels 1 to 11 mouths and blinks, cel 12 the figure.
constexpr i32 kCharacterCels = 13;
constexpr i16 kArtWidth = 24;
constexpr i16 kArtHeight = 20;

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest()
    {
        SetCharacterHost(&host);
        shell = new scene::SceneShell;
        shell->Init();
        room = new vekRoom;
        room->Init();
        shell->Doit();
        // Game time away from 0, which would mean "not waiting".
        Tick(5);
    }
    ~CharacterTest() override
    {
        characters.clear();
        delete shell;
        SetCharacterHost(nullptr);
    }

    void Tick(i32 count = 1)
    {
        for (i32 i = 0; i < count; ++i) {
            app.SetTick(app.Tick() + 1);
            shell->Doit();
        }
    }
    void Seed(i32 seed) { app.random.Seed(seed); }

    // Sprites for a character's views: both facings, the line views after them and its habits.
    void AddCharacterArt(i32 id)
    {
        const CharacterInfo* info = FindCharacterInfo(id);
        ASSERT_NE(info, nullptr);
        std::vector<std::pair<i16, i16>> cels(kCharacterCels, {kArtWidth, kArtHeight});
        for (i32 v = 0; v < 12; ++v)
            bank.AddCels(info->viewBase + v, cels, static_cast<u8>(10 + v * 16));
        for (i32 h = 0; h < GetNumHabits(id); ++h) {
            std::vector<std::pair<i16, i16>> habit(6, {kArtWidth, kArtHeight});
            bank.AddCels(info->habits[h].resource, habit, 200);
            bank.AddCels(info->habits[h].resource + 1, habit, 220);
        }
    }

    // A character at a seat of the given kind, made as the seat's player makes it.
    Character* Make(Seat& seat, i32 kind, i32 id = -1, bool showPlaque = true)
    {
        seat.settings.seatKind = kind;
        seat.player.SetCharacter(id);
        std::snprintf(seat.settings.name, sizeof seat.settings.name, "%s", "Tester");
        characters.push_back(std::make_unique<Character>());
        Character* c = characters.back().get();
        c->Init(seat.AsPlayer(), nullptr, showPlaque);
        return c;
    }

    CharacterApplication app;
    scene::SpriteBank bank;
    TestHost host;
    scene::SceneShell* shell = nullptr;
    vekRoom* room = nullptr;
    std::vector<std::unique_ptr<Character>> characters;
};

}  // namespace chartest
