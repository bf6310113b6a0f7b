/*
 * Builds short mono effects by adding synthesised layers into a buffer of floats that grows as
 * needed. SynthesiseEffect seeds one generator and picks a recipe by name; the recipe calls layer
 * functions for noise, tones, bells, plucks and brass, each placed by a start time in seconds.
 * Layers add to what is already there, so they may overlap freely. The random draws are used up in
 * the order of the calls, so a noisy layer added or moved changes the sound of those after it for
 * the same seed.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;
// A double, so that dividing a sample index by it gives seconds and not a whole number.
constexpr double kRate = kEffectRate;

using Buffer = std::vector<float>;

// Parameters go by position, so one can be left out only if all those after it are left out too.
double Param(const std::vector<double>& p, size_t i, double fallback) { return i < p.size() ? p[i] : fallback; }

// Only ever grows the buffer, and fills the new part with silence because the layers add to it.
void Ensure(Buffer& b, size_t n)
{
    if (b.size() < n)
        b.resize(n, 0.0f);
}
// Times before zero become the first sample, and fractions are cut off: 0.05 s is 1102.5 samples
// and gives 1102.
size_t At(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate); }

// Two-pole resonant band-pass, one sample at a time.
struct BandPass {
    double a1 = 0, a2 = 0, b0 = 0, y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    // The centre must lie between 0 and half the rate, 11025 Hz, and q above 0, so that alpha is
    // positive and the filter stays stable. A larger q makes a narrower band, while the gain at
    // the centre stays 1.
    BandPass(double centre, double q)
    {
        const double w = 2 * kPi * centre / kRate, alpha = std::sin(w) / (2 * q), norm = 1 + alpha;
        b0 = alpha / norm;
        a1 = -2 * std::cos(w) / norm;
        a2 = (1 - alpha) / norm;
    }
    double operator()(double x)
    {
        // The present input and the one two samples back have opposite weights, which cancels a
        // constant level. The saved values must be shifted after this line, older ones first.
        const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// One-pole low-pass.
struct LowPass {
    // k is the share of the distance to the input covered in one sample, about 0.2 at 800 Hz.
    // Brass changes it while a note sounds, and y carries on without a jump.
    double k, y = 0;
    explicit LowPass(double cutoff) : k(1 - std::exp(-2 * kPi * cutoff / kRate)) {}
    double operator()(double x) { return y += k * (x - y); }
};

// A burst of band-passed noise with an exponential decay.
void Noise(Buffer& b, double start, double length, double centre, double q, double decay, double level,
           std::mt19937& rng)
{
    std::uniform_real_distribution<double> white(-1, 1);
    BandPass filter(centre, q);
    const size_t s = At(start), n = At(length);
    Ensure(b, s + n);
    for (size_t i = 0; i < n; ++i) {
        // The level rises over 1.5 ms, about 33 samples, to avoid a click at the start. Nothing
        // fades the end, so length should span several decay times: a card flick of 0.05 s with
        // decay 0.012 has dropped to under 2 percent.
        const double t = i / kRate, attack = std::min(1.0, t / 0.0015);
        b[s + i] += static_cast<float>(filter(white(rng)) * level * attack * std::exp(-t / decay));
    }
}

// A sine (or a softened triangle) with an attack, exponential decay and optional glide.
void Tone(Buffer& b, double start, double length, double frequency, double decay, double level,
          double glideTo = 0, double attack = 0.004, bool triangle = false)
{
    const size_t s = At(start), n = At(length);
    Ensure(b, s + n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        // The glide moves by equal ratios, as pitch is heard: from 300 to 660 Hz it passes about
        // 445 halfway. A glideTo of 0 holds the pitch.
        const double t = i / kRate, f = glideTo > 0 ? frequency * std::pow(glideTo / frequency, t / length) : frequency;
        // The phase is summed step by step, because working it out from t would make it jump as f
        // changes.
        phase += 2 * kPi * f / kRate;
        double v = std::sin(phase);
        if (triangle)
            v = (2 / kPi) * std::asin(v) * 0.7 + v * 0.3;
        // The last factor brings the final 10 ms down to silence, so that a tone still ringing
        // does not end in a click.
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, (length - t) / 0.01);
        b[s + i] += static_cast<float>(v * env * level);
    }
}

// A struck bell: inharmonic partials, the higher ones dying sooner.
void Bell(Buffer& b, double start, double frequency, double length, double level)
{
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.40};
    const double gains[] = {1.0, 0.45, 0.35, 0.18, 0.12};
    // The decay is length divided by 1.5, 2.9, 4.3, 5.7 and 7.1; for a bell of 0.9 s that runs
    // from 0.6 s down to about 0.13 s.
    for (int k = 0; k < 5; ++k)
        Tone(b, start, length, frequency * ratios[k], length / (1.5 + 1.4 * k), level * gains[k], 0, 0.002);
}

// A plucked string (Karplus-Strong).
void Pluck(Buffer& b, double start, double frequency, double length, double level, std::mt19937& rng)
{
    std::uniform_real_distribution<double> white(-1, 1);
    // A whole number of samples, so high notes are tuned more coarsely: 440 Hz gives 50 for 50.1.
    // At least two are needed for a sample to have a neighbour.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / frequency));
    std::vector<double> line(period);
    for (double& v : line)
        v = white(rng);
    const size_t s = At(start), n = At(length);
    Ensure(b, s + n);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i % period;
        const double v = line[j];
        // Averaging with the neighbour wears away the high overtones first, so the noise settles
        // into a mellow tone, and 0.996 adds a loss at each pass. Short lines go round more often,
        // so high notes die sooner.
        line[j] = 0.996 * 0.5 * (v + line[(j + 1) % period]);
        // Fades over the last 441 samples. i stays below n, so the unsigned difference cannot
        // wrap.
        b[s + i] += static_cast<float>(v * level * std::min(1.0, (n - i) / (0.02 * kRate)));
    }
}

// A brass note: a band-limited sawtooth whose brightness follows the envelope.
void Brass(Buffer& b, double start, double length, double frequency, double level)
{
    const size_t s = At(start), n = At(length);
    Ensure(b, s + n);
    // The cutoff given here is replaced before the first sample is filtered.
    LowPass tone(800);
    for (size_t i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double env = std::min(1.0, t / 0.04) * (0.75 + 0.25 * std::exp(-t / 0.15)) *
                           std::min(1.0, (length - t) / 0.08);
        const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
        double v = 0;
        // Stops below about 10020 Hz, under half the rate, so that no harmonic folds back as a
        // false pitch; a note of 1000 Hz gets 10 of the 12.
        for (int h = 1; h <= 12 && h * frequency < kRate / 2.2; ++h)
            v += std::sin(2 * kPi * frequency * vibrato * h * t) / h * (h == 1 ? 1.0 : 0.8);
        // The cutoff moves between 500 and 4000 Hz with the envelope, so the loud part of a note
        // is also its brightest.
        tone.k = 1 - std::exp(-2 * kPi * (500 + 3500 * env) / kRate);
        b[s + i] += static_cast<float>(tone(v) * env * level);
    }
}

// Equal temperament: 12 gives 880 Hz and 3 gives about 523 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A sharp snap with a duller, quieter one 2 ms behind it; brightness moves both bands together.
void CardFlick(Buffer& b, double start, double level, std::mt19937& rng, double brightness = 1.0)
{
    Noise(b, start, 0.05, 2600 * brightness, 1.2, 0.012, level, rng);
    Noise(b, start + 0.002, 0.04, 900 * brightness, 0.9, 0.008, level * 0.6, rng);
}

Buffer Click(const std::vector<double>& p, std::mt19937& rng)
{
    Buffer b;
    Noise(b, 0, 0.03, Param(p, 0, 3200), 2.5, 0.004, 1.0, rng);
    // The tone follows the same parameter as the noise, at 0.55 of its centre: 1760 Hz for 3200.
    Tone(b, 0, 0.04, Param(p, 0, 3200) * 0.55, 0.008, 0.5, 0, 0.001);
    return b;
}

Buffer Knock(const std::vector<double>& p, std::mt19937& rng)
{
    Buffer b;
    const double f = Param(p, 0, 330);
    // The body drops by 8 percent as it sounds, from 330 to about 304 Hz. The two shorter layers
    // are multiples of f, so one parameter tunes the whole knock.
    Tone(b, 0, 0.16, f, 0.035, 1.0, f * 0.92, 0.001);
    Tone(b, 0, 0.08, f * 2.6, 0.015, 0.3, 0, 0.001);
    Noise(b, 0, 0.02, f * 6, 1.5, 0.004, 0.5, rng);
    return b;
}

Buffer Flick(const std::vector<double>& p, std::mt19937& rng)
{
    Buffer b;
    CardFlick(b, 0, 1.0, rng, Param(p, 0, 1.0));
    return b;
}

Buffer Shuffle(const std::vector<double>& p, std::mt19937& rng)
{
    Buffer b;
    const double length = Param(p, 0, 0.9);
    std::uniform_real_distribution<double> jitter(0.7, 1.3);
    // A riffle: flicks that come faster and then settle, then the squaring-up tap.
    double t = 0.0;
    while (t < length) {
        // The gap is 32 ms at both ends and 12 ms in the middle, before the jitter. It never falls
        // under 8.4 ms, so the loop always moves on.
        const double x = t / length, gap = 0.012 + 0.02 * (1 - std::sin(kPi * x));
        CardFlick(b, t, 0.35 * jitter(rng) * (0.6 + 0.4 * std::sin(kPi * x)), rng, jitter(rng));
        t += gap * jitter(rng);
    }
    Noise(b, length + 0.05, 0.08, 500, 0.8, 0.02, 0.8, rng);
    return b;
}

Buffer Chime(const std::vector<double>& p)
{
    Buffer b;
    const double f = Param(p, 0, 880);
    Bell(b, 0, f, Param(p, 1, 0.9), 0.6);
    // The second bell sounds only if its pitch is given. It shares the length of the first and
    // starts 0.09 s later unless a fourth parameter says otherwise.
    if (p.size() > 2)
        Bell(b, Param(p, 3, 0.09), p[2], Param(p, 1, 0.9), 0.5);
    return b;
}

Buffer Boing(const std::vector<double>& p, std::mt19937& rng)
{
    Buffer b;
    const double f = Param(p, 0, 300);
    Tone(b, 0, 0.28, f, 0.12, 0.8, f * 2.2, 0.003, true);
    Pluck(b, 0, f * 2, 0.3, 0.4, rng);
    return b;
}

Buffer Harp(const std::vector<double>& p, std::mt19937& rng)
{
    // An arpeggio over a major chord, rising two octaves.
    Buffer b;
    const int root = static_cast<int>(Param(p, 0, 3));  // semitones from A4
    // Together with the -12 below, the notes run from an octave under the root to an octave above
    // it: for root 3, from about 262 to 1047 Hz.
    const int steps[] = {0, 4, 7, 12, 16, 19, 24};
    const double gap = Param(p, 1, 0.08);
    for (int i = 0; i < 7; ++i)
        Pluck(b, i * gap, Note(root + steps[i] - 12), 1.4, 0.5, rng);
    Bell(b, 7 * gap, Note(root + 24), 1.2, 0.25);
    return b;
}

Buffer Fanfare(const std::vector<double>& p)
{
    // A short brass call: da-da-da-daaa on the chord, a fifth below in the second voice.
    Buffer b;
    const int root = static_cast<int>(Param(p, 0, 3));
    const double beat = Param(p, 1, 0.16);
    const int variant = static_cast<int>(Param(p, 2, 0));
    const int melodies[3][5] = {{0, 0, 0, 4, 7}, {7, 4, 7, 12, 12}, {0, 4, 7, 4, 12}};
    const double lengths[5] = {1, 1, 1, 1, 4};
    double t = 0;
    for (int i = 0; i < 5; ++i) {
        const int n = melodies[variant % 3][i];
        // The first four notes sound for 0.9 of a beat, so repeated pitches are heard apart; the
        // last is held for its full four beats.
        const double len = lengths[i] * beat * (i == 4 ? 1.0 : 0.9);
        Brass(b, t, len, Note(root + n - 12), 0.5);
        Brass(b, t, len, Note(root + n - 17), 0.3);
        t += lengths[i] * beat;
    }
    // t now stands at the end of all eight beats, so going back four puts the bell on the start of
    // the held note.
    Bell(b, t - 4 * beat, Note(root + 12), 1.0, 0.12);
    return b;
}

Buffer Fireworks(const std::vector<double>& p, std::mt19937& rng)
{
    // Whistles rising, then bursts that crackle away. loop > 0 wraps the tail into the start.
    Buffer b;
    const double length = Param(p, 0, 2.5);
    const int rockets = static_cast<int>(Param(p, 1, 3));
    const bool loop = Param(p, 2, 0) > 0;
    std::uniform_real_distribution<double> u(0, 1);
    for (int r = 0; r < rockets; ++r) {
        // Rockets are spread evenly with up to 0.1 s of scatter: with the defaults the second
        // leaves at about 0.83 s.
        const double start = length * r / rockets + 0.1 * u(rng);
        Tone(b, start, 0.45, 900 + 300 * u(rng), 0.5, 0.12, 2600 + 600 * u(rng), 0.05);
        const double burst = start + 0.45;
        Noise(b, burst, 0.3, 200, 0.7, 0.06, 1.0, rng);
        // The product of two draws favours small values, so the crackles crowd in soon after the
        // burst and thin out up to 1.05 s after it.
        for (int c = 0; c < 40; ++c)
            Noise(b, burst + 0.05 + 0.9 * u(rng) * u(rng) + 0.1, 0.02, 2500 + 3000 * u(rng), 2.0, 0.004,
                  0.5 * u(rng), rng);
    }
    if (loop) {
        // Adds what runs past the end onto the start, so sample n + 5 lands on sample 5, then cuts
        // the buffer to exactly n. The tail is then heard under the start when the sound repeats.
        const size_t n = At(length);
        for (size_t i = n; i < b.size(); ++i)
            b[i % n] += b[i];
        b.resize(n);
    }
    return b;
}

Buffer Applause(const std::vector<double>& p, std::mt19937& rng)
{
    Buffer b;
    const double length = Param(p, 0, 2.0);
    std::uniform_real_distribution<double> u(0, 1);
    for (double t = 0; t < length; t += 0.004 + 0.006 * u(rng)) {
        // The swell peaks at about 38 percent of the length and is back to nothing at 77 percent;
        // of 2 s, the last 0.46 s is practically silent.
        const double x = t / length, swell = std::sin(kPi * std::min(1.0, x * 1.3));
        Noise(b, t, 0.02, 1200 + 1800 * u(rng), 1.0, 0.003, 0.5 * swell * (0.5 + 0.5 * u(rng)), rng);
    }
    return b;
}

}  // namespace

std::vector<float> SynthesiseEffect(const std::string& recipe, const std::vector<double>& params, unsigned seed)
{
    // Chime and Fanfare take no generator, so the seed makes no difference to them.
    std::mt19937 rng(seed);
    if (recipe == "click")
        return Click(params, rng);
    if (recipe == "knock")
        return Knock(params, rng);
    if (recipe == "flick")
        return Flick(params, rng);
    if (recipe == "shuffle")
        return Shuffle(params, rng);
    if (recipe == "chime")
        return Chime(params);
    if (recipe == "boing")
        return Boing(params, rng);
    if (recipe == "harp")
        return Harp(params, rng);
    if (recipe == "fanfare")
        return Fanfare(params);
    if (recipe == "fireworks")
        return Fireworks(params, rng);
    if (recipe == "applause")
        return Applause(params, rng);
    return {};
}
