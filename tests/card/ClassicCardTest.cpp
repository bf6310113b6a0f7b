// The classic card objects on a test table: suits, packed values, faces and backs, dragging,
// the plain card's view, hand steps and the card flight.
#include "card/Card.h"
#include "card/CardMotion.h"
#include "card/Hand.h"
#include "card/OldCard.h"
#include "card/ZelboCard.h"
#include "CardScene.h"
#include "veklib/vekScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace scene;

namespace {

class ClassicCard : public CardScene {
protected:
    // Builds a face-up card ready for the table. The fixture keeps it through a unique_ptr, so the
    // returned pointer stays good when more cards are added, and goes bad in TearDown. Rank and
    // suit are set before ShowFace, which picks its picture from them.
    ZelboCard* MakeCard(i32 rank, i32 suit, i32 x, i32 y, i32 priority)
    {
        cards.push_back(std::make_unique<ZelboCard>());
        ZelboCard* card = cards.back().get();
        card->SetRank(rank);
        card->SetSuit(suit);
        card->SetBackView(looks.cardBack);
        card->Init();
        card->SetPosition(x, y);
        card->SetPriority(priority);
        card->ShowFace();
        return card;
    }
    void TearDown() override
    {
        // The cards are deleted while the scene still stands; the base TearDown comes after them.
        cards.clear();
        CardScene::TearDown();
    }
    std::vector<std::unique_ptr<ZelboCard>> cards;
};

// Notes every wait it is given.
class WaitLog : public vekScript {
public:
    // The wait is passed on after it is noted, so the script still behaves like a plain vekScript.
    void Wait(i32 ticks) override
    {
        waits.push_back(ticks);
        vekScript::Wait(ticks);
    }
    std::vector<i32> waits;
};

} // namespace

// Only spades differ between the two numberings: 0 on a classic card, 4 in a card code. Clubs,
// diamonds and hearts are 1, 2 and 3 in both.
TEST(OldSuits, ConvertBothWaysAndReportOthers)
{
    AssertCounter asserts;
    const int classic[] = {0, 1, 2, 3};
    const int code[] = {4, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SuitFromOldSuit(classic[i]), code[i]);
        EXPECT_EQ(OldSuitFromSuit(code[i]), classic[i]);
    }
    EXPECT_EQ(asserts.Count(), 0);
    // Each of these four calls is out of range, reports once and falls back to 4, whichever way it
    // converts.
    EXPECT_EQ(SuitFromOldSuit(5), 4);
    EXPECT_EQ(OldSuitFromSuit(5), 4);
    // 0 is a good classic suit but no card-code suit, so this direction reports it.
    EXPECT_EQ(OldSuitFromSuit(0), 4);
    EXPECT_EQ(SuitFromOldSuit(-1), 4);
    EXPECT_EQ(asserts.Count(), 4);
    EXPECT_EQ(asserts.Last(), "false");
}

// Each rectangle is left, top, right, bottom, and the right and bottom edges belong to it: 10
// against 10 overlaps, 10 against 11 does not.
TEST(OldSuits, RectanglesOverlapWithTheirEdges)
{
    struct Case {
        i32 a[4];
        i32 b[4];
        bool overlap;
    } cases[] = {
        {{0, 0, 10, 10}, {10, 10, 20, 20}, true},   // one corner shared
        {{0, 0, 10, 10}, {11, 0, 20, 10}, false},   // one pixel apart
        {{0, 0, 10, 10}, {0, 11, 10, 20}, false},
        {{0, 0, 100, 100}, {40, 40, 50, 50}, true}, // inside
        {{40, 40, 50, 50}, {0, 0, 100, 100}, true},
        {{0, 0, 10, 10}, {5, -20, 6, 30}, true},    // crossing
        {{0, 0, 10, 10}, {-5, -5, -1, -1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectsOverlap(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]), c.overlap);
        // The answer must not depend on which rectangle comes first.
        EXPECT_EQ(RectsOverlap(c.b[0], c.b[1], c.b[2], c.b[3], c.a[0], c.a[1], c.a[2], c.a[3]), c.overlap);
    }
}

