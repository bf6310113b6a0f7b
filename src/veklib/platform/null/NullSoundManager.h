#pragma once
#include "veklib/platform/VSoundManager.h"

// An output without a device: every sound "plays" silently for its length on the application's
// clock and then reports its end, so nothing that waits for a sound waits for ever. Songs are
// held as streaming and make no sound.
class NullSoundManager : public VSoundManager {
public:
    NullSoundManager() = default;
    ~NullSoundManager() override;

    void Service() override { UpdateChannels(); }
    i32 GetBytesPlayed(i32 playHandle) override;
    void StopChannel(i32 channel, bool stop) override;
    void PlayStream(Song* song) override;
    bool IsStreamPlaying() override { return m_poSong != nullptr; }
    void SetStreamRate(double factor) override { m_dStreamRate = factor; }
    double GetStreamRate() const { return m_dStreamRate; }
    void StopStream() override;
    void StartSample(VSound* sound, i32 channel, i32* playHandle) override;

protected:
    // Reports the end of every sound whose time is over.
    void UpdateChannels() override;

private:
    i32 m_startTicks[kChannelCount] = {};
    i32 m_endTicks[kChannelCount] = {};
    i32 m_iNextSampleHandle = 1;
    Song* m_poSong = nullptr;  // owned
    double m_dStreamRate = 1.0;
};
