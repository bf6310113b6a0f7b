#pragma once
// A line's lip-sync track from the synthesiser's phonemes: two-byte frames {face cel, hold in
// ticks}, at most 512 of them (1024 bytes).
#include <cstdint>
#include <string>
#include <vector>

// The mouth shapes, cels of a character's view after the still face (cel 0).
enum MouthCel : uint8_t {
    MOUTH_REST = 0,
    MOUTH_CLOSED = 1,  // p b m
    MOUTH_SLIGHT = 2,  // most consonants, the neutral vowel
    MOUTH_OPEN = 3,    // a, ah
    MOUTH_WIDE = 4,    // e, i
    MOUTH_ROUND = 5,   // o, aw
    MOUTH_PUCKER = 6,  // oo, w
    MOUTH_LIP = 7,     // f v
    MOUTH_TONGUE = 8,  // th l
};
constexpr int kMaxTrackFrames = 512;

struct Phoneme {
    std::string name;  // the synthesiser's mnemonic ("aI", "T", "_:")
    int sample = 0;    // where it starts in the samples
};

MouthCel MouthFor(const std::string& phoneme);

// Frames for a sound of totalSamples at rate: each phoneme's shape held until the next one
// starts (timed in 60ths of a second so that the holds add up to the sound's length), equal
// shapes merged, the shortest frames merged into their neighbours past kMaxTrackFrames, and the
// rest shape at the end. offset (0..7) goes to the top three bits of every picture code.
std::vector<uint8_t> MakeTrack(const std::vector<Phoneme>& phonemes, int totalSamples, int rate, int offset = 0);
