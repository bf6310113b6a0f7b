// Advancing partner's one-level overcall in diamonds, hearts or spades: the weak raise by
// vulnerability, the notrump and raise clauses on real auctions, and every rule replayed.
#include "BridgeRuleTestSupport.h"

#include <map>
#include <set>

namespace {

using namespace bridge_rule_tests;

// Bids twelve fixed South hands after partner's one-level overcall and checks each twice: first
// which rule the driver ends in, then the chosen call with the grades of the others. The test
// after it drops the fixed hands and plays random ones through each entered rule, checking
// legality and variety of calls instead of exact results.
TEST(BridgeRulesOvercallAdvance, RealAuctionsChooseTheirCalls)
{
    BridgeAssertLog log;
    struct Case {
        const char* name;
        // West deals, so the three calls come from West, North and East, and South is next to
        // call. For that reason vulnerability and score are given for North-South.
        const char* calls;  // dealer West: the opening, partner's overcall, RHO's call
        const char* hand;   // South's
        bool vulNS;
        int score;
        // The name joins the overcall, the opening and RHO's call, with Pa standing for a pass:
        // "1C 1H P" must end in RateLine_1H_Vs_1CPa.
        const char* rule;
        // The chosen call comes first and the other graded calls follow in brackets. "P [4H:1]"
        // means pass is chosen and 4H has grade 1; "4H []" means nothing else is graded.
        const char* expected;
    };
    // Score changes the level because game needs 100 points: at 60, 2D adds 2 x 20 and reaches it,
    // while the same hand at 0 bids 3D.
    const Case cases[] = {
        {"1C 1H P: six hearts, 4 HCP, vulnerable: 4H graded, Pass", "1C 1H P", "2 QJ8642 Q853 92", true, 0,
         "RateLine_1H_Vs_1CPa", "P [4H:1]"},
        {"1C 1H P: the same not vulnerable jumps to game", "1C 1H P", "2 QJ8642 Q853 92", false, 0,
         "RateLine_1H_Vs_1CPa", "4H []"},
        {"1C 1H P: 17 HCP, five spades and five diamonds: spades first", "1C 1H P", "AKJ52 2 AKQ52 K2", false, 0,
         "RateLine_1H_Vs_1CPa", "2S []"},
        {"1C 1D P: 7 HCP, two diamonds, no major: 1N", "1C 1D P", "K52 Q52 52 QJ852", false, 0,
         "RateLine_1D_Vs_1CPa", "1N []"},
        {"1C 1D P: 11 HCP and three diamonds: 3D", "1C 1D P", "K52 A52 Q52 KJ52", false, 0, "RateLine_1D_Vs_1CPa",
         "3D []"},
        {"1C 1D P: the same at score 60: 2D", "1C 1D P", "K52 A52 Q52 KJ52", false, 60, "RateLine_1D_Vs_1CPa",
         "2D []"},
        {"1C 1D 1N: 7 HCP and two diamonds pass", "1C 1D 1N", "K52 Q52 52 QJ852", false, 0, "RateLine_1D_Vs_1C1N",
         "P []"},
        {"1C 1S P: 6-10 HCP, two spades, three hearts: 1N", "1C 1S P", "52 Q52 KJ52 Q852", false, 0,
         "RateLine_1S_Vs_1CPa", "1N []"},
        {"1C 1S P: the same with four hearts passes", "1C 1S P", "52 Q852 KJ52 Q52", false, 0,
         "RateLine_1S_Vs_1CPa", "P []"},
        {"1D 1S 2H: three spades and 13 HCP: 3S", "1D 1S 2H", "K52 A52 Q52 KJ52", false, 0, "RateLine_1S_Vs_1D2H",
         "3S []"},
        {"1H 1S 4H: the weak raise hand bids 4S", "1H 1S 4H", "Q8642 2 K8532 92", false, 0, "RateLine_1S_Vs_1H4H",
         "4S []"},
        {"1C 1S P: 17 HCP, five hearts and five diamonds: hearts first", "1C 1S P", "2 AKJ52 AKQ52 K2", false, 0,
         "RateLine_1S_Vs_1CPa", "3H []"},
    };
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const Case& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        // Catches a slip in the hand text before it can look like a bidding error: "2 QJ8642 Q853
        // 92" is 1+6+4+2 cards.
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(c.vulNS, false, c.score, 0);
        const BridgeAuction auction = AuctionOf('W', c.calls);
        {
            RuleWatcher rules;
            player.ChooseCall(hand, auction, *rubber, player);
            // Stops here when nothing was recorded, since back() on an empty list is undefined.
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << c.name;
            EXPECT_EQ(RuleWatcher::Callees().back(), c.rule) << c.name;
        }
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRulesOvercallAdvance, EveryRuleReplaysWithRandomHands)
{
    BridgeAssertLog log;
    const auto call = [](const std::string& token) {
        return token == "Pa" ? std::string("P") : token == "Db" ? std::string("X") : token;
    };
    std::vector<std::pair<std::string, std::string>> auctions;
    // Tries 3 x 3 x 17 = 153 names and keeps those the rule book has entered, so impossible
    // sequences need no filter of their own. The exact count afterwards stops a lost rule from
    // quietly shrinking the test.
    for (const char* opening : {"1C", "1D", "1H"})
        for (const char* own : {"1D", "1H", "1S"})
            for (const char* rho : {"Pa", "Db", "1H", "1S", "1N", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3N",
                                    "4H", "5C", "5D"}) {
                const std::string rule = std::string("RateLine_") + own + "_Vs_" + opening + rho;
                if (BridgeRuleBook::IsEntered(rule.c_str()))
                    auctions.emplace_back(rule, std::string(opening) + " " + own + " " + call(rho));
            }
    // 13 after 1D over 1C, 24 after 1H over 1C or 1D, 33 after 1S.
    ASSERT_EQ(auctions.size(), 70u);
    const std::set<std::string> alwaysPass = {"RateLine_1D_Vs_1C3N", "RateLine_1H_Vs_1C3N", "RateLine_1H_Vs_1C5C",
                                              "RateLine_1H_Vs_1D3N", "RateLine_1H_Vs_1D5D", "RateLine_1S_Vs_1C3N",
                                              "RateLine_1S_Vs_1C5C", "RateLine_1S_Vs_1D3N", "RateLine_1S_Vs_1D5D",
                                              "RateLine_1S_Vs_1H3N"};
    // Their other call needs a weak hand with a long suit and a short one, which random hands seldom hold.
    const std::set<std::string> rareOther = {"RateLine_1D_Vs_1C5C", "RateLine_1S_Vs_1H4H"};
    std::mt19937 random(41);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const auto& [rule, text] : auctions) {
        const BridgeAuction auction = AuctionOf('W', text);
        std::set<int> marked;
        for (int n = 0; n < 300; ++n) {
            // The watchers are made anew for each deal, so the counts below belong to one
            // ChooseCall.
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
            ASSERT_EQ(RuleWatcher::Callees().size(), 2u) << text;
            ASSERT_EQ(RuleWatcher::Callees().back(), rule) << text;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << text;
            // Collects what the rule marked, not what was chosen: the driver can still turn a
            // marked bid into a pass, which would hide the rule's variety.
            marked.insert(MarkWatcher::Marked()[0]);
            EXPECT_TRUE(auction.IsCallLegal(chosen)) << text;
        }
        // A rule in neither set must show at least two different calls over its 300 deals; one in
        // rareOther is excused from that, though the checks on each deal still apply to it.
        if (alwaysPass.count(rule) != 0) {
            EXPECT_EQ(marked, std::set<int>{CALLCODE_PASS}) << rule;
        } else if (rareOther.count(rule) == 0) {
            EXPECT_GE(marked.size(), 2u) << rule;
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
