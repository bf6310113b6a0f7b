// Hands: play order and take-back, display order, counts by suit and rank, shapes, and the
// redeal of the two hidden hands.
#include "games/bridge/BridgeTestSupport.h"

#include "base/MemoryAllocator.h"
#include "games/bridge/model/BridgeRandom.h"

#include <cmath>

namespace {

// Writes the card bytes in slot order as decimal numbers, the two of spades as 65. Comparing these
// texts checks the order, which the equality of hands ignores. Slots count from 0, while played
// and unplayed cards count from 1.
std::string Slots(const BridgeHand& hand)
{
    std::string text;
    for (int slot = 0; slot < hand.CountCards(); ++slot)
        text += (slot ? " " : "") + std::to_string(hand.GetSlot(slot).GetByte());
    return text;
}

// Played cards stand at the front of the slots and unplayed ones behind them, so playing and
// taking back come down to a swap and a moved boundary.
TEST(BridgeHand, PlayOrderAndTakeBack)
{
    BridgeAssertLog log;
    BridgeHand hand = BridgeHandOf("2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS");
    const std::vector<BridgeCard> cards = BridgeCards("2S 3S 4S");
    // The card played changes places with the first unplayed one: the four of spades goes from
    // slot 2 to slot 0, and the two of spades takes slot 2.
    hand.PlayCard(cards[2]);
    EXPECT_EQ(hand.GetSlot(0).GetByte(), cards[2].GetByte());
    EXPECT_EQ(hand.GetSlot(2).GetByte(), cards[0].GetByte());
    EXPECT_EQ(hand.GetPlayedCard(1).GetByte(), cards[2].GetByte());
    EXPECT_EQ(hand.CountPlayedCards(), 1);
    EXPECT_EQ(hand.CountUnplayedCards(), 12);
    // Taking back moves only the boundary and does not undo the swap, so the four is now the first
    // unplayed card and the two stays in slot 2.
    hand.UnplayLastCard();
    EXPECT_EQ(hand.GetUnplayedCard(1).GetByte(), cards[2].GetByte());
    EXPECT_EQ(hand.GetSlot(2).GetByte(), cards[0].GetByte());
    EXPECT_TRUE(log.Take().empty());

    // A fourteenth card is reported and not added.
    hand.AddCard(BridgeCards("2H")[0]);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"(m_ucPlayed + m_ucUnplayed) < 13"});
    EXPECT_EQ(hand.CountCards(), 13);
    hand.UnplayLastCard();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"m_ucPlayed > 0"});

    // Equality does not look at the slots' order.
    BridgeHand other = BridgeHandOf("AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S");
    EXPECT_TRUE(hand == other);
    // Equality does tell a played card from an unplayed one, though the cards held are the same.
    other.PlayCard(cards[0]);
    EXPECT_TRUE(hand != other);
    other.RestoreAllCards();
    EXPECT_TRUE(hand == other);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeHand, DisplayOrderAndCounts)
{
    BridgeAssertLog log;
    BridgeHand hand = BridgeHandOf("2S AD 3C KD");
    // The display order puts diamonds before clubs and clubs before spades, with ranks rising
    // inside a suit. The expected hand is written in that order, since BridgeHandOf keeps the
    // cards as listed.
    hand.Sort();
    EXPECT_EQ(Slots(hand), Slots(BridgeHandOf("KD AD 3C 2S")));

    BridgeHand spades = BridgeHandOf("AS 10S 9S 2S KH 10H 3D");
    // The ten counts as an honor: ace and ten in spades, king and ten in hearts.
    EXPECT_EQ(spades.CountHonorsInSuit(BridgeCard::SpadesSuit), 2);
    EXPECT_EQ(spades.CountHonorsInSuit(BridgeCard::HeartsSuit), 2);
    EXPECT_EQ(spades.CountRank(BridgeCard::TenRank), 2);
    EXPECT_EQ(spades.CountCardsInSuit(BridgeCard::SpadesSuit), 4);
    // The last card fills the gap, here the three of diamonds in the nine's slot, so removal does
    // not keep the order of the hand.
    spades.RemoveCard(BridgeCards("9S")[0]);
    EXPECT_EQ(spades.CountCardsInSuit(BridgeCard::SpadesSuit), 3);
    EXPECT_EQ(Slots(spades), Slots(BridgeHandOf("AS 10S 3D 2S KH 10H")));
    EXPECT_TRUE(log.Take().empty());
    // The nine is already gone; removing a card not held is reported.
    spades.RemoveCard(BridgeCards("9S")[0]);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"0"});
}

