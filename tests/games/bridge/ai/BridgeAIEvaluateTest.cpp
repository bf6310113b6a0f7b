// Hand evaluation: distribution points by shape, quick tricks by holding, and the values of a
// million random hands against the exact odds.
#include "games/bridge/BridgeAITestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Checks the hand evaluator against small tables worked out by hand and then against probability.
// The first tests build a hand, let FilledSituation evaluate it before an empty auction, and
// compare the fields. The last one deals a million hands through EvaluateHand, tallies point
// counts and shapes, and compares them with odds from ExactPointOdds through a tolerance of four
// standard deviations. Suit order differs between the parts: shapes are written from spades down,
// while the evaluator's suit arrays start with clubs.
const BridgeCardSuit* const kSuitsSHDC[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit,
                                             &BridgeCard::DiamondsSuit, &BridgeCard::ClubsSuit};

// A hand of spot cards from the Two up with the given lengths (spades, hearts, diamonds, clubs).
BridgeHand HandOfShape(const int lengths[4])
{
    // Cards are taken from the bottom, so a suit of up to nine cards holds no honour and the shape
    // is the sole source of points.
    const BridgeCardRank* ranks[13] = {&BridgeCard::TwoRank,   &BridgeCard::ThreeRank, &BridgeCard::FourRank,
                                       &BridgeCard::FiveRank,  &BridgeCard::SixRank,   &BridgeCard::SevenRank,
                                       &BridgeCard::EightRank, &BridgeCard::NineRank,  &BridgeCard::TenRank,
                                       &BridgeCard::JackRank,  &BridgeCard::QueenRank, &BridgeCard::KingRank,
                                       &BridgeCard::AceRank};
    BridgeHand hand;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < lengths[s]; ++r)
            hand.AddCard(BridgeCard(*ranks[r], *kSuitsSHDC[s]));
    return hand;
}

