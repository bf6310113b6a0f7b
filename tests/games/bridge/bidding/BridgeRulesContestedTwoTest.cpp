// The calls after partner's 2C, 2D or 2H when an opponent has opened or competed: real auctions,
// the competitive raise step by vulnerability and honours, every row of the notrump-with-stoppers
// tables at the stopper's edge, and every line the routers send to these rules replayed.
#include "BridgeRuleTestSupport.h"

#include "games/bridge/bidding/BridgeRulesRaiseStep.h"

#include <array>
#include <map>
#include <set>

namespace {

using namespace bridge_rule_tests;

const char* const kOwnLines[] = {"2C", "2D", "2H"};
constexpr int kRoutedLines = 34 + 33 + 35;
constexpr int kHandsPerVulnerability = 1000;

struct Case {
    const char* name;
    const char* auction;  // the dealer, then the calls up to South's turn
    const char* hand;     // South's
    bool vulNS;
    bool vulEW;
    int score;
    const char* rule;
    const char* marked;    // what the rule marked, before the driver trims it
    const char* expected;  // the call chosen and the others graded
};

void ExpectCases(const Case* cases, std::size_t count)
{
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(c.vulNS, c.vulEW, c.score, 0);
        const std::string text = c.auction;
        const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
        {
            RuleWatcher rules;
            MarkWatcher marks;
            player.ChooseCall(hand, auction, *rubber, player);
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << c.name;
            EXPECT_EQ(RuleWatcher::Callees().back(), c.rule) << c.name;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << c.name;
            EXPECT_EQ(CallCodeName(MarkWatcher::Marked()[0]), c.marked) << c.name;
            EXPECT_EQ(MarkWatcher::NoTrim(), 0) << c.name;
        }
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << c.name;
    }
}

