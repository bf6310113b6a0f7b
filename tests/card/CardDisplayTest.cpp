// Card displays and stock displays on a test table: pictures by code, dragging into a play
// area, right clicks while a card is held, and the pile pictures by size.
#include "card/CardDisplay.h"
#include "card/StockDisplay.h"
#include "CardScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace scene;

namespace {

// A game's card: touchable when told, played when the whole card lands in the play area, put
// back where the drag began otherwise.
class TableCard : public CardDisplay {
public:
    // The log belongs to the fixture and is only pointed to, so it must outlive the card.
    TableCard(i32 seat, std::string* log) : CardDisplay(seat), m_log(log) {}
    bool IsClickable() override { return clickable; }
    void OnRightClick() override { *m_log += "right" + std::to_string(GetSeat()) + " "; }
    void OnLeftRelease() override
    {
        const Rect& r = GetRect();
        // Edges touching the area's border count as inside. A card released at 290, 200 is played;
        // one whose left edge is at 90 is not.
        const bool inside = r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
        *m_log += (inside ? "played" : "back") + std::to_string(GetSeat()) + " ";
        if (!inside) {
            // Dragging has changed both position and priority, so both are put back from the
            // values saved when the drag began.
            SetPosition(GetDragStartX(), GetDragStartY());
            SetPriority(GetDragStartPriority());
        }
    }

    bool clickable = true;
    Rect area{200, 150, 440, 330};

private:
    std::string* m_log;
};

// Counts as a click only what the base class passes to OnClick, which makes the log show whether
// press and release belonged together.
class Pile : public StockDisplay {
public:
    explicit Pile(std::string* log) : m_log(log) {}
    bool IsClickable() override { return clickable; }
    void OnClick() override { *m_log += "click "; }
    bool clickable = true;

private:
    std::string* m_log;
};

class CardDisplays : public CardScene {
protected:
    TableCard* Place(i32 seat, CardCode card, i32 x, i32 y, i32 priority)
    {
        // The fixture owns the displays. Growing the vector moves the unique_ptrs, not the cards,
        // so pointers returned earlier stay valid until a card is erased.
        displays.push_back(std::make_unique<TableCard>(seat, &log));
        TableCard* display = displays.back().get();
        display->SetCard(card);
        display->SetPosition(x, y);
        display->SetPriority(priority);
        display->Show();
        return display;
    }
    Pile* MakePile(i32 x, i32 y, i32 priority)
    {
        pile = std::make_unique<Pile>(&log);
        // A pile needs Init before use, unlike a card display, which reports itself initialised
        // once constructed. It is not shown here, since SetStock decides on visibility.
        pile->Init();
        pile->SetPosition(x, y);
        pile->SetPriority(priority);
        return pile.get();
    }
    void TearDown() override
    {
        // Cards and pile go first, while the scene they were placed in is still set up.
        displays.clear();
        pile.reset();
        CardScene::TearDown();
    }

    // Declared before the displays and the pile, so it is destroyed after them; they hold pointers
    // to it.
    std::string log;
    std::vector<std::unique_ptr<TableCard>> displays;
    std::unique_ptr<Pile> pile;
};

} // namespace

