#include "veklib/platform/sdl/SoundManager.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cstring>

#include "base/DebugOutput.h"
#include "base/Assert.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/SongStream.h"
#include "veklib/platform/SoundOutput.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VSound.h"
#include "veklib/platform/null/NullSoundManager.h"
#include "veklib/platform/sdl/SdlEvents.h"

namespace {

constexpr const char* kSource = "card\\veklib\\platform\\WinOS\\SoundManager";
constexpr i32 kDeviceChannels = kSoundOutputChannels;
// Closing the device waits for its thread to end the buffer it plays and two more, which SDL
// lets drain: 512 frames keep the exit's wait near 30 ms and wake the audio thread 86 times a
// second (a quarter of the frames would halve the wait and double the wake-ups).
constexpr i32 kDeviceFrames = 512;
constexpr i32 kIdleReleaseTicks = 300;
constexpr u64 kMaxRepeatBytes = 32u << 20;

// What the audio thread and the program's thread share. The audio thread only reads the sample
// handles, adds to the byte counts and posts events.
std::atomic<i32> channelSampleHandle[VSoundManager::kChannelCount];
std::atomic<u32> channelBytesProcessed[VSoundManager::kChannelCount];
u32 endEventType = static_cast<u32>(-1);
u32 refillEventType = static_cast<u32>(-1);

void ReportError(const char* text) { DebugPrintf("SOS Error: %s\n", text && *text ? text : "unknown"); }

void PostEvent(u32 type, i32 code, u32 streamHandle)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    event.user.code = code;
    event.user.data1 = reinterpret_cast<void*>(static_cast<uintptr_t>(streamHandle));
    PostSdlEvent(event);
}

void SDLCALL OnChannelFinished(int channel)
{
    if (channel < 0 || channel >= VSoundManager::kChannelCount)
        return;
    // A halt by the program clears the handle first: only ends the program did not cause are posted.
    const i32 handle = channelSampleHandle[channel].exchange(0);
    if (handle > 0)
        PostEvent(endEventType, handle, 0);
}

void SDLCALL CountBytes(int channel, void*, int length, void*)
{
    if (channel >= 0 && channel < VSoundManager::kChannelCount && length > 0)
        channelBytesProcessed[channel].fetch_add(static_cast<u32>(length), std::memory_order_relaxed);
}

SDL_AudioFormat SampleFormat(i32 format)
{
    return format == kSound8Mono || format == kSound8Stereo ? AUDIO_U8 : AUDIO_S16LSB;
}
i32 SampleChannels(i32 format) { return format == kSound8Stereo || format == kSound16Stereo ? 2 : 1; }

// Pan 0 is left, 0x8000 the centre, 0xFFFF right; the centre plays both sides at full level.
void SetPan(i32 channel, i32 pan)
{
    if (pan == -1 || pan == 0x8000)
        return;
    const i32 p = pan < 0 ? 0 : (pan > 0xFFFF ? 0xFFFF : pan);
    const i32 left = p <= 0x8000 ? 255 : 255 * (0xFFFF - p) / 0x7FFF;
    const i32 right = p >= 0x8000 ? 255 : 255 * p / 0x8000;
    Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

}  // namespace

// The audio thread's side of a streaming song: buffers handed over by the program's thread in
// the order they are to play, read frame by frame and resampled to the device's rate.
struct SoundStreamFeed {
    static constexpr u32 kQueueSize = 16;

    const u8* blocks[SongStream::kBufferCount] = {};
    std::atomic<u32> counts[SongStream::kBufferCount] = {};
    std::atomic<u8> queue[kQueueSize] = {};
    std::atomic<u32> head{0};  // next to play (audio thread)
    std::atomic<u32> tail{0};  // next free place (program's thread)
    std::atomic<u32> rate{22050};
    u32 streamHandle = 0;
    i32 bits = 16;
    i32 channels = 2;
    i32 deviceRate = 44100;

    // Audio thread only.
    i32 current = -1;
    u32 offset = 0;
    u8 frame[4] = {};
    i32 frameFill = 0;
    i32 previous[2] = {};
    i32 next[2] = {};
    double position = 1.0;  // between previous (0) and next (1)

