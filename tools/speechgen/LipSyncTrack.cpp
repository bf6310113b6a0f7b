/*
 * Turns phoneme start times into the byte pairs of a mouth animation. MakeTrack converts sample
 * positions to ticks, asks MouthFor for a shape per phoneme, joins equal neighbours, and only then
 * limits the count and writes bytes. Joining comes first because it saves frames without losing a
 * shape.
 */
#include "LipSyncTrack.h"

#include <algorithm>

namespace {

constexpr int kTicksPerSecond = 60;
constexpr int kMaxHold = 255;

struct Frame {
    MouthCel cel;
    int ticks;
};

// Rounds down from the absolute position, so errors do not add up over a line: sample 1000 at
// 22050 Hz is tick 2. The wide product keeps long sounds from overflowing an int.
int TickOf(int sample, int rate) { return static_cast<int>(static_cast<long long>(sample) * kTicksPerSecond / rate); }

}  // namespace

MouthCel MouthFor(const std::string& p)
{
    // The first character decides and its case matters: "aI" opens the mouth by its a, and T is a
    // tongue shape while t falls to the default.
    if (p.empty() || p[0] == '_')
        return MOUTH_REST;
    switch (p[0]) {
    case 'p':
    case 'b':
    case 'm':
        return MOUTH_CLOSED;
    case 'f':
    case 'v':
        return MOUTH_LIP;
    case 'T':
    case 'D':
    case 'l':
        return MOUTH_TONGUE;
    case 'w':
    case 'u':
    case 'U':
        return MOUTH_PUCKER;
    case 'o':
    case 'O':
    case '0':
        return MOUTH_ROUND;
    case 'a':
    case 'A':
    case 'V':
        return MOUTH_OPEN;
    case 'e':
    case 'E':
    case 'i':
    case 'I':
    case '3':
        return MOUTH_WIDE;
    default:
        return MOUTH_SLIGHT;
    }
}

std::vector<uint8_t> MakeTrack(const std::vector<Phoneme>& phonemes, int totalSamples, int rate, int offset)
{
    std::vector<Frame> frames;
    const int end = TickOf(totalSamples, rate);
    // The track is timed from the start of the sound: any silence before the first phoneme
    // is a still mouth.
    if (!phonemes.empty() && TickOf(phonemes[0].sample, rate) > 0)
        frames.push_back({MOUTH_REST, TickOf(phonemes[0].sample, rate)});
    for (size_t i = 0; i < phonemes.size(); ++i) {
        const int from = TickOf(phonemes[i].sample, rate);
        const int to = i + 1 < phonemes.size() ? TickOf(phonemes[i + 1].sample, rate) : end;
        const MouthCel cel = MouthFor(phonemes[i].name);
        // A phoneme that starts and ends within one tick gets no frame: starts at samples 0 and
        // 200 are both tick 0, so the first is dropped.
        if (to <= from)
            continue;
        if (!frames.empty() && frames.back().cel == cel)
            frames.back().ticks += to - from;
        else
            frames.push_back({cel, to - from});
    }
    if (frames.empty() || frames.back().cel != MOUTH_REST)
        frames.push_back({MOUTH_REST, 1});
    // Too many frames for one track: the shortest gives its time to the frame before it.
    while (frames.size() > static_cast<size_t>(kMaxTrackFrames)) {
        // Frame 0 has none before it to take its time, so the search begins at 1.
        size_t shortest = 1;
        for (size_t i = 1; i < frames.size(); ++i)
            if (frames[i].ticks < frames[shortest].ticks)
                shortest = i;
        frames[shortest - 1].ticks += frames[shortest].ticks;
        frames.erase(frames.begin() + static_cast<long>(shortest));
    }
    std::vector<uint8_t> track;
    // The shape keeps the low five bits: offset 3 and cel 4 give 0x64.
    const uint8_t high = static_cast<uint8_t>((offset & 7) << 5);
    for (const Frame& f : frames) {
        // A hold past one byte goes on in a second frame of the same shape.
        for (int left = f.ticks; left > 0; left -= kMaxHold) {
            // 600 ticks become holds of 255, 255 and 90; such splits can raise the count again, so
            // the limit is checked here too.
            if (track.size() >= static_cast<size_t>(kMaxTrackFrames * 2))
                break;
            track.push_back(static_cast<uint8_t>(high | f.cel));
            track.push_back(static_cast<uint8_t>(std::min(left, kMaxHold)));
        }
    }
    return track;
}
