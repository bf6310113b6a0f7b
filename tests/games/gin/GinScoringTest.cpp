/*
 * Deals named hands to a Gin table, has one seat knock with the up card, and checks what the table
 * makes of it: whether the knock stands, what the winner scores, which remark goes with it, and
 * when a game or match ends. DealGinHands sets cards and dealer, KnockWithUpCard plays the turn,
 * and PrepareScoring followed by ScoreHand puts the result on the players, where the tests read
 * it. The match end and statistics tests play no cards and write the players' totals directly. The
 * loops that score hands reuse one table, so they reset its match and game figures for each case.
 */
#include "GinTableSupport.h"

#include <gtest/gtest.h>

namespace {

// One knock and its expected outcome. When stands is false the loop moves on before the scoring,
// so a winner of -1 never serves as a seat index and the fields after it go unread.
struct KnockCase {
    const char* what;
    u8 variant;
    i32 knocker;
    const char* hand0;
    const char* hand1;
    const char* up;  // taken by the knocker and discarded again as the knock
    bool stands;
    i32 winner;
    // The winner's whole score for the hand, bonus included: 9 undercutting 12 gives 25 + 3 = 28,
    // and gin against KS QC KC gives 25 + 30 = 55.
    i32 handTotal;
    // The share of handTotal that a spade up card adds in variant 2: the 55 for gin becomes 110,
    // of which 55 stands here.
    i32 spadeDouble;
    i32 remark;
};

// Seat 0 holds spades and clubs runs, seat 1 diamonds and hearts runs; the lone cards are
// chosen so that nothing lays off unless a case says so.
const KnockCase knockCases[] = {
    {"8 against 8 is an undercut", 1, 0, "AS 2S 3S 4C 5C 6C 7C AH 2C 5D", "AD 2D 3D 4D 4H 5H 6H 7H 8H 8D", "KD",
     true, 1, 25, 0, 2192},
    {"gin against 30", 1, 0, "AS 2S 3S 4C 5C 6C 7C 8S 9S 10S", "AD 2D 3D 4H 5H 6H 7H KS QC KC", "KD", true, 0,
     55, 0, 2251},
    {"gin against 30 with a spade up card in variant 2", 2, 0, "AS 2S 3S 4C 5C 6C 7C 8S 9S 10S",
     "AD 2D 3D 4H 5H 6H 7H KS QC KC", "JS", true, 0, 110, 55, 2251},
    {"12 over a limit of 10 against 15 is refused", 1, 0, "AS 2S 3S 4C 5C 6C 7C AH 2C 9H",
     "AD 2D 3D 4D 4H 5H 6H 7H KS 5S", "KD", false, -1, 0, 0, -1},
    {"12 over a limit of 10 against 9 stands as an undercut", 1, 0, "AS 2S 3S 4C 5C 6C 7C AH 2C 9H",
     "AD 2D 3D 4D 4H 5H 6H 7H 8D AC", "KD", true, 1, 28, 0, 2192},
    {"12 over a limit of 10 against as much stands as an undercut", 1, 0, "AS 2S 3S 4C 5C 6C 7C AH 2C 9H",
     "AD 2D 3D 4D 4H 5H 6H 7H 10D 2H", "KD", true, 1, 25, 0, 2192},
    {"the human wins by less than 4", 1, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D 2H",
     "KD", true, 0, 1, 0, 1019},
    {"the human wins by 4 to 20", 1, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D 9H", "KD",
     true, 0, 8, 0, 2251},
    {"the human wins by over 20", 1, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H KS QC KC 9H", "KD",
     true, 0, 38, 0, 1017},
    {"the computer wins by less than 4", 1, 1, "AS 2S 3S 4C 5C 6C 8S 9S 10S 2C", "AD 2D 3D 4H 5H 6H 8D 9D 10D AC",
     "KD", true, 1, 1, 0, 1018},
    {"the computer wins by 4 to 20", 1, 1, "AS 2S 3S 4C 5C 6C 8S 9S 10S 9C", "AD 2D 3D 4H 5H 6H 8D 9D 10D AC",
     "KD", true, 1, 8, 0, 2250},
    {"the computer wins by over 20", 1, 1, "AS 2S 3S 4C 5C 6C KH QH 9H KD", "AD 2D 3D 4H 5H 6H 8D 9D 10D AC", "QS",
     true, 1, 38, 0, 1016},
    {"the computer goes gin", 1, 1, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D JD", "KS", true,
     1, 26, 0, 2189},
    {"the human undercuts the computer", 1, 1, "AS 2S 3S 4C 5C 6C 8S 9S 10S 2C", "AD 2D 3D 4H 5H 6H 8D 9D 10D 9H",
     "KD", true, 0, 32, 0, 2191},
};

TEST_F(GinTableTest, KnocksAreCheckedAndScored)
{
    for (const KnockCase& c : knockCases) {
        SCOPED_TRACE(c.what);
        SetVariant(c.variant);
        // Figures left by the case before would add up: gameScore equals a single handTotal, and
        // boxes equals 1, only from a zero start.
        table.NewMatch();
        table.ResetGameScores();
        // The seat that did not deal moves first, so the knocker's opponent has to be the dealer.
        DealGinHands(table, 1 - c.knocker, c.hand0, c.hand1, c.up);
        ASSERT_EQ(table.CurrentSeat(), c.knocker);
        ASSERT_EQ(KnockWithUpCard(table), c.stands);
        if (!c.stands) {
            EXPECT_FALSE(table.IsKnocked());
            EXPECT_EQ(table.KnockerHand(), nullptr);
            // A refused knock leaves no knocker, yet the cards of that hand now count as known.
            // Seat 0 can be named outright because it is the knocker in the one refused case.
            EXPECT_EQ(GinListText(table.KnownCards()), GinListText(table.Player(0).hand.Cards()));
            continue;
        }
        table.PrepareScoring();
        const GinRemark remark = table.ScoreHand();
        const GinPlayer& winner = table.Player(c.winner);
        const GinPlayer& loser = table.Player(1 - c.winner);
        EXPECT_EQ(winner.wonHand, 1);
        EXPECT_EQ(loser.wonHand, 0);
        EXPECT_EQ(winner.handTotal, c.handTotal);
        EXPECT_EQ(winner.spadeDouble, c.spadeDouble);
        EXPECT_EQ(winner.gameScore, c.handTotal);
        EXPECT_EQ(winner.boxes, 1);
        EXPECT_EQ(loser.handTotal, 0);
        // Whoever wins the hand is the dealer once ScoreHand returns.
        EXPECT_EQ(table.Dealer(), c.winner);
        EXPECT_EQ(remark.situation, c.remark);
    }
}

TEST_F(GinTableTest, UndercutAndGinRemarksCarryTheirAlternativesAndWeights)
{
    // The 8 against 8 deal of the first knock case. Equal counts leave no points from the
    // difference, so the undercut bonus of 25 is seat 1's whole score.
    DealGinHands(table, 1, "AS 2S 3S 4C 5C 6C 7C AH 2C 5D", "AD 2D 3D 4D 4H 5H 6H 7H 8H 8D", "KD");
    ASSERT_TRUE(KnockWithUpCard(table));
    table.PrepareScoring();
    const GinRemark remark = table.ScoreHand();
    EXPECT_EQ(remark.alternative, 1000);
    EXPECT_DOUBLE_EQ(remark.alternativeProbability, 0.5);
    EXPECT_DOUBLE_EQ(remark.importance, 0.5);
    EXPECT_EQ(table.Player(1).undercutBonus, 25);
    EXPECT_EQ(table.Player(1).handPoints, 0);
}

TEST_F(GinTableTest, VariantTwoTakesTheKnockLimitFromTheUpCard)
{
    // An ace allows gin only (limit 0), a 7 allows 7, and a ten or a king stops at 10. Both hands
    // below leave these four cards out, since DealGinHands insists on 21 different cards.
    const std::pair<const char*, i32> limits[] = {{"AD", 0}, {"7D", 7}, {"KD", 10}, {"10C", 10}};
    for (const auto& [up, limit] : limits) {
        SCOPED_TRACE(up);
        SetVariant(2);
        DealGinHands(table, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "2D 3D 4H 5H 6H 8D 9D 10D 2H 9H", up);
        EXPECT_EQ(table.KnockLimit(), limit);
        // The same cards under variant 1 give 10 whatever the up card, so the differences above
        // come from the variant alone.
        SetVariant(1);
        DealGinHands(table, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "2D 3D 4H 5H 6H 8D 9D 10D 2H 9H", up);
        EXPECT_EQ(table.KnockLimit(), 10);
    }
}

// A game ended by one hand of `points` for seat 0, the loser holding `loserBoxes` boxes.
struct GameEndCase {
    // Scores and boxes as they stand before the hand, which adds 55 points and one box to seat 0.
    i32 scoreBefore0;
    i32 scoreBefore1;
    i32 boxes0;
    i32 boxes1;
    i32 gameTotal;
    i32 shutout;
};

TEST_F(GinTableTest, GameEndBonusesAndShutout)
{
    const GameEndCase cases[] = {
        // 45 + 55 = 100 against 0 with no box: 100 + 100 bonus + 200 shutout + 3 boxes × 25.
        {45, 0, 2, 0, 100 + 100 + 200 + 75, 200},
        // Against 30 with two boxes: (100 - 30) + 100 + (3 - 2) × 25.
        {45, 30, 2, 2, 70 + 100 + 25, 0},
    };
    for (const GameEndCase& c : cases) {
        table.NewMatch();
        table.ResetGameScores();
        // Seat 0 goes gin against 30 for 25 + 30 = 55, which brings its 45 to exactly 100, enough
        // to end the game.
        DealGinHands(table, 1, "AS 2S 3S 4C 5C 6C 7C 8S 9S 10S", "AD 2D 3D 4H 5H 6H 7H KS QC KC", "KD");
        // Set after the resets, which would clear them, and before the knock, so that ScoreHand
        // adds to them.
        table.Player(0).gameScore = c.scoreBefore0;
        table.Player(1).gameScore = c.scoreBefore1;
        table.Player(0).boxes = c.boxes0;
        table.Player(1).boxes = c.boxes1;
        ASSERT_TRUE(KnockWithUpCard(table));
        table.PrepareScoring();
        table.ScoreHand();
        ASSERT_TRUE(table.IsGameOver());
        EXPECT_EQ(table.GameWinner(), 0);
        EXPECT_EQ(table.Player(0).gameBonus, 100);
        EXPECT_EQ(table.Player(0).shutoutBonus, c.shutout);
        EXPECT_EQ(table.Player(0).gameTotal, c.gameTotal);
        EXPECT_EQ(table.Player(0).matchTotal, c.gameTotal);
        EXPECT_EQ(table.Player(0).gamesWon, 1);
        // The loser keeps a figure for its own boxes, 2 x 25 = 50 in the second case, while the
        // winner's gameTotal counts only the difference in boxes.
        EXPECT_EQ(table.Player(1).boxBonus, c.boxes1 * 25);
    }
}

TEST_F(GinTableTest, MatchEndsAfterItsGamesOrAtItsTarget)
{
    GinGameSettings s = table.Settings();
    s.matchKind = GIN_MATCH_GAMES;
    s.games = 5;
    table.StoreSettings(s);
    // 1 + 3 = 4 games leave the match of 5 open, and a second win for seat 0 completes it. Seat 1
    // then leads 3 games to 2, but the winner goes by matchTotal, and 900 each makes a tie.
    table.Player(0).gamesWon = 1;
    table.Player(1).gamesWon = 3;
    table.Player(1).matchTotal = 900;
    EXPECT_FALSE(table.IsMatchOver());
    table.Player(0).gamesWon = 2;
    table.Player(0).matchTotal = 900;
    EXPECT_TRUE(table.IsMatchOver());
    EXPECT_EQ(table.MatchWinner(), -1);  // a tie is nobody's match

    // Five games are still on the books, yet a points match runs on until a total reaches the
    // target: 499 is short, 500 ends it.
    s.matchKind = GIN_MATCH_POINTS;
    table.StoreSettings(s);
    table.Player(0).matchTotal = 499;
    table.Player(1).matchTotal = 200;
    EXPECT_FALSE(table.IsMatchOver());
    table.Player(0).matchTotal = 500;
    EXPECT_TRUE(table.IsMatchOver());
    EXPECT_EQ(table.MatchWinner(), 0);
}

TEST_F(GinTableTest, StatisticsCountScoredHandsAndTheNamedMatchWinner)
{
    table.Player(0).handTotal = 20;
    // The argument tells whether the hand also ended the match. Each call counts one hand and
    // saves once, so two calls give an average of (20 + 40) / 2 = 30 and two saves.
    table.RecordStatistics(false);
    table.Player(0).handTotal = 40;
    table.Player(0).matchTotal = 300;
    table.Player(1).matchTotal = 520;  // seat 1 won the match even if seat 0 won the last game
    table.RecordStatistics(true);
    GinGameSettings s = table.Settings();
    EXPECT_EQ(s.handsPlayed, 2);
    EXPECT_EQ(s.averageHand, 30);
    EXPECT_EQ(s.bestHand, 40);
    EXPECT_EQ(s.matchesPlayed, 1);
    EXPECT_EQ(s.matchesWon, 0);
    EXPECT_EQ(context.saves, 2);
}

}  // namespace
