/*
 * Feeds damaged sprite data to TSprite and checks that it is either refused whole or can be used
 * without trouble. Loaded does the loading and keeps the result, and Exercise then queries and
 * draws each cel the sprite reports. Fixture files cover chosen kinds of damage, one test cuts a
 * sound file at each length, and one changes bytes at random. Most of what Exercise calls has no
 * checked result: a bad read shows as a crash or a sanitizer report.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/TSprite.h"

namespace {

// A file that can't be opened fails the expectation but doesn't stop the test; the caller then
// gets an empty vector.
std::vector<u8> ReadFixture(const std::string& name)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/tex/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything a view or a font does with a sprite, over every cel, at every edge.
void Exercise(const TSprite& sprite)
{
    FrameBuffer fb(40, 30, 4, false);
    for (i32 loop = 0; loop < sprite.GetNumLoops(); ++loop)
        for (i32 cel = 0; cel < sprite.GetNumCels(loop); ++cel) {
            const i32 w = sprite.GetWidth(loop, cel), h = sprite.GetHeight(loop, cel);
            // Both loops run from -1 to the size itself, one step past each edge. A cel of width 0
            // is still asked about x = -1 and x = 0.
            for (i32 y = -1; y <= h; ++y)
                for (i32 x = -1; x <= w; ++x) {
                    u32 colour;
                    u8 kind;
                    sprite.GetPixel(loop, cel, x, y, colour, kind);
                    sprite.HitTest(loop, cel, x, y, 128);
                }
            for (i32 scale = 1; scale <= 2; ++scale)
                for (i32 level : {255, 128})
                    sprite.Draw(loop, cel, &fb, {-3, -2, w - 3, h - 2}, {0, 0, w, h}, level, scale);
        }
}

// sprite has to stay declared before ok: members are initialised in that order, and the
// initialiser of ok already loads through sprite.
struct Loaded {
    std::unique_ptr<TSprite> sprite = std::make_unique<TSprite>();
    bool ok;
    explicit Loaded(const std::vector<u8>& data) : ok(sprite->LoadFromData(data.data(), data.size())) {}
};

} // namespace

TEST(TexDamage, FixturesAreAcceptedOrRefusedCleanly)
{
    struct Case {
        const char* file;
        bool loads;
    };
    const Case cases[] = {
        {"valid_mixed.tex", true},
        {"valid_no_loops.tex", true},
        {"truncated.tex", false},
        {"truncated_header.tex", false},
        {"long_run.tex", false},
        {"cel_count_past_end.tex", false},
        {"loop_count_past_end.tex", false},
        {"unknown_kind.tex", false},
        {"short_row.tex", false},
        {"row_length_past_end.tex", false},
        {"payload_past_row.tex", false},
        {"negative_width.tex", false},
        {"empty.tex", false},
    };
    for (const Case& c : cases) {
        const Loaded l(ReadFixture(c.file));
        EXPECT_EQ(l.ok, c.loads) << c.file << ": " << (l.sprite->GetParseError() ? l.sprite->GetParseError() : "");
        if (!c.loads) {
            // Refused data counts as missing.
            EXPECT_EQ(l.sprite->GetData(), nullptr) << c.file;
            EXPECT_EQ(l.sprite->GetNumLoops(), 0) << c.file;
        }
        // For refused data this draws nothing, as the sprite has no loops.
        Exercise(*l.sprite);
    }
    const Loaded valid(ReadFixture("valid_mixed.tex"));
    EXPECT_EQ(valid.sprite->GetNumLoops(), 2);
    EXPECT_EQ(valid.sprite->GetWidth(0, 0), 36);
}

TEST(TexDamage, EveryTruncationIsRefused)
{
    const std::vector<u8> valid = ReadFixture("valid_mixed.tex");
    ASSERT_FALSE(valid.empty());
    // Stops one short of the full length, since the whole file is sound. At size 0 the vector is
    // empty and its data() may be null.
    for (size_t size = 0; size < valid.size(); ++size) {
        // A copy of exactly that length, so the sanitizer sees any read past it.
        const std::vector<u8> cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size));
        const Loaded l(cut);
        ASSERT_FALSE(l.ok) << size;
    }
}

TEST(TexDamage, MutatedDataNeverReadsOutside)
{
    const std::vector<u8> valid = ReadFixture("valid_mixed.tex");
    // The fixed seed gives the same 3000 rounds on every run, so a failure can be repeated.
    std::mt19937 rng(5);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<u8> data = valid;
        const int flips = 1 + static_cast<int>(rng() % 4);
        // Offset 776 is 8 bytes of signature plus 256 * 3 of palette, the layout MakeTex writes.
        // The fixture must be longer than that, or the modulus below would be zero.
        for (int i = 0; i < flips; ++i) {
            // Mostly the structure after the palette, where damage matters.
            const size_t at = 776 + rng() % (data.size() - 776);
            // One time in three the byte is replaced by a random one, otherwise a single bit of it
            // is flipped.
            data[at] = static_cast<u8>(rng() % 3 == 0 ? rng() : data[at] ^ (1u << (rng() % 8)));
        }
        if (rng() % 4 == 0)
            data.resize(776 + rng() % (data.size() - 776));
        const Loaded l(data);
        accepted += l.ok;
        Exercise(*l.sprite);
    }
    // If every round were refused, Exercise would never have had a cel to read.
    EXPECT_GT(accepted, 0) << "some mutations are still sound data";
}
