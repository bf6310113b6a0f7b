// The Euchre table as a player sees it: review pictures of the first round's dialog, the second
// round's, the discard tray with a card in it, a trick and the standings; at each but the last,
// every index of South's hand shows.
#include "EuchreTableSupport.h"

#include "shell/ShellDialogs.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"

namespace {

class EuchreTableLook : public EuchreRoomTable {
protected:
    // Whatever the table opens, every index of South's hand shows.
    static void ExpectSouthsHandShown(const std::string& when)
    {
        std::vector<vekFeature*> hand;
        for (int i = 0; i < EUCHRE_HAND_SLOTS; ++i)
            hand.push_back(euchreDisplay->GetHandCard(0, i));
        ExpectOwnHandShown(when, hand);
    }
};

TEST_F(EuchreTableLook, TheDialogsTheTrayATrickAndTheStandingsAsAPlayerSeesThem)
{
    Enter(0);
    bool order = false, trump = false, tray = false, trick = false, standings = false;
    auto done = [&] {
        if (!order && OrderDialog() && Idle()) {
            order = true;
            Tick();
            EXPECT_TRUE(euchreDisplay->kitty->IsVisible());
            EXPECT_TRUE(euchreDisplay->upcard->IsVisible());
            // The kitty shows round the turned-up card.
            EXPECT_LT(euchreDisplay->kitty->GetX(), euchreDisplay->upcard->GetX());
            EXPECT_TRUE(WriteFrame("euchre_order_dialog"));
            ExpectSouthsHandShown("the first round's dialog");
            ExpectTidy(euchreDisplay->bidDialog, "euchre-order");
        }
        if (!trump && TrumpDialog() && Idle()) {
            trump = true;
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_trump_dialog"));
            ExpectSouthsHandShown("the second round's dialog");
            ExpectTidy(euchreDisplay->bidDialog, "euchre-trump");
        }
        if (!tray && SouthDiscards()) {
            tray = true;
            RightClickCard(Game().players[0].hand.GetCard(0));
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_discard_tray"));
            ExpectSouthsHandShown("the discard tray");
            RightClickCard(Game().players[0].hand.GetCard(0));
        }
        if (!trick && Game().trick.Count() == 3 && SouthToPlay()) {
            trick = true;
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_trick"));
            ExpectSouthsHandShown("a trick");
        }
        if (!standings && StandingsOpen()) {
            standings = true;
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_standings"));
            ExpectTidy(euchreDisplay->standings, "euchre-standings");
        }
        return order && trump && tray && trick && standings;
    };
    // Ten games at most: some hands never show South a tray or a second round.
    EXPECT_TRUE(PlayUntil(done, 200000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace

namespace {

class EuchreTableModal : public EuchreRoomTable {};

// While a modal dialog is up the table waits: no bid is made, no card played, no trick swept,
// though the characters' remarks that would cue the next step end behind it.
TEST_F(EuchreTableModal, TheTableWaitsBehindTheStatisticsDialog)
{
    Enter(3);
    auto shownBids = [] {
        int shown = 0;
        for (const EuchrePlayer& player : Game().players)
            shown += player.shownBid != -2;
        return shown;
    };
    // First in the bidding, with a computer's bid just shown and the next one to come, then in
    // the play with a computer to move.
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play" : "bidding");
        ASSERT_TRUE(PlayUntil(
            [&] {
                if (play)
                    return Game().trickCountsShown && Game().current != 0 && !Game().cardInFlight;
                return !Game().trickCountsShown && shownBids() == 1 && Game().current != 0;
            },
            200000));
        OpenStatisticsDialog();
        ASSERT_NE(shell->GetDialog(), nullptr);
        const int bids = shownBids();
        const int played = Game().trick.Count();
        const int tricks = Game().trick.tricksPlayed;
        const int current = Game().current;
        // As the end of a remark or a sound would, behind the dialog.
        euchreRoom->GetScript()->Cue();
        Ticks(1500);
        EXPECT_EQ(shownBids(), bids);
        EXPECT_EQ(Game().trick.Count(), played);
        EXPECT_EQ(Game().trick.tricksPlayed, tricks);
        EXPECT_EQ(Game().current, current);
        CloseStatisticsDialog();
        Ticks(2);
        EXPECT_TRUE(PlayUntil(
            [&] {
                return shownBids() != bids || Game().trick.Count() != played || Game().trick.tricksPlayed != tricks;
            },
            5000))
            << "the table goes on once the dialog is closed";
    }
}

}  // namespace
