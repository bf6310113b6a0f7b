// The bidding at the table with a dealt table of the ini file's debug deal, in which no computer
// seat holds a hand worth making trump: the first round's dialog (not modal, Enter passes, the
// alone box ignored on a pass), the second round's (the turned-down suit greyed, a suit chosen by
// letter or by mouse, Pass greyed for a stuck dealer), and the hand thrown in when all pass twice.
#include "EuchreTableSupport.h"

namespace {

class EuchreTableBid : public EuchreRoomTable {
protected:
    explicit EuchreTableBid(const std::string& extra = "EuchreDealer=3\n")
        : EuchreRoomTable(kEuchreDealOnlySouthBids + extra)
    {
    }

    bool WaitForOrderDialog() { return RunUntil([] { return OrderDialog() && Idle(); }, 3000); }
    bool WaitForTrumpDialog() { return RunUntil([] { return TrumpDialog() && Idle(); }, 3000); }
};

TEST_F(EuchreTableBid, TheFirstRoundDialogLetsNoCardMoveEnterPassesAndAloneIsIgnoredOnAPass)
{
    Enter(0);
    ASSERT_TRUE(WaitForOrderDialog());
    EXPECT_EQ(Game().current, 0);
    EXPECT_STREQ(OrderDialog()->takeItUp->GetLabelText(), GetText(EUCHRE_TEXT_ORDER_IT_UP));
    EXPECT_FALSE(OrderDialog()->IsModal());
    // The table still sees the click, but no card moves while South bids.
    RightClickCard(Game().players[0].hand.GetCard(0));
    Ticks(3);
    EXPECT_EQ(Game().players[0].hand.Size(), 5);
    EXPECT_EQ(Game().trick.Count(), 0);
    EXPECT_NE(OrderDialog(), nullptr);
    Key(13);
    ASSERT_TRUE(RunUntil([] { return Game().players[0].shownBid == EUCHRE_PASS; }, 200));
    EXPECT_EQ(euchreDisplay->bidDialog, nullptr);

    // The second hand of the same deal: the alone box checked, then Pass.
    ASSERT_TRUE(WaitForTrumpDialog());
    EXPECT_TRUE(TrumpDialog()->IsModal());
    Key(13);
    ASSERT_TRUE(RunUntil([] { return Game().round == 1 && OrderDialog() && Idle(); }, 5000));
    Click(OrderDialog()->alone);
    EXPECT_TRUE(OrderDialog()->alone->IsChecked());
    Click(OrderDialog()->pass);
    ASSERT_TRUE(RunUntil([] { return Game().players[0].shownBid == EUCHRE_PASS; }, 200));
    EXPECT_FALSE(Game().alone);
    EXPECT_LT(Game().maker, 0);
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

TEST_F(EuchreTableBid, TheSecondRoundGreysTheTurnedDownSuitAndTakesASuitByLetterOrByMouse)
{
    Enter(0);
    ASSERT_TRUE(WaitForOrderDialog());
    Key(13);
    ASSERT_TRUE(WaitForTrumpDialog());
    EuchreTrumpDialog* dialog = TrumpDialog();
    for (int suit = 0; suit < 4; ++suit)
        EXPECT_EQ(dialog->suits[suit]->IsEnabled(), suit != 3) << suit;
    EXPECT_TRUE(dialog->pass->IsEnabled());
    Tick();
    EXPECT_TRUE(WriteFrame("euchre_trump_dialog_hearts_down"));
    // A greyed suit's letter does nothing; a suit's letter names it.
    Key('h');
    Ticks(2);
    EXPECT_EQ(TrumpDialog(), dialog);
    Key('s');
    ASSERT_TRUE(RunUntil([] { return Game().maker == 0; }, 200));
    EXPECT_EQ(Game().trump, 0);
    EXPECT_EQ(euchreDisplay->bidDialog, nullptr);

    // Next hand: the same dialog chosen by the mouse (clubs).
    ASSERT_TRUE(PlayUntil([] { return Game().maker < 0 && TrumpDialog() && Idle(); }, 60000));
    Click(TrumpDialog()->suits[1]);
    ASSERT_TRUE(RunUntil([] { return Game().maker == 0; }, 200));
    EXPECT_EQ(Game().trump, 1);
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

// Without a dealer named by the ini file the deal passes on after the hand is thrown in.
class EuchreTableRedeal : public EuchreTableBid {
protected:
    EuchreTableRedeal() : EuchreTableBid("") {}
};

TEST_F(EuchreTableRedeal, AllFourPassingTwiceHidesEveryCardAndTheNextDealerDeals)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return Game().dealer >= 0 && Game().players[0].hand.Size() == 5; }, 2000));
    const int dealer = Game().dealer;
    auto passAll = [&](const std::function<bool()>& done, i32 limit) {
        return RunUntil(
            [&] {
                if (euchreDisplay->bidDialog && Idle())
                    Key(13);
                return done();
            },
            limit);
    };
    ASSERT_TRUE(passAll([] { return Game().round == 3; }, 5000));
    ASSERT_TRUE(passAll([] { return Game().players[0].hand.Size() == 0; }, 3000))
        << "round " << Game().round << " state " << euchreRoom->GetScript()->GetState() << " busy "
        << euchreRoom->IsScriptBusy() << " size " << Game().players[0].hand.Size();
    for (const auto& hand : euchreDisplay->hands)
        for (EuchreCardDisplay* card : hand)
            EXPECT_FALSE(card->IsVisible());
    EXPECT_FALSE(euchreDisplay->upcard->IsVisible());
    ASSERT_TRUE(passAll([] { return Game().players[0].hand.Size() == 5; }, 2000));
    EXPECT_EQ(Game().dealer, (dealer + 1) % 4);
    EXPECT_EQ(Game().players[0].score, 0);
    EXPECT_EQ(Game().players[1].score, 0);
}

// South deals: with stick the dealer the hand is never thrown in, and South, stuck, cannot pass.
class EuchreTableStuck : public EuchreTableBid {
protected:
    EuchreTableStuck() : EuchreTableBid("EuchreDealer=0\n") {}
};

TEST_F(EuchreTableStuck, WithStickTheDealerNoHandIsThrownInAndAStuckSouthCannotPass)
{
    StartShell();
    SetEuchreSetting(m_shell->GetGameSpecificSettings(EUCHRE_GAME_ID), EUCHRE_STICK_DEALER, 1);
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 0;
    settings->showGettingStarted[EUCHRE_GAME_ID] = 0;
    EnterRoom(EUCHRE_GAME_ID);
    auto passFirstRound = [] {
        if (OrderDialog() && Idle())
            Key(13);
        return TrumpDialog() && Idle();
    };
    ASSERT_TRUE(RunUntil(passFirstRound, 5000));
    EXPECT_EQ(Game().dealer, 0);
    EuchreTrumpDialog* dialog = TrumpDialog();
    EXPECT_FALSE(dialog->pass->IsEnabled());
    Key(13);  // Pass is greyed: Enter does nothing
    Ticks(2);
    EXPECT_EQ(TrumpDialog(), dialog);
    EXPECT_NE(Game().round, 3);
    Click(dialog->suits[0]);
    ASSERT_TRUE(RunUntil([] { return Game().maker == 0; }, 200));
    EXPECT_EQ(Game().trump, 0);
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
