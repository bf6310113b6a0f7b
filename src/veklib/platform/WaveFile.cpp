#include "veklib/platform/WaveFile.h"

namespace {

constexpr u32 kRIFF = MakeFourCC('R', 'I', 'F', 'F');
constexpr u32 kWAVE = MakeFourCC('W', 'A', 'V', 'E');
constexpr u32 kFmt = MakeFourCC('f', 'm', 't', ' ');
constexpr u32 kData = MakeFourCC('d', 'a', 't', 'a');

struct Chunk {
    const u8* body = nullptr;
    u32 size = 0;
};

// Looks for a sub-chunk with the given id among [pos, end), moving pos past every chunk it
// reads (each padded to an even length). A chunk whose size runs past end ends the search.
bool FindChunk(const u8*& pos, const u8* end, u32 id, Chunk* found)
{
    while (end - pos >= 8) {
        const u32 chunkId = ReadLE32(pos);
        const u32 chunkSize = ReadLE32(pos + 4);
        const u8* body = pos + 8;
        if (chunkSize > static_cast<size_t>(end - body))
            return false;
        const size_t padded = static_cast<size_t>(chunkSize) + (chunkSize & 1);
        pos = padded <= static_cast<size_t>(end - body) ? body + padded : end;
        if (chunkId == id) {
            found->body = body;
            found->size = chunkSize;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ParseWave(const void* bytes, size_t size, WaveChunks* chunks)
{
    *chunks = WaveChunks{};
    if (!bytes || size < 12)
        return false;
    const u8* start = static_cast<const u8*>(bytes);
    const u8* pos = start;
    const u8* end = start + size;

    // The RIFF form: the first top-level chunk of id "RIFF" whose form type is "WAVE".
    Chunk riff;
    for (;;) {
        if (!FindChunk(pos, end, kRIFF, &riff))
            return false;
        if (riff.size >= 4 && ReadLE32(riff.body) == kWAVE)
            break;
    }
    const u8* formEnd = riff.body + riff.size;
    pos = riff.body + 4;

    Chunk fmt;
    if (!FindChunk(pos, formEnd, kFmt, &fmt) || fmt.size < 16)
        return false;
    WaveFormat& f = chunks->format;
    f.formatTag = ReadLE16(fmt.body);
    f.channels = ReadLE16(fmt.body + 2);
    f.samplesPerSec = ReadLE32(fmt.body + 4);
    f.avgBytesPerSec = ReadLE32(fmt.body + 8);
    f.blockAlign = ReadLE16(fmt.body + 12);
    f.bitsPerSample = ReadLE16(fmt.body + 14);

    Chunk data;
    if (!FindChunk(pos, formEnd, kData, &data))
        return false;
    chunks->data = data.body;
    chunks->dataSize = data.size;
    return true;
}

i32 SnapSampleRate(u32 samplesPerSec)
{
    const u32 rate = samplesPerSec & 0xFFFF;
    if (rate == 11025 || rate == 22050 || rate == 44100)
        return static_cast<i32>(rate);
    if (rate < 22050)
        return 11025;
    if (rate < 44100)
        return 22050;
    return 44100;
}
