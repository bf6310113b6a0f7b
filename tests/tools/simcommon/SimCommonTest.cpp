// The simulators' shared command line, assertion counting and fallback table.
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Collects what a printer writes to a C stream. The rewind has to come between writing and
// reading, and the character is kept as an int so that EOF differs from a byte of 255.
std::string Printed(const std::function<void(std::FILE*)>& print)
{
    std::FILE* file = std::tmpfile();
    print(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// The words must outlive the line: the transcript path points into them.
bool ParseLine(SimCommandLine& line, std::vector<std::string>& words)
{
    // The first entry stands where a program's own name would be, so the words under test begin at
    // index 1.
    std::vector<char*> argv{const_cast<char*>("x-sim")};
    for (std::string& w : words)
        argv.push_back(w.data());
    // Standard error can be captured by one holder at a time, so a caller must not have a capture
    // of its own running here.
    testing::internal::CaptureStderr();
    bool ok = line.Parse(static_cast<int>(argv.size()), argv.data());
    std::string err = testing::internal::GetCapturedStderr();
    // Checked for every line that passes through here: an accepted one prints nothing, and a
    // refused one must say something.
    EXPECT_EQ(ok, err.empty()) << err;
    return ok;
}

TEST(SimCommandLine, TakesTheCommonOptionsAndTheGamesOwn)
{
    // The 4 is the number of seats: seat 2 is taken here, while 4 and -1 are refused in the next
    // test.
    SimCommandLine line("pitch-sim", 4);
    int target = 11;
    // The list holds the values accepted, and the string is only what the usage line shows for
    // them. The target starts at 11, so the 21 found later must come from the line.
    line.AddOption("--target", &target, {7, 11, 21}, "7|11|21");
    std::vector<std::string> words = {"--games", "20",   "--seed",       "-3",    "--skill",       "3", "--target",
                                      "21",      "--transcript", "t.txt", "--random-seat", "2"};
    ASSERT_TRUE(ParseLine(line, words));
    EXPECT_EQ(line.options.games, 20);
    // A value beginning with a minus sign is still read as the seed, not as another option.
    EXPECT_EQ(line.options.seed, -3);
    EXPECT_EQ(line.options.skill, 3);
    EXPECT_EQ(target, 21);
    EXPECT_STREQ(line.options.transcriptPath, "t.txt");
    EXPECT_EQ(line.options.randomSeat, 2);
}

TEST(SimCommandLine, RefusesWhatIsOutOfRangeUnknownOrIncomplete)
{
    // Each line is wrong in one way only. An empty line is accepted for a game with skill, so a
    // refusal comes from the words given: a value just outside its range, one not in the list,
    // trailing letters, a number too big for 32 bits, an unknown option, or a value that is
    // missing or empty.
    const std::vector<std::vector<std::string>> refused = {
        {"--games", "0"},        {"--games", "ten"},     {"--skill", "4"},     {"--skill", "0"},
        {"--random-seat", "4"},  {"--random-seat", "-1"}, {"--target", "12"},  {"--seed", "99999999999"},
        {"--speed", "1"},        {"--games"},            {"--seed", "1x"},      {"--games", ""},
    };
    // A copy for each round, because ParseLine needs words it can hand out as writable characters.
    for (auto words : refused) {
        SimCommandLine line("pitch-sim", 4);
        int target = 11;
        line.AddOption("--target", &target, {7, 11, 21}, "7|11|21");
        EXPECT_FALSE(ParseLine(line, words)) << words[0];
        // A refused value is not stored: after "--target 12" the target still has its starting 11.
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
    // The game's own options stand after the skill and before the transcript.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "usage: pitch-sim --games N --seed S --skill K [--target 7|11|21] [--transcript FILE] [--random-seat SEAT]\n");
}

// Counts and named choices: a count within its range, a word among its words (its index
// taken), another name for the number of games.
TEST(SimCommandLine, TakesCountsAndWords)
{
    const struct {
        std::vector<std::string> words;
        bool taken;
        // What the line should leave behind. These three are compared only for accepted lines; an
        // option not given keeps its start value, which for the games is 1.
        int games, deals, scoring;
    } kCases[] = {
        {{"--rubbers", "40", "--seed", "1"}, true, 40, 0, 0},
        {{"--deals", "7", "--scoring", "duplicate"}, true, 1, 7, 2},
        {{"--games", "3", "--scoring", "chicago"}, true, 3, 0, 1},
        {{"--deals", "0"}, false, 1, 0, 0},
        {{"--deals", "1000001"}, false, 1, 0, 0},
        {{"--rubbers", "many"}, false, 1, 0, 0},
        {{"--scoring", "Rubber"}, false, 1, 0, 0},
        {{"--scoring", "1"}, false, 1, 0, 0},
        {{"--scoring"}, false, 1, 0, 0},
    };
    for (auto c : kCases) {
        SimCommandLine line("bridge-sim", 4);
        int deals = 0, scoring = 0;
        // This option writes straight into the line's own count of games, so "--rubbers 40" gives
        // the same result as "--games 40".
        line.AddCount("--rubbers", &line.options.games, 1, 1000000, "N");
        line.AddCount("--deals", &deals, 1, 1000000, "N");
        // The position in this list is what gets stored, so "duplicate" gives 2. The match is
        // exact: "Rubber" with a capital is refused, and so is the index "1" itself.
        line.AddWord("--scoring", &scoring, {"rubber", "chicago", "duplicate"}, "rubber|chicago|duplicate");
        EXPECT_EQ(ParseLine(line, c.words), c.taken) << c.words[0];
        if (!c.taken)
            continue;
        EXPECT_EQ(line.options.games, c.games);
        EXPECT_EQ(deals, c.deals);
        EXPECT_EQ(scoring, c.scoring);
    }
    SimCommandLine line("bridge-sim", 4);
    int scoring = 0;
    line.AddWord("--scoring", &scoring, {"rubber", "chicago"}, "rubber|chicago");
    testing::internal::CaptureStderr();
    line.PrintUsage();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "usage: bridge-sim --games N --seed S --skill K [--scoring rubber|chicago] [--transcript FILE] [--random-seat SEAT]\n");
}

// A game without choices: no skill and no random seat on the line, and the games and the seed
// must be given; the defaults of the others stay as they were.
TEST(SimCommandLine, AGameWithoutChoicesTakesNoSkillAndNeedsGamesAndSeed)
{
    // The two accepted lines show that the order of the options does not matter. Of the refused
    // ones, two lack a required option, two use an option this kind of game does not have, and the
    // last gives 4, which is not among 0, 3, 6 and 9.
    const struct {
        std::vector<std::string> words;
        bool taken;
    } kCases[] = {
        {{"--games", "5", "--seed", "7"}, true},
        {{"--seed", "7", "--games", "5", "--wars-to-win", "9"}, true},
        {{"--games", "5"}, false},
        {{"--seed", "7"}, false},
        {{"--games", "5", "--seed", "7", "--skill", "2"}, false},
        {{"--games", "5", "--seed", "7", "--random-seat", "0"}, false},
        {{"--games", "5", "--seed", "7", "--wars-to-win", "4"}, false},
    };
    for (auto c : kCases) {
        SimCommandLine line("war-sim", SimCommandLine::NoSkill{});
        int wars = 6;
        line.AddOption("--wars-to-win", &wars, {0, 3, 6, 9}, "0|3|6|9");
        EXPECT_EQ(ParseLine(line, c.words), c.taken) << c.words.size();
        if (c.taken) {
            EXPECT_EQ(line.options.games, 5);
            EXPECT_EQ(line.options.seed, 7);
        }
    }
    SimCommandLine line("war-sim", SimCommandLine::NoSkill{});
    int wars = 6;
    line.AddOption("--wars-to-win", &wars, {0, 3, 6, 9}, "0|3|6|9");
    testing::internal::CaptureStderr();
    line.PrintUsage();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "usage: war-sim --games N --seed S [--wars-to-win 0|3|6|9] [--transcript FILE]\n");
    // With a skill, the games and the seed keep their defaults.
    SimCommandLine skilled("pitch-sim", 4);
    // No words at all, so Parse sees only the program's name.
    std::vector<std::string> none;
    EXPECT_TRUE(ParseLine(skilled, none));
}

// The exit status of a run that cannot begin: 2 for a line refused, 1 for a transcript that
// cannot be made; stderr says why.
TEST(SimCommandLine, StartParsesTheLineAndOpensItsTranscript)
{
    const std::string made = testing::TempDir() + "sim-start.txt";
    // The last two cases both succeed, but a transcript is open only when a path was given.
    const struct {
        std::vector<std::string> words;
        int status;
        bool opened;
    } cases[] = {{{"--games", "0"}, 2, false},
                 {{"--transcript", "/nonexistent-folder/t.txt"}, 1, false},
                 {{"--games", "2"}, 0, false},
                 {{"--transcript", made}, 0, true}};
    for (auto c : cases) {
        // The argument list is built by hand here because ParseLine calls Parse, while this test
        // needs the status from Start.
        std::vector<char*> argv{const_cast<char*>("x-sim")};
        for (std::string& w : c.words)
            argv.push_back(w.data());
        SimCommandLine line("x-sim", 4);
        SimTranscript transcript;
        testing::internal::CaptureStderr();
        EXPECT_EQ(line.Start(static_cast<int>(argv.size()), argv.data(), transcript), c.status) << c.words[1];
        EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), c.status == 0) << c.words[1];
        EXPECT_EQ(transcript.IsOpen(), c.opened) << c.words[1];
    }
}

