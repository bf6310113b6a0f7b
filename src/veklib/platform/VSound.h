#pragma once
#include "veklib/platform/Resource.h"
#include "base/Types.h"

// The output's sample depth found at start-up: 16, 8, or 0 when the check found none.
extern u8 soundOutputBits;

constexpr u32 kResourceTypeWAV = MakeResourceType('W', 'A', 'V', ' ');
constexpr u32 kResourceTypeCMP = MakeResourceType('C', 'M', 'P', ' ');

// Sample formats of a decoded sound.
enum SoundFormat : i32 {
    kSoundNone = 0,
    kSound8Mono = 1,
    kSound8Stereo = 2,
    kSound16Mono = 3,
    kSound16Stereo = 4,
};

// Bytes of one frame (one sample per channel) of a format; 0 for none.
i32 SoundFrameBytes(i32 format);

// A sound decoded into memory, as the sound manager plays it: 8-bit samples unsigned around 128,
// 16-bit samples signed little-endian, channels interleaved. The raw resource bytes are freed
// once decoded; GetData answers the samples.
class VSound : public Resource {
public:
    // Reads the whole resource; the subclass decodes it. A null manager is the main one.
    VSound(u32 type, u32 number, ResourceManager* manager);
    // The resource's bytes are given (copied); the subclass decodes them.
    VSound(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager);
    ~VSound() override;

    void* GetData() override { return m_pSamples; }

    // Ends one use through the manager the sound came from.
    void Release();
    // Keeps the high byte of every 16-bit sample, plus 128.
    void ConvertTo8Bit();

    i32 GetFormat() const { return m_iFormat; }
    i32 GetRate() const { return m_iRate; }
    u32 GetFrameCount() const { return m_uFrameCount; }
    const u8* GetSamples() const { return m_pSamples; }
    // Bytes of sample memory: frames times the format's frame size.
    u32 GetSampleBytes() const { return m_uFrameCount * static_cast<u32>(SoundFrameBytes(m_iFormat)); }

    // Play parameters, set by the sound manager for each start.
    i32 m_iLoopCount = 0;   // -1 endless, 0 once, n repeats
    i32 m_iSpare = -1;      // passed through
    i32 m_iPan = -1;        // -1 centre
    u8 m_bExclusive = 0;
    i32 m_iEndTick = -1;    // -1 for an endless sound

protected:
    // Takes over a block of sample bytes (null for none).
    void SetSamples(u8* samples, i32 format, i32 rate, u32 frameCount);
    const u8* RawBytes() const { return m_data; }
    size_t RawSize() const { return m_dataSize; }
    void FreeRawBytes() { FreeData(); }

private:
    i32 m_iFormat = kSoundNone;
    i32 m_iRate = 0;
    u32 m_uFrameCount = 0;
    u8* m_pSamples = nullptr;  // owned
};
