// What the Pinochle table shows beside the hands, on the real shell's table plane.
#include "games/pinochle/PinochleResources.h"
#include "games/pinochle/PinochleTableViews.h"
#include "games/pinochle/table/PinochleTableSupport.h"

#include <gtest/gtest.h>

namespace {

TEST_F(PinochleTableTest, ScorePanelTrumpIconAndTheHighBidOfAPartnershipGame)
{
    Deal(PGT_TEAMAUCTION);
    PinochleTableViews& views = screen->Views();
    EXPECT_TRUE(views.ScorePanel().IsVisible()) << "the partnership games show the panel from the start";
    EXPECT_FALSE(views.TrumpIcon().IsVisible()) << "no trump before the auction ends";
    EXPECT_FALSE(views.BidderMarker().IsVisible());

    game->Player(3)->gameScore = 430;
    game->trumpSuit = HEARTS;
    game->trumpChosen = true;
    game->highBidder = 1;
    game->highBid = 320;
    game->ShowTrumpIcon();
    game->ShowScorePanel();
    game->UpdateScoreDisplays();
    screen->Update();
    EXPECT_TRUE(views.TrumpIcon().IsVisible() && views.TrumpFrame().IsVisible());
    EXPECT_EQ(views.TrumpIcon().GetView(), PIN_VIEW_TRUMP_CLUBS + HEARTS - 1);
    EXPECT_EQ(views.TrumpIcon().GetX(), 579);
    EXPECT_EQ(std::string(views.PanelText(0).GetText()), game->scorePanel.teamNames[0]);
    EXPECT_EQ(std::string(views.PanelText(3).GetText()), "430");
    EXPECT_TRUE(views.BidText().IsVisible());
    EXPECT_EQ(std::string(views.BidText().GetText()), "320");
    EXPECT_EQ(views.BidText().GetTop(), 61) << "team 1's bid line";
    const Rect& marker = views.BidderMarker().GetRect();
    EXPECT_EQ(marker.left, 9);
    EXPECT_EQ(marker.top, 48);
    EXPECT_EQ(marker.right, 100);
    EXPECT_EQ(marker.bottom, 63);
    EXPECT_TRUE(views.BidMarker().IsVisible());
    EXPECT_FALSE(views.Stock().IsVisible());
    Tick();
    EXPECT_TRUE(WriteFrame("pinochle_score_panel"));

    game->HideScorePanel();
    screen->Update();
    EXPECT_FALSE(views.ScorePanel().IsVisible() || views.PanelText(0).IsVisible() || views.BidMarker().IsVisible());
}

TEST_F(PinochleTableTest, TwoHandShowsTheStockAndTheTurnedTrumpWithoutAPanel)
{
    Deal(PGT_TWOHANDPINOCHLE);
    PinochleTableViews& views = screen->Views();
    EXPECT_FALSE(views.ScorePanel().IsVisible());
    EXPECT_TRUE(views.Stock().IsVisible() && views.StockBack().IsVisible());
    EXPECT_EQ(views.StockBack().GetView(), shell->GetCardBackView());
    EXPECT_GT(views.StockBack().GetPriority(), views.Stock().GetPriority());
    ASSERT_NE(game->trumpCard, nullptr);
    EXPECT_EQ(views.TrumpIcon().GetView(), PIN_VIEW_TRUMP_CLUBS + game->trumpSuit - 1);
    EXPECT_GT(views.Stock().GetPriority(), game->trumpCard->priority) << "the stock lies over the turned card";
    Tick();
    EXPECT_TRUE(WriteFrame("pinochle_two_hand_stock"));
    game->NewGame();
    screen->Update();
    EXPECT_FALSE(views.Stock().IsVisible() || views.TrumpIcon().IsVisible() || views.TrumpFrame().IsVisible());
}

}  // namespace
