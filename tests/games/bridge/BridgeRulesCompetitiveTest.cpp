// The first calls over an opponent's opening and the reopening calls after partner's pass: calls
// on real auctions, the preempt and overcall thresholds by vulnerability, and every line of the
// two routers replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include <set>

namespace {

using namespace bridge_rule_tests;

struct Case {
    const char* name;
    char dealer;
    const char* calls;
    const char* hand;  // South's
    bool vulNS;
    bool vulEW;
    const char* expected;
};

void ExpectCases(const Case* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(c.vulNS, c.vulEW);
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf(c.dealer, c.calls), *rubber), c.expected) << c.name;
    }
}

TEST(BridgeRulesCompetitive, FirstCallsAndReopeningCalls)
{
    BridgeAssertLog log;
    const Case cases[] = {
        {"over 1C: 16 HCP, a club jack: no notrump, no double", 'E', "1C", "AQ943 KJ2 KQ5 J3", false, false, "1S []"},
        {"over 1C: seven spades to the queen, nobody vulnerable", 'E', "1C", "Q976543 K2 Q4 53", false, false, "P []"},
        {"over 1C: the same not vulnerable against vulnerable", 'E', "1C", "Q976543 K2 Q4 53", false, true, "3S []"},
        {"over 1N vulnerable against not: no long-suit bid", 'E', "1N", "52 AQJ9762 K4 83", true, false, "P []"},
        {"over 1N nobody vulnerable: three of the long suit", 'E', "1N", "52 AQJ9762 K4 83", false, false, "3H []"},
        {"over 1N: 18 HCP and seven hearts double", 'E', "1N", "A2 AKQ9762 K4 Q3", true, false, "X []"},
        {"over 3C: 15 HCP and long clubs pass", 'E', "3C", "AK5 KJ4 3 KJ9642", false, false, "P []"},
        {"1C P P: 16 HCP balanced with three clubs doubles", 'W', "1C P P", "KQ3 AJ4 KJ72 Q85", false, false, "X []"},
        {"1C P P: the same with four clubs passes", 'W', "1C P P", "KQ3 AJ4 KJ7 Q852", false, false, "P []"},
        {"3C P P: six good clubs mark 3C, which becomes Pass", 'W', "3C P P", "K52 Q4 A3 AQJ852", false, false,
         "P []"},
        {"1S P P: always something: 1N with 12 and a spade stop", 'W', "1S P P", "KJ3 Q42 KJ72 Q85", false, false,
         "1N []"},
        {"1S P 2S always passes", 'W', "1S P 2S", "AKQ AKJ4 KJ72 Q8", false, false, "P []"},
        {"over 2H: 13 HCP and six good spades", 'E', "2H", "AKJ962 42 K72 Q8", false, false, "2S []"},
        {"over 3D: 17 HCP and six good hearts at score 0", 'E', "3D", "A2 AKQJ62 K72 82", false, false, "4H []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// Over 1C with seven spades and 5 to 9 HCP: the preempt at the threshold of the spades' points
// for each vulnerability, and not one point below it.
TEST(BridgeRulesCompetitive, ThePreemptAndOvercallThresholds)
{
    BridgeAssertLog log;
    const Case cases[] = {
        {"vulnerable against not, spades 7", 'E', "1C", "AQJ5432 32 32 32", true, false, "3S []"},
        {"vulnerable against not, spades 6", 'E', "1C", "AQ65432 32 32 32", true, false, "P []"},
        {"both vulnerable, spades 6", 'E', "1C", "AQ65432 32 32 32", true, true, "3S []"},
        {"both vulnerable, spades 5", 'E', "1C", "AJ65432 32 32 32", true, true, "P []"},
        {"not vulnerable against vulnerable, spades 1", 'E', "1C", "J765432 K2 Q2 32", false, true, "3S []"},
        {"not vulnerable against vulnerable, spades 0", 'E', "1C", "8765432 K2 Q2 J2", false, true, "P []"},
        {"nobody vulnerable, spades 3", 'E', "1C", "K765432 Q2 J2 32", false, false, "3S []"},
        {"nobody vulnerable, spades 2", 'E', "1C", "Q765432 K2 J2 32", false, false, "P []"},
        {"over 1D, seven diamonds: no candidate", 'E', "1D", "32 32 AQJ5432 32", false, false, "P []"},
        // The two-level overcall needs more than 5 in the suit when vulnerable.
        {"2C over 1D, clubs 5, not vulnerable", 'E', "1D", "K32 KQ2 2 AJ5432", false, false, "2C []"},
        {"2C over 1D, clubs 5, vulnerable: the takeout double instead", 'E', "1D", "K32 KQ2 2 AJ5432", true, false,
         "X []"},
        {"2C over 1D, clubs 6, vulnerable", 'E', "1D", "K32 KQ2 2 AQ5432", true, false, "2C []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// Every opposing line the two routers of an own first call send to a rule, made into an auction
// and bid with random hands: that rule decides, one legal call, no assertion, more than one call
// over the hands (but for the rule that always passes).
TEST(BridgeRulesCompetitive, EveryLineOfTheFirstCallRoutersReplays)
{
    BridgeAssertLog log;
    std::mt19937 random(31);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    int lines = 0;
    for (const bool afterPass : {false, true}) {
        const BridgeRouteTable& table = afterPass ? GetBridgeRoutesPa() : GetBridgeRoutesOPEN();
        for (std::size_t i = 0; i < table.nCount; ++i) {
            const BridgeRouteEntry& e = table.pEntries[i];
            if (e.brRoute.eKind != BridgeRouteKind::Rule)
                continue;
            ++lines;
            const std::string rule = e.brRoute.szCallee;
            EXPECT_TRUE(BridgeRuleBook::IsEntered(e.brRoute.szCallee)) << rule;
            // The opposing calls from West on, partner passing between them after a pass.
            const std::string opposing = BridgeLineText(e.uKey);
            std::string calls;
            for (std::size_t k = 0; k + 1 < opposing.size(); k += 2) {
                const std::string token = opposing.substr(k, 2);
                calls += (token == "Pa" ? std::string("P") : token) + " ";
                if (afterPass && k == 0)
                    calls += "P ";
            }
            const BridgeAuction auction = AuctionOf(afterPass ? 'W' : 'E', calls);
            std::set<int> marked;
            for (int n = 0; n < 500; ++n) {
                RuleWatcher rules;
                MarkWatcher marks;
                const BridgeCall call = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
                ASSERT_EQ(RuleWatcher::Callees(), std::vector<std::string>(2, rule)) << calls;
                ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << calls;
                marked.insert(MarkWatcher::Marked()[0]);
                EXPECT_TRUE(auction.IsCallLegal(call)) << calls;
            }
            if (rule == "RateLine_Pa_Vs_1S2S")
                EXPECT_EQ(marked, std::set<int>{CALLCODE_PASS});
            else
                EXPECT_GE(marked.size(), 2u) << rule;
        }
    }
    EXPECT_EQ(lines, 12 + 26);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
