// The end of a hand and of a game on the real room: a claim of the rest of the tricks shows
// every hand face up for five seconds before the hand is played out and scored; the end of the
// game brings the remark on it, the celebration only when South has won, then the final sheet.
#include "SkatRoomSupport.h"

#include "games/skat/SkatEndScripts.h"
#include "shell/Character.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

class SkatEndScripts : public SkatRoomTable {
protected:
    // South to lead trick 6 of a Grand with the four jacks and the ace of spades: the rest of the
    // tricks are his.
    static void SouthHoldsTheRest()
    {
        SouthLeadsAGrand({"JC JS JH JD AS", "7C 8C 9C 7D 8D", "7H 8H 9H 10H 9D"},
                         {"10C QC KC", "AC 10D QD", "KD AD QH", "KH AH 9S", "10S QS KS"}, "7S 8S");
    }
    static bool Talking()
    {
        for (i32 seat = 0; seat < shell->GetNumSeats(); ++seat)
            if (Character* character = shell->GetCharacter(seat); character && character->IsTalking())
                return true;
        return false;
    }
};

TEST_F(SkatEndScripts, AClaimShowsEveryHandForFiveSecondsThenThePlayedOutHandIsScored)
{
    Enter();
    Set(SKAT_ALLOW_FINISH_EARLY, 1);
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && skatState->GetGameStage() == SKAT_GS_PLAYING; }, 200000, 3));
    SouthHoldsTheRest();
    skatDisplay->Refresh(false);
    const size_t boxes = recordedBoxes.size();
    skatRoom->ContinueGame(0);
    ASSERT_TRUE(RunUntil([] { return dynamic_cast<SkatFinishEarlyScript*>(Running()) != nullptr; }, 20));
    ASSERT_EQ(recordedBoxes.size(), boxes + 1) << "South is asked to claim";
    const u32 start = Now();
    // Every hand face up and the table busy through the pause; then the skat's exchange plays
    // the hand out and it is scored.
    for (int p = 1; p < SKAT_NUM_PLAYERS; ++p) {
        SkatCardDisplay* card = skatDisplay->seatDisplays[p]->handCards[0];
        ASSERT_TRUE(card->IsVisible());
        EXPECT_FALSE(card->IsFaceDown()) << "player " << p;
    }
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("skat-finish-early"));
    ASSERT_TRUE(RunUntil([] { return skatState->GetGameStage() != SKAT_GS_PLAYING; }, 400));
    EXPECT_GE(Now() - start, static_cast<u32>(SkatFinishEarlyScript::kPauseTicks));
    EXPECT_LE(Now() - start, static_cast<u32>(SkatFinishEarlyScript::kPauseTicks) + 3);
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_SCORING);
    EXPECT_EQ(skatState->GetTrickNumber(), SKAT_HAND_SIZE + 1) << "played out";
    ASSERT_TRUE(RunUntil([] { return ScoreSheetOpen(); }, 2000));
    EXPECT_FALSE(skatRoom->IsBusy());
    EXPECT_GT(skatState->GetScore(0), 0) << "the claimed Grand is won";
    for (const std::string& assertion : recordedAsserts)
        ADD_FAILURE() << "assertion " << assertion;
}

// The last hand's end: the remark, the celebration when South has won the game (none when a
// computer player has), then the final sheet with the winner marked. The characters speak from
// the game's end on.
class SkatGameEnd : public SkatEndScripts {
protected:
    void PlayTheLastHand(int leader)
    {
        Enter(0);
        ASSERT_TRUE(PlayUntil([] { return skatState->GetGameStage() == SKAT_GS_PLAYING; }, 20000, 3));
        R().handNumber = skatState->GetNumHands();
        R().players[leader].score = 5000;
        const auto done = [&] {
            if (skatState->GetGameStage() >= SKAT_GS_SCORING)
                m_shell->GetLoggedInPlayer()->GetGameSettings()->speechOn = 1;
            if (skatState->GetGameStage() == SKAT_GS_GAME_OVER && dynamic_cast<SkatEndGameScript*>(Running())) {
                scripted = true;
                talked = talked || Talking();
            }
            celebrated = celebrated || skatRoom->GetWinAnimation() != nullptr;
            return skatState->GetGameStage() == SKAT_GS_GAME_OVER && ScoreSheetOpen();
        };
        ASSERT_TRUE(PlayUntil(done, 20000, 1));
        EXPECT_TRUE(scripted);
        EXPECT_TRUE(skatDialogs->score->GetWinnerMarker()->IsVisible());
        for (const std::string& assertion : recordedAsserts)
            ADD_FAILURE() << "assertion " << assertion;
    }

    bool scripted = false, talked = false, celebrated = false;
};

TEST_F(SkatGameEnd, SouthsWinIsRemarkedOnAndCelebrated)
{
    PlayTheLastHand(0);
    EXPECT_TRUE(talked) << "the remark on the game's end";
    EXPECT_TRUE(celebrated);
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("skat-game-over"));
}

TEST_F(SkatGameEnd, AComputersWinIsRemarkedOnButNotCelebrated)
{
    PlayTheLastHand(1);
    EXPECT_TRUE(talked) << "the remark on the game's end";
    EXPECT_FALSE(celebrated);
}

}  // namespace
