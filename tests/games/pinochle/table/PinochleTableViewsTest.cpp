// What the Pinochle table shows beside the hands, on the real shell's table plane.
#include "games/pinochle/PinochleResources.h"
#include "games/pinochle/PinochleTableViews.h"
#include "games/pinochle/table/PinochleTableSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    EXPECT_EQ(views.BidText().GetTop(), views.PanelText(3).GetTop() + 12) << "under team 1's score";
    // West bid: the marker covers his name line, the first of team 1.
    const Rect& marker = views.BidderMarker().GetRect();
    EXPECT_LE(marker.left, views.PanelText(2).GetLeft());
    EXPECT_EQ(marker.top, views.PanelText(2).GetTop());
    EXPECT_EQ(marker.bottom - marker.top, 13);
    // The lines stand clear of the frame, each team's pair in the middle of its half.
    const Rect panel = views.ScorePanel().GetRect();
    const i32 half = (panel.bottom - panel.top) / 2;
    for (int team = 0; team < 2; ++team) {
        SCOPED_TRACE(team);
        vekText& names = views.PanelText(team * 2);
        vekText& score = views.PanelText(team * 2 + 1);
        const i32 top = panel.top + team * half;
        const i32 above = names.GetTop() - top;
        const i32 below = top + half - (names.GetTop() + 24);
        EXPECT_LE(std::abs(above - below), 3) << above << " above, " << below << " below";
        EXPECT_GE(names.GetLeft() - panel.left, 10) << "clear of the frame";
        EXPECT_GE(panel.right - (score.GetLeft() + score.GetBoxWidth()), 6) << "clear of the frame";
        EXPECT_EQ(score.GetTop(), names.GetTop());
    }
    for (const vekRect* box : {&views.BidderMarker(), &views.BidMarker()}) {
        const Rect& r = box->GetRect();
        EXPECT_TRUE(r.left > panel.left + 4 && r.right < panel.right - 4 && r.top > panel.top + 4 &&
                    r.bottom < panel.bottom - 4)
            << "a marker inside the frame";
    }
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
