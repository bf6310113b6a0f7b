/*
 * Checks the small helpers for money, random numbers, rectangles, text, accents, polygons and
 * debug output, mostly by running tables of inputs and expected results. The fixture installs an
 * observer that counts failed assertions, so a test can tell a silent answer from a reported
 * misuse. The random helpers take their numbers from the generator of the current application, so
 * those tests create a TestApplication with a fixed seed, which also makes their results
 * repeatable.
 */
#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"
#include "base/Util.h"

#include "support/TestApplication.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

int assertions = 0;
void CountAssertion(const char*, const char*, int) { ++assertions; }

class UtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set to zero for each test because the count is a global shared by all of them.
        assertions = 0;
        SetAssertObserver(CountAssertion);
    }
    void TearDown() override
    {
        SetAssertObserver(nullptr);
    }
};

TEST_F(UtilTest, FormatMoney)
{
    // The groups after the first comma keep their leading zeros (1005 gives "$1,005"), and a minus
    // sign follows the dollar sign. The longest case has 14 characters and needs 15 bytes.
    const struct {
        i32 amount;
        const char* text;
    } cases[] = {
        {0, "$0"},
        {999, "$999"},
        {1000, "$1,000"},
        {1005, "$1,005"},
        {999999, "$999,999"},
        {1000000, "$1,000,000"},
        {1234567, "$1,234,567"},
        {1002003, "$1,002,003"},
        {999999999, "$999,999,999"},
        {1000000000, "$1,000,000,000"},
        {2147483647, "$2,147,483,647"},
        {-5, "$-5"},
    };
    for (const auto& c : cases) {
        char buf[32];
        EXPECT_STREQ(FormatMoney(c.amount, buf), c.text) << c.amount;
    }
}

TEST_F(UtilTest, RandomNumbersComeFromTheApplicationsGenerator)
{
    TestApplication app(nullptr, new Random(99));
    // Has the same seed as the application's generator, so the two stay in step as long as each
    // helper call takes just as many numbers as the call on the twin.
    Random twin(99);
    for (i32 n : {1, 2, 3, 52, 100}) {
        i32 v = RandomBelow(n);
        EXPECT_EQ(v, static_cast<i32>(twin.GetRandom(static_cast<u32>(n))));
    }
    EXPECT_EQ(RandomBelow(0), 0);  // takes no word
    // Equal next words show that RandomBelow(0) took nothing: one extra draw would put the two
    // sequences out of step.
    EXPECT_EQ(app.GetRandom()->Next(), twin.Next());
    EXPECT_EQ(RandomRange(5, 5), 5);

    std::set<i32> seen;
    for (int i = 0; i < 400; ++i) {
        i32 v = RandomRange(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
        i32 w = RandomRangeExcept(1, 4, 2);
        ASSERT_NE(w, 2);
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 4);
    }
    // Both ends belong to the range: -2 to 3 has six values, and all of them must turn up in 400
    // draws.
    EXPECT_EQ(seen.size(), 6u);
    // When the excluded value is the only one in the range it is returned anyway, without an
    // assertion. An excluded value outside the range, such as 9 for 1 to 4, is reported and
    // answered with 0.
    EXPECT_EQ(RandomRangeExcept(7, 7, 7), 7);
    EXPECT_EQ(assertions, 0);
    EXPECT_EQ(RandomRangeExcept(1, 4, 9), 0);
    EXPECT_EQ(assertions, 1);
}

