#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

// The points of a hand by who made trump, alone or not, and the tricks; scores capped at the
// target for the display and the end of the game.
TEST(EuchreScoring, HandPointsAndTheTarget)
{
    struct Case {
        int maker;
        bool alone;
        int southTricks;
        int scoresBefore[2];
        int target;  // the target choice's score
        int expected[2];
        bool over;
    };
    const Case cases[] = {
        {0, false, 3, {0, 0}, 0, {1, 0}, false},   // made it
        {2, false, 4, {0, 0}, 0, {1, 0}, false},
        {0, false, 5, {0, 0}, 0, {2, 0}, false},   // a march
        {0, true, 5, {0, 0}, 0, {4, 0}, false},    // a lone march
        {0, true, 3, {0, 0}, 0, {1, 0}, false},    // a lone maker's three tricks
        {0, true, 4, {0, 0}, 0, {1, 0}, false},
        {1, false, 3, {0, 0}, 0, {2, 0}, false},   // the makers euchred
        {1, true, 4, {0, 0}, 0, {2, 0}, false},
        {1, false, 5, {0, 0}, 0, {2, 0}, false},   // the defenders' five tricks
        {3, false, 2, {0, 0}, 0, {0, 1}, false},
        {0, false, 2, {0, 0}, 0, {0, 2}, false},
        {0, true, 5, {4, 0}, 0, {5, 0}, true},     // needing 1, scoring 4, shows 5
        {1, false, 0, {0, 4}, 0, {0, 5}, true},
        {0, false, 3, {4, 3}, 1, {5, 3}, false},   // target 7
        {0, false, 3, {6, 3}, 1, {7, 3}, true},
        {0, true, 5, {9, 3}, 2, {10, 3}, true},    // target 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maker " << c.maker << " tricks " << c.southTricks);
        EuchreTable table;
        SetEuchreSetting(table.context.Settings(), EUCHRE_TARGET, c.target);
        RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
        EuchreGame& game = table.game;
        for (int seat = 0; seat < 4; ++seat)
            game.players[seat].score = c.scoresBefore[seat % 2];
        game.maker = c.maker;
        game.alone = c.alone;
        game.players[0].tricks = c.southTricks;
        game.players[1].tricks = 5 - c.southTricks;
        RunEuchreState(game, table.host, EUCHRE_SCORE_HAND);
        const int target = game.GetTargetScore();
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(game.players[seat].GetScore(target), c.expected[seat % 2]) << seat;
        EXPECT_EQ(game.gameOver, c.over);
        const bool southWon = c.over && c.expected[0] == target;
        EXPECT_EQ(table.host.nextState, southWon ? EUCHRE_WIN : EUCHRE_STANDINGS);
    }
}

TEST(EuchreScoring, BadTargetPlaysToFive)
{
    EuchreTable table;
    SetEuchreSetting(table.context.Settings(), EUCHRE_TARGET, 9);
    RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
    table.game.maker = 0;
    table.game.players[0].tricks = 3;
    table.game.players[1].tricks = 2;
    RunEuchreState(table.game, table.host, EUCHRE_SCORE_HAND);
    EXPECT_FALSE(table.game.gameOver);
    EXPECT_EQ(table.game.GetTargetScore(), 5);
}

// The end of a game books a game played, and a win when South's side reached the target.
TEST(EuchreScoring, EndGameBooksTheStatistics)
{
    for (int winner : {0, 1}) {
        EuchreTable table;
        RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
        table.game.players[winner].score = table.game.players[winner + 2].score = 5;
        table.game.gameOver = true;
        RunEuchreState(table.game, table.host, EUCHRE_END_GAME);
        EXPECT_EQ(GetEuchreSetting(table.context.Settings(), EUCHRE_GAMES_PLAYED), 1);
        EXPECT_EQ(GetEuchreSetting(table.context.Settings(), EUCHRE_GAMES_WON), winner == 0 ? 1 : 0);
        EXPECT_EQ(table.context.saves, 1);
        EXPECT_TRUE(table.game.newGamePending);
    }
}