TEST_F(CardDisplays, ShowsTheBackUntilGivenACardAndHidesTheEmptyCard)
{
    CardDisplay display(2);
    EXPECT_TRUE(main->IsInCast(&display));
    EXPECT_TRUE(display.IsInitialised());
    EXPECT_FALSE(display.IsVisible());
    EXPECT_EQ(display.GetCard(), HIDDEN_CARD);
    EXPECT_EQ(display.GetSeat(), 2);
    EXPECT_TRUE(display.IsDraggable());
    // The back shown below comes from the hidden card code, not from the face-down flag. The flag
    // gives the same back for a known card further on.
    EXPECT_FALSE(display.IsFaceDown());

    display.Show();
    EXPECT_TRUE(display.IsVisible());
    EXPECT_EQ(display.GetView(), 3100361);
    EXPECT_EQ(display.GetCel(), 0);
    EXPECT_EQ(display.GetWidth(), kCardWidth);

    display.SetCard(MakeCard(KING, HEARTS));
    display.Show();
    EXPECT_EQ(display.GetView(), 2851);
    display.SetFaceDown(true);
    display.Show();
    EXPECT_EQ(display.GetView(), 3100361);
    display.SetFaceDown(false);

    display.SetCard(MakeCard(JOKER, CLUBS));
    display.Show();
    EXPECT_EQ(display.GetView(), 27301);

    // For this set the view stays at the set's number and the card is chosen by the cel.
    looks.faceSet = 3150000;
    display.SetCard(MakeCard(ACEHIGH, CLUBS));
    display.Show();
    EXPECT_EQ(display.GetView(), 3150000);
    EXPECT_EQ(display.GetCel(), 12);

    // Show on an empty card hides the display instead, so callers need no check of their own.
    display.SetCard(EMPTY_CARD);
    display.Show();
    EXPECT_FALSE(display.IsVisible());
}

TEST_F(CardDisplays, ADisplayGoesIntoTheGivenPlane)
{
    vekPlane other(false, main, 200, 200);
    CardDisplay display(0, &other);
    EXPECT_TRUE(other.IsInCast(&display));
    EXPECT_FALSE(main->IsInCast(&display));
}

TEST_F(CardDisplays, DraggedIntoThePlayAreaAndReleased)
{
    TableCard* card = Place(0, MakeCard(2, SPADES), 250, 380, 3);
    // The card is grabbed 10 right of and 20 below its corner, and that distance is kept: the
    // pointer at 300, 220 later puts the corner at 290, 200.
    vekEvent down = LeftDown(260, 400);
    EXPECT_TRUE(down.claimed);
    EXPECT_TRUE(card->IsPressed());
    EXPECT_TRUE(CardDisplay::IsCardPressed());
    // A held card is lifted to priority 500, above the others on the table. Its old value 3 is
    // kept for the way back.
    EXPECT_EQ(card->GetPriority(), 500);
    EXPECT_EQ(card->GetDragStartX(), 250);
    EXPECT_EQ(card->GetDragStartY(), 380);
    EXPECT_EQ(card->GetDragStartPriority(), 3);

    // A move is claimed when it starts on the card.
    EXPECT_TRUE(Move(265, 405).claimed);
    EXPECT_EQ(card->GetX(), 255);
    // The card's top is at 385 by now and the pointer is at 300, so this move does not start on
    // the card and is not claimed. The card follows all the same.
    EXPECT_FALSE(Move(280, 300).claimed);
    EXPECT_EQ(card->GetX(), 270);
    EXPECT_EQ(card->GetY(), 280);
    Move(300, 220);
    vekEvent up = LeftUp(300, 220);
    EXPECT_TRUE(up.claimed);
    EXPECT_EQ(log, "played0 ");
    EXPECT_EQ(card->GetX(), 290);
    EXPECT_EQ(card->GetY(), 200);
    EXPECT_FALSE(card->IsPressed());
    EXPECT_FALSE(CardDisplay::IsCardPressed());
    // It stays above the table until the game puts it in its place.
    EXPECT_EQ(card->GetPriority(), 500);
}

TEST_F(CardDisplays, DroppedOutsideThePlayAreaGoesBack)
{
    TableCard* card = Place(0, MakeCard(2, SPADES), 250, 380, 3);
    LeftDown(260, 400);
    // This takes the corner to 90, 80, outside the play area.
    Move(100, 100);
    LeftUp(100, 100);
    EXPECT_EQ(log, "back0 ");
    EXPECT_EQ(card->GetX(), 250);
    EXPECT_EQ(card->GetY(), 380);
    EXPECT_EQ(card->GetPriority(), 3);
}

