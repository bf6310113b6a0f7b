// The table's buttons: Undo gives back the move and lets a finished game go on, New Game gives a
// game up (an arcade round ends instead), the stock's reset turns the waste back, and a redeal
// asked during the deal only refreshes the marks.
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/support/SolTestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Replaces the virtuals that a button click ends up in with counters, so a test can check what the
// click asked for without a round really ending or cards being dealt again.
class ButtonGame : public SolTestGame {
public:
    // Keeps the flag of each call: the size tells whether a round was ended at all, the value
    // whether it was a quit.
    void EndRound(bool quit) override { rounds.push_back(quit); }
    void ReDeal() override { ++redeals; }
    void ShowPassCount() override { ++passShown; }
    void UpdateHighlights() override { ++highlighted; }
    std::vector<bool> rounds;
    i32 redeals = 0;
    i32 passShown = 0;
    i32 highlighted = 0;
};

class SolButtonsTest : public SolCoreTest {
protected:
    ButtonGame& Make()
    {
        auto* made = new ButtonGame;
        Dealt(made);
        return *made;
    }
    // Searches the whole list, so clear table.sounds first when the sound must come from one
    // particular click.
    bool Played(i32 sound) { return std::find(table.sounds.begin(), table.sounds.end(), sound) != table.sounds.end(); }
};

TEST_F(SolButtonsTest, UndoAfterTheEndGivesTheMoveBackAndLetsPlayGoOn)
{
    ButtonGame& g = Make();
    SolCard* card = g.GetHand(6)->GetTopCard();
    g.Move(card, SolTestGame::kWaste);
    g.gameOver = true;
    table.sounds.clear();
    SolUndoButton undo;
    undo.Click();
    EXPECT_EQ(card->hand, g.GetHand(6));
    EXPECT_FALSE(g.gameOver);
    EXPECT_TRUE(Played(SOL_SOUND_CARD));
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    EXPECT_EQ(table.wait, 0);
}

TEST_F(SolButtonsTest, NewGameGivesAClassicGameUpAndEndsAnArcadeRound)
{
    ButtonGame& g = Make();
    SolNewGameButton button;
    button.Click();
    EXPECT_TRUE(g.lossRecorded);
    EXPECT_NE(g.newGameDialog, nullptr);
    EXPECT_TRUE(g.rounds.empty());

    // The button made for the first game is clicked again here, so it has to act on the game
    // current at the click.
    SetSolGameType(47);
    ButtonGame& arcade = Make();
    button.Click();
    ASSERT_EQ(arcade.rounds.size(), 1u);
    EXPECT_FALSE(arcade.rounds[0]);
    EXPECT_EQ(arcade.newGameDialog, nullptr);
}

TEST_F(SolButtonsTest, TheStockResetTakesOnePressForADoubleClickAndTurnsTheWasteBack)
{
    ButtonGame& g = Make();
    StockResetButton reset;
    EXPECT_FALSE(reset.AcceptsDoubleClick());
    // CanDeal stops the loop if the stock refuses to turn while cards remain; the assertion after
    // it then fails instead of the test hanging.
    while (g.stock->CanDeal() && g.stock->Size() > 0)
        g.stock->Click();
    ASSERT_EQ(g.stock->Size(), 0);
    const i32 resets = g.stockResets;
    table.hints.clear();
    reset.Click();
    // 52 cards less the 28 dealt to the piles leaves 24, all of them back from the waste.
    EXPECT_EQ(g.stock->Size(), 24);
    EXPECT_EQ(g.stockResets, resets + 1);
    EXPECT_TRUE(g.stockRecycled);
    ASSERT_FALSE(table.hints.empty());
    EXPECT_EQ(table.hints.back(), 24);
    EXPECT_GE(g.passShown, 1);
}

TEST_F(SolButtonsTest, ARedealDuringTheDealOnlyRefreshesTheMarks)
{
    ButtonGame& g = Make();
    ReDealButton redeal;
    g.dealing = true;
    // Dealing may already have called both methods, so the click is measured against these counts,
    // not against zero.
    const i32 passShown = g.passShown, highlighted = g.highlighted;
    redeal.Click();
    EXPECT_EQ(g.redeals, 0);
    EXPECT_EQ(g.passShown, passShown + 1);
    EXPECT_EQ(g.highlighted, highlighted + 1);
    g.dealing = false;
    redeal.Click();
    EXPECT_EQ(g.redeals, 1);
}

}  // namespace
