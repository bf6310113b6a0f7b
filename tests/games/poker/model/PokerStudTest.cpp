// Stud: completions, showdowns and the split-pot measures, against plain enumeration where a
// count is large.
#include "PokerVariantSupport.h"

#include <numeric>

namespace {
long Sum(const long* counts, int n) { return std::accumulate(counts, counts + n, 0L); }

int SumShorts(const i16* counts, int n)
{
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += counts[i];
    return sum;
}

PokerHandValue Low(int a, int b, int c, int d, int e)
{
    return PokerHandValue(NoPair, PokerCardValue{static_cast<u8>(a)}, PokerCardValue{static_cast<u8>(b)},
                          PokerCardValue{static_cast<u8>(c)}, PokerCardValue{static_cast<u8>(d)},
                          PokerCardValue{static_cast<u8>(e)});
}
}  // namespace

TEST(PokerStud, CompletionsCountEveryWayOnce)
{
    PokerAssertions asserts;
    i16 counts[10];
    const PokerHand five = PokerHandFrom("AS AH 7D 4C 2S");
    five.CountSevenStudCompletions(BagWithout({&five}), counts);
    EXPECT_EQ(SumShorts(counts, 10), 1081);
    // Against the plain walk over every two unseen cards.
    i16 expected[10] = {};
    const int order[] = {0xF0, 0xC0, 0xB0, 0xA0, 0x90, 0x60, 0x50, 0x40, 0x20};
    ForEverySet(IndicesLeft({&five}), 2, [&](const PokerHand& two) {
        const int category = StepsHigh(five + two).ucCategoryAndStrength & 0xF0;
        int counter = 9;
        for (int i = 0; i < 9; ++i)
            if (order[i] == category)
                counter = i;
        ++expected[counter];
    });
    EXPECT_EQ(std::vector<i16>(counts, counts + 10), std::vector<i16>(expected, expected + 10));

    // Seven cards are one evaluation, in their own category; an empty bag deals nothing.
    PokerHandFrom("AS AH AD 4C 4S 9H 2C").CountSevenStudCompletions(BagWithout({}), counts);
    EXPECT_EQ(std::vector<i16>(counts, counts + 10), (std::vector<i16>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    PokerHandFrom("AS AH").CountSevenStudCompletions(SuitBag(SuitBag::Empty{}), counts);
    EXPECT_EQ(SumShorts(counts, 10), 0);

    const PokerHand two = PokerHandFrom("KS KH");
    two.CountFiveStudCompletions(BagWithout({&two}), counts);
    EXPECT_EQ(SumShorts(counts, 10), 19600);
    EXPECT_EQ(counts[9], 0);  // a pair in the hole never falls below one pair
    const PokerHand four = PokerHandFrom("KS KH 7D 2C");
    four.CountFiveStudCompletions(BagWithout({&four}), counts);
    EXPECT_EQ(SumShorts(counts, 10), 48);
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[6], 2);  // the two kings left
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerStud, BestWithOneMoreCard)
{
    PokerAssertions asserts;
    const PokerHand hand = PokerHandFrom("AS KS QS JS 2H 3D");
    EXPECT_EQ(hand.GetBestWithOneMoreCard(BagWithout({&hand})), PokerHandValue(StraightFlush, AceHighValue));
    EXPECT_EQ(hand.GetBestWithOneMoreCard(SuitBag(SuitBag::Empty{})).ucCategoryAndStrength, 0x10);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerStud, BestLow)
{
    PokerAssertions asserts;
    EXPECT_EQ(PokerHandFrom("AS 2H 3D 4C 6S KH KD").GetBestLow(), Low(6, 4, 3, 2, 1));
    const PokerHand paired = PokerHandFrom("AS AH 2D 2C 3S 3H KD");
    EXPECT_EQ(paired.GetBestLow(), EvaluateLowball(paired));
    EXPECT_EQ(paired.GetBestLow().GetCategory(), OnePair);
    i16 counts[10];
    PokerHandFrom("AS 2H 3D 4C 6S KH KD").CountSevenStudLowCompletions(BagWithout({}), counts);
    EXPECT_EQ(std::vector<i16>(counts, counts + 10), (std::vector<i16>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    paired.CountSevenStudLowCompletions(BagWithout({}), counts);
    EXPECT_EQ(counts[9], 1);
    // From A-2-3-4-5 every completion stays a five-high low.
    const PokerHand wheel = PokerHandFrom("AS 2H 3D 4C 5S");
    wheel.CountSevenStudLowOuts(counts);
    EXPECT_EQ(counts[0], 1081);
    const PokerHand three = PokerHandFrom("AS 2H 9D");
    three.CountSevenStudLowOuts(counts);
    EXPECT_EQ(SumShorts(counts, 10), 1176);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerStud, SecondMeasures)
{
    PokerAssertions asserts;
    EXPECT_EQ(PokerHandFrom("AS 2H").GetHighSpadeValue(), PokerHandValue(NoPair, AceLowValue));
    EXPECT_EQ(PokerHandFrom("2S KH").GetHighSpadeValue(), PokerHandValue(NoPair, KingValue));
    EXPECT_EQ(PokerHandFrom("2H KH").GetHighSpadeValue(), PokerHandValue(FiveOfAKind, AceHighValue));
    EXPECT_EQ(PokerHandFrom("2H QS").GetQueenOfSpadesValue(), PokerHandValue(NoPair, AceLowValue));
    EXPECT_EQ(PokerHandFrom("2H QH").GetQueenOfSpadesValue(), PokerHandValue(FiveOfAKind, AceHighValue));
    EXPECT_EQ(PokerHandFrom("9D 3D AD").GetBestCardOfSuitValue(DiamondsSuit, false), PokerHandValue(NoPair, AceLowValue));
    EXPECT_EQ(PokerHandFrom("9D 3D KD").GetBestCardOfSuitValue(DiamondsSuit, false), PokerHandValue(NoPair, ThreeValue));
    EXPECT_EQ(PokerHandFrom("9D 3D KD").GetBestCardOfSuitValue(DiamondsSuit, true), PokerHandValue(NoPair, TwoValue));
    EXPECT_EQ(PokerHandFrom("9D").GetBestCardOfSuitValue(ClubsSuit, true), PokerHandValue(FiveOfAKind, AceHighValue));
    EXPECT_TRUE(asserts.Take().empty());
    EXPECT_EQ(PokerHandFrom("WILD BUG 4S").GetHighSpadeValue(), PokerHandValue(NoPair, PokerCardValue{11}));
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"ppcCardsInHand[shCardIndex].GetSuit() != WildSuit",
                                                        "ppcCardsInHand[shCardIndex].GetSuit() != BugSuit"}));
}