// One shape with its two packed forms and its class. Balanced means 4-3-3-3, 4-4-3-2 or 5-3-3-2;
// semi-balanced means 5-4-2-2 or 6-3-2-2 and excludes the balanced ones. 7-2-2-2 is neither,
// although it has no singleton.
struct ShapeCase {
    int lengths[4];  // spades, hearts, diamonds, clubs
    // Four bits a suit, with spades lowest and clubs highest: lengths 2, 6, 3, 2 give 0x2362.
    u16 suitWord;
    // The same lengths sorted, the longest in the lowest four bits, so 2, 6, 3, 2 give 0x2236 and
    // the suits no longer matter.
    u16 strengthWord;
    bool balanced;
    bool semiBalanced;
};

TEST(BridgeHand, Shapes)
{
    BridgeAssertLog log;
    const ShapeCase cases[] = {
        {{5, 3, 3, 2}, 0x2335, 0x2335, true, false},  {{1, 4, 4, 4}, 0x4441, 0x1444, false, false},
        {{4, 3, 3, 3}, 0x3334, 0x3334, true, false},  {{2, 4, 4, 3}, 0x3442, 0x2344, true, false},
        {{5, 4, 2, 2}, 0x2245, 0x2245, false, true},  {{2, 6, 3, 2}, 0x2362, 0x2236, false, true},
        {{7, 2, 2, 2}, 0x2227, 0x2227, false, false}, {{6, 4, 2, 1}, 0x1246, 0x1246, false, false},
    };
    for (const ShapeCase& c : cases) {
        const BridgeHandDistribution shape =
            BridgeHandDistribution::FromLengths(c.lengths[0], c.lengths[1], c.lengths[2], c.lengths[3]);
        EXPECT_EQ(shape.GetSuitWord(), c.suitWord);
        EXPECT_EQ(shape.GetStrengthWord(), c.strengthWord);
        EXPECT_EQ(shape.IsBalanced(), c.balanced) << std::hex << c.suitWord;
        EXPECT_EQ(shape.IsSemiBalanced(), c.semiBalanced) << std::hex << c.suitWord;
    }
    // The complement is what the other three hands hold, 13 less each length: five spades leave 8.
    const BridgeHandDistribution complement = ~BridgeHandDistribution::FromLengths(5, 3, 3, 2);
    EXPECT_EQ(complement.GetSuitSize(BridgeCard::SpadesSuit), 8);
    EXPECT_EQ(complement.GetSuitSize(BridgeCard::HeartsSuit), 10);
    EXPECT_EQ(complement.GetSuitSize(BridgeCard::DiamondsSuit), 10);
    EXPECT_EQ(complement.GetSuitSize(BridgeCard::ClubsSuit), 11);
    BridgeHandDistribution full;
    full.Fill();
    EXPECT_EQ(full.GetSuitSize(BridgeCard::HeartsSuit), 13);
    // Lengths add suit by suit: spades 5 + 1, hearts 3 + 4, diamonds 3 + 4 and clubs 2 + 4 give
    // 0x6776. Subtracting the second shape brings back the first.
    const BridgeHandDistribution sum =
        BridgeHandDistribution::FromLengths(5, 3, 3, 2) + BridgeHandDistribution::FromLengths(1, 4, 4, 4);
    EXPECT_EQ(sum.GetSuitWord(), 0x6776);
    EXPECT_TRUE(sum - BridgeHandDistribution::FromLengths(1, 4, 4, 4) == BridgeHandDistribution::FromLengths(5, 3, 3, 2));
    // A hand's shape is counted from its cards.
    EXPECT_EQ(BridgeHandOf("AS KS QS JS 10S 2H 3H 4H 2D 3D 4D 2C 3C").GetDistribution().GetSuitWord(), 0x2335);
    EXPECT_TRUE(log.Take().empty());

    // A shape not yet set has 0xFFFF in both words, and asking for a length reports each of them.
    static_cast<void>(BridgeHandDistribution().GetLongestSize());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"m_usStrengthDistribution != 0xFFFFu", "m_usSuitDistribution != 0xFFFFu"}));
}

