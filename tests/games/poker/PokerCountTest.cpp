// The simulator's count lines over every hand of a deal.
#include "PokerTestSupport.h"

#include "games/poker/PokerCount.h"

#include <cstdlib>

namespace {
// Turns the literals into strings so that EXPECT_EQ compares whole vectors, where the order of the
// lines counts as well as their text.
std::vector<std::string> Lines(std::initializer_list<const char*> lines)
{
    return std::vector<std::string>(lines.begin(), lines.end());
}
}  // namespace

TEST(PokerCount, FiveCardHigh)
{
    // Must exist before the count starts, since its constructor clears the list and installs the
    // observer that Take() reads from at the end.
    PokerAssertions asserts;
    // The classes do not overlap: flush 5108 leaves out the 36 straight flushes and 4 royals, and
    // the kinds add up to 2598960.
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

TEST(PokerCount, FiveCardLowball)
{
    PokerAssertions asserts;
    // Straights and flushes fall into nopair here: 1302540 + 10200 + 5108 + 36 + 4 = 1317888.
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
    // One index for each pair rank: 6 suit pairs x 220 choices of side ranks x 64 suits = 84480.
    for (int i = 5; i <= 17; ++i)
        expected.push_back("index " + std::to_string(i) + " 84480");
    // Indices 0 to 28 already add up to 2598960, and 29, 30, 31 and -1 together do so again, so a
    // hand is counted in both groups and the total is not the sum of the lines.
    for (const char* line : {"index 18 57024", "index 19 47520", "index 20 19008", "index 21 38016",
                             "index 22 12672", "index 23 4224", "index 24 10200", "index 25 5108",
                             "index 26 3744", "index 27 624", "index 28 40", "index 29 111540",
                             "index 30 74124", "index 31 251984", "index -1 2161312", "total 2598960"})
        expected.emplace_back(line);
    EXPECT_EQ(CountPokerHands(PokerCountKind::Draw), expected);
    EXPECT_TRUE(asserts.Take().empty());
}

// All 133,784,560 seven-card hands take minutes even in a release build and far longer under
// the sanitizers: the count runs only when ZELBO_POKER_EXHAUSTIVE is set.
TEST(PokerCount, SevenCardHighExhaustive)
{
    // Only the variable's presence is tested, so setting it to 0 also runs the count.
    if (!std::getenv("ZELBO_POKER_EXHAUSTIVE"))
        GTEST_SKIP() << "set ZELBO_POKER_EXHAUSTIVE to count all seven-card hands";
    PokerAssertions asserts;
    // Fewer distinct values than the 7462 of five cards, because the best five of seven cannot be
    // very weak: seven unpaired cards with no straight are at least nine high, so 7-5-4-3-2 never
    // appears.
    EXPECT_EQ(CountPokerHands(PokerCountKind::Seven),
              Lines({"nopair 23294460", "pair 58627800", "fourflush 0", "twopair 31433400", "trips 6461620",
                     "straight 6180020", "dog 0", "tiger 0", "flush 4047644", "fullhouse 3473184",
                     "quads 224848", "straightflush 37260", "royal 4324", "dogflush 0", "tigerflush 0", "five 0",
                     "distinct 4824", "total 133784560"}));
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerCount, LookUpMatchesStepsOnSevenCardsExhaustive)
{
    if (!std::getenv("ZELBO_POKER_EXHAUSTIVE"))
        GTEST_SKIP() << "set ZELBO_POKER_EXHAUSTIVE to compare all seven-card hands";
    PokerAssertions asserts;
    // The argument is the number of cards in a hand, and a single disagreement between the two
    // routines fails the test.
    EXPECT_EQ(CountPokerLookUpMismatches(7), 0);
    EXPECT_TRUE(asserts.Take().empty());
}
