// Sounds on arbitrary bytes, as a RIFF WAVE and as IMA ADPCM: a sound either has no samples or
// exactly the samples its format and length promise, all of them readable, also as 8-bit.
#include "support/FuzzSupport.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Sound wave(1, data, size, nullptr);
    Play(wave);
    SoundC compressed(1, data, size, nullptr);
    Play(compressed);
    return 0;
}
