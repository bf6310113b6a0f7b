// The human's hand on the Tarot table: right clicks and drops in the play, the discard and a
// poignee, the refusals they bring, and the cards that must not react at all.
#include "TarotTableSupport.h"

namespace {

class TarotTableInput : public TarotScreenTable {
protected:
    // West has led; South is to play from that hand (the room entered first when it is not).
    void SouthToFollow(const char* lead, const char* south)
    {
        if (!tarotDisplay)
            Enter();
        Deal(2);
        Contract(1, TAROT_PRISE);
        R().phase = TAROT_PHASE_PLAY;
        R().trickNumber = 2;
        R().leader = 1;
        SetHand(0, south);
        SetHand(1, "1H 3H 4H 6S 8S 10S CC 2C 3D 9D RD 4T 16T 17T 18T 19T 20T");
        AddCardToArray(R().players[1].hand, TAROT_MAX_HAND, TarotCard(lead));
        tarotState->PlayCard(1, TarotCard(lead));
        Continue();
        ASSERT_EQ(tarotState->GetNextPlayer(), 0);
    }
    // South has taken the chien in with a prise and discards from 24 cards.
    void SouthDiscards()
    {
        Enter();
        Deal(1);
        Contract(0, TAROT_PRISE);
        std::memset(R().chien, 0, sizeof R().chien);
        SetHand(0, "1H 2H 3H 4H 5H 6H 1S 2S 3S 4S 5S 6S 1D 2D 3D 4D 1C 2C 3C 4C 1T 2T 3T RC");
        R().phase = TAROT_PHASE_DISCARD;
        Continue();
    }
    static int ChienCount() { return ScriptedDecisions::CountChien(); }
};

TEST_F(TarotTableInput, AnIllegalRightClickSaysWhyAndChangesNothing)
{
    const struct {
        const char* lead;
        const char* south;
        const char* card;
        i32 text;
    } cases[] = {
        {"VH", "RH 2H 5S 7S 3T", "5S", 3117003},
        {"VH", "5S 7S 3T 9T", "7S", 3117004},
        {"10T", "5S 3T 15T", "3T", 3117005},
    };
    for (const auto& c : cases) {
        SouthToFollow(c.lead, c.south);
        recordedBoxes.clear();
        const TarotRecord before = R();
        TarotCardDisplay* card = HandCard(0, TarotCard(c.card));
        ASSERT_NE(card, nullptr) << c.card;
        RightClickShownCard(card);
        Tick();
        ASSERT_EQ(recordedBoxes.size(), 1u) << c.card;
        EXPECT_EQ(recordedBoxes[0].text, GetText(c.text)) << c.card;
        EXPECT_EQ(recordedBoxes[0].caption, GetText(77)) << c.card;
        EXPECT_EQ(std::memcmp(&before, &R(), sizeof before), 0) << c.card;
        EXPECT_NE(HandCard(0, TarotCard(c.card)), nullptr) << c.card;
    }
}

TEST_F(TarotTableInput, ADropIsPlayedOnlyWithTheWholeCardInsideThePlayArea)
{
    for (const i32 left : {440, 441}) {
        SouthToFollow("VH", "RH 2H 5S 7S 3T");
        recordedBoxes.clear();
        TarotCardDisplay* card = HandCard(0, TarotCard("RH"));
        ASSERT_NE(card, nullptr);
        DropShownCard(card, left, 200);
        const bool played = R().players[0].cardPlayed == TarotCard("RH") || R().tricks[1].leader != -1;
        EXPECT_EQ(played, left == 440) << "right edge at " << left + 60;
        EXPECT_TRUE(recordedBoxes.empty());
        Tick();
        if (left == 441) {
            // The refresh of the flow's next step puts it back in the hand.
            ASSERT_NE(HandCard(0, TarotCard("RH")), nullptr);
            EXPECT_EQ(HandCard(0, TarotCard("RH"))->GetRect().top, 305);
        }
    }
    // A left click without a drag plays nothing and says nothing.
    SouthToFollow("VH", "RH 2H 5S 7S 3T");
    recordedBoxes.clear();
    Click(HandCard(0, TarotCard("RH"))->GetRect().left + 5, 317);
    Tick();
    EXPECT_EQ(R().players[0].cardPlayed, EMPTY_CARD);
    EXPECT_TRUE(recordedBoxes.empty());
}

TEST_F(TarotTableInput, TheDiscardTakesCardsDroppedAtOrAboveItsLineAndGivesBackThoseDroppedBelow)
{
    SouthDiscards();
    TarotCardDisplay* two = HandCard(0, TarotCard("2H"));
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(two->IsClickable());
    DropShownCard(two, 250, 239);
    Tick();
    EXPECT_EQ(ChienCount(), 0);
    DropShownCard(HandCard(0, TarotCard("2H")), 250, 238);
    Tick();
    EXPECT_EQ(ChienCount(), 1);
    EXPECT_TRUE(ContainsCard(R().chien, TAROT_CHIEN_SIZE, TarotCard("2H")));
    // The chien's card is face up to its human taker and goes back when dropped low.
    TarotCardDisplay* inChien = ChienCard(TarotCard("2H"));
    ASSERT_NE(inChien, nullptr);
    DropShownCard(inChien, 250, 260);
    Tick();
    EXPECT_EQ(ChienCount(), 0);
    // A king refused with its message, in the discard's caption.
    recordedBoxes.clear();
    DropShownCard(HandCard(0, TarotCard("RC")), 250, 200);
    Tick();
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(3117009));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3117006));
    EXPECT_EQ(ChienCount(), 0);
}