TEST(BridgeAIEvaluate, DistributionPointsByShape)
{
    BridgeAssertLog log;
    struct ShapeCase {
        int lengths[4];
        int points;
    };
    // The points add up as one for each card beyond four in a suit, plus 1 for a doubleton, 2 for
    // a singleton and 3 for a void. So 6-5-1-1 gives 2 + 1 + 2 + 2 = 7, and thirteen cards of one
    // suit give 9 + 3 x 3 = 18.
    const ShapeCase cases[] = {
        {{4, 3, 3, 3}, 0}, {{4, 4, 3, 2}, 1}, {{5, 3, 3, 2}, 2}, {{4, 4, 4, 1}, 2}, {{5, 4, 2, 2}, 3},
        {{6, 3, 2, 2}, 4}, {{5, 5, 2, 1}, 5}, {{7, 3, 2, 1}, 6}, {{6, 5, 1, 1}, 7}, {{6, 6, 1, 0}, 9},
        {{13, 0, 0, 0}, 18}, {{5, 5, 3, 0}, 5}, {{7, 6, 0, 0}, 11},
        // The suit the length sits in does not matter.
        {{0, 3, 5, 5}, 5}, {{2, 2, 4, 5}, 3},
    };
    const auto rubber = RubberOf(false, false);
    const BridgeAuction auction = AuctionOf('N', "");
    for (const ShapeCase& c : cases) {
        const BridgeHand hand = HandOfShape(c.lengths);
        FilledSituation filled(hand, auction, *rubber);
        EXPECT_EQ(filled.situation.m_nDistributionPoints, c.points)
            << c.lengths[0] << "-" << c.lengths[1] << "-" << c.lengths[2] << "-" << c.lengths[3];
        // Thirteen spades necessarily include ace, king, queen and jack, 4 + 3 + 2 + 1 = 10; the
        // other shapes stay below the ten.
        EXPECT_EQ(filled.situation.m_nHighCardPoints, c.lengths[0] == 13 ? 10 : 0);
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAIEvaluate, HonoursAndQuickTricks)
{
    BridgeAssertLog log;
    struct HandCase {
        const char* name;
        const char* cards;
        int hcp;
        int suitHcp[4];  // clubs, diamonds, hearts, spades
        int quickTricks;
        int aces, kings, queens, jacks, tens, nines;
    };
    // Quick tricks are counted in halves and per suit: ace-king 4, ace-queen 3, ace 2, king-queen
    // 2, guarded king 1, bare king 0. Lower honours add nothing to these, so ace-king-queen is
    // still 4. The last hand gives 4 + 4 + 4 + 2 = 14.
    const HandCase cases[] = {
        {"no honour", "10S 9S 8S 7S 10H 9H 8H 10D 9D 8D 10C 9C 8C", 0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 4, 4},
        {"AK and an ace: three quick tricks", "AS KS 2S 3S AH 2H 3H 2D 3D 4D 2C 3C 4C", 11, {0, 0, 4, 7}, 6, 2, 1, 0, 0, 0, 0},
        {"bare king", "KS 2H 3H 4H 5H 2D 3D 4D 5D 2C 3C 4C 5C", 3, {0, 0, 0, 3}, 0, 0, 1, 0, 0, 0, 0},
        {"doubleton king", "KS 2S 3H 4H 5H 2D 3D 4D 5D 2C 3C 4C 5C", 3, {0, 0, 0, 3}, 1, 0, 1, 0, 0, 0, 0},
        {"AKQ counts as AK", "AS KS QS 2H 3H 4H 5H 2D 3D 4D 2C 3C 4C", 9, {0, 0, 0, 9}, 4, 1, 1, 1, 0, 0, 0},
        {"KQJ", "KS QS JS 2H 3H 4H 5H 2D 3D 4D 2C 3C 4C", 6, {0, 0, 0, 6}, 2, 0, 1, 1, 1, 0, 0},
        {"AQ and a bare ace", "AH QH 2H 3H AC 2D 3D 4D 5D 2S 3S 4S 5S", 10, {4, 0, 6, 0}, 5, 2, 0, 1, 0, 0, 0},
        {"every honour", "AS KS QS JS AH KH QH JH AD KD QD JD AC", 34, {4, 10, 10, 10}, 14, 4, 3, 3, 3, 0, 0},
    };
    const auto rubber = RubberOf(false, false);
    const BridgeAuction auction = AuctionOf('N', "");
    for (const HandCase& c : cases) {
        const BridgeHand hand = BridgeHandOf(c.cards);
        // Fatal on purpose: with a card missing or repeated in the list, the comparisons below
        // would blame the evaluator for a faulty table.
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        FilledSituation filled(hand, auction, *rubber);
        const BridgeSAYCPlayerAIAuctionSituation& s = filled.situation;
        EXPECT_EQ(s.m_nHighCardPoints, c.hcp) << c.name;
        for (int suit = 0; suit < 4; ++suit)
            EXPECT_EQ(s.m_nSuitHighCardPoints[suit], c.suitHcp[suit]) << c.name << " suit " << suit;
        EXPECT_EQ(s.m_nQuickTricks, c.quickTricks) << c.name;
        // The static count takes the hand alone and must agree with the field filled during
        // evaluation.
        EXPECT_EQ(BridgeSAYCPlayerAI::CountQuickTricks(hand), c.quickTricks) << c.name;
        EXPECT_EQ(std::vector<int>({s.m_nAces, s.m_nKings, s.m_nQueens, s.m_nJacks, s.m_nTens, s.m_nNines}),
                  std::vector<int>({c.aces, c.kings, c.queens, c.jacks, c.tens, c.nines}))
            << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAIEvaluate, AKingWhoseGuardIsPlayedMakesNoQuickTrick)
{
    BridgeHand hand = BridgeHandOf("KS 2S 3H 4H 5H 2D 3D 4D 5D 2C 3C 4C 5C");
    EXPECT_EQ(BridgeSAYCPlayerAI::CountQuickTricks(hand), 1);
    // The count looks at the cards still held. Once the Two is gone the king is bare, and its half
    // trick goes with it.
    hand.PlayCard(BridgeCards("2S")[0]);
    EXPECT_EQ(BridgeSAYCPlayerAI::CountQuickTricks(hand), 0);
}

// The exact chance of each point count: the sixteen honours (four each of 4, 3, 2 and 1 points)
// and 36 spot cards, thirteen drawn.
std::vector<double> ExactPointOdds()
{
    // ways[cards][points]
    std::vector<std::vector<double>> ways(14, std::vector<double>(41, 0.0));
    // One way to hold no cards and no points; all other counts grow from this entry.
    ways[0][0] = 1.0;
    std::vector<int> values(36, 0);
    for (int v = 1; v <= 4; ++v)
        for (int k = 0; k < 4; ++k)
            values.push_back(v);
    // Adds the deck's cards one at a time. The card count must run downwards: the row for one card
    // fewer then still lacks the current card, so no card is drawn twice. The totals are whole
    // numbers up to the number of bridge hands, about 6.35 x 10^11, which a double holds exactly.
    for (int value : values)
        for (int cards = 13; cards >= 1; --cards)
            for (int points = 40; points >= value; --points)
                ways[cards][points] += ways[cards - 1][points - value];
    double total = 0.0;
    for (double w : ways[13])
        total += w;
    std::vector<double> odds;
    for (double w : ways[13])
        odds.push_back(w / total);
    return odds;
}

bool WithinFourSigma(long observed, long trials, double p)
{
    // The binomial spread. For 10 points, p = 0.094051 and a million trials give 94051 expected
    // and a sigma near 292, so about 1168 either way is accepted. For 37 points the expectation is
    // around 0.000006 and the allowance about 0.01, so a single such hand would fail.
    const double expected = p * static_cast<double>(trials);
    const double sigma = std::sqrt(expected * (1.0 - p));
    return std::fabs(static_cast<double>(observed) - expected) <= 4.0 * sigma + 1e-9;
}

TEST(BridgeAIEvaluate, AMillionRandomHandsFollowTheExactOdds)
{
    BridgeAssertLog log;
    const std::vector<double> odds = ExactPointOdds();
    // Tests the reference itself before it is used: 10 points is the known 9.4051 percent.
    EXPECT_NEAR(odds[10] * 100.0, 9.4051, 0.00005);

    std::vector<BridgeCard> deck = FullDeck();
    // The fixed seed makes a run repeatable with the same library. std::shuffle may use the
    // numbers differently in another implementation, so the tallies can differ there.
    std::mt19937 random(20261228);
    const auto rubber = RubberOf(false, false);
    const BridgeAuction auction = AuctionOf('N', "");
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    // One situation serves all the hands, so EvaluateHand has to set its results afresh; anything
    // left from the hand before would pile up and show in the tallies.
    BridgeSAYCPlayerAIAuctionSituation situation{};
    situation.m_pbaAuction = &auction;
    constexpr long kHands = 1000000;
    std::vector<long> byPoints(41, 0);
    long balanced = 0;
    long semiBalanced = 0;
    for (long n = 0; n < kHands; ++n) {
        std::shuffle(deck.begin(), deck.end(), random);
        const BridgeHand hand = FirstThirteen(deck);
        // The hand lives for one pass of the loop, so the pointer is renewed each time and the
        // evaluation must happen before the pass ends.
        situation.m_pbhHand = &hand;
        player.EvaluateHand(situation);
        ++byPoints[situation.m_nHighCardPoints];
        balanced += situation.m_bhdDistribution.IsBalanced() ? 1 : 0;
        semiBalanced += situation.m_bhdDistribution.IsSemiBalanced() ? 1 : 0;
    }
    std::printf("of %ld hands: 10 HCP %ld (exact %.1f), balanced %ld, semi-balanced %ld\n", kHands, byPoints[10],
                odds[10] * kHands, balanced, semiBalanced);
    // 37 is the highest possible count: four aces, kings and queens and one jack, 16 + 12 + 8 + 1.
    for (int points = 0; points <= 37; ++points)
        EXPECT_TRUE(WithinFourSigma(byPoints[points], kHands, odds[points]))
            << points << " HCP: " << byPoints[points] << " of " << kHands << ", expected " << odds[points] * kHands;
    // Balanced is 4-3-3-3, 4-4-3-2 and 5-3-3-2: 10.536 + 21.551 + 15.517 = 47.604 percent.
    // Semi-balanced is counted apart from it, as 5-4-2-2 and 6-3-2-2: 10.580 + 5.642 = 16.222
    // percent.
    EXPECT_TRUE(WithinFourSigma(balanced, kHands, 0.47604)) << balanced;
    EXPECT_TRUE(WithinFourSigma(semiBalanced, kHands, 0.16222)) << semiBalanced;
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
