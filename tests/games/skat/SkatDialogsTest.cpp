// The human's Skat dialogs on the real room: the bid ladder of the spin box, the bidder's and the
// listener's buttons, the sort buttons, and the contract dialog's choices, each button making the
// flow's operation.
#include "SkatRoomSupport.h"

#include "games/skat/SkatBidDialog.h"
#include "games/skat/SkatContractDialog.h"
#include "games/skat/SkatDialogResources.h"
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatPickupDialog.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"
#include "support/TextFit.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class SkatDialogsTable : public SkatRoomTable {
protected:
    // The room entered and played on until South is to bid.
    void ToSouthsBid()
    {
        Enter();
        pictures = true;
        ASSERT_TRUE(PlayUntil(
            [] {
                const i32 stage = skatState->GetGameStage();
                return SouthToAct() && stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_NO_BIDS_YET;
            },
            20000));
        ASSERT_NE(skatDialogs, nullptr);
        ASSERT_NE(skatDialogs->bid, nullptr);
        ASSERT_TRUE(skatDialogs->bid->IsOpen());
    }
    // South to speak in that stage with that dealer and bid; the dialog opened again on it.
    static SkatBidDialog& Bid(i32 stage, i32 dealer, i32 bid)
    {
        R().gameStage = stage;
        R().dealer = static_cast<i8>(dealer);
        R().currentPlayer = 0;
        R().bid = bid;
        skatDialogs->Open(SkatDialog::Bid);
        return *skatDialogs->bid;
    }
    static std::string Label(vekButton* button) { return button->GetLabelText() ? button->GetLabelText() : ""; }
    static std::string TextOf(vekText* text) { return text->GetText() ? text->GetText() : ""; }
};

TEST_F(SkatDialogsTable, BidSpinBoxWalksTheLadderAndTheButtonsFollowTheRole)
{
    ToSouthsBid();
    Picture("skat-dialog-bid", true);
    // Middlehand (dealer 1) bids first: the ladder from 18, the down arrow greyed.
    SkatBidDialog& dialog = Bid(SKAT_GS_AUCTION_FM, 1, 0);
    SkatBidSpinBox& spin = *dialog.spinBox;
    EXPECT_TRUE(spin.IsVisible());
    EXPECT_TRUE(dialog.spinLabel->IsVisible());
    EXPECT_EQ(spin.GetValue(), 18);
    EXPECT_FALSE(spin.GetDecrementArrow()->IsEnabled());
    EXPECT_EQ(Label(dialog.bidButton), GetText(SKAT_TEXT_BID_BUTTON));
    EXPECT_EQ(TextOf(dialog.status), GetText(SKAT_TEXT_NO_BID));
    for (i32 expected : {20, 22, 23, 24, 27}) {
        Click(spin.GetIncrementArrow());
        EXPECT_EQ(spin.GetValue(), expected);
    }
    EXPECT_TRUE(spin.GetDecrementArrow()->IsEnabled());
    Click(spin.GetDecrementArrow());
    EXPECT_EQ(spin.GetValue(), 24);

    // After 23 the bidder starts at 24; the listener (forehand, dealer 2) holds without a spin box.
    EXPECT_EQ(Bid(SKAT_GS_AUCTION_FM, 1, 23).spinBox->GetValue(), 24);
    Bid(SKAT_GS_AUCTION_FM, 2, 23);
    EXPECT_FALSE(spin.IsVisible());
    EXPECT_FALSE(dialog.spinLabel->IsVisible());
    EXPECT_EQ(Label(dialog.bidButton), GetText(SKAT_TEXT_HOLD_BUTTON));
    EXPECT_NE(TextOf(dialog.status).find("23"), std::string::npos) << TextOf(dialog.status);
    Picture("skat-dialog-hold", true);

    // The top of the ladder greys the up arrow, and pressing it changes nothing.
    Bid(SKAT_GS_AUCTION_MR, 0, 240);
    EXPECT_EQ(spin.GetValue(), 264);
    EXPECT_FALSE(spin.GetIncrementArrow()->IsEnabled());
    spin.Step(0);
    EXPECT_EQ(spin.GetValue(), 264);

    // Nobody has bid: forehand sees no spin box, and the bid button opens at 18.
    Bid(SKAT_GS_NO_BIDS_YET, 2, 0);
    EXPECT_FALSE(spin.IsVisible());
    EXPECT_EQ(Label(dialog.bidButton), GetText(SKAT_TEXT_BID_BUTTON));
    EXPECT_EQ(TextOf(dialog.status), GetText(SKAT_TEXT_NO_BID_OPEN));
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("skat-dialog-bid-nobody-yet", 2));
    // Each status the box shows keeps inside the frame's gold rule, on the lines its box holds.
    for (const auto& [stage, bid] : {std::pair{SKAT_GS_NO_BIDS_YET, 0}, std::pair{SKAT_GS_AUCTION_FM, 0},
                                     std::pair{SKAT_GS_AUCTION_MR, 264}}) {
        Bid(stage, 2, bid);
        std::vector<std::string> found;
        const Rect ink = textfit::CheckText(dialog.status, &found);
        for (const std::string& finding : found)
            ADD_FAILURE() << finding;
        EXPECT_LE(ink.right, dialog.GetWidth() - kDialogInset) << TextOf(dialog.status) << " reaches the frame";
        EXPECT_LE(ink.bottom, 145) << TextOf(dialog.status) << " crosses the dividing line";
    }
    Bid(SKAT_GS_NO_BIDS_YET, 2, 0);
    Click(dialog.bidButton);
    EXPECT_EQ(skatState->GetBid(), 18);
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(SkatDialogsTable, SortButtonRedrawsTheHandAndTheDialogStays)
{
    ToSouthsBid();
    SkatBidDialog& dialog = *skatDialogs->bid;
    for (i32 id = 1; id <= 6; ++id)
        EXPECT_FALSE(dialog.GetRadioButton(id, SkatBidDialog::kSortGroup)->IsChecked()) << id;
    // Grand sorts the jacks to the left of the hand.
    vekRadioButton* grand = dialog.GetRadioButton(5, SkatBidDialog::kSortGroup);
    Click(grand);
    Tick();
    EXPECT_EQ(skatState->GetSortOrder(), SKATCT_GRAND);
    EXPECT_TRUE(grand->IsChecked());
    EXPECT_TRUE(dialog.IsOpen());
    // The hand as shown is the hand in the Grand order.
    CardCode hand[SKAT_HAND_SIZE];
    for (int i = 0; i < SKAT_HAND_SIZE; ++i)
        hand[i] = skatState->GetHandCard(0, i);
    CardCode sorted[SKAT_HAND_SIZE];
    std::copy(hand, hand + SKAT_HAND_SIZE, sorted);
    SkatState::SortCards(sorted, SKAT_HAND_SIZE, SKATCT_GRAND);
    EXPECT_TRUE(std::equal(hand, hand + SKAT_HAND_SIZE, sorted));
    Picture("skat-dialog-bid-sorted", true);
    // Opened again, the choice stays checked.
    skatDialogs->Open(SkatDialog::Bid);
    EXPECT_TRUE(grand->IsChecked());
}