TEST_F(TarotTableInput, OkWithFiveDiscardsIsRefusedAndTheSlamBoxCountsOnlyWithTheAcceptedDiscard)
{
    SouthDiscards();
    for (const char* card : {"1H", "2H", "3H", "4H", "5H"})
        RightClickShownCard(HandCard(0, TarotCard(card)));
    Tick();
    ASSERT_EQ(ChienCount(), 5);
    const int leader = R().leader;
    ASSERT_EQ(leader, TarotState::GetNextSeat(R().dealer));
    Click(D().GetChienPanel()->GetSlamBox());
    ASSERT_TRUE(D().GetChienPanel()->GetSlamBox()->IsChecked());
    recordedBoxes.clear();
    tableSounds.clear();
    const int talk = R().talkEvent;
    Click(D().GetChienPanel()->GetOkButton());
    Tick();
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(3117007));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3117006));
    EXPECT_EQ(R().phase, TAROT_PHASE_DISCARD);
    // The refused press announced nothing.
    EXPECT_EQ(R().players[0].slamAnnounced, 0);
    EXPECT_EQ(R().leader, leader);
    EXPECT_EQ(R().talkEvent, talk);
    EXPECT_TRUE(tableSounds.empty());
    EXPECT_TRUE(D().GetChienPanel()->GetSlamBox()->IsChecked());
    // Unticked, and the sixth card in: accepted, no chelem, the seat after the dealer leads.
    Click(D().GetChienPanel()->GetSlamBox());
    RightClickShownCard(HandCard(0, TarotCard("6H")));
    Tick();
    Click(D().GetChienPanel()->GetOkButton());
    Tick();
    EXPECT_NE(R().phase, TAROT_PHASE_DISCARD);
    EXPECT_EQ(R().players[0].slamAnnounced, 0);
    EXPECT_EQ(R().leader, leader);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotTableInput, TheBoxTickedAtTheAcceptedPressAnnouncesTheChelem)
{
    SouthDiscards();
    for (const char* card : {"1H", "2H", "3H", "4H", "5H", "6H"})
        RightClickShownCard(HandCard(0, TarotCard(card)));
    Tick();
    Click(D().GetChienPanel()->GetSlamBox());
    Click(D().GetChienPanel()->GetOkButton());
    EXPECT_EQ(R().players[0].slamAnnounced, 1);
    EXPECT_EQ(R().leader, 0);
}

TEST_F(TarotTableInput, TheChienPanelsOkGoesOnAfterTheChienAndTheDiscardedTrumpsWereSeen)
{
    Enter();
    const struct {
        int phase, after;
    } cases[] = {{TAROT_PHASE_CHIEN_SHOWN, TAROT_PHASE_TAKE_CHIEN}, {TAROT_PHASE_TRUMPS_SHOWN, TAROT_PHASE_DECLARATIONS}};
    for (const auto& c : cases) {
        Deal(1);
        Contract(2, TAROT_PRISE);
        R().phase = c.phase;
        Show();
        ASSERT_TRUE(D().GetChienPanel()->GetOkButton()->IsVisible());
        D().OnButton(TAROT_BUTTON_OK);
        EXPECT_EQ(R().phase, c.after) << c.phase;
    }
    // In the play the button means nothing.
    R().phase = TAROT_PHASE_PLAY;
    D().OnButton(TAROT_BUTTON_OK);
    D().OnButton(TAROT_BUTTON_PUT_BACK);
    EXPECT_EQ(R().phase, TAROT_PHASE_PLAY);
}

TEST_F(TarotTableInput, ComputerCardsAndEveryCardDuringAnAnimationIgnorePresses)
{
    SouthToFollow("VH", "RH 2H 5S 7S 3T");
    // West's cards, even when the test shows them face up.
    TarotCardDisplay* west = D().GetSeat(1)->GetHandCard(0);
    west->SetCard(R().players[1].hand[0]);
    EXPECT_FALSE(west->IsClickable());
    RightClickShownCard(west);
    Tick();
    EXPECT_EQ(tarotState->CountHand(1), 17);
    // While a script runs as the room script's sub-script nothing of South's reacts.
    vekScript* animation = new vekScript;
    cardRoom->GetScript()->SetSubScript(animation);
    ASSERT_TRUE(cardRoom->IsScriptBusy());
    TarotCardDisplay* card = HandCard(0, TarotCard("RH"));
    EXPECT_FALSE(card->IsClickable());
    RightClickShownCard(card);
    DropShownCard(card, 300, 200);
    EXPECT_EQ(R().players[0].cardPlayed, EMPTY_CARD);
    cardRoom->GetScript()->SetSubScript(nullptr);
    Show();
    EXPECT_TRUE(HandCard(0, TarotCard("RH"))->IsClickable());
}

}  // namespace
