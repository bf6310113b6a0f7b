// The first calls over an opponent's opening and the reopening calls after partner's pass: calls
// on real auctions, the preempt and overcall thresholds by vulnerability, and every line of the
// two routers replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include <map>
#include <set>

namespace {

using namespace bridge_rule_tests;

// Checks the bidding in contested auctions in two ways. Tables of hand-made positions fix the
// exact call, often as pairs that differ by one card, the vulnerability or the score. Replay tests
// then build an auction for each rule, from the routing tables or from rule names that the book
// confirms, and bid it with random hands while one watcher records the rule reached and another
// the calls it marked. Both watchers use global observers and shared lists, so they are made
// afresh for each decision. The dealer is picked so that South is next to call in every auction.
struct Case {
    const char* name;
    char dealer;
    const char* calls;
    const char* hand;  // South's
    // South's own side comes first, so "vulnerable against not" is true, false.
    bool vulNS;
    bool vulEW;
    // The chosen call as text, followed by a bracketed part that is empty in all of these rows.
    const char* expected;
};

// A fatal check in here leaves this helper and not the test that called it: the rows after the bad
// one are skipped, and the caller still goes on to its assertion log.
void ExpectCases(const Case* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const BridgeHand hand = SuitsHand(c.hand);
        // Catches a slip in a hand's text before it can pass for a bidding error.
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(c.vulNS, c.vulEW);
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf(c.dealer, c.calls), *rubber), c.expected) << c.name;
    }
}