    void Add(i32 index, u32 count)
    {
        counts[index].store(count, std::memory_order_relaxed);
        const u32 t = tail.load(std::memory_order_relaxed);
        queue[t % kQueueSize].store(static_cast<u8>(index), std::memory_order_relaxed);
        tail.store(t + 1, std::memory_order_release);
    }

    bool ReadByte(u8* byte)
    {
        while (current < 0 || offset >= counts[current].load(std::memory_order_relaxed)) {
            if (current >= 0) {
                PostEvent(refillEventType, current, streamHandle);
                current = -1;
            }
            const u32 h = head.load(std::memory_order_relaxed);
            if (h == tail.load(std::memory_order_acquire))
                return false;  // the program's thread has not refilled in time: silence
            current = queue[h % kQueueSize].load(std::memory_order_relaxed);
            head.store(h + 1, std::memory_order_release);
            offset = 0;
        }
        *byte = blocks[current][offset++];
        return true;
    }

    bool ReadFrame(i32 out[2])
    {
        const i32 frameBytes = bits / 8 * channels;
        while (frameFill < frameBytes) {
            if (!ReadByte(&frame[frameFill]))
                return false;
            ++frameFill;
        }
        frameFill = 0;
        for (i32 c = 0; c < channels; ++c)
            out[c] = bits == 8 ? (frame[c] - 128) * 256 : static_cast<i16>(frame[2 * c] | frame[2 * c + 1] << 8);
        if (channels == 1)
            out[1] = out[0];
        return true;
    }

    void Mix(i16* out, i32 frames)
    {
        const double step = static_cast<double>(rate.load(std::memory_order_relaxed)) / deviceRate;
        for (i32 i = 0; i < frames; ++i) {
            while (position >= 1.0) {
                i32 read[2];
                if (!ReadFrame(read)) {
                    std::memset(out + 2 * i, 0, static_cast<size_t>(frames - i) * 2 * sizeof(i16));
                    return;
                }
                previous[0] = next[0];
                previous[1] = next[1];
                next[0] = read[0];
                next[1] = read[1];
                position -= 1.0;
            }
            for (i32 c = 0; c < 2; ++c) {
                const double value = previous[c] + (next[c] - previous[c]) * position;
                out[2 * i + c] = static_cast<i16>(value * (kStreamVolumeSide / 32767.0));
            }
            position += step;
        }
    }

    static constexpr i32 kStreamVolumeSide = SoundManager::kStreamVolume & 0xFFFF;
};

namespace {

void SDLCALL MusicHook(void* data, Uint8* stream, int length)
{
    static_cast<SoundStreamFeed*>(data)->Mix(reinterpret_cast<i16*>(stream), length / (2 * kDeviceChannels));
}

}  // namespace

// A sample converted to the device's format, as the mixer plays it.
struct SoundManager::MixChunk {
    Mix_Chunk* chunk = nullptr;
    Uint8* buffer = nullptr;  // SDL_malloc'd; the chunk does not own it
};

SoundManager* SoundManager::s_poInstance = nullptr;

SoundManager::SoundManager()
{
    s_poInstance = this;
    m_uMainThread = SDL_ThreadID();
    m_pChunks = new MixChunk[kChannelCount];
    for (i32 i = 0; i < kChannelCount; ++i) {
        channelSampleHandle[i] = 0;
        channelBytesProcessed[i] = 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) == 0) {
        m_bAudioSubsystem = true;
        if (endEventType == static_cast<u32>(-1)) {
            const u32 first = SDL_RegisterEvents(2);
            if (first != static_cast<u32>(-1)) {
                endEventType = first;
                refillEventType = first + 1;
            }
        }
    } else {
        ReportError(SDL_GetError());
    }

    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    m_bWaveOutMode = ini && ini->GetBool("UseWaveOut", false);
    m_bUseDirectSound = ini && ini->GetBool("UseDirectSound", false);
    if (!m_bAudioSubsystem)
        return;
    if (m_bWaveOutMode) {
        m_bDeviceOpen = OpenDevice();
        return;
    }
    StartDriver();
}

