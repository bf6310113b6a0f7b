// The arcade games' rounds through their rule objects: a round ended before the first play
// scores the full time's bonus, the last regular round short of the threshold ends the game, at
// the threshold the extra round follows, the winning total wins it, and a quit ends the game.
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/rules/Zip.h"
#include "games/solitaire/core/SolArcade.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each game's round table: the last regular round short of the threshold ends the game, at
// the threshold the extra round follows, and the extra round at the winning total wins.
TEST_F(SolRulesTest, ArcadeRoundsEndTheGameBelowTheThresholdAndWinAtTheTotalInTheLastRound)
{
    struct Case {
        i32 id;
        i32 regular;
        i32 max;
        i32 threshold;
        i32 win;
        i32 bonus;
    };
    for (const Case& c : {Case{TRITOWERS_GAME_ID, 2, 3, 50000, 75000, 6000},
                          Case{ELEVENUP_GAME_ID, 2, 3, 80000, 120000, 9000},
                          Case{TAKETWO_GAME_ID, 2, 3, 80000, 120000, 6000},
                          Case{ZIP_GAME_ID, 3, 4, 30000, 40000, 900},
                          Case{FUN_GAME_ID, 3, 4, 120000, 160000, 4500}}) {
        SCOPED_TRACE(c.id);
        Make(c.id);
        for (i32 r = 1; r <= c.max; ++r) {
            Deal(static_cast<u32>(r));
            EXPECT_EQ(game->round, r);
            // An end before the first play: no score, the full time's bonus.
            if (r == c.regular)
                game->totalScore = c.threshold - c.bonus;
            if (r == c.max)
                game->totalScore = c.win - c.bonus - 1;
            const i32 expected = game->totalScore + c.bonus;
            game->EndRound(false);
            EXPECT_EQ(game->totalScore, expected);
            EXPECT_EQ(game->gameOver, r == c.max);
            EXPECT_FALSE(game->IsWon()) << "one short of the winning total";
            if (r == c.max) {
                EXPECT_EQ(game->round, c.max);
            }
            game->EndGame(false, false);
            delete game->standingsDialog;
            game->standingsDialog = nullptr;
        }
        Deal(9);
        EXPECT_EQ(game->round, 1) << "a new game";
        EXPECT_EQ(game->totalScore, 0);
        // One short of the threshold after the last regular round ends the game.
        for (i32 r = 1; r <= c.regular; ++r) {
            if (r > 1)
                Deal(static_cast<u32>(r));
            if (r == c.regular)
                game->totalScore = c.threshold - 1 - c.bonus;
            game->EndRound(false);
        }
        EXPECT_TRUE(game->gameOver);
        EXPECT_EQ(game->round, c.max);
        EXPECT_FALSE(game->IsWon());
        Deal(10);
        EXPECT_EQ(game->round, 1);
        // At the winning total in the last round the game is won, and the room celebrates.
        for (i32 r = 1; r <= c.max; ++r) {
            if (r > 1)
                Deal(static_cast<u32>(r));
            if (r == c.regular)
                game->totalScore = c.threshold;
            if (r == c.max)
                game->totalScore = c.win - c.bonus;
            table->pending.clear();
            game->EndRound(false);
        }
        EXPECT_TRUE(game->IsWon());
        ASSERT_FALSE(table->pending.empty());
        EXPECT_EQ(table->pending.back(), SOL_SCRIPT_CELEBRATE);
        // A quit in round 1 ends the game at once.
        Deal(11);
        EXPECT_EQ(game->round, 1);
        table->pending.clear();
        game->EndRound(true);
        EXPECT_TRUE(game->gameOver);
        EXPECT_EQ(game->round, c.max);
        EXPECT_EQ(game->totalScore, c.bonus);
        EXPECT_EQ(table->pending.back(), SOL_SCRIPT_END);
    }
}

}  // namespace
