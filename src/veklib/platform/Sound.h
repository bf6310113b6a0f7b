#pragma once
#include "veklib/platform/VSound.h"

// A sound read from a RIFF WAVE ("WAV ") resource. A resource that is missing or not a sound
// WAVE leaves the sound without samples (format 0), and the sound manager does not play it.
class Sound : public VSound {
public:
    Sound(u32 number, ResourceManager* manager);
    Sound(u32 number, const void* data, size_t size, ResourceManager* manager);
    ~Sound() override = default;

private:
    void Decode();
};

// A sound decoded from an IMA ADPCM ("CMP ") resource: 16-bit mono at 22050 Hz.
class SoundC : public VSound {
public:
    SoundC(u32 number, ResourceManager* manager);
    SoundC(u32 number, const void* data, size_t size, ResourceManager* manager);
    ~SoundC() override = default;

    // Offset of the codes, and of the decoded size, in a "CMP " resource.
    static constexpr size_t kHeaderSize = 32;
    static constexpr size_t kDecodedSizeOffset = 8;

private:
    void Decode();
};