SoundManager::~SoundManager()
{
    DisableOutput();
    StopStream();
    ShutdownDriver();
    delete[] m_pChunks;
    if (m_bAudioSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    if (s_poInstance == this)
        s_poInstance = nullptr;
}

bool SoundManager::OpenDevice()
{
    if (m_bDeviceOpen)
        return true;
    if (Mix_OpenAudioDevice(kSoundOutputRate, AUDIO_S16SYS, kDeviceChannels, kDeviceFrames, nullptr, 0) != 0) {
        ReportError(Mix_GetError());
        return false;
    }
    int rate = kSoundOutputRate, channels = kDeviceChannels;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);
    m_iDeviceRate = rate;
    Mix_AllocateChannels(kChannelCount);
    Mix_ChannelFinished(OnChannelFinished);
    m_bDeviceOpen = true;
    return true;
}

void SoundManager::CloseDevice()
{
    if (!m_bDeviceOpen)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    m_bDeviceOpen = false;
}

// The driver starts with the device open and counts as handed back; the first sound takes it
// without opening the device a second time. Handing it back after a while of silence closes the
// device, and the next sound opens it again.
bool SoundManager::StartDriver()
{
    if (!OpenDevice())
        return false;
    m_bDriverInitialised = 1;
    m_iLastStopTick = CurrentTick();
    return true;
}

void SoundManager::ShutdownDriver()
{
    CloseDevice();
    m_bDriverAcquired = 0;
}

bool SoundManager::AcquireDriver()
{
    if (m_bDriverAcquired)
        return true;
    if (!m_bDriverInitialised && !StartDriver())
        return false;
    if (!OpenDevice())
        return false;
    m_bDriverAcquired = 1;
    return true;
}

void SoundManager::ReleaseDriver()
{
    CloseDevice();
    m_bDriverAcquired = 0;
}

void SoundManager::DisableOutput()
{
    m_bOutputEnabled = 0;
    StopChannel(-1, true);
}

bool SoundManager::AnyChannelBusy() const
{
    for (const Channel& c : m_channels)
        if (c.sound)
            return true;
    return false;
}

bool SoundManager::PlayOnMixer(VSound* sound, i32 channel, i32 sampleHandle)
{
    const i32 format = sound->GetFormat();
    const u32 length = sound->GetSampleBytes();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, SampleFormat(format), static_cast<Uint8>(SampleChannels(format)), sound->GetRate(),
                          AUDIO_S16SYS, kDeviceChannels, m_iDeviceRate) < 0) {
        ReportError(SDL_GetError());
        return false;
    }
    // An empty sound still plays (one silent frame), so that it ends like any other.
    const u32 source = length ? length : static_cast<u32>(SoundFrameBytes(format));
    cvt.len = static_cast<int>(source);
    cvt.buf = static_cast<Uint8*>(SDL_calloc(static_cast<size_t>(source) * static_cast<size_t>(cvt.len_mult), 1));
    if (!cvt.buf) {
        ReportError("out of memory");
        return false;
    }
    if (length)
        std::memcpy(cvt.buf, sound->GetSamples(), length);
    else if (format == kSound8Mono || format == kSound8Stereo)
        std::memset(cvt.buf, 128, source);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        ReportError(SDL_GetError());
        SDL_free(cvt.buf);
        return false;
    }
    u32 converted = static_cast<u32>(cvt.needed ? cvt.len_cvt : cvt.len) & ~3u;
    if (converted == 0)
        converted = 4;
    // The mixer misses the end of a looped chunk shorter than its buffer, so a counted repeat
    // is played as one chunk holding every pass.
    i32 mixerLoops = sound->m_iLoopCount;
    Uint8* buffer = cvt.buf;
    if (mixerLoops > 0 && static_cast<u64>(converted) * static_cast<u64>(mixerLoops + 1) <= kMaxRepeatBytes) {
        const u32 passes = static_cast<u32>(mixerLoops) + 1;
        buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(converted) * passes));
        if (!buffer) {
            ReportError("out of memory");
            SDL_free(cvt.buf);
            return false;
        }
        for (u32 pass = 0; pass < passes; ++pass)
            std::memcpy(buffer + static_cast<size_t>(pass) * converted, cvt.buf, converted);
        SDL_free(cvt.buf);
        converted *= passes;
        mixerLoops = 0;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, converted);
    if (!chunk) {
        ReportError(Mix_GetError());
        SDL_free(buffer);
        return false;
    }
    m_pChunks[channel] = {chunk, buffer};
    channelBytesProcessed[channel] = 0;
    channelSampleHandle[channel] = sampleHandle;
    Mix_RegisterEffect(channel, CountBytes, nullptr, nullptr);
    SetPan(channel, sound->m_iPan);
    Mix_Volume(channel, MIX_MAX_VOLUME * (kSampleVolume & 0xFFFF) / 0x7FFF);
    if (Mix_PlayChannel(channel, chunk, mixerLoops) < 0) {
        ReportError(Mix_GetError());
        channelSampleHandle[channel] = 0;
        FreeChannelChunk(channel);
        return false;
    }
    return true;
}

