/*
 * Turns float samples into 16-bit WAVE files and sets their loudness. WriteWave builds the whole
 * file in memory from little-endian pieces, then writes it under a temporary name. Normalise works
 * in place and is meant to be called before it, since WriteWave clips whatever lies outside -1..1.
 */
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void Put16(std::vector<unsigned char>& b, uint32_t v)
{
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void Put32(std::vector<unsigned char>& b, uint32_t v)
{
    // Low half first: 22050 (0x5622) becomes the bytes 22 56 00 00.
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

bool WriteWave(const std::string& path, const std::vector<float>& samples, int channels, int rate, int padBytes)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes + static_cast<size_t>(padBytes));
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36. Pad bytes are
    // counted in neither size.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF);
    }
    out.insert(out.end(), static_cast<size_t>(padBytes), 0);

    // A failed write leaves any earlier file at path untouched.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (std::fclose(file) != 0 || !written) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

void Normalise(std::vector<float>& samples, float targetRms, float peakLimit)
{
    // Loudness as heard: the loudest 50 ms, so that a long soft tail does not count against a
    // sound and a short click is not pushed past the others.
    const size_t window = 1102;
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    // Silence has no gain that could reach the target, and the division by peak below needs it
    // above zero.
    if (samples.empty() || peak <= 0)
        return;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // Keeps a running sum of squares over the last window samples, so the cost does not grow
        // with the window.
        if (i >= window)
            sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        // Until the window is full, the mean is taken over the samples so far.
        loudest = std::max(loudest, sum / static_cast<double>(std::min(i + 1, window)));
    }
    const float rms = static_cast<float>(std::sqrt(std::max(loudest, 1e-12)));
    // The smaller gain wins: rms 0.063 and peak 0.5 with limits 0.126 and 0.708 allow 2 and 1.416,
    // so 1.416 is used.
    const float gain = std::min(targetRms / rms, peakLimit / peak);
    for (float& s : samples)
        s *= gain;
}
