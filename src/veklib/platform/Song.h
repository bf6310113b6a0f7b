#pragma once
#include <cstdio>

#include "veklib/platform/Resource.h"
#include "base/Types.h"

// Music streamed from a "WAV " resource rather than decoded whole: the sound manager reads it in
// blocks from the resource's file (a loose file, or the pack's shared file).
class Song : public Resource {
public:
    // Opens the "WAV " resource of that number as a stream; a null manager is the main one.
    Song(u32 number, ResourceManager* manager);
    // Over a stream that is already open: the resource's bytes are [offset, offset + length) of
    // file; fileOwned when the file was opened for this song alone (closed with it).
    Song(u32 number, std::FILE* file, u32 offset, u32 length, bool fileOwned, ResourceManager* manager);
    ~Song() override = default;

    // The canonical RIFF WAVE header the stream skips, and the bytes the stream leaves off.
    static constexpr u32 kHeaderSkip = 44;
    static constexpr u32 kLengthCut = 46;
    // Sample-format flag of 8-bit data.
    static constexpr u16 kFlag8Bit = 0x8000;

    // Null when the resource was not found or cannot be streamed.
    u32 GetStreamStart() const { return m_streamOffset; }

    u16 GetBitsPerSample() const { return m_uBits; }
    u16 GetChannels() const { return m_uChannels; }
    u32 GetSampleRate() const { return m_uRate; }
    u16 GetFlags() const { return m_uFlags; }

private:
    void ReadHeader();
    void CloseStream();

    u16 m_uBits = 8;
    u16 m_uChannels = 1;
    u32 m_uRate = 22050;
    u16 m_uFlags = kFlag8Bit;
};
