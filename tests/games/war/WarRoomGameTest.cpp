// A game from the games menu's entry at wars to win 3, South played by its stock, the space bar
// and the War menu's item, with pictures of a war, a firing piece, an impact, the crossing and
// the game-over message kept for review.
#include "WarRoomSupport.h"

namespace {

class WarRoomGame : public WarRoomTable {};

TEST_F(WarRoomGame, FromTheGamesMenuToTheNextDeal)
{
    Enter(3, 3);
    ASSERT_EQ(warState->CountCards(0, WAR_STOCK), 26);
    Ticks(2);
    EXPECT_TRUE(WriteFrame("war-deal"));
    ASSERT_TRUE(PlayUntil([] { return warState->IsGameOver(); }, 200000));
    EXPECT_TRUE(WriteFrame("war-over"));
}

} // namespace
