// Judging the cards turned: pairs, wild cards and their partners, the lone last card, streaks
// and bonuses of one player, the turn passing between two, and the end of grids and games.
#include "MemoryTestSupport.h"

namespace {

// Plays turns on hand-laid grids and checks what TurnUp reports against the counts the core keeps.
// TurnUp judges the second card and counts the match or miss at once, but the cards stay selected
// until RemoveSelection and ClearSelection are called, and the turn passes only with NextTurn. The
// fixture's Turn makes these calls in that order, while tests that look between the steps make
// them themselves. The score, statistics and peek tests at the end need no core and call the free
// functions directly.
TEST_F(MemoryRulesTest, AWildCardWithAPictureTurnsUpItsPartnerForOneMatch)
{
    Start(WildGrid(), 1);
    EXPECT_EQ(core.TurnUp(3).kind, MemoryTurn::First);
    const MemoryTurnResult result = core.TurnUp(0);
    EXPECT_EQ(result.kind, MemoryTurn::Match);
    // Cell 3 holds picture 4, whose other card lies seven cells on, in cell 10.
    EXPECT_EQ(result.partner, 10);
    EXPECT_EQ(core.Partner(), 10);
    core.RemoveSelection();
    core.ClearSelection();
    EXPECT_EQ(core.Matches(0), 1);
    // A match through a wild card takes three cards off the table but counts once: 16 - 3 = 13,
    // and the next one leaves 10.
    EXPECT_EQ(core.CardsOnTable(), 13);
    for (int cell : {0, 3, 10})
        EXPECT_FALSE(core.IsOnTable(cell)) << cell;
    // The wild card first: the picture after it finds its partner as well.
    EXPECT_EQ(Turn(15, 2).partner, 9);
    EXPECT_EQ(core.Matches(0), 2);
    EXPECT_EQ(core.CardsOnTable(), 10);
}

TEST_F(MemoryRulesTest, TwoWildCardsAreOneMatchWithoutAPartner)
{
    Start(WildGrid(), 1);
    const MemoryTurnResult result = Turn(0, 15);
    EXPECT_EQ(result.kind, MemoryTurn::Match);
    EXPECT_EQ(result.partner, -1);
    EXPECT_EQ(core.Matches(0), 1);
    EXPECT_EQ(core.CardsOnTable(), 14);
}

TEST_F(MemoryRulesTest, AWildCardLeftAloneLeavesWithoutAMatchAndEndsTheGame)
{
    Start(WildGrid(), 1);
    // Each picture with its partner; the first with the wild card in cell 0 and its partner.
    Turn(0, 1);
    // The turn above took cells 0, 1 and 8. These six pairs take twelve more cards, which leaves
    // only the wild card in cell 15.
    for (int cell = 2; cell < 8; ++cell)
        EXPECT_EQ(Turn(cell, cell + 7).kind, MemoryTurn::Match);
    EXPECT_EQ(core.CardsOnTable(), 1);
    EXPECT_FALSE(core.IsGameOver());
    // The last card needs no second one: a single TurnUp already gives the verdict. The game is
    // over only once that card has been removed, and the count stays at 1 + 6 = 7 matches.
    EXPECT_EQ(core.TurnUp(15).kind, MemoryTurn::Lone);
    core.RemoveSelection();
    core.ClearSelection();
    EXPECT_EQ(core.Matches(0), 7);
    EXPECT_TRUE(core.IsGameOver());
    // With one player the emptied grid ends the game, so it is not also reported as a cleared grid
    // waiting for the next.
    EXPECT_FALSE(core.IsGridCleared());
}

TEST_F(MemoryRulesTest, ThreeMatchesInARowMakeABonusAndAMissEndsTheStreak)
{
    Start(PlainGrid(), 1);
    struct Step {
        int a, b;
        MemoryTurn kind;
        bool bonus;
        i32 streak, bonuses;
    };
    // Streak and bonuses are the values after the turn. The third match in a row pays the bonus
    // and sets the streak back to 0, so matches four to six are needed for the next one. The miss
    // in the third step drops a streak of 2, which is why the first bonus comes only with cells 4
    // and 12.
    const Step steps[] = {
        {0, 8, MemoryTurn::Match, false, 1, 0}, {1, 9, MemoryTurn::Match, false, 2, 0},
        {2, 3, MemoryTurn::Miss, false, 0, 0},  {2, 10, MemoryTurn::Match, false, 1, 0},
        {3, 11, MemoryTurn::Match, false, 2, 0}, {4, 12, MemoryTurn::Match, true, 0, 1},
        {5, 13, MemoryTurn::Match, false, 1, 1}, {6, 14, MemoryTurn::Match, false, 2, 1},
        {7, 15, MemoryTurn::Match, true, 0, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.a << " " << s.b);
        const MemoryTurnResult result = Turn(s.a, s.b);
        EXPECT_EQ(result.kind, s.kind);
        EXPECT_EQ(result.bonus, s.bonus);
        EXPECT_EQ(core.Streak(), s.streak);
        EXPECT_EQ(core.Bonus(), s.bonuses);
        EXPECT_EQ(core.CurrentPlayer(), 0);
    }
    EXPECT_TRUE(core.IsGameOver());
    EXPECT_EQ(core.Misses(), 1);
    // 8 matches of 4 points, a miss of 2 and two bonuses of 6.
    EXPECT_EQ(core.OnePlayerScore(), 32 - 2 + 12);
}

TEST_F(MemoryRulesTest, AThirdCardWhileTwoAreUpIsRefused)
{
    Start(PlainGrid(), 1);
    // Pair leaves both cards selected, unlike Turn. The miss is counted when the second card is
    // judged, and the refused third card must not count another.
    Pair(0, 1);
    EXPECT_EQ(core.TurnUp(2).kind, MemoryTurn::Refused);
    EXPECT_EQ(core.First(), 0);
    EXPECT_EQ(core.Second(), 1);
    EXPECT_EQ(core.Misses(), 1);
}

TEST_F(MemoryRulesTest, TwoPlayersKeepTheTurnOnAMatchPassItOnAMissAndNeverStreak)
{
    Start(PlainGrid(2), 2);
    EXPECT_EQ(core.CurrentPlayer(), 0);
    Turn(0, 8);
    EXPECT_EQ(core.CurrentPlayer(), 0);
    Turn(1, 2);
    EXPECT_EQ(core.CurrentPlayer(), 1);
    // Player 1 takes the seven remaining pairs in a row, enough for two bonuses in a game of one
    // player; the bonus count must still be 0.
    for (int cell = 1; cell < 8; ++cell)
        Turn(cell, cell + 8);
    EXPECT_EQ(core.Matches(0), 1);
    EXPECT_EQ(core.Matches(1), 7);
    EXPECT_EQ(core.Bonus(), 0);
    // Here an empty grid does not end the game, because neither player has reached the target;
    // NextGrid deals a full one and the matches go on adding up.
    EXPECT_TRUE(core.IsGridCleared());
    EXPECT_FALSE(core.IsGameOver());
    core.NextGrid();
    EXPECT_EQ(core.GridNumber(), 2);
    EXPECT_EQ(core.CardsOnTable(), 16);
}

TEST_F(MemoryRulesTest, TwoPlayersEndWhenOneReachesTheTarget)
{
    for (int target : {0, 1, 2}) {
        SCOPED_TRACE(target);
        MemorySaveBlock block = PlainGrid(2);
        block.target = static_cast<u8>(target);
        // One match short of the target is the highest count a block may carry, since a block with
        // the target reached is refused. The pair in cells 0 and 8 then ends the game with 14
        // cards still on the table.
        block.matches[1] = MemoryTargetMatches(target) - 1;
        block.currentPlayer = 1;
        Start(block, 2);
        EXPECT_FALSE(core.IsGameOver());
        Turn(0, 8);
        EXPECT_TRUE(core.IsGameOver());
        EXPECT_EQ(core.Winner(), 1);
    }
}

TEST(MemoryScoreTest, OnePlayerScoresAndTheSheetsLines)
{
    struct Case {
        int grid, pictures;
        i32 matches, misses, bonus, score;
    };
    // In these rows a miss costs half of what a match earns and a bonus pays one and a half times
    // as much. The second grid with picture set 1 gives 10, 5 and 15: 12 * 10 - 7 * 5 + 3 * 15 =
    // 130.
    const Case cases[] = {
        {0, 0, 8, 20, 0, -4},    // w = 2
        {0, 0, 8, 0, 2, 22},
        {0, 3, 8, 5, 1, 64 - 20 + 12},
        {1, 1, 12, 7, 3, 120 - 35 + 45},
        {2, 3, 18, 40, 6, 360 - 400 + 180},
        {2, 0, 0, 3, 0, -21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid << " " << c.pictures);
        EXPECT_EQ(MemoryOnePlayerScore(c.grid, c.pictures, c.matches, c.misses, c.bonus), c.score);
    }
    const MemoryScoreSheet sheet = MakeMemoryScoreSheet(1, 1, 12, 7, 3);
    EXPECT_EQ(sheet.gridLabel, "6 x 4");
    EXPECT_EQ(sheet.matchPoints, "10");
    EXPECT_EQ(sheet.missPoints, "-5");
    EXPECT_EQ(sheet.bonusPoints, "15");
    EXPECT_EQ(sheet.matches.product, "120");
    EXPECT_EQ(sheet.bonuses.count, "3");
    EXPECT_EQ(sheet.bonuses.product, "45");
    EXPECT_EQ(sheet.misses.count, "7");
    EXPECT_EQ(sheet.misses.points, "-5");
    EXPECT_EQ(sheet.misses.product, "-35");
    EXPECT_EQ(sheet.total, "130");
    // No misses must read "0", without the minus sign the other products in this column carry.
    EXPECT_EQ(MakeMemoryScoreSheet(0, 0, 8, 0, 0).misses.product, "0");
}

TEST(MemoryScoreTest, StatisticsCountEveryScoreButANegativeOneIsNeverBest)
{
    u8 block[MEMORY_SETTINGS_SIZE];
    InitMemorySettings(block);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_PEEK), 1);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_PICTURES), 1);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_GRID), 0);
    RecordMemoryOnePlayerGame(block, -4);
    // The best score starts at 0 and a lower result does not replace it, while the total takes the
    // negative score in: -4 + 30 + 12 = 38.
    EXPECT_EQ(GetMemorySetting(block, MEMORY_ONE_BEST), 0);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_ONE_TOTAL), -4);
    RecordMemoryOnePlayerGame(block, 30);
    RecordMemoryOnePlayerGame(block, 12);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_ONE_PLAYED), 3);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_ONE_BEST), 30);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_ONE_TOTAL), 38);
    RecordMemoryTwoPlayerGame(block, true);
    RecordMemoryTwoPlayerGame(block, false);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_TWO_PLAYED), 2);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_TWO_WON), 1);
    ResetMemoryStatistics(block);
    EXPECT_EQ(GetMemorySetting(block, MEMORY_ONE_PLAYED), 0);
    // The reset clears the counts but leaves the player's options as they were.
    EXPECT_EQ(GetMemorySetting(block, MEMORY_PICTURES), 1);
}

TEST(MemoryScoreTest, PeekTimeFallsWithTheGridNumberAndEveryThirdGridBlacksOut)
{
    // The time drops by 60 ticks at each grid number divisible by 3, the same grids that black
    // out: 300 - 60 * (grid / 3) in whole numbers, so grid 8 gives 300 - 120 = 180.
    const i32 ticks[] = {300, 300, 240, 240, 240, 180, 180, 180, 120, 120, 120, 60, 60, 60};
    for (int grid = 1; grid <= 14; ++grid) {
        EXPECT_EQ(MemoryPeekTicks(grid), ticks[grid - 1]) << grid;
        EXPECT_EQ(IsMemoryBlackoutGrid(grid), grid % 3 == 0) << grid;
    }
}

}  // namespace
