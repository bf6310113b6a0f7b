// skat-sim's transcript read back against its format at every skill, with the rule options drawn
// per game; each hand's value line checked against its contract; and the concession fixture.
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

TranscriptFormat SkatFormat()
{
    return TranscriptFormat("(?:7|8|9|10|J|Q|K|A)[CDHS]", {
        {"game", R"(game \d+ options( [A-Za-z]+=-?\d+)+ human=(0|none))"},
        {"hand", R"(hand \d+ dealer [0-2])"},
        {"deck", R"(deck( {c}){32})"},
        {"deal", R"(deal [0-2]( {c}){10})"},
        {"skat", R"(skat {c} {c})"},
        {"bid", R"(bid [0-2] \d+)"},
        {"hold", R"(hold [0-2] \d+)"},
        {"pass", R"(pass [0-2])"},
        {"declarer", R"(declarer [0-2] bid \d+)"},
        {"allpass", R"(allpass (redeal|ramsch|schieberamsch))"},
        {"grandbid", R"(grandbid [0-2] (take|pass))"},
        {"push", R"(push [0-2] (unseen|took {c} {c} gave {c} {c}))"},
        {"handgame", R"(handgame [0-2])"},
        {"pickup", R"(pickup [0-2] {c} {c} discard {c} {c})"},
        {"concede", R"(concede [0-2])"},
        {"contract", R"(contract [0-2] (NULL|CLUBS|SPADES|HEARTS|DIAMONDS|GRAND) announce (none|schneider|schwarz|open) hand [01])"},
        {"kontra", R"(kontra [0-2] trick \d+)"},
        {"re", R"(re [0-2] trick \d+)"},
        {"trick", R"(trick (\d|10)( [0-2]:{c}){3} won [0-2])"},
        {"schenken", R"(schenken [0-2] trick \d+( [0-2]:{c})*)"},
        {"claim", R"(claim [0-2] trick \d+( declined)?)"},
        {"points", R"(points declarer \d+ opponents \d+ skat \d+ tricks \d+ \d+)"},
        {"value", R"(value null \d+)"},
        {"value", R"(value matadors (with|without) \d+ game \d+ hand [01] schneider [012] schwarz [012] open [01] level \d+ base \d+ value \d+)"},
        {"value", R"(value conceded (NULL|CLUBS|SPADES|HEARTS|DIAMONDS|GRAND) base \d+)"},
        {"outcome", R"(outcome (won|lost) (made|overbid) multiplier [124])"},
        {"ramsch", R"(ramsch points \d+ \d+ \d+ skat \d+ last [0-2] (losers( [0-2])+|durchmarsch [0-2]) loserpoints \d+ notrick \d+ unseen \d+ factor \d+)"},
        {"score", R"(score( -?\d+){3} totals( -?\d+){3})"},
        {"end", R"(end winner ([0-2]|none))"},
        {"#", R"(# .*)"},
    });
}

// The base a value line must carry for the contract: a suit's or Grand's fixed base, Null's own
// value (hand and open change it).
bool BaseFits(const std::string& contract, int base)
{
    static const std::map<std::string, int> kBase = {
        {"CLUBS", 12}, {"SPADES", 11}, {"HEARTS", 10}, {"DIAMONDS", 9}, {"GRAND", 24}};
    if (contract == "NULL")
        return base == 23 || base == 35 || base == 46 || base == 59;
    const auto found = kBase.find(contract);
    return found != kBase.end() && found->second == base;
}