// The low four bits are the rank and the next bits the suit: 0x3C is 3 << 4 | 12. Face views run
// from 2800 by suit, thirteen to a suit, so suit 3 and rank 12 give 2800 + 39 + 11 = 2850.
TEST_F(ClassicCard, PackedValueHoldsRankAndSuitAndNamesTheFace)
{
    ZelboCard card;
    card.SetPackedValue(0x3C);
    EXPECT_EQ(card.GetRank(), 12);
    EXPECT_EQ(card.GetSuit(), 3);
    EXPECT_EQ(card.GetFaceView(), 2850); // queen of hearts
    EXPECT_EQ(card.GetView(), 0);        // the picture is not changed
    EXPECT_EQ(card.GetPackedValue(), 0x3C);
    card.SetPackedValue(0x0E); // ace of spades counted high
    EXPECT_EQ(card.GetRank(), 14);
    EXPECT_EQ(card.GetSuit(), 0);
    // Rank 14 shares the picture of rank 1, the first of its suit; counting on from the king would
    // land on 2813, the ace of clubs.
    EXPECT_EQ(card.GetFaceView(), 2800);
}

TEST_F(ClassicCard, FaceAndBack)
{
    ZelboCard* card = MakeCard(1, 3, 100, 100, 10); // ace of hearts
    EXPECT_TRUE(card->IsFaceUp());
    EXPECT_TRUE(card->IsVisible());
    EXPECT_EQ(card->GetView(), 2839);
    EXPECT_EQ(card->GetFaceView(), 2839);
    card->ShowBack();
    EXPECT_FALSE(card->IsFaceUp());
    EXPECT_EQ(card->GetView(), 3100361);
    EXPECT_EQ(card->GetCel(), 0);
    // ResetFlags clears the face-up state along with the flag, even straight after ShowFace.
    card->SetFlag(7);
    card->ShowFace();
    card->ResetFlags();
    EXPECT_FALSE(card->IsFaceUp());
    EXPECT_EQ(card->GetFlag(), 0);

    // The whole deck in one view: the cel picks the card.
    looks.faceSet = 3150000;
    card->ShowFace();
    EXPECT_EQ(card->GetView(), 3150000);
    // The cel is not the offset used for single views: the ace of hearts lies 39 past 2800 but is
    // cel 38 here.
    EXPECT_EQ(card->GetCel(), 38);
    EXPECT_EQ(card->GetFaceView(), 3150000);
}

TEST_F(ClassicCard, ShowAllHandsShowsBacksAsFaces)
{
    ZelboCard* card = MakeCard(2, 0, 100, 100, 10);
    looks.showAllHands = true;
    // ShowBack reads the setting when it is called, so a card made before the change obeys it too:
    // 2801 is the two of spades' own face.
    card->ShowBack();
    EXPECT_EQ(card->GetView(), 2801);
    // Seen, but face down to the rules that ask.
    EXPECT_FALSE(card->IsFaceUp());
}

TEST_F(ClassicCard, TheGapPictureStays)
{
    ZelboCard* card = MakeCard(2, 0, 100, 100, 10);
    // With this view set, ShowFace leaves the picture alone where it would otherwise choose 2801,
    // yet still turns the card face up and shows it.
    card->SetView(27760);
    card->ShowFace();
    EXPECT_EQ(card->GetView(), 27760);
    EXPECT_TRUE(card->IsFaceUp());
    EXPECT_TRUE(card->IsVisible());
}

