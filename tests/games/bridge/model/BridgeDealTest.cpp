// Deals from their numbers on the deal generator, the numbers of new deals, and the shapes the
// deals give.
#include "games/bridge/BridgeTestSupport.h"

#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgeRandom.h"

#include <cmath>

namespace {

// Numbered deals rest on this generator, so a change in its arithmetic would also change the hands
// expected below.
TEST(BridgeDeal, GeneratorSequence)
{
    BridgeSrand(1);
    const i32 expected[] = {41, 18467, 6334, 26500, 19169};
    for (i32 value : expected)
        EXPECT_EQ(BridgeRand(), value);
}

// A numbered deal with the count of generator draws its shuffle uses. The count varies by deal, 76
// for number 1 and 70 for number 0, so it pins the shuffle's course as well as its outcome.
struct DealCase {
    u32 number;
    u64 draws;
    const char* hands[4];  // N, E, S, W; null not checked
};

TEST(BridgeDeal, DealsFromTheirNumbers)
{
    BridgeAssertLog log;
    const DealCase cases[] = {
        {1, 76,
         {"S 4 3 2, H 6 4 3, D 7 2, C K Q J 10 9", "S K Q 7 5, H K 10 9, D K 8 5, C 6 5 3",
          "S A 10 8, H A Q 8 2, D Q 10 6 4, C 8 2", "S J 9 6, H J 7 5, D A J 9 3, C A 7 4"}},
        {0, 70, {"S A 8 4, H 5 4, D 10 7 4, C A K Q 7 5", nullptr, nullptr, nullptr}},
    };
    const BridgeSeat* seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
    for (const DealCase& c : cases) {
        SeedDeal(c.number);
        // Read after seeding, so that the difference covers the shuffle alone.
        const u64 before = BridgeRandDrawCount();
        BridgeDeal deal;
        deal.Shuffle();
        EXPECT_EQ(BridgeRandDrawCount() - before, c.draws) << c.number;
        for (int s = 0; s < 4; ++s)
            if (c.hands[s]) {
                EXPECT_EQ(BridgeHandText(deal.GetHand(*seats[s])), c.hands[s]) << c.number << " seat " << s;
            }

        // Without seeding again, the second shuffle would go on from where the first left the
        // generator and deal other cards.
        SeedDeal(c.number);
        BridgeDeal again;
        again.Shuffle();
        EXPECT_TRUE(deal == again);

        // The hands read back, set into a deal of their own, give the same deal.
        BridgeHand hands[4];
        // These point into the local hands array, which has to stay in place until SetHands has
        // read it.
        const BridgeHand* handPointers[4];
        for (int s = 0; s < 4; ++s) {
            hands[s] = deal.GetSortedHand(*seats[s]);
            handPointers[s] = &hands[s];
        }
        BridgeDeal fromHands;
        fromHands.SetHands(handPointers, seats);
        EXPECT_TRUE(fromHands == deal);
    }
    EXPECT_TRUE(log.Take().empty());

    // North's hand lists the spades first, each suit from the Two.
    SeedDeal(1);
    BridgeDeal deal;
    deal.Shuffle();
    const BridgeHand north = deal.GetHand(BridgeSeat::North);
    // A card byte holds the suit in its high four bits, clubs 1 to spades 4, and the rank in the
    // low four, counted from the Two as 1. 0x41 is thus the two of spades and 0x1C the king of
    // clubs, North's highest club.
    EXPECT_EQ(north.GetUnplayedCard(1).GetByte(), 0x41);
    EXPECT_EQ(north.GetUnplayedCard(13).GetByte(), 0x1C);
    const BridgeHand sorted = deal.GetSortedHand(BridgeSeat::North);
    EXPECT_EQ(sorted.GetUnplayedCard(1).GetByte(), 0x21);  // the two of diamonds
    EXPECT_TRUE(log.Take().empty());

    // Neither deal has been shuffled or given hands, so the comparison reports the unset holdings
    // of four suits for each of the two, eight texts in all.
    BridgeDeal undealt, other;
    static_cast<void>(undealt == other);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "m_uSpadesSeatHoldings != 0x80000000u", "m_uHeartsSeatHoldings != 0x80000000u",
                              "m_uDiamondsSeatHoldings != 0x80000000u", "m_uClubsSeatHoldings != 0x80000000u",
                              "m_uSpadesSeatHoldings != 0x80000000u", "m_uHeartsSeatHoldings != 0x80000000u",
                              "m_uDiamondsSeatHoldings != 0x80000000u", "m_uClubsSeatHoldings != 0x80000000u"}));
}

// At namespace scope so that the clock lambda can read it without a capture.
u32 stubbedSeconds = 0;

// The clock is replaced by a settable one that stands still over three calls, so the numbers can
// differ only if MakeDealSeed itself moves on from the last one.
TEST(BridgeDeal, NewDealNumbersDifferWithinOneSecond)
{
    SetBridgeClock([] { return stubbedSeconds; });
    stubbedSeconds = 1900000000u;
    const u32 first = MakeDealSeed();
    const u32 second = MakeDealSeed();
    const u32 third = MakeDealSeed();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    EXPECT_GE(first, stubbedSeconds);
    // The generator is seeded with the number given.
    const i32 drawn = BridgeRand();
    BridgeSrand(third);
    EXPECT_EQ(BridgeRand(), drawn);
    // Once the clock is past the last number it is the clock again.
    stubbedSeconds = third + 10;
    EXPECT_EQ(MakeDealSeed(), third + 10);
    // The clock setting outlives the test, so the stub is taken out again for the tests that
    // follow.
    SetBridgeClock(nullptr);
}

// The seeds are the fixed numbers 0 to 199999, so the tallies come out the same on each run and
// the test cannot fail by chance now and then.
TEST(BridgeDeal, NorthShapesOverTwoHundredThousandDeals)
{
    BridgeAssertLog log;
    // Lengths run from longest to shortest whatever the suits, so 4-4-3-2 stands for all its suit
    // arrangements. Deals of a shape not listed are not tallied.
    struct Shape {
        int lengths[4];
        double percent;
        int count = 0;
    } shapes[] = {{{4, 4, 3, 2}, 21.5512}, {{5, 3, 3, 2}, 15.5168}, {{5, 4, 3, 1}, 12.9307},
                  {{5, 4, 2, 2}, 10.5797}, {{4, 3, 3, 3}, 10.5361}, {{6, 3, 2, 2}, 5.6425}};
    const int deals = 200000;
    for (u32 number = 0; number < static_cast<u32>(deals); ++number) {
        SeedDeal(number);
        BridgeDeal deal;
        deal.Shuffle();
        const BridgeHandDistribution shape = deal.GetHand(BridgeSeat::North).GetDistribution();
        for (Shape& s : shapes)
            if (shape.GetLongestSize() == s.lengths[0] && shape.GetSecondLongestSize() == s.lengths[1] &&
                shape.GetThirdLongestSize() == s.lengths[2] && shape.GetFourthLongestSize() == s.lengths[3])
                ++s.count;
    }
    for (const Shape& s : shapes) {
        const double p = s.percent / 100;
        // Standard error of a share over this many deals. For 4-4-3-2 it is about 0.00092, so the
        // count may stray some 736 deals from the expected 43102.
        const double standardError = std::sqrt(p * (1 - p) / deals);
        EXPECT_NEAR(static_cast<double>(s.count) / deals, p, 4 * standardError)
            << s.lengths[0] << s.lengths[1] << s.lengths[2] << s.lengths[3];
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
