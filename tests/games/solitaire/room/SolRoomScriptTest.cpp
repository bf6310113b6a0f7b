// The room script's timeline on the shell's clock: a classic game set up on entering and again
// ten ticks later, then dealt; an arcade game set up once; an opening laid by the rule set itself
// skipping the card-by-card deal. New game asks first in an arcade round and acts as the button
// elsewhere; Undo is greyed where it is not offered.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "veklib/vekMenu.h"

namespace {

TEST_F(SolRoomTable, AClassicGameIsSetUpTwiceTenTicksApartThenDealtTenTicksLater)
{
    Build(21);
    Start();
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    ASSERT_EQ(TimedSolGame::setUps.size(), 2u);
    ASSERT_EQ(TimedSolGame::deals.size(), 1u);
    const i32 t = TimedSolGame::setUps[0];
    EXPECT_EQ(TimedSolGame::setUps[1], t + SOL_SCRIPT_SETUP_TICKS);
    // Ten ticks after the second set-up the deal is asked for; its two steps "at once" take a
    // frame each.
    EXPECT_GE(TimedSolGame::deals[0], t + 2 * SOL_SCRIPT_SETUP_TICKS);
    EXPECT_LE(TimedSolGame::deals[0], t + 2 * SOL_SCRIPT_SETUP_TICKS + 2);
    EXPECT_EQ(Game().GetHand(6)->Size(), 7);
}

TEST_F(SolRoomTable, AnArcadeGameIsSetUpOnceAndDealtTenTicksLater)
{
    Build(48);
    Start();
    Enter(48);
    ASSERT_TRUE(RunUntil(Resting, 400));
    ASSERT_EQ(TimedSolGame::setUps.size(), 1u);
    ASSERT_EQ(TimedSolGame::deals.size(), 1u);
    EXPECT_GE(TimedSolGame::deals[0], TimedSolGame::setUps[0] + SOL_SCRIPT_SETUP_TICKS);
    EXPECT_LE(TimedSolGame::deals[0], TimedSolGame::setUps[0] + SOL_SCRIPT_SETUP_TICKS + 2);
}

TEST_F(SolRoomTable, AnOpeningLaidByTheRuleSetRestsWithoutTheCardByCardDeal)
{
    Build(21);
    TimedSolGame::ownLayout = true;
    Start();
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    EXPECT_EQ(TimedSolGame::nextHands, 0);
    EXPECT_EQ(Game().GetHand(0)->Size(), 1);
    EXPECT_FALSE(Game().dealing);
}

TEST_F(SolRoomTable, NewGameAsksInAnArcadeRoundAndActsAsTheButtonElsewhere)
{
    Build(47);
    Start();
    Enter(47);
    ASSERT_TRUE(RunUntil(Resting, 400));
    EXPECT_FALSE(roomSol->GetMenuItemEnabled(SOL_COMMAND_UNDO));
    recordedBoxes.clear();
    tableBoxAnswers = {IDNO};
    roomSol->DoMenuCommand(kCmdNewGame, 0);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3101055));
    EXPECT_EQ(recordedBoxes[0].text, GetText(76));
    EXPECT_TRUE(TimedSolGame::rounds.empty()) << "No keeps the round";
    tableBoxAnswers = {IDYES};
    roomSol->DoMenuCommand(kCmdNewGame, 0);
    ASSERT_EQ(TimedSolGame::rounds.size(), 1u);
    EXPECT_TRUE(TimedSolGame::rounds[0]);

    Build(21);
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    recordedBoxes.clear();
    roomSol->DoMenuCommand(kCmdNewGame, 0);
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_NE(Game().newGameDialog, nullptr) << "as the New Game button: the game given up, the next offered";
}

TEST_F(SolRoomTable, UndoIsGreyedForClockEuchreSolitaireAndTheArcadeGames)
{
    for (i32 id : {9, 14, 45, 21}) {
        SCOPED_TRACE(id);
        Build(id);
    }
    Start();
    for (i32 id : {9, 14, 45, 21}) {
        SCOPED_TRACE(id);
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 400));
        // After a turn of the stock only Klondike offers to take it back.
        Game().stock->Click();
        roomSol->GetScript()->SetValueAndWait(SOL_SCRIPT_IDLE, 0);
        ASSERT_TRUE(RunUntil(Resting, 400));
        EXPECT_EQ(roomSol->GetMenuItemEnabled(SOL_COMMAND_UNDO), id == 21);
        EXPECT_EQ(Game().undoButton->IsVisible(), id == 21);
        // The games submenu that holds the game greys it, and only it.
        const i32 submenu = id <= 18 ? 3101002 : id <= 34 ? 3101003 : id <= 44 ? 3101004 : 3101005;
        const i32 other = id == 45 ? 46 : id + 1;
        ASSERT_NE(roomSol->CreateMenu(submenu, kMenuOfBar, false), nullptr);
        EXPECT_FALSE(roomSol->GetMenuItemEnabled(3101006 + id)) << "the current game greyed";
        EXPECT_TRUE(roomSol->GetMenuItemEnabled(3101006 + other));
        roomSol->CloseMenu(submenu);
    }
}

}  // namespace