// The press at (110, 120) grips the card 10 right of and 20 below its corner, and that grip holds
// for the whole drag: the pointer at (310, 320) puts the corner at (300, 300). The old priority
// and place are saved at the press, and the priority returns at the release.
TEST_F(ClassicCard, DraggedAndDroppedCardGetsItsPriorityBack)
{
    ZelboCard* card = MakeCard(2, 0, 100, 100, 10);
    ZelboCard* under = MakeCard(13, 3, 300, 300, 5);
    vekEvent down = LeftDown(110, 120);
    EXPECT_TRUE(down.claimed);
    EXPECT_TRUE(card->IsDragging());
    EXPECT_EQ(card->GetPriority(), 100);
    EXPECT_EQ(card->GetSavedPriority(), 10);
    EXPECT_EQ(card->GetSavedX(), 100);
    EXPECT_EQ(card->GetSavedY(), 100);

    // A move is left unclaimed even while it drags a card, unlike the press and the release.
    vekEvent move = Move(310, 320);
    EXPECT_FALSE(move.claimed);
    EXPECT_EQ(card->GetX(), 300);
    EXPECT_EQ(card->GetY(), 300);
    // The card below never saw the press, so it neither drags nor moves.
    EXPECT_FALSE(under->IsDragging());

    // The release moves the card as well: (320, 330) less the grip gives (310, 310), with no move
    // event between.
    vekEvent up = LeftUp(320, 330);
    EXPECT_TRUE(up.claimed);
    EXPECT_FALSE(card->IsDragging());
    EXPECT_EQ(card->GetPriority(), 10);
    EXPECT_EQ(card->GetX(), 310);
    EXPECT_EQ(card->GetY(), 310);
    EXPECT_EQ(under->GetX(), 300);
}

TEST_F(ClassicCard, RightClickIsOnlyClaimed)
{
    ZelboCard* card = MakeCard(2, 0, 100, 100, 10);
    vekEvent right = RightDown(120, 120);
    EXPECT_TRUE(right.claimed);
    EXPECT_FALSE(card->IsDragging());
    EXPECT_EQ(card->GetPriority(), 10);
    EXPECT_EQ(card->GetX(), 100);
    // Off the card and not dragging: nothing is taken.
    EXPECT_FALSE(LeftDown(400, 400).claimed);
    EXPECT_FALSE(RightDown(400, 400).claimed);
}

TEST_F(ClassicCard, PlainCardViewIsMadeOnceAndShowsFaceOrBack)
{
    Card card;
    card.SetViewNumber(2813);
    card.SetSuit(1);
    card.CreateView();
    CardView* view = card.GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(view->GetView(), 2813);
    EXPECT_EQ(view->GetCard(), &card);
    // A second CreateView keeps the first view, so pointers to it stay good.
    card.CreateView();
    EXPECT_EQ(card.GetView(), view);

    // The priority ends at 100 for ShowFace(-1) and ShowBack(true), and at 9 for ShowBack(false).
    card.ShowFace(-1);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->GetPriority(), 100);
    EXPECT_EQ(view->GetCel(), 0);
    // The plain card looks up the back at ShowBack, so a change made after its view exists still
    // shows.
    looks.cardBack = 3100352;
    card.ShowBack(false);
    EXPECT_EQ(view->GetView(), 3100352);
    EXPECT_EQ(view->GetPriority(), 9);
    card.ShowBack(true);
    EXPECT_EQ(view->GetPriority(), 100);

    // Suits 0 and 1 have color 1, suits 2 and 3 color 2.
    EXPECT_EQ(card.GetColor(), 1);
    card.SetSuit(0);
    EXPECT_EQ(card.GetColor(), 1);
    card.SetSuit(2);
    EXPECT_EQ(card.GetColor(), 2);
    card.SetSuit(3);
    EXPECT_EQ(card.GetColor(), 2);

    card.SetOwner(2);
    card.Reset();
    EXPECT_EQ(card.GetOwner(), -1);
}

TEST_F(ClassicCard, PlainCardViewDragsAndIsThrownByARightClick)
{
    Card card;
    card.SetViewNumber(2801);
    // ShowFace makes the view itself when there is none; CreateView is not called here.
    card.ShowFace(0);
    CardView* view = card.GetView();
    view->SetPosition(200, 150);
    // Set after ShowFace, which sets a priority of its own, so that the release has a known 9 to
    // bring back.
    view->SetPriority(9);

    LeftDown(210, 160);
    EXPECT_TRUE(view->IsDragging());
    EXPECT_EQ(view->GetPriority(), 100);
    Move(260, 200);
    LeftUp(260, 200);
    EXPECT_EQ(view->GetX(), 250);
    EXPECT_EQ(view->GetY(), 190);
    EXPECT_EQ(view->GetPriority(), 9);

    app.random.Seed(555);
    // A second generator with the same seed foretells the throw. The order matters: x is drawn
    // first with limit 580, then y with limit 380.
    Random reference(555);
    const i32 x = static_cast<i32>(reference.GetRandom(580));
    const i32 y = static_cast<i32>(reference.GetRandom(380));
    EXPECT_TRUE(RightDown(260, 200).claimed);
    EXPECT_EQ(view->GetX(), x);
    EXPECT_EQ(view->GetY(), y);
    EXPECT_FALSE(view->IsDragging());
}

