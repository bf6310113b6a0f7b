/*
 * Starts sounds on a fixed set of channels and stops them again. PlaySound fetches a sound from a
 * resource manager, finds an empty channel and has StartSample fill it. An occupied channel holds
 * one use of its sound, which EmptyChannel gives back. Songs bypass the channels and go to
 * PlayStream.
 */
#include "veklib/platform/VSoundManager.h"

#include <strings.h>

#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VSound.h"
#include "veklib/platform/VTimer.h"

VSoundManager::VSoundManager()
{
    char value[16] = "On";
    if (application && application->GetIniFile())
        application->GetIniFile()->GetString("Sound", "On", value, sizeof value);
    // Any text other than "On", in whatever case, turns sound off.
    m_bSoundEnabled = strcasecmp(value, "On") == 0 ? 1 : 0;
}

i32 VSoundManager::CurrentTick()
{
    if (!application || !application->GetTimer())
        return 0;
    return static_cast<i32>(application->GetTimer()->GetTicks());
}

i32 VSoundManager::EndTickFor(const VSound* sound, i32 now)
{
    if (sound->m_iLoopCount == -1)
        return -1;
    // Length in ticks at 60 a second, plus 15. For 44100 frames at a rate of 22050 that is 120 +
    // 15 = 135, and two repeats end 3 * 135 = 405 ticks from now. The rate must not be 0.
    const i32 once = static_cast<i32>(static_cast<double>(sound->GetFrameCount()) / sound->GetRate() * 60 + 15);
    return now + (sound->m_iLoopCount + 1) * once;
}

// Passing null finds the first empty channel.
i32 VSoundManager::FindChannel(const VSound* sound) const
{
    for (i32 i = 0; i < kChannelCount; ++i)
        if (m_channels[i].sound == sound)
            return i;
    return -1;
}

i32 VSoundManager::FillChannel(i32 channel, VSound* sound, i32 sampleHandle)
{
    Channel& c = m_channels[channel];
    c.sound = sound;
    // Only the low 16 bits are kept, so StopBySampleHandle must be given a handle in that form to
    // match.
    c.sampleHandle = sampleHandle & 0xFFFF;
    c.playHandle = m_iNextPlayHandle++;
    return c.playHandle;
}

// True means that nothing is left to do: all channels were stopped, or this one is out of range or
// empty. False leaves an occupied channel for the caller to stop.
bool VSoundManager::StopEachOrNone(i32 channel, bool stop)
{
    if (channel == -1) {
        for (i32 i = 0; i < kChannelCount; ++i)
            StopChannel(i, stop);
        return true;
    }
    return channel < 0 || channel >= kChannelCount || !m_channels[channel].sound;
}

void VSoundManager::EmptyChannel(i32 channel)
{
    Channel& c = m_channels[channel];
    VSound* sound = c.sound;
    // Cleared before the release, so that the channel no longer points to a sound that may be
    // going away.
    c = Channel{};
    if (sound)
        sound->Release();
}

void VSoundManager::StopSound(i32 playHandle, bool stop)
{
    for (i32 i = 0; i < kChannelCount; ++i)
        if (m_channels[i].sound && m_channels[i].playHandle == playHandle) {
            StopChannel(i, stop);
            return;
        }
}

void VSoundManager::StopBySampleHandle(i32 sampleHandle, bool stop)
{
    for (i32 i = 0; i < kChannelCount; ++i)
        if (m_channels[i].sound && m_channels[i].sampleHandle == sampleHandle) {
            StopChannel(i, stop);
            return;
        }
}

namespace {

VSound* FetchSound(ResourceManager* manager, i32 number)
{
    if (!manager && application)
        manager = application->GetResourceManager();
    if (!manager)
        return nullptr;
    Resource* resource = manager->GetResource(kResourceTypeWAV, static_cast<u32>(number));
    // A manager that does not make sounds of "WAV " resources has nothing to play.
    VSound* sound = dynamic_cast<VSound*>(resource);
    // The fetch counts as a use, so a resource of another kind must be given back here.
    if (resource && !sound)
        manager->ReleaseResource(resource);
    return sound;
}

}  // namespace

i32 VSoundManager::PlaySound(i32 number, ResourceManager* manager, i32 loopCount, i32* playHandle, i32 spare,
                             i32 pan, bool exclusive)
{
    if (!m_bSoundEnabled || number == 0)
        return 0;
    VSound* sound = FetchSound(manager, number);
    if (!sound)
        return 0;
    if (sound->GetFormat() == kSoundNone) {
        sound->Release();
        return 0;
    }
    sound->m_bExclusive = exclusive ? 1 : 0;
    // Brings the channels up to date before the search for an empty one.
    UpdateChannels();
    const i32 channel = FindChannel(nullptr);
    if (channel < 0) {
        sound->Release();
        return 0;
    }
    sound->m_iLoopCount = loopCount;
    sound->m_iSpare = spare;
    sound->m_iPan = pan;
    StartSample(sound, channel, playHandle);
    // An empty channel after the start means that the sound did not begin.
    if (!m_channels[channel].sound)
        return 0;
    return sound->m_iEndTick - CurrentTick();
}

void VSoundManager::PlaySong(i32 number)
{
    // Number 0 stands for no song: it is remembered as -1 and a null stream is passed on.
    m_iCurrentSong = number == 0 ? -1 : number;
    PlayStream(number == 0 ? nullptr : new Song(static_cast<u32>(number), nullptr));
}