TEST(SimAssertions, CountsFallbacksApartFromOtherAssertions)
{
    {
        // The test for a fallback gets the expression, file and line of each assertion; this one
        // judges by the expression alone.
        SimAssertions counted([](const char* expression, const char*, int) {
            return std::strcmp(expression, "fallback") == 0;
        });
        Assert("fallback", "card\\x", 1);
        Assert("broken", "card\\x", 2);
        Assert("fallback", "card\\x", 3);
        EXPECT_EQ(counted.total, 3);
        // Fallbacks are part of the total but not of this count: three assertions less two
        // fallbacks leave one, and only that one keeps its text.
        EXPECT_EQ(counted.other, 1);
        ASSERT_EQ(counted.otherTexts.size(), 1u);
        EXPECT_EQ(counted.otherTexts[0], "broken (card\\x:2)");
    }
    // Once the counter is gone an assertion reaches nobody's count.
    SimAssertions later;
    EXPECT_EQ(later.total, 0);
}

// A computer player's decision is held and judged as a whole: what the game calls a fallback is
// dropped, every other assertion counts once as other, and only the first texts are kept.
TEST(SimAssertions, HeldAssertionsCountAsOtherUnlessTheGameCallsThemFallbacks)
{
    SimAssertions counted;
    for (int line = 1; line <= 12; ++line) {
        // Until Release, assertions are only held. In round 3 the count of others is therefore
        // still 2, although the third "broken" has already been raised.
        counted.Hold();
        Assert("fallback", "card\\x", line);
        Assert("broken", "card\\x", line);
        EXPECT_TRUE(counted.IsHeld("fallback"));
        // The whole expression has to match; the beginning of a held one is not enough.
        EXPECT_FALSE(counted.IsHeld("fall"));
        EXPECT_EQ(counted.other, line - 1);
        counted.Release([](const std::string& expression) { return expression == "fallback"; });
    }
    Assert("after", "card\\x", 99);  // no longer held
    EXPECT_FALSE(counted.IsHeld("after"));
    // Twelve rounds of two assertions and the one after them make 25. Dropped fallbacks stay in
    // this total, while the others are the twelve "broken" and "after", 13.
    EXPECT_EQ(counted.total, 25);
    EXPECT_EQ(counted.other, 13);
    ASSERT_EQ(counted.otherTexts.size(), SimAssertions::kMaxTexts);
    // One text is kept a round, so the limit is reached in round 10; rounds 11 and 12 and "after"
    // are counted without a text.
    EXPECT_EQ(counted.otherTexts.back(), "broken (card\\x:10)");
}

TEST(SimFallbacks, ListsEveryKindOnOneLineOrInAColumn)
{
    SimFallbacks fallbacks({"short", "a longer name"});
    // Kinds are counted by their index in the list of names. One and then four more make the 5
    // printed for the second; the first is printed too, although its count is 0.
    fallbacks.Count(1);
    fallbacks.Count(1, 4);
    EXPECT_EQ(fallbacks[0], 0);
    EXPECT_EQ(Printed([&](std::FILE* out) { fallbacks.PrintLine(out); }), "fallbacks short 0 a longer name 5\n");
    // The names are padded to a common width so that the counts line up: "short" gets eleven
    // spaces and "a longer name" three.
    EXPECT_EQ(Printed([&](std::FILE* out) { fallbacks.PrintTable(out); }),
              "computer-player fallbacks:\n  short           0\n  a longer name   5\n");
}

}  // namespace
