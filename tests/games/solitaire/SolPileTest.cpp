// The solitaire piles judge each card by their rule codes alone, and a move recorded card by
// card is undone card by card.
#include "games/solitaire/support/SolTestGame.h"
#include "shell/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Both helpers work on the deck of the current game, so a test calls NewGame before it uses them.
// Lay goes around CanAccept: a pile can be given cards that its own rules would refuse.
class SolPileTest : public SolCoreTest {
protected:
    // A loose card of the deck with that rank and suit, out of every pile.
    SolCard* CardOf(i32 rank, i32 suit, i32 skip = 0) { return LooseSolCard(*game->deck, rank, suit, skip); }
    // Puts loose cards on a pile as the deal does.
    void Lay(SolHand& pile, const std::vector<std::pair<i32, i32>>& cards, bool faceUp = true)
    {
        // Pairs run from the bottom of the pile to its top. Each card is looked up after the one
        // before it was added, because CardOf considers loose cards only; a pair must therefore
        // name a card that is still out of the piles.
        for (auto [rank, suit] : cards) {
            SolCard* card = CardOf(rank, suit);
            // The flag is raised for the AddCard call alone, so the test goes on with dealing
            // false.
            game->dealing = true;
            pile.AddCard(card);
            game->dealing = false;
            if (faceUp)
                card->ShowFace();
            else
                card->ShowBack();
        }
    }
};

// Spades 0, clubs 1, diamonds 2, hearts 3.
TEST_F(SolPileTest, EachRuleCodeTakesWhatItSaysAndNothingElse)
{
    // One row of the table below, filled by position, so the order of the fields matters.
    struct Case {
        const char* what;
        std::function<void(SolHand&)> shape;           // the pile's codes
        std::vector<std::pair<i32, i32>> onPile;       // its cards, face up
        std::pair<i32, i32> card;                      // the card offered, loose
        bool accepted;
    };
    // Builds the shape of a row. The two codes are captured by copy, because the returned function
    // runs in the loop below, long after these parameters are gone.
    auto tableau = [](i32 build, i32 empty) {
        return [build, empty](SolHand& p) {
            p.SetLayout(SOL_PILE_TABLEAU);
            // Twenty places are far more than a row lays, so a refusal comes from the rule codes
            // and not from a full pile.
            p.capacity = 20;
            p.buildRule = build;
            p.emptyRule = empty;
        };
    };
    // The empty rule is left as the pile has it: the rows using this shape lay a card first, so
    // the build rule decides.
    auto wrapped = [](i32 build) {
        return [build](SolHand& p) {
            p.SetLayout(SOL_PILE_TABLEAU);
            p.capacity = 20;
            p.buildRule = build;
            p.wrap = true;
        };
    };
    // A refused card usually misses on a single point. The eight of clubs on the nine of spades
    // goes down by one as build 7 asks, but both are black; the eight of clubs on the seven of
    // clubs is next in rank, yet build 9 wants the other colour.
    const Case cases[] = {
        {"empty rule 2 takes a king", tableau(7, 2), {}, {13, 0}, true},
        {"empty rule 2 refuses a queen", tableau(7, 2), {}, {12, 0}, false},
        {"empty rule 1 takes an ace", tableau(7, 1), {}, {1, 2}, true},
        {"empty rule 1 refuses a two", tableau(7, 1), {}, {2, 2}, false},
        {"empty rule 3 with rank 0 takes any", tableau(7, 3), {}, {6, 1}, true},
        {"empty rule 0 takes nothing", tableau(7, 0), {}, {13, 0}, false},
        {"build 0 refuses when empty under empty rule 4", tableau(0, 4), {}, {5, 3}, false},
        {"build 7: down, other colour", tableau(7, 2), {{9, 0}}, {8, 3}, true},
        {"build 7 refuses the same colour", tableau(7, 2), {{9, 0}}, {8, 1}, false},
        {"build 8: down, another suit of one colour", tableau(8, 2), {{9, 0}}, {8, 1}, true},
        {"build 8 refuses the same suit", tableau(8, 2), {{9, 0}}, {8, 0}, false},
        {"build 4: up, same suit", tableau(4, 1), {{1, 2}}, {2, 2}, true},
        {"build 4 refuses down", tableau(4, 1), {{3, 2}}, {2, 2}, false},
        {"build 3: either way", tableau(3, 0), {{7, 1}}, {6, 3}, true},
        {"build 9: either way, other colour", tableau(9, 0), {{7, 1}}, {8, 1}, false},
        {"build 10 takes any card", tableau(10, 0), {{7, 1}}, {2, 3}, true},
        {"a build rule outside 1-10 takes nothing", tableau(11, 4), {{7, 1}}, {6, 3}, false},
        {"wrap: an ace on a king building up", wrapped(4), {{13, 1}}, {1, 1}, true},
        {"wrap: a king on an ace building down", wrapped(5), {{1, 1}}, {13, 1}, true},
        {"no wrap: no ace on a king", tableau(4, 0), {{13, 1}}, {1, 1}, false},
        {"capacity 1 with a card takes no more",
         [](SolHand& p) {
             // Build 10 would take any card, so the five of spades is refused here for want of
             // room: one place, already held by the four.
             p.SetLayout(SOL_PILE_RESERVE);
             p.capacity = 1;
             p.buildRule = 10;
             p.emptyRule = 4;
         },
         {{4, 0}}, {5, 0}, false},
    };
    for (const Case& c : cases) {
        // A new game for each row, so that the cards laid for the row before are loose again.
        NewGame();
        SolHand pile;
        // Not the number of a pile on the table, whose twelve piles count from 0 to 11.
        pile.SetHandNumber(50);
        c.shape(pile);
        Lay(pile, c.onPile);
        SolCard* card = CardOf(c.card.first, c.card.second);
        // CanAccept is a question and must change nothing: afterwards the pile has the same size
        // and the card still belongs to no pile.
        const i32 size = pile.Size();
        EXPECT_EQ(pile.CanAccept(card), c.accepted) << c.what;
        EXPECT_EQ(pile.Size(), size) << c.what;
        EXPECT_EQ(card->hand, nullptr) << c.what;
        // The pile lets go while the game whose deck lent the cards is still the current one; the
        // next pass calls NewGame.
        pile.Release();
    }
}

