// The calls after partner's 2C, 2D or 2H when an opponent has opened or competed: real auctions,
// the competitive raise step by vulnerability and honours, every row of the notrump-with-stoppers
// tables at the stopper's edge, and every line the routers send to these rules replayed.
#include "BridgeRuleTestSupport.h"

#include "games/bridge/BridgeRulesRaiseStep.h"

#include <array>
#include <map>
#include <set>

namespace {

using namespace bridge_rule_tests;

const char* const kOwnLines[] = {"2C"};
constexpr int kRoutedLines = 34;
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

struct StopperRowCase {
    const char* own;
    const char* opposing;
    // The suits notrump needs held and the suits shown at two, as the tables give them; "-" for
    // the rows that always pass.
    const char* stoppers;
    const char* twoLevel;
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
// one stopper suit holds only a queen; each suit of the row shown at two with the points it needs
// and not one fewer (diamonds more than 7, a major more than 5).
void ExpectStopperRows(char x, const StopperRowCase* rows, std::size_t count)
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
