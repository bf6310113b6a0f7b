// The human's hand on the Canasta table, from a preset deal: the dealt hand in rank columns with
// both racks and the stock after a natural up card, every rank label of both racks clear of the
// seats' plates; what the mouse does on the cards, the stock, the meld buttons and the discard
// area, and what it leaves alone.
#include "CanastaRoomTestSupport.h"
#include "games/canasta/CanastaStandingsDialog.h"
#include "support/TableCoverage.h"
#include "support/TableTextFit.h"

#include "veklib/vekRect.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class CanastaTableInputTest : public CanastaRoomTest {
protected:
    CanastaTableInputTest() : CanastaRoomTest(CanastaPresetHands("8H")) {}

    static CardCode Card(int rank, int suit) { return MakeCard(rank, suit); }
    static int HandCount() { return S().CountHand(0); }
    static bool Holds(CardCode card) { return ContainsCard(S().Seat(0).hand, CANASTA_CARDS, card); }
};

class CanastaTableBadPresetTest : public CanastaRoomTest {
protected:
    CanastaTableBadPresetTest()
        : CanastaRoomTest("SkipMovie=1\nCanastaSouthHand=4C 4C XX\nCanastaWestHand=6S 6S 6S\nCanastaDealer=7\n")
    {
    }
};

}  // namespace

TEST_F(CanastaTableInputTest, ThePresetHandIsShownInRankColumnsWithBothRacksAndTheStock)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    EXPECT_EQ(R().dealer, 3);
    EXPECT_EQ(R().currentSeat, 0);
    EXPECT_EQ(S().GetStockCount(), 63);
    EXPECT_EQ(S().GetDiscardTop(), Card(8, HEARTS));
    EXPECT_EQ(HandCount(), 11);
    for (int seat = 1; seat < CANASTA_SEATS; ++seat)
        EXPECT_EQ(S().CountHand(seat), 11) << seat;
    CanastaCardPlace places[CANASTA_CARDS];
    const int n = LayOutCanastaHand(0, S().Seat(0).hand, CANASTA_CARDS, false, false, places);
    ASSERT_EQ(n, 11);
    int columns = 0;
    for (int k = 0; k < n; ++k) {
        const CardCode card = S().Seat(0).hand[places[k].index];
        const CanastaCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        EXPECT_EQ(display->GetX(), places[k].x);
        EXPECT_EQ(display->GetY(), places[k].y);
        columns += k == 0 || places[k].x != places[k - 1].x;
    }
    EXPECT_EQ(columns, 9) << "jokers, twos, fours, fives, sevens, nines, tens, kings, aces";
    EXPECT_EQ(SouthCard(Card(4, HEARTS))->GetX(), SouthCard(Card(4, CLUBS))->GetX());
    for (int p = 0; p < 2; ++p) {
        EXPECT_TRUE(canastaDisplay->GetRack(p)->GetRack()->IsVisible()) << p;
        EXPECT_TRUE(canastaDisplay->GetMeld(p, ACEHIGH)->IsVisible()) << p;
    }
    EXPECT_TRUE(canastaDisplay->GetStock()->IsVisible());
    // The piles and every shown meld button stand apart.
    std::vector<Rect> placed = {canastaDisplay->GetStock()->GetTopCard()->GetRect(),
                                canastaDisplay->GetPile()->GetTopCard()->GetRect()};
    for (int p = 0; p < 2; ++p)
        for (int slot = CANASTA_BLACK_THREE_SLOT; slot < CANASTA_SLOTS; ++slot)
            if (canastaDisplay->GetMeld(p, slot)->IsVisible())
                placed.push_back(canastaDisplay->GetMeld(p, slot)->GetRect());
    EXPECT_EQ(placed.size(), 2u + 2 * 12);
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Rect& a = placed[i];
            const Rect& b = placed[j];
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                << i << " and " << j << " overlap";
        }
    EXPECT_TRUE(WriteFrame("canasta-preset-deal"));

    // The score box's labelled lines fit inside its frame at their widest.
    const Rect inside{7, 7, 3 + CANASTA_SCORE_BOX_WIDTH - 4, 83};
    std::vector<std::string> failures;
    for (int p = 0; p < 2; ++p) {
        vekText* score = canastaDisplay->GetScore()->GetScore(p);
        for (const char* text : {"Score -10230\nMeld 120/120", "Score 12345\nMeld 15/120"}) {
            const std::vector<std::string> more = TextOverflow(score, text, inside, "score");
            failures.insert(failures.end(), more.begin(), more.end());
        }
        EXPECT_GE(score->GetLeft(), canastaDisplay->GetScore()->GetNames(p)->GetLeft() +
                                        canastaDisplay->GetScore()->GetNames(p)->GetBoxWidth())
            << "the score beside the names";
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
    canastaDisplay->GetScore()->Refresh();
}

