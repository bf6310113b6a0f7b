// Solitaire's settings record as a file format: its bytes when new, its accessors and their
// limits, and the averages of the scored games.
#include "base/Assert.h"
#include "card/HeadlessTable.h"
#include "games/solitaire/core/SolSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the settings block both byte by byte and through its accessors. The fixture starts each
// case from a freshly initialised block and counts assertion reports in a global, which a case
// zeroes before a call whose reports it wants to count. Accessors without a block argument work on
// the fixture's context, so a case can write through them and then look at the raw bytes through
// Block() or Word(). Results of finished games go in through RecordSolResultIn, which takes the
// block itself.
int solAssertsSeen = 0;

class SolSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSolSettings(context.Settings());
        solAssertsSeen = 0;
        SetAssertObserver([](const char*, const char*, int) { ++solAssertsSeen; });
    }
    // The observer is set through a free function and would outlive the fixture, so it is taken
    // out again.
    void TearDown() override { SetAssertObserver(nullptr); }

    u8* Block() { return context.Settings(); }
    // Assembles a little-endian word: the bytes 03 00 FF FF give 0xFFFF0003. The top byte is cast
    // before its shift because a promoted int would have its sign bit shifted into.
    u32 Word(i32 offset)
    {
        const u8* b = Block() + offset;
        return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<u32>(b[3]) << 24);
    }

    HeadlessTableContext context{SOL_GAME_ID, SOL_SETTINGS_SIZE};
};

TEST_F(SolSettingsTest, ANewBlockChoosesKlondikeWithItsFirstChoiceAndNothingElse)
{
    std::vector<u8> golden(SOL_SETTINGS_SIZE, 0);
    // Byte n holds the option bits of game n, so this is option 0 of game 21; byte 252 holds the
    // chosen game.
    golden[21] = 0x01;
    golden[252] = 21;
    EXPECT_EQ(std::vector<u8>(Block(), Block() + SOL_SETTINGS_SIZE), golden);
    EXPECT_EQ(GetSolGameType(), 21);
    EXPECT_TRUE(GetSolOption(21, 0));
    EXPECT_FALSE(GetSolOption(21, 1));
    EXPECT_EQ(solAssertsSeen, 0);
}

TEST_F(SolSettingsTest, TheHalvesOfAStatisticsWordAreReadAndWrittenApart)
{
    SetSolGamesPlayed(7, 12);
    SetSolGamesWon(7, 40000);
    EXPECT_EQ(GetSolGamesPlayed(7), 12);
    EXPECT_EQ(GetSolGamesWon(7), 40000);  // unsigned
    // The played count is the high half of the word and is read as a signed 16-bit value, so
    // 0xFFFF comes back as -1.
    SetSolGamesPlayed(7, 0xFFFF);
    EXPECT_EQ(GetSolGamesPlayed(7), -1);  // signed
    EXPECT_EQ(GetSolGamesWon(7), 40000);
    SetSolGamesWon(7, 3);
    EXPECT_EQ(GetSolGamesPlayed(7), -1);
    EXPECT_EQ(Word(SOL_OFFSET_STATISTICS + 4 * 7), 0xFFFF0003u);
    SetSolOption(3, 6, true);
    SetSolOption(3, 2, true);
    SetSolOption(3, 6, false);
    // Bits 6 and 2 make 0x44; clearing bit 6 leaves 0x04, so writing one option keeps its
    // neighbours.
    EXPECT_EQ(Block()[3], 0x04);
    EXPECT_EQ(solAssertsSeen, 0);
}

TEST_F(SolSettingsTest, AGameIdOutsideTheFiftyIsReportedOnceAndChangesNothing)
{
    const std::vector<u8> before(Block(), Block() + SOL_SETTINGS_SIZE);
    for (i32 id : {-1, 50}) {
        struct Case {
            const char* what;
            void (*call)(i32);
        };
        const Case cases[] = {
            {"played", [](i32 i) { EXPECT_EQ(GetSolGamesPlayed(i), 0); }},
            {"won", [](i32 i) { EXPECT_EQ(GetSolGamesWon(i), 0); }},
            {"option", [](i32 i) { EXPECT_FALSE(GetSolOption(i, 0)); }},
            {"set played", [](i32 i) { SetSolGamesPlayed(i, 5); }},
            {"set won", [](i32 i) { SetSolGamesWon(i, 5); }},
            {"set option", [](i32 i) { SetSolOption(i, 0, true); }},
        };
        for (const Case& c : cases) {
            // Zeroed per call, so that an accessor which reports twice or not at all is caught
            // under its own name.
            solAssertsSeen = 0;
            c.call(id);
            EXPECT_EQ(solAssertsSeen, 1) << c.what << " " << id;
        }
    }
    EXPECT_EQ(std::vector<u8>(Block(), Block() + SOL_SETTINGS_SIZE), before);

    solAssertsSeen = 0;
    // Choosing a game differs from the calls above: an id out of range moves the choice from 21 to
    // 0, which is why the block was compared first. A stored 77 also reads as 0, with a report on
    // the read.
    SetSolGameType(50);
    EXPECT_EQ(solAssertsSeen, 1);
    EXPECT_EQ(GetSolGameType(), 0);
    Block()[SOL_OFFSET_CURRENT] = 77;
    solAssertsSeen = 0;
    EXPECT_EQ(GetSolGameType(), 0);
    EXPECT_EQ(solAssertsSeen, 1);
}