TEST_F(SolPileTest, AFoundationTakesOneUncoveredCardAndARunNeedsRoomForAll)
{
    SolTestGame& g = NewGame();
    SolHand& tableau = *g.GetHand(0);
    SolHand& other = *g.GetHand(1);
    SolHand& foundation = *g.GetHand(7);
    Lay(tableau, {{13, 0}, {12, 3}, {11, 0}});
    // Ace to jack of hearts, so the queen of hearts is the very next card in rank and suit. What
    // stands against her is the jack of spades lying on her.
    Lay(foundation, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}});
    // The queen of hearts lies under the jack: the foundation refuses it, the run above it too.
    SolCard* queen = tableau.At(1);
    EXPECT_FALSE(foundation.CanAccept(queen));
    // PickUp gathers the cards above the queen into carried. The queen is not counted there, so
    // the size is 1 for a run of two.
    ASSERT_TRUE(queen->PickUp(queen->GetX(), queen->GetY()));
    ASSERT_NE(queen->carried, nullptr);
    EXPECT_EQ(queen->carried->Size(), 1);
    EXPECT_FALSE(foundation.CanAccept(queen));
    // A run of two needs room for two: one place left on a pile of capacity 14 refuses it.
    other.capacity = 1;
    Lay(other, {}, true);
    EXPECT_FALSE(other.CanAccept(queen));
    // The queen and her one carried card fill two places exactly. Empty rule 4 lets a card other
    // than a king open the pile.
    other.capacity = 2;
    other.emptyRule = 4;
    EXPECT_TRUE(other.CanAccept(queen));
    // No Move follows the PickUp, so the test ends the started move by hand.
    g.moveInProgress = false;
}