TEST_F(CanastaTableInputTest, EveryMeldRowsRankLabelsStayClearOfThePlatesAtEveryMeldCount)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    // Every rank's slot of both racks holds that many cards, that many of them wild: an empty
    // slot, a meld, a mixed one, a canasta natural and mixed, a meld of ten and of eleven.
    const struct {
        int cards, wild;
    } cases[] = {{0, 0}, {1, 0}, {3, 1}, {6, 2}, {7, 0}, {7, 2}, {8, 0}, {9, 1}, {10, 2}, {11, 3}};
    for (const auto& c : cases) {
        for (int p = 0; p < 2; ++p) {
            for (int slot = FOUR; slot <= ACEHIGH; ++slot) {
                CardCode* cards = S().Slot(p, slot);
                for (int k = 0; k < CANASTA_SLOT_SIZE; ++k)
                    cards[k] = k < c.wild ? Card(JOKER, CLUBS) : k < c.cards ? Card(slot, k % 4) : EMPTY_CARD;
            }
            canastaDisplay->GetRack(p)->Refresh();
        }
        const std::string when = std::to_string(c.cards) + " cards, " + std::to_string(c.wild) + " wild";
        // Each seat's plate as it stands and lit, as it blinks for the seat to move.
        for (int seat = 0; seat < CANASTA_SEATS; ++seat) {
            Plaque* plate = shell->GetCharacter(seat) ? shell->GetCharacter(seat)->GetPlaque() : nullptr;
            ASSERT_TRUE(plate && plate->IsVisible()) << seat;
            for (const i32 view : {CANASTA_VIEW_PLAQUE, CANASTA_VIEW_PLAQUE_LIT}) {
                plate->Update(view);
                const Rect plateRect = ScreenRectOf(plate);
                for (int p = 0; p < 2; ++p)
                    for (int slot = FOUR; slot <= ACEHIGH; ++slot) {
                        vekView* label = canastaDisplay->GetMeld(p, slot)->GetRankLabel();
                        ASSERT_TRUE(label && label->IsVisible());
                        const Rect ink = InkRectOf(label);
                        const std::string what = when + ": the label of slot " + std::to_string(slot) +
                                                 " of partnership " + std::to_string(p) + " at " + RectText(ink);
                        EXPECT_TRUE(IsRectEmpty(IntersectRects(ink, plateRect)))
                            << what << " meets the plate of seat " << seat << " at " << RectText(plateRect);
                        for (const std::string& over : CoveringFeatures(label, ink, {}))
                            ADD_FAILURE() << what << " lies under " << over;
                    }
            }
            plate->Update(0);
        }
        if (c.cards == 10) {
            Tick();
            EXPECT_TRUE(WriteFrame("canasta-layout-meld-rows", 2));
        }
    }
}

TEST_F(CanastaTableBadPresetTest, AKeyWithABadWordOrACardNamedTooOftenIsIgnoredWhole)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove() || (Idle() && R().upCardSettled != 0); }));
    int fourOfClubs = 0, sixOfSpades = 0;
    for (CardCode card : S().Seat(0).hand)
        fourOfClubs += card == MakeCard(4, CLUBS);
    for (CardCode card : S().Seat(1).hand)
        sixOfSpades += card == MakeCard(6, SPADES);
    EXPECT_LT(fourOfClubs, 2) << "South's key has a word that is no card";
    EXPECT_LT(sixOfSpades, 2) << "West's key names a card three times";
    EXPECT_NE(R().dealer, 7);
}