void SoundManager::FreeChannelChunk(i32 channel)
{
    MixChunk& c = m_pChunks[channel];
    if (c.chunk)
        Mix_FreeChunk(c.chunk);  // halts the channel if it still plays it
    SDL_free(c.buffer);
    c = MixChunk{};
}

void SoundManager::StartSample(VSound* sound, i32 channel, i32* playHandle)
{
    if (!m_bOutputEnabled) {
        sound->Release();
        return;
    }
    i32 sampleHandle = 0;
    if (!m_bWaveOutMode) {
        if (!AcquireDriver()) {
            sound->Release();
            return;
        }
        if (!sound->GetSamples()) {
            DebugPrintf("No Samples.\n");
            sound->Release();
            return;
        }
        sampleHandle = m_iNextSampleHandle;
        m_iNextSampleHandle = m_iNextSampleHandle % 0xFFFF + 1;
        // A start that failed would never report an end: its channel stays free.
        if (!PlayOnMixer(sound, channel, sampleHandle)) {
            sound->Release();
            return;
        }
    } else {
        if (!sound->m_bExclusive)
            for (const Channel& c : m_channels)
                if (c.sound && c.sound->m_bExclusive) {
                    sound->Release();
                    return;
                }
        StopChannel(-1, true);
        PlayWaveOut(sound, channel);
    }
    const i32 handle = FillChannel(channel, sound, sampleHandle);
    if (playHandle)
        *playHandle = handle;
    sound->m_iEndTick = EndTickFor(sound, CurrentTick());
}

void SoundManager::PlayWaveOut(VSound* sound, i32 channel)
{
    if (!m_bOutputEnabled)
        return;
    if (SoundFrameBytes(sound->GetFormat()) == 0)
        Assert("false", kSource, __LINE__);
    if (!sound->GetSamples()) {
        DebugPrintf("No Samples.\n");
        return;
    }
    if (!m_bDeviceOpen && !OpenDevice()) {
        DebugPrintf("waveOutOpen error.\n");
        return;
    }
    // The wave device gives no notice of the end: the clock tells (GetBytesPlayed, Service).
    if (!PlayOnMixer(sound, channel, 0))
        DebugPrintf("waveOutWrite error.\n");
}

void SoundManager::StopChannel(i32 channel, bool stop)
{
    if (StopEachOrNone(channel, stop))
        return;
    channelSampleHandle[channel] = 0;
    if ((stop || m_bWaveOutMode) && m_bDeviceOpen)
        Mix_HaltChannel(channel);
    FreeChannelChunk(channel);
    EmptyChannel(channel);
    m_iLastStopTick = CurrentTick();
}

i32 SoundManager::GetBytesPlayed(i32 playHandle)
{
    for (i32 i = 0; i < kChannelCount; ++i) {
        const Channel& c = m_channels[i];
        if (!c.sound || c.playHandle != playHandle)
            continue;
        if (m_bWaveOutMode && c.sound->m_iEndTick != -1 && CurrentTick() >= c.sound->m_iEndTick)
            return -1;
        const u64 deviceBytes = channelBytesProcessed[i].load(std::memory_order_relaxed);
        if (deviceBytes == 0)
            return -2;
        // The count as bytes of 22050 Hz 16-bit stereo, the unit the tick formula is written in.
        const u64 frames = deviceBytes / (2 * kDeviceChannels);
        const u64 bytes = frames * 4 * 22050 / static_cast<u64>(m_iDeviceRate);
        return static_cast<i32>(bytes * 60 / 22050 / 4);
    }
    return -1;
}

