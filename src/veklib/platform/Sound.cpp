/*
 * Decodes whole sounds into sample blocks as they are constructed. Sound copies the samples of a
 * wave, while SoundC expands ADPCM codes; both pass the result to SetSamples and then drop the raw
 * bytes. Data that cannot be decoded leaves the object without samples rather than failing.
 */
#include "veklib/platform/Sound.h"

#include <cstring>

#include "veklib/platform/Adpcm.h"
#include "veklib/platform/WaveFile.h"

namespace {

// Format from bits per sample and channels; 0 for anything the output cannot play.
i32 FormatOf(u16 bits, u16 channels)
{
    if (bits == 8 && channels == 1)
        return kSound8Mono;
    if (bits == 8 && channels == 2)
        return kSound8Stereo;
    if (bits == 16 && channels == 1)
        return kSound16Mono;
    if (bits == 16 && channels == 2)
        return kSound16Stereo;
    return kSoundNone;
}

}  // namespace

Sound::Sound(u32 number, ResourceManager* manager) : VSound(kResourceTypeWAV, number, manager) { Decode(); }

Sound::Sound(u32 number, const void* data, size_t size, ResourceManager* manager)
    : VSound(kResourceTypeWAV, number, data, size, manager)
{
    Decode();
}

void Sound::Decode()
{
    WaveChunks chunks;
    if (RawBytes() && ParseWave(RawBytes(), RawSize(), &chunks)) {
        const i32 format = FormatOf(chunks.format.bitsPerSample, chunks.format.channels);
        const i32 frameBytes = SoundFrameBytes(format);
        // This test must precede the division by frameBytes, which has no meaning for an
        // unplayable format.
        if (format != kSoundNone) {
            // The samples are copied because the raw bytes are freed below. At least one byte is
            // allocated, so an empty wave still gets a block.
            u8* samples = new u8[chunks.dataSize ? chunks.dataSize : 1];
            std::memcpy(samples, chunks.data, chunks.dataSize);
            SetSamples(samples, format, SnapSampleRate(chunks.format.samplesPerSec),
                       chunks.dataSize / static_cast<u32>(frameBytes));
            // The conversion takes no arguments and works on the stored samples, so it has to
            // follow SetSamples.
            if (soundOutputBits == 8)
                ConvertTo8Bit();
        }
    }
    FreeRawBytes();
}

SoundC::SoundC(u32 number, ResourceManager* manager) : VSound(kResourceTypeCMP, number, manager) { Decode(); }

SoundC::SoundC(u32 number, const void* data, size_t size, ResourceManager* manager)
    : VSound(kResourceTypeCMP, number, data, size, manager)
{
    Decode();
}

void SoundC::Decode()
{
    const u8* raw = RawBytes();
    // Checking the size first keeps the header read within the data and inputSize from wrapping.
    if (raw && RawSize() >= kHeaderSize) {
        const u32 decodedSize = ReadLE32(raw + kDecodedSizeOffset);
        AdpcmState state;
        AdpcmInit(&state, 16);
        state.input = raw + kHeaderSize;
        state.inputSize = RawSize() - kHeaderSize;
        // A decoded size the codes cannot fill is a damaged sound: refused before allocating.
        if (decodedSize / 2 > 0 && AdpcmInputBytesFor(16, decodedSize) <= state.inputSize) {
            u8* samples = new u8[decodedSize];
            state.output = samples;
            AdpcmDecode(&state, decodedSize);
            // Two bytes make one mono sample, so 44100 decoded bytes are 22050 samples, one second
            // of sound.
            SetSamples(samples, kSound16Mono, 22050, decodedSize / 2);
            if (soundOutputBits == 8)
                ConvertTo8Bit();
        }
    }
    FreeRawBytes();
}
