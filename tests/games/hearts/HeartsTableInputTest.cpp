// South's input at the table: the pass panel, legal and refused plays by right click and by drag
// and drop, the play area's edge (a card lifted off the hand and let go short of the middle goes
// back with the word why), and clicks while cards move.
#include "HeartsTableSupport.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "support/TableCoverage.h"
#include "support/TableTextFit.h"

namespace {

class HeartsTableInput : public HeartsTable {
protected:
    // Plays on until South must play a card (passing over).
    void ToSouthsPlay()
    {
        ASSERT_TRUE(PlayUntil([] { return SouthToAct() && heartsState->GetNextPasser() == -1; }, 20000));
    }
    // A card of South's hand the rules refuse now, or 0.
    static u16 RefusedCard(int* reason)
    {
        for (int i = 0; i < 13; ++i) {
            const u16 c = heartsState->GetHand(0)[i];
            if (c && !heartsState->IsLegalPlay(0, c, reason))
                return c;
        }
        return 0;
    }
    static u16 LegalCard()
    {
        for (int i = 0; i < 13; ++i) {
            const u16 c = heartsState->GetHand(0)[i];
            if (c && heartsState->IsLegalPlay(0, c, nullptr))
                return c;
        }
        return 0;
    }
};

TEST_F(HeartsTableInput, ThePassButtonWaitsForThreeCardsAndEnterPressesIt)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && heartsState->GetNextPasser() == 0; }, 5000));
    HeartsPassDisplay* pass = heartsDisplay->passDisplay;
    EXPECT_TRUE(pass->panelView->IsVisible());
    // The panel says how many cards go to whom.
    ASSERT_TRUE(pass->promptText->IsVisible());
    const int target = heartsState->GetPassTarget(0);
    EXPECT_EQ(std::string(pass->promptText->GetText()),
              "Pass three cards to " + std::string(m_shell->GetPlayerName(target)) + ".");
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("hearts-pass-panel"));
    // With any name at the table the line fits inside the panel's frame.
    const Rect frame = ScreenRectOf(pass->panelView);
    for (const std::string& name : CharacterNames())
        for (const std::string& failure : TextOverflow(pass->promptText, FormatTableText(GetText(3103051), {name}),
                                                       {frame.left + 5, frame.top + 5, frame.right - 5, frame.top + 29},
                                                       "the pass prompt"))
            ADD_FAILURE() << failure;
    EXPECT_FALSE(pass->passButton->IsEnabled());
    const u16 first = heartsState->GetHand(0)[0], second = heartsState->GetHand(0)[1];
    RightClickCard(first);
    Ticks(2);
    DropCard(second, 250, 150);
    Ticks(2);
    EXPECT_TRUE(heartsState->IsPassCard(0, first));
    EXPECT_TRUE(heartsState->IsPassCard(0, second));
    EXPECT_FALSE(pass->passButton->IsEnabled());
    Key(13);
    Ticks(2);
    EXPECT_EQ(Record().seats[0].hasPassed, 0) << "a greyed button takes no Enter";

    // A chosen card dropped back outside the play area returns to the hand.
    HeartsCardDisplay* panelCard = pass->panelCardDisplays[1];
    ASSERT_EQ(panelCard->GetCard(), second);
    Drag(panelCard->GetRect().left + 5, panelCard->GetRect().top + 5, 100, 420);
    Ticks(2);
    EXPECT_FALSE(heartsState->IsPassCard(0, second));
    RightClickCard(second);
    Ticks(2);
    const u16 third = heartsState->GetHand(0)[0];
    RightClickCard(third);
    Ticks(2);
    EXPECT_TRUE(pass->passButton->IsEnabled());
    // A fourth card is not taken.
    const u16 fourth = heartsState->GetHand(0)[0];
    RightClickCard(fourth);
    Ticks(2);
    EXPECT_FALSE(heartsState->IsPassCard(0, fourth));
    Key(13);
    Ticks(2);
    EXPECT_EQ(Record().seats[0].hasPassed, 1);
    EXPECT_TRUE(recordedBoxes.empty());
}

