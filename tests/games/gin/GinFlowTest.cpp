// The Gin flow headless: the human's seat driven from outside as the table would let it move.
#include "card/HeadlessTable.h"
#include "games/gin/GinComputer.h"
#include "games/gin/GinGame.h"
#include "games/gin/GinHeadless.h"

#include <gtest/gtest.h>

namespace {

class GinFlowTest : public ::testing::Test {
protected:
    GinFlowTest()
    {
        context.seats[0] = HeadlessSeat::Human;
        context.seats[2] = context.seats[3] = HeadlessSeat::Empty;
        InitGinSettings(context.Settings());
        ginTable = &table;
        ginAI = &computer;
        ginGame = &game;
        host.SetFlow(&game);
    }
    ~GinFlowTest() override
    {
        ginTable = nullptr;
        ginAI = nullptr;
        ginGame = nullptr;
    }

    // Steps until the flow waits on the human; false when it waits on anything else.
    bool RunToHuman()
    {
        for (int i = 0; i < 10000; ++i) {
            if (host.standingsOpen)
                return false;
            if (!host.Step())
                return table.CurrentSeat() == 0;
        }
        return false;
    }

    HeadlessTableContext context{GIN_GAME_ID, GIN_SETTINGS_SIZE, 3};
    GinTable table;
    GinComputerPlayer computer;
    GinHeadlessHost host;
    GinGame game{host};
};

// South never takes the up card and discards what it draws, so the stock runs down; a hand the
// computer (at skill 1, which knocks late) does not end goes void when a discard leaves two cards
// in the stock.
TEST_F(GinFlowTest, ADiscardLeavingTwoCardsVoidsTheHandAndTheSameDealerDealsAgain)
{
    GinGameSettings settings = GinGameSettings::Load(context.Settings());
    settings.skill = 1;
    settings.Store(context.Settings());
    int voids = 0, threesKept = 0;
    GinCard* drawn = nullptr;
    game.NewMatch();
    for (int hand = 0; hand < 300 && voids < 2; ++hand) {
        const int boxes = host.messageBoxes;
        bool ended = false;
        while (!ended) {
            if (!RunToHuman()) {
                ASSERT_TRUE(host.standingsOpen);
                host.CloseStandings();
                ended = true;
                break;
            }
            const i32 phase = table.Phase();
            if (phase == GIN_PHASE_FIRST_MOVE) {
                ASSERT_TRUE(game.Pass());
            } else if (phase == GIN_PHASE_DRAW) {
                drawn = table.Deck().At(table.Deck().GetTopCard());
                ASSERT_TRUE(game.DrawFromStock());
            } else {
                const i32 dealer = table.Dealer();
                const i32 stockAfter = table.StockCount();
                ASSERT_TRUE(game.Discard(drawn));
                host.Step();  // the discard lands
                host.Step();  // the turn after it
                if (stockAfter == 3) {
                    EXPECT_EQ(host.messageBoxes, boxes);
                    EXPECT_EQ(game.NextState(), GIN_STATE_DRAW_TURN);
                    ++threesKept;
                }
                if (stockAfter <= 2) {
                    EXPECT_EQ(host.messageBoxes, boxes + 1) << "the void hand's box";
                    EXPECT_EQ(game.NextState(), GIN_STATE_NEW_HAND);
                    EXPECT_EQ(table.Dealer(), dealer);
                    ++voids;
                    ended = true;
                }
            }
        }
    }
    EXPECT_GE(voids, 1);
    EXPECT_GE(threesKept, 1);
}

}  // namespace
