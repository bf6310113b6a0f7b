// Hold'em: the pocket classes over every starting hand, and the showdown and out counts against
// a plain enumeration of the unseen cards.
#include "PokerVariantSupport.h"

#include <map>
#include <set>
#include <tuple>

namespace {
i16 ClassOf(const char* cards) { return PokerHandFrom(cards).GetHoldemPocketStrength(); }
}  // namespace

// Walks all 52 * 51 / 2 = 1326 two-card hands and checks both how many fall in each class and that
// a class depends only on the two ranks and on whether the suits match.
TEST(PokerHoldem, ClassesOverEveryStartingHand)
{
    PokerAssertions asserts;
    long perClass[7] = {};
    std::map<std::tuple<int, int, bool>, std::set<i16>> byStartingHand;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b) {
            PokerHand hand;
            hand.AddCard(PokerCardOfIndex(a));
            hand.AddCard(PokerCardOfIndex(b));
            const i16 strength = hand.GetHoldemPocketStrength();
            ASSERT_GE(strength, 1);
            ASSERT_LE(strength, PokerHand::MAXTEXASHOLDEMHANDSTRENGTH);
            // The ASSERTs above leave the test before a class outside 1 to 6 could index past
            // perClass; slot 0 stays unused.
            ++perClass[strength];
            const int high = std::max(a / 4, b / 4);
            const int low = std::min(a / 4, b / 4);
            // The key reads index / 4 as the rank and index % 4 as the suit, so the six ways to
            // hold a given pair share one key and must share one class.
            byStartingHand[{high, low, a % 4 == b % 4}].insert(strength);
        }
    EXPECT_EQ(std::vector<long>(perClass + 1, perClass + 7), (std::vector<long>{312, 372, 214, 238, 124, 66}));
    // 13 pairs, 78 suited and 78 unsuited combinations of two ranks.
    EXPECT_EQ(byStartingHand.size(), 169u);
    for (const auto& [hand, classes] : byStartingHand)
        EXPECT_EQ(classes.size(), 1u) << std::get<0>(hand) << " " << std::get<1>(hand);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerHoldem, ClassEdgeRows)
{
    PokerAssertions asserts;
    // Neighbours on either side of a class change: sevens are 4 but sixes 3, and 9-8 unsuited is 4
    // while the higher but gapped T-8 is only 3.
    const std::pair<const char*, i16> rows[] = {
        {"AS 2H", 4}, {"KS 2H", 3}, {"QS JH", 5}, {"7S 7H", 4}, {"6S 6H", 3}, {"9S 8H", 4}, {"TS 8H", 3},
        {"JS 3H", 2}, {"7S 2H", 1}, {"5S 4S", 3}, {"4S 2S", 2}, {"QS QH", 6}, {"8S 8H", 4}, {"8S 7S", 4},
        {"9S 7S", 3}, {"KS 3S", 3}, {"6S 2H", 1}, {"7S 6H", 2}};
    for (const auto& [cards, strength] : rows)
        EXPECT_EQ(ClassOf(cards), strength) << cards;
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerHoldem, WeightsAreTheFixedShares)
{
    PokerAssertions asserts;
    // The shares also add up to 1326, but classes 2 and 3 weigh 420 and 166 here against 372 and
    // 214 in the count over every hand. The weights are a table of their own and cannot be derived
    // from that count.
    const double weights[] = {0.23529411764705882, 0.3167420814479638, 0.12518853695324283,
                              0.1794871794871795,  0.09351432880844646, 0.049773755656108594};
    const int shares[] = {312, 420, 166, 238, 124, 66};
    for (i16 s = 1; s <= 6; ++s) {
        EXPECT_EQ(PokerHand::GetHoldemStrengthWeight(s), weights[s - 1]) << s;
        EXPECT_EQ(PokerHand::GetHoldemStrengthWeight(s), shares[s - 1] / 1326.0) << s;
    }
    // Take hands over the reports so far and clears them, so the last check sees just the two
    // calls outside 1 to 6. Both still answer, with a weight of zero.
    EXPECT_TRUE(asserts.Take().empty());
    EXPECT_EQ(PokerHand::GetHoldemStrengthWeight(0), 0.0);
    EXPECT_EQ(PokerHand::GetHoldemStrengthWeight(7), 0.0);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shStrength>0", "shStrength<=MAXTEXASHOLDEMHANDSTRENGTH"}));
}

TEST(PokerHoldem, BadHoleCardsAreReported)
{
    PokerAssertions asserts;
    EXPECT_EQ(ClassOf("AS"), 4);  // the missing card counts nothing
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shSize == 2"}));
    ClassOf("BUG KS");
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"!ContainsCard(PokerCard(BugRank,BugSuit))"}));
    // The counts are not read after these calls; only the reported condition matters. A showdown
    // needs a widow of at least three cards.
    long better, ties, worse;
    PokerHandFrom("AS KS").CountHoldemShowdowns(PokerHandFrom("2H 3H"), &better, &ties, &worse, 0);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"phWidow.shSize >= 3"}));
    long a, b, c, d;
    // Outs need a card still to come, so a full widow of five is reported as well.
    PokerHandFrom("AS KS").CountHoldemOuts(PokerHandFrom("2H 3H 4H 5H 6H"), &a, &b, &c, &d);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"(phWidow.shSize == 3) || (phWidow.shSize == 4)"}));
}