// Direction 0 steps down the table and direction 1 across it. The narrow step down is 17 (100 + 3
// * 17 = 151); with all hands shown it is 20 (160), except in room 14. RemoveCardOffset takes back
// one step.
TEST_F(ClassicCard, HandStepsByDirectionAndShowAllHands)
{
    Hand hand;
    hand.SetDirection(0);
    hand.SetNextY(100);
    for (int i = 0; i < 3; ++i)
        hand.AddCardOffset();
    EXPECT_EQ(hand.GetNextY(), 151);
    hand.RemoveCardOffset();
    EXPECT_EQ(hand.GetNextY(), 134);

    looks.showAllHands = true;
    hand.SetNextY(100);
    for (int i = 0; i < 3; ++i)
        hand.AddCardOffset();
    EXPECT_EQ(hand.GetNextY(), 160);
    // Solitaire keeps the narrow step.
    shell->SetCurrentRoomNum(14);
    hand.SetNextY(100);
    for (int i = 0; i < 3; ++i)
        hand.AddCardOffset();
    EXPECT_EQ(hand.GetNextY(), 151);

    Hand row;
    row.SetDirection(1);
    row.SetNextX(50);
    row.AddCardOffset();
    row.AddCardOffset();
    // Two steps of 20 across, although room 14 is still current and narrows the step down.
    EXPECT_EQ(row.GetNextX(), 90);
    row.RemoveCardOffset();
    EXPECT_EQ(row.GetNextX(), 70);
    EXPECT_EQ(row.GetNextY(), 0);

    ZelboCard a, b;
    // An empty hand starts at 5 and each card adds one, so a new card lies above those before it.
    EXPECT_EQ(row.GetTopPriority(), 5);
    row.AddToEnd(&a);
    row.AddToEnd(&b);
    EXPECT_EQ(row.GetTopPriority(), 7);
    // The two cards are declared after the row and so destroyed before it; the row must let go of
    // them first.
    row.Release();
}

// SetMotion lifts the card to priority 1000 for the flight, and landing gives back the 12 it had.
// The goal is set before the flight is handed over.
TEST_F(ClassicCard, FlightRaisesTheCardAndLandsItOnItsGoal)
{
    ZelboCard* card = MakeCard(2, 0, 100, 100, 12);
    card->moveSpeed = 1;
    card->stepSize = 25;
    WaitLog script;
    auto* flight = new CardMotion(&script);
    flight->SetGoal(300, 100);
    card->SetMotion(flight);
    EXPECT_EQ(card->GetPriority(), 1000);
    Tick();
    EXPECT_GT(card->GetX(), 100);
    EXPECT_EQ(card->GetPriority(), 1000);
    Tick(20);
    // On arrival the card no longer has the motion, and the test neither deletes nor uses the
    // flight after handing it over.
    EXPECT_EQ(card->GetMotion(), nullptr);
    EXPECT_EQ(card->GetX(), 300);
    EXPECT_EQ(card->GetY(), 100);
    EXPECT_EQ(card->GetPriority(), 12);
    // Landing cues the script with a single Wait(0).
    EXPECT_EQ(script.waits, (std::vector<i32>{0}));

    // Without the cue the caller keeps waiting.
    WaitLog quiet;
    auto* silent = new CardMotion(&quiet);
    silent->SetCueOnArrival(false);
    silent->SetGoal(100, 100);
    // This flight goes back from 300 to 100 and lands like the first; only the script hears
    // nothing.
    card->SetMotion(silent);
    Tick(20);
    EXPECT_EQ(card->GetMotion(), nullptr);
    EXPECT_EQ(card->GetX(), 100);
    EXPECT_TRUE(quiet.waits.empty());
}