TEST_F(SolPileTest, SequenceRulesDecideWhatIsPickedUpAndMoveOutRulesWhereItGoes)
{
    SolTestGame& g = NewGame();
    SolHand& pile = *g.GetHand(6);
    Lay(pile, {{2, 0}, {3, 1}}, false);
    // The pile now holds six cards: two face down at 0 and 1, then ten, nine, eight and seven in
    // alternating colours at 2 to 5.
    Lay(pile, {{10, 0}, {9, 3}, {8, 0}, {7, 2}});
    SolCard* third = pile.At(3);  // the nine of hearts, two below the top
    // With two cards on top of it, the nine stays where it is under sequence rule 0.
    pile.sequenceRule = 0;
    EXPECT_FALSE(third->PickUp(0, 0));
    // Rule 2 lets a run be broken: the nine comes away from the ten, carrying the eight and the
    // seven.
    pile.sequenceRule = 2;
    ASSERT_TRUE(third->PickUp(third->GetX() + 5, third->GetY() + 5));
    EXPECT_EQ(third->GetPriority(), 500);
    ASSERT_EQ(third->carried->Size(), 2);
    // Carried cards are numbered upwards from 504 in their order in the run, above the 500 of the
    // card that was picked.
    EXPECT_EQ(static_cast<SolCard*>(third->carried->At(0))->GetPriority(), 504);
    EXPECT_EQ(static_cast<SolCard*>(third->carried->At(1))->GetPriority(), 505);
    g.moveInProgress = false;
    // The list made by PickUp is deleted here and the pointer cleared, so that the next PickUp
    // does not meet a dead list.
    delete third->carried;
    third->carried = nullptr;

    // Rule 1: a run is taken only from its start.
    pile.sequenceRule = 1;
    EXPECT_FALSE(third->PickUp(0, 0));
    // The ten at index 2 starts the face-up run, so rule 1 gives it where it refused the nine.
    SolCard* ten = pile.At(2);
    EXPECT_TRUE(ten->PickUp(0, 0));
    g.moveInProgress = false;
    delete ten->carried;
    ten->carried = nullptr;
    // A face-down card under the top is never taken.
    EXPECT_FALSE(pile.At(1)->PickUp(0, 0));

    // Move-out rule 1: only to a foundation; 2 keeps the card where it is.
    SolCard* top = pile.GetTopCard();
    pile.moveOutRule = 1;
    SolHand& foundation = *g.GetHand(7);
    SolHand& tableau = *g.GetHand(0);
    // Empty rule 4 on both targets makes them equally willing to take the seven of diamonds. The
    // different answers then come from the move-out rule of the pile the card lies on.
    tableau.emptyRule = 4;
    foundation.emptyRule = 4;
    EXPECT_TRUE(foundation.CanAccept(top));
    EXPECT_FALSE(tableau.CanAccept(top));
    // Rule 2 is kept at both ends: PickUp fails, and CanAccept of a willing foundation says no as
    // well.
    pile.moveOutRule = 2;
    EXPECT_FALSE(top->PickUp(0, 0));
    EXPECT_FALSE(foundation.CanAccept(top));
}

