// The simulators' shared command line and assertion counting.
#include "SimCommandLine.h"
#include "SimRun.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The words must outlive the line: the transcript path points into them.
bool ParseLine(SimCommandLine& line, std::vector<std::string>& words)
{
    std::vector<char*> argv{const_cast<char*>("x-sim")};
    for (std::string& w : words)
        argv.push_back(w.data());
    testing::internal::CaptureStderr();
    bool ok = line.Parse(static_cast<int>(argv.size()), argv.data());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, err.empty()) << err;
    return ok;
}

TEST(SimCommandLine, TakesTheCommonOptionsAndTheGamesOwn)
{
    SimCommandLine line("pitch-sim", 4);
    int target = 11;
    line.AddOption("--target", &target, {7, 11, 21}, "7|11|21");
    std::vector<std::string> words = {"--games", "20",   "--seed",       "-3",    "--skill",       "3", "--target",
                                      "21",      "--transcript", "t.txt", "--random-seat", "2"};
    ASSERT_TRUE(ParseLine(line, words));
    EXPECT_EQ(line.options.games, 20);
    EXPECT_EQ(line.options.seed, -3);
    EXPECT_EQ(line.options.skill, 3);
    EXPECT_EQ(target, 21);
    EXPECT_STREQ(line.options.transcriptPath, "t.txt");
    EXPECT_EQ(line.options.randomSeat, 2);
}

TEST(SimCommandLine, RefusesWhatIsOutOfRangeUnknownOrIncomplete)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--games", "0"},        {"--games", "ten"},     {"--skill", "4"},     {"--skill", "0"},
        {"--random-seat", "4"},  {"--random-seat", "-1"}, {"--target", "12"},  {"--seed", "99999999999"},
        {"--speed", "1"},        {"--games"},            {"--seed", "1x"},      {"--games", ""},
    };
    for (auto words : refused) {
        SimCommandLine line("pitch-sim", 4);
        int target = 11;
        line.AddOption("--target", &target, {7, 11, 21}, "7|11|21");
        EXPECT_FALSE(ParseLine(line, words)) << words[0];
        EXPECT_EQ(target, 11);
    }
}

TEST(SimCommandLine, UsageNamesTheGamesOptions)
{
    SimCommandLine line("pitch-sim", 4);
    int target = 11;
    line.AddOption("--target", &target, {7, 11, 21}, "7|11|21");
    testing::internal::CaptureStderr();
    line.PrintUsage();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "usage: pitch-sim --games N --seed S --skill K [--target 7|11|21] [--transcript FILE] [--random-seat SEAT]\n");
}

TEST(SimAssertions, CountsFallbacksApartFromOtherAssertions)
{
    {
        SimAssertions counted([](const char* expression, const char*, int) {
            return std::strcmp(expression, "fallback") == 0;
        });
        Assert("fallback", "card\\x", 1);
        Assert("broken", "card\\x", 2);
        Assert("fallback", "card\\x", 3);
        EXPECT_EQ(counted.total, 3);
        EXPECT_EQ(counted.other, 1);
        ASSERT_EQ(counted.otherTexts.size(), 1u);
        EXPECT_EQ(counted.otherTexts[0], "broken (card\\x:2)");
    }
    // Once the counter is gone an assertion reaches nobody's count.
    SimAssertions later;
    EXPECT_EQ(later.total, 0);
}

TEST(SimTranscript, WritesOnlyWhenOpenAndReportsAFileItCannotMake)
{
    SimTranscript none;
    EXPECT_TRUE(none.Open("x-sim", nullptr));
    none.Print("nothing %d\n", 1);
    EXPECT_TRUE(none.Close());
    SimTranscript bad;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bad.Open("x-sim", "/nonexistent-folder/t.txt"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "x-sim: cannot write /nonexistent-folder/t.txt\n");
}

}  // namespace