TEST(BridgeRulesContestedTwo, AfterPartnersTwoClubs)
{
    BridgeAssertLog log;
    const Case cases[] = {
        {"1C 2C P: 13 HCP, equal majors, a heart point more: 3H", "W 1C 2C P", "8652 J852 AK5 AJ", false, false, 0,
         "RateLine_2C_Vs_1CPa", "3H", "3H []"},
        {"1C 2C P: equal majors and points, 10 HCP: 3S", "W 1C 2C P", "K852 K852 A5 852", false, false, 0,
         "RateLine_2C_Vs_1CPa", "3S", "3S []"},
        {"1C 2C P: equal majors and points, 6 HCP: 2S", "W 1C 2C P", "K852 K852 95 852", false, false, 0,
         "RateLine_2C_Vs_1CPa", "2S", "2S []"},
        {"1C 2C P: no three-card major, four diamonds: 2N", "W 1C 2C P", "85 92 KJ85 QJ853", false, false, 0,
         "RateLine_2C_Vs_1CPa", "2N", "2N []"},
        {"1C 2C P: five hearts and 13 HCP go to game", "W 1C 2C P", "A2 KJ852 K52 Q52", false, false, 0,
         "RateLine_2C_Vs_1CPa", "4H", "4H []"},
        {"1C 2C P: no major, five diamonds: 2D", "W 1C 2C P", "85 92 KJ853 QJ85", false, false, 0,
         "RateLine_2C_Vs_1CPa", "2D", "2D []"},
        {"1C 2C X: 13 HCP and five hearts only 2H", "W 1C 2C X", "A2 KJ852 K52 Q52", false, false, 0,
         "RateLine_2C_Vs_1CDb", "2H", "2H []"},
        {"1C 2C 2D: 8 HCP and four hearts to the queen", "W 1C 2C 2D", "852 Q852 K52 K52", false, false, 0,
         "RateLine_2C_Vs_1C2D", "2H", "2H []"},
        {"1C 2C 2D: four hearts to the jack pass", "W 1C 2C 2D", "Q52 J852 K52 Q52", false, false, 0,
         "RateLine_2C_Vs_1C2D", "P", "P []"},
        {"1C 2C 2S: 6 HCP pass whatever the shape", "W 1C 2C 2S", "2 KJ8652 Q852 52", false, false, 0,
         "RateLine_2C_Vs_1C2S", "P", "P []"},
        {"1C 2C 3C: five spades and 8 HCP: 3S", "W 1C 2C 3C", "KJ852 Q52 Q52 52", false, false, 0,
         "RateLine_2C_Vs_1C3C", "3S", "3S []"},
        {"1D 2C P: 16 HCP balanced with a diamond stop: 3N", "W 1D 2C P", "AK52 KJ3 K52 Q52", false, false, 0,
         "RateLine_2C_Vs_1DPa", "3N", "3N []"},
        {"1D 2C P: 12 HCP and three clubs raise", "W 1D 2C P", "AQ52 J73 K52 Q52", false, false, 0,
         "RateLine_2C_Vs_1DPa", "3C", "3C []"},
        {"1H 2C P: six diamonds with seven points pass", "W 1H 2C P", "KQ2 52 AK8532 52", false, false, 0,
         "RateLine_2C_Vs_1HPa", "P", "P []"},
        {"1H 2C P: six spades with six points: 2S", "W 1H 2C P", "AQ8532 52 KQJ 52", false, false, 0,
         "RateLine_2C_Vs_1HPa", "2S", "2S []"},
        {"1H 2C X: 13 HCP and three clubs raise before 2N", "W 1H 2C X", "K52 K52 AQ52 J52", false, false, 0,
         "RateLine_2C_Vs_1HDb", "3C", "3C []"},
        {"1H 2C X: balanced 13, two clubs, the majors held: 2N", "W 1H 2C X", "K532 K52 AJ52 Q2", false, false, 0,
         "RateLine_2C_Vs_1HDb", "2N", "2N []"},
        {"1N 2C P: six diamonds with eight points: 2D", "W 1N 2C P", "A52 52 AKJ852 52", false, false, 0,
         "RateLine_2C_Vs_1NPa", "2D", "2D []"},
        {"1N 2C P: no notrump without a stopper row", "W 1N 2C P", "AK52 KJ32 K52 52", false, false, 0,
         "RateLine_2C_Vs_1NPa", "P", "P []"},
        {"1N 2C 3N always passes", "W 1N 2C 3N", "AK52 KJ3 K52 Q52", false, false, 0, "RateLine_2C_Vs_1N3N", "P",
         "P []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace

namespace {

TEST(BridgeRulesContestedTwo, AfterPartnersTwoDiamonds)
{
    BridgeAssertLog log;
    const Case cases[] = {
        {"2D X: 7 HCP, no diamond honour, only they vulnerable: the raise", "N 2D X", "K52 Q73 852 Q862", false, true,
         0, "RateLine_2D_Vs_Db", "3D", "3D [P:2]"},
        {"2D X: the same with nobody vulnerable: doubtful", "N 2D X", "K52 Q73 852 Q862", false, false, 0,
         "RateLine_2D_Vs_Db", "P", "P [3D:2]"},
        {"2D X vulnerable against not: one diamond point is poor", "N 2D X", "K52 Q73 J52 Q862", true, false, 0,
         "RateLine_2D_Vs_Db", "P", "P [3D:1]"},
        {"2D X vulnerable against not: two diamond points are doubtful", "N 2D X", "K52 Q73 Q52 J862", true, false, 0,
         "RateLine_2D_Vs_Db", "P", "P [3D:2]"},
        {"2D X vulnerable against not: six diamond points raise", "N 2D X", "Q52 873 AQ2 8652", true, false, 0,
         "RateLine_2D_Vs_Db", "3D", "3D [P:2]"},
        {"2D X: 16 HCP, three points in each other suit: 3N", "N 2D X", "AK2 KJ3 52 KQ852", false, false, 0,
         "RateLine_2D_Vs_Db", "3N", "3N []"},
        {"2D X: the same at score 30: 2N", "N 2D X", "AK2 KJ3 52 KQ852", false, false, 30, "RateLine_2D_Vs_Db", "2N",
         "2N []"},
        {"2D X: 16 HCP, two club points: 2N at any score", "N 2D X", "AKJ KQJ 52 Q9852", false, false, 0,
         "RateLine_2D_Vs_Db", "2N", "2N []"},
        {"2D X: 13 HCP and two diamonds pass", "N 2D X", "AQ52 KJ52 52 K52", false, false, 0, "RateLine_2D_Vs_Db", "P",
         "P []"},
        {"2D X: 13 HCP and three diamonds raise outright", "N 2D X", "AQ52 KJ5 852 K52", false, false, 0,
         "RateLine_2D_Vs_Db", "3D", "3D []"},
        {"2D 4H: 24 HCP and four diamonds: 5D", "N 2D 4H", "AKQ2 A2 KQ52 AQ2", false, false, 0, "RateLine_2D_Vs_4H",
         "5D", "5D []"},
        {"2D 4S: three diamonds pass", "N 2D 4S", "AKQ2 A2 KQ5 AQ32", false, false, 0, "RateLine_2D_Vs_4S", "P",
         "P []"},
        {"1C 2D P: 12 HCP, five hearts with eight points pass", "W 1C 2D P", "Q52 AKJ52 Q52 52", false, false, 0,
         "RateLine_2D_Vs_1CPa", "P", "P []"},
        {"1C 2D P: five hearts with nine points: 2H", "W 1C 2D P", "Q52 AKQ52 Q52 52", false, false, 0,
         "RateLine_2D_Vs_1CPa", "2H", "2H []"},
        {"1C 2D 2H at score 50: the raise step raises", "W 1C 2D 2H", "K52 Q73 A52 8652", false, false, 50,
         "RateLine_2D_Vs_1C2H", "3D", "3D [P:2]"},
        {"1C 2D 2H at score 60: Pass", "W 1C 2D 2H", "K52 Q73 A52 8652", false, false, 60, "RateLine_2D_Vs_1C2H", "P",
         "P []"},
        // Doubled, 2D already completes the game from 20: the raise is trimmed.
        {"1C 2D X at score 50: 3D marked, Pass chosen", "W 1C 2D X", "K52 Q73 A52 8652", false, false, 50,
         "RateLine_2D_Vs_1CDb", "3D", "P [3D:2]"},
        {"1C 2D X at score 0: the raise stands", "W 1C 2D X", "K52 Q73 A52 8652", false, false, 0,
         "RateLine_2D_Vs_1CDb", "3D", "3D [P:2]"},
        {"1D 2D P: no three-card major, four clubs: 2N", "W 1D 2D P", "85 92 KJ853 QJ85", false, false, 0,
         "RateLine_2D_Vs_1DPa", "2N", "2N []"},
        {"1D 2D P: five clubs: 3C", "W 1D 2D P", "85 92 KJ85 QJ853", false, false, 0, "RateLine_2D_Vs_1DPa", "3C",
         "3C []"},
        {"1D 2D X: 13 HCP and five hearts only 2H", "W 1D 2D X", "A2 KJ852 K52 Q52", false, false, 0,
         "RateLine_2D_Vs_1DDb", "2H", "2H []"},
        {"1D 2D 3C always passes", "W 1D 2D 3C", "A2 KJ852 K52 Q52", false, false, 0, "RateLine_2D_Vs_1D3C", "P",
         "P []"},
        {"1N 2D 3C: 10 HCP and three diamonds: 3D", "W 1N 2D 3C", "K52 Q52 Q52 K852", false, false, 0,
         "RateLine_2D_Vs_1N3C", "3D", "3D []"},
        {"1N 2D 3C: 9 HCP pass", "W 1N 2D 3C", "K52 Q52 Q52 Q852", false, false, 0, "RateLine_2D_Vs_1N3C", "P",
         "P []"},
        {"1H 2D P: balanced 16 with a heart stop: 3N", "W 1H 2D P", "AQ2 K52 52 AK852", false, false, 0,
         "RateLine_2D_Vs_1HPa", "3N", "3N []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRulesContestedTwo, AfterPartnersTwoHearts)
{
    BridgeAssertLog log;
    const Case cases[] = {
        {"1C 2H X: 8 HCP, no heart honour, nobody vulnerable: doubtful", "W 1C 2H X", "K52 873 Q52 K852", false, false,
         0, "RateLine_2H_Vs_1CDb", "P", "P [3H:2]"},
        {"1C 2H X: the same when only they are vulnerable: 3H", "W 1C 2H X", "K52 873 Q52 K852", false, true, 0,
         "RateLine_2H_Vs_1CDb", "3H", "3H [P:2]"},
        // Doubled, 2H completes the game from any part score: the raise the rule marks is trimmed.
        {"1C 2H X at score 10: 3H marked, Pass chosen", "W 1C 2H X", "K52 873 Q52 K852", false, true, 10,
         "RateLine_2H_Vs_1CDb", "3H", "P [3H:2]"},
        {"1C 2H 2S: the same raises over a bid", "W 1C 2H 2S", "K52 873 Q52 K852", false, true, 0,
         "RateLine_2H_Vs_1C2S", "3H", "3H [P:2]"},
        {"2H X: 18 HCP and three hearts: 4H", "N 2H X", "AK2 Q52 AQ52 K52", false, false, 0, "RateLine_2H_Vs_Db", "4H",
         "4H []"},
        {"2H X: 17 HCP with the other suits held: 3N", "N 2H X", "AK2 852 AK52 K52", false, false, 0,
         "RateLine_2H_Vs_Db", "3N", "3N []"},
        {"2H 2S: 13 HCP and two hearts pass", "N 2H 2S", "AK52 52 KJ52 Q52", false, false, 0, "RateLine_2H_Vs_2S", "P",
         "P []"},
        {"2H 2S: 13 HCP and three hearts: 3H", "N 2H 2S", "AK5 852 KJ52 Q52", false, false, 0, "RateLine_2H_Vs_2S",
         "3H", "3H []"},
        {"2H 4S always passes", "N 2H 4S", "AKQ2 AK2 K52 852", false, false, 0, "RateLine_2H_Vs_4S", "P", "P []"},
        {"1D 2H P: six good clubs and 12 HCP: 3C", "W 1D 2H P", "A2 52 52 AKQ8532", false, false, 0,
         "RateLine_2H_Vs_1DPa", "3C", "3C []"},
        {"1H 2H P: two spades, three of each minor: 2N", "W 1H 2H P", "52 86532 K52 A52", false, false, 0,
         "RateLine_2H_Vs_1HPa", "2N", "2N []"},
        {"1H 2H P: two spades and six clubs: 3C", "W 1H 2H P", "52 52 K52 AJ8532", false, false, 0,
         "RateLine_2H_Vs_1HPa", "3C", "3C []"},
        {"1H 2H P: two spades, four diamonds, two clubs: 2S", "W 1H 2H P", "52 86532 K852 A2", false, false, 0,
         "RateLine_2H_Vs_1HPa", "2S", "2S []"},
        {"1H 2H P: 13 HCP and five spades: 4S", "W 1H 2H P", "KJ852 52 A52 KQ2", false, false, 0,
         "RateLine_2H_Vs_1HPa", "4S", "4S []"},
        {"1H 2H 4H: 12 HCP and five spades pass", "W 1H 2H 4H", "KJ852 52 A52 Q52", false, false, 0,
         "RateLine_2H_Vs_1H4H", "P", "P []"},
        {"1S 2H P: balanced 16 with three hearts: 4H first", "W 1S 2H P", "K52 Q52 AK52 A52", false, false, 0,
         "RateLine_2H_Vs_1SPa", "4H", "4H []"},
        {"1S 2H 3S: 13 HCP and three hearts: 4H", "W 1S 2H 3S", "52 Q52 AK52 A852", false, false, 0,
         "RateLine_2H_Vs_1S3S", "4H", "4H []"},
        {"1S 2H 3S: 12 HCP and three hearts pass", "W 1S 2H 3S", "52 Q52 AK52 K852", false, false, 0,
         "RateLine_2H_Vs_1S3S", "P", "P []"},
        {"1N 2H P: six good spades and 13 HCP: 2S", "W 1N 2H P", "AQJ852 2 K52 K52", false, false, 0,
         "RateLine_2H_Vs_1NPa", "2S", "2S []"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_TRUE(log.Take().empty());
}

// The raise step alone on a hand: the call it marks and the calls it grades ("3D [P:2]").
std::string RaiseStepOutcome(int suit, const std::string& hand, bool vulNS, bool vulEW, int score,
                             bridge_raise_step::RaiseStepForm form)
{
    const char* const opening[4] = {"", "N 2D X", "N 2H X", "N 2S X"};
    const std::string text = opening[suit];
    const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
    const auto rubber = RubberOf(vulNS, vulEW, score, 0);
    const BridgeHand h = SuitsHand(hand);
    EXPECT_EQ(h.CountCards(), 13) << hand;
    FilledSituation filled(h, auction, *rubber);
    BridgeSAYCPlayerAIAuctionSituation& s = filled.situation;
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        s.m_nCallPlausibility[code] = auction.IsCallLegal(BridgePlayerAI::GetCallFromCode(code)) ? INCORRECT : ILLEGAL;
    bridge_raise_step::RateRaiseStep(BridgeRuleHand(s), suit, BridgeBidCode(3, suit + 1), form);
    std::string marked;
    std::string graded;
    for (int code = 0; code < CALLCODE_COUNT; ++code) {
        if (s.m_nCallPlausibility[code] == CORRECT)
            marked += (marked.empty() ? "" : " ") + CallCodeName(code);
        else if (s.m_nCallPlausibility[code] == 1 || s.m_nCallPlausibility[code] == 2)
            graded += (graded.empty() ? "" : " ") + CallCodeName(code) + ":" + std::to_string(s.m_nCallPlausibility[code]);
    }
    return marked + " [" + graded + "]";
}

// A hand with the given holding in suit x and the rest of its points as honours in the next suit.
std::string StepHand(int x, const std::string& holding, int totalPoints)
{
    int points = 0;
    for (char c : holding)
        points += c == 'A' ? 4 : c == 'K' ? 3 : c == 'Q' ? 2 : c == 'J' ? 1 : 0;
    const char* const honours[8] = {"", "J", "Q", "K", "A", "AJ", "AQ", "AK"};
    const std::string top = honours[totalPoints - points];
    std::string suits[4];
    int next = 0;
    for (int s = 3; s >= 0; --s) {
        if (s == x) {
            suits[s] = holding;
            continue;
        }
        // Four cards, then four or three, then three: thirteen in all.
        const std::size_t length = next == 0 ? 4 : next == 1 ? (holding.size() == 2 ? 4 : 3) : 3;
        const std::string cards = (next == 0 ? top : std::string()) + "8765";
        suits[s] = cards.substr(0, length);
        ++next;
    }
    return suits[3] + " " + suits[2] + " " + suits[1] + " " + suits[0];
}

// Partner's suit held 3 long with 7 HCP, by the honours in it (0 to 5 points): the mark each
// vulnerability gives. Two cards or 6 HCP always pass with nothing graded.
TEST(BridgeRulesContestedTwo, TheRaiseStepByVulnerabilityAndHonours)
{
    using bridge_raise_step::RaiseStepForm;
    const char* const threes[6] = {"432", "J32", "Q32", "K32", "A32", "AJ2"};
    const char* const twos[6] = {"32", "J2", "Q2", "K2", "A2", "AJ"};
    struct Row {
        const char* name;
        bool vul;
        bool oppVul;
        // By the points in partner's suit: P1 poor, P2 doubtful, R the raise.
        const char* marks[6];
    };
    const Row rows[] = {
        {"vulnerable against not", true, false, {"P1", "P1", "P2", "P2", "P2", "R"}},
        {"both vulnerable", true, true, {"P1", "P2", "P2", "P2", "P2", "R"}},
        {"not vulnerable against vulnerable", false, true, {"R", "R", "R", "R", "R", "R"}},
        {"nobody vulnerable", false, false, {"P2", "R", "R", "R", "R", "R"}},
    };
    for (const int suit : {SUITCODE_DIAMONDS, SUITCODE_HEARTS, SUITCODE_SPADES}) {
        const std::string raise = CallCodeName(BridgeBidCode(3, suit + 1));
        for (const Row& row : rows)
            for (int points = 0; points < 6; ++points) {
                const std::string mark = row.marks[points];
                const std::string expected = mark == "R"    ? raise + " [P:2]"
                                             : mark == "P1" ? "P [" + raise + ":1]"
                                                            : "P [" + raise + ":2]";
                const std::string where = raise + " " + row.name + " " + threes[points];
                for (const int score : {0, 50}) {
                    EXPECT_EQ(RaiseStepOutcome(suit, StepHand(suit, threes[points], 7), row.vul, row.oppVul, score,
                                               RaiseStepForm::Plain),
                              expected)
                        << where;
                    EXPECT_EQ(RaiseStepOutcome(suit, StepHand(suit, threes[points], 7), row.vul, row.oppVul, score,
                                               RaiseStepForm::ScoreLimited),
                              expected)
                        << where << " score-limited at " << score;
                }
                // At 60 the score-limited step passes the unmarked hand, nothing graded.
                EXPECT_EQ(RaiseStepOutcome(suit, StepHand(suit, threes[points], 7), row.vul, row.oppVul, 60,
                                           RaiseStepForm::ScoreLimited),
                          mark == "R" ? "P []" : expected)
                    << where << " score-limited at 60";
                EXPECT_EQ(RaiseStepOutcome(suit, StepHand(suit, threes[points], 7), row.vul, row.oppVul, 60,
                                           RaiseStepForm::Plain),
                          expected)
                    << where << " at 60";
                for (const RaiseStepForm form : {RaiseStepForm::Plain, RaiseStepForm::ScoreLimited}) {
                    EXPECT_EQ(RaiseStepOutcome(suit, StepHand(suit, threes[points], 6), row.vul, row.oppVul, 0, form),
                              "P []")
                        << where << " with 6 HCP";
                    for (const int hcp : {6, 7})
                        EXPECT_EQ(RaiseStepOutcome(suit, StepHand(suit, twos[points], hcp), row.vul, row.oppVul, 0, form),
                                  "P []")
                            << raise << " " << row.name << " " << twos[points] << " with " << hcp;
                }
            }
    }
}

}  // namespace

namespace {

// The auction of an own line of one bid against an opposing line: partner's bid after the
// opening (dealer West) or partner's opening (dealer North), then the right-hand opponent's call.
std::string AuctionFor(const std::string& own, const std::string& opposing)
{
    const auto call = [](const std::string& token) {
        return token == "Pa" ? std::string("P") : token == "Db" ? std::string("X") : token;
    };
    if (opposing.size() == 2)
        return "N " + own + " " + call(opposing);
    return "W " + opposing.substr(0, 2) + " " + own + " " + call(opposing.substr(2, 2));
}

// A balanced 4-4-3-2 hand short in partner's suit x, holding xCards there: a king in each
// stopper suit (or the given replacement in one of them) and an ace in each other suit.
std::string StopperHand(char x, const std::string& xCards, const std::string& stoppers, char weakened = 0,
                        const char* replacement = "")
{
    std::string suits[4];
    const std::string smalls = "8765";
    int fours = 2;
    for (int s = 3; s >= 0; --s) {
        const char letter = "CDHS"[s];
        if (letter == x) {
            suits[s] = xCards;
            continue;
        }
        std::string top = stoppers.find(letter) == std::string::npos ? "A" : "K";
        if (letter == weakened)
            top = replacement;
        const std::size_t length = fours-- > 0 ? 4 : 3;
        suits[s] = top + smalls.substr(0, length - top.size());
    }
    return suits[3] + " " + suits[2] + " " + suits[1] + " " + suits[0];
}

// An unbalanced hand with six cards in suit s holding sixCards, one card in partner's suit x and
// the ace and king of a four-card suit.
std::string SixCardHand(char x, char s, const std::string& sixCards)
{
    std::string suits[4];
    bool bFour = true;
    for (int k = 3; k >= 0; --k) {
        const char letter = "CDHS"[k];
        if (letter == s)
            suits[k] = sixCards;
        else if (letter == x)
            suits[k] = "2";
        else if (bFour) {
            suits[k] = "AK32";
            bFour = false;
        } else
            suits[k] = "32";
    }
    return suits[3] + " " + suits[2] + " " + suits[1] + " " + suits[0];
}

// Three cards in partner's suit x, five in the next suit and three in the one after: 13 HCP with
// "A32" there, 10 with "J32", 9 with "432".
std::string RaiseHand(char x, const std::string& third)
{
    std::string suits[4];
    int next = 0;
    for (int s = 3; s >= 0; --s) {
        if ("CDHS"[s] == x)
            suits[s] = "Q32";
        else
            suits[s] = std::array<std::string, 3>{"AK432", third, "32"}[next++];
    }
    return suits[3] + " " + suits[2] + " " + suits[1] + " " + suits[0];
}

struct StopperRowCase {
    const char* own;
    const char* opposing;
    // The suits notrump needs held and the suits shown at two, as the tables give them; "-" for
    // the rows that always pass.
    const char* stoppers;
    const char* twoLevel;
    // The raise to three with 10 HCP and three cards.
    bool bRaise = true;
};

std::string RuleCall(const std::string& own, const std::string& opposing, const std::string& hand)
{
    const std::string text = AuctionFor(own, opposing);
    const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
    const auto rubber = RubberOf(false, false);
    u8 noTrim = 0;
    const BridgeHand h = SuitsHand(hand);
    EXPECT_EQ(h.CountCards(), 13) << hand;
    const int code = RunRuleAlone("RateLine_" + own + "_Vs_" + opposing, h, auction, *rubber, noTrim);
    EXPECT_EQ(noTrim, 0);
    return code < 0 ? std::string("none") : CallCodeName(code);
}

// Each row: 3N with a king in every stopper suit and 15 or more, 2N with 11 to 14, and Pass when
// one stopper suit holds only a queen; the raise with 10 HCP and not 9; each suit of the row shown at two with the points it needs
// and not one fewer (diamonds more than 7, a major more than 5).
void ExpectStopperRows(char x, const StopperRowCase* rows, std::size_t count, bool bGame = false)
{
    for (std::size_t i = 0; i < count; ++i) {
        const StopperRowCase& r = rows[i];
        const std::string rule = std::string("RateLine_") + r.own + "_Vs_" + r.opposing;
        const bool bAlwaysPass = std::string(r.stoppers) == "-";
        const std::string stoppers = bAlwaysPass ? "" : r.stoppers;
        const std::string twoLevel = bAlwaysPass ? "" : r.twoLevel;
        // Kings in the stoppers and aces elsewhere: partner's two cards bring the hand to 16 (game,
        // 15 with a queen for a king) or 12 (2N, 11 with the queen).
        const std::size_t held = stoppers.size();
        const char* const game = std::array<const char*, 4>{"A2", "AJ", "AQ", "AK"}[held];
        const char* const part = std::array<const char*, 4>{"32", "J2", "Q2", "K2"}[held];
        const bool bHeld = !stoppers.empty();
        EXPECT_EQ(RuleCall(r.own, r.opposing, StopperHand(x, game, stoppers)), bHeld ? "3N" : "P") << rule;
        EXPECT_EQ(RuleCall(r.own, r.opposing, StopperHand(x, part, stoppers)), bHeld ? "2N" : "P") << rule;
        for (const char weak : stoppers) {
            EXPECT_EQ(RuleCall(r.own, r.opposing, StopperHand(x, game, stoppers, weak, "Q")), "P") << rule << weak;
            EXPECT_EQ(RuleCall(r.own, r.opposing, StopperHand(x, part, stoppers, weak, "Q")), "P") << rule << weak;
        }
        // bGame: game in partner's major with three cards and 13 HCP comes first.
        const std::string raise = bAlwaysPass || !r.bRaise ? "P" : std::string("3") + x;
        EXPECT_EQ(RuleCall(r.own, r.opposing, RaiseHand(x, "A32")),
                  bAlwaysPass ? "P" : bGame ? std::string("4") + x : raise) << rule;
        EXPECT_EQ(RuleCall(r.own, r.opposing, RaiseHand(x, "J32")), raise) << rule;
        EXPECT_EQ(RuleCall(r.own, r.opposing, RaiseHand(x, "432")), "P") << rule;
        for (const char s : std::string("DHS")) {
            if (s == x)
                continue;
            const bool bShown = twoLevel.find(s) != std::string::npos;
            const char* enough = s == 'D' ? "AKJ432" : "AQ5432";
            const char* short1 = s == 'D' ? "AK5432" : "AJ5432";
            EXPECT_EQ(RuleCall(r.own, r.opposing, SixCardHand(x, s, enough)), bShown ? std::string("2") + s : "P")
                << rule << s;
            EXPECT_EQ(RuleCall(r.own, r.opposing, SixCardHand(x, s, short1)), "P") << rule << s;
        }
    }
}

TEST(BridgeRulesContestedTwo, EveryStopperRowAfterPartnersTwoClubs)
{
    BridgeAssertLog log;
    const StopperRowCase rows[] = {
        {"2C", "1DPa", "D", "HS"},   {"2C", "1DDb", "DHS", ""},  {"2C", "1D2D", "D", "HS"},  {"2C", "1D2H", "DH", "S"},
        {"2C", "1D2S", "DS", ""},    {"2C", "1D2N", "", ""},     {"2C", "1D3C", "-", ""},    {"2C", "1D3D", "-", ""},
        {"2C", "1HPa", "H", "SD"},   {"2C", "1HDb", "HS", "D"},  {"2C", "1H2D", "HD", "S"},  {"2C", "1H2H", "H", "S"},
        {"2C", "1H2S", "HS", ""},    {"2C", "1H2N", "", ""},     {"2C", "1H3C", "-", ""},    {"2C", "1SPa", "S", "HD"},
        {"2C", "1SDb", "SH", "D"},   {"2C", "1S2D", "SD", "H"},  {"2C", "1S2H", "SH", ""},   {"2C", "1S2S", "S", ""},
        {"2C", "1S2N", "", ""},      {"2C", "1S3C", "-", ""},    {"2C", "1NPa", "", "SHD"},  {"2C", "1N2D", "", "SH"},
        {"2C", "1N2H", "", "S"},     {"2C", "1N2S", "", ""},     {"2C", "1N2N", "", ""},     {"2C", "1N3C", "-", ""},
        {"2C", "1N3N", "-", ""},
    };
    ExpectStopperRows('C', rows, std::size(rows));
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRulesContestedTwo, EveryStopperRowAfterPartnersTwoDiamondsOrTwoHearts)
{
    BridgeAssertLog log;
    const StopperRowCase diamonds[] = {
        {"2D", "1HPa", "H", "S"},  {"2D", "1HDb", "HS", ""}, {"2D", "1H2H", "H", "S"}, {"2D", "1H2S", "HS", ""},
        {"2D", "1H2N", "", ""},    {"2D", "1SPa", "S", "H"}, {"2D", "1SDb", "SH", ""}, {"2D", "1S2H", "SH", ""},
        {"2D", "1S2S", "S", ""},   {"2D", "1S2N", "", ""},   {"2D", "1NPa", "", "SH"}, {"2D", "1N2H", "", "S"},
        {"2D", "1N2S", "", ""},    {"2D", "1N2N", "", ""},   {"2D", "1N3C", "", ""},
    };
    ExpectStopperRows('D', diamonds, std::size(diamonds));
    const StopperRowCase hearts[] = {
        {"2H", "1SPa", "S", "", true}, {"2H", "1S2S", "S", "", true},  {"2H", "1S2N", "", "", true},
        {"2H", "1S3S", "", "", false}, {"2H", "1NPa", "", "S", true},  {"2H", "1N2S", "", "", true},
        {"2H", "1N2N", "", "", true},  {"2H", "1N3C", "", "", true},   {"2H", "1N3D", "", "", true},
        {"2H", "2DPa", "", "S", true}, {"2H", "2D2S", "", "", true},   {"2H", "2D2N", "", "", true},
        {"2H", "2D3C", "", "", true},  {"2H", "2D3D", "", "", true},
    };
    ExpectStopperRows('H', hearts, std::size(hearts), true);
    EXPECT_TRUE(log.Take().empty());
}

// The rules that always pass over the routers' lines, and those whose other calls need hands that
// random deals seldom hold.
const std::set<std::string>& AlwaysPassRules()
{
    static const std::set<std::string> rules = {
        "RateLine_2C_Vs_1D3C", "RateLine_2C_Vs_1D3D", "RateLine_2C_Vs_1H3C", "RateLine_2C_Vs_1S3C",
        "RateLine_2C_Vs_1N3C", "RateLine_2C_Vs_1N3N", "RateLine_2D_Vs_1D3C", "RateLine_2H_Vs_4S",
    };
    return rules;
}

// Every opposing line the routers of partner's 2C, 2D and 2H send to a rule, made into an auction
// and bid with random hands at every vulnerability: that rule decides, one call marked, a legal
// call, no assertion.
TEST(BridgeRulesContestedTwo, EveryRoutedLineReplays)
{
    BridgeAssertLog log;
    std::mt19937 random(53);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    std::vector<std::unique_ptr<BridgeRubber>> rubbers[4];
    for (int vulnerable = 0; vulnerable < 4; ++vulnerable)
        for (int score = 0; score <= 80; score += 10)
            rubbers[vulnerable].push_back(RubberOf((vulnerable & 1) != 0, (vulnerable & 2) != 0, score, 0));
    int lines = 0;
    for (const char* own : kOwnLines) {
        u32 uOwn = 0;
        ASSERT_TRUE(ReadBridgeLine(own, uOwn)) << own;
        const BridgeLineDispatcher* dispatcher = FindBridgeLineDispatcher(uOwn);
        ASSERT_NE(dispatcher, nullptr) << own;
        for (std::size_t i = 0; i < dispatcher->brtRoutes.nCount; ++i) {
            const BridgeRouteEntry& e = dispatcher->brtRoutes.pEntries[i];
            if (e.brRoute.eKind != BridgeRouteKind::Rule)
                continue;
            ++lines;
            const std::string opposing = BridgeLineText(e.uKey);
            const std::string rule = e.brRoute.szCallee;
            EXPECT_EQ(rule, std::string("RateLine_") + own + "_Vs_" + opposing);
            EXPECT_TRUE(BridgeRuleBook::IsEntered(rule.c_str())) << rule;
            const std::string text = AuctionFor(own, opposing);
            const BridgeAuction auction = AuctionOf(text[0], text.substr(2));
            std::set<int> marked;
            for (int vulnerable = 0; vulnerable < 4; ++vulnerable)
                for (int n = 0; n < kHandsPerVulnerability; ++n) {
                    RuleWatcher rules;
                    MarkWatcher marks;
                    const BridgeRubber& rubber = *rubbers[vulnerable][random() % rubbers[vulnerable].size()];
                    const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, rubber, player);
                    ASSERT_EQ(RuleWatcher::Callees().size(), 2u) << text;
                    ASSERT_EQ(RuleWatcher::Callees().back(), rule) << text;
                    ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << text;
                    marked.insert(MarkWatcher::Marked()[0]);
                    EXPECT_TRUE(auction.IsCallLegal(chosen)) << text;
                }
            if (AlwaysPassRules().count(rule) != 0)
                EXPECT_EQ(marked, std::set<int>{CALLCODE_PASS}) << rule;
            else
                EXPECT_GE(marked.size(), 2u) << rule;
        }
    }
    EXPECT_EQ(lines, kRoutedLines);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