// Goes through all ways to split thirteen cards over four suits and weights each by the number of
// hands that have it, so a shape put in the wrong class shows up in the totals.
TEST(BridgeHand, BalancedShapesOverAllHands)
{
    BridgeAssertLog log;
    // Binomial coefficient. Multiplying before dividing keeps each step whole, since the result
    // after step i is itself a binomial coefficient: choose(13, 2) goes 1, 12, 78. With k = 0 the
    // loop is skipped and the result is 1.
    auto choose = [](int n, int k) {
        u64 result = 1;
        for (int i = 1; i <= k; ++i)
            result = result * static_cast<u64>(n - k + i) / static_cast<u64>(i);
        return result;
    };
    u64 all = 0, balanced = 0, semiBalanced = 0;
    int tuples = 0;
    for (int s = 0; s <= 13; ++s)
        for (int h = 0; h <= 13 - s; ++h)
            for (int d = 0; d <= 13 - s - h; ++d) {
                // Clubs take what is left, so the lengths always add up to 13.
                const int c = 13 - s - h - d;
                // Choices inside each suit multiply: 4-3-3-3 with spades the long suit gives 715 *
                // 286 * 286 * 286 = 16726464040 hands.
                const u64 hands = choose(13, s) * choose(13, h) * choose(13, d) * choose(13, c);
                const BridgeHandDistribution shape = BridgeHandDistribution::FromLengths(s, h, d, c);
                ++tuples;
                all += hands;
                if (shape.IsBalanced())
                    balanced += hands;
                if (shape.IsSemiBalanced())
                    semiBalanced += hands;
            }
    EXPECT_EQ(tuples, 560);
    // The number of 13-card hands from 52 cards, which proves the loops and choose before the
    // class totals below are relied on.
    EXPECT_EQ(all, 635013559600ull);
    EXPECT_EQ(balanced, 302292822832ull);
    EXPECT_EQ(semiBalanced, 103012900848ull);
    EXPECT_TRUE(log.Take().empty());
}

// The void flags are set by hand here, apart from any cards, and they take part in the equality of
// two hands.
TEST(BridgeHand, VoidFlags)
{
    BridgeAssertLog log;
    BridgeHandWithVoids hand;
    hand.SetVoid(BridgeCard::DiamondsSuit, true);
    EXPECT_TRUE(hand.IsVoid(BridgeCard::DiamondsSuit));
    EXPECT_FALSE(hand.IsVoid(BridgeCard::HeartsSuit));
    BridgeHandWithVoids other;
    EXPECT_TRUE(hand != other);
    other.SetVoid(BridgeCard::DiamondsSuit, true);
    EXPECT_TRUE(hand == other);
    hand.SetVoid(BridgeCard::DiamondsSuit, false);
    EXPECT_FALSE(hand.IsVoid(BridgeCard::DiamondsSuit));
    EXPECT_TRUE(log.Take().empty());
    // 0x70 is none of the four suit bytes. The call is reported and sets the flag for spades.
    hand.SetVoid(BridgeFromByte<BridgeCardSuit>(0x70), true);
    EXPECT_TRUE(hand.IsVoid(BridgeCard::SpadesSuit));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"bcsSet == BridgeCard::SpadesSuit"});
}

// The two hidden hands of a position: 26 unplayed cards, five spades among them.
const char* const kHiddenA = "AS 9S 5S KH QH JH 10H 9H AD KD QD 2C 3C";
// Two of the five spades are here and three in the other hand; the redeal test counts how those
// five split.
const char* const kHiddenB = "7S 3S 8H 7H 6H 5H 4H 3H 2H 2D 3D 4D 5D";

// A fixed seed makes the 100000 redeals repeatable. Uniformity is judged by how five missing
// spades split between the hands, against the known odds for such a suit.
TEST(BridgeHand, RedealIsUniform)
{
    BridgeAssertLog log;
    const BridgeHandWithVoids realA = BridgeHandOf<BridgeHandWithVoids>(kHiddenA);
    const BridgeHandWithVoids realB = BridgeHandOf<BridgeHandWithVoids>(kHiddenB);
    BridgeSrand(20261228);
    const int trials = 100000;
    int splits[6] = {};  // by the spades A holds
    int realHandsBack = 0;
    const i64 allocationsBefore = allocationCount;
    for (int t = 0; t < trials; ++t) {
        // Fresh copies, so each redeal starts from the same position. The generator is not seeded
        // again, so the redeals differ.
        BridgeHandWithVoids a = realA, b = realB;
        a.RedealUnplayedCards(b);
        ASSERT_EQ(a.CountUnplayedCards(), 13);
        ASSERT_EQ(b.CountUnplayedCards(), 13);
        ++splits[a.CountUnplayedCardsInSuit(BridgeCard::SpadesSuit)];
        if (a == realA)
            ++realHandsBack;
        // No card may be lost, doubled or swapped for another: both hands together hold what they
        // held before.
        ASSERT_TRUE((a.GetCards() + b.GetCards()) == (realA.GetCards() + realB.GetCards()));
    }
    // The count has to stand where it stood before the loop, so neither copying nor redealing may
    // leave a heap allocation behind.
    EXPECT_EQ(allocationCount, allocationsBefore);
    // The splits are folded by shape, not by hand: A with 2 or 3 spades is a 3-2 split, with 1 or
    // 4 a 4-1 split, with 0 or 5 a 5-0 split.
    const double shares[3] = {static_cast<double>(splits[2] + splits[3]) / trials,
                              static_cast<double>(splits[1] + splits[4]) / trials,
                              static_cast<double>(splits[0] + splits[5]) / trials};
    const double expected[3] = {0.6783, 0.2826, 0.0391};
    for (int i = 0; i < 3; ++i) {
        const double standardError = std::sqrt(expected[i] * (1 - expected[i]) / trials);
        // Four standard errors are about 0.0059 for the 3-2 split, so its share has to lie within
        // 0.6783 plus or minus that.
        EXPECT_NEAR(shares[i], expected[i], 4 * standardError) << "split " << i;
    }
    // There are 10400600 ways to split 26 cards into two hands of 13, so the original hands should
    // return about 0.01 times in 100000 trials. More than one return would point to redeals that
    // leave the cards in place.
    EXPECT_LE(realHandsBack, 1);
    EXPECT_TRUE(log.Take().empty());
}