// Each declared hand's value line names the base of its contract; a concession has no points
// line, and its value line follows the concede line.
void ExpectValueLinesFitTheContracts(const std::vector<std::string>& lines)
{
    std::string contract;
    bool conceded = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> w = TranscriptWords(lines[i]);
        if (w.empty())
            continue;
        if (w[0] == "hand") {
            contract.clear();
            conceded = false;
        } else if (w[0] == "contract" && w.size() > 2) {
            contract = w[2];
        } else if (w[0] == "concede") {
            conceded = true;
            ASSERT_LT(i + 1, lines.size());
            EXPECT_EQ(TranscriptWords(lines[i + 1]).at(1), "conceded") << i + 2 << ": " << lines[i + 1];
        } else if (w[0] == "points") {
            EXPECT_FALSE(conceded) << i + 1 << ": a points line for a concession";
        } else if (w[0] == "value" && w.size() > 3 && w[1] == "conceded") {
            EXPECT_TRUE(conceded) << i + 1 << ": " << lines[i];
            EXPECT_TRUE(BaseFits(w[2], std::stoi(w[4]))) << i + 1 << ": " << lines[i];
        } else if (w[0] == "value" && w[1] == "matadors") {
            EXPECT_TRUE(BaseFits(contract, std::stoi(w[w.size() - 3]))) << i + 1 << ": " << lines[i];
        } else if (w[0] == "value" && w[1] == "null") {
            EXPECT_EQ(contract, "NULL") << i + 1;
            EXPECT_TRUE(BaseFits("NULL", std::stoi(w[2]))) << i + 1 << ": " << lines[i];
        }
    }
}

TEST(SkatTranscript, LinesFitTheirFormatAtEverySkillWithTheOptionsVaried)
{
    const SimReadings readings = ExpectTranscriptsFit("skat-sim", {
        "--games 3 --seed 21 --skill 1",
        "--games 3 --seed 22 --skill 1 --vary-options --random-seat 0",
        "--games 3 --seed 23 --skill 2 --vary-options",
        "--games 3 --seed 24 --skill 3 --vary-options",
        "--games 2 --seed 25 --skill 2 --force-ramsch --vary-options",
        // Forced passes where the options hold no Ramsch: the game is played as a Ramsch.
        "--games 1 --seed 26 --skill 3 --force-ramsch --set ramschVersion=0",
    }, SkatFormat());
    ASSERT_EQ(readings.transcripts.size(), 6u);
    ASSERT_FALSE(readings.transcripts.back().empty());
    EXPECT_NE(readings.transcripts.back().front().find(" ramschVersion=1 "), std::string::npos);
    for (const std::vector<std::string>& lines : readings.transcripts)
        ExpectValueLinesFitTheContracts(lines);
    ExpectKindsSeen(readings, {"game", "hand", "deck", "deal", "skat", "bid", "pass", "declarer", "contract", "trick",
                               "points", "value", "outcome", "ramsch", "score", "end"});
}

// A declarer who takes the skat and then gives up (hand 1 of game 43 from seed 36): the value
// line carries the Clubs base of 12, and no points line is written.
TEST(SkatTranscript, AConcessionAfterTheSkatIsWrittenWithItsBaseAndNoPoints)
{
    TempFolder folder;
    const SimTranscriptRun run =
        RunSimTranscript("skat-sim", "--games 43 --seed 36 --skill 3 --vary-options", folder, "conceded.txt");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> hand;
    std::string game;
    for (const std::string& line : run.lines) {
        const std::vector<std::string> w = TranscriptWords(line);
        if (!w.empty() && w[0] == "game")
            game = w[1];
        if (game == "43" && line == "hand 2 dealer 1")
            break;
        if (game == "43" && !w.empty() && w[0] != "game")
            hand.push_back(line);
    }
    const std::vector<std::string> expected = {
        "pickup 1 JC 7C discard 7C KC", "concede 1", "value conceded CLUBS base 12", "outcome lost overbid multiplier 1",
        "score 0 -48 0 totals 0 -48 0"};
    const auto at = std::search(hand.begin(), hand.end(), expected.begin(), expected.end());
    EXPECT_NE(at, hand.end()) << ::testing::PrintToString(hand);
    for (const std::string& line : hand)
        EXPECT_NE(TranscriptKind(line), "points") << line;
    EXPECT_EQ(SkatFormat().Read(run.lines).mismatchCount, 0);
    ExpectValueLinesFitTheContracts(run.lines);
}

}  // namespace