TEST_F(UtilTest, RandomPickTakesTheFirstTwoAndThenUpToTheFirstMinusOne)
{
    TestApplication app(nullptr, new Random(5));
    std::set<i32> picks, withMinus, ten;
    for (int i = 0; i < 300; ++i) {
        // A -1 ends the list only from the third place on. Here it cuts off the 9, while in the
        // next call it stands second and is an ordinary choice. Ten values need no end mark.
        picks.insert(RandomPick(3, 7, -1, 9));
        withMinus.insert(RandomPick(3, -1, 8));
        ten.insert(RandomPick(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    }
    EXPECT_EQ(picks, (std::set<i32>{3, 7}));
    EXPECT_EQ(withMinus, (std::set<i32>{3, -1, 8}));
    EXPECT_EQ(ten.size(), 10u);
}

TEST_F(UtilTest, RandomWithoutAGeneratorReportsAndAnswersZero)
{
    // No TestApplication exists in this test, so there is no generator to ask.
    EXPECT_EQ(RandomBelow(10), 0);
    EXPECT_EQ(assertions, 1);
}

TEST_F(UtilTest, Rectangles)
{
    // The sides are left, top, right, bottom, with right and bottom outside the rectangle, so
    // touching edges share no area. For {-5, 2, 3, 30} the overlap is x 0 to 3 and y 2 to 10,
    // which is 3 * 8 = 24.
    const struct {
        Rect a, b;
        i32 area;
    } cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, 0},  // touching edges
        {{0, 0, 10, 10}, {5, 5, 20, 20}, 25},
        {{0, 0, 10, 10}, {2, 3, 4, 8}, 10},     // inside
        {{0, 0, 10, 10}, {0, 10, 10, 20}, 0},
        {{0, 0, 10, 10}, {-5, 2, 3, 30}, 24},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, 0},
        {{5, 5, 5, 9}, {0, 0, 10, 10}, 0},      // empty
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectIntersectionArea(c.a, c.b), c.area);
        // The order of the two rectangles must not matter.
        EXPECT_EQ(RectIntersectionArea(c.b, c.a), c.area);
        EXPECT_EQ(RectsIntersect(c.a, c.b), c.area > 0);
    }
}