TEST_F(SkatDialogsTable, ContractDialogOffersWhatTheGameAllows)
{
    ToSouthsBid();
    skatDialogs->Close(SkatDialog::Bid);
    R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
    R().declarer = 0;
    R().currentPlayer = 0;
    struct Case {
        const char* name;
        bool hand, announceOption;
        i32 button;
        bool announcements;
    };
    const Case cases[] = {
        {"suit after the skat", false, false, 4, false},
        {"suit after the skat, announcing allowed", false, true, 4, true},
        {"grand from the hand", true, false, 5, true},
    };
    for (const Case& c : cases) {
        R().handGame = c.hand;
        Set(SKAT_ANNOUNCE_WITHOUT_HAND, c.announceOption);
        skatState->SetSortOrder(SKATCT_NONE);
        skatDialogs->Open(SkatDialog::Contract);
        SkatContractDialog& dialog = *skatDialogs->contract;
        EXPECT_FALSE(dialog.playButton->IsEnabled()) << c.name;
        Click(dialog.GetRadioButton(c.button, SkatContractDialog::kContractGroup));
        EXPECT_TRUE(dialog.playButton->IsEnabled()) << c.name;
        for (i32 id = 7; id <= 10; ++id)
            EXPECT_EQ(dialog.GetRadioButton(id, SkatContractDialog::kAnnounceGroup)->IsEnabled(), c.announcements)
                << c.name << " " << id;
        EXPECT_EQ(dialog.announcements, 0) << c.name;
        // A hand game cannot warn of lowered matadors: no concession.
        if (c.hand) {
            EXPECT_FALSE(dialog.concedeButton->IsEnabled()) << c.name;
        }
    }
    // Null: no announcement or open, and open is mask 4.
    R().handGame = 0;
    Set(SKAT_ANNOUNCE_WITHOUT_HAND, 0);
    SkatContractDialog& dialog = *skatDialogs->contract;
    Click(dialog.GetRadioButton(6, SkatContractDialog::kContractGroup));
    for (i32 id = 7; id <= 10; ++id)
        EXPECT_EQ(dialog.GetRadioButton(id, SkatContractDialog::kAnnounceGroup)->IsEnabled(), id == 7 || id == 10) << id;
    Click(dialog.GetRadioButton(10, SkatContractDialog::kAnnounceGroup));
    EXPECT_EQ(dialog.announcements, SKATA_NULL_OPEN);
    Picture("skat-dialog-contract-null", true);
    // Opened again on the sort contract, Null stays checked with no announcement.
    skatDialogs->Open(SkatDialog::Contract);
    EXPECT_TRUE(dialog.GetRadioButton(6, SkatContractDialog::kContractGroup)->IsChecked());
    EXPECT_EQ(dialog.announcements, 0);
}