TEST_F(CardDisplays, RightClicksAreIgnoredWhileACardIsHeld)
{
    TableCard* held = Place(0, MakeCard(2, SPADES), 250, 380, 3);
    TableCard* other = Place(1, MakeCard(KING, HEARTS), 400, 380, 4);
    LeftDown(260, 400);
    // The pressed state is shared by all card displays, so a held card blocks the right button on
    // the others too.
    vekEvent ignored = RightDown(410, 400);
    EXPECT_FALSE(ignored.claimed);
    RightUp(410, 400);
    EXPECT_FALSE(RightDown(270, 410).claimed); // the held card itself
    EXPECT_EQ(log, "");
    // Released without having moved, the card still lies below the play area and so reports
    // "back".
    LeftUp(260, 400);
    EXPECT_EQ(log, "back0 ");

    log.clear();
    vekEvent right = RightDown(410, 400);
    EXPECT_TRUE(right.claimed);
    EXPECT_EQ(log, "right1 ");
    EXPECT_FALSE(other->IsPressed());
    // A right click never moves or raises the card.
    RightUp(420, 420);
    EXPECT_EQ(other->GetX(), 400);
    EXPECT_EQ(other->GetY(), 380);
    EXPECT_EQ(other->GetPriority(), 4);
    EXPECT_EQ(held->GetX(), 250);
}

TEST_F(CardDisplays, OnlyClickableCardsAreTouched)
{
    TableCard* card = Place(0, MakeCard(2, SPADES), 250, 380, 3);
    // The switch stops both buttons before the card's own handlers run, hence the empty log.
    card->clickable = false;
    EXPECT_FALSE(LeftDown(260, 400).claimed);
    EXPECT_FALSE(card->IsPressed());
    EXPECT_FALSE(CardDisplay::IsCardPressed());
    EXPECT_FALSE(RightDown(260, 400).claimed);
    EXPECT_EQ(log, "");
}

TEST_F(CardDisplays, AFixedCardReportsTheReleaseButNeverMoves)
{
    TableCard* card = Place(0, MakeCard(2, SPADES), 250, 200, 3);
    card->SetDraggable(false);
    LeftDown(260, 210);
    EXPECT_EQ(card->GetPriority(), 3);
    Move(300, 250);
    LeftUp(300, 250);
    // The card itself lies inside the play area, and that decides the result, not the place where
    // the pointer was let go.
    EXPECT_EQ(log, "played0 ");
    EXPECT_EQ(card->GetX(), 250);
    EXPECT_EQ(card->GetY(), 200);
}

TEST_F(CardDisplays, DeletingAHeldCardLetsOthersTakeRightClicksAgain)
{
    Place(0, MakeCard(2, SPADES), 250, 380, 3);
    Place(1, MakeCard(KING, HEARTS), 400, 380, 4);
    LeftDown(260, 400);
    // The card is destroyed in the middle of a press. Its press has to end with it, or the
    // remaining cards would go on ignoring right clicks.
    displays.erase(displays.begin());
    EXPECT_FALSE(CardDisplay::IsCardPressed());
    EXPECT_TRUE(RightDown(410, 400).claimed);
    EXPECT_EQ(log, "right1 ");
}

