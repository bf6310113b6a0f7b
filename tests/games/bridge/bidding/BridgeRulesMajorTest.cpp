// The uncontested auctions after 1H, 1S, 1NT and the positive answers to 2C: calls and grades on
// real auctions, the 1NT opener's exact point tests, the shapes after 2C as tables, and every line
// replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include <set>

namespace {

using namespace bridge_rule_tests;

struct Case {
    const char* name;
    const char* calls;  // dealer North, East-West passing
    const char* hand;
    int score;
    const char* expected;
};

void ExpectCases(const Case* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(false, false, c.score, 0);
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', c.calls), *rubber), c.expected) << c.name;
    }
}

TEST(BridgeRulesMajor, RealAuctionsChooseTheirCalls)
{
    BridgeAssertLog log;
    const Case cases[] = {
        {"1H-1N: 16 HCP and four clubs", "1H P 1N P", "A2 KQ743 A5 QJ52", 0, "2C []"},
        {"1H-1N: six hearts and 14 HCP", "1H P 1N P", "A2 KQJ743 K52 J2", 0, "2H []"},
        {"1H-1N: five hearts and 14 HCP", "1H P 1N P", "A2 KQJ74 K52 J52", 0, "P []"},
        {"1H-1N: balanced 17 HCP", "1H P 1N P", "AQ2 KQJ74 K52 Q2", 0, "2N []"},
        {"1H-1N: unbalanced 17 HCP", "1H P 1N P", "AK2 AQJ743 K52 2", 0, "3H []"},
        {"1H-1N: 19 HCP and six hearts at score 40", "1H P 1N P", "AK2 AKJ743 A2 52", 40, "2H []"},
        {"1H-1N: at score 20", "1H P 1N P", "AK2 AKJ743 A2 52", 20, "3H []"},
        {"1H-1N: at score 0", "1H P 1N P", "AK2 AKJ743 A2 52", 0, "4H []"},
        {"1H-1N-2C-3C always passes", "1H P 1N P 2C P 3C P", "AK2 AKJ743 A2 52", 0, "P []"},
        {"1H-2N: the club void first", "1H P 2N P", "KQ652 AQJ8743 5 -", 0, "3C []"},
        {"1S-2C: 19 HCP, four diamonds and four hearts", "1S P 2C P", "AKJ52 AQ42 KQ52 -", 0, "3D []"},
        {"1S-2C: 17 HCP, the same suits", "1S P 2C P", "AKJ52 A942 KQ52 -", 0, "2D []"},
        {"1S-2D-2H-2S: the opener decides as the responder would", "1S P 2D P 2H P 2S P", "AK852 Q42 K5 Q62", 0,
         "4S []"},
        {"1S-2N: the heart void before the club singleton", "1S P 2N P", "AQ8652 - KJ8432 K", 0, "3H []"},
        {"1N-2D-3H: 5 HCP pass", "1N P 2D P 3H P", "852 Q8642 K3 962", 0, "P []"},
        {"1N-2D-3H: 8 HCP and five hearts", "1N P 2D P 3H P", "852 Q8642 K3 K62", 0, "4H []"},
        {"1N-2D-3H: 10 HCP", "1N P 2D P 3H P", "K52 Q8642 K3 Q62", 0, "4H []"},
        {"1N-2H-3S: 8 HCP and five spades", "1N P 2H P 3S P", "Q8642 852 K3 K62", 0, "4S []"},
        {"1N-2H-3S: 7 HCP", "1N P 2H P 3S P", "Q8642 852 K3 Q62", 0, "P []"},
        {"1N-2S-3C: equal minors, better diamonds", "1N P 2S P 3C P", "2 85 KJ742 Q8642", 0, "3D [P:2]"},
        {"1N-2S-3C: equal minors, equal points", "1N P 2S P 3C P", "2 85 Q8742 Q8642", 0, "P [3D:2]"},
        {"1N-4N: 16 HCP", "1N P 4N P", "AQ2 KJ3 K52 QJ52", 0, "6N [P:2]"},
        {"1N-4N: 15 HCP", "1N P 4N P", "AQ2 KJ3 K52 J852", 0, "P [6N:1]"},
        {"2C-2H-3C: 10 HCP and four clubs", "2C P 2H P 3C P", "852 KQ742 A J652", 0, "4N []"},
        {"2C-2H-3C: 10 HCP and three clubs", "2C P 2H P 3C P", "8532 KQ742 A J52", 0, "5C []"},
        {"2C-2H-3C: five diamonds holding 3", "2C P 2H P 3C P", "8 KQ742 K8532 52", 0, "3D []"},
        {"2C-2H-3C: two clubs at score 40", "2C P 2H P 3C P", "853 KQ742 Q52 52", 40, "P []"},
        {"2C-2N-3C: no diamond clause", "2C P 2N P 3C P", "8 KQ742 K8532 52", 0, "3N []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// The 1NT opener's rules that test exact points, at 14 to 18 HCP with the rest of the hand fixed.
TEST(BridgeRulesMajor, TheNotrumpOpenerAtEachPointCount)
{
    BridgeAssertLog log;
    // Four hearts, or four spades, and clubs rising from 432 to A32: 14 .. 18 HCP.
    const char* const clubs[] = {"432", "J32", "Q32", "K32", "A32"};
    struct Row {
        const char* calls;
        const char* rest;  // spades, hearts and diamonds
        const char* expected[5];
    };
    const Row rows[] = {
        {"1N P 2D P", "KQ2 AJ32 A32", {"2H []", "2H []", "2H []", "3H [2H:1]", "2H []"}},
        {"1N P 2H P", "AJ32 KQ2 A32", {"2S []", "2S []", "2S []", "3S [2S:1]", "2S []"}},
        {"1N P 2D P 2H P 2N P", "KQ2 AJ32 A32", {"3H []", "3H []", "3H []", "4H []", "3H []"}},
        {"1N P 2D P 2H P 3H P", "KQ2 AJ32 A32", {"P []", "P []", "P []", "4H []", "P []"}},
        {"1N P 2H P 2S P 2N P", "AJ32 KQ2 A32", {"3S []", "3S []", "3S []", "4S []", "3S []"}},
        {"1N P 2H P 2S P 3S P", "AJ32 KQ2 A32", {"P []", "P []", "P []", "4S []", "P []"}},
        {"1N P 2N P", "KQ2 AJ32 A32", {"P []", "P []", "P [3N:1]", "3N []", "3N []"}},
        {"1N P 3C P", "KQ2 AJ32 A32", {"P []", "P []", "3N []", "3N []", "3N []"}},
        {"1N P 3D P", "KQ2 AJ32 A32", {"P []", "P []", "3N []", "3N []", "3N []"}},
        {"1N P 4N P", "KQ2 AJ32 A32", {"P [6N:1]", "P [6N:1]", "6N [P:2]", "6N []", "6N []"}},
    };
    const auto rubber = RubberOf(false, false);
    for (const Row& r : rows)
        for (int i = 0; i < 5; ++i) {
            const BridgeHand hand = SuitsHand(std::string(r.rest) + " " + clubs[i]);
            ASSERT_EQ(hand.CountCards(), 13);
            EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', r.calls), *rubber), r.expected[i])
                << r.calls << " at " << 14 + i << " HCP";
        }
    EXPECT_TRUE(log.Take().empty());
}

// The shapes of the auctions after a positive answer to 2C, one hand for each clause of a row.
TEST(BridgeRulesMajor, TheShapesAfterAPositiveAnswer)
{
    BridgeAssertLog log;
    const Case cases[] = {
        // A, clubs, two to stop, with the diamond clause.
        {"A: 14 HCP ask", "2C P 2H P 3C P", "A52 KQ742 K2 Q32", 0, "4N []"},
        {"A: 6 HCP and four clubs", "2C P 2H P 3C P", "852 KQ742 2 J652", 0, "5C []"},
        {"A: no clause holds", "2C P 2H P 3C P", "8 KQ742 8532 K52", 0, "3N []"},
        // A, diamonds, three to stop.
        {"A: three diamonds at score 40 stop", "2C P 2H P 3D P", "853 KQ742 Q52 52", 40, "P []"},
        {"A: two diamonds at score 40 do not", "2C P 2H P 3D P", "8532 KQ742 Q2 52", 40, "3N []"},
        // B, hearts.
        {"B: 14 HCP ask", "2C P 2N P 3H P", "A52 KQ2 K532 Q32", 0, "4N []"},
        {"B: 11 HCP and four hearts", "2C P 2N P 3H P", "A52 KQ32 8532 Q2", 0, "4N []"},
        {"B: three hearts", "2C P 2N P 3H P", "852 KQ2 8532 Q32", 0, "4H []"},
        {"B: two hearts at score 20", "2C P 2N P 3H P", "852 K2 85432 Q32", 20, "P []"},
        {"B: two hearts at score 0", "2C P 2N P 3H P", "852 K2 85432 Q32", 0, "3N []"},
        // C, clubs: the opener over the responder's second suit.
        {"C: four clubs", "2C P 2H P 2S P 3C P", "AKQ2 A2 AK2 K432", 0, "5C []"},
        {"C: three clubs at score 40", "2C P 2H P 2S P 3C P", "AKQ2 A32 AK2 K32", 40, "P []"},
        {"C: three clubs at score 0", "2C P 2H P 2S P 3C P", "AKQ2 A32 AK2 K32", 0, "3N []"},
        // D, hearts and clubs raised.
        {"D: 11 HCP ask", "2C P 2H P 3H P", "852 KQ742 A2 Q32", 0, "4N []"},
        {"D: six hearts ask", "2C P 2H P 3H P", "82 KQ7432 82 432", 0, "4N []"},
        {"D: five hearts go to game", "2C P 2H P 3H P", "852 KQ742 82 432", 0, "4H []"},
        {"D: five clubs go to game", "2C P 3C P 4C P", "852 82 432 KQ742", 0, "5C []"},
        // E, hearts after the opener's 2N.
        {"E: 14 HCP ask", "2C P 2H P 2N P", "A52 KQ742 K2 Q32", 0, "4N []"},
        {"E: five hearts", "2C P 2H P 2N P", "852 KQ742 82 432", 0, "3N []"},
        {"E: six hearts at score 20", "2C P 2H P 2N P", "82 KQ7432 82 432", 20, "3H []"},
        {"E: six hearts at score 0", "2C P 2H P 2N P", "82 KQ7432 82 432", 0, "4H []"},
        // F, clubs after the opener's 3N.
        {"F: 18 HCP ask", "2C P 3C P 3N P", "A2 K2 Q32 AKQ432", 0, "4N []"},
        {"F: six clubs pass", "2C P 3C P 3N P", "82 82 432 KQ7432", 0, "P []"},
        {"F: seven clubs at score 20", "2C P 3C P 3N P", "2 82 432 KQJ7432", 20, "4C []"},
        {"F: seven clubs at score 0", "2C P 3C P 3N P", "2 82 432 KQJ7432", 0, "5C []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// The openings whose uncontested auctions these rules decide: after 1H and 1S past the auctions
// 1H-1S and 1S-1N, after 1NT past 1NT-2C, and after the positive answers to 2C.
bool IsLineOfTheseRules(const std::string& line)
{
    if (line.size() < 4)
        return false;
    for (const char* start : {"1H1N", "1H2", "1H3", "1S2", "1S3", "1N2D", "1N2H", "1N2S", "1N2N", "1N3", "1N4N",
                              "2C2H", "2C2S", "2C2N", "2C3C", "2C3D"})
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

std::vector<std::pair<std::string, std::string>> LinesOfTheseRules()
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (const BridgeRouteTable* table : {&GetBridgeRoutesMajor(), &GetBridgeRoutesHigher()})
        for (std::size_t i = 0; i < table->nCount; ++i) {
            const BridgeRouteEntry& e = table->pEntries[i];
            const std::string line = BridgeLineText(e.uKey);
            if (e.brRoute.eKind == BridgeRouteKind::Rule &&
                std::string(e.brRoute.szCallee).rfind("RateLine_", 0) == 0 && IsLineOfTheseRules(line))
                lines.emplace_back(line, e.brRoute.szCallee);
        }
    return lines;
}

TEST(BridgeRulesMajor, EveryRuleIsEnteredAndRouted)
{
    std::set<std::string> routed;
    for (const auto& [line, rule] : LinesOfTheseRules()) {
        EXPECT_EQ(rule, "RateLine_" + line);
        EXPECT_TRUE(BridgeRuleBook::IsEntered(rule.c_str())) << rule;
        routed.insert(rule);
    }
    // 36 after 1H-1N and 1H-2C, 40 after the higher responses to 1H, 28 after 1S-2C, 31 after
    // 1S-2D and 1S-2H, 28 after the higher responses to 1S, 26 after 1NT and 31 after 2C.
    EXPECT_EQ(routed.size(), 220u);
}

// Each line, the opponents passing, bid with random hands at random scores through the whole
// driver: its rule decides, one legal call, no assertion, no raise kept from the trim, and each
// rule reaches more than one call.
TEST(BridgeRulesMajor, EveryLineReplaysWithRandomHands)
{
    BridgeAssertLog log;
    // The rules that always make one call.
    const std::set<std::string> singleCall = {"RateLine_1H1N2C3C", "RateLine_1H1N2D3D", "RateLine_1N2S"};
    std::mt19937 random(29);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const auto& [line, rule] : LinesOfTheseRules()) {
        const BridgeAuction auction = AuctionOf('N', AuctionText(line));
        std::set<int> marked;
        for (int i = 0; i < 1000; ++i) {
            const BridgeHand hand = RandomHand(random);
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall call = player.ChooseCall(hand, auction, RandomRubber(random), player);
            ASSERT_EQ(RuleWatcher::Callees(), std::vector<std::string>(2, rule)) << line;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << line;
            ASSERT_EQ(MarkWatcher::NoTrim(), 0) << line;
            marked.insert(MarkWatcher::Marked()[0]);
            EXPECT_TRUE(auction.IsCallLegal(call)) << line;
        }
        if (singleCall.count(rule) != 0)
            EXPECT_EQ(marked.size(), 1u) << rule;
        else
            EXPECT_GE(marked.size(), 2u) << rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
