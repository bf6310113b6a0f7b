// pinochle-sim's transcript read back against its format in both modes, every variant and skill:
// every card but the deck line's written with its place in the deck, that place holding that card,
// no place dealt or played twice in a hand; and the two-hand meld turn that grew an entry.
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace {

const char kEntry[] = "(dix|dixx|pinochle|aces|kings|queens|jacks|marriage|royal|run|runroyal|none):([CDHS]|-):[0-4]";

TranscriptFormat PinochleFormat()
{
    const std::string entry = kEntry;
    return TranscriptFormat("(?:9|10|J|Q|K|A)[CDHS]#\\d+", {
        {"game", R"(game \d+ variant [1-5] skill [1-3] claims [01] cardplay (computer|random) random ([0-3]|-))"},
        {"hand", R"(hand \d+ dealer [0-3])"},
        {"deck", R"(deck( (9|10|J|Q|K|A)[CDHS]){48})"},
        {"deck", R"(deck( (9|10|J|Q|K|A)[CDHS]){80})"},
        {"deal", R"(deal [0-3]( {c}){11,20})"},
        {"turnup", R"(turnup {c})"},
        {"trump", R"(trump [CDHS])"},
        {"value", R"(value [0-3]( [CDHS] \d+ \d+){4} choice [CDHS])"},
        {"bid", R"(bid [0-3] \d+( forced)?)"},
        {"throwin", R"(throwin)"},
        {"dix", R"(dix [0-3] (exchange {c}|keep|none|pickup {c}))"},
        {"meld", "meld [0-3] points \\d+( " + entry + ")*"},
        {"meld2", "meld2 [01] \\+\\d+( " + entry + " cards( {c}:[SAP])+)?"},
        {"trick", R"(trick \d+( [0-3]:{c}){2,4} won [0-3])"},
        {"draw", R"(draw [01]:{c} [01]:{c})"},
        {"claim", R"(claim [0-3] from \d+)"},
        {"result", R"(result( [0-3]:-?\d+/\d+/-?\d+/-?\d+){2,4})"},
        {"end", R"(end winner [0-3] tie [01])"},
    });
}

// Each physical card names the card its deck place holds in this hand's deck line; no place is
// dealt twice or played twice within a hand.
void ExpectCardsAtTheirPlaces(const std::vector<std::string>& lines)
{
    static const std::regex kPhysical("((?:9|10|J|Q|K|A)[CDHS])#(\\d+)");
    std::vector<std::string> deck;
    std::set<int> dealt, played;
    long checked = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string kind = TranscriptKind(line);
        if (kind == "deck") {
            deck = TranscriptWords(line);
            deck.erase(deck.begin());
            dealt.clear();
            played.clear();
            continue;
        }
        for (std::sregex_iterator it(line.begin(), line.end(), kPhysical), end; it != end; ++it) {
            const int place = std::stoi((*it)[2]);
            ASSERT_LT(place, static_cast<int>(deck.size())) << i + 1 << ": " << line;
            EXPECT_EQ(deck[static_cast<size_t>(place)], (*it)[1].str()) << i + 1 << ": " << line;
            if (kind == "deal" || kind == "turnup") {
                EXPECT_TRUE(dealt.insert(place).second) << i + 1 << ": place " << place << " dealt twice";
            }
            if (kind == "trick") {
                EXPECT_TRUE(played.insert(place).second) << i + 1 << ": place " << place << " played twice";
            }
            ++checked;
        }
        // Outside the deck line no card goes without its place.
        if (kind == "trick" || kind == "draw" || kind == "dix" || kind == "meld2" || kind == "turnup" || kind == "deal") {
            static const std::regex kBare("(^|[ :])(9|10|J|Q|K|A)[CDHS](?=$|[ :])");
            EXPECT_FALSE(std::regex_search(line, kBare)) << i + 1 << ": a card without its place: " << line;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(PinochleTranscript, GameLinesFitTheirFormatInEveryVariantAndSkill)
{
    const SimReadings readings = ExpectTranscriptsFit("pinochle-sim", {
        "--variant 1 --games 1 --seed 31 --skill 1 --claims 1",
        "--variant 2 --games 1 --seed 32 --skill 2 --claims 0",
        "--variant 3 --games 1 --seed 33 --skill 3 --claims 1 --random-seat 2",
        "--variant 4 --games 1 --seed 34 --skill 1 --claims 0",
        "--variant 5 --games 1 --seed 35 --skill 2 --claims 1",
        "--variant 5 --games 1 --seed 36 --skill 3 --claims 0 --random-seat 1",
        "--variant 1 --games 1 --seed 37 --skill 3 --random-seat 0",
    }, PinochleFormat());
    for (const std::vector<std::string>& lines : readings.transcripts)
        ExpectCardsAtTheirPlaces(lines);
    ExpectKindsSeen(readings, {"game", "hand", "deck", "deal", "turnup", "trump", "bid", "dix", "meld", "meld2", "trick",
                               "draw", "result", "end"});
}

TEST(PinochleTranscript, DealLinesFitTheirFormatInEveryFourSeatVariant)
{
    std::vector<std::string> runs;
    for (int variant = 1; variant <= 4; ++variant)
        runs.push_back("--deals 5 --variant " + std::to_string(variant) + " --seed " + std::to_string(40 + variant));
    const SimReadings readings = ExpectTranscriptsFit("pinochle-sim", runs, PinochleFormat());
    for (const std::vector<std::string>& lines : readings.transcripts)
        ExpectCardsAtTheirPlaces(lines);
    ExpectKindsSeen(readings, {"hand", "deck", "deal", "turnup", "trump", "value", "meld"});
}

// Two-hand, game 17 (hand 78 of the run) from seed 81 at skill 1: the meld turn after trick 9
// adds a second diamond marriage to the one shown after trick 1, and the line names that entry
// as it stands after the turn, with the two cards it marked.
TEST(PinochleTranscript, AMeldTurnThatGrowsAnEntryNamesThatEntry)
{
    TempFolder folder;
    const SimTranscriptRun run =
        RunSimTranscript("pinochle-sim", "--variant 5 --games 17 --seed 81 --skill 1", folder, "two-hand.txt");
    ASSERT_EQ(run.status, 0);
    const auto hand = std::find(run.lines.begin(), run.lines.end(), "hand 78 dealer 1");
    ASSERT_NE(hand, run.lines.end());
    const auto next = std::find_if(hand + 1, run.lines.end(), [](const std::string& l) { return TranscriptKind(l) == "hand"; });
    const std::vector<std::string> lines(hand, next);
    const std::vector<std::string> expected = {
        "trick 9 1:QC#14 0:9D#7 won 1", "meld2 1 +20 marriage:D:2 cards QD#8:S KD#22:S", "draw 1:AS#6 0:JC#5"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()), lines.end())
        << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "meld2 1 +20 marriage:D:1 cards QD#44:S KD#32:S"), lines.end());
    EXPECT_EQ(PinochleFormat().Read(run.lines).mismatchCount, 0);
    ExpectCardsAtTheirPlaces(run.lines);
}

}  // namespace