TEST_F(SolPileTest, AFiveCardRunMovesAsOneMoveAndComesBackWithTheCardBelowFaceDown)
{
    SolTestGame& g = NewGame();
    SolHand& from = *g.GetHand(6);
    SolHand& to = *g.GetHand(5);
    Lay(from, {{2, 0}}, false);
    Lay(from, {{13, 0}, {12, 3}, {11, 1}, {10, 2}, {9, 0}});
    to.emptyRule = 2;
    // Index 1, because the face-down two lies at 0.
    SolCard* king = from.At(1);
    const i32 before = g.deck->moveCounter;
    // The king is covered by four cards. PickUp runs only if the pile refuses him as he lies, and
    // the question is then put again with the run in hand.
    ASSERT_TRUE(to.CanAccept(king) || (king->PickUp(0, 0) && to.CanAccept(king)));
    g.Move(king, 5);
    // Five cards change piles but the counter goes up by one, so a single UndoLast brings the
    // whole run back.
    EXPECT_EQ(g.deck->moveCounter, before + 1);
    EXPECT_EQ(to.Size(), 5);
    EXPECT_EQ(from.Size(), 1);
    EXPECT_TRUE(from.At(0)->IsFaceUp()) << "the uncovered card turns up";
    // The record bears the counter's value from before the move. The king's record alone stands
    // for the run, with two flags for what else the undo must restore.
    EXPECT_EQ(king->Newest().moveNumber, before);
    EXPECT_TRUE(king->Newest().belowWasFaceDown);
    EXPECT_TRUE(king->Newest().carriedOthers);
    for (i32 i = 1; i < 5; ++i)
        EXPECT_EQ(to.At(i)->Newest().moveNumber, -1) << "carried cards record nothing of their own";

    g.UndoLast();
    EXPECT_EQ(to.Size(), 0);
    ASSERT_EQ(from.Size(), 6);
    EXPECT_FALSE(from.At(0)->IsFaceUp()) << "the uncovered card is face down again";
    // Undo has to restore both links of a card to its pile, the hand pointer and the owner number,
    // for the carried cards as well.
    for (i32 i = 1; i < 6; ++i) {
        EXPECT_EQ(from.At(i)->hand, &from);
        EXPECT_EQ(from.At(i)->GetOwner(), 6);
        EXPECT_TRUE(from.At(i)->IsFaceUp());
    }
    EXPECT_EQ(from.At(1), king);
    // A move number of -1 marks an empty record: the undo has used up the king's.
    EXPECT_EQ(king->Newest().moveNumber, -1);
}

TEST_F(SolPileTest, TheFiveHundredAndFirstMoveDropsTheOldestRecord)
{
    SolTestGame& g = NewGame();
    SolCard* card = CardOf(5, 0);
    // The pushes are numbered 0 to 500 and there are 500 places, newest first, so place n holds
    // move 500 - n.
    for (i32 i = 0; i < 501; ++i) {
        card->SetOwner(i % 7);
        card->PushHistory();
    }
    EXPECT_EQ(card->history[0].moveNumber, 500);
    EXPECT_EQ(card->history[499].moveNumber, 1) << "move 0 is gone";
    EXPECT_EQ(g.deck->moveCounter, 501);
}

TEST_F(SolPileTest, AFoundationCountsItsCardsInTheScore)
{
    SolTestGame& g = NewGame();
    SolHand& waste = *g.GetHand(SolTestGame::kWaste);
    Lay(waste, {{1, 3}});
    // Set after Lay, so whatever laying the ace did to the score does not count.
    g.score = 0;
    g.Move(waste.At(0), 8);
    EXPECT_EQ(g.score, 1);
    g.UndoLast();
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(waste.Size(), 1);
}

