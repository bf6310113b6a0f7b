/*
 * Times sounds by the application's tick clock in place of a device. StartSample notes a start and
 * an end tick for the channel, GetBytesPlayed answers from them, and UpdateChannels, run by
 * Service, ends the sounds whose time is over. A song is just owned until it is replaced or
 * stopped.
 */
#include "veklib/platform/null/NullSoundManager.h"

#include "base/DebugOutput.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/VSound.h"

NullSoundManager::~NullSoundManager()
{
    // Done here because StopChannel is pure virtual in the base, whose destructor could not reach
    // this version.
    StopChannel(-1, true);
    StopStream();
}

void NullSoundManager::StartSample(VSound* sound, i32 channel, i32* playHandle)
{
    if (!sound->GetSamples()) {
        DebugPrintf("No Samples.\n");
        sound->Release();
        return;
    }
    const i32 now = CurrentTick();
    const i32 handle = FillChannel(channel, sound, m_iNextSampleHandle);
    // Handles run from 1 to 65535 and then start again at 1 (65535 % 65535 + 1), so they never
    // become 0 or the -1 of an empty channel.
    m_iNextSampleHandle = m_iNextSampleHandle % 0xFFFF + 1;
    if (playHandle)
        *playHandle = handle;
    sound->m_iEndTick = EndTickFor(sound, now);
    m_startTicks[channel] = now;
    m_endTicks[channel] = sound->m_iEndTick;
}

void NullSoundManager::StopChannel(i32 channel, bool stop)
{
    if (StopEachOrNone(channel, stop))
        return;
    EmptyChannel(channel);
}

void NullSoundManager::UpdateChannels()
{
    const i32 now = CurrentTick();
    // An end tick of -1 marks an endless sound, which the clock never ends.
    for (i32 i = 0; i < kChannelCount; ++i)
        if (m_channels[i].sound && m_endTicks[i] != -1 && now >= m_endTicks[i])
            StopBySampleHandle(m_channels[i].sampleHandle, false);
}

i32 NullSoundManager::GetBytesPlayed(i32 playHandle)
{
    for (i32 i = 0; i < kChannelCount; ++i) {
        if (!m_channels[i].sound || m_channels[i].playHandle != playHandle)
            continue;
        const i32 now = CurrentTick();
        if (m_endTicks[i] != -1 && now >= m_endTicks[i])
            return -1;
        const i32 played = now - m_startTicks[i];
        // In the very tick of the start nothing has played yet, which gives -2 and not 0.
        return played > 0 ? played : -2;
    }
    return -1;
}

void NullSoundManager::PlayStream(Song* song)
{
    StopStream();
    if (song && !song->GetStreamFile()) {
        delete song;
        song = nullptr;
    }
    m_poSong = song;
}

void NullSoundManager::StopStream()
{
    delete m_poSong;
    m_poSong = nullptr;
}
