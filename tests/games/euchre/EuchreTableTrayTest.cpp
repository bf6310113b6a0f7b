// South deals and picks the turned card up: the discard tray takes one card by right click or
// by a drop, refuses a second with its message, gives the card back when it is dragged out, and
// its OK button discards; in play a card that does not follow is refused with its message.
#include "EuchreTableSupport.h"
#include "EuchreTestSupport.h"
#include "shell/DialogFrame.h"
#include "support/TextFit.h"

#include <string>
#include <vector>

namespace {

class EuchreTableTray : public EuchreRoomTable {
protected:
    EuchreTableTray() : EuchreRoomTable(kEuchreDealOnlySouthBids + "EuchreDealer=0\n") {}
};

TEST_F(EuchreTableTray, OneCardGoesInTheTrayADraggedOutCardComesBackAndOkDiscards)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return OrderDialog() && Idle(); }, 3000));
    EXPECT_EQ(Game().current, 0);
    EXPECT_STREQ(OrderDialog()->takeItUp->GetLabelText(), GetText(EUCHRE_TEXT_PICK_IT_UP));
    Click(OrderDialog()->takeItUp);
    ASSERT_TRUE(RunUntil([] { return SouthDiscards(); }, 500));
    ASSERT_EQ(Game().players[0].hand.Size(), 6);
    vekButton* ok = euchreDisplay->tray.GetOkButton();
    EXPECT_FALSE(ok->IsEnabled());
    // The tray says what it is for, inside its frame, above the place the card goes.
    vekText* title = euchreDisplay->tray.GetTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsVisible());
    EXPECT_STREQ(title->GetText(), GetText(EUCHRE_TEXT_TRAY_TITLE));
    std::vector<std::string> found;
    const Rect ink = textfit::CheckText(title, &found);
    for (const std::string& finding : found)
        ADD_FAILURE() << finding;
    const Rect tray = {EuchreDiscardTray::kX + kDialogInset, EuchreDiscardTray::kY + 3,
                       EuchreDiscardTray::kX + EuchreDiscardTray::kWidth - kDialogInset, EuchreDiscardTray::kDropY};
    EXPECT_TRUE(ink.left >= tray.left && ink.right <= tray.right && ink.top >= tray.top && ink.bottom <= tray.bottom)
        << "the word at " << ink.left << "," << ink.top << " to " << ink.right << "," << ink.bottom;

    const CardCode first = Card("AS"), second = Card("KC");
    RightClickCard(first);
    EXPECT_EQ(euchreDisplay->tray.GetCard(), first);
    EXPECT_TRUE(ok->IsEnabled());
    EXPECT_EQ(SouthCard(first)->GetX(), EuchreDiscardTray::kDropX);
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("euchre_discard_tray_word", 2));
    recordedBoxes.clear();
    RightClickCard(second);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(EUCHRE_TEXT_ONE_DISCARD));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(EUCHRE_CAPTION));
    EXPECT_EQ(euchreDisplay->tray.GetCard(), first);

    // Dragged out of the tray the card goes back to the hand.
    DropCard(first, 220, 330);
    EXPECT_EQ(euchreDisplay->tray.GetCard(), EMPTY_CARD);
    EXPECT_FALSE(ok->IsEnabled());
    EXPECT_NE(SouthCard(first)->GetX(), EuchreDiscardTray::kDropX);
    // Dropped on the tray the second card goes in; OK discards it.
    DropCard(second, EuchreDiscardTray::kDropX, EuchreDiscardTray::kDropY);
    EXPECT_EQ(euchreDisplay->tray.GetCard(), second);
    Click(ok);
    ASSERT_TRUE(RunUntil([] { return Game().trickCountsShown; }, 200));
    EXPECT_EQ(Game().discarded, second);
    EXPECT_FALSE(Game().players[0].hand.Holds(second));
    EXPECT_TRUE(Game().players[0].hand.Holds(Card("9H")));
    EXPECT_FALSE(euchreDisplay->tray.IsShown());

    // In play: a card that does not follow is refused and stays in the hand.
    bool refused = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (refused || !SouthToPlay() || Game().trick.Count() == 0)
                return refused;
            const EuchreHand& hand = Game().players[0].hand;
            for (CardCode card : hand.Cards())
                if (!Game().trick.IsLegalPlay(card, hand)) {
                    recordedBoxes.clear();
                    RightClickCard(card);
                    EXPECT_EQ(recordedBoxes.size(), 1u);
                    EXPECT_EQ(recordedBoxes.empty() ? "" : recordedBoxes[0].text, GetText(EUCHRE_TEXT_MUST_FOLLOW));
                    EXPECT_TRUE(hand.Holds(card));
                    refused = true;
                    break;
                }
            return refused;
        },
        20000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