// Showdowns against every set of hole cards, by plain enumeration and the full routine.
TEST(PokerStud, ShowdownsMatchPlainEnumeration)
{
    PokerAssertions asserts;
    for (unsigned seed = 0; seed < 200; ++seed) {
        const std::vector<int> deck = SeededDeck(5000 + seed);
        const i16 holeCards = static_cast<i16>(1 + seed % 3);
        const size_t ownCards = 5 + seed % 3;
        const size_t showing = 2 + (seed / 3) % 3;
        // Cards seen elsewhere at the table keep the three-card walks small.
        const size_t dead = holeCards == 3 ? 14 : 4;
        const PokerHand own = HandOfIndices(deck, 0, ownCards);
        const PokerHand opponent = HandOfIndices(deck, ownCards, showing);
        const PokerHand seen = HandOfIndices(deck, ownCards + showing, dead);
        const PokerHandValue ownValue = StepsHigh(own);
        long expected[3] = {};
        ForEverySet(IndicesLeft({&own, &opponent, &seen}), holeCards, [&](const PokerHand& hole) {
            const PokerHandValue theirs = StepsHigh(opponent + hole);
            ++expected[theirs > ownValue ? 0 : theirs == ownValue ? 1 : 2];
        });
        long better, ties, worse;
        own.CountStudShowdowns(BagWithout({&own, &opponent, &seen}), opponent, holeCards, &better, &ties, &worse);
        ASSERT_EQ((std::vector<long>{better, ties, worse}), (std::vector<long>(expected, expected + 3)))
            << "seed " << seed;
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerStud, SplitPotCounters)
{
    PokerAssertions asserts;
    long counts[9];
    const PokerHand own = PokerHandFrom("AS 7H 7D 2C 3H");
    const PokerHand showing = PokerHandFrom("KH 9C");
    const SuitBag bag = BagWithout({&own, &showing});
    const long pairs = ChooseCount(45, 2);

    // Holding the ace of spades, the own high spade is never beaten nor tied.
    own.CountStudHighSpadeShowdowns(bag, showing, 2, counts);
    EXPECT_EQ(Sum(counts, 9), pairs);
    EXPECT_EQ(Sum(counts, 6), 0);

    // Without spades on either side and none left unseen, every high spade is a tie.
    const PokerHand noSpades = PokerHandFrom("KD 7H 7D 2C 3H");
    SuitBag heartsOnly(SuitBag::Empty{});
    heartsOnly.usHearts = static_cast<u16>(0x1FFF & ~((1u << 5) | (1u << 1) | (1u << 11)));
    noSpades.CountStudHighSpadeShowdowns(heartsOnly, showing, 2, counts);
    EXPECT_EQ(counts[3] + counts[4] + counts[5], ChooseCount(10, 2));
    EXPECT_EQ(Sum(counts, 9), ChooseCount(10, 2));

    // The second result is the low: the plain showdown is the sum over it.
    long better, ties, worse;
    own.CountStudShowdowns(bag, showing, 2, &better, &ties, &worse);
    own.CountStudHighLowShowdowns(bag, showing, 2, counts);
    EXPECT_EQ(counts[0] + counts[3] + counts[6], better);
    EXPECT_EQ(counts[1] + counts[4] + counts[7], ties);
    EXPECT_EQ(counts[2] + counts[5] + counts[8], worse);

    // The queen of spades held wins its half against every hole set.
    const PokerHand queen = PokerHandFrom("QS 7H 7D 2C 3H");
    queen.CountStudQueenOfSpadesShowdowns(BagWithout({&queen, &showing}), showing, 1, counts);
    EXPECT_EQ(counts[6] + counts[7] + counts[8], 45);

    // Face-down spades: the own ace of spades in the hole beats every hole set.
    own.CountStudHoleSpadeShowdowns(bag, PokerHandFrom("AS 7H"), showing, 1, counts);
    EXPECT_EQ(counts[6] + counts[7] + counts[8], 45);
    EXPECT_TRUE(asserts.Take().empty());

    const PokerHand queenShowing = PokerHandFrom("QS");
    own.CountStudQueenOfSpadesShowdowns(BagWithout({&own, &queenShowing}), queenShowing, 1, counts);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"!phOpponentShowing.ContainsCard(PokerCard(QueenRank,SpadesSuit))"}));
    own.CountStudShowdowns(bag, showing, 4, &better, &ties, &worse);
    EXPECT_EQ(better + ties + worse, 0);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shHoleCards <= 3"}));
    own.CountStudHighLowShowdowns(bag, showing, 0, counts);
    EXPECT_EQ(Sum(counts, 9), 0);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shHoleCards >= 1"}));
}

TEST(PokerStud, StraightWays)
{
    PokerAssertions asserts;
    long ways;
    i16 most;
    // One card to come: a ten or a five, four of each.
    PokerHandFrom("AS KH QD JC 2S 3H 4D").CountSevenCardStraightWays(&ways, &most);
    EXPECT_EQ(ways, 8);
    EXPECT_EQ(most, 2);
    // Two cards to come to 5-6-7-8: a four or a nine with any other rank, or both.
    PokerHandFrom("5S 6H 7D 8C KS KH").CountSevenCardStraightWays(&ways, &most);
    // Rank index i stands for value i + 1: the four is 3, the nine 8.
    auto left = [](int i) { return 4 - ((i >= 4 && i <= 7) ? 1 : i == 12 ? 2 : 0); };
    long expected = 0;
    for (int r = 0; r < 13; ++r)
        for (int s = r + 1; s < 13; ++s)
            if (r == 3 || s == 3 || r == 8 || s == 8)
                expected += left(r) * left(s);
    EXPECT_EQ(ways, expected);
    EXPECT_TRUE(asserts.Take().empty());
    PokerHandFrom("5S 6H 7D 8C KS KH QD").CountSixCardStraightWays(&ways, &most);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shSize <= 6"}));
}
