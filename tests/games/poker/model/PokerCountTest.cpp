// The simulator's count lines over every hand of a deal.
#include "games/poker/PokerTestSupport.h"

#include "games/poker/model/PokerCount.h"

#include <cstdlib>
#include <iterator>
#include <random>

namespace {
std::vector<std::string> Lines(std::initializer_list<const char*> lines)
{
    return std::vector<std::string>(lines.begin(), lines.end());
}
}  // namespace

TEST(PokerCount, FiveCardHigh)
{
    PokerAssertions asserts;
    EXPECT_EQ(CountPokerHands(PokerCountKind::Five),
              Lines({"nopair 1302540", "pair 1098240", "fourflush 0", "twopair 123552", "trips 54912",
                     "straight 10200", "dog 0", "tiger 0", "flush 5108", "fullhouse 3744", "quads 624",
                     "straightflush 36", "royal 4", "dogflush 0", "tigerflush 0", "five 0", "distinct 7462",
                     "total 2598960"}));
    EXPECT_TRUE(asserts.Take().empty());
}

// The lookup tables answer exactly as the full routine on every five-card hand.
TEST(PokerCount, LookUpMatchesStepsOnFiveCards)
{
    PokerAssertions asserts;
    EXPECT_EQ(CountPokerLookUpMismatches(5), 0);
    EXPECT_TRUE(asserts.Take().empty());
}

// Five to seven cards the lookup must leave to the steps or answer as they do: a card held twice
// (in a flush suit, or the fifth of a rank), jokers, unset and half-paired cards. The values and
// the assertions reported are the same either way.
TEST(PokerCount, LookUpMatchesStepsOnOddHands)
{
    // Spades two to ten and the four aces: cards drawn from these repeat, make flushes and
    // five aces; beside them any byte a card can hold that is not a natural card.
    std::vector<u8> crowded = {0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x4C, 0x3C, 0x2C, 0x1C};
    const u8 odd[] = {0x5D, 0x6E, 0xFF, 0x4D, 0x1E, 0x5C, 0x0C, 0x4F};
    std::mt19937 random(83);
    PokerAssertions asserts;
    long compared = 0;
    for (int round = 0; round < 60000; ++round) {
        PokerHand hand;
        const int size = 5 + static_cast<int>(random() % 3);
        for (int i = 0; i < size; ++i) {
            PokerCard card;
            if (round % 2 == 0)
                card.SetSuitAndRank(crowded[random() % crowded.size()]);
            else if (random() % 12 == 0)
                card.SetSuitAndRank(odd[random() % std::size(odd)]);
            else
                card = PokerCardFrom(std::string(1, "23456789TJQKA"[random() % 13]) + "SHDC"[random() % 4]);
            hand.AddCard(card);
        }
        asserts.Take();
        PokerHandValue looked;
        hand.Evaluate(looked, true, true, true, true, false, false, false);
        const std::vector<std::string> lookedAsserts = asserts.Take();
        PokerHandValue stepped;
        hand.EvaluateBySteps(stepped, true, true, true, true, false, false, false);
        ASSERT_EQ(asserts.Take(), lookedAsserts) << "round " << round;
        ASSERT_EQ(looked.ucCategoryAndStrength, stepped.ucCategoryAndStrength) << "round " << round;
        ASSERT_EQ(looked.usKickers, stepped.usKickers) << "round " << round;
        ++compared;
    }
    EXPECT_EQ(compared, 60000);
}

TEST(PokerCount, FiveCardLowball)
{
    PokerAssertions asserts;
    EXPECT_EQ(CountPokerHands(PokerCountKind::Low),
              Lines({"nopair 1317888", "pair 1098240", "fourflush 0", "twopair 123552", "trips 54912",
                     "straight 0", "dog 0", "tiger 0", "flush 0", "fullhouse 3744", "quads 624",
                     "straightflush 0", "royal 0", "dogflush 0", "tigerflush 0", "five 0", "distinct 6175",
                     "total 2598960"}));
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerCount, DrawIndices)
{
    PokerAssertions asserts;
    std::vector<std::string> expected = {"index 0 123420", "index 1 127500", "index 2 213180", "index 3 335580",
                                         "index 4 502860"};
    for (int i = 5; i <= 17; ++i)
        expected.push_back("index " + std::to_string(i) + " 84480");
    for (const char* line : {"index 18 57024", "index 19 47520", "index 20 19008", "index 21 38016",
                             "index 22 12672", "index 23 4224", "index 24 10200", "index 25 5108",
                             "index 26 3744", "index 27 624", "index 28 40", "index 29 111540",
                             "index 30 74124", "index 31 251984", "index -1 2161312", "total 2598960"})
        expected.emplace_back(line);
    EXPECT_EQ(CountPokerHands(PokerCountKind::Draw), expected);
    EXPECT_TRUE(asserts.Take().empty());
}

// All 133,784,560 seven-card hands take minutes even optimised and far longer under the
// sanitizers: these run only when ZELBO_POKER_EXHAUSTIVE is set, which the test labelled
// exhaustive of an optimised build does (tests/games/poker/model/extra.cmake).
TEST(PokerCount, SevenCardHighExhaustive)
{
    if (!std::getenv("ZELBO_POKER_EXHAUSTIVE"))
        GTEST_SKIP() << "set ZELBO_POKER_EXHAUSTIVE to count all seven-card hands";
    PokerAssertions asserts;
    EXPECT_EQ(CountPokerHands(PokerCountKind::Seven),
              Lines({"nopair 23294460", "pair 58627800", "fourflush 0", "twopair 31433400", "trips 6461620",
                     "straight 6180020", "dog 0", "tiger 0", "flush 4047644", "fullhouse 3473184",
                     "quads 224848", "straightflush 37260", "royal 4324", "dogflush 0", "tigerflush 0", "five 0",
                     "distinct 4824", "total 133784560"}));
    EXPECT_TRUE(asserts.Take().empty());
}

// The lookup answers exactly as the full routine on every hand of six and of seven cards.
TEST(PokerCount, LookUpMatchesStepsOnSixAndSevenCardsExhaustive)
{
    if (!std::getenv("ZELBO_POKER_EXHAUSTIVE"))
        GTEST_SKIP() << "set ZELBO_POKER_EXHAUSTIVE to compare all six- and seven-card hands";
    PokerAssertions asserts;
    EXPECT_EQ(CountPokerLookUpMismatches(6), 0);
    EXPECT_EQ(CountPokerLookUpMismatches(7), 0);
    EXPECT_TRUE(asserts.Take().empty());
}
