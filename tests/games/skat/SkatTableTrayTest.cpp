// The discard tray of the human declarer's exchange: cards go in by right click or by a drop
// inside it and come back out the same ways, each move with the card sound; a third card, OK
// with fewer than two and a jack in a Ramsch are refused and change nothing; OK with two cards
// makes them the skat and moves on to the contract, in a Schieberamsch after the push.
#include "SkatTableSupport.h"

#include <algorithm>

namespace {

class SkatTableTray : public SkatTable {
protected:
    void SouthExchanges()
    {
        Deal(2);
        Exchanging(0);
        Show();
        ASSERT_TRUE(skatDisplay->tray->IsVisible());
        tableSounds.clear();
        recordedBoxes.clear();
    }
    static bool TrayBox(i32 text)
    {
        return std::any_of(recordedBoxes.begin(), recordedBoxes.end(), [text](const RecordedBox& box) {
            return box.text == GetText(text) && box.caption == GetText(SKAT_TEXT_TRAY_CAPTION);
        });
    }
    static int Count(i32 sound) { return static_cast<int>(std::count(tableSounds.begin(), tableSounds.end(), sound)); }
    SkatTray& Tray() { return *skatDisplay->tray; }
};

TEST_F(SkatTableTray, CardsGoInAndOutWithTheCardSoundAndAThirdIsRefused)
{
    Enter();
    SouthExchanges();
    const CardCode first = HandOf(0).front()->GetCard();
    RightClickShownCard(HandOf(0).front());
    Show();
    EXPECT_EQ(Tray().cards[0], first);
    EXPECT_EQ(skatState->GetPlayerHandSize(0), 11);
    // A drop wholly inside the tray lays the second card.
    SkatCardDisplay* second = HandOf(0).back();
    const CardCode secondCode = second->GetCard();
    const Rect area = SkatTray::GetArea();
    DropShownCard(second, area.right - 60, area.top + 10);
    Show();
    EXPECT_EQ(Tray().cards[1], secondCode);
    EXPECT_EQ(Tray().GetNumberCardsInTray(), 2);
    EXPECT_EQ(Count(4002), 2);
    for (SkatCardDisplay* card : Tray().cardDisplays) {
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->owner, SKAT_OWNER_TRAY);
        EXPECT_TRUE(card->IsVisible());
    }
    EXPECT_TRUE(WriteFrame("skat-exchange-tray"));

    // The third card stays in the hand.
    RightClickShownCard(HandOf(0).front());
    Show();
    EXPECT_TRUE(TrayBox(SKAT_TEXT_TRAY_FULL));
    EXPECT_EQ(skatState->GetPlayerHandSize(0), 10);
    EXPECT_EQ(Count(4002), 2);

    // Out again: a right click on one, a drop of the other outside the tray.
    RightClickShownCard(Tray().cardDisplays[0]);
    Show();
    EXPECT_EQ(Tray().GetNumberCardsInTray(), 1);
    EXPECT_EQ(skatState->FindCardInHand(0, first) >= 0, true);
    SkatCardDisplay* inTray = Tray().cardDisplays[0];
    ASSERT_NE(inTray, nullptr);
    DropShownCard(inTray, 300, 380);
    Show();
    EXPECT_EQ(Tray().GetNumberCardsInTray(), 0);
    EXPECT_EQ(skatState->GetPlayerHandSize(0), 12);
    EXPECT_EQ(Count(4002), 4);
}

TEST_F(SkatTableTray, OkWantsTwoCardsThenMakesThemTheSkatAndGoesOnToTheContract)
{
    Enter();
    SouthExchanges();
    RightClickShownCard(HandOf(0).front());
    Show();
    Key(13);  // OK is the tray's Enter
    EXPECT_TRUE(TrayBox(SKAT_TEXT_TRAY_TOO_FEW));
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_EXCHANGE_SKAT);
    Show();
    EXPECT_EQ(Tray().GetNumberCardsInTray(), 1) << "the exchange goes on";
    EXPECT_TRUE(Tray().IsVisible());

    RightClickShownCard(HandOf(0).front());
    Show();
    const CardCode laid[2] = {Tray().cards[0], Tray().cards[1]};
    room->continued.clear();
    Key(13);
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_CHOOSE_CONTRACT);
    EXPECT_EQ(skatState->GetSkat()[0], laid[0]);
    EXPECT_EQ(skatState->GetSkat()[1], laid[1]);
    EXPECT_EQ(Tray().GetNumberCardsInTray(), 0);
    EXPECT_FALSE(Tray().IsVisible());
    EXPECT_EQ(room->continued, std::vector<int>{0});
    EXPECT_EQ(room->pushes, 0);
}

TEST_F(SkatTableTray, InASchieberamschNoJackGoesInAndOkPushesTheSkatOn)
{
    Enter();
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    Deal(2);
    SetHands("JC JS 7H 8H 9H 10H QH KH AH 7C", "JH 7S 8S 9S 10S QS KS AS 8C 9C", "JD 7D 8D 9D 10D QD KD AD 10C QC",
             "KC AC");
    skatState->SetContract(SKATCT_RAMSCH);
    R().ramschStage = RAMSCH_GS_EXCHANGE_SKAT;
    R().gameStage = SKAT_GS_EXCHANGE_SKAT;
    skatState->SetDeclarer(0);
    skatState->SetCurrentPlayer(0);
    skatState->PickUpSkat(0);
    Show();
    ASSERT_TRUE(Tray().IsVisible());
    recordedBoxes.clear();
    RightClickShownCard(Shown(Card("JC")));
    Show();
    EXPECT_TRUE(TrayBox(SKAT_TEXT_TRAY_NO_JACK));
    EXPECT_EQ(Tray().GetNumberCardsInTray(), 0);
    EXPECT_GE(skatState->FindCardInHand(0, Card("JC")), 0);

    RightClickShownCard(Shown(Card("KC")));
    Show();
    RightClickShownCard(Shown(Card("AC")));
    Show();
    ASSERT_EQ(Tray().GetNumberCardsInTray(), 2);
    Key(13);
    EXPECT_EQ(room->pushes, 1);
    EXPECT_EQ(skatState->GetSkat()[0], Card("KC"));
    EXPECT_EQ(skatState->GetSkat()[1], Card("AC"));
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_EXCHANGE_SKAT) << "the flow's push moves the hand on";
}

}  // namespace
