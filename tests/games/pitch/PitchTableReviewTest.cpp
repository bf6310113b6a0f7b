// A scripted game from the main screen against three computers, with pictures of the deal, the
// bid dialog, a trick and the standings kept for review.
#include "PitchTableSupport.h"

#include "support/ExpectTidy.h"
#include "veklib/vekRect.h"

namespace {

class PitchTableReview : public PitchTable {};

TEST_F(PitchTableReview, FromTheMainScreenThroughADealABidATrickAndTheStandings)
{
    StartShell();
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 3;
    settings->showGettingStarted[PITCH_GAME_ID] = 0;
    Tick();
    // The games menu's Pitch entry starts the game.
    ASSERT_TRUE(shell->GetRoomInterface(PITCH_GAME_ID)->DoMenuCommand(3116000, 100011));
    ASSERT_TRUE(RunUntil([] { return pitchRoom != nullptr && pitchState != nullptr; }, 200));
    EXPECT_FALSE(pitchDisplay->trumpView->IsVisible());

    // Cards fly from the dealer while the deal runs.
    ASSERT_TRUE(RunUntil([] { return pitchState->CountCardsInHand(0) >= 3 && pitchRoom->IsScriptBusy(); }, 3000));
    EXPECT_TRUE(WriteFrame("pitch-deal"));

    ASSERT_TRUE(PlayUntil([] { return BidDialogOpen(); }, 10000));
    Ticks(2);
    EXPECT_TRUE(WriteFrame("pitch-bid"));
    ExpectTidy(BidDialog(), "pitch-bid");
    const int high = pitchState->GetHighBid();
    for (int bid = 2; bid <= 4; ++bid)
        EXPECT_EQ(BidDialog()->bidButtons[bid - 1]->IsEnabled(), bid > (high < 0 ? 1 : high)) << bid;
    EXPECT_TRUE(BidDialog()->smudgeButton->IsEnabled());
    EXPECT_FALSE(pitchDisplay->trumpView->IsVisible());

    ASSERT_TRUE(PlayUntil([] {
        int onTable = 0;
        for (int s = 0; s < 4; ++s)
            onTable += pitchState->GetTableCard(s) != EMPTY_CARD;
        return onTable >= 3 && Idle();
    }, 20000));
    EXPECT_TRUE(pitchDisplay->trumpView->IsVisible());
    Ticks(2);
    EXPECT_TRUE(WriteFrame("pitch-trick"));

    ASSERT_TRUE(PlayUntil([] { return StandingsOpen(); }, 40000, false));
    Ticks(2);
    EXPECT_TRUE(WriteFrame("pitch-standings"));
    ExpectTidy(Standings(), "pitch-standings");
    // The cards each seat took lie face up by its place once the hand is over.
    i32 shownTaken = 0;
    for (int s = 0; s < 4; ++s)
        for (PitchTakenCardDisplay* card : pitchDisplay->players[s]->takenCards)
            shownTaken += card->IsVisible();
    EXPECT_EQ(shownTaken, 24);
    Key(13);
    EXPECT_FALSE(StandingsOpen());
    ASSERT_TRUE(RunUntil([] { return Record().trickNumber == 1 && pitchState->CountCardsInHand(0) == 6; }, 3000));
    EXPECT_EQ(Record().handNumber, 2);
}

}  // namespace
