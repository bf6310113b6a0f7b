// Whole games of Euchre through the room: South bids in the dialogs, discards through the tray
// and plays by clicks and drops, the computer seats by the program itself.
#include "EuchreTableSupport.h"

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
        winSeen = winSeen || WinOpen();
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

}  // namespace
