// A player's input while a new deal is on its way: a drag still held when File > New Game deals
// again, and La Belle Lucie's redeal clicked before the new deal has run. Every card is dealt
// once, the drag's list of carried cards goes with the drag, and the deal runs to its end.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/LaBelleLucie.h"
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/Yukon.h"
#include "veklib/vekButton.h"

#include <string>
#include <vector>

namespace {

class SolHeldDragTable : public SolRoomTable {
protected:
    void Play(i32 id)
    {
        Start(0);
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 600));
    }
    // The cards the piles and the stock hold: the whole deck when nothing is lost.
    static i32 CardsOnTable()
    {
        i32 n = solGame->stock ? solGame->stock->Size() : 0;
        for (i32 i = 0; i < Solitaire_Game::GetNumHands(Solitaire_Game::GameId()); ++i)
            if (SolHand* pile = solGame->GetHand(i))
                n += pile->Size();
        return n;
    }
    // File > New Game (its shortcut: the mouse may be holding a drag) gives the game up; the
    // box's New Deal deals again.
    void NewDealByMenu()
    {
        roomSol->DoMenuCommand(kCmdNewGame, 0);
        ASSERT_TRUE(RunUntil([] { return solGame->newGameDialog != nullptr; }, 20));
        Click(solGame->newGameDialog->newDeal);
    }
    static SolCard* FaceUpCardUnderOthers()
    {
        for (i32 i = 0; i < Solitaire_Game::GetNumHands(Solitaire_Game::GameId()); ++i) {
            SolHand* pile = solGame->GetHand(i);
            for (i32 k = 0; pile && k + 1 < pile->Size(); ++k)
                if (pile->At(k)->IsFaceUp())
                    return pile->At(k);
        }
        return nullptr;
    }
};

class SolHeldDragNewGame : public SolHeldDragTable, public ::testing::WithParamInterface<i32> {};

TEST_P(SolHeldDragNewGame, NewGameWhileCardsAreCarriedDealsThemAllAgain)
{
    Play(GetParam());
    const std::vector<std::string> first = DumpedTable();
    SolCard* card = FaceUpCardUnderOthers();
    ASSERT_NE(card, nullptr);
    i32 x, y;
    GrabPoint(card, &x, &y);
    MouseDown(x, y);
    MouseMove(x + 20, y + 30);
    Tick();
    ASSERT_TRUE(card->beingDragged && card->carried) << "the card is lifted with the cards above";
    ASSERT_NO_FATAL_FAILURE(NewDealByMenu());
    ASSERT_TRUE(RunUntil(Resting, 600));
    MouseMove(x + 40, y + 40);
    MouseUp(x + 40, y + 40);
    ASSERT_TRUE(RunUntil(Resting, 600));
    EXPECT_EQ(solGame->newGameDialog, nullptr);
    EXPECT_NE(DumpedTable(), first) << "a new deal";
    EXPECT_TRUE(solGame->NoMovesMade()) << "the release after the new deal moves nothing";
    EXPECT_EQ(CardsOnTable(), solGame->deck->Size());
    for (i32 i = 0; i < solGame->deck->Size(); ++i) {
        EXPECT_FALSE(solGame->deck->At(i)->beingDragged);
        EXPECT_EQ(solGame->deck->At(i)->carried, nullptr);
    }
    EXPECT_FALSE(solGame->moveInProgress);
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

INSTANTIATE_TEST_SUITE_P(Runs, SolHeldDragNewGame, ::testing::Values(YUKON_GAME_ID, SCORPION_GAME_ID));

TEST_F(SolHeldDragTable, LaBelleLuciesRedealBeforeTheNewDealIsRefused)
{
    Play(LABELLELUCIE_GAME_ID);
    auto* game = static_cast<LaBelleLucie*>(solGame);
    // The redeal button shows again as soon as the game is given up, before the cards are out.
    ASSERT_NO_FATAL_FAILURE(NewDealByMenu());
    Tick();
    ASSERT_TRUE(game->reDealButton->IsVisible());
    Click(game->reDealButton);
    ASSERT_TRUE(RunUntil(Resting, 600));
    EXPECT_TRUE(game->NoMovesMade()) << "no redeal was made";
    EXPECT_EQ(CardsOnTable(), 52);
    for (i32 f = LaBelleLucie::kFoundation; f < LaBelleLucie::kPiles; ++f)
        EXPECT_EQ(game->GetHand(f)->Size(), 1) << "an ace on every foundation";
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

}  // namespace
