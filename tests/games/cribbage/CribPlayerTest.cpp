// Scores and pegs: the holes of both tracks, the leapfrogging pegs, a restored score, the end
// at 121 and the skunks.
#include "games/cribbage/CribPlayer.h"

#include <gtest/gtest.h>

namespace {

// Exercises CribPlayer's scoring and peg movement together with the hole lookups GetCribHole and
// GetCribStartHole. The fixture sets two players on opposite tracks, and a score moves in two
// steps: AddScore changes the number, then MovePeg carries a peg to the hole that matches it.
// PlacePeg is the other way in, setting a peg from a score that was stored without a move.
class CribPegs : public ::testing::Test {
protected:
    // Player 0 on track side 1 (the default), so player 1 pegs on track 0.
    void SetUp() override
    {
        south.Init(0, 1);
        north.Init(1, 1);
        south.ResetForNewGame(false, 1);
        north.ResetForNewGame(false, 1);
    }
    void Score(CribPlayer& player, int points)
    {
        player.AddScore(points);
        player.MovePeg();
    }
    CribPlayer south;
    CribPlayer north;
};

TEST_F(CribPegs, HolesOfBothTracks)
{
    struct Case {
        int track, hole, x, y;
    };
    // The straights and bends are sampled on both tracks. Hole 121 is expected at the same place
    // on both, since the tracks end in one shared winning hole.
    for (const Case& c : {Case{0, 1, 507, 323}, Case{0, 27, 507, 115}, Case{1, 27, 495, 116}, Case{0, 36, 507, 43},
                          Case{0, 37, 510, 34}, Case{1, 40, 532, 1}, Case{0, 45, 571, 43}, Case{1, 47, 583, 61},
                          Case{0, 81, 571, 333}, Case{1, 83, 559, 358}, Case{0, 85, 546, 333}, Case{0, 119, 546, 60},
                          Case{1, 119, 534, 61}, Case{0, 120, 546, 53}, Case{0, 121, 539, 33}, Case{1, 121, 539, 33}}) {
        EXPECT_EQ(GetCribHole(c.track, c.hole), (CribHole{c.x, c.y})) << c.track << " " << c.hole;
    }
    // Every score moves the peg to its hole of the player's track; the tracks stand apart.
    for (int score = 1; score <= 121; ++score) {
        // A new player for each score makes every move the first one, so the peg that lands is peg
        // 0. Its value is the hole less one: a score of 9 leaves 8.
        CribPlayer player;
        player.Init(0, 0);
        player.ResetForNewGame(false, 0);
        player.AddScore(score);
        player.MovePeg();
        EXPECT_EQ(player.Peg(0).place, GetCribHole(0, score));
        EXPECT_EQ(player.Peg(0).value, score - 1);
        if (score < 121) {
            EXPECT_NE(GetCribHole(0, score), GetCribHole(1, score)) << score;
        }
    }
    EXPECT_EQ(south.GetTrackSide(), 1);
    EXPECT_EQ(north.GetTrackSide(), 0);
}

TEST_F(CribPegs, TheBackPegJumpsOverTheFrontOne)
{
    EXPECT_EQ(south.Peg(0).place, GetCribStartHole(1, 0));
    EXPECT_EQ(south.Peg(1).place, (CribHole{495, 347}));
    Score(south, 4);
    EXPECT_EQ(south.Peg(0).place, GetCribHole(1, 4));
    EXPECT_EQ(south.Peg(1).place, GetCribStartHole(1, 1));
    // Peg 1 is the back peg now, so it passes peg 0 and lands on 4 + 3 = 7 while peg 0 stays on 4.
    // The next score sends peg 0 to 9, and GetCurPeg then names peg 1 as the one to move.
    Score(south, 3);
    EXPECT_EQ(south.Peg(1).place, GetCribHole(1, 7));
    EXPECT_EQ(south.Peg(0).place, GetCribHole(1, 4));
    Score(south, 2);
    EXPECT_EQ(south.Peg(0).place, GetCribHole(1, 9));
    EXPECT_EQ(south.Peg(0).value, 8);
    EXPECT_EQ(south.GetCurPeg(), 1);
}

TEST_F(CribPegs, ARestoredScoreOfOneShowsPegZeroInHoleOne)
{
    // SetScore alone moves no peg. A peg value of 0 fits both the start hole and hole 1, so the
    // score has to decide: 1 puts peg 0 in hole 1, while north's 0 leaves it at the start.
    south.SetScore(1);
    south.PlacePeg(0);
    south.PlacePeg(1);
    EXPECT_EQ(south.Peg(0).place, GetCribHole(1, 1));
    EXPECT_EQ(south.Peg(1).place, GetCribStartHole(1, 1));
    north.PlacePeg(0);
    EXPECT_EQ(north.Peg(0).place, GetCribStartHole(0, 0));
}

TEST_F(CribPegs, TheScoreStopsAtTheWinningHole)
{
    // 119 + 5 would be 124; the score is held at 121, which is also what counts as won.
    south.SetScore(119);
    south.AddScore(5);
    EXPECT_EQ(south.GetScore(), 121);
    EXPECT_TRUE(south.HasWon());
    south.MovePeg();
    EXPECT_EQ(south.Peg(0).place, (CribHole{539, 33}));
    EXPECT_EQ(CribSkunkLevel(60), 2);
    EXPECT_EQ(CribSkunkLevel(61), 1);
    EXPECT_EQ(CribSkunkLevel(90), 1);
    EXPECT_EQ(CribSkunkLevel(91), 0);
}

TEST_F(CribPegs, TheHigherCribIndexMovesFirst)
{
    // The same two indices are stored in both orders, and the first pass card is 4 each time,
    // whichever field holds it.
    south.cribPassCard1 = 4;
    south.cribPassCard2 = 1;
    EXPECT_EQ(south.GetCribPassCard(1), 4);
    EXPECT_EQ(south.GetCribPassCard(2), 1);
    south.cribPassCard1 = 1;
    south.cribPassCard2 = 4;
    EXPECT_EQ(south.GetCribPassCard(1), 4);
}

}  // namespace
