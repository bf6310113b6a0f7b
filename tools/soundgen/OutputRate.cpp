/*
 * Doubles the rate of a mono effect: each sample is kept as it is and followed by one interpolated
 * from the 16 on either side, and both go to every output channel.
 */
#include "OutputRate.h"

#include "Effects.h"
#include "veklib/platform/SoundOutput.h"

#include <cmath>

namespace {

static_assert(kSoundOutputRate == 2 * kEffectRate, "the output doubles the effects' rate");

// Half of a windowed sinc for the samples halfway between two others.
constexpr int kTaps = 16;

std::vector<double> HalfwayTaps()
{
    std::vector<double> taps(kTaps);
    double sum = 0;
    for (int k = 0; k < kTaps; ++k) {
        const double x = k + 0.5, pi = 3.14159265358979323846;
        const double window = 0.5 + 0.5 * std::cos(pi * x / (kTaps + 0.5));
        // One weight serves the two samples k + 0.5 away on either side, which is why the sum
        // counts it twice.
        taps[static_cast<size_t>(k)] = std::sin(pi * x) / (pi * x) * window;
        sum += 2 * taps[static_cast<size_t>(k)];
    }
    for (double& t : taps)
        t /= sum;  // a steady level stays as it was
    return taps;
}

}  // namespace

std::vector<float> ToSoundOutput(const std::vector<float>& mono)
{
    const std::vector<double> taps = HalfwayTaps();
    const long n = static_cast<long>(mono.size());
    // Samples beyond either end read as silence, so the interpolation needs no special case there
    // and empty input gives empty output.
    auto at = [&](long i) { return i >= 0 && i < n ? static_cast<double>(mono[static_cast<size_t>(i)]) : 0.0; };
    std::vector<float> out;
    out.reserve(mono.size() * 2 * kSoundOutputChannels);
    for (long i = 0; i < n; ++i) {
        double halfway = 0;
        for (int k = 0; k < kTaps; ++k)
            halfway += taps[static_cast<size_t>(k)] * (at(i - k) + at(i + 1 + k));
        for (const double sample : {at(i), halfway})
            for (int c = 0; c < kSoundOutputChannels; ++c)
                out.push_back(static_cast<float>(sample));
    }
    return out;
}