void SoundManager::Service()
{
    if (m_bWaveOutMode) {
        for (i32 i = 0; i < kChannelCount; ++i)
            if (m_channels[i].sound && GetBytesPlayed(m_channels[i].playHandle) == -1)
                StopChannel(i, true);
        return;
    }
    if (!m_bDriverInitialised)
        return;
    SDL_Event event;
    if (endEventType != static_cast<u32>(-1) &&
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, endEventType, refillEventType) == 1)
        HandleEvent(event);
    if (!AnyChannelBusy() && m_bDeviceOpen && !m_poSong && CurrentTick() - m_iLastStopTick > kIdleReleaseTicks)
        ReleaseDriver();
}

bool SoundManager::HandleEvent(const SDL_Event& event)
{
    if (endEventType == static_cast<u32>(-1) || (event.type != endEventType && event.type != refillEventType))
        return false;
    VEK_ASSERT(SDL_ThreadID() == m_uMainThread, kSource);
    if (event.type == endEventType)
        StopBySampleHandle(event.user.code, false);
    else
        RefillStream(event.user.code, static_cast<u32>(reinterpret_cast<uintptr_t>(event.user.data1)));
    return true;
}

void SoundManager::PlayStream(Song* song)
{
    StopStream();
    if (m_bWaveOutMode || !song || !song->GetStreamFile() || !m_bAudioSubsystem || !AcquireDriver()) {
        delete song;
        return;
    }
    m_poSong = song;
    m_poFeed = new SoundStreamFeed;
    m_poFeed->streamHandle = ++m_uStreamHandle;
    m_poFeed->bits = song->GetBitsPerSample();
    m_poFeed->channels = song->GetChannels();
    m_poFeed->rate = song->GetSampleRate();
    m_poFeed->deviceRate = m_iDeviceRate;
    m_poStream = new SongStream(song);
    const i32 buffers = m_poStream->Fill();
    for (i32 i = 0; i < buffers; ++i) {
        m_poFeed->blocks[i] = m_poStream->GetBuffer(i);
        if (m_poStream->GetByteCount(i) != 0)
            m_poFeed->Add(i, m_poStream->GetByteCount(i));
    }
    Mix_HookMusic(MusicHook, m_poFeed);
}

void SoundManager::RefillStream(i32 index, u32 streamHandle)
{
    if (!m_poSong || !m_poFeed || streamHandle != m_poFeed->streamHandle || index < 0 ||
        index >= m_poStream->GetBufferCount()) {
        Assert("false", kSource, __LINE__);
        return;
    }
    m_poStream->Refill(index);
    m_poFeed->Add(index, m_poStream->GetByteCount(index));
}

void SoundManager::SetStreamRate(double factor)
{
    m_dStreamRate = factor;
    if (m_poFeed)
        m_poFeed->rate = static_cast<u32>(factor * 22050);
}

void SoundManager::StopStream()
{
    if (!m_poSong)
        return;
    if (m_bDeviceOpen)
        Mix_HookMusic(nullptr, nullptr);  // waits for the audio thread to leave the hook
    // Only the stream's own notices go: a sample's end still has to free its channel.
    if (refillEventType != static_cast<u32>(-1))
        SDL_FlushEvent(refillEventType);
    delete m_poFeed;
    m_poFeed = nullptr;
    delete m_poStream;
    m_poStream = nullptr;
    delete m_poSong;
    m_poSong = nullptr;
}

bool DispatchSoundEvent(const SDL_Event& event)
{
    SoundManager* manager = SoundManager::GetInstance();
    return manager && manager->HandleEvent(event);
}

VSoundManager* NewSoundManager()
{
    SoundManager* manager = new SoundManager;
    if (manager->HasOutput())
        return manager;
    delete manager;
    return new NullSoundManager;
}
