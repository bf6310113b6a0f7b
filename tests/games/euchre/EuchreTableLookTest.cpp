// The Euchre table as a player sees it: review pictures of the first round's dialog, the second
// round's, the discard tray with a card in it, a trick and the standings; at each but the last,
// every index of South's hand shows.
#include "EuchreTableSupport.h"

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
