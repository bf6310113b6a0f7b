/*
 * Plays sound effects on the shell's own set of channels and music as a single stream of the
 * application's sound manager. UpdateMusic decides from the player's switch, the current room and
 * the seated humans what should be heard, and the other music methods supply the track or carry
 * the decision out. Without an application the music calls do nothing.
 */
#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/Startup.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VSoundManager.h"
#include "veklib/vekSound.h"

namespace {

constexpr const char* kSource = "card\\shell\\shell";
constexpr i32 kCreditsRoom = 1002;

struct TrackName {
    i32 song;
    i32 text;
};
// The text ids do not follow the song ids in step, so a name has to be looked up: song 2405002 has
// text 2405005, but 2405003 has 2405004.
constexpr TrackName kTrackNames[] = {
    {2405000, 2405011}, {2405001, 2405010}, {2405002, 2405005}, {2405003, 2405004},
    {2405004, 2405003}, {2405005, 2405007}, {2405006, 2405006}, {2405007, 2405008},
    {2405008, 2405009}, {2405015, 2405014}, {2405016, 2405015}, {2405017, 2405016},
};

VSoundManager* SoundManager() { return application ? application->GetSoundManager() : nullptr; }

}  // namespace

i32 Shell::PlaySound(i32 number, vekScript* client, i32 loopCount, i32 volume, i32 pan)
{
    vekSound* sound = nullptr;
    for (vekSound* channel : m_apoSounds) {
        if (channel && channel->IsDone()) {
            sound = channel;
            break;
        }
    }
    if (!sound) {
        DebugPrintf("Playing More than NUM_SHELL_SOUNDS (%i) at once.\n", NUM_SHELL_SOUNDS);
        // When all channels are busy the first one is taken over, so a new sound is still played
        // at the cost of the one on that channel.
        sound = m_apoSounds[0];
    }
    if (!sound)
        return 0;  // before Init made the channels
    sound->SetLoopCount(loopCount);
    const i32 result = sound->Play(number, volume, client, pan);
    if (engineSwitches.logSoundNumbers)
        DebugPrintf("Playing sound: %d\n", number);
    return result;
}

void Shell::StopSound(i32 number, bool cue)
{
    for (vekSound* sound : m_apoSounds) {
        // Stops only the first channel still playing this number. A second copy of the same sound
        // on another channel goes on.
        if (sound && sound->GetNumber() == number && !sound->IsDone()) {
            sound->Stop(cue);
            return;
        }
    }
}

void Shell::StopAllSounds(bool cue)
{
    for (vekSound* sound : m_apoSounds)
        if (sound && !sound->IsDone())
            sound->Stop(cue);
}

void Shell::PlayMusic(i32 song)
{
    if (VSoundManager* manager = SoundManager())
        manager->PlaySong(song);
}

void Shell::StopMusic()
{
    if (VSoundManager* manager = SoundManager())
        manager->StopStream();
}

bool Shell::IsMusicOn()
{
    Player* player = GetLoggedInPlayer();
    return GetNumMusicTracks() != 0 && player && player->GetGameSettings()->musicOn != 0;
}

i32 Shell::GetMusic()
{
    Player* player = GetLoggedInPlayer();
    if (!player)
        return 0;
    if (player->IsEmpty())
        Assert("!IsEmpty()", "card\\shell\\player", __LINE__);
    const i32 song = player->GetGameSettings()->music;
    // A stored -1 means a random track on each call. The draw needs at least one track, which
    // UpdateMusic ensures by testing IsMusicOn first.
    return song == -1 ? GetMusicTrack(RandomBelow(GetNumMusicTracks())) : song;
}

void Shell::UpdateMusic()
{
    if (!IsMusicOn() || dataInProgramFolder || (room && room->IsMusicSuppressed())) {
        StopMusic();
        return;
    }
    const i32 roomNumber = GetCurrentRoomNum();
    if (roomNumber == kCreditsRoom)
        PlayMusic(GetCreditsMusic());
    else if (roomNumber == GetMainScreenRoomNum()) {
        // With no human seated the main screen neither starts nor stops anything, so whatever was
        // playing goes on. The same holds for rooms that match none of these cases.
        if (GetNumHumanPlayers() > 0)
            PlayMusic(GetMainScreenMusic());
    } else if (IsGameRoom(roomNumber))
        PlayMusic(GetMusic());
}

const char* Shell::GetMusicTrackName(i32 song)
{
    for (const TrackName& track : kTrackNames)
        if (track.song == song)
            return GetText(track.text);
    VEK_ASSERT(false, kSource);
    return nullptr;
}