TEST(PokerHoldem, OutsAddUpToTheUnseenCards)
{
    PokerAssertions asserts;
    long straight, category, within, none;
    // A nut flush draw with two overcards: nine spades and three tens reach a straight or better.
    PokerHandFrom("AS KS").CountHoldemOuts(PokerHandFrom("QS JS 2H"), &straight, &category, &within, &none);
    EXPECT_EQ(straight, 12);
    // The 12 above, plus three each of aces, kings, queens and jacks and the two remaining red or
    // black twos that are not spades: 12 + 12 + 2 = 26.
    EXPECT_EQ(category, 26);
    // The threes to nines outside spades, 7 * 3 = 21, leave the hand at no pair but replace the
    // two as its lowest card.
    EXPECT_EQ(within, 21);
    EXPECT_EQ(none, 0);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::vector<int> deck = SeededDeck(seed);
        const PokerHand hole = HandOfIndices(deck, 0, 2);
        for (size_t widowCards : {3u, 4u}) {
            hole.CountHoldemOuts(HandOfIndices(deck, 2, widowCards), &straight, &category, &within, &none);
            // 47 cards are unseen after a flop and 46 after a turn. The straight count is not a
            // fourth part of this sum, since its cards are already in category.
            EXPECT_EQ(category + within + none, static_cast<long>(47 - (widowCards - 3)));
            EXPECT_LE(straight, category);
        }
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerHoldem, RoyalBoardTiesEveryOpponent)
{
    PokerAssertions asserts;
    long better, ties, worse;
    PokerHandFrom("2H 3D").CountHoldemShowdowns(PokerHandFrom("TS JS QS KS AS"), &better, &ties, &worse, 0);
    EXPECT_EQ(better, 0);
    // Seven cards are known, so C(45, 2) = 990 opposing pairs remain, and each of them plays the
    // board.
    EXPECT_EQ(ties, 990);
    EXPECT_EQ(worse, 0);
    EXPECT_TRUE(asserts.Take().empty());
}

// The counts against every two unseen cards, by plain enumeration and the full routine, over
// flops, turns and rivers, with and without a class filter.
TEST(PokerHoldem, ShowdownsMatchPlainEnumeration)
{
    PokerAssertions asserts;
    for (unsigned seed = 0; seed < 200; ++seed) {
        const std::vector<int> deck = SeededDeck(1000 + seed);
        const PokerHand hole = HandOfIndices(deck, 0, 2);
        const PokerHand widow = HandOfIndices(deck, 2, 3 + seed % 3);
        // Every fourth seed cycles the filter through 0 to 6, the others use 0 for no filter. As
        // the widow size cycles by three, each class meets flops, turns and rivers within the 200
        // seeds.
        const i16 filter = static_cast<i16>(seed % 4 == 0 ? (seed / 4) % 7 : 0);
        const PokerHandValue own = StepsHigh(hole + widow);
        long expected[3] = {};
        ForEverySet(IndicesLeft({&hole, &widow}), 2, [&](const PokerHand& pair) {
            if (filter > 0 && pair.GetHoldemPocketStrength() != filter)
                return;
            const PokerHandValue theirs = StepsHigh(pair + widow);
            // Slot 0 counts the opposing pairs that beat this hand, so better and worse are seen
            // from the opponent's side.
            ++expected[theirs > own ? 0 : theirs == own ? 1 : 2];
        });
        long better, ties, worse;
        hole.CountHoldemShowdowns(widow, &better, &ties, &worse, filter);
        ASSERT_EQ((std::vector<long>{better, ties, worse}), (std::vector<long>(expected, expected + 3)))
            << "seed " << seed;
        if (filter == 0) {
            // Without a filter no pair may be lost: a flop leaves C(47, 2) = 1081, a river C(45,
            // 2) = 990.
            EXPECT_EQ(better + ties + worse, ChooseCount(52 - 2 - widow.shSize, 2));
        }
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerHoldem, ClassFilterCoversOnlyThatClass)
{
    PokerAssertions asserts;
    const PokerHand hole = PokerHandFrom("9S 9H");
    const PokerHand widow = PokerHandFrom("2C 7D QH");
    long better, ties, worse;
    hole.CountHoldemShowdowns(widow, &better, &ties, &worse, 6);
    // Queens and better left: three queens, four kings, four aces, so C(11, 2) pairs.
    EXPECT_EQ(better + ties + worse, 55);
    // Pairs with a queen, kings and aces beat the nines: 3 * 8 + 3 + 6 + 6 = 39 of the 55. The 16
    // ace-king hands do not.
    long expectedBetter = 0;
    ForEverySet(IndicesLeft({&hole, &widow}), 2, [&](const PokerHand& pair) {
        if (pair.GetHoldemPocketStrength() == 6 && StepsHigh(pair + widow) > StepsHigh(hole + widow))
            ++expectedBetter;
    });
    EXPECT_EQ(better, expectedBetter);
    EXPECT_TRUE(asserts.Take().empty());
}
