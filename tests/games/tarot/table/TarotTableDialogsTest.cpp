// The human's bid and declarations dialogs: what they offer, how their boxes tick and untick,
// what OK records, and that a refresh leaves an open dialog's ticks alone.
#include "TarotTableSupport.h"

#include "games/tarot/TarotResources.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekRoom.h"

namespace {

// The Games menu of a table's menu bar.
constexpr i32 kGamesMenu = 100012;

class TarotTableDialogs : public TarotScreenTable {
protected:
    // South bids after the seats before it made these bids (West is the seat before South).
    void SouthBids(int westBid)
    {
        if (!tarotDisplay)
            Enter();
        Deal(westBid == TAROT_NO_BID ? 1 : 2);
        if (westBid != TAROT_NO_BID)
            R().players[1].bid = static_cast<i8>(westBid);
        R().phase = TAROT_PHASE_BIDDING;
        R().promptSeat = tarotState->GetNextBidder();
        ASSERT_EQ(R().promptSeat, 0);
        Show();
        ASSERT_TRUE(Bid().IsOpen());
    }
    // South declares before its first card, holding that hand.
    void SouthDeclares(const char* hand)
    {
        if (!tarotDisplay)
            Enter();
        Deal(1);
        Contract(2, TAROT_GARDE_SANS);
        SetHand(0, hand);
        R().phase = TAROT_PHASE_DECLARATIONS;
        ASSERT_EQ(tarotState->GetNextDeclarer(), 0);
        Show();
        ASSERT_TRUE(Declarations().IsOpen());
    }
    static TarotBidDialog& Bid() { return *tarotDisplay->GetBidDialog(); }
    static TarotDeclarationsDialog& Declarations() { return *tarotDisplay->GetDeclarationsDialog(); }
    static vekRadioButton* ContractButton(int bid) { return Bid().GetContracts()->FindButton(bid); }
    static std::string Enabled()
    {
        std::string enabled;
        for (int bid = TAROT_PASS; bid <= TAROT_GARDE_CONTRE; ++bid)
            enabled += ContractButton(bid)->IsEnabled() ? '1' : '0';
        return enabled;
    }
};

TEST_F(TarotTableDialogs, OnlyPassAndTheContractsAboveTheHighestBidCanBeChosen)
{
    const struct {
        int west;
        const char* enabled;
    } cases[] = {{TAROT_NO_BID, "11111"}, {TAROT_PRISE, "10111"}, {TAROT_GARDE, "10011"}, {TAROT_GARDE_SANS, "10001"}};
    for (const auto& c : cases) {
        SouthBids(c.west);
        EXPECT_EQ(Enabled(), c.enabled) << c.west;
        EXPECT_EQ(Bid().GetContracts()->GetCheckedID(), TAROT_PASS) << c.west;
        EXPECT_FALSE(Bid().GetSlamBox()->IsEnabled()) << c.west;
        if (c.west == TAROT_GARDE)
            WriteFrame("tarot_bid_after_garde");
        Bid().Close();
    }
}

TEST_F(TarotTableDialogs, TheSlamGoesOnlyWithTheContractsThatKeepTheChienHidden)
{
    SouthBids(TAROT_NO_BID);
    vekCheckBox* slam = Bid().GetSlamBox();
    Click(ContractButton(TAROT_GARDE_SANS));
    EXPECT_TRUE(slam->IsEnabled());
    Click(slam);
    EXPECT_TRUE(slam->IsChecked());
    // A refresh leaves the open dialog's choices as they are.
    Show();
    Show();
    EXPECT_EQ(Bid().GetContracts()->GetCheckedID(), TAROT_GARDE_SANS);
    EXPECT_TRUE(slam->IsChecked());
    Click(ContractButton(TAROT_GARDE));
    EXPECT_FALSE(slam->IsChecked());
    EXPECT_FALSE(slam->IsEnabled());
    Click(ContractButton(TAROT_GARDE_CONTRE));
    Click(slam);
    tableSounds.clear();
    Click(Bid().GetOkButton());
    EXPECT_FALSE(Bid().IsOpen());
    EXPECT_EQ(R().players[0].bid, TAROT_GARDE_CONTRE);
    EXPECT_EQ(R().players[0].slamAnnounced, 1);
    EXPECT_EQ(R().leader, 0);
    EXPECT_EQ(tableSounds, std::vector<i32>{TAROT_SOUND_DECLARATION});
    // The flow goes on: the other seats bid and the dialog stays closed.
    Ticks(5);
    EXPECT_FALSE(Bid().IsOpen());
    EXPECT_EQ(tarotAssertsSeen, 0);
}

// The Games menu open when South's bid box comes up: the menu stays on top of the box, and a
// press outside the menu closes it and leaves the box to be answered.
TEST_F(TarotTableDialogs, TheBidBoxOpensBelowAnOpenMenu)
{
    Enter();
    Deal(1);
    static_cast<vekMenuButton*>(currentRoom->GetMenuButton(kGamesMenu))->Click();
    ASSERT_TRUE(currentRoom->IsMenuOpen(kGamesMenu));
    R().phase = TAROT_PHASE_BIDDING;
    R().promptSeat = tarotState->GetNextBidder();
    ASSERT_EQ(R().promptSeat, 0);
    Show();
    ASSERT_TRUE(Bid().IsOpen());
    vekMenu* menu = currentRoom->GetMenu(kGamesMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(shell->planes.IndexOf(menu), shell->planes.IndexOf(&Bid())) << "the bid box over the open menu";
    WriteFrame("tarot_bid_box_under_the_games_menu");
    Click(Bid().GetX() + Bid().GetWidth() / 2, Bid().GetY() + 4);
    EXPECT_FALSE(currentRoom->IsMenuOpen(kGamesMenu));
    EXPECT_TRUE(Bid().IsOpen());
    Tick();
    Click(Bid().GetOkButton());
    EXPECT_FALSE(Bid().IsOpen()) << "the box answers once the menu is closed";
}

TEST_F(TarotTableDialogs, OkAtOnceRecordsAPass)
{
    SouthBids(TAROT_PRISE);
    Key(13);
    Tick();
    EXPECT_EQ(R().players[0].bid, TAROT_PASS);
    EXPECT_EQ(R().players[0].slamAnnounced, 0);
}

TEST_F(TarotTableDialogs, ThePoigneeBoxesFollowTheTrumpsHeldAndTickOneLevelAtMost)
{
    const struct {
        const char* hand;
        const char* enabled;
    } cases[] = {
        {"1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 1E RC DC 7H 3S 4S", "110"},
        // Only a misere brings the dialog up.
        {"1T 2T 3T 4T 5T 6T 7T 8T 9T 1H 2H 3H 4H 7H 3S 4S 5S 6S", "000"},
        {"1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 15T RH 3S 4S", "111"},
    };
    Enter();
    TarotSettings::SetAllowMisere(true);
    for (const auto& c : cases) {
        SouthDeclares(c.hand);
        std::string enabled;
        for (int level = 1; level <= 3; ++level)
            enabled += Declarations().GetPoigneeBox(level)->IsEnabled() ? '1' : '0';
        EXPECT_EQ(enabled, c.enabled) << c.hand;
        EXPECT_EQ(Declarations().GetMisereBox()->IsEnabled(), c.enabled == std::string("000")) << c.hand;
        if (c.enabled == std::string("111")) {
            WriteFrame("tarot_declarations");
            break;
        }
        Declarations().Close();
    }
    vekCheckBox* simple = Declarations().GetPoigneeBox(1);
    vekCheckBox* twice = Declarations().GetPoigneeBox(2);
    Click(simple);
    Click(twice);
    EXPECT_FALSE(simple->IsChecked());
    EXPECT_TRUE(twice->IsChecked());
    Show();
    EXPECT_TRUE(twice->IsChecked());
    Click(twice);
    EXPECT_FALSE(twice->IsChecked());
    EXPECT_FALSE(simple->IsChecked());
    // OK with none ticked: no poignee, still declaring; with one: the poignee is shown, chosen.
    Click(twice);
    Click(Declarations().GetOkButton());
    EXPECT_EQ(R().phase, TAROT_PHASE_POIGNEE_SHOWN);
    EXPECT_EQ(R().poigneeShownSeat, 0);
    EXPECT_EQ(R().poigneeShownLevel, 2);
    int shown = 0;
    for (u16 card : R().players[0].poigneeCards)
        shown += card != EMPTY_CARD;
    EXPECT_EQ(shown, 13);
    Tick();
    EXPECT_TRUE(D().GetPoigneePanel()->GetPanel()->IsVisible());
    WriteFrame("tarot_poignee_human");
}

TEST_F(TarotTableDialogs, WithTheOptionAMisereCanBeDeclaredAndNoPoigneeKeepsThePhase)
{
    // Without the option the box is hidden.
    SouthDeclares("1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 1E RC DC 7H 3S 4S");
    EXPECT_FALSE(Declarations().GetMisereBox()->IsVisible());
    Declarations().Close();
    TarotSettings::SetAllowMisere(true);
    SouthDeclares("1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 1H 2H 3H 4H 5S 6S 7S 8S");
    vekCheckBox* misere = Declarations().GetMisereBox();
    EXPECT_TRUE(misere->IsVisible());
    EXPECT_TRUE(misere->IsEnabled());
    Click(misere);
    Click(Declarations().GetOkButton());
    EXPECT_EQ(R().players[0].poigneeLevel, 0);
    EXPECT_EQ(R().players[0].misere, 1);
    EXPECT_EQ(R().phase, TAROT_PHASE_DECLARATIONS);
    EXPECT_FALSE(Declarations().IsOpen());
}

}  // namespace
