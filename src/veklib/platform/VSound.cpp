/*
 * Holds a sound's decoded samples together with the format, rate and frame count that describe
 * them. SetSamples is the one place where these four change, so they stay in step, and
 * ConvertTo8Bit goes through it as well.
 */
#include "veklib/platform/VSound.h"

#include "base/DebugOutput.h"
#include "veklib/platform/ResourceManager.h"

u8 soundOutputBits = 0;

i32 SoundFrameBytes(i32 format)
{
    switch (format) {
    case kSound8Mono:
        return 1;
    case kSound8Stereo:
    case kSound16Mono:
        return 2;
    case kSound16Stereo:
        return 4;
    default:
        return 0;
    }
}

VSound::VSound(u32 type, u32 number, ResourceManager* manager)
    : Resource(type, number, manager, kResourceInMemory)
{
}

VSound::VSound(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager)
    : Resource(type, number, data, size, manager)
{
}

VSound::~VSound() { delete[] m_pSamples; }

void VSound::Release()
{
    if (m_manager)
        m_manager->ReleaseResource(this);
}

// The block must come from new[], as it is freed with delete[], and must not be the one already
// held.
void VSound::SetSamples(u8* samples, i32 format, i32 rate, u32 frameCount)
{
    delete[] m_pSamples;
    m_pSamples = samples;
    m_iFormat = samples ? format : kSoundNone;
    m_iRate = samples ? rate : 0;
    m_uFrameCount = samples ? frameCount : 0;
}

void VSound::ConvertTo8Bit()
{
    if (m_iFormat != kSound16Mono && m_iFormat != kSound16Stereo)
        return;
    DebugPrintf("Converting 16bit sound to 8bit.\n");
    const u32 count = m_uFrameCount * (m_iFormat == kSound16Stereo ? 2u : 1u);
    u8* converted = new u8[count ? count : 1];
    // The odd byte is the high one. Adding 128 moves signed to unsigned: 0x00 becomes 128
    // (silence), 0x80 becomes 0.
    for (u32 i = 0; i < count; ++i)
        converted[i] = static_cast<u8>(m_pSamples[2 * i + 1] + 128);
    SetSamples(converted, m_iFormat == kSound16Mono ? kSound8Mono : kSound8Stereo, m_iRate, m_uFrameCount);
}