TEST_F(CanastaTableInputTest, TheMouseOnTheCardsThePilesTheMeldsAndTheDiscardArea)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    recordedBoxes.clear();

    // Before the draw the hand takes no click; a right click on the stock draws, and a click
    // while the card flies or after the draw does nothing.
    RightClickCard(Card(4, CLUBS));
    Tick();
    EXPECT_EQ(HandCount(), 11);
    i32 x, y;
    WindowPoint(canastaDisplay->GetStock()->GetTopCard(), 10, 10, &x, &y);
    Click(x, y, true);
    Tick();
    ASSERT_TRUE(canastaRoom->IsScriptBusy());
    ClickStock();
    ClickPile();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    EXPECT_EQ(HandCount(), 12);
    EXPECT_EQ(S().GetStockCount(), 62);
    ClickStock();
    ClickPile();
    Tick();
    EXPECT_FALSE(canastaRoom->IsScriptBusy());
    EXPECT_EQ(S().GetStockCount(), 62);
    EXPECT_EQ(S().GetDiscardCount(), 1);

    // A right click on a two does nothing; a natural dropped on another rank's button comes
    // back without a word; a joker goes where it is dropped, and the take-back button returns it.
    RightClickCard(Card(TWO, CLUBS));
    Tick();
    EXPECT_TRUE(Holds(Card(TWO, CLUBS)));
    const CanastaCardDisplay* seven = SouthCard(Card(7, HEARTS));
    const i32 sevenX = seven->GetX(), sevenY = seven->GetY();
    DragCardToMeld(Card(7, HEARTS), 9);
    Tick();
    EXPECT_TRUE(Holds(Card(7, HEARTS)));
    EXPECT_EQ(SouthCard(Card(7, HEARTS))->GetX(), sevenX);
    EXPECT_EQ(SouthCard(Card(7, HEARTS))->GetY(), sevenY);
    EXPECT_EQ(S().CountSlot(0, 9), 0);
    DragCardToMeld(Card(JOKER, CLUBS), 9);
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    EXPECT_EQ(S().Slot(0, 9)[0], Card(JOKER, CLUBS));
    EXPECT_FALSE(Holds(Card(JOKER, CLUBS)));
    ASSERT_TRUE(ButtonShown(CANASTA_BUTTON_TAKE_BACK));
    ClickButton(CANASTA_BUTTON_TAKE_BACK);
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    EXPECT_TRUE(Holds(Card(JOKER, CLUBS)));
    EXPECT_EQ(S().CountSlot(0, 9), 0);
    EXPECT_TRUE(recordedBoxes.empty());

    // Three fours by right click; the meld's cards show while its button is held down; the
    // take-back button returns them.
    for (int suit : {CLUBS, DIAMONDS, HEARTS}) {
        RightClickCard(Card(4, suit));
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    }
    EXPECT_EQ(S().CountSlot(0, 4), 3);
    EXPECT_TRUE(recordedBoxes.empty());
    CanastaMeldDisplay* fours = canastaDisplay->GetMeld(0, 4);
    WindowPoint(fours, 10, 10, &x, &y);
    MouseDown(x, y);
    Tick();
    EXPECT_TRUE(fours->GetPanel()->IsVisible());
    EXPECT_TRUE(fours->GetCard(2)->IsVisible());
    EXPECT_TRUE(WriteFrame("canasta-meld-cards"));
    MouseUp(x, y);
    Tick();
    EXPECT_FALSE(fours->GetPanel()->IsVisible());
    // Resting on the button, a caption says what its digits count; it goes with the pointer.
    MouseMove(x + 2, y + 2);
    Tick();
    ASSERT_TRUE(fours->GetCaption()->IsVisible());
    EXPECT_EQ(std::string(fours->GetCaption()->GetText()), "3 cards, all natural");
    EXPECT_EQ(TextOverflow(fours->GetCaption(), "11 cards, 3 of them wild", Rect{0, 0, 640, 480}, "caption"),
              std::vector<std::string>{});
    fours->GetCaption()->SetText("3 cards, all natural");
    EXPECT_LE(fours->GetCaption()->GetTop() + fours->GetCaption()->GetBoxHeight(), fours->GetY()) << "above the button";
    EXPECT_TRUE(WriteFrame("canasta-meld-caption"));
    MouseMove(20, 460);
    Tick();
    EXPECT_FALSE(fours->GetCaption()->IsVisible());
    ASSERT_TRUE(ButtonShown(CANASTA_BUTTON_TAKE_BACK));
    ClickButton(CANASTA_BUTTON_TAKE_BACK);
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    EXPECT_EQ(HandCount(), 12);
    EXPECT_EQ(S().CountSlot(0, 4), 0);

    // The pointer decides where a card goes, not the card's corner: on a rank's button with the
    // corner off it, the card is melded there.
    const CanastaMeldPosition sevens = GetCanastaMeldPosition(0, 7);
    DragCardWithPointerTo(Card(7, HEARTS), sevens.x + 1, sevens.y + 1);
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    EXPECT_EQ(S().Slot(0, 7)[0], Card(7, HEARTS));
    EXPECT_FALSE(Holds(Card(7, HEARTS)));
    ASSERT_TRUE(ButtonShown(CANASTA_BUTTON_TAKE_BACK));
    ClickButton(CANASTA_BUTTON_TAKE_BACK);
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    EXPECT_TRUE(Holds(Card(7, HEARTS)));

    // With the pointer one pixel outside the discard area the card comes back without a word;
    // with the pointer on the pile it is discarded though the card hangs below the area.
    const CardCode nine = Card(9, SPADES);
    const i32 nineX = SouthCard(nine)->GetX();
    DragCardWithPointerTo(nine, CANASTA_TABLE.playArea.left - 1, 150);
    Tick();
    EXPECT_TRUE(Holds(nine));
    EXPECT_EQ(SouthCard(nine)->GetX(), nineX);
    EXPECT_TRUE(recordedBoxes.empty());
    DragCardWithPointerTo(nine, CANASTA_PILE_X + CANASTA_CARD_WIDTH / 2, CANASTA_PILE_Y + CANASTA_CARD_HEIGHT - 4);
    Tick();
    EXPECT_FALSE(Holds(nine));
    EXPECT_EQ(S().GetDiscardTop(), nine);
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_EQ(R().currentSeat, 1);
    ClickStock();
    RightClickCard(Card(5, SPADES));
    Tick();
    EXPECT_EQ(HandCount(), 11);
    EXPECT_TRUE(recordedBoxes.empty());
}

// The partnerships' score box at the top left: every two names and the widest scores stay inside
// its gold rule with a margin; a picture with the longest names.
TEST_F(CanastaTableInputTest, TheScoreBoxKeepsItsNamesAndScoresInsideItsRule)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    CanastaScoreDisplay& box = *canastaDisplay->GetScore();
    vekText* const names[2] = {box.GetNames(0), box.GetNames(1)};
    vekText* const scores[2] = {box.GetScore(0), box.GetScore(1)};
    EXPECT_EQ(TeamScoreBoxOverflow(names, scores, {"Score -10230\nMeld 120/120", "Score 12345\nMeld 15/120"},
                                   TeamScoreTextArea(CANASTA_SCORE_BOX_WIDTH)),
              std::vector<std::string>{});
    const std::vector<std::string> all = PlayerNames();
    const std::string longest = *std::max_element(
        all.begin(), all.end(), [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    shell->SetTwoLineNameTagText(longest.c_str(), longest.c_str(), names[1]);
    scores[1]->SetText("Score -10230\nMeld 120/120");
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("canasta-score-box-longest"));
    box.Refresh();
}
