// Contested auctions after partner's 2S, 2N or three-level bid: calls and grades on real
// auctions, the competitive raise to 3S by vulnerability and the spades' points, and every line
// the routers send to these rules replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include <map>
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
    int score;
    const char* rule;
    const char* marked;    // what the rule marked, before the driver's trim
    const char* expected;  // the call chosen and the grades left
};

std::string MarkedName()
{
    return MarkWatcher::Marked().size() == 1 ? CallCodeName(MarkWatcher::Marked()[0]) : std::string("none");
}

void ExpectCases(const Case* cases, std::size_t count)
{
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(c.vulNS, c.vulEW, c.score, 0);
        const BridgeAuction auction = AuctionOf(c.dealer, c.calls);
        {
            RuleWatcher rules;
            MarkWatcher marks;
            player.ChooseCall(hand, auction, *rubber, player);
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << c.name;
            EXPECT_EQ(RuleWatcher::Callees().back(), c.rule) << c.name;
            EXPECT_EQ(MarkedName(), c.marked) << c.name;
        }
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << c.name;
    }
}

TEST(BridgeRulesContestedHigh, CallsOnRealAuctions)
{
    BridgeAssertLog log;
    const Case cases[] = {
        // Partner opened 2S.
        {"2S 3H: 14 HCP, three spades to the queen, nobody vulnerable: the raise step raises", 'N', "2S 3H",
         "Q73 A52 K52 KQ82", false, false, 0, "RateLine_2S_Vs_3H", "3S", "3S [P:2]"},
        {"2S 3H vulnerable against not, spades to the jack: poor", 'N', "2S 3H", "J73 AJ2 K52 KQ82", true, false, 0,
         "RateLine_2S_Vs_3H", "P", "P [3S:1]"},
        {"2S 3D vulnerable against not: 12 HCP and three spades raise outright", 'N', "2S 3D", "J73 AJ2 K52 KQ82",
         true, false, 0, "RateLine_2S_Vs_3D", "3S", "3S []"},
        {"2S X: 12 HCP, five hearts with nine points bid 3H before the raise", 'N', "2S X", "Q73 AKQ52 52 Q82",
         false, false, 0, "RateLine_2S_Vs_Db", "3H", "3H []"},
        {"2S X: 12 HCP, two spades, no strong suit pass", 'N', "2S X", "Q7 AJ52 K52 QJ82", false, false, 0,
         "RateLine_2S_Vs_Db", "P", "P []"},
        {"2S X: 15 HCP with the three suits held at score 30 bid 2N", 'N', "2S X", "72 AJ52 KQ2 KQ82", false, false,
         30, "RateLine_2S_Vs_Db", "2N", "2N []"},
        {"2S X: the same at score 0 bids 3N", 'N', "2S X", "72 AJ52 KQ2 KQ82", false, false, 0, "RateLine_2S_Vs_Db",
         "3N", "3N []"},
        {"2S 4H: 18 HCP and three spades bid game", 'N', "2S 4H", "AQ7 AJ5 KQ2 QJ82", false, false, 0,
         "RateLine_2S_Vs_4H", "4S", "4S []"},
        // The left-hand opponent opened and partner overcalled 2S.
        {"1D 2S P: 13 HCP and six diamonds with nine points pass", 'W', "1D 2S P", "7 K52 AKQ852 Q82", false, false,
         0, "RateLine_2S_Vs_1DPa", "P", "P []"},
        {"1D 2S P: six clubs with nine points bid 3C", 'W', "1D 2S P", "7 K52 Q82 AKQ852", false, false, 0,
         "RateLine_2S_Vs_1DPa", "3C", "3C []"},
        {"1C 2S X, score 0: the raise step's 3S stands", 'W', "1C 2S X", "Q73 A52 K52 8652", false, false, 0,
         "RateLine_2S_Vs_1CDb", "3S", "3S [P:2]"},
        {"1C 2S X, score 20: 2S doubled already makes game, so the raise is trimmed", 'W', "1C 2S X",
         "Q73 A52 K52 8652", false, false, 20, "RateLine_2S_Vs_1CDb", "3S", "P [3S:2]"},
        {"1C 2S 3S always passes", 'W', "1C 2S 3S", "AQ73 AK52 K52 82", false, false, 0, "RateLine_2S_Vs_1C3S", "P",
         "P []"},
        {"1H 2S 4H: 16 HCP pass", 'W', "1H 2S 4H", "AQ7 J52 KQ2 KJ82", false, false, 0, "RateLine_2S_Vs_1H4H", "P",
         "P []"},
        {"1S 2S P: 12 HCP, four hearts to the jack, three and three: 3H before 2N", 'W', "1S 2S P",
         "AQ7 J852 K52 Q82", false, false, 0, "RateLine_2S_Vs_1SPa", "3H", "3H []"},
        {"1S 2S X decides alike", 'W', "1S 2S X", "AQ7 J852 K52 Q82", false, false, 0, "RateLine_2S_Vs_1SDb", "3H",
         "3H []"},
        {"1S 2S 3S: 13 HCP, four hearts to the queen: game", 'W', "1S 2S 3S", "AK7 Q852 K52 Q82", false, false, 0,
         "RateLine_2S_Vs_1S3S", "4H", "4H []"},
        {"2H 2S 3N: 13 HCP and three spades bid game", 'W', "2H 2S 3N", "Q73 A52 K52 AJ82", false, false, 0,
         "RateLine_2S_Vs_2H3N", "4S", "4S []"},
        {"2H 2S 3N: 12 HCP pass, no raise to three in this row", 'W', "2H 2S 3N", "Q73 A52 K52 QJ82", false, false,
         0, "RateLine_2S_Vs_2H3N", "P", "P []"},
        {"2D 2S 3C: 10 HCP and three spades raise to three", 'W', "2D 2S 3C", "Q73 A52 K52 J982", false, false, 0,
         "RateLine_2S_Vs_2D3C", "3S", "3S []"},
        // After 2N.
        {"1N 2N X: four of each minor, the diamonds better: 3D, no report", 'W', "1N 2N X", "852 73 K852 Q852",
         false, false, 0, "RateLine_2N_Vs_1NPa", "3D", "3D []"},
        {"1N 2N P decides alike", 'W', "1N 2N P", "852 73 K852 Q852", false, false, 0, "RateLine_2N_Vs_1NPa", "3D",
         "3D []"},
        {"1H 2N P: three and three, equal points: clubs", 'W', "1H 2N P", "853 7532 K52 K52", false, false, 0,
         "RateLine_2N_Vs_1HPa", "3C", "3C []"},
        {"1H 2N P: three and three, the diamonds better", 'W', "1H 2N P", "853 7532 K52 Q52", false, false, 0,
         "RateLine_2N_Vs_1HPa", "3D", "3D []"},
        {"1C 2N P: 15 HCP and five hearts bid game", 'W', "1C 2N P", "AK2 KQJ52 Q52 32", false, false, 0,
         "RateLine_2N_Vs_1CPa", "4H", "4H []"},
        {"1C 2N P: 14 HCP and five hearts bid 3H", 'W', "1C 2N P", "AK2 KQ652 Q52 32", false, false, 0,
         "RateLine_2N_Vs_1CPa", "3H", "3H []"},
        {"1C 2N X: one heart, one diamond, six spades with eight points", 'W', "1C 2N X", "AKJ532 2 3 J8653",
         false, false, 0, "RateLine_2N_Vs_1CPa", "3S", "3S []"},
        {"1C 2N P: one heart, one diamond, six clubs with seven points", 'W', "1C 2N P", "Q8543 2 3 AK8652",
         false, false, 0, "RateLine_2N_Vs_1CPa", "3C", "3C []"},
        {"1C 2N P: two hearts and one diamond bid 3H", 'W', "1C 2N P", "Q8543 72 3 AK865", false, false, 0,
         "RateLine_2N_Vs_1CPa", "3H", "3H []"},
        {"2D 2N P: 11 HCP bid 3N whatever the shape", 'W', "2D 2N P", "2 AK8532 K2 J852", false, false, 0,
         "RateLine_2N_Vs_2DPa", "3N", "3N []"},
        {"2D 2N 3C: the same hand bids its six hearts", 'W', "2D 2N 3C", "2 AK8532 K2 J852", false, false, 0,
         "RateLine_2N_Vs_2D3C", "3H", "3H []"},
        {"2D 2N 3C: 11 HCP without a five-card major pass", 'W', "2D 2N 3C", "K52 AQ52 Q2 J852", false, false, 0,
         "RateLine_2N_Vs_2D3C", "P", "P []"},
        // After a three-level bid.
        {"3C X: 19 HCP, three clubs and a void bid 5C", 'N', "3C X", "AKQ52 AKJ42 - Q52", false, false, 0,
         "RateLine_3C_Vs_Db", "5C", "5C []"},
        {"3C X: 20 HCP with the other suits held bid 3N", 'N', "3C X", "AK2 AKJ2 KQ2 852", false, false, 0,
         "RateLine_3C_Vs_Db", "3N", "3N []"},
        {"3C 4H: 17 HCP pass", 'N', "3C 4H", "AKQ AKJ2 852 852", false, false, 0, "RateLine_3C_Vs_4H", "P", "P []"},
        {"3C X: 15 HCP and six diamonds bid 3D", 'N', "3C X", "K2 A2 AQ8532 Q52", false, false, 0,
         "RateLine_3C_Vs_Db", "3D", "3D []"},
        {"2S 3D P: 15 HCP balanced with the spades held bid 3N", 'W', "2S 3D P", "KQ2 AJ2 K52 Q852", false, false, 0,
         "RateLine_3D_Vs_2SPa", "3N", "3N []"},
        {"3C 3D P: a club stop of two points is none", 'W', "3C 3D P", "AK2 AJ2 K52 Q852", false, false, 0,
         "RateLine_3D_Vs_3CPa", "P", "P []"},
        {"3H X: 16 HCP, two hearts and a void bid game", 'N', "3H X", "AK852 Q2 - AKJ852", false, false, 0,
         "RateLine_3H_Vs_Db", "4H", "4H []"},
        {"3H X: two hearts and no void: six spades with 15 bid 3S", 'N', "3H X", "AKJ852 Q2 A2 Q52", false, false, 0,
         "RateLine_3H_Vs_Db", "3S", "3S []"},
        {"3S X: 16 HCP and three spades bid game", 'N', "3S X", "Q52 AK2 KQ2 Q852", false, false, 0,
         "RateLine_3S_Vs_Db", "4S", "4S []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// Spades of the length with exactly the points asked (at most 5), hearts, diamonds and clubs
// making up the rest of the hand's points with four, three and the remaining cards.
BridgeHand RaiseStepHand(int spadeLength, int spadePoints, int points)
{
    static const char* const kSpadeHonours[] = {"", "J", "Q", "K", "A", "AJ"};
    std::string suits[4] = {kSpadeHonours[spadePoints], "", "", ""};
    int rest = points - spadePoints;
    const struct {
        int suit;
        char rank;
        int value;
    } honours[] = {{1, 'A', 4}, {2, 'K', 3}, {3, 'Q', 2}, {1, 'J', 1}};
    for (const auto& honour : honours)
        if (rest >= honour.value) {
            suits[honour.suit] += honour.rank;
            rest -= honour.value;
        }
    const int lengths[4] = {spadeLength, 4, 3, 13 - spadeLength - 7};
    std::string text;
    for (int s = 0; s < 4; ++s) {
        for (char low = '2'; static_cast<int>(suits[s].size()) < lengths[s]; ++low)
            suits[s] += low;
        text += suits[s] + (s < 3 ? " " : "");
    }
    return SuitsHand(text);
}

// The raise step over 2S: too short or too weak passes; else by vulnerability and the spades'
// points poor (3S graded 1), doubtful (graded 2) or a raise with Pass graded 2.
TEST(BridgeRulesContestedHigh, TheRaiseStepByVulnerabilityAndSpadePoints)
{
    BridgeAssertLog log;
    // By the spades' points 0 to 5: P poor, D doubtful, R raise.
    const struct {
        const char* name;
        bool vul;
        bool oppVul;
        const char* marks;
    } rows[] = {
        {"vulnerable against not", true, false, "PPDDDR"},
        {"both vulnerable", true, true, "PDDDDR"},
        {"not vulnerable against vulnerable", false, true, "RRRRRR"},
        {"nobody vulnerable", false, false, "DRRRRR"},
    };
    const BridgeAuction auction = AuctionOf('W', "1C 2S 3C");
    for (const auto& row : rows)
        for (int spadePoints = 0; spadePoints <= 5; ++spadePoints)
            for (const int length : {2, 3})
                for (const int points : {6, 7}) {
                    const BridgeHand hand = RaiseStepHand(length, spadePoints, points);
                    const std::string what = std::string(row.name) + " spades " + std::to_string(length) + " with " +
                                             std::to_string(spadePoints) + ", HCP " + std::to_string(points);
                    ASSERT_EQ(hand.CountCards(), 13) << what;
                    const auto rubber = RubberOf(row.vul, row.oppVul);
                    std::string expected = "P []";
                    if (length == 3 && points == 7) {
                        const char mark = row.marks[spadePoints];
                        expected = mark == 'P' ? "P [3S:1]" : mark == 'D' ? "P [3S:2]" : "3S [P:2]";
                    }
                    EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), expected) << what;
                }
    EXPECT_TRUE(log.Take().empty());
}

// An auction that reaches the own line against the opposing line: an opposing line of one call
// answers partner's opening; one of two calls is the left-hand opponent's opening, partner's bid
// over it and the right-hand opponent's call.
std::string AuctionTextFor(const std::string& own, const std::string& opposing)
{
    const auto call = [](const std::string& token) {
        return token == "Pa" ? std::string("P") : token == "Db" ? std::string("X") : token;
    };
    if (opposing.size() == 2)
        return "N " + own + " " + call(opposing);
    return "W " + opposing.substr(0, 2) + " " + own + " " + call(opposing.substr(2, 2));
}

TEST(BridgeRulesContestedHigh, EveryRoutedLineReplaysWithRandomHands)
{
    BridgeAssertLog log;
    std::mt19937 random(53);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    const std::set<std::string> alwaysPass = {"RateLine_2S_Vs_1C3S", "RateLine_2S_Vs_1D3S", "RateLine_2S_Vs_1H3S",
                                              "RateLine_2S_Vs_1S4S", "RateLine_3H_Vs_4S"};
    std::map<std::string, std::set<int>> marked;
    int pairs = 0;
    for (const char* own : {"2S", "2N", "3C", "3D", "3H", "3S"}) {
        u32 line = 0;
        ASSERT_TRUE(ReadBridgeLine(own, line)) << own;
        const BridgeLineDispatcher* dispatcher = FindBridgeLineDispatcher(line);
        ASSERT_NE(dispatcher, nullptr) << own;
        const BridgeRouteTable& table = dispatcher->brtRoutes;
        for (std::size_t i = 0; i < table.nCount; ++i) {
            const BridgeRouteEntry& e = table.pEntries[i];
            if (e.brRoute.eKind != BridgeRouteKind::Rule)
                continue;
            ++pairs;
            const std::string rule = e.brRoute.szCallee;
            EXPECT_TRUE(BridgeRuleBook::IsEntered(rule.c_str())) << rule;
            const std::string text = AuctionTextFor(own, BridgeLineText(e.uKey));
            const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
            for (int vulnerable = 0; vulnerable < 4; ++vulnerable) {
                std::vector<std::unique_ptr<BridgeRubber>> rubbers;
                for (int score = 0; score <= 80; score += 20)
                    rubbers.push_back(RubberOf((vulnerable & 1) != 0, (vulnerable & 2) != 0, score, 0));
                for (int n = 0; n < 1000; ++n) {
                    RuleWatcher rules;
                    MarkWatcher marks;
                    const BridgeCall call =
                        player.ChooseCall(RandomHand(random), auction, *rubbers[random() % rubbers.size()], player);
                    ASSERT_EQ(RuleWatcher::Callees().size(), 2u) << text;
                    ASSERT_EQ(RuleWatcher::Callees().back(), rule) << text;
                    ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << text;
                    marked[rule].insert(MarkWatcher::Marked()[0]);
                    ASSERT_TRUE(auction.IsCallLegal(call)) << text;
                }
            }
        }
    }
    // 45 after 2S, 23 after 2N (five of them the doubles of the one-level rules' lines), 12, 10,
    // 3 and 1 after the three-level bids.
    EXPECT_EQ(pairs, 45 + 23 + 12 + 10 + 3 + 1);
    EXPECT_EQ(marked.size(), 45u + 18u + 12u + 10u + 3u + 1u);
    for (const auto& [rule, calls] : marked) {
        if (alwaysPass.count(rule) != 0)
            EXPECT_EQ(calls, std::set<int>{CALLCODE_PASS}) << rule;
        else
            EXPECT_GE(calls.size(), 2u) << rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