// Checks what a redeal has to leave alone: the played cards and their order, the number of cards
// in each hand, and the void flag, which bars hearts from A.
TEST(BridgeHand, RedealKeepsVoidsPlayedCardsAndCounts)
{
    BridgeAssertLog log;
    // A is void in hearts; some cards of each hand are played already.
    BridgeHandWithVoids realA = BridgeHandOf<BridgeHandWithVoids>("AS 9S 5S 4S 8S AD KD QD 2C 3C 4C 5C 6C");
    BridgeHandWithVoids realB = BridgeHandOf<BridgeHandWithVoids>("7S 3S 8H 7H 6H 5H 4H 3H 2H 2D 3D 4D 5D");
    realA.PlayCard(BridgeCards("AS")[0]);
    realA.PlayCard(BridgeCards("2C")[0]);
    realB.PlayCard(BridgeCards("3S")[0]);
    realB.PlayCard(BridgeCards("5D")[0]);
    realA.SetVoid(BridgeCard::HeartsSuit, true);
    BridgeSrand(7);
    for (int t = 0; t < 2000; ++t) {
        BridgeHandWithVoids a = realA, b = realB;
        a.RedealUnplayedCards(b);
        ASSERT_EQ(a.CountUnplayedCardsInSuit(BridgeCard::HeartsSuit), 0);
        // B's seven hearts cannot go to A, so they fill seven of B's eleven open places. The 15
        // other unplayed cards are shared out, 4 to B and 11 to A.
        ASSERT_EQ(b.CountUnplayedCardsInSuit(BridgeCard::HeartsSuit), 7);
        ASSERT_EQ(a.CountPlayedCards(), 2);
        ASSERT_EQ(b.CountPlayedCards(), 2);
        ASSERT_EQ(a.CountUnplayedCards(), 11);
        ASSERT_EQ(b.CountUnplayedCards(), 11);
        ASSERT_EQ(a.GetPlayedCard(1).GetByte(), realA.GetPlayedCard(1).GetByte());
        ASSERT_EQ(a.GetPlayedCard(2).GetByte(), realA.GetPlayedCard(2).GetByte());
        ASSERT_EQ(b.GetPlayedCard(1).GetByte(), realB.GetPlayedCard(1).GetByte());
        ASSERT_EQ(b.GetPlayedCard(2).GetByte(), realB.GetPlayedCard(2).GetByte());
        ASSERT_TRUE(a.IsVoid(BridgeCard::HeartsSuit));
    }
    EXPECT_TRUE(log.Take().empty());

    // Flags that force more cards into B than it has room for: the rest go to A, reported,
    // and no hand goes past 13.
    BridgeHandWithVoids a = realA, b = realB;
    // The copy already has the hearts flag, so A is now marked void in all four suits. All 22
    // unplayed cards are barred from A, but B has room for only 11 of them.
    a.SetVoid(BridgeCard::SpadesSuit, true);
    a.SetVoid(BridgeCard::DiamondsSuit, true);
    a.SetVoid(BridgeCard::ClubsSuit, true);
    a.RedealUnplayedCards(b);
    EXPECT_EQ(a.CountCards(), 13);
    EXPECT_EQ(b.CountCards(), 13);
    EXPECT_FALSE(log.Take().empty());
}

}  // namespace
