// A finished game counts once as a win and once as a loss at most, shows its result at the bottom
// of the table and offers New Deal, Same Deal or Cancel; the blackjack count and the play time.
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/support/SolTestGame.h"
#include "support/TextFit.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SolEndTest : public SolCoreTest {
protected:
    // A dialog still open is cancelled, and a tick run, while the game and table exist; the base
    // class teardown comes last.
    void TearDown() override
    {
        if (game && game->newGameDialog)
            game->newGameDialog->OnButtonClicked(SolNewGameDialog::kCancel);
        Ticks(1);
        SolCoreTest::TearDown();
    }
    // The room's end state: the game was found over.
    void EndFound(SolTestGame& g, bool offer = false)
    {
        // AfterMove has to find the end first, because EndGame on a game still in play gives it
        // up. A failed assertion leaves only this helper, not the calling test.
        g.AfterMove();
        ASSERT_TRUE(g.gameOver);
        g.EndGame(false, offer);
    }
    // Both are needed: a game without moves is not over while the stock still offers cards.
    void Stick(SolTestGame& g)
    {
        g.stock->SetSize(0);
        g.movesLeft = false;
    }
    bool Shown() { return game->scoreDisplay && game->scoreDisplay->IsVisible(); }
    // Returns one line per fault, gathered from the text check and from the 640 by 480 table
    // bounds, so an empty list means tidy and a failure prints what is wrong.
    std::vector<std::string> Untidy(SolScoreDisplay& display)
    {
        std::vector<std::string> found;
        for (vekText* text : {display.resultTitle, display.scoreLine, display.detailLine}) {
            const Rect r = textfit::CheckText(text, &found);
            if (r.left < 0 || r.right > 640 || r.bottom > 480)
                found.push_back(textfit::Describe(text) + " leaves the table");
        }
        return found;
    }
};

