// The seats of the Pinochle table on screen: where the figures stand, which are shown, and the
// deal's start at the dealer's plate.
#include "games/pinochle/table/PinochleTableSupport.h"
#include "card/CardViews.h"
#include "shell/Character.h"

#include <gtest/gtest.h>

namespace {

TEST_F(PinochleTableTest, FiguresStandAtTheirSeatsAndTwoHandHidesTheOthers)
{
    struct Point {
        i32 x, y;
    };
    const Point stands[4] = {{245, 368}, {10, 145}, {165, 0}, {530, 145}};
    for (int variant : {PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE}) {
        SCOPED_TRACE(variant);
        Deal(variant);
        for (int seat = 0; seat < 4; ++seat) {
            Character* figure = shell->GetCharacter(seat);
            ASSERT_NE(figure, nullptr);
            const int position = game->Player(seat)->position;
            EXPECT_EQ(figure->GetX(), stands[position].x) << seat;
            EXPECT_EQ(figure->GetY(), stands[position].y) << seat;
            EXPECT_EQ(figure->IsShown(), variant != PGT_TWOHANDPINOCHLE || seat < 2) << seat;
        }
        Tick();
        EXPECT_TRUE(WriteFrame(variant == PGT_TWOHANDPINOCHLE ? "pinochle_seats_two_hand" : "pinochle_seats"));
        // A seat emptied of its figure is only hidden when placed again.
        game->Player(1)->HideCharacter();
        EXPECT_FALSE(shell->GetCharacter(1)->IsShown());
        game->Player(1)->PlaceAtSeat(true);
        EXPECT_TRUE(shell->GetCharacter(1)->IsShown());
        CloseTable();
        DeleteShell();
    }
}

TEST_F(PinochleTableTest, EveryDealtCardFliesFromTheDealersPlate)
{
    Deal(PGT_TEAMPINOCHLE, 6);
    Character* dealer = shell->GetCharacter(game->dealer);
    ASSERT_FALSE(host.flightStarts.empty());
    EXPECT_EQ(host.flightStarts.size(), 48u);
    for (const auto& start : host.flightStarts) {
        EXPECT_EQ(start.first, dealer->GetPlaqueX());
        EXPECT_EQ(start.second, dealer->GetPlaqueY());
    }
}

}  // namespace

namespace {

// A meld move shows the player's melds on the window at once, before the script runs again; a
// new game gives the table new cards to show.
TEST_F(PinochleTableTest, MeldMoveRedrawsTheWindowAtOnce)
{
    Deal(PGT_TEAMPINOCHLE);
    PinochlePlayer& west = *game->Player(1);
    game->currentPlayer = 1;
    game->ai->ComputeMeld(&west);
    ASSERT_GT(west.iMeldsInList, 0);
    const std::vector<u8> before = FrameRgb();
    game->SendMeld(&west);
    EXPECT_NE(FrameRgb(), before) << "drawn without a tick";
    for (i32 i = 0; i < west.hand.Size(); ++i) {
        const PinochleCard* card = west.hand.CardAt(i);
        const PinochleCardActor& actor = ActorOf(card);
        EXPECT_EQ(actor.IsVisible(), card->meldGroup != 0) << i;
        if (card->meldGroup != 0) {
            EXPECT_EQ(actor.GetView(), GetCardViewNumber(MakeCard(card->rank, card->suit), false));
            EXPECT_EQ(actor.GetX(), card->x);
        }
    }
    EXPECT_TRUE(WriteFrame("pinochle_meld_shown"));
    game->NewGame();
    StartHeadlessHand(*game);
    UpdateAll();
    EXPECT_EQ(&ActorOf(game->deck->CardAt(0)).Card(), game->deck->CardAt(0)) << "actors of the new deck";
}

}  // namespace
