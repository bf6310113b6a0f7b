// Whole games of Euchre through the room: South bids in the dialogs, discards through the tray
// and plays by clicks and drops, the computer seats by the program itself.
#include "EuchreTableSupport.h"

#include "support/OwnHandCoverage.h"

#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

class EuchreTableGame : public EuchreRoomTable {};

TEST_F(EuchreTableGame, AWholeGamePlaysToTheEndWithStandingsAfterEveryHand)
{
    Enter(0);
    const i32 playedBefore = Setting(EUCHRE_GAMES_PLAYED);
    const i32 wonBefore = Setting(EUCHRE_GAMES_WON);
    i32 standings = 0;
    bool shown = false;
    bool winSeen = false;
    auto done = [&] {
        if (StandingsOpen() && !shown)
            ++standings;
        shown = StandingsOpen();
        if (WinOpen() && !winSeen) {
            winSeen = true;
            // The marker stands on the winners' row, the title names them.
            const int target = Game().GetTargetScore();
            const int winners = Game().players[0].GetScore(target) >= target ? 0 : 1;
            EuchreWinDialog* win = euchreDisplay->winDialog;
            EXPECT_TRUE(win->GetWinnerMarker()->IsVisible());
            const i32 markerY = win->GetWinnerMarker()->GetY();
            EXPECT_GE(markerY, win->scores[winners]->GetTop());
            EXPECT_LT(markerY, win->scores[winners]->GetTop() + win->scores[winners]->GetHeight());
            EXPECT_NE(std::string(win->GetTitleLine()->GetText()).find(shell->GetPlayerName(winners)), std::string::npos);
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_win"));
        }
        return Setting(EUCHRE_GAMES_PLAYED) == playedBefore + 1;
    };
    ASSERT_TRUE(PlayUntil(done, 60000));
    EXPECT_TRUE(winSeen);
    EXPECT_GE(standings, 1);
    const int target = Game().GetTargetScore();
    const bool southWon = Game().players[0].GetScore(target) >= target;
    EXPECT_EQ(Setting(EUCHRE_GAMES_WON), wonBefore + (southWon ? 1 : 0));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

// With a play speed that flies the cards the deal, the pick-up, the plays and the sweeps all
// arrive and the hand ends in the standings.
TEST_F(EuchreTableGame, AHandWithFlyingCardsReachesTheStandings)
{
    Enter(6);
    bool dealSeen = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            dealSeen = dealSeen || (euchreDisplay->dealtShown > 0 && euchreDisplay->dealtShown < 20);
            return StandingsOpen();
        },
        60000, false));
    EXPECT_TRUE(dealSeen);
    EXPECT_EQ(Game().trick.tricksPlayed, 5);
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

// From five cards to the last, no pixel of South's hand lies under the figure, its plate or
// anything else the table draws; a hand South sits out leaves its sizes to the next.
TEST_F(EuchreTableGame, SouthsHandShowsWholeAtEveryHandSizeDownToTheLastCard)
{
    Enter(0);
    OwnHandSizes sizes;
    const std::vector<vekFeature*> hand(std::begin(euchreDisplay->hands[0]), std::end(euchreDisplay->hands[0]));
    auto done = [&] {
        if (SouthToPlay()) {
            Window()->UpdateAll();
            sizes.Check("trick " + std::to_string(Game().trick.tricksPlayed + 1), hand, kOwnHandWholeCard);
        }
        return sizes.Seen(1) && sizes.Seen(2) && sizes.Seen(3) && sizes.Seen(4) && sizes.Seen(5);
    };
    PlayUntil(done, 60000);
    sizes.ExpectEverySizeSeen(5);
}

}  // namespace
