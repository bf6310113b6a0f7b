#include "base/Assert.h"
#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

TEST(Random, ParkMillerMinimalStandard)
{
    Random r(1);
    r.SetSeed(1);
    EXPECT_EQ(r.NextParkMiller(), 16807);
    EXPECT_EQ(r.NextParkMiller(), 16807 * 16807);
    r.SetSeed(1);
    i32 v = 0;
    for (int i = 0; i < 10000; ++i)
        v = r.NextParkMiller();
    EXPECT_EQ(v, 1043618065);
}

namespace {

int assertions = 0;
void CountAssertion(const char*, const char*, int) { ++assertions; }

}  // namespace

// Pinned values come from tests/data/random_golden.py, a separate model of the generator.
TEST(Random, GoldenNextValues)
{
    Random r(1);
    const u32 expected[] = {3594173560u, 644116852u, 947164499u, 3003147529u,
                            127429117u,  1294649448u, 703122021u, 2285922308u};
    for (u32 value : expected)
        EXPECT_EQ(r.Next(), value);
    // Well past one turn of the 250-word register.
    Random s(1);
    for (int i = 0; i < 1000; ++i)
        s.Next();
    EXPECT_EQ(s.Next(), 2458384731u);
}

TEST(Random, GoldenDraws)
{
    Random r(1);
    const u32 expected[] = {19, 9,  40, 37, 4,  28, 29, 33, 16, 19,
                            22, 34, 36, 48, 43, 32, 36, 41, 42, 15};
    for (u32 value : expected)
        EXPECT_EQ(r.GetRandom(52), value);
    Random s(12345);
    const u32 expected2[] = {1, 29, 21, 26, 27, 23, 11, 12, 32, 44};
    for (u32 value : expected2)
        EXPECT_EQ(s.GetRandom(52), value);
}

TEST(Random, RejectedDrawsEachConsumeOneWord)
{
    // Replay the raw words of a twin: GetRandom(2) keeps the low two bits and rejects 2 and 3.
    Random r(7);
    Random words(7);
    int rejected = 0;
    for (int i = 0; i < 200; ++i) {
        u32 v;
        while ((v = words.Next() & 3u) >= 2)
            ++rejected;
        ASSERT_EQ(r.GetRandom(2), v) << "draw " << i;
    }
    EXPECT_GT(rejected, 50);
    EXPECT_EQ(r.Next(), words.Next());  // both stand at the same word

    // The mask is the smallest 2^k - 1 at least the limit: 7 for 4 and 5, 15 for 8.
    const struct {
        u32 limit, mask;
    } cases[] = {{4, 7}, {5, 7}, {8, 15}, {52, 63}, {64, 127}};
    for (const auto& c : cases) {
        Random a(3), b(3);
        for (int i = 0; i < 100; ++i) {
            u32 v;
            while ((v = b.Next() & c.mask) >= c.limit) {
            }
            ASSERT_EQ(a.GetRandom(c.limit), v) << "limit " << c.limit << " draw " << i;
        }
    }
}

TEST(Random, LimitsZeroAndOne)
{
    Random r(5), twin(5);
    assertions = 0;
    SetAssertObserver(CountAssertion);
    EXPECT_EQ(r.GetRandom(0), 0u);
    SetAssertObserver(nullptr);
    EXPECT_EQ(assertions, 1);
    EXPECT_EQ(r.Next(), twin.Next());  // the refused draw took no word
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r.GetRandom(1), 0u);
}

TEST(Random, SameSeedSameSequenceAndReseedStartsOver)
{
    Random a(424242), b(424242);
    u32 first[30];
    for (u32& v : first) {
        v = a.GetRandom(1000);
        EXPECT_EQ(b.GetRandom(1000), v);
    }
    a.Reseed();
    for (u32 v : first)
        EXPECT_EQ(a.GetRandom(1000), v);
    a.Seed(424243);
    bool differs = false;
    for (u32 v : first)
        differs |= a.GetRandom(1000) != v;
    EXPECT_TRUE(differs);
}
