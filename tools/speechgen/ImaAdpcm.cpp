/*
 * Packs 16-bit samples into a 32-byte header and 4-bit difference codes, and puts finished bytes
 * on disk. EncodeCmp carries a predictor and a step index from sample to sample, just as a decoder
 * does, so both start at zero and change by the same integer arithmetic. WriteFile knows nothing
 * of the format and serves the lip-sync tracks too.
 */
#include "ImaAdpcm.h"

#include <cstdio>

namespace {

constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kIndexTable[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr size_t kHeaderSize = 32;

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> EncodeCmp(const std::vector<int16_t>& samples)
{
    // Two samples share a byte and an odd count is rounded up: 5 samples take 3 bytes, the last
    // high nibble staying zero.
    std::vector<uint8_t> out(kHeaderSize + (samples.size() + 1) / 2, 0);
    const uint32_t decodedSize = static_cast<uint32_t>(samples.size() * 2);
    out[0] = 'I';
    out[1] = 'M';
    out[2] = 'A';
    out[3] = ' ';
    Put32(out, 4, kCmpRate);
    Put32(out, 8, decodedSize);
    Put32(out, 12, static_cast<uint32_t>(samples.size()));
    int predictor = 0;
    int index = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The same arithmetic as the decoder, so that the encoder tracks what is heard.
        const int step = kStepTable[index];
        int diff = samples[i] - predictor;
        int code = 0;
        if (diff < 0) {
            code = 8;
            diff = -diff;
        }
        // With step 7 and a first sample of 100, the three tests set 4, 2 and 1, delta grows
        // through 0, 7, 10 and 11, the predictor becomes 11 and the index 8.
        int delta = step / 8;
        if (diff >= step) {
            code |= 4;
            diff -= step;
            delta += step;
        }
        if (diff >= step / 2) {
            code |= 2;
            diff -= step / 2;
            delta += step / 2;
        }
        if (diff >= step / 4) {
            code |= 1;
            delta += step / 4;
        }
        predictor += (code & 8) ? -delta : delta;
        if (predictor > 32767)
            predictor = 32767;
        else if (predictor < -32767)
            predictor = -32767;
        index += kIndexTable[code & 7];
        index = index < 0 ? 0 : (index > 88 ? 88 : index);
        uint8_t& byte = out[kHeaderSize + i / 2];
        // An even sample writes the whole byte; an odd one must keep the low nibble already there.
        byte = static_cast<uint8_t>((i & 1) ? (byte | (code << 4)) : code);
    }
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // A failed write leaves no half-written file under the final name. On POSIX the rename also
    // gives the name a new file, so other lines hard-linked to the old one keep their recording.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
