#pragma once
#include "base/Types.h"

#include <cstddef>

// The first 16 bytes of a RIFF WAVE "fmt " chunk.
struct WaveFormat {
    u16 formatTag = 0;
    u16 channels = 0;
    u32 samplesPerSec = 0;
    u32 avgBytesPerSec = 0;
    u16 blockAlign = 0;
    u16 bitsPerSample = 0;
};

// Where a RIFF WAVE's format and samples lie in memory.
struct WaveChunks {
    WaveFormat format;
    const u8* data = nullptr;
    u32 dataSize = 0;
};

// Walks a RIFF WAVE held in memory: the RIFF chunk of form "WAVE", its "fmt " chunk (at least 16
// bytes) and, after it, its "data" chunk. Every header and size is checked against the bytes
// given; false when a chunk is missing or any size runs past its container.
bool ParseWave(const void* bytes, size_t size, WaveChunks* chunks);

// Samples per second as the output takes them: the low 16 bits, snapped to 11025, 22050 or 44100.
i32 SnapSampleRate(u32 samplesPerSec);

constexpr u32 MakeFourCC(char a, char b, char c, char d)
{
    return static_cast<u32>(static_cast<u8>(a)) | static_cast<u32>(static_cast<u8>(b)) << 8 |
           static_cast<u32>(static_cast<u8>(c)) << 16 | static_cast<u32>(static_cast<u8>(d)) << 24;
}

inline u32 ReadLE32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }
inline u16 ReadLE16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
