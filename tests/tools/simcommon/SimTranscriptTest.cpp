// The transcript every simulator writes.
#include "SimTranscript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(SimTranscript, WritesOnlyWhenOpenAndReportsAFileItCannotMake)
{
    SimTranscript none;
    // With a null path Open still succeeds, and Print and Close are then harmless, so a simulator
    // run without a transcript file needs no special case.
    EXPECT_TRUE(none.Open("x-sim", nullptr));
    none.Print("nothing %d\n", 1);
    EXPECT_TRUE(none.Close());
    SimTranscript bad;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bad.Open("x-sim", "/nonexistent-folder/t.txt"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "x-sim: cannot write /nonexistent-folder/t.txt\n");
}

// A trick is written from its leader round the table, whatever the seat numbers; no card is "-".
TEST(SimTranscript, WritesDealsAndTricksFromTheLeaderRoundTheTable)
{
    const std::string path = testing::TempDir() + "sim-transcript.txt";
    SimTranscript transcript;
    ASSERT_TRUE(transcript.Open("x-sim", path.c_str()));
    const CardCode hand[3] = {MakeCard(ACEHIGH, SPADES), MakeCard(TEN, DIAMONDS), EMPTY_CARD};
    transcript.Deal(2, hand, 3);
    const CardCode trick[4] = {MakeCard(TWO, CLUBS), MakeCard(JACK, HEARTS), MakeCard(QUEEN, CLUBS),
                               MakeCard(KING, CLUBS)};
    // The cards are indexed by seat, not by order of play. From leader 2 of 4 seats the line runs
    // 2, 3, 0, 1, so trick[2] comes first and trick[0] follows trick[3]; the last argument is the
    // winner.
    transcript.Trick(5, 2, trick, 4, 3);
    transcript.Print("end %d\n", 1);
    // Closed before the file is read back, since text still buffered would be missing from it.
    ASSERT_TRUE(transcript.Close());
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "deal 2 AS 10D -\ntrick 5 2:QC 3:KC 0:2C 1:JH won 3\nend 1\n");
}

}  // namespace
