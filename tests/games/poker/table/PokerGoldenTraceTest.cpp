// Two hundred hands at eight seats, seat 0 on its own computer player's answers: every hand's
// deal and flow states follow the state tables, the chips stay 5,000 a seat, and the trace is
// the kept one (ZELBO_POKER_WRITE_GOLDEN=1 writes it anew).
#include "games/poker/PokerGameSupport.h"
#include "PokerSim.h"
#include "SimTranscript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FixturePath()
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    const std::string root =
        source ? source : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
    return root + "/tests/data/poker/golden_states.txt";
}

std::vector<std::string> Trace(i32 seed, PokerSim** keep = nullptr)
{
    LoadSourceTexts();
    HeadlessTableContext context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), seed);
    PokerSimOptions options;
    options.hands = 200;
    options.seed = seed;
    options.players = 8;
    SimTranscript transcript;
    std::vector<std::string> trace;
    PokerSim sim(options, transcript, context);
    sim.stateTrace = &trace;
    sim.Run();
    EXPECT_EQ(sim.violations, 0);
    for (const std::string& note : sim.notes)
        ADD_FAILURE() << note;
    EXPECT_EQ(sim.counts.hands, 200);
    (void)keep;
    return trace;
}

// The hand's states as the tables chain them: a computer's turn 4 5 10 11 12, the human's
// 4 5 6 [7] 8 11 12; the draw 15, one 17 .. 25 per drawer, 26; a level 35 36 .. 37.
const std::regex& FlowPattern()
{
    static const std::string turn = "(?:4 5 (?:10 |6 (?:7 5 6 )*(?:7 )?8 )11 12 )";
    static const std::string body = "(?:14 |" + turn + "+(?:14 |13 14 ))";
    static const std::string drawer = "(?:17 (?:18 19 20 |21 16 )(?:22 )+23 (?:24 )?25 )";
    static const std::string draw = "15 (?:17 )*(?:" + drawer + "(?:17 )*)+26 ";
    static const std::string end = "39 41 42 44 ";
    static const std::string showdown = "(?:35 (?:36 )+37 )+35 ";
    static const std::regex pattern("flow 0 (?:44 |1 3 (?:" + turn + "+38 " + end + "|" + body + draw + "3 (?:" + turn +
                                    "+38 " + end + "|" + body + showdown + end + ")))");
    return pattern;
}

TEST(PokerGoldenTrace, TheStatesFollowTheTablesAndMatchTheKeptTrace)
{
    const std::vector<std::string> trace = Trace(7);
    ASSERT_EQ(trace.size(), 400u);
    const std::regex deal("deal 0 (?:8 |1 2 3 4 5 (?:4 5 )*(?:6 )+8 )");
    for (size_t i = 0; i < trace.size(); i += 2) {
        EXPECT_TRUE(std::regex_match(trace[i] + " ", deal)) << "hand " << i / 2 + 1 << ": " << trace[i];
        EXPECT_TRUE(std::regex_match(trace[i + 1] + " ", FlowPattern())) << "hand " << i / 2 + 1 << ": " << trace[i + 1];
    }
    std::string text;
    for (const std::string& line : trace)
        text += line + "\n";
    if (std::getenv("ZELBO_POKER_WRITE_GOLDEN")) {
        std::ofstream(FixturePath()) << text;
        return;
    }
    std::ifstream in(FixturePath());
    ASSERT_TRUE(in) << FixturePath();
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(text, kept.str());
}

TEST(PokerGoldenTrace, OneSeedGivesOneTrace)
{
    EXPECT_EQ(Trace(7), Trace(7));
}

}  // namespace