TEST_F(CardDisplays, StockPictureAndTopCardBySize)
{
    Pile* stock = MakePile(100, 50, 20);
    CardDisplay* top = stock->GetTopCard();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetSeat(), 0);
    EXPECT_TRUE(main->IsInCast(top));

    // The counts sit on both sides of each change: 11 and more use the large picture, 6 to 10 the
    // medium, 5 and fewer the small. A single card keeps the small picture at level 0. The top
    // card moves left and down as the pile shrinks, from 11, 0 to 5, 6.
    struct Case {
        i32 count;
        i32 view;
        u8 level;
        i32 dx;
        i32 dy;
    } cases[] = {
        {52, 27629, 255, 11, 0}, {11, 27629, 255, 11, 0}, {10, 27630, 255, 9, 2}, {6, 27630, 255, 9, 2},
        {5, 27631, 255, 7, 4},   {2, 27631, 255, 7, 4},   {1, 27631, 0, 5, 6},
    };
    for (const Case& c : cases) {
        stock->SetStock(c.count, MakeCard(9, DIAMONDS));
        EXPECT_EQ(stock->GetView(), c.view) << c.count;
        EXPECT_EQ(stock->GetLevel(), c.level) << c.count;
        EXPECT_TRUE(stock->IsVisible());
        EXPECT_TRUE(top->IsVisible());
        EXPECT_EQ(top->GetX(), 100 + c.dx) << c.count;
        EXPECT_EQ(top->GetY(), 50 + c.dy) << c.count;
        EXPECT_EQ(stock->GetTopCardX(), 100 + c.dx);
        EXPECT_EQ(stock->GetTopCardY(), 50 + c.dy);
        // One above the pile's 20, so the card is drawn over the pile picture.
        EXPECT_EQ(top->GetPriority(), 21);
        EXPECT_EQ(top->GetCard(), MakeCard(9, DIAMONDS));
    }
    stock->SetStock(3, HIDDEN_CARD);
    EXPECT_EQ(top->GetView(), 3100361);

    // A count of 0 hides both displays even though a card is given, and the top card position
    // falls back to the pile's own corner.
    stock->SetStock(0, MakeCard(9, DIAMONDS));
    EXPECT_FALSE(stock->IsVisible());
    EXPECT_FALSE(top->IsVisible());
    EXPECT_EQ(stock->GetTopCardX(), 100);
    EXPECT_EQ(stock->GetTopCardY(), 50);

    // An empty top card hides only itself.
    stock->SetStock(4, EMPTY_CARD);
    EXPECT_TRUE(stock->IsVisible());
    EXPECT_FALSE(top->IsVisible());
}

TEST_F(CardDisplays, SecondPilePicturesUnderAFaceUpCardForSetting3)
{
    Pile* stock = MakePile(100, 50, 20);
    looks.faceSet = 3;
    stock->SetStock(20, MakeCard(9, DIAMONDS));
    EXPECT_EQ(stock->GetView(), 27754);
    stock->SetStock(8, MakeCard(9, DIAMONDS));
    EXPECT_EQ(stock->GetView(), 27755);
    stock->SetStock(3, MakeCard(9, DIAMONDS));
    EXPECT_EQ(stock->GetView(), 27756);
    // The second set of pictures depends on the top card as well: with a hidden card on top,
    // setting 3 uses the usual small pile.
    stock->SetStock(3, HIDDEN_CARD);
    EXPECT_EQ(stock->GetView(), 27631);
}

TEST_F(CardDisplays, AClickOnTheTopCardReachesThePile)
{
    Pile* stock = MakePile(100, 50, 20);
    stock->SetStock(30, HIDDEN_CARD);
    // Inside the top card (from 111, 50), outside the 60 x 60 pile picture.
    const i32 x = 111 + kCardWidth - 4, y = 50 + kCardHeight - 4;
    // Makes sure the point really misses the pile picture, which ends at 100 + 60. Otherwise the
    // press could reach the pile directly and prove nothing about the top card.
    ASSERT_GT(x, 160);
    vekEvent down = LeftDown(x, y);
    // The press is left unclaimed although the pile takes it; the release on the pile is what gets
    // claimed.
    EXPECT_FALSE(down.claimed);
    EXPECT_TRUE(stock->IsPressed());
    vekEvent up = LeftUp(x, y);
    EXPECT_TRUE(up.claimed);
    EXPECT_EQ(log, "click ");
    EXPECT_FALSE(stock->IsPressed());

    // Let go elsewhere: no click, and the pile is not left pressed.
    LeftDown(120, 60);
    // The release misses the pile, so the press ends without a second "click " in the log.
    LeftUp(500, 400);
    EXPECT_EQ(log, "click ");
    EXPECT_FALSE(stock->IsPressed());

    stock->clickable = false;
    LeftDown(120, 60);
    EXPECT_FALSE(stock->IsPressed());
    // With no press accepted there is nothing to release, so the event is left for others.
    EXPECT_FALSE(LeftUp(120, 60).claimed);
    EXPECT_EQ(log, "click ");

    // A hidden pile takes nothing.
    stock->clickable = true;
    // Clicks are switched on again first, so that being hidden is the one reason left for the pile
    // to refuse the press.
    stock->SetStock(0, HIDDEN_CARD);
    LeftDown(120, 60);
    EXPECT_FALSE(stock->IsPressed());
}
