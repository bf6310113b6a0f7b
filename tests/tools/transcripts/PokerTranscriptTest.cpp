// poker-sim's transcript read back against its line format and replayed by a checker of its
// own: the deck deals the cards in order, no card is in two places, every payment comes out of
// the player's chips, the pot is the sum of what was put in, each level's pool goes to the best
// hands among its players by a ranking of the checker's own, and the chips add up after each hand.
#include "support/PokerTranscriptCheck.h"
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using pokertranscript::PokerFormat;
using pokertranscript::Replay;

TEST(PokerTranscript, LinesFitTheirFormatAndReplayForEveryVariantAndSeat)
{
    const SimReadings readings = ExpectTranscriptsFit("poker-sim", {
        "--games 3 --seed 31 --variant 12",
        "--games 3 --seed 32 --variant 13 --players 2",
        "--games 3 --seed 33 --variant 5 --players 5",
        "--games 3 --seed 34 --variant 6",
        "--hands 150 --seed 35 --random-seat 0 --players 3",
        "--hands 150 --seed 36 --call-seat 0 --variant 13",
        "--games 1 --seed 37 --length 0 --players 2 --call-seat 0",
        "--hands 60 --seed 38 --length 2 --strategy 4 --trace-ai",
    }, PokerFormat());
    for (const std::vector<std::string>& lines : readings.transcripts)
        Replay(lines);
    ExpectKindsSeen(readings, {"game", "seat", "hand", "deck", "in", "sitout", "ante", "blind", "deal", "round", "check",
                               "bet", "call", "raise", "fold", "roundend", "refund", "draw", "stand", "reshuffle",
                               "level", "show", "win", "uncontested", "chips", "gameover", "#"});
}

TEST(PokerTranscript, OneSeedGivesOneTranscript)
{
    TempFolder folder;
    const SimTranscriptRun first = RunSimTranscript("poker-sim", "--games 2 --seed 41 --random-seat 0", folder, "a.txt");
    const SimTranscriptRun second = RunSimTranscript("poker-sim", "--games 2 --seed 41 --random-seat 0", folder, "b.txt");
    EXPECT_EQ(first.status, 0);
    EXPECT_FALSE(first.lines.empty());
    EXPECT_EQ(first.lines, second.lines);
}

TEST(PokerTranscript, TheCountsArePrintedAndABadLineIsRefused)
{
    const ToolRun counts = RunTool("poker-sim", "--count draw");
    EXPECT_EQ(counts.status, 0);
    EXPECT_NE(counts.out.find("total 2598960"), std::string::npos) << counts.out.substr(0, 400);
    EXPECT_EQ(RunTool("poker-sim", "--games 1 --hands 3 --seed 1").status, 2);
    EXPECT_EQ(RunTool("poker-sim", "--games 1 --seed 1 --players 9").status, 2);
    EXPECT_EQ(RunTool("poker-sim", "--games 1 --seed 1 --call-seat 1").status, 2);
    EXPECT_EQ(RunTool("poker-sim", "--games 1 --seed 1 --variant 7").status, 2);
}

}  // namespace
