// The rules of the responses to one-level and 1NT openings and of the auctions 1C-1D, 1D-1H,
// 1H-1S, 1S-1N and 1N-2C: calls and grades on real auctions, which rules keep their raise from
// the trim, and every line of these auctions replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include "games/bridge/bidding/BridgeDispatch.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

#include <map>
#include <set>
#include <sstream>

namespace {

using namespace bridge_rule_tests;

// One fixed deal with the results expected at two stages: what the rule itself marks, and what the
// whole driver makes of it. Keeping both in a row shows whether a wrong final call comes from the
// rule or from the trim after it.
struct RealAuctionCase {
    const char* name;
    const char* calls;  // dealer North
    const char* hand;
    bool vulnerable;    // North-South
    // Part score counted toward the 100 points a game needs, so a higher score lets a lower bid
    // complete the game.
    int score;          // North-South toward game
    const char* rule;
    // Can differ from the final call. For the diamond raise after 1C-1D at score 80 the rule marks
    // 2D, yet the driver ends with "P [2D:2]".
    const char* marked;    // what the rule marked
    // True when the rule exempts its call from the trim. In each row that sets it, the marked call
    // is also the final one.
    bool noTrim;
    const char* expected;  // the chosen call and the grades IsCallPlausible gives
};

// Runs each row through the evaluation alone, where rule, mark and flag can be seen, and then
// through ChoiceAndGrades for the final call.
TEST(BridgeRulesRespond, RealAuctionsChooseTheirCalls)
{
    BridgeAssertLog log;
    // The rows with the same hand at different scores follow the scoring. With 19 HCP and six
    // spades after 1S-1N, 4S is bid at 0 (4 x 30 = 120), 3S at 20 (90 + 20 = 110) and 2S at 40 (60
    // + 40 = 100). Notrump counts 40 for the first trick and 30 for each further one, so 2N at
    // score 30 also makes exactly 100.
    const RealAuctionCase cases[] = {
        {"1C: 17 HCP with five hearts and five spades jumps in hearts", "1C P", "AKJ42 AQT72 K3 4", false, 0,
         "RateLine_1C", "2H", false, "2H []"},
        {"1C: 4-3-3-3 with 12 HCP and four clubs passes", "1C P", "KQ2 A83 Q75 K962", false, 0, "RateLine_1C", "P",
         false, "P []"},
        {"1C: seven clubs, 3 HCP, vulnerable", "1C P", "8 964 52 K976432", true, 0, "RateLine_1C", "P", false,
         "P [5C:1]"},
        {"1C: seven clubs, 3 HCP, score 40", "1C P", "8 964 52 K976432", false, 40, "RateLine_1C", "3C", true,
         "3C []"},
        {"1C-1D: 18 HCP with four hearts", "1C P 1D P", "A2 KQ85 A72 AJ63", false, 0, "RateLine_1C1D", "2H", false,
         "2H []"},
        {"1C-1D: the diamond raise is trimmed at score 80", "1C P 1D P", "K2 Q83 AJ74 K952", false, 80,
         "RateLine_1C1D", "2D", false, "P [2D:2]"},
        {"1C-1D over a 1H overcall: the uncontested rule decides", "1C P 1D 1H", "KQ84 72 A3 KJ752", false, 0,
         "RateLine_1C1D", "1S", false, "1S []"},
        {"1D: the simple raise keeps its level at score 80", "1D P", "852 Q73 K964 Q82", false, 80, "RateLine_1D",
         "2D", true, "2D []"},
        {"1D: six diamonds, a void, 5 HCP, vulnerable", "1D P", "- 852 KQ9742 9532", true, 0, "RateLine_1D", "5D",
         true, "5D []"},
        {"1D: the same with 3 HCP", "1D P", "- 852 K97542 9532", true, 0, "RateLine_1D", "P", false, "P [5D:1]"},
        {"1S: five spades and a singleton, 4 HCP", "1S P", "KJ742 8 9652 632", false, 0, "RateLine_1S", "4S", true,
         "4S []"},
        {"1S: the same vulnerable", "1S P", "KJ742 8 9652 632", true, 0, "RateLine_1S", "P", false, "P [4S:1]"},
        {"1S-1N: 19 HCP, six spades, score 40", "1S P 1N P", "AKQ962 AK3 K5 72", false, 40, "RateLine_1S1N", "2S",
         false, "2S []"},
        {"1S-1N: the same at score 20", "1S P 1N P", "AKQ962 AK3 K5 72", false, 20, "RateLine_1S1N", "3S", false,
         "3S []"},
        {"1S-1N: the same at score 0", "1S P 1N P", "AKQ962 AK3 K5 72", false, 0, "RateLine_1S1N", "4S", false,
         "4S []"},
        {"1N: balanced 6 HCP with five hearts", "1N P", "852 QJ754 K3 962", false, 0, "RateLine_1N", "P", false,
         "P [2D:2]"},
        {"1N: the same with 8 HCP transfers", "1N P", "852 QJ754 K3 Q62", false, 0, "RateLine_1N", "2D", false,
         "2D []"},
        {"1N: balanced 8 HCP not vulnerable", "1N P", "K52 Q73 J942 Q62", false, 0, "RateLine_1N", "P", false,
         "P [2N:2]"},
        {"1N: balanced 8 HCP vulnerable", "1N P", "K52 Q73 J942 Q62", true, 0, "RateLine_1N", "2N", false,
         "2N [P:2]"},
        {"1N-2C: both majors", "1N P 2C P", "KQ52 AJ73 K4 Q62", false, 0, "RateLine_1N2C", "2H", false, "2H [2S:1]"},
        {"1N-2C-2D-2H: 16 HCP and a doubleton heart", "1N P 2C P 2D P 2H P", "AQ5 K7 KJ42 K762", false, 0,
         "RateLine_1N2C2D2H", "3N", false, "3N []"},
        {"1N-2C-2D-2H: the same at score 30", "1N P 2C P 2D P 2H P", "AQ5 K7 KJ42 K762", false, 30,
         "RateLine_1N2C2D2H", "2N", false, "2N []"},
        {"1N-2C-2D-2H: 15 HCP and a doubleton heart", "1N P 2C P 2D P 2H P", "AQ5 K7 KJ42 Q762", false, 0,
         "RateLine_1N2C2D2H", "2N", false, "2N []"},
    };
    for (const RealAuctionCase& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const BridgeAuction auction = AuctionOf('N', c.calls);
        const auto rubber = RubberOf(c.vulnerable, false, c.score, 0);
        {
            // Both watchers end with this block, so the further bidding done by ChoiceAndGrades
            // stays out of what they are asked about.
            RuleWatcher rules;
            MarkWatcher marks;
            FilledSituation filled(hand, auction, *rubber);
            // Evaluating the situation directly runs the rule once, so exactly one name is
            // expected here. Through ChooseCall the same rule is seen twice.
            filled.player.EvaluateAuctionSituation(filled.situation);
            EXPECT_EQ(RuleWatcher::Callees(), std::vector<std::string>{c.rule}) << c.name;
            // Must be fatal, because the next line reads element 0.
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << c.name;
            EXPECT_EQ(CallCodeName(MarkWatcher::Marked()[0]), c.marked) << c.name;
            EXPECT_EQ(MarkWatcher::NoTrim() != 0, c.noTrim) << c.name;
        }
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The lines of these rules: each opening's first response, and every line that goes on from
// its commonest answer.
bool IsLineOfTheseRules(const std::string& line)
{
    // Each entry stands for two things: its first two characters are the opening alone, and the
    // whole text is a prefix for everything that follows that answer. With "1C1D", the lines "1C",
    // "1C1D" and "1C1D1N3S" are accepted and "1C1H" is not. Calling rfind with position 0 can
    // match only at the start, which makes it a prefix test.
    for (const char* answered : {"1C1D", "1D1H", "1H1S", "1S1N", "1N2C"})
        if (line == std::string(answered, 2) || line.rfind(answered, 0) == 0)
            return true;
    return false;
}

// Every line the uncontested tables route to one of these rules, with its rule.
std::vector<std::pair<std::string, std::string>> LinesOfTheseRules()
{
    // Keeps one pair for each table entry, so a rule routed from several lines would appear
    // several times. Callers that count rules have to remove duplicates themselves.
    std::vector<std::pair<std::string, std::string>> lines;
    for (const BridgeRouteTable* table : {&GetBridgeRoutesMinor(), &GetBridgeRoutesMajor(), &GetBridgeRoutesHigher()})
        for (std::size_t i = 0; i < table->nCount; ++i) {
            const BridgeRouteEntry& e = table->pEntries[i];
            // An entry has to pass all three tests: it routes to a rule, the callee is a RateLine_
            // function, and the line belongs to this file's set. Routes to other operations, such
            // as the ace asks, are left out here.
            if (e.brRoute.eKind == BridgeRouteKind::Rule && std::string(e.brRoute.szCallee).rfind("RateLine_", 0) == 0 &&
                IsLineOfTheseRules(BridgeLineText(e.uKey)))
                lines.emplace_back(BridgeLineText(e.uKey), e.brRoute.szCallee);
        }
    return lines;
}

// Ties the route tables, the rule names and the rule book together. A rule that is routed but not
// entered, or entered under a name that does not spell its line, fails here without a hand being
// bid.
TEST(BridgeRulesRespond, EveryRuleIsEnteredAndRouted)
{
    // A set, so the total counts distinct rules and not table entries: 34 + 31 + 26 + 31 + 21 =
    // 143.
    std::set<std::string> routed;
    for (const auto& [line, rule] : LinesOfTheseRules()) {
        // The name must spell the line: "1D1H" has to lead to RateLine_1D1H. A route pointing at a
        // neighbouring line's rule would otherwise still find an entered function.
        EXPECT_EQ(rule, "RateLine_" + line);
        EXPECT_TRUE(BridgeRuleBook::IsEntered(rule.c_str())) << rule;
        routed.insert(rule);
    }
    // 34 after 1C, 31 after 1D, 26 after 1H, 31 after 1S, 21 after 1N.
    EXPECT_EQ(routed.size(), 143u);
}

// The first responses are the only rules that keep a raise from the trim, and they keep
// exactly their raises of opener's suit.
TEST(BridgeRulesRespond, OnlyTheRaisesOfTheFirstResponseSkipTheTrim)
{
    BridgeAssertLog log;
    // Denominations 1 clubs .. 4 spades.
    const std::map<std::string, int> openerSuit = {
        {"RateLine_1C", 1}, {"RateLine_1D", 2}, {"RateLine_1H", 3}, {"RateLine_1S", 4}};
    std::mt19937 random(11);
    for (const auto& [line, rule] : LinesOfTheseRules()) {
        const BridgeAuction auction = AuctionOf('N', AuctionText(line));
        // The map serves as the list of first responses as well as giving opener's suit. The
        // response to 1N is not in it, as notrump has no suit to raise, so that rule is expected
        // never to set the flag.
        const bool firstResponse = openerSuit.count(rule) != 0;
        // The first responses get many more deals because at least one of them has to produce a
        // raise for the check after the loop.
        const int hands = firstResponse ? 5000 : 200;
        int kept = 0;
        for (int i = 0; i < hands; ++i) {
            const BridgeHand hand = RandomHand(random);
            // Reset for each deal, so a flag left by the previous hand cannot count for this one.
            u8 noTrim = 0;
            const int marked = RunRuleAlone(rule, hand, auction, RandomRubber(random), noTrim);
            // A negative result means the rule did not mark exactly one call, and there is then no
            // call to compare with the flag.
            ASSERT_GE(marked, 0) << rule << " marked no single call";
            // Bids are coded 1 to 35, five denominations to a level, so the remainder gives the
            // denomination. 2D is 7 and (7 - 1) % 5 + 1 = 2, diamonds, a raise of 1D; 3H is 13 and
            // gives 3, hearts. The bounds keep codes that are not bids out of this sum.
            // firstResponse has to be tested first, because at() throws for a rule that is not in
            // the map.
            const bool raise = firstResponse && marked >= 1 && marked <= 35 && (marked - 1) % 5 + 1 == openerSuit.at(rule);
            // Compares both ways: a raise without the flag fails just as a flag on some other call
            // does.
            EXPECT_EQ(noTrim != 0, raise) << rule << " " << CallCodeName(marked);
            kept += noTrim;
        }
        // Without this the test would also pass if no deal ever led to a raise.
        if (firstResponse) {
            EXPECT_GT(kept, 0) << rule;
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

// Each line, opponents passing, bid with random hands through the whole driver: its rule
// decides, one legal call is chosen, nothing asserts, and the rule reaches more than one call.
TEST(BridgeRulesRespond, EveryLineReplaysWithRandomHands)
{
    BridgeAssertLog log;
    // The rules that always pass.
    const std::set<std::string> singleCall = {"RateLine_1S1N2C3C", "RateLine_1S1N2D3D"};
    std::mt19937 random(5);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const auto& [line, rule] : LinesOfTheseRules()) {
        const BridgeAuction auction = AuctionOf('N', AuctionText(line));
        // Gathered over all deals of one line and judged after the loop, since one deal cannot
        // show whether a rule has more than one outcome.
        std::set<int> marked;
        for (int i = 0; i < 1000; ++i) {
            const BridgeHand hand = RandomHand(random);
            RuleWatcher rules;
            MarkWatcher marks;
            // Hand and rubber are both random, so the rule meets different vulnerabilities and
            // scores along with different hands.
            const BridgeCall call = player.ChooseCall(hand, auction, RandomRubber(random), player);
            // ChooseCall decides, then checks itself: the rule runs twice.
            ASSERT_EQ(RuleWatcher::Callees(), std::vector<std::string>(2, rule)) << line;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << line;
            // The marked call is kept, not the one returned, because the trim may replace a bid
            // with a pass and make different decisions look alike.
            marked.insert(MarkWatcher::Marked()[0]);
            EXPECT_TRUE(auction.IsCallLegal(call)) << line;
        }
        // Both directions are checked: a rule listed as always passing must never mark anything
        // else, and an unlisted one must show at least two calls in 1000 deals.
        if (singleCall.count(rule) != 0)
            EXPECT_EQ(marked, std::set<int>{CALLCODE_PASS}) << rule;
        else
            EXPECT_GE(marked.size(), 2u) << rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The order of the clauses where it decides: which suit is tested first, where a point range
// ends, and where the score chooses the level.
TEST(BridgeRulesRespond, EdgeCasesOfTheClauseOrder)
{
    BridgeAssertLog log;
    // Has no columns for rule or mark: these rows test only the final call and grades from the
    // whole driver.
    struct Case {
        const char* name;
        const char* calls;
        const char* hand;
        bool vulnerable;
        int score;
        // Empty brackets matter: they state that no other call is graded, so an extra plausible
        // call fails the row too.
        const char* expected;
    };
    // Many rows come in pairs that differ in one thing, so a failing pair points at the clause.
    // After 1H-1S-3C three hearts bid 3H at score 10, where 3 x 30 + 10 = 100 completes the game,
    // and 4H at score 0. Balanced 16 HCP opposite 1H bids 1N at score 60 (40 + 60 = 100) and 3N at
    // 0. Others settle which suit comes first: after 1N-2C, five spades and four hearts show
    // spades, four spades and five hearts show hearts.
    const Case cases[] = {
        {"1C: 9 HCP with four diamonds and four hearts bids diamonds", "1C P", "732 KJ54 Q876 K2", false, 0, "1D []"},
        {"1C-1D: 17 HCP without a four-card red suit or spades", "1C P 1D P", "AK3 KQ3 K32 Q432", false, 0, "3C []"},
        {"1C-1D-1N-3S: two spades pass at score 10", "1C P 1D P 1N P 3S P", "K2 AQ3 KJ32 Q432", false, 10, "P []"},
        {"1C-1D-1N-3S: two spades and 15 HCP at score 0", "1C P 1D P 1N P 3S P", "K2 AQ3 KJ32 K432", false, 0,
         "3N []"},
        {"1D: 17 HCP, five hearts and five clubs", "1D P", "A2 AKJ32 2 KQJ32", false, 0, "2H []"},
        {"1D: 7 HCP, three diamonds, no major", "1D P", "K32 Q32 J32 J432", false, 0, "1N []"},
        {"1D-1H: 18 HCP and four clubs bids clubs first", "1D P 1H P", "A2 K32 AQJ2 KJ32", false, 0, "2C []"},
        {"1H: balanced 16 HCP with two hearts", "1H P", "AQ2 32 KQ32 KQ32", false, 0, "3N []"},
        {"1H: the same at score 60", "1H P", "AQ2 32 KQ32 KQ32", false, 60, "1N []"},
        {"1H: 11 HCP and three hearts at score 40", "1H P", "A32 K32 Q432 Q32", false, 40, "2H []"},
        {"1H: 10 HCP, five hearts and a singleton, vulnerable", "1H P", "A3 KJ432 Q5432 2", true, 0, "4H []"},
        {"1H-1S: 17 HCP, no minor four, three spades", "1H P 1S P", "KQ2 AKJ32 K32 Q2", false, 0, "3H []"},
        {"1S: 16 HCP balanced with two spades", "1S P", "32 AQ2 KQ32 KQ32", false, 0, "3N []"},
        {"1S-1N-2C-3C always passes", "1S P 1N P 2C P 3C P", "AKJ432 2 32 KQ32", false, 0, "P []"},
        {"1N: 10 HCP balanced, score 30", "1N P", "K32 Q32 K432 Q32", false, 30, "2N []"},
        {"1N: 10 HCP balanced, score 0", "1N P", "K32 Q32 K432 Q32", false, 0, "3N [2N:2]"},
        {"1N: 18 HCP and six good spades asks with 4C", "1N P", "AKQ432 AK2 K2 32", false, 0, "4C []"},
        {"1N: long diamonds and 4 HCP transfer to clubs", "1N P", "32 2 KJ65432 432", false, 0, "2S [P:1]"},
        {"1N-2C: five spades and four hearts", "1N P 2C P", "AKJ32 KQ32 32 K2", false, 0, "2S []"},
        {"1N-2C: four spades and five hearts", "1N P 2C P", "KQ52 AJ732 K4 Q6", false, 0, "2H []"},
        {"1C-1D: 19 HCP or more and four hearts jumps to 3H", "1C P 1D P", "A2 KQ85 AK2 AJ63", false, 0, "3H []"},
        {"1D: 12 HCP with four clubs and nothing else to bid", "1D P", "AK2 Q32 432 K432", false, 0, "2C []"},
        {"1D-1H: 19 HCP and four clubs", "1D P 1H P", "A2 K32 AKJ2 KJ32", false, 0, "3C []"},
        {"1D-1H-2C-3S: two spades pass at score 10", "1D P 1H P 2C P 3S P", "K2 AQ3 KJ32 Q432", false, 10,
         "P []"},
        {"1D-1H-2C-3S: one spade bids 3N", "1D P 1H P 2C P 3S P", "2 AQ32 KJ32 Q432", false, 10, "3N []"},
        {"1D-1H-2C-3S: three spades and 15 HCP at score 0", "1D P 1H P 2C P 3S P", "K32 AQ3 KJ32 Q32", false, 0,
         "4S []"},
        {"1H: 8 HCP, three hearts, three spades", "1H P", "K32 Q32 J432 Q32", false, 0, "2H []"},
        {"1H: 8 HCP, two hearts", "1H P", "K32 Q2 J5432 Q32", false, 0, "1N []"},
        {"1H: 8 HCP, three hearts, four spades", "1H P", "K432 Q32 J32 Q32", false, 0, "1S []"},
        {"1H: vulnerable, 5 HCP, five hearts and a singleton", "1H P", "2 K5432 Q5432 32", true, 0, "P [4H:1]"},
        {"1H-1S: 17 HCP and four clubs", "1H P 1S P", "A2 AKJ32 K2 Q432", false, 0, "2C []"},
        {"1H-1S: 18 HCP, no four-card minor, four spades", "1H P 1S P", "KQ32 AKJ32 K2 Q2", false, 0, "3S []"},
        {"1H-1S-3C: three hearts at score 10", "1H P 1S P 3C P", "KJ432 Q32 32 432", false, 10, "3H []"},
        {"1H-1S-3C: three hearts at score 0", "1H P 1S P 3C P", "KJ432 Q32 32 432", false, 0, "4H []"},
        {"1H-1S-3C: six clubs and 15 HCP ask for aces", "1H P 1S P 3C P", "AK32 Q32 - AQ5432", false, 0, "4N []"},
        {"1S: 18 HCP with five hearts and five clubs", "1S P", "A2 AKJ32 2 KQJ32", false, 0, "3H []"},
        {"1S-1N-2C-2D: two diamonds pass at score 40", "1S P 1N P 2C P 2D P", "AKJ32 K2 32 KQ32", false, 40,
         "P []"},
        {"1S-1N-2C-2D: one diamond goes back to spades", "1S P 1N P 2C P 2D P", "AKJ32 K32 2 KQ32", false, 0,
         "2S []"},
        {"1S-1N-3C-4C: six spades and four clubs", "1S P 1N P 3C P 4C P", "AKJ432 2 32 KQ32", false, 0, "4S []"},
        {"1S-1N-3C-4C: five clubs", "1S P 1N P 3C P 4C P", "AKJ32 2 32 KQ432", false, 0, "5C []"},
    };
    for (const Case& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        // East-West are never vulnerable in these rows; only North-South's vulnerability and score
        // vary.
        const auto rubber = RubberOf(c.vulnerable, false, c.score, 0);
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', c.calls), *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