TEST_F(SolEndTest, WinUndoWinCountsOneWinWithOneCelebration)
{
    SolTestGame& g = Dealt();
    const i32 played = GetSolGamesPlayed(21), won = GetSolGamesWon(21);
    // Gives UndoCommand below a move to take back after the win.
    g.stock->DealCards();
    g.won = true;
    EndFound(g);
    EXPECT_EQ(table.state, SOL_SCRIPT_CELEBRATE);
    EXPECT_EQ(GetSolGamesPlayed(21), played + 1);
    EXPECT_EQ(GetSolGamesWon(21), won + 1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(std::string(g.scoreDisplay->resultTitle->GetText()), "You won!");
    EXPECT_EQ(table.sounds.back(), 8302);
    g.UndoCommand();
    EXPECT_FALSE(g.gameOver);
    EXPECT_FALSE(Shown());
    g.stock->DealCards();
    EndFound(g);
    // The win is already recorded, so the second end goes to the plain end state and both
    // statistics stay at one more than before.
    EXPECT_EQ(table.state, SOL_SCRIPT_END);
    EXPECT_EQ(GetSolGamesPlayed(21), played + 1);
    EXPECT_EQ(GetSolGamesWon(21), won + 1);
}

TEST_F(SolEndTest, StuckThenNewGameCountsOneLoss)
{
    SolTestGame& g = Dealt();
    const i32 played = GetSolGamesPlayed(21), won = GetSolGamesWon(21);
    Stick(g);
    EndFound(g);
    EXPECT_EQ(table.state, SOL_SCRIPT_END);
    // The stuck game has already ended once; asking for a new game ends it again, and the two
    // calls together may add only one game played.
    g.EndGame(true, true);
    EXPECT_EQ(GetSolGamesPlayed(21), played + 1);
    EXPECT_EQ(GetSolGamesWon(21), won);
    EXPECT_TRUE(g.newGameDialog);
}

TEST_F(SolEndTest, GivingUpThenCancelHidesTheResultAndPlayGoesOn)
{
    SolTestGame& g = Dealt();
    const i32 played = GetSolGamesPlayed(21);
    g.EndGame(true, true);
    EXPECT_EQ(GetSolGamesPlayed(21), played + 1);
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(g.newGameDialog);
    g.newGameDialog->OnButtonClicked(SolNewGameDialog::kCancel);
    EXPECT_EQ(g.newGameDialog, nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(g.gameOver);
    // The loss stays recorded although play goes on, which keeps the same game from being counted
    // as lost again later.
    EXPECT_TRUE(g.lossRecorded);
}

TEST_F(SolEndTest, CancelAfterAWinKeepsTheResult)
{
    SolTestGame& g = Dealt();
    g.won = true;
    EndFound(g, true);
    ASSERT_TRUE(g.newGameDialog);
    g.newGameDialog->OnButtonClicked(SolNewGameDialog::kCancel);
    EXPECT_TRUE(Shown());
    // Unlike after giving up, Cancel does not reopen the game here, because it was really
    // finished.
    EXPECT_TRUE(g.gameOver);
}

TEST_F(SolEndTest, TheEndCommandOnAGameInPlayGivesItUp)
{
    SolTestGame& g = Dealt();
    const i32 played = GetSolGamesPlayed(21);
    // Neither argument asks for giving up or for the dialog; both follow from the game not being
    // over yet.
    g.EndGame(false, false);
    EXPECT_TRUE(g.gameOver);
    EXPECT_EQ(GetSolGamesPlayed(21), played + 1);
    EXPECT_TRUE(g.newGameDialog);
}

TEST_F(SolEndTest, SameDealRepeatsTheOrderAndNewDealStartsANewGame)
{
    SolTestGame& g = Dealt();
    // Holds the card pointers by deck position, so equal entries later mean the very same order.
    std::vector<SolCard*> order;
    for (i32 i = 0; i < g.deck->Size(); ++i)
        order.push_back(g.deck->At(i));
    g.EndGame(true, true);
    ASSERT_TRUE(g.newGameDialog);
    EXPECT_TRUE(g.newGameDialog->sameDeal->IsVisible());
    g.newGameDialog->OnButtonClicked(SolNewGameDialog::kSameDeal);
    EXPECT_EQ(table.state, 1);
    EXPECT_FALSE(Shown());
    // The button only sets the table's state; the test starts the new game itself, and the deck
    // must then keep its order.
    g.NewGame(false);
    for (i32 i = 0; i < g.deck->Size(); ++i)
        EXPECT_EQ(g.deck->At(i), order[static_cast<size_t>(i)]);
    g.EndGame(true, true);
    g.newGameDialog->OnButtonClicked(SolNewGameDialog::kNewDeal);
    EXPECT_EQ(table.state, 1);
    EXPECT_EQ(g.newGameDialog, nullptr);
}

TEST_F(SolEndTest, BlackjackCountsAndThePlayTime)
{
    struct Case {
        i32 game;
        std::vector<i32> ranks;
        i32 total;
    };
    // One ace counts 11 if that does not pass 21: 1, 1, 9 gives 11 + 1 + 9 = 21, while 13, 12, 1
    // gives 10 + 10 + 1 = 21. The 25 of 13, 12, 5 stands in game 21 but becomes 0 in game 46.
    const Case cases[] = {
        {21, {1, 1, 9}, 21}, {21, {13, 12, 1}, 21}, {21, {13, 12, 5}, 25}, {46, {13, 12, 5}, 0}, {46, {10, 1}, 21},
    };
    for (const Case& c : cases) {
        SetSolGameType(c.game);
        SolTestGame& g = Dealt();
        SolHand* pile = g.GetHand(0);
        while (pile->Size() > 0)
            pile->RemoveCard(pile->GetTopCard());
        i32 suit = 0;
        for (i32 rank : c.ranks) {
            g.dealing = true;
            // The running suit makes the two aces of the first case different cards; with one
            // suit, Find would be asked for the same card twice.
            pile->AddCard(Find(rank, suit++ % 4));
            g.dealing = false;
        }
        EXPECT_EQ(g.GetBlackjackTotal(0), c.total) << c.game << " " << c.ranks[0] << c.ranks[1];
    }
    SetSolGameType(21);
    SolTestGame& g = Dealt();
    g.startTime = 100;
    // At 60 ticks a second 11130 ticks are 185.5 seconds, shown as 3 minutes and 5 seconds with
    // the half second dropped.
    g.endTime = 100 + 11130;
    EXPECT_EQ(g.GetElapsedMinutes(), 3);
    EXPECT_EQ(g.GetElapsedSeconds(), 5);
    // A start time of zero means no time has been counted, even though endTime is still set.
    g.startTime = 0;
    EXPECT_EQ(g.GetElapsedMinutes(), 0);
}

TEST_F(SolEndTest, TheDialogAndBothResultsAreTidy)
{
    for (const bool won : {true, false}) {
        SolTestGame& g = Dealt();
        g.won = won;
        g.score = won ? 52 : 17;
        // Must not be zero, which would count as a game without a running clock.
        g.startTime = 1;
        g.earlierTime = 3600 * 12 + 60 * 34;
        g.EndGame(true, true);
        ASSERT_TRUE(g.newGameDialog);
        Ticks(2);
        EXPECT_EQ(Untidy(*g.scoreDisplay), std::vector<std::string>{});
        EXPECT_EQ(g.scoreDisplay->GetView(), SOL_VIEW_SCORE_PANEL_TITLED);
        if (won) {
            EXPECT_EQ(textfit::FindOverflowsWhileHovering(g.newGameDialog, "new game dialog"),
                      std::vector<std::string>{});
            EXPECT_TRUE(WriteFrame("sol_end_dialog"));
        }
        g.newGameDialog->OnButtonClicked(SolNewGameDialog::kCancel);
        // Cancelling a game given up puts it back in play. Without this line EndGame would give it
        // up again and open the dialog over the result to be pictured.
        g.gameOver = true;
        g.EndGame(false, false);
        Ticks(2);
        EXPECT_TRUE(WriteFrame(won ? "sol_result_won" : "sol_result_lost"));
    }
}

}  // namespace