TEST_F(UtilTest, TextHelpers)
{
    const struct {
        const char* in;
        // Only blanks are trimmed, at both ends; a tab stays, and so do blanks inside the text.
        const char* out;
    } trims[] = {{"  ab c  ", "ab c"}, {"     ", ""}, {"", ""}, {"x", "x"}, {"\tx ", "\tx"}};
    for (const auto& t : trims) {
        char buf[16];
        std::strcpy(buf, t.in);
        EXPECT_STREQ(TrimBlanks(buf), t.out) << '"' << t.in << '"';
    }

    char seat[8];
    const char* names[] = {"SOUTH", "WEST", "NORTH", "EAST", "Error", "Error"};
    const i32 seats[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(GetSeatName(seat, seats[i]), names[i]);

    char text[] = "hello";
    EXPECT_EQ(StringEnd(text), text + 5);
    EXPECT_EQ(*StringEnd(text), 0);

    char dest[8];
    std::memset(dest, 'x', sizeof dest);
    // The count leaves out the closing zero, so the destination needs one byte more: 4 characters
    // put the zero in dest[4].
    EXPECT_STREQ(CopyText(dest, "abcdefgh", 4), "abcd");
    EXPECT_EQ(dest[4], 0);
    std::memset(dest, 'x', sizeof dest);
    CopyText(dest, "ab", 5);
    EXPECT_STREQ(dest, "ab");
    // A shorter text still gets a zero at the full count, so dest[5] is written although "ab" ends
    // at dest[2]. The buffer must have room for count + 1 bytes whatever the length of the text.
    EXPECT_EQ(dest[5], 0);
}

TEST_F(UtilTest, FoldAccent)
{
    const struct {
        u8 low, high;
        char plain;
    } ranges[] = {{0xC0, 0xC5, 'A'}, {0xE0, 0xE5, 'a'}, {0xC8, 0xCB, 'E'}, {0xE8, 0xEB, 'e'},
                  {0xCC, 0xCF, 'I'}, {0xEC, 0xEF, 'i'}, {0xD2, 0xD6, 'O'}, {0xF2, 0xF6, 'o'},
                  {0xD9, 0xDC, 'U'}, {0xF9, 0xFC, 'u'}, {0xC7, 0xC7, 'C'}, {0xE7, 0xE7, 'c'},
                  {0xD1, 0xD1, 'N'}, {0xF1, 0xF1, 'n'}, {0xDD, 0xDD, 'Y'}, {0xFD, 0xFD, 'y'},
                  {0x9F, 0x9F, 'Y'}, {0xFF, 0xFF, 'y'}, {0x8A, 0x8A, 'S'}, {0x9A, 0x9A, 's'},
                  {0x8E, 0x8E, 'Z'}, {0x9E, 0x9E, 'z'}};
    int folded[256] = {};
    for (const auto& r : ranges)
        for (int c = r.low; c <= r.high; ++c) {
            // Where char is signed, codes from 0x80 up arrive as negative values (0xC0 as -64),
            // and the function has to cope with that.
            EXPECT_EQ(FoldAccent(static_cast<char>(c)), r.plain) << std::hex << c;
            // Remembers the code, so that the loop below can require all other codes to come back
            // unchanged.
            folded[c] = 1;
        }
    for (int c = 0; c < 256; ++c)
        if (!folded[c]) {
            EXPECT_EQ(FoldAccent(static_cast<char>(c)), static_cast<char>(c)) << std::hex << c;
        }
}

TEST_F(UtilTest, IsPointInPolygon)
{
    // Polygons are flat lists of x, y pairs, and count is the number of corners, not of values: 4
    // for these eight numbers.
    const i32 square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    const i32 diamond[] = {5, 0, 10, 5, 5, 10, 0, 5};
    // A "U": the notch between x 3 and 7 from y 0 down to y 6 is outside.
    const i32 cup[] = {0, 0, 3, 0, 3, 6, 7, 6, 7, 0, 10, 0, 10, 10, 0, 10};
    const struct {
        const i32* polygon;
        i32 count, x, y;
        bool inside;
    } cases[] = {
        {square, 4, 5, 5, true},    {square, 4, 0, 5, true},   {square, 4, 10, 10, true},
        {square, 4, 11, 5, false},  {square, 4, -1, 5, false}, {square, 4, 5, -1, false},
        {diamond, 4, 5, 5, true},   {diamond, 4, 1, 1, false}, {diamond, 4, 7, 7, true},
        {diamond, 4, 2, 3, true},   // on the edge from (0,5) to (5,0)
        {diamond, 4, -3, 5, false}, // the ray runs through two vertices
        {diamond, 4, 5, 11, false},
        {diamond, 4, 3, 0, false},  // the ray touches the top vertex only
        {cup, 8, 5, 3, false},      {cup, 8, 5, 8, true},      {cup, 8, 1, 3, true},
        {cup, 8, -1, 6, false},     // the ray runs along the notch's floor
        {cup, 8, 1, 6, true},       {cup, 8, 8, 3, true},      {cup, 8, 5, 6, true},
        {square, 0, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInPolygon(c.x, c.y, c.polygon, c.count), c.inside)
            << "(" << c.x << ", " << c.y << ") count " << c.count;
}

TEST_F(UtilTest, DebugPrintfCutsAt2047Characters)
{
    std::string longText(3000, 'w');
    testing::internal::CaptureStderr();
    DebugPrintf("%s", longText.c_str());
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(assertions, 1);
    // The failed assertion is printed as well, so it lands in the same captured output as the
    // text.
    EXPECT_NE(printed.find("Assert: nBuf < 2047\tcard\\shell\\util"), std::string::npos);
    EXPECT_NE(printed.find(std::string(2047, 'w')), std::string::npos);
    // Finding 2047 letters in a row but not 2048 pins the cut to the exact character.
    EXPECT_EQ(printed.find(std::string(2048, 'w')), std::string::npos);

    testing::internal::CaptureStderr();
    // 2046 is the longest length that satisfies nBuf < 2047, so the assertion count must stay at
    // 1. The output is captured only to keep it off the screen.
    DebugPrintf("%s", std::string(2046, 'v').c_str());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(assertions, 1);
}

}  // namespace
