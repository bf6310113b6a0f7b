/*
 * Checks that compressed sounds, wave files and songs give the expected samples, formats and
 * rates, and that damaged ones end up with none. Sound input is built in memory and passed to a
 * Sound or SoundC, whose constructor decodes it, and the getters show the result. Compressed
 * output is compared with a second decoder written here. Songs are read from a file on disk: Song
 * works out the header and the range, and SongStream fills its buffers from that range. The global
 * soundOutputBits changes the output format, so it is reset after each test.
 */
#include "veklib/platform/Adpcm.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/SongStream.h"
#include "veklib/platform/Sound.h"
#include "veklib/platform/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/SoundTestSupport.h"
#include "support/TempFolder.h"

namespace {

using namespace soundtest;

// Independent IMA ADPCM reference: start at 0 / index 0, low nibble first, clamp to +-32767.
std::vector<i16> ReferenceImaDecode(const Bytes& codes, size_t samples)
{
    static const int steps[89] = {
        7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
        31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
        130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
        544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
        2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
        9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
    // The sign bit, 8, does not affect the index, so both halves are equal. Magnitudes 0 to 3 move
    // the step down one place, 4 to 7 move it up by 2 to 8.
    static const int indexMoves[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
    std::vector<i16> out;
    int value = 0, index = 0;
    for (size_t i = 0; i < samples; ++i) {
        // A byte holds two samples, so codes needs at least samples / 2 bytes, rounded up; nothing
        // here checks it.
        const int nibble = i % 2 == 0 ? codes[i / 2] & 15 : codes[i / 2] >> 4;
        const int step = steps[index];
        // The parts are shifted one by one because each shift drops its own fraction. Step 7 with
        // nibble 7 gives 0 + 1 + 3 + 7 = 11, while 7 * 15 / 8 in one go would give 13.
        int diff = step >> 3;
        if (nibble & 1)
            diff += step >> 2;
        if (nibble & 2)
            diff += step >> 1;
        if (nibble & 4)
            diff += step;
        value += (nibble & 8) ? -diff : diff;
        value = std::max(-32767, std::min(32767, value));
        // The index moves after the step has been used, so a nibble changes the step of the next
        // sample. The clamp keeps the index inside the 89 entries.
        index = std::max(0, std::min(88, index + indexMoves[nibble]));
        out.push_back(static_cast<i16>(value));
    }
    return out;
}

// Builds a compressed sound: a 32-byte header, then the codes. Bytes 8 to 11 hold the decoded size
// in bytes, low byte first. One code byte gives two 16-bit samples, so it accounts for 4 decoded
// bytes.
Bytes Cmp(u32 decodedSize, const Bytes& codes)
{
    Bytes b(32, 0xEE);  // the unread header bytes hold anything
    b[8] = static_cast<u8>(decodedSize);
    b[9] = static_cast<u8>(decodedSize >> 8);
    b[10] = static_cast<u8>(decodedSize >> 16);
    b[11] = static_cast<u8>(decodedSize >> 24);
    b.insert(b.end(), codes.begin(), codes.end());
    return b;
}

// Joins two bytes, low byte first. The index counts samples, not frames, and the sound must be in
// a 16-bit format.
i16 Sample16(const VSound& sound, u32 index)
{
    const u8* s = sound.GetSamples();
    return static_cast<i16>(s[2 * index] | s[2 * index + 1] << 8);
}

class SoundDecode : public ::testing::Test {
protected:
    // Without this, the test that asks for 8-bit output would leave the setting on, and tests run
    // after it would get 8-bit formats where they expect 16-bit ones.
    void TearDown() override { soundOutputBits = 0; }
};

TEST_F(SoundDecode, CompressedFirstByteSevenGivesElevenThenThirteen)
{
    // The low nibble 7 at step 7 gives 11 and moves the index to 8, where the step is 16. The high
    // nibble 0 then adds 16 >> 3 = 2, which makes 13. Length 33 is the header and one code byte.
    // The bytes from Cmp are gone after this statement, so the samples must not depend on them.
    SoundC sound(12, Cmp(4, {0x07}).data(), 33, nullptr);
    ASSERT_EQ(sound.GetFormat(), kSound16Mono);
    EXPECT_EQ(sound.GetRate(), 22050);
    EXPECT_EQ(sound.GetFrameCount(), 2u);
    EXPECT_EQ(Sample16(sound, 0), 11);
    EXPECT_EQ(Sample16(sound, 1), 13);
    EXPECT_EQ(sound.GetData(), sound.GetSamples());
    EXPECT_EQ(sound.GetSize(), 0u);  // the raw bytes are gone once decoded
}

TEST_F(SoundDecode, RandomCompressedStreamMatchesReferenceDecoder)
{
    // The fixed seed gives the same codes on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (size_t codesSize : {1u, 2u, 77u, 4096u}) {
        Bytes codes(codesSize);
        for (u8& c : codes)
            c = static_cast<u8>(random());
        // Runs of loud codes drive the predictor into both clamps.
        for (size_t i = 0; i < codesSize / 4; ++i)
            codes[i] = 0x77;
        for (size_t i = codesSize / 4; i < codesSize / 2; ++i)
            codes[i] = 0xFF;
        const size_t samples = codesSize * 2;
        Bytes cmp = Cmp(static_cast<u32>(samples * 2), codes);
        SoundC sound(1, cmp.data(), cmp.size(), nullptr);
        ASSERT_EQ(sound.GetFrameCount(), samples);
        const std::vector<i16> expected = ReferenceImaDecode(codes, samples);
        bool sawTop = false, sawBottom = false;
        for (size_t i = 0; i < samples; ++i) {
            ASSERT_EQ(Sample16(sound, static_cast<u32>(i)), expected[i]) << "sample " << i << " of " << samples;
            sawTop |= expected[i] == 32767;
            sawBottom |= expected[i] == -32767;
        }
        // With 77 codes each run is 77 / 4 = 19 bytes, or 38 samples, enough to raise the step to
        // its top and reach both limits. For sizes 1 and 2 the division gives no run at all, so no
        // limit is expected.
        if (codesSize >= 77) {
            EXPECT_TRUE(sawTop);
            EXPECT_TRUE(sawBottom);
        }
    }
}

TEST_F(SoundDecode, EightBitDecoderOutputKeepsTheLowByte)
{
    // These codes decode to 11, 13, -2 and 12. The third is stored as 0xFE, its low byte, unlike
    // the 8-bit output of a Sound, which is made from the high byte.
    const Bytes codes = {0x07, 0x3C};
    u8 out[4] = {};
    AdpcmState state;
    AdpcmInit(&state, 8);
    state.input = codes.data();
    state.inputSize = codes.size();
    state.output = out;
    ASSERT_TRUE(AdpcmDecode(&state, 4));
    const std::vector<i16> expected = ReferenceImaDecode(codes, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(out[i], static_cast<u8>(expected[i] & 0xFF));
}

TEST_F(SoundDecode, DamagedCompressedSoundsHaveNoSamples)
{
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Two code bytes hold 4 samples, or 8 bytes, so a size of 10 asks for too much. The huge size
    // would wrap to 0 if 1 were added in 32 bits. Size 1 is less than one 16-bit sample.
    const Case cases[] = {
        {"shorter than its header", Bytes(31, 0)},
        {"decoded size past the codes", Cmp(10, {0x11, 0x22})},
        {"huge decoded size", Cmp(0xFFFFFFFF, {0x11})},
        {"no sample to decode", Cmp(1, {0x11})},
    };
    for (const Case& c : cases) {
        SoundC sound(3, c.bytes.data(), c.bytes.size(), nullptr);
        EXPECT_EQ(sound.GetFormat(), kSoundNone) << c.what;
        EXPECT_EQ(sound.GetData(), nullptr) << c.what;
    }
    SoundC missing(3, nullptr, 0, nullptr);
    EXPECT_EQ(missing.GetData(), nullptr);
}

TEST_F(SoundDecode, WaveFormatsAndFrameCounts)
{
    struct Case {
        u16 channels, bits;
        u32 bytes;
        i32 format;
        u32 frames;
    };
    // Frames are the bytes divided by channels * bits / 8, so 100 bytes of 16-bit stereo make 100
    // / 4 = 25.
    const Case cases[] = {
        {1, 8, 100, kSound8Mono, 100},
        {2, 8, 100, kSound8Stereo, 50},
        {1, 16, 100, kSound16Mono, 50},
        {2, 16, 100, kSound16Stereo, 25},
    };
    for (const Case& c : cases) {
        Bytes data(c.bytes);
        for (u32 i = 0; i < c.bytes; ++i)
            data[i] = static_cast<u8>(i * 7);
        const Bytes wav = Wave(c.channels, 22050, c.bits, data);
        Sound sound(5, wav.data(), wav.size(), nullptr);
        EXPECT_EQ(sound.GetFormat(), c.format);
        EXPECT_EQ(sound.GetFrameCount(), c.frames);
        ASSERT_NE(sound.GetSamples(), nullptr);
        EXPECT_EQ(Bytes(sound.GetSamples(), sound.GetSamples() + c.bytes), data);
    }
}

TEST_F(SoundDecode, WaveRatesAreSnapped)
{
    // A rate goes down to the nearest of 11025, 22050 and 44100, and anything below the lowest
    // goes up to 11025. Just the low 16 bits count, so 96000 is treated as 96000 - 65536 = 30464.
    const std::pair<u32, i32> rates[] = {
        {11025, 11025}, {22050, 22050}, {44100, 44100}, {8000, 11025}, {16000, 11025}, {22049, 11025},
        {32000, 22050}, {44099, 22050}, {48000, 44100}, {65535, 44100}, {96000, 22050} /* low 16 bits 30464 */,
        {0, 11025},
    };
    for (const auto& [given, snapped] : rates) {
        EXPECT_EQ(SnapSampleRate(given), snapped) << given;
        const Bytes wav = Wave(2, given, 16, Bytes(16, 1));
        Sound sound(5, wav.data(), wav.size(), nullptr);
        EXPECT_EQ(sound.GetRate(), snapped) << given;
        EXPECT_EQ(sound.GetFormat(), kSound16Stereo);
    }
}

TEST_F(SoundDecode, EightBitOutputKeepsTheHighBytePlus128)
{
    soundOutputBits = 8;
    Bytes data;
    for (u32 v : {0x0000u, 0x7FFFu, 0x8000u, 0xFFFFu, 0x1234u, 0xFE01u})
        Put16(data, v);
    const Bytes wav = Wave(2, 48000, 16, data);
    Sound sound(5, wav.data(), wav.size(), nullptr);
    EXPECT_EQ(sound.GetFormat(), kSound8Stereo);
    EXPECT_EQ(sound.GetRate(), 44100);
    EXPECT_EQ(sound.GetFrameCount(), 3u);
    EXPECT_EQ(sound.GetSampleBytes(), 6u);
    // For 0x1234 the high byte 0x12 plus 0x80 is 0x92. For 0xFFFF the sum 0x17F is cut to a byte,
    // 0x7F. The six samples are three stereo frames of one byte per channel.
    const Bytes expected = {0x80, 0xFF, 0x00, 0x7F, 0x92, 0x7E};
    EXPECT_EQ(Bytes(sound.GetSamples(), sound.GetSamples() + 6), expected);

    SoundC compressed(12, Cmp(4, {0x07}).data(), 33, nullptr);
    EXPECT_EQ(compressed.GetFormat(), kSound8Mono);
    EXPECT_EQ(compressed.GetSamples()[0], 0x80);  // 11 has high byte 0
}

TEST_F(SoundDecode, WaveChunkWalkerFindsChunksAmongOthers)
{
    // An odd-sized chunk (padded) before "fmt ", a list chunk between "fmt " and "data".
    const Bytes wav = Riff({{"junk", Bytes(3, 9)}, {"fmt ", Fmt(1, 22050, 8)}, {"LIST", Bytes(10, 1)},
                            {"data", Bytes{1, 2, 3}}});
    // The 3-byte chunk takes up 4 bytes with its padding. A walker that skipped just 3 would read
    // the next chunk header one byte early and miss "fmt ".
    Sound sound(5, wav.data(), wav.size(), nullptr);
    EXPECT_EQ(sound.GetFormat(), kSound8Mono);
    EXPECT_EQ(sound.GetFrameCount(), 3u);
    // Bytes after the RIFF chunk do not matter.
    Bytes tail = Wave(1, 22050, 8, Bytes{4, 5});
    tail.insert(tail.end(), {0xAA, 0xBB});
    Sound withTail(5, tail.data(), tail.size(), nullptr);
    EXPECT_EQ(withTail.GetFrameCount(), 2u);
}

TEST_F(SoundDecode, DamagedWavesHaveNoSamples)
{
    Bytes truncated = Wave(1, 22050, 16, Bytes(100, 3));
    // The sizes in the headers still describe 100 data bytes, of which 90 are left.
    truncated.resize(truncated.size() - 10);
    Bytes dataTooLong = Wave(1, 22050, 16, Bytes(100, 3));
    // Byte 40 is the low byte of the data size in the 44-byte header, so the size goes from 100 to
    // 255.
    dataTooLong[40] = 0xFF;  // the data chunk claims more than the RIFF holds
    Bytes riffTooLong = Wave(1, 22050, 16, Bytes(100, 3));
    // Bytes 4 and 5 turn the RIFF size into 0xFFF0, which is 65520.
    riffTooLong[4] = 0xF0;
    riffTooLong[5] = 0xFF;
    Bytes shortFmt = Riff({{"fmt ", Bytes(14, 1)}, {"data", Bytes(4, 1)}});
    Bytes noData = Riff({{"fmt ", Fmt(1, 22050, 8)}});
    Bytes dataFirst = Riff({{"data", Bytes(4, 1)}, {"fmt ", Fmt(1, 22050, 8)}});
    Bytes notWave = Wave(1, 22050, 8, Bytes(4, 1));
    notWave[8] = 'A';
    Bytes notRiff = Wave(1, 22050, 8, Bytes(4, 1));
    notRiff[0] = 'X';
    const std::pair<const char*, Bytes> cases[] = {
        {"truncated", truncated},       {"data size past the RIFF", dataTooLong},
        {"RIFF size past the bytes", riffTooLong}, {"fmt shorter than 16", shortFmt},
        {"no data chunk", noData},      {"data before fmt", dataFirst},
        {"form is not WAVE", notWave},  {"not RIFF", notRiff},
        {"24-bit samples", Wave(1, 22050, 24, Bytes(6, 1))},
        {"three channels", Wave(3, 22050, 16, Bytes(6, 1))},
        {"empty", Bytes{}},             {"header only", Bytes(11, 0)},
    };
    for (const auto& [what, bytes] : cases) {
        // data() of an empty vector may or may not be null, so null is passed explicitly for that
        // case.
        Sound sound(5, bytes.empty() ? nullptr : bytes.data(), bytes.size(), nullptr);
        EXPECT_EQ(sound.GetFormat(), kSoundNone) << what;
        EXPECT_EQ(sound.GetSamples(), nullptr) << what;
    }
}

// A song resource of `length` bytes at `offset` in a file; the bytes around it belong to others.
struct SongFile {
    TempFolder folder;
    std::FILE* file = nullptr;
    SongFile(const Bytes& resource, u32 offset)
    {
        Bytes all(offset, 0x55);
        all.insert(all.end(), resource.begin(), resource.end());
        all.insert(all.end(), 1000, 0x66);
        folder.Write("pack.prf", std::string(all.begin(), all.end()));
        file = std::fopen(folder.File("pack.prf").c_str(), "rb");
    }
    // This body runs before the members are destroyed, so the file is closed while the folder
    // object still exists.
    ~SongFile()
    {
        if (file)
            std::fclose(file);
    }
};

TEST_F(SoundDecode, SongHeaderAndStreamRange)
{
    Bytes header = Wave(2, 22050, 16, Bytes());
    header.resize(44);
    Bytes resource = header;
    resource.resize(1000, 7);
    SongFile f(resource, 24);
    Song song(2405004, f.file, 24, 1000, false, nullptr);
    // The stream starts after the 44-byte header. It is 46 bytes shorter than the resource because
    // the last two bytes are left off as well.
    EXPECT_EQ(song.GetStreamStart(), 24u + 44u);
    EXPECT_EQ(song.GetStreamLength(), 1000u - 46u);
    EXPECT_EQ(song.GetBitsPerSample(), 16);
    EXPECT_EQ(song.GetChannels(), 2);
    EXPECT_EQ(song.GetSampleRate(), 22050u);
    EXPECT_EQ(song.GetFlags(), 0);

    // Byte 100 of the resource lies in the filler of sevens. Without a header the song is still
    // accepted, with 8 bits, mono and 22050 as its defaults.
    Song raw(2405005, f.file, 24 + 100, 500, false, nullptr);  // no RIFF tags there
    EXPECT_NE(raw.GetStreamFile(), nullptr);
    EXPECT_EQ(raw.GetBitsPerSample(), 8);
    EXPECT_EQ(raw.GetChannels(), 1);
    EXPECT_EQ(raw.GetSampleRate(), 22050u);
    EXPECT_EQ(raw.GetFlags(), Song::kFlag8Bit);

    Song tiny(2405006, f.file, 24, 45, false, nullptr);
    EXPECT_EQ(tiny.GetStreamFile(), nullptr);
    Bytes odd = header;
    odd[34] = 24;
    SongFile g(odd, 0);
    // 90 bytes are long enough for a song and are present in the file, so it is the 24 bits per
    // sample at byte 34 that gets this one refused, not its length as with the 45-byte one.
    Song damaged(2405007, g.file, 0, 44 + 46, false, nullptr);
    EXPECT_EQ(damaged.GetStreamFile(), nullptr);
}

TEST_F(SoundDecode, SongStreamFillsBuffersAndStartsAgain)
{
    // 200,000 bytes of song after the 44-byte header, two bytes that the stream leaves off.
    Bytes resource = Wave(1, 22050, 8, Bytes());
    resource.resize(44);
    // 251 does not divide the buffer size of 65536, so buffers start with different values, and
    // one filled from the wrong place shows up.
    for (u32 i = 0; i < 200000; ++i)
        resource.push_back(static_cast<u8>(i % 251));
    resource.push_back(0xAB);
    resource.push_back(0xCD);
    SongFile f(resource, 100);
    Song song(2405000, f.file, 100, static_cast<u32>(resource.size()), false, nullptr);
    ASSERT_EQ(song.GetStreamLength(), 200000u);

    SongStream stream(&song);
    ASSERT_EQ(stream.Fill(), 8);
    // 200000 is 3 * 65536 + 3392, so three buffers are full, the fourth is partly filled and the
    // rest stay empty.
    const u32 expected[8] = {65536, 65536, 65536, 3392, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(stream.GetByteCount(i), expected[i]) << i;
    EXPECT_EQ(stream.GetBuffer(0)[0], 0);
    EXPECT_EQ(stream.GetBuffer(3)[3391], static_cast<u8>(199999 % 251));

    // The first refill finds the end at once and goes back to the start.
    stream.Refill(0);
    EXPECT_EQ(stream.GetByteCount(0), 0u);
    // The song starts at 100 + 44 = 144 in the file.
    EXPECT_EQ(stream.GetReadPosition(), 144u);
    stream.Refill(1);
    EXPECT_EQ(stream.GetByteCount(1), 65536u);
    EXPECT_EQ(stream.GetBuffer(1)[0], 0);
    EXPECT_EQ(stream.GetBuffer(1)[65535], static_cast<u8>(65535 % 251));
    stream.Refill(2);
    stream.Refill(3);
    stream.Refill(0);
    // This refill reaches the end after 3392 bytes and goes back to the start by itself, so the
    // next one would not come up empty as the first did after Fill.
    EXPECT_EQ(stream.GetByteCount(0), 3392u);
    EXPECT_EQ(stream.GetBuffer(0)[3391], static_cast<u8>(199999 % 251));
    EXPECT_EQ(stream.GetReadPosition(), 144u);
}

}  // namespace
