// Sounds on arbitrary bytes, as a RIFF WAVE and as IMA ADPCM: a sound either has no samples or
// exactly the samples its format and length promise, all of them readable, also as 8-bit. As a
// streamed song: refused, or a format the output plays and blocks inside the song's bytes.
#include "support/FuzzSupport.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/SongStream.h"
#include "veklib/platform/Sound.h"

namespace {

u32 Touch(VSound& sound)
{
    const u8* samples = sound.GetSamples();
    const u32 bytes = sound.GetSampleBytes();
    FuzzCheck(samples != nullptr || bytes == 0);
    u32 sum = 0;
    for (u32 i = 0; samples && i < bytes; ++i)
        sum += samples[i];
    return sum;
}

void Play(VSound& sound)
{
    Touch(sound);
    sound.ConvertTo8Bit();
    Touch(sound);
}

void Stream(const std::uint8_t* data, std::size_t size)
{
    MemoryFile bytes(data, size);
    std::FILE* file = bytes.IsReady() ? std::fopen(bytes.Path().c_str(), "rb") : nullptr;
    if (!file)
        return;
    Song song(1, file, 0, static_cast<u32>(size), true, nullptr);
    if (!song.GetStreamFile())
        return;
    FuzzCheck(song.GetBitsPerSample() == 8 || song.GetBitsPerSample() == 16);
    FuzzCheck(song.GetChannels() == 1 || song.GetChannels() == 2);
    FuzzCheck(song.GetStreamStart() + song.GetStreamLength() <= size);
    SongStream stream(&song);
    const i32 buffers = stream.Fill();
    if (buffers == 0)
        return;
    u64 total = 0;
    for (i32 i = 0; i < buffers; ++i)
        total += stream.GetByteCount(i);
    // Twice round, so that the stream goes back to the song's start.
    for (i32 round = 0; round < 2 * SongStream::kBufferCount; ++round) {
        const i32 index = round % buffers;
        stream.Refill(index);
        FuzzCheck(stream.GetByteCount(index) <= SongStream::kBufferSize);
        FuzzCheck(stream.GetReadPosition() <= song.GetStreamStart() + song.GetStreamLength());
    }
    FuzzCheck(total <= song.GetStreamLength());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Sound wave(1, data, size, nullptr);
    Play(wave);
    SoundC compressed(1, data, size, nullptr);
    Play(compressed);
    Stream(data, size);
    return 0;
}