TEST_F(HeartsTableInput, ARefusedRightClickExplainsAndChangesNothing)
{
    Enter(0);
    int reason = 0;
    u16 refused = 0;
    for (int hand = 0; hand < 6 && !refused; ++hand) {
        ToSouthsPlay();
        refused = RefusedCard(&reason);
        if (!refused)
            SouthMoves(false), Tick();
    }
    ASSERT_NE(refused, 0);
    const HeartsStateRecord before = Record();
    recordedBoxes.clear();
    RightClickCard(refused);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(3103000 + reason));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(77));
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_FALSE(heartsRoom->IsScriptBusy());

    // Dropped on the table, the refused card explains too and goes back to its place.
    HeartsCardDisplay* display = SouthCard(refused);
    const i32 x = display->GetX(), y = display->GetY();
    DropCard(refused, 250, 150);
    EXPECT_EQ(recordedBoxes.size(), 2u);
    EXPECT_EQ(display->GetX(), x);
    EXPECT_EQ(display->GetY(), y);
}

TEST_F(HeartsTableInput, ACardReleasedAPixelOutsideThePlayAreaGoesBackWithTheWordWhy)
{
    Enter(0);
    ToSouthsPlay();
    const u16 card = LegalCard();
    ASSERT_NE(card, 0);
    HeartsCardDisplay* display = SouthCard(card);
    const Rect r = display->GetRect();
    const i32 w = r.right - r.left, h = r.bottom - r.top;
    const i32 x = display->GetX(), y = display->GetY(), priority = display->GetPriority();
    struct Spot {
        i32 left, top;
        bool told;  // lifted off the hand, not let go back on it
    } outside[] = {{144, 150, true}, {482 - w + 1, 150, true}, {200, 108, true}, {200, 296 - h + 1, true},
                   {x + 30, y - 10, false}};
    recordedBoxes.clear();
    size_t boxes = 0;
    for (const Spot& spot : outside) {
        DropCard(card, spot.left, spot.top);
        EXPECT_EQ(display->GetX(), x);
        EXPECT_EQ(display->GetY(), y);
        EXPECT_EQ(display->GetPriority(), priority);
        EXPECT_EQ(heartsState->GetPlayerCardPlayed(0), EMPTY_CARD);
        boxes += spot.told;
        ASSERT_EQ(recordedBoxes.size(), boxes) << spot.left << ", " << spot.top;
        if (spot.told) {
            EXPECT_EQ(recordedBoxes.back().text, GetText(3103052));
            EXPECT_EQ(recordedBoxes.back().caption, GetText(77));
        }
    }
    // Wholly inside, at the very edge, it is played.
    DropCard(card, 145, 296 - h);
    EXPECT_TRUE(heartsRoom->IsScriptBusy());
    ASSERT_TRUE(RunUntil([] { return !heartsRoom->IsScriptBusy(); }, 200));
    EXPECT_EQ(heartsState->GetPlayerCardPlayed(0), card);
    EXPECT_EQ(recordedBoxes.size(), boxes);
}

TEST_F(HeartsTableInput, ClicksWhileCardsMoveDoNothing)
{
    Enter(3);
    // The deal runs: South's cards arrive one by one and take no click.
    ASSERT_TRUE(RunUntil([] { return heartsState->GetHand(0)[3] != EMPTY_CARD; }, 2000));
    ASSERT_TRUE(heartsRoom->IsScriptBusy());
    HeartsCardDisplay* shown = heartsDisplay->playerDisplays[0]->handCardDisplays[0];
    ASSERT_TRUE(shown->IsVisible());
    Click(shown->GetRect().left + 5, shown->GetRect().top + 10, true);
    EXPECT_FALSE(heartsState->IsPassCard(0, shown->GetCard()));
    EXPECT_FALSE(shown->IsClickable());
    // A computer's card on its way to the table: South's cards wait.
    ASSERT_TRUE(PlayUntil(
        [] {
            return heartsRoom->IsScriptBusy() && heartsState->GetNextPasser() == -1 && Record().passExchanged &&
                   heartsState->GetNextPlayer() != 0;
        },
        20000));
    for (HeartsCardDisplay* card : heartsDisplay->playerDisplays[0]->handCardDisplays)
        EXPECT_FALSE(card->IsVisible() && card->IsClickable());
}

}  // namespace
