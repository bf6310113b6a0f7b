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

// South plays as the computer would on its own hand; the celebration plays once for each game
// South wins in a points match and never in a games match or for a game the computer wins.
TEST_F(GinFlowTest, TheCelebrationPlaysOnlyWhenTheHumanWinsAGameOfAPointsMatch)
{
    for (const u8 kind : {GIN_MATCH_POINTS, GIN_MATCH_GAMES}) {
        SCOPED_TRACE(kind == GIN_MATCH_POINTS ? "points" : "games");
        GinGameSettings settings = GinGameSettings::Load(context.Settings());
        settings.matchKind = kind;
        settings.skill = 1;  // so South, playing at full strength, wins games too
        settings.Store(context.Settings());
        host.celebrations = 0;
        int humanGames = 0, computerGames = 0;
        game.NewMatch();
        for (int step = 0; step < 5000 && !(table.IsMatchOver() && host.standingsOpen); ++step) {
            if (!RunToHuman()) {
                ASSERT_TRUE(host.standingsOpen);
                if (table.IsGameOver())
                    ++(table.GameWinner() == 0 ? humanGames : computerGames);
                if (!table.IsMatchOver())
                    host.CloseStandings();
                continue;
            }
            GinHand& hand = table.Player(0).hand;
            const i32 phase = table.Phase();
            if (phase == GIN_PHASE_FIRST_MOVE || phase == GIN_PHASE_DRAW) {
                const bool take = GinComputer(table, hand).WantsUpCard(table.KnockLimit()) && game.CanTakeUpCard();
                ASSERT_TRUE(take ? game.TakeUpCard() : phase == GIN_PHASE_FIRST_MOVE ? game.Pass() : game.DrawFromStock());
                continue;
            }
            const GinDiscardChoice choice = GinComputer(table, hand).PickDiscard();
            if (choice.knock) {
                ASSERT_TRUE(game.Knock());
            }
            ASSERT_TRUE(game.Discard(choice.card));
        }
        ASSERT_TRUE(table.IsMatchOver());
        ASSERT_GT(humanGames, 0);
        ASSERT_GT(computerGames, 0);
        EXPECT_EQ(host.celebrations, kind == GIN_MATCH_POINTS ? humanGames : 0);
        host.CloseStandings();
    }
}

}  // namespace
