// The first call after partner's 1N and an opponent's call: calls and grades on real auctions, and
// every line the 1N router sends to a rule replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include <memory>
#include <set>

namespace {

using namespace bridge_rule_tests;

// The dealer is picked so that the calls leave South to call: with dealer W, "1C 1N P" is West,
// North and East; with dealer E, "1S P P 1N P" has South's first pass as its second call.
struct Case {
    const char* name;
    char dealer;
    const char* calls;
    const char* hand;  // South's
    bool vulNS;
    int scoreNS;
    // The chosen call, then in brackets the calls that got a grade, as code and number: "P [2N:2]"
    // passes and gives 2N the grade 2, while "[]" means no grades.
    const char* expected;
};

TEST(BridgeRulesNotrumpInterference, CallsAndGradesOnRealAuctions)
{
    BridgeAssertLog log;
    // Several hands come twice with only the score or the vulnerability changed, so the pair shows
    // what that one value decides. At score 30, 2N is worth 70 and completes the 100 for game; at
    // score 0 the same hand needs 3N. Likewise 3S brings 90, enough from 10 but not from 0.
    const Case cases[] = {
        {"1N X: five hearts bid 2D", 'N', "1N X", "852 Q9742 K852 6", false, 0, "2D []"},
        {"1N X: five spades bid 2H", 'N', "1N X", "Q9742 852 K852 6", false, 0, "2H []"},
        {"1N X: five of each major bid 2D", 'N', "1N X", "Q9742 K8542 85 6", false, 0, "2D []"},
        {"1N X: a weak six-card minor bids 2S and grades Pass", 'N', "1N X", "85 92 K97532 632", false, 0,
         "2S [P:1]"},
        {"1N X: balanced below 8 passes", 'N', "1N X", "852 Q97 K852 632", false, 0, "P []"},
        {"1N X: 9 HCP and six clubs bid 3C", 'N', "1N X", "85 Q2 K52 KJ7532", false, 0, "3C []"},
        {"1N X: 8 HCP, no four-card major, no long minor redouble", 'N', "1N X", "852 A97 K852 J32", false, 0,
         "XX []"},
        {"1N 2C: balanced 10 with clubs held at score 30 bid 2N", 'N', "1N 2C", "852 A97 K85 KJ32", false, 30,
         "2N []"},
        {"1N 2C: the same at score 0 bid 3N", 'N', "1N 2C", "852 A97 K85 KJ32", false, 0, "3N []"},
        {"1N 2H: six good spades and 10 HCP at score 0 bid 4S", 'N', "1N 2H", "AKJ742 85 Q52 32", false, 0,
         "4S []"},
        {"1N 2H: the same at score 10 bid 3S", 'N', "1N 2H", "AKJ742 85 Q52 32", false, 10, "3S []"},
        {"1N 3S: six good hearts and 10 HCP bid 4H", 'N', "1N 3S", "85 AKJ742 Q52 32", false, 0, "4H []"},
        {"1C 1N P: balanced 10 at score 30 bid 2N", 'W', "1C 1N P", "K52 J73 KJ842 Q2", false, 30, "2N []"},
        {"1C 1N P: the same at score 0 bid 3N and grade 2N", 'W', "1C 1N P", "K52 J73 KJ842 Q2", false, 0,
         "3N [2N:2]"},
        {"1C 1N P: balanced 8 not vulnerable grades 2N and passes", 'W', "1C 1N P", "K52 Q73 J842 Q52", false, 0,
         "P [2N:2]"},
        {"1C 1N P: balanced 8 vulnerable bids 2N and grades Pass", 'W', "1C 1N P", "K52 Q73 J842 Q52", true, 0,
         "2N [P:2]"},
        {"1C 1N P: balanced 6 with five hearts passes, grading 2H", 'W', "1C 1N P", "852 Q9742 K85 J2", false, 0,
         "P [2H:2]"},
        {"1C 1N P: at score 60 the own side passes", 'W', "1C 1N P", "K2 AJ742 K852 32", false, 60, "P []"},
        {"1S 1N P: weak unbalanced five hearts bid 2H", 'W', "1S 1N P", "8 Q9742 K852 632", false, 0, "2H []"},
        {"1S 1N P: 10 HCP, poor five hearts grade 2H and bid game", 'W', "1S 1N P", "K52 98765 AQ2 J2", false, 0,
         "3N [2H:2 2N:2]"},
        {"1H 1N 2H: unbalanced 10 HCP, no singleton, at score 0 bid 3N", 'W', "1H 1N 2H", "K5 82 AQ7432 J32", false, 0,
         "3N [2N:2]"},
        {"1H 1N 4H always passes", 'W', "1H 1N 4H", "AK52 82 AQ742 K2", false, 0, "P []"},
        {"1S P P 1N P: balanced passes", 'E', "1S P P 1N P", "852 73 KJ842 Q32", false, 0, "P []"},
        {"1S P P 1N P: diamonds before hearts", 'E', "1S P P 1N P", "8 KJ742 KJ842 32", false, 0, "2D []"},
        {"1C P P 1N P: a bare six-card suit is bid", 'E', "1C P P 1N P", "8 976432 9842 32", false, 0, "2H []"},
    };
    for (const Case& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        // A miscounted hand text would test some other hand, so it stops the test before a call is
        // chosen.
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(c.vulNS, false, c.scoreNS, 0);
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf(c.dealer, c.calls), *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRulesNotrumpInterference, EveryLineOfTheNotrumpRouterReplays)
{
    BridgeAssertLog log;
    // Rule name and the auction reaching it, South to call.
    std::vector<std::pair<std::string, std::string>> lines;
    // The rule name spells the double "Db" while the auction text writes "X"; the text starts with
    // the dealer's letter, as in "N 1N 2C".
    for (const char* rho : {"Db", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S"})
        lines.emplace_back(std::string("RateLine_1N_Vs_") + rho,
                           std::string("N 1N ") + (std::string(rho) == "Db" ? "X" : rho));
    for (const char* opening : {"1C", "1D", "1H", "1S"}) {
        const std::string suit(1, opening[1]);
        // Raises to two and three exist for each suit, to four for the majors alone, so 1C gives
        // 2C and 3C, and 1H gives 2H, 3H and 4H.
        std::vector<std::string> raises = {"2" + suit, "3" + suit};
        if (suit == "H" || suit == "S")
            raises.push_back("4" + suit);
        lines.emplace_back(std::string("RateLine_1N_Vs_") + opening + "Pa", std::string("W ") + opening + " 1N P");
        // South passed over the opening before partner's 1N, so the own line in the rule name
        // begins with "Pa" and East has to be the dealer.
        lines.emplace_back(std::string("RateLine_Pa1N_Vs_") + opening + "PaPa",
                           std::string("E ") + opening + " P P 1N P");
        for (const std::string& raise : raises)
            lines.emplace_back(std::string("RateLine_1N_Vs_") + opening + raise,
                               std::string("W ") + opening + " 1N " + raise);
    }
    // Ten direct calls over 1N, two passed-out forms for each of four openings, and 2 + 2 + 3 + 3
    // raises: 10 + 8 + 10 = 28.
    ASSERT_EQ(lines.size(), 28u);
    // Every vulnerability pair, each with the scores toward game 0 to 80.
    std::vector<std::vector<std::unique_ptr<BridgeRubber>>> rubbers(4);
    for (int vulnerable = 0; vulnerable < 4; ++vulnerable)
        for (int score = 0; score <= 80; score += 10)
            rubbers[vulnerable].push_back(RubberOf((vulnerable & 1) != 0, (vulnerable & 2) != 0, score, 0));
    std::mt19937 random(107);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const auto& [rule, text] : lines) {
        // The names are pieced together from text, so a wrong piece shows up here and not as a
        // puzzling mismatch in the replay.
        ASSERT_TRUE(BridgeRuleBook::IsEntered(rule.c_str())) << rule;
        const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
        std::set<int> marked;
        // The remainder by four picks the vulnerability pair, so each pair gets 1000 hands, while
        // the score within it is drawn at random.
        for (int n = 0; n < 4 * 1000; ++n) {
            // Both watchers are made anew for each hand, since the counts checked below are those
            // of a single choice.
            RuleWatcher rules;
            MarkWatcher marks;
            const auto& atVulnerability = rubbers[n % 4];
            const BridgeRubber& rubber = *atVulnerability[random() % atVulnerability.size()];
            const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, rubber, player);
            // Two callees are expected, the router first and the rule it picks last.
            ASSERT_EQ(RuleWatcher::Callees().size(), 2u) << text;
            ASSERT_EQ(RuleWatcher::Callees().back(), rule) << text;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << text;
            EXPECT_EQ(MarkWatcher::NoTrim(), 0) << text;
            marked.insert(MarkWatcher::Marked()[0]);
            // The mark is tested apart from the chosen call, because the driver can end in Pass
            // when a mark is illegal, and the chosen call alone would then hide it.
            EXPECT_TRUE(auction.IsCallLegal(BridgePlayerAI::GetCallFromCode(MarkWatcher::Marked()[0]))) << text;
            EXPECT_TRUE(auction.IsCallLegal(chosen)) << text;
        }
        // After a raise to game in a major these two rules may mark nothing but Pass. Each other
        // rule has to mark at least two different calls over its 4000 hands, which a rule stuck on
        // one answer would fail.
        if (rule == "RateLine_1N_Vs_1H4H" || rule == "RateLine_1N_Vs_1S4S")
            EXPECT_EQ(marked, std::set<int>{CALLCODE_PASS}) << rule;
        else
            EXPECT_GE(marked.size(), 2u) << rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
