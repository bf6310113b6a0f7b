// The deck of each grid, where its cards are dealt, the random draws of a new game in their
// order, and the shuffle's spread over the orders of a small deck.
#include "MemoryTestSupport.h"

#include "base/RandomNumbers.h"

#include <algorithm>
#include <cstdio>
#include <array>
#include <map>
#include <vector>

namespace {

// Checks the unshuffled deck by counting ranks, then replays a core's random draws through the
// same free functions and compares the two results card by card. Both sides take their numbers
// from one generator, so the table context is seeded before the core draws and seeded again before
// the replay. The shuffle is judged by statistics over many runs. The last test steps one core
// through three grids to follow the wild choice and the starting player.
TEST(MemoryDeckTest, EachGridHoldsPairsFromRankTwoAndTheWildCardsAtTheBack)
{
    struct Case {
        int cards;
        bool wild;
        int pairs;
    };
    // The two wild cards take the place of one pair, so the size stays the same: 16 cards are 8
    // pairs, or 7 pairs and 2 cards of rank 1.
    for (const Case& c : {Case{16, false, 8}, Case{16, true, 7}, Case{24, false, 12}, Case{24, true, 11},
                          Case{36, false, 18}, Case{36, true, 17}}) {
        SCOPED_TRACE(testing::Message() << c.cards << (c.wild ? " wild" : ""));
        const std::vector<i32> deck = BuildMemoryDeck(c.cards, c.wild);
        ASSERT_EQ(static_cast<int>(deck.size()), c.cards);
        for (int rank = 2; rank < 2 + c.pairs; ++rank)
            EXPECT_EQ(std::count(deck.begin(), deck.end(), rank), 2) << rank;
        EXPECT_EQ(std::count(deck.begin(), deck.end(), 1), c.wild ? 2 : 0);
        EXPECT_EQ(*std::max_element(deck.begin(), deck.end()), 1 + c.pairs);
        // Each card went to the front: the highest pair leads, the wild cards close.
        EXPECT_EQ(deck.front(), 1 + c.pairs);
        EXPECT_EQ(deck.back(), c.wild ? 1 : 2);
    }
}

TEST(MemoryDeckTest, ANewGameDrawsInOrderAndDealsDeckCardKIntoCellNMinusOneMinusK)
{
    for (int grid = 0; grid < MEMORY_NUM_GRID_SIZES; ++grid)
        for (i32 seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(testing::Message() << "grid " << grid << " seed " << seed);
            HeadlessTableContext context(MEMORY_GAME_ID, MEMORY_SETTINGS_SIZE, seed);
            MemoryCore core;
            MemoryOptions options;
            options.players = 2;
            options.grid = grid;
            core.NewGame(options);

            // The draws from here on must keep the order NewGame makes them in. The picture is
            // drawn only with wild cards, so a draw added, dropped or moved would shift the
            // shuffle and the starting player after it.
            context.Seed(seed);
            const bool wild = RandomRange(1, 10) < 5;
            const i32 picture = wild ? RandomRange(18, 19) : 0;
            std::vector<i32> deck = BuildMemoryDeck(memoryGrids[grid].cards, wild);
            ShuffleMemoryDeck(deck);
            const int starting = RandomBelow(2);

            EXPECT_EQ(core.GridHasWildCards(), wild);
            EXPECT_EQ(core.WildPicture(), picture);
            EXPECT_EQ(core.CurrentPlayer(), starting);
            MemorySaveBlock block;
            core.Save(block, 0);
            const int n = memoryGrids[grid].cards;
            for (int k = 0; k < n; ++k) {
                // The block keeps deck order while the cells run backwards: with 16 cards, deck
                // card 0 lies in cell 15 and deck card 15 in cell 0.
                EXPECT_EQ(core.Rank(n - 1 - k), deck[static_cast<size_t>(k)]) << k;
                EXPECT_EQ(block.ranks[k], deck[static_cast<size_t>(k)]) << k;
            }
            EXPECT_EQ(CheckMemorySaveBlock(block), nullptr);
        }
}

TEST(MemoryDeckTest, FourCardsShuffleUniformlyOverTheirTwentyFourOrders)
{
    HeadlessTableContext context(MEMORY_GAME_ID, MEMORY_SETTINGS_SIZE, 11);
    constexpr int kRuns = 100000;
    std::map<std::vector<i32>, int> seen;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<i32> deck = {0, 1, 2, 3};
        ShuffleMemoryDeck(deck);
        ++seen[deck];
    }
    // The sum below visits only the orders that came up, so an order never dealt would go
    // unnoticed there; this check has to come first.
    ASSERT_EQ(seen.size(), 24u);
    const double expected = kRuns / 24.0;
    double chiSquare = 0;
    for (const auto& [order, count] : seen)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 23 degrees of freedom: 49.73 is exceeded by chance once in a thousand.
    EXPECT_LT(chiSquare, 49.73);
    std::printf("shuffle of 4 cards, %d runs: chi-square %.2f over 24 orders\n", kRuns, chiSquare);
}

TEST_F(MemoryRulesTest, TheSecondGridKeepsTheFirstsWildChoiceAndTheOtherPlayerStarts)
{
    MemoryOptions options;
    options.players = 2;
    for (i32 seed = 1; seed <= 40; ++seed) {
        context.Seed(seed);
        core.NewGame(options);
        const bool first = core.GridHasWildCards();
        // HasWildCards answers for the grid to come and GridHasWildCards for the one on the table,
        // so it is read before each NextGrid.
        const bool next = core.HasWildCards();
        const int starting = core.StartingPlayer();
        EXPECT_EQ(next, first) << seed;
        core.NextGrid();
        EXPECT_EQ(core.GridHasWildCards(), first) << seed;
        EXPECT_EQ(core.StartingPlayer(), 1 - starting);
        EXPECT_EQ(core.CurrentPlayer(), 1 - starting);
        EXPECT_EQ(core.GridNumber(), 2);
        const bool third = core.HasWildCards();
        core.NextGrid();
        EXPECT_EQ(core.GridHasWildCards(), third) << seed;
    }
}

}  // namespace