TEST(BridgeRulesCompetitive, FirstCallsAndReopeningCalls)
{
    BridgeAssertLog log;
    // Several rows are pairs. The same seven spades to the queen pass with nobody vulnerable and
    // bid 3S when just the opponents are. Moving one diamond to clubs turns the reopening double
    // of 1C into a pass. In the 3C P P row the rule marks a call that cannot be made over 3C, and
    // the expected text shows what the driver makes of it.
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
    // The side suits are chosen so that the spades alone decide. K765432 Q2 J2 and Q765432 K2 J2
    // both hold 6 HCP, but the spades count 3 in the first and 2 in the second, and with nobody
    // vulnerable the limit of 3 lets just the first one preempt. The limits run 7, 6, 3 and 1 as
    // the vulnerability gets kinder.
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
    // A fixed seed brings a failing deal back on the next run of the same build.
    std::mt19937 random(31);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    int lines = 0;
    for (const bool afterPass : {false, true}) {
        // The first round takes the lines where South has not called and partner has not either,
        // the second those where partner has passed the opening.
        const BridgeRouteTable& table = afterPass ? GetBridgeRoutesPa() : GetBridgeRoutesOPEN();
        for (std::size_t i = 0; i < table.nCount; ++i) {
            const BridgeRouteEntry& e = table.pEntries[i];
            // Rows that are a plain Pass have no rule to replay and are left out of the count.
            if (e.brRoute.eKind != BridgeRouteKind::Rule)
                continue;
            ++lines;
            const std::string rule = e.brRoute.szCallee;
            EXPECT_TRUE(BridgeRuleBook::IsEntered(e.brRoute.szCallee)) << rule;
            // The opposing calls from West on, partner passing between them after a pass.
            const std::string opposing = BridgeLineText(e.uKey);
            std::string calls;
            // Steps through the line text two characters at a time. For the key text "1C1D" in the
            // second round the result is "1C P 1D ", with North's pass put in after the opening.
            for (std::size_t k = 0; k + 1 < opposing.size(); k += 2) {
                const std::string token = opposing.substr(k, 2);
                calls += (token == "Pa" ? std::string("P") : token) + " ";
                if (afterPass && k == 0)
                    calls += "P ";
            }
            // With West dealing, the opening, North's pass and East's call lead to South. Without
            // a pass East opens and South is next at once.
            const BridgeAuction auction = AuctionOf(afterPass ? 'W' : 'E', calls);
            std::set<int> marked;
            // Many deals are needed because a rule is a tree of cases, and one hand walks a single
            // path through it.
            for (int n = 0; n < 500; ++n) {
                // New watchers on each deal empty the lists, which would otherwise still hold the
                // callees of the deal before.
                RuleWatcher rules;
                MarkWatcher marks;
                const BridgeCall call = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
                ASSERT_EQ(RuleWatcher::Callees(), std::vector<std::string>(2, rule)) << calls;
                // The marks are taken before the driver repairs or trims them, so this tests the
                // rule itself: it must settle on one call. Being fatal, it also guards the read of
                // the first element below.
                ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << calls;
                marked.insert(MarkWatcher::Marked()[0]);
                // The call returned may differ from the one marked, since the driver can replace a
                // bid that is not legal, so legality is tested on the final call.
                EXPECT_TRUE(auction.IsCallLegal(call)) << calls;
            }
            // A rule that gave the same call to 500 random hands would most likely ignore the
            // hand, so two different calls are asked for. This one rule passes by design and is
            // held to exactly that.
            if (rule == "RateLine_Pa_Vs_1S2S")
                EXPECT_EQ(marked, std::set<int>{CALLCODE_PASS});
            else
                EXPECT_GE(marked.size(), 2u) << rule;
        }
    }
    // Twelve rules from the OPEN table and 26 from the Pa table. The count stops the loop from
    // succeeding quietly when rows turn into something other than rules.
    EXPECT_EQ(lines, 12 + 26);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace

namespace {

TEST(BridgeRulesCompetitive, AdvancingADoubleAndAnsweringInterference)
{
    BridgeAssertLog log;
    // Adds to the plain cases a part score for South's side and the rule that must be reached,
    // since the same call could come from a wrong rule.
    struct ScoredCase {
        const char* name;
        char dealer;
        const char* calls;
        const char* hand;  // South's
        int score;
        const char* rule;
        const char* expected;
    };
    // The score changes the target. At 30, 2N is worth 70 and completes the 100 for game, so the
    // 16 HCP hand over 3D aims at 2N, which is too low to be legal there and ends as Pass. At 0
    // the same hand needs 3N. With 60 on the score 2C would already be enough, so the row
    // expecting 3C proves that the weak jump is not trimmed.
    const ScoredCase cases[] = {
        {"1C X P: nothing at all still bids, spades on equal majors", 'W', "1C X P", "432 432 432 5432", 0,
         "RateLine_Db_Vs_1CPa", "1S []"},
        {"1C X XX: the same passes", 'W', "1C X XX", "432 432 432 5432", 0, "RateLine_Db_Vs_1CRd", "P []"},
        {"P 1C X P, the passed hand's advance", 'E', "1C P P X P", "432 432 432 5432", 0, "RateLine_Db_Vs_1CPa",
         "1S []"},
        {"1C X 1D: below 6 HCP pass", 'W', "1C X 1D", "KJ74 852 963 852", 0, "RateLine_Db_Vs_1C1D", "P []"},
        {"1C 3D: 16 HCP with diamonds held at score 30: 2N, not legal", 'N', "1C 3D", "AQ K52 K73 KJ854", 30,
         "RateLine_1C_Vs_3D", "P []"},
        {"1C 3D: the same at score 0", 'N', "1C 3D", "AQ K52 K73 KJ854", 0, "RateLine_1C_Vs_3D", "3N []"},
        {"1C 1H: 13 HCP, five clubs, a heart stop", 'N', "1C 1H", "A52 K3 J74 AJ852", 0, "RateLine_1C_Vs_1H",
         "2N []"},
        {"1C 1H: 13 HCP, five clubs, no heart stop", 'N', "1C 1H", "A52 73 KJ4 AJ852", 0, "RateLine_1C_Vs_1H",
         "2C []"},
        {"1C 1H: 13 HCP and four clubs cue-bid", 'N', "1C 1H", "A52 73 KJ94 AJ85", 0, "RateLine_1C_Vs_1H", "2H []"},
        {"1C X: 11 HCP without a suit redoubles", 'N', "1C X", "K52 Q73 A84 Q852", 0, "RateLine_1C_Vs_Db", "XX []"},
        {"1C X: five clubs and 11 HCP bid 2N", 'N', "1C X", "K52 Q73 A8 Q8652", 0, "RateLine_1C_Vs_Db", "2N []"},
        {"1C X: five clubs and 5 HCP jump, kept from the trim", 'N', "1C X", "852 73 Q84 KJ652", 60,
         "RateLine_1C_Vs_Db", "3C []"},
        {"1D 1H: exactly four spades double", 'N', "1D 1H", "KJ74 852 Q63 K52", 0, "RateLine_1D_Vs_1H", "X []"},
        {"1D 1H: five spades bid them", 'N', "1D 1H", "KJ742 852 Q63 K2", 0, "RateLine_1D_Vs_1H", "1S []"},
    };
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const ScoredCase& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(false, false, c.score, 0);
        const BridgeAuction auction = AuctionOf(c.dealer, c.calls);
        {
            // The inner scope removes the observer before the next choice is made below, so the
            // callees checked are those of this choice alone.
            RuleWatcher rules;
            player.ChooseCall(hand, auction, *rubber, player);
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << c.name;
            // A choice can route more than once, and the last entry is the one that belongs to
            // South's real auction in these rows.
            EXPECT_EQ(RuleWatcher::Callees().back(), c.rule) << c.name;
        }
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The auction of a rule of the doubled or interfered lines: the opposing line's calls around the
// own line's, South to call.
std::vector<std::pair<std::string, std::string>> ContestedRuleAuctions()
{
    const auto call = [](const std::string& token) {
        return token == "Pa" ? std::string("P") : token == "Rd" ? std::string("XX") : token == "Db" ? std::string("X") : token;
    };
    std::vector<std::pair<std::string, std::string>> auctions;
    for (const char* opening : {"1C", "1D", "1H", "1S"})
        for (const char* rho : {"Pa", "Rd", "1D", "1H", "1S", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S"}) {
            const std::string rule = std::string("RateLine_Db_Vs_") + opening + rho;
            if (!BridgeRuleBook::IsEntered(rule.c_str()))
                continue;
            auctions.emplace_back(rule, std::string("W ") + opening + " X " + call(rho));
            // The pass and redouble rules are also reached when South has passed first and North
            // doubles in the reopening seat, as in "E 1C P P X P", so both auctions are listed
            // under one name.
            if (std::string(rho) == "Pa" || std::string(rho) == "Rd")
                auctions.emplace_back(rule, std::string("E ") + opening + " P P X " + call(rho));
        }
    for (const char* own : {"1C", "1D"})
        for (const char* rho : {"Db", "1D", "1H", "1S", "1N", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S"}) {
            const std::string rule = std::string("RateLine_") + own + "_Vs_" + rho;
            if (BridgeRuleBook::IsEntered(rule.c_str()))
                auctions.emplace_back(rule, std::string("N ") + own + " " + call(rho));
        }
    return auctions;
}

TEST(BridgeRulesCompetitive, EveryAdvanceAndInterferenceRuleReplays)
{
    BridgeAssertLog log;
    std::mt19937 random(37);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    const auto auctions = ContestedRuleAuctions();
    // 40 rules after a double, the eight after a pass or redouble reached twice, and 25 after
    // partner's minor.
    EXPECT_EQ(auctions.size(), 40u + 8u + 25u);
    // Kept by rule and not by auction, so the two auctions of a pass or redouble rule add to one
    // set.
    std::map<std::string, std::set<int>> marked;
    for (const auto& [rule, text] : auctions) {
        // The first character is the dealer and the calls start after the blank, at index 2.
        const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
        for (int n = 0; n < 400; ++n) {
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall call = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
            ASSERT_EQ(RuleWatcher::Callees().size(), 2u) << text;
            // The first of the two entries is left free here, and the rule must be the last one
            // reached.
            ASSERT_EQ(RuleWatcher::Callees().back(), rule) << text;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << text;
            marked[rule].insert(MarkWatcher::Marked()[0]);
            EXPECT_TRUE(auction.IsCallLegal(call)) << text;
        }
    }
    // More than one call over all the hands shows that the rule reacts to the cards it is given.
    for (const auto& [rule, calls] : marked)
        EXPECT_GE(calls.size(), 2u) << rule;
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace

namespace {

TEST(BridgeRulesCompetitive, AdvancingADoubleOfHigherOpenings)
{
    BridgeAssertLog log;
    // Ties are broken differently by the opponents' next call: four spades and four hearts bid 2S
    // after a pass but 2H after a redouble. The row 3S X P shows that AQ432 with 6 HCP is enough
    // to bid 4H, while the same hand passes once the opponents go on to 3N.
    const Case cases[] = {
        {"1N X P: equal majors with equal points bid spades", 'W', "1N X P", "KJ32 KJ32 432 43", false, false,
         "2S []"},
        {"1N X P: four clubs and three of the rest", 'W', "1N X P", "432 432 432 K432", false, false, "2C []"},
        {"1N X XX: the longest suit, hearts first on ties", 'W', "1N X XX", "5432 5432 432 43", false, false,
         "2H []"},
        {"2H X P: equal minors bid clubs", 'W', "2H X P", "32 65432 432 432", false, false, "3C []"},
        {"3S X P: five good hearts go to game at any strength", 'W', "3S X P", "432 AQ432 432 32", false, false,
         "4H []"},
        {"3S X 3N always passes", 'W', "3S X 3N", "432 AQ432 432 32", false, false, "P []"},
        {"P 2D P P X P: the passed hand's advance", 'E', "2D P P X P", "432 AQ432 432 32", false, false, "2H []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRulesCompetitive, EveryAdvanceOfAHigherOpeningsDoubleReplays)
{
    BridgeAssertLog log;
    const auto call = [](const std::string& token) {
        return token == "Pa" ? std::string("P") : token == "Rd" ? std::string("XX") : token;
    };
    std::vector<std::pair<std::string, std::string>> auctions;
    for (const char* opening : {"1N", "2D", "2H", "2S", "3C", "3D", "3H", "3S"})
        for (const char* rho : {"Pa", "Rd", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S", "3N", "4H", "4S", "5C",
                                "5D"}) {
            // After the higher openings one rule answers the pass and the redouble.
            const bool redoubleByPassRule = std::string(rho) == "Rd" && std::string(opening) != "1N";
            // The name is built with Pa for such a redouble while the auction below still holds
            // XX, so one rule such as RateLine_Db_Vs_2HPa is replayed after both calls.
            const std::string rule =
                std::string("RateLine_Db_Vs_") + opening + (redoubleByPassRule ? std::string("Pa") : std::string(rho));
            if (!BridgeRuleBook::IsEntered(rule.c_str()))
                continue;
            auctions.emplace_back(rule, std::string("W ") + opening + " X " + call(rho));
            // The redouble of 1N is kept to the direct seat, and the other pass and redouble lines
            // are also tried with South having passed first.
            if ((std::string(rho) == "Pa" || std::string(rho) == "Rd") && rule != "RateLine_Db_Vs_1NRd")
                auctions.emplace_back(rule, std::string("E ") + opening + " P P X " + call(rho));
        }
    std::mt19937 random(43);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    std::map<std::string, std::set<int>> marked;
    for (const auto& [rule, text] : auctions) {
        const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
        for (int n = 0; n < 200; ++n) {
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
            ASSERT_EQ(RuleWatcher::Callees().size(), 2u) << text;
            ASSERT_EQ(RuleWatcher::Callees().back(), rule) << text;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << text;
            marked[rule].insert(MarkWatcher::Marked()[0]);
            EXPECT_TRUE(auction.IsCallLegal(chosen)) << text;
        }
    }
    // Counts rules and not auctions: the map has one entry for a name however many auctions led to
    // it, and the 50 would drop if a name were no longer entered.
    EXPECT_EQ(marked.size(), 50u);
    int alwaysPass = 0;
    // Here a single call is allowed, so the rules that gave nothing but Pass are counted instead.
    // If one of them gained a bid that these hands reach, the total would fall to 15.
    for (const auto& [rule, calls] : marked)
        if (calls == std::set<int>{CALLCODE_PASS})
            ++alwaysPass;
    // 1N-2S, 1N-3C, 1N-3D and the jumps to game or 3N over the other openings.
    EXPECT_EQ(alwaysPass, 16);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace

namespace {

TEST(BridgeRulesCompetitive, AnsweringInterferenceOverPartnersMajor)
{
    BridgeAssertLog log;
    // North has opened a major and East has come in, so support for that suit leads. The bid
    // needed for game moves with the interference: three hearts jump to 3H over a double, and
    // after 3S the hand with enough strength goes straight to 4H.
    const Case cases[] = {
        {"1H X: three hearts and 10 HCP bid 2N", 'N', "1H X", "K52 Q73 A84 Q852", false, false, "2N []"},
        {"1H X: three hearts and 5 HCP jump to 3H", 'N', "1H X", "852 K73 Q84 9852", false, false, "3H []"},
        {"1H 1S: five hearts, a singleton, 6 HCP", 'N', "1H 1S", "2 Q8643 K8532 92", false, false, "4H []"},
        {"1H 1N: four hearts and 13 HCP go to game", 'N', "1H 1N", "K52 Q732 A84 AJ2", false, false, "4H []"},
        {"1H 2H: three hearts and 13 HCP cue-bid 2S", 'N', "1H 2H", "K52 Q73 A84 AJ52", false, false, "2S []"},
        {"1S 2N: 16 HCP with the minors held bid game in notrump", 'N', "1S 2N", "K52 Q73 AK4 AJ52", false, false,
         "3N []"},
        {"1H 3S: three hearts and 13 HCP at score 0 bid game", 'N', "1H 3S", "52 Q73 AK84 AJ52", false, false,
         "4H []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRulesCompetitive, EveryAnswerToInterferenceOverAMajorReplays)
{
    BridgeAssertLog log;
    std::mt19937 random(47);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    int rules = 0;
    for (const char* own : {"1H", "1S"})
        for (const char* rho : {"Db", "1S", "1N", "2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S"}) {
            const std::string rule = std::string("RateLine_") + own + "_Vs_" + rho;
            // Combinations without a rule are passed over, such as 1S over an opening of 1S, and
            // the count after the loops keeps this from hiding a lost rule.
            if (!BridgeRuleBook::IsEntered(rule.c_str()))
                continue;
            ++rules;
            // The rule name spells the double Db, while the auction text needs X.
            const BridgeAuction auction =
                AuctionOf('N', std::string(own) + " " + (std::string(rho) == "Db" ? std::string("X") : std::string(rho)));
            std::set<int> marked;
            for (int n = 0; n < 300; ++n) {
                RuleWatcher watcher;
                MarkWatcher marks;
                const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
                ASSERT_EQ(RuleWatcher::Callees().size(), 2u) << rule;
                ASSERT_EQ(RuleWatcher::Callees().back(), rule);
                // Checked before the first element is read, so an empty list ends the test instead
                // of being indexed.
                ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << rule;
                marked.insert(MarkWatcher::Marked()[0]);
                EXPECT_TRUE(auction.IsCallLegal(chosen)) << rule;
            }
            EXPECT_GE(marked.size(), 2u) << rule;
        }
    // Two openings and twelve calls make 24 names, of which 21 are entered.
    EXPECT_EQ(rules, 21);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