TEST_F(SkatDialogsTable, RamschGrandOffersGrandAlone)
{
    ToSouthsBid();
    skatDialogs->Close(SkatDialog::Bid);
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
    R().ramschStage = RAMSCH_GS_GRAND;
    R().declarer = 0;
    R().currentPlayer = 0;
    skatState->SetSortOrder(SKATCT_NONE);
    skatDialogs->Open(SkatDialog::Contract);
    SkatContractDialog& dialog = *skatDialogs->contract;
    for (i32 id = 1; id <= 6; ++id)
        EXPECT_EQ(dialog.GetRadioButton(id, SkatContractDialog::kContractGroup)->IsEnabled(), id == 5) << id;
    EXPECT_TRUE(dialog.GetRadioButton(5, SkatContractDialog::kContractGroup)->IsChecked());
    EXPECT_TRUE(dialog.GetRadioButton(7, SkatContractDialog::kAnnounceGroup)->IsChecked());
    EXPECT_FALSE(dialog.concedeButton->IsEnabled());
    EXPECT_TRUE(dialog.playButton->IsEnabled());
    EXPECT_EQ(skatState->GetSortOrder(), SKATCT_GRAND);
    // A suit clicked changes nothing.
    Click(dialog.GetRadioButton(4, SkatContractDialog::kContractGroup));
    EXPECT_EQ(skatState->GetSortOrder(), SKATCT_GRAND);
}

TEST_F(SkatDialogsTable, PickUpThenDeclareThroughTheDialogs)
{
    Enter();
    pictures = true;
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && skatState->GetGameStage() == SKAT_GS_PICKUP_SKAT; }, 200000));
    ASSERT_NE(skatDialogs->pickup, nullptr);
    ASSERT_TRUE(skatDialogs->pickup->IsOpen());
    Picture("skat-dialog-pickup", true);
    Click(skatDialogs->pickup->GetButton(1));
    EXPECT_FALSE(skatDialogs->pickup->IsOpen());
    EXPECT_FALSE(skatState->IsHandGame());
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && skatState->GetGameStage() == SKAT_GS_CHOOSE_CONTRACT; }, 20000));
    ASSERT_NE(skatDialogs->contract, nullptr);
    ASSERT_TRUE(skatDialogs->contract->IsOpen());
    SkatContractDialog& dialog = *skatDialogs->contract;
    Click(dialog.GetRadioButton(5, SkatContractDialog::kContractGroup));
    Picture("skat-dialog-contract", true);
    Click(dialog.playButton);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(skatState->GetContract(), SKATCT_GRAND);
    EXPECT_TRUE(PlayUntil([] { return skatState->GetGameStage() == SKAT_GS_PLAYING; }, 2000));
}

TEST_F(SkatDialogsTable, SavedWithTheBidDialogOpenItReopensWithTheSortChoice)
{
    ToSouthsBid();
    vekRadioButton* grand = skatDialogs->bid->GetRadioButton(5, SkatBidDialog::kSortGroup);
    Click(grand);
    std::vector<u8> saved(skatRoom->GetSaveGameSize());
    skatRoom->SaveGame(saved.data());
    const i32 stage = skatState->GetGameStage();
    // South answers and the auction moves on: the dialog closes.
    ASSERT_TRUE(PlayUntil([stage] { return skatState->GetGameStage() != stage || !skatDialogs->bid->IsOpen(); }, 20000));
    EXPECT_FALSE(skatDialogs->bid->IsOpen());
    skatRoom->RestoreGame(saved.data(), static_cast<u32>(saved.size()));
    ASSERT_TRUE(RunUntil([] { return skatDialogs->bid->IsOpen(); }, 600));
    EXPECT_EQ(skatState->GetGameStage(), stage);
    EXPECT_EQ(skatState->GetSortOrder(), SKATCT_GRAND);
    EXPECT_TRUE(grand->IsChecked());
}

}  // namespace
