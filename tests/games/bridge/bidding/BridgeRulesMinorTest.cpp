// The uncontested auctions after 1C and 1D past the first response: calls and the driver's trim on
// real auctions, the score ladders at every part score, and every line replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include <set>

namespace {

using namespace bridge_rule_tests;

TEST(BridgeRulesMinor, RealAuctionsChooseTheirCalls)
{
    BridgeAssertLog log;
    struct Case {
        const char* name;
        const char* calls;  // dealer North, East-West passing
        const char* hand;
        int score;
        const char* expected;
    };
    const Case cases[] = {
        {"1C-1H: 19 HCP with four diamonds jumps in them", "1C P 1H P", "AQ52 - AKJ4 KQ532", 0, "3D []"},
        {"1C-1H: three hearts headed by ace and king raise", "1C P 1H P", "852 AK3 Q2 QJ852", 0, "2H []"},
        {"1C-1H: three low hearts and four spades", "1C P 1H P", "KJ52 843 A2 KJ52", 0, "1S []"},
        {"1C-1H-2D: three diamonds at score 40", "1C P 1H P 2D P", "852 KJ74 Q73 K52", 40, "3D []"},
        {"1C-1H-2D: the same at score 0", "1C P 1H P 2D P", "852 KJ74 Q73 K52", 0, "3N []"},
        {"1C-1H-3D: 14 HCP and five diamonds ask", "1C P 1H P 3D P", "82 KQ74 KQ762 A2", 0, "4N []"},
        {"1C-1H-3D: five diamonds and less", "1C P 1H P 3D P", "82 KJ74 KQ762 52", 0, "5D []"},
        {"1C-1H-3D: four diamonds at score 40", "1C P 1H P 3D P", "852 KJ74 KQ76 52", 40, "P []"},
        {"1C-1H-3D: four diamonds at score 0", "1C P 1H P 3D P", "852 KJ74 KQ76 52", 0, "3N []"},
        {"1C-2C: six clubs at score 40", "1C P 2C P", "52 843 75 AKQJ32", 40, "3C []"},
        {"1C-2C: the same at score 60 is trimmed", "1C P 2C P", "52 843 75 AKQJ32", 60, "P [3C:2]"},
        {"1C-2C: balanced 19 HCP", "1C P 2C P", "AK2 KQ3 A52 QJ32", 0, "3N []"},
        {"1C-2C: balanced 19 HCP at score 30", "1C P 2C P", "AK2 KQ3 A52 QJ32", 30, "2N []"},
        {"1C-2C: unbalanced 17 HCP and four clubs", "1C P 2C P", "AK52 KQJ2 5 KJ32", 0, "P []"},
        {"1C-2N: 17 HCP and four clubs at score 40", "1C P 2N P", "AK52 KQJ2 5 KJ32", 40, "3C []"},
        {"1C-2N: at score 20", "1C P 2N P", "AK52 KQJ2 5 KJ32", 20, "4C []"},
        {"1C-2N: at score 0", "1C P 2N P", "AK52 KQJ2 5 KJ32", 0, "5C []"},
        {"1C-2N: 19 HCP and five clubs", "1C P 2N P", "AK5 AKJ2 5 KJ432", 0, "4N []"},
        {"1D-1S: 18 HCP and four clubs show them first", "1D P 1S P", "A2 KJ3 AQ52 KJ52", 0, "2C []"},
        {"1D-1S: 19 HCP and four clubs", "1D P 1S P", "A2 KQ3 AQ52 KJ52", 0, "3C []"},
        {"1D-1S: 17 HCP and four spades", "1D P 1S P", "AQ52 KJ AQJ52 32", 0, "3S []"},
        {"1D-1N-2C-3C always passes", "1D P 1N P 2C P 3C P", "AQ52 KJ AQJ52 32", 0, "P []"},
        {"1D-2D: balanced 17 HCP and five diamonds", "1D P 2D P", "AQ2 K43 KQ532 K2", 0, "2N []"},
        {"1D-2D: unbalanced 17 HCP and five diamonds", "1D P 2D P", "AQ2 K KQ532 K632", 0, "P []"},
        {"1D-2D: 17 HCP and six diamonds", "1D P 2D P", "AQ K43 KQ5432 K2", 0, "3D []"},
        {"1D-2D: the same at score 60 is trimmed", "1D P 2D P", "AQ K43 KQ5432 K2", 60, "P [3D:2]"},
        {"1D-3D: 18 HCP and four diamonds", "1D P 3D P", "AK2 KQ3 A652 Q52", 0, "P []"},
        {"1D-3D: 19 HCP and four diamonds", "1D P 3D P", "AK2 KQ3 A652 K52", 0, "3N []"},
        {"1C-1S: four spades at 15 HCP", "1C P 1S P", "KQ52 A2 K32 QJ32", 0, "2S []"},
        {"1C-1S: four spades at 17 HCP", "1C P 1S P", "KQ52 A2 K32 AJ32", 0, "3S []"},
        {"1C-1S: four spades at 20 HCP", "1C P 1S P", "KQ52 A2 K32 AKJ2", 0, "4S []"},
        {"1C-1N: 15 HCP and five clubs pass", "1C P 1N P", "AQ2 K32 Q2 KJ432", 0, "P []"},
        {"1C-1N: 17 HCP and four clubs", "1C P 1N P", "AQ2 K32 KQ2 K432", 0, "2N []"},
        {"1C-3C: four clubs at score 40", "1C P 3C P", "AK2 KQ3 A32 KJ32", 40, "P []"},
        {"1C-3C: 19 HCP and three clubs", "1C P 3C P", "AK2 KQ32 AJ2 Q32", 0, "3N []"},
        {"1D-1N: 15 HCP and five diamonds", "1D P 1N P", "AQ2 K32 KJ432 Q2", 0, "P []"},
        {"1D-1N: 15 HCP and six diamonds", "1D P 1N P", "AQ2 K3 KJ5432 Q2", 0, "2D []"},
        {"1D-1N-2D: 13 HCP stopped everywhere", "1D P 1N P 2D P", "K52 K52 Q2 AJ432", 0, "3N []"},
        {"1D-1N-2D: a weak suit and one diamond", "1D P 1N P 2D P", "K52 Q52 2 AKJ432", 0, "2N []"},
        {"1D-2C-3N: 14 HCP", "1D P 2C P 3N P", "AQ2 K32 K432 Q32", 0, "4N []"},
        {"1D-2C-3N: five diamonds at score 20", "1D P 2C P 3N P", "Q2 K32 KJ432 Q32", 20, "4D []"},
        {"1D-3C: three clubs at score 40", "1D P 3C P", "A2 K32 KJ432 Q32", 40, "P []"},
        {"1D-3C: two clubs and six diamonds", "1D P 3C P", "A2 K32 KJ5432 Q2", 0, "3D []"},
    };
    for (const Case& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(false, false, c.score, 0);
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', c.calls), *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

// Each score ladder at every part score: the call the rule marked, and the call the driver
// leaves once the trim has lowered a raise of the partnership's own denomination.
TEST(BridgeRulesMinor, TheScoreLaddersAndTheTrim)
{
    BridgeAssertLog log;
    // A side's part score is made of whole tricks, so the ladder is read at every score it can hold.
    const int scores[8] = {0, 20, 30, 40, 50, 60, 70, 90};
    struct Ladder {
        const char* rule;
        const char* calls;
        const char* hand;
        const char* marked[8];
        const char* chosen[8];
    };
    const Ladder ladders[] = {
        {"RateLine_1C1H1S",
         "1C P 1H P 1S P",
         "K2 AQ732 KJ2 Q32",
         {"3N", "3N", "2N", "2N", "2N", "1N", "1N", "1N"},
         {"3N", "3N", "2N", "2N", "2N", "1N", "1N", "1N"}},
        {"RateLine_1C2C",
         "1C P 2C P",
         "52 843 75 AKQJ32",
         {"P", "P", "P", "3C", "3C", "3C", "3C", "3C"},
         {"P", "P", "P", "3C", "3C", "P", "P", "P"}},
        {"RateLine_1C1H2D",
         "1C P 1H P 2D P",
         "852 KJ74 Q73 K52",
         {"3N", "3N", "2N", "3D", "3D", "3D", "3D", "3D"},
         {"3N", "3N", "2N", "3D", "3D", "P", "P", "P"}},
        {"RateLine_1C2N",
         "1C P 2N P",
         "AK52 KQJ2 5 KJ32",
         {"5C", "4C", "4C", "3C", "3C", "3C", "3C", "3C"},
         {"5C", "4C", "4C", "3C", "3C", "3C", "3C", "3C"}},
        {"RateLine_1D2N",
         "1D P 2N P",
         "AQ2 K43 KQ532 K2",
         {"5D", "4D", "4D", "3D", "3D", "3D", "3D", "3D"},
         {"5D", "4D", "4D", "3D", "3D", "3D", "3D", "3D"}},
        {"RateLine_1D2D",
         "1D P 2D P",
         "AQ K43 KQ5432 K2",
         {"3D", "3D", "3D", "3D", "3D", "3D", "3D", "3D"},
         {"3D", "3D", "3D", "3D", "3D", "P", "P", "P"}},
        {"RateLine_1D2H2S",
         "1D P 2H P 2S P",
         "A2 K32 AQJ52 K32",
         {"5D", "4D", "4D", "3D", "3D", "3D", "3D", "3D"},
         {"5D", "4D", "4D", "3D", "3D", "3D", "3D", "3D"}},
    };
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const Ladder& l : ladders) {
        const BridgeHand hand = SuitsHand(l.hand);
        ASSERT_EQ(hand.CountCards(), 13) << l.rule;
        const BridgeAuction auction = AuctionOf('N', l.calls);
        for (int i = 0; i < 8; ++i) {
            const auto rubber = RubberOf(false, false, scores[i], 0);
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall call = player.ChooseCall(hand, auction, *rubber, player);
            ASSERT_EQ(RuleWatcher::Callees(), std::vector<std::string>(2, l.rule)) << l.rule;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << l.rule;
            EXPECT_EQ(CallCodeName(MarkWatcher::Marked()[0]), l.marked[i]) << l.rule << " score " << scores[i];
            EXPECT_EQ(CallCodeName(BridgePlayerAI::GetCodeFromCall(call)), l.chosen[i])
                << l.rule << " score " << scores[i];
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

// The lines after 1C and 1D that these rules decide: past the first response, but not the
// auctions 1C-1D and 1D-1H.
bool IsLineOfTheseRules(const std::string& line)
{
    for (const char* start : {"1C1H", "1C1S", "1C1N", "1C2", "1C3", "1D1S", "1D1N", "1D2", "1D3"})
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

std::vector<std::pair<std::string, std::string>> LinesOfTheseRules()
{
    std::vector<std::pair<std::string, std::string>> lines;
    const BridgeRouteTable& table = GetBridgeRoutesMinor();
    for (std::size_t i = 0; i < table.nCount; ++i) {
        const BridgeRouteEntry& e = table.pEntries[i];
        const std::string line = BridgeLineText(e.uKey);
        if (e.brRoute.eKind == BridgeRouteKind::Rule && std::string(e.brRoute.szCallee).rfind("RateLine_", 0) == 0 &&
            IsLineOfTheseRules(line))
            lines.emplace_back(line, e.brRoute.szCallee);
    }
    return lines;
}

TEST(BridgeRulesMinor, EveryRuleIsEnteredAndRouted)
{
    std::set<std::string> routed;
    for (const auto& [line, rule] : LinesOfTheseRules()) {
        EXPECT_EQ(rule, "RateLine_" + line);
        EXPECT_TRUE(BridgeRuleBook::IsEntered(rule.c_str())) << rule;
        routed.insert(rule);
    }
    // 42 after 1C-1H and 1C-1S, 35 after 1C-1N and higher, 44 after 1D-1S, 1D-1N and 1D-2C, 26 after
    // the higher responses to 1D.
    EXPECT_EQ(routed.size(), 147u);
}

// Each line, the opponents passing, bid with random hands at random scores through the whole
// driver: its rule decides, one legal call, no assertion, none of them keeps a raise from the
// trim, and each rule reaches more than one call.
TEST(BridgeRulesMinor, EveryLineReplaysWithRandomHands)
{
    BridgeAssertLog log;
    // The rule that always passes, and those whose other call needs 20 points and a strong
    // suit, which random hands seldom hold (the real auctions above reach it).
    const std::set<std::string> singleCall = {"RateLine_1D1N2C3C"};
    std::mt19937 random(23);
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
            EXPECT_EQ(marked, std::set<int>{CALLCODE_PASS}) << rule;
        else
            EXPECT_GE(marked.size(), 2u) << rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
