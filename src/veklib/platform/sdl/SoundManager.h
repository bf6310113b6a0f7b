#pragma once
#include <SDL.h>

#include "veklib/platform/SoundOutput.h"
#include "veklib/platform/VSoundManager.h"

class SongStream;
struct SoundStreamFeed;

// The sound output on SDL2_mixer: 16 mixer channels, one streamed song through a music hook of
// our own. SDL_mixer calls back on its audio thread; every notice (a sample finished, a stream
// buffer to refill) is posted from there as an SDL user event and handled on the program's thread
// when the message pump hands it to DispatchSoundEvent (or by Service during long loads).
// With "UseWaveOut" on it keeps the single-sound rules of a plain wave device: one sound at a
// time, no songs, ends found by the clock.
class SoundManager : public VSoundManager {
public:
    SoundManager();
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void Service() override;
    i32 GetBytesPlayed(i32 playHandle) override;
    void StopChannel(i32 channel, bool stop) override;
    void PlayStream(Song* song) override;
    bool IsStreamPlaying() override { return m_poSong != nullptr; }
    void SetStreamRate(double factor) override;
    void StopStream() override;
    void StartSample(VSound* sound, i32 channel, i32* playHandle) override;

    double GetStreamRate() const { return m_dStreamRate; }
    void ScaleStreamRate(double scale) { SetStreamRate(m_dStreamRate * scale); }
    void EnableOutput() { m_bOutputEnabled = 1; }
    void DisableOutput();

    // Handles a notice of this output; false for any other event.
    bool HandleEvent(const SDL_Event& event);

    bool IsWaveOutMode() const { return m_bWaveOutMode; }
    bool IsDriverInitialised() const { return m_bDriverInitialised != 0; }
    bool IsDriverAcquired() const { return m_bDriverAcquired != 0; }
    // A device was opened at construction: the mixer's driver, or the wave-output device.
    bool HasOutput() const { return m_bWaveOutMode ? m_bDeviceOpen : IsDriverInitialised(); }
    i32 GetDeviceRate() const { return m_iDeviceRate; }
    // The stream's buffers while a song plays (null otherwise).
    const SongStream* GetSongStream() const { return m_poStream; }

    static SoundManager* GetInstance() { return s_poInstance; }

    // Sample volume 0x7FFF on each side is full volume; songs play at half (0x3FFF).
    static constexpr i32 kSampleVolume = 0x7FFF7FFF;
    static constexpr i32 kStreamVolume = 0x3FFF3FFF;

private:
    bool StartDriver();
    void ShutdownDriver();
    bool AcquireDriver();
    void ReleaseDriver();
    bool OpenDevice();
    void CloseDevice();
    bool PlayOnMixer(VSound* sound, i32 channel, i32 sampleHandle);
    void FreeChannelChunk(i32 channel);
    void PlayWaveOut(VSound* sound, i32 channel);
    void RefillStream(i32 index, u32 streamHandle);
    bool AnyChannelBusy() const;

    static SoundManager* s_poInstance;

    u8 m_bOutputEnabled = 1;
    u8 m_bDriverAcquired = 0;
    u8 m_bDriverInitialised = 0;
    bool m_bWaveOutMode = false;
    bool m_bUseDirectSound = false;  // read for the settings' sake; SDL picks the device
    bool m_bDeviceOpen = false;
    bool m_bAudioSubsystem = false;
    i32 m_iLastStopTick = 0;
    i32 m_iNextSampleHandle = 1;
    i32 m_iDeviceRate = kSoundOutputRate;
    struct MixChunk;
    MixChunk* m_pChunks = nullptr;  // one per channel
    Song* m_poSong = nullptr;        // owned while it streams
    SongStream* m_poStream = nullptr;
    SoundStreamFeed* m_poFeed = nullptr;
    u32 m_uStreamHandle = 0;
    double m_dStreamRate = 1.0;
    SDL_threadID m_uMainThread = 0;
};

// The message pump's entry for the sound notices: true when the event was one (and was handled).
bool DispatchSoundEvent(const SDL_Event& event);

// The application's sound manager: SDL_mixer when a device opens, else the silent null output.
VSoundManager* NewSoundManager();
