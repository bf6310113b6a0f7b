// The arcade games at the table with their own rules: the clock stands until the first play,
// then loses its first second six ticks later and one every second after, warns at nine and
// ends the round when time is up; the standings show the round and their OK deals the next one.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolLobby.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/rules/Zip.h"
#include "support/ExpectTidy.h"
#include "veklib/vekText.h"

#include <algorithm>

namespace {

bool Played(i32 sound) { return std::find(tableSounds.begin(), tableSounds.end(), sound) != tableSounds.end(); }

TEST_F(SolRoomTable, EachArcadeClockWaitsForTheFirstPlayAndTheRoundEndsWhenTimeIsUp)
{
    struct Case {
        i32 id;
        i32 limit;
        i32 waste;  // the blackjack games' first play: the waste's card dragged onto hand 0
        const char* name;
    };
    Start();
    for (const Case& c : {Case{TRITOWERS_GAME_ID, 60, -1, "tritowers"}, Case{FUN_GAME_ID, 45, Fun::kWaste, "fun"},
                          Case{ZIP_GAME_ID, 90, Zip::kWaste, "zip"}, Case{TAKETWO_GAME_ID, 60, -1, "taketwo"},
                          Case{ELEVENUP_GAME_ID, 90, -1, "elevenup"}}) {
        SCOPED_TRACE(c.name);
        Enter(c.id);
        ASSERT_TRUE(RunUntil(Resting, 600));
        Solitaire_Game& g = *solGame;
        EXPECT_FALSE(VEKshell->doubleClickEnabled) << "quick clicks are single presses";
        EXPECT_EQ(g.round, 1);
        Ticks(120);
        EXPECT_EQ(g.secondsLeft, c.limit) << "still before the first play";
        WriteFrame(std::string("sol_") + c.name + "_round");
        tableSounds.clear();
        if (c.waste < 0) {
            Click(g.stock);
        } else {
            // Through the card itself, as the mouse's press, move and release reach it.
            SolCard* card = g.GetHand(c.waste)->GetTopCard();
            SolHand* hand = g.GetHand(0);
            card->Press(card->GetX() + 1, card->GetY() + 1, false);
            card->MoveTo(hand->homeX + 1, hand->homeY + 1);
            card->Release();
            ASSERT_TRUE(RunUntil(Resting, 100));
            ASSERT_EQ(g.GetHand(0)->Size(), 1) << "the card went onto the hand";
            WriteFrame(std::string("sol_") + c.name + "_played");
        }
        ASSERT_TRUE(g.clockStarted);
        EXPECT_TRUE(Played(SOL_SOUND_CLOCK_START));
        Ticks(5);
        EXPECT_EQ(g.secondsLeft, c.limit);
        Ticks(2);
        EXPECT_EQ(g.secondsLeft, c.limit - 1) << "six ticks after the first play";
        Ticks(60);
        EXPECT_EQ(g.secondsLeft, c.limit - 2) << "then one a second";
        EXPECT_EQ(g.timeDigit1->GetCel() * 10 + g.timeDigit2->GetCel(), c.limit - 2);
        EXPECT_FALSE(Played(SOL_SOUND_TEN_SECONDS));
        ASSERT_TRUE(RunUntil([&] { return g.secondsLeft == 9; }, 60 * c.limit));
        EXPECT_TRUE(Played(SOL_SOUND_TEN_SECONDS));
        ASSERT_TRUE(RunUntil([&] { return g.standingsDialog != nullptr; }, 60 * 12));
        EXPECT_TRUE(Played(SOL_SOUND_TIME_UP));
        const i32 roundScore = g.GetRoundScore();
        EXPECT_EQ(g.totalScore, roundScore) << "no bonus when time is up";
        Ticks(2);
        WriteFrame(std::string("sol_") + c.name + "_standings");
        ExpectTidy(g.standingsDialog, std::string("sol_") + c.name + "_standings");
        EXPECT_STREQ(g.standingsDialog->numbers[0]->GetText(), "0");
        EXPECT_STREQ(g.standingsDialog->numbers[1]->GetText(), std::to_string(roundScore).c_str());
        Click(g.standingsDialog->okButton);
        ASSERT_TRUE(RunUntil(Resting, 600));
        EXPECT_EQ(g.standingsDialog, nullptr);
        EXPECT_EQ(solGame->round, 2) << "the next round";
        EXPECT_EQ(solGame->secondsLeft, c.limit);
        EXPECT_EQ(solGame->totalScore, roundScore);
    }
}


// Each arcade game chosen in the lobby from the main screen and played by the mouse: the first
// play by a click (a drag in the blackjack games), each round ended by the End Round button, its
// standings' OK dealing the next round, to the game's last standings; the first round's OK after
// them begins a new game. Quick clicks stay single presses at the table, and double clicks come
// back with the main screen.
TEST_F(SolRoomTable, EachArcadeGameIsPlayedFromTheLobbyRoundByRoundToItsLastStandings)
{
    struct Case {
        i32 id;
        i32 rounds;  // played when each round scores its bonus only
        const char* name;
    };
    Start();
    for (const Case& c : {Case{TRITOWERS_GAME_ID, 2, "tritowers"}, Case{FUN_GAME_ID, 3, "fun"}, Case{ZIP_GAME_ID, 3, "zip"},
                          Case{TAKETWO_GAME_ID, 2, "taketwo"}, Case{ELEVENUP_GAME_ID, 2, "elevenup"}}) {
        SCOPED_TRACE(c.name);
        m_shell->ChooseGame(SOL_GAME_ID);
        ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 300));
        Click(room0Sol->groupButtons[2]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr && selectionDialog->IsOpen(); }, 20));
        Click(selectionDialog->gameButtons[c.id - 45]);
        ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 300));
        ASSERT_TRUE(RunUntil(Resting, 600));
        EXPECT_FALSE(VEKshell->doubleClickEnabled);
        for (i32 r = 1; r <= c.rounds; ++r) {
            SCOPED_TRACE(r);
            ASSERT_TRUE(RunUntil(Resting, 600));
            Solitaire_Game& g = *solGame;
            ASSERT_EQ(g.round, r);
            const bool blackjack = c.id == FUN_GAME_ID || c.id == ZIP_GAME_ID;
            if (blackjack) {
                // The waste's card dragged onto the first hand, then a second card onto the
                // second hand.
                for (i32 hand = 0; hand < 2; ++hand) {
                    SolCard* card = g.GetHand(c.id == FUN_GAME_ID ? Fun::kWaste : Zip::kWaste)->GetTopCard();
                    ASSERT_TRUE(card);
                    i32 x = 0, y = 0;
                    WindowPoint(card, 20, 20, &x, &y);
                    Drag(x, y, x + g.GetHand(hand)->homeX - card->GetX(), y + g.GetHand(hand)->homeY - card->GetY());
                    ASSERT_TRUE(RunUntil(Resting, 200));
                }
                EXPECT_TRUE(g.clockStarted);
            } else {
                // A quick second click on the stock is a second press, not a double click.
                const i32 before = g.stock->Size();
                Click(g.stock);
                Click(g.stock);
                ASSERT_TRUE(RunUntil(Resting, 200));
                EXPECT_TRUE(g.clockStarted);
                if (c.id == TRITOWERS_GAME_ID) {
                    EXPECT_EQ(g.stock->Size(), before - 2);
                }
            }
            Ticks(30);
            if (r == 1)
                WriteFrame(std::string("sol_") + c.name + "_played");
            Click(g.newGameButton);
            ASSERT_TRUE(RunUntil([&] { return g.standingsDialog != nullptr; }, 600));
            Ticks(2);
            if (r == c.rounds) {
                EXPECT_TRUE(g.gameOver);
                EXPECT_EQ(g.round, c.rounds == 2 ? 3 : 4) << "the game ended short of the threshold";
                WriteFrame(std::string("sol_") + c.name + "_last_standings");
            }
            Click(g.standingsDialog->okButton);
            ASSERT_TRUE(RunUntil([&] { return solGame->standingsDialog == nullptr; }, 200));
        }
        ASSERT_TRUE(RunUntil(Resting, 600));
        EXPECT_EQ(solGame->round, 1) << "a new game";
        EXPECT_EQ(solGame->totalScore, 0);
        m_shell->NewRoom(1000);
        ASSERT_TRUE(RunUntil([this] { return m_shell->GetCurrentRoomNum() == 1000; }, 300));
        EXPECT_TRUE(VEKshell->doubleClickEnabled) << "double clicks again after the table";
    }
}

}  // namespace
