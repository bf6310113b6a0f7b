// Euchre Solitaire played at the table by the mouse, chosen from the main screen through the
// lobby: trump made through its dialogs (a pass and a suit named, then a card taken up), each
// card dragged to the play spot while the stock answers, the trick held in view and paused on,
// a hand saved midway with a damaged save refused, the standings closed by Enter, and a match
// played to its end.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/rules/EuchreSol.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekText.h"

#include <string>
#include <vector>

namespace {


class SolEuchreTable : public SolRoomTable {
protected:
    void SetUp() override
    {
        SolRoomTable::SetUp();
        m_sleep = RoomSolTable::sleep;
        RoomSolTable::sleep = [](u32 milliseconds) { pauses.push_back(milliseconds); };
        pauses.clear();
    }
    void TearDown() override
    {
        RoomSolTable::sleep = m_sleep;
        SolRoomTable::TearDown();
    }
    static EuchreSol& E() { return *static_cast<EuchreSol*>(solGame); }
    void Choose()
    {
        m_shell->ChooseGame(SOL_GAME_ID);
        ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
        Click(room0Sol->groupButtons[0]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
        Click(selectionDialog->gameButtons[EUCHRESOL_GAME_ID]);
        ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
        ASSERT_TRUE(RunUntil(TrumpAsked, 600));
        ASSERT_EQ(Solitaire_Game::GameId(), EUCHRESOL_GAME_ID);
    }
    static bool TrumpAsked() { return Resting() && E().passTakeDialog && E().passTakeDialog->IsOpen(); }
    // The player's turn: the table rests with no dialog, or the hand or match is over.
    static bool PlayerToPlay()
    {
        return (Resting() && !E().dragging) || solGame->gameOver ||
               (E().euchreStandingsDialog && E().euchreStandingsDialog->IsOpen());
    }
    static bool HandDone()
    {
        return solGame->gameOver || (E().euchreStandingsDialog && E().euchreStandingsDialog->IsOpen());
    }
    // A card the play spot takes, dragged there.
    bool PlayACard()
    {
        SolHand* spot = solGame->GetHand(EuchreSol::kPlay);
        for (i32 i = 0; i < EuchreSol::kHandPiles; ++i) {
            SolCard* card = solGame->GetHand(i)->GetTopCard();
            if (card && spot->CanAccept(card)) {
                DropShownCard(card, spot->homeX, spot->homeY);
                return RunUntil(PlayerToPlay, 2000) && card->hand != solGame->GetHand(i);
            }
        }
        return false;
    }
    // A copy with no trump named is refused; the good one comes back with its trump shown.
    void SaveDamageRestore()
    {
        ExpectDamagedSaveRefused(
            "euchresol", EUCHRESOL_BLOCK_SIZE,
            [](char* block) {
                block[72] = static_cast<char>(0xFF);
                block[73] = static_cast<char>(0xFF);
            },
            PlayerToPlay);
        EXPECT_TRUE(E().trumpIndicator->IsVisible());
    }
    // The cards played until the hand is over; a trick a pause each.
    void PlayTheHand()
    {
        for (i32 turn = 0; turn < 12 && !HandDone(); ++turn) {
            SCOPED_TRACE(turn);
            ASSERT_TRUE(PlayACard());
        }
        ASSERT_TRUE(HandDone());
    }

    static inline std::vector<u32> pauses;
    void (*m_sleep)(u32) = nullptr;
};

TEST_F(SolEuchreTable, AMatchIsPlayedThroughItsDialogsByTheMouse)
{
    Start();
    Choose();
    Ticks(2);
    WriteFrame("sol_euchresol_take_or_pass");
    SolCard* up = solGame->GetHand(EuchreSol::kTurnedUp)->GetTopCard();
    ASSERT_TRUE(up);
    // Pass, and name a suit: the turned card's own suit cannot be named.
    Click(E().passTakeDialog->aloneBox);
    Ticks(2);
    EXPECT_TRUE(E().passTakeDialog->aloneBox->IsChecked());
    Click(E().passTakeDialog->passButton);
    ASSERT_TRUE(RunUntil([] { return E().pickTrumpDialog && E().pickTrumpDialog->IsOpen(); }, 20));
    EXPECT_FALSE(E().pickTrumpDialog->suitButtons[up->GetSuit()]->IsEnabled());
    Ticks(2);
    WriteFrame("sol_euchresol_name_trump");
    const i32 named = (up->GetSuit() + 2) % 4;
    Click(E().pickTrumpDialog->suitButtons[named]);
    ASSERT_TRUE(RunUntil(PlayerToPlay, 200));
    EXPECT_EQ(solGame->trumpSuit, named);
    EXPECT_TRUE(E().goingAlone);
    EXPECT_FALSE(up->IsVisible());
    // The first trick: the player leads.
    ASSERT_TRUE(PlayACard());
    EXPECT_EQ(pauses, std::vector<u32>{500});
    Ticks(2);
    WriteFrame("sol_euchresol_mid_hand");
    SaveDamageRestore();
    PlayTheHand();
    if (!solGame->gameOver) {
        Ticks(2);
        WriteFrame("sol_euchresol_standings");
        const i32 player = E().playerPoints, opponents = E().opponentPoints;
        EXPECT_EQ(player + opponents > 0, true);
        // Enter closes the standings and deals the next hand; the points carry over.
        Key(13);
        ASSERT_TRUE(RunUntil(TrumpAsked, 600));
        EXPECT_EQ(E().playerPoints, player);
        EXPECT_EQ(E().opponentPoints, opponents);
    }
    // The next hand decides the match: both sides stand at nine.
    for (i32 hand = 0; hand < 4 && !solGame->gameOver; ++hand) {
        SCOPED_TRACE(hand);
        if (!TrumpAsked()) {
            Key(13);
            ASSERT_TRUE(RunUntil(TrumpAsked, 600));
        }
        E().playerPoints = 9;
        E().opponentPoints = 9;
        Click(E().passTakeDialog->takeButton);
        ASSERT_TRUE(RunUntil(PlayerToPlay, 200));
        EXPECT_TRUE(E().trumpIndicator->IsVisible());
        PlayTheHand();
    }
    ASSERT_TRUE(solGame->gameOver);
    EXPECT_TRUE(E().playerPoints > 9 || E().opponentPoints > 9);
    Ticks(60);
    // The end box names whose each figure is: the player's points, then the opponents'.
    const SolScoreDisplay* box = solGame->scoreDisplay;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->scoreLine->GetText()), "\nYour points: " + std::to_string(E().playerPoints));
    EXPECT_EQ(std::string(box->detailLine->GetText()), "\nOpponents' points: " + std::to_string(E().opponentPoints));
    WriteFrame("sol_euchresol_end");
}

}  // namespace
