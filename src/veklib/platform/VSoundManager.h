#pragma once
#include "veklib/platform/Object.h"
#include "base/Types.h"

class ResourceManager;
class Song;
class VSound;

// Plays sound effects and speech on 16 channels and streams one song at a time. This base holds
// the channels and what does not depend on the output; each output derives from it.
class VSoundManager : public Object {
public:
    static constexpr i32 kChannelCount = 16;

    struct Channel {
        VSound* sound = nullptr;  // one use of it is held while it plays
        i32 sampleHandle = -1;    // the output's handle, -1 none
        i32 playHandle = 0;       // 0 none
    };

    // Reads "Sound" (default "On") from the application's settings file.
    VSoundManager();
    ~VSoundManager() override = default;

    virtual void Service() = 0;
    // Ticks the play has played; -1 when no channel has that play, -2 before anything played.
    virtual i32 GetBytesPlayed(i32 playHandle) = 0;
    // channel -1: all of them. stop: halt the output too (clear when the output reported the end).
    virtual void StopChannel(i32 channel, bool stop) = 0;
    // Takes the song (owned from here on); null stops the music.
    virtual void PlayStream(Song* song) = 0;
    virtual bool IsStreamPlaying() = 0;
    virtual void SetStreamRate(double factor) = 0;
    virtual void StopStream() = 0;
    // Starts a sound on a free channel; fills the channel and *playHandle when it plays, else
    // leaves the channel empty and releases the sound's use.
    virtual void StartSample(VSound* sound, i32 channel, i32* playHandle) = 0;

    // Answers the ticks until the sound ends (negative for an endless one), 0 when nothing started.
    i32 PlaySound(i32 number, ResourceManager* manager, i32 loopCount, i32* playHandle, i32 spare, i32 pan,
                  bool exclusive);
    // The first channel holding sound (null: the first free one), or -1.
    i32 FindChannel(const VSound* sound) const;
    void StopSound(i32 playHandle, bool stop);
    void StopBySampleHandle(i32 sampleHandle, bool stop);
    // 0 stops the music.
    void PlaySong(i32 number);
    // The song PlaySong last started while the music still plays, else -1.
    i32 GetCurrentSong() { return m_iCurrentSong > 0 && IsStreamPlaying() ? m_iCurrentSong : -1; }

    bool IsSoundEnabled() const { return m_bSoundEnabled != 0; }
    const Channel& GetChannel(i32 channel) const { return m_channels[channel]; }

    // Ticks of the application's timer (0 before it exists).
    static i32 CurrentTick();
    // The end tick of a start now: -1 for an endless sound.
    static i32 EndTickFor(const VSound* sound, i32 now);

protected:
    // Lets an output that learns of ends only by the clock free the channels whose sound is over
    // before a channel is sought.
    virtual void UpdateChannels() {}
    // Fills a channel with a started sound and answers its new play handle.
    i32 FillChannel(i32 channel, VSound* sound, i32 sampleHandle);
    // The common part of StopChannel: channel -1 stops each channel in turn, and a channel that
    // is out of range or empty needs nothing. False when a busy channel is left to stop.
    bool StopEachOrNone(i32 channel, bool stop);
    // Empties a channel and ends the use its start took.
    void EmptyChannel(i32 channel);

    Channel m_channels[kChannelCount];
    u8 m_bSoundEnabled = 1;
    i32 m_iCurrentSong = -1;
    i32 m_iNextPlayHandle = 1;
};