TEST_F(SolSettingsTest, ChoosingAGameSavesThePlayer)
{
    const int saves = context.saves;
    SetSolGameType(17);
    EXPECT_EQ(GetSolGameType(), 17);
    EXPECT_EQ(context.saves, saves + 1);
}

TEST_F(SolSettingsTest, CountsStopAtTheirLimits)
{
    SetSolGamesPlayed(2, SOL_MAX_PLAYED);
    SetSolGamesWon(2, SOL_MAX_WON);
    RecordSolResultIn(Block(), 2, true, 0);
    EXPECT_EQ(GetSolGamesPlayed(2), SOL_MAX_PLAYED);
    EXPECT_EQ(GetSolGamesWon(2), SOL_MAX_WON);
    RecordSolResultIn(Block(), 4, false, 0);
    RecordSolResultIn(Block(), 4, true, 0);
    EXPECT_EQ(GetSolGamesPlayed(4), 2);
    EXPECT_EQ(GetSolGamesWon(4), 1);
}

TEST_F(SolSettingsTest, AScoredGameKeepsTheAverageOfEveryScore)
{
    RecordSolResultIn(Block(), 5, true, 10);
    EXPECT_EQ(GetSolGamesWon(5), 10);
    // The won half holds an average here and not a count of wins: (10 + 15) / 2 = 12, truncated.
    RecordSolResultIn(Block(), 5, false, 15);
    EXPECT_EQ(GetSolGamesWon(5), 12);
    EXPECT_EQ(GetSolGamesPlayed(5), 2);

    for (int i = 0; i < 4; ++i)
        RecordSolResultIn(Block(), 10, false, 120);
    // (4 * 120 + 150) / 5 = 126.
    RecordSolResultIn(Block(), 10, false, 150);
    EXPECT_EQ(GetSolGamesWon(10), 126);

    // A running average truncated at each step drifts toward the lowest score; the total does
    // not.
    std::mt19937 random(25);
    // The seed fixes the generator's sequence, but the distribution may map it differently in
    // another standard library, so the expected mean is taken from the same draws and not from a
    // constant.
    std::uniform_int_distribution<int> scores(100, 200);
    long long sum = 0;
    int running = 0;
    for (int n = 0; n < 500; ++n) {
        const int v = scores(random);
        sum += v;
        // Each division drops its fraction and the next step builds on the loss. Scores 10, 15 and
        // 14 give 10, 12 and (24 + 14) / 3 = 12, where the total gives 39 / 3 = 13.
        running = (running * n + v) / (n + 1);
        RecordSolResultIn(Block(), 25, false, v);
    }
    const int mean = static_cast<int>(sum / 500);
    std::printf("500 scores in 100..200: mean %d, kept %d, a running truncated average %d\n", mean,
                GetSolGamesWon(25), running);
    EXPECT_EQ(GetSolGamesWon(25), mean);
    EXPECT_EQ(GetSolScoreTotalIn(Block(), 25), static_cast<u32>(sum));
}

TEST_F(SolSettingsTest, ResettingClearsTheCountsAndTotalsButNotTheOptions)
{
    SetSolOption(9, 1, true);
    // Game 30 leaves a score total beside its counts, and game 9 has both a count and an option,
    // so the reset has to tell statistics from choices.
    RecordSolResultIn(Block(), 30, true, 80);
    RecordSolResultIn(Block(), 9, true, 0);
    ResetSolStatistics(Block());
    EXPECT_EQ(GetSolGamesPlayed(30), 0);
    EXPECT_EQ(GetSolGamesWon(30), 0);
    EXPECT_EQ(GetSolScoreTotalIn(Block(), 30), 0u);
    EXPECT_EQ(GetSolGamesPlayed(9), 0);
    EXPECT_TRUE(GetSolOption(9, 1));
    EXPECT_EQ(GetSolGameType(), 21);
}

}  // namespace