TEST_F(SolPileTest, ASquaredPileShowsItsThicknessAndTheCardBelowWhileTheTopIsDragged)
{
    SolTestGame& g = NewGame();
    SolHand& foundation = *g.GetHand(9);
    // Eleven cards, the top one at index 10.
    Lay(foundation, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}});
    foundation.Layout(-1);
    ASSERT_NE(foundation.stackView, nullptr);
    EXPECT_EQ(foundation.stackView->GetView(), SOL_VIEW_PILE_THICK);
    EXPECT_EQ(foundation.At(10)->GetX(), foundation.stackView->GetX() + 11);
    // The argument is the index of the dragged card, or -1 for none. With 10 the pile is drawn as
    // the ten cards below it, which takes a thinner picture and smaller offsets.
    foundation.Layout(10);  // the top card is being dragged
    EXPECT_EQ(foundation.stackView->GetView(), SOL_VIEW_PILE_MIDDLE);
    EXPECT_EQ(foundation.At(9)->GetX(), foundation.stackView->GetX() + 9);
    EXPECT_EQ(foundation.At(9)->GetY(), foundation.stackView->GetY() + 2);
    EXPECT_TRUE(foundation.At(9)->IsFaceUp());
    table.faceSet = SOL_FACE_SET_LARGE;
    foundation.Layout(4);
    EXPECT_EQ(foundation.stackView->GetView(), SOL_VIEW_LARGE_PILE_THIN);
    // A single card remains, so there is no thickness to draw: the stack view is hidden and the
    // card lies at the pile's home, two priorities above the outline.
    foundation.Layout(1);
    EXPECT_FALSE(foundation.stackView->IsVisible());
    EXPECT_EQ(foundation.At(0)->GetX(), foundation.homeX);
    EXPECT_EQ(foundation.At(0)->GetPriority(), foundation.outlineView->GetPriority() + 2);
}

TEST_F(SolPileTest, OutlinesShowTheirKindsCel)
{
    SolTestGame& g = NewGame();
    EXPECT_EQ(g.GetHand(0)->outlineView->GetCel(), 0);
    EXPECT_EQ(g.GetHand(7)->outlineView->GetCel(), 2);
    EXPECT_EQ(g.GetHand(11)->outlineView->GetCel(), 4);  // Klondike's waste
    EXPECT_EQ(g.numHands, 12);
}

TEST_F(SolPileTest, AHundredAndFirstPileIsReportedAndLeftOut)
{
    SolTestGame& g = NewGame();
    std::vector<SolHand*> extra;
    i32 asserts = 0;
    // The observer is a plain function pointer, so its lambda cannot capture. A static pointer
    // lets it reach the local counter.
    static i32* seen;
    seen = &asserts;
    SetAssertObserver([](const char*, const char*, int) { ++*seen; });
    // Constructing a SolHand enters it in the game and raises numHands; the loop ends because of
    // that.
    while (g.numHands < SOL_MAX_HANDS)
        extra.push_back(new SolHand);
    extra.push_back(new SolHand);
    // Taken away before the function returns, since the observer writes to a local of this test.
    SetAssertObserver(nullptr);
    EXPECT_EQ(asserts, 1);
    EXPECT_EQ(g.numHands, SOL_MAX_HANDS);
    for (SolHand* pile : extra)
        delete pile;
}

}  // namespace

namespace {

TEST_F(SolPileTest, ADealtTableShowsItsPilesOutlinesAndStock)
{
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[7] = 0;
    EnterRoom(7);  // a table's background
    Ticks(5);
    SolTestGame& g = NewGame();
    g.DealKlondike();
    // Foundations of each thickness, and one empty to show its outline.
    Lay(*g.GetHand(7), {{1, 3}, {2, 3}, {3, 3}});
    // Starts at the three, which a foundation's rules need not allow: Lay does not ask them.
    Lay(*g.GetHand(8), {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}});
    // The laid cards are first put at the pile's home; Layout then sets the squared pile from
    // there.
    for (i32 pile : {7, 8})
        for (i32 i = 0; i < g.GetHand(pile)->Size(); ++i)
            g.GetHand(pile)->At(i)->SetPosition(g.GetHand(pile)->homeX, g.GetHand(pile)->homeY);
    g.GetHand(7)->Layout(-1);
    g.GetHand(8)->Layout(-1);
    Ticks(2);
    EXPECT_TRUE(WriteFrame("solitaire-core-table"));
    EXPECT_TRUE(g.stock->IsVisible());
    EXPECT_EQ(g.stock->GetPileView()->GetView(), SOL_VIEW_PILE_THICK);
}

}  // namespace
