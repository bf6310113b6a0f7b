// Bowling for two at the table, chosen from the main screen through the lobby: the stock clicked,
// each turned card dragged onto the pin its rank aims at or right-clicked onto a pin or the miss
// pile, the two sheets filled frame by frame to the end of both games.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Bowling.h"
#include "veklib/platform/OSHelpers.h"

#include <string>

namespace {

class SolBowlingTable : public SolRoomTable {
protected:
    void Choose(i32 id)
    {
        m_shell->ChooseGame(SOL_GAME_ID);
        ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
        Click(room0Sol->groupButtons[0]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
        Click(selectionDialog->gameButtons[id]);
        ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
        ASSERT_TRUE(RunUntil(Resting, 600));
        ASSERT_EQ(Solitaire_Game::GameId(), id);
    }
    static bool RestingOrOver() { return Resting() || solGame->gameOver; }
    static Bowling& G() { return *static_cast<Bowling*>(solGame); }
};

TEST_F(SolBowlingTable, TwoBowlersPlayTenFramesEachByTheMouse)
{
    Start();
    LogIn("Beatrice", "user1.log", 1);
    Tick();
    Choose(BOWLING_GAME_ID);
    ASSERT_EQ(G().numBowlers, 2);
    EXPECT_TRUE(G().bowlers[0]->scoreSheet->IsVisible());
    EXPECT_TRUE(G().bowlers[1]->scoreSheet->IsVisible());
    EXPECT_STREQ(G().bowlers[0]->scoreSheet->nameLabel->GetText(), "Ann");
    EXPECT_STREQ(G().bowlers[1]->scoreSheet->nameLabel->GetText(), "Beatrice") << "a longer name shows whole";
    EXPECT_EQ(solGame->stock->Size(), 52);
    bool pictured = false;
    i32 drags = 0, rightClicks = 0;
    for (i32 m = 0; m < 3000 && !solGame->gameOver; ++m) {
        SCOPED_TRACE(m);
        SolCard* card = solGame->GetHand(Bowling::kTurned)->GetTopCard();
        if (!card) {
            Click(solGame->stock);
            ASSERT_TRUE(RunUntil(RestingOrOver, 400));
            continue;
        }
        const i32 aim = (card->GetRank() - 1) * 9 / 12;
        SolHand* pin = solGame->GetHand(aim);
        if ((drags + rightClicks) % 2 == 0 && pin->CanAccept(card)) {
            DropShownCard(card, pin->homeX, pin->homeY);
            ++drags;
        } else {
            RightClickShownCard(card);
            ++rightClicks;
        }
        ASSERT_TRUE(RunUntil(RestingOrOver, 400));
        EXPECT_NE(card->hand, solGame->GetHand(Bowling::kTurned));
        if (!pictured && G().bowlers[1]->currentFrame == 3) {
            Ticks(2);
            // The room's tick blinks the marker once 300 ms have passed: shown for the picture.
            for (i32 t = 0; t < 4 && !G().turnMarker->IsVisible(); ++t) {
                G().lastBlinkTime = GetSystemMilliseconds() - Bowling::kBlinkMs;
                Tick();
            }
            EXPECT_TRUE(G().turnMarker->IsVisible());
            G().lastBlinkTime = GetSystemMilliseconds();
            Tick();
            EXPECT_EQ(G().turnMarker->GetY(), G().bowlers[G().currentBowler]->scoreSheet->GetY());
            WriteFrame("sol_bowling_mid_game");
            pictured = true;
        }
    }
    ASSERT_TRUE(solGame->gameOver);
    EXPECT_TRUE(pictured);
    EXPECT_GT(drags, 0);
    EXPECT_GT(rightClicks, 0);
    EXPECT_EQ(G().bowlers[0]->currentFrame, 10);
    EXPECT_EQ(G().bowlers[1]->currentFrame, 10);
    EXPECT_EQ(solGame->score, G().bowlers[0]->GetFrameTotal(9));
    Ticks(30);
    WriteFrame("sol_bowling_end");
}

}  // namespace
