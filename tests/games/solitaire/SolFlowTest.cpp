// A new game deals its 28 cards one a tick whatever the play speed; drags land on the pile they
// overlap most or snap back; right clicks fly a card to its first taker; the stock is searched
// for a playable card at each card a turn would show.
#include "card/TableContext.h"
#include "games/solitaire/support/SolTestGame.h"
#include "veklib/vekButton.h"
#include "veklib/vekList.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The program's context with the play speed chosen by the test.
class SpeedContext : public TableContext {
public:
    explicit SpeedContext(i32 delay) : m_delay(delay), m_previous(SetTableContext(this)) {}
    ~SpeedContext() override { SetTableContext(m_previous); }
    bool IsPlayerHuman(int seat) override { return m_previous->IsPlayerHuman(seat); }
    bool IsPlayerAI(int seat) override { return m_previous->IsPlayerAI(seat); }
    bool IsPlayerEmpty(int seat) override { return m_previous->IsPlayerEmpty(seat); }
    const char* GetPlayerName(int seat) override { return m_previous->GetPlayerName(seat); }
    int PickRandomComputerSeat() override { return m_previous->PickRandomComputerSeat(); }
    u8* GetGameSpecificSettings(int game) override { return m_previous->GetGameSpecificSettings(game); }
    void SaveLoggedInPlayer() override { m_previous->SaveLoggedInPlayer(); }
    int GetPlayDelay(int mode) override { return mode == 0 ? m_delay : 0; }
    bool IsReplaying() override { return false; }
    bool IsSettingsDialogOpen() override { return false; }

private:
    i32 m_delay;
    TableContext* m_previous;
};

// Records which stock cards the search asks about.
class AskingGame : public SolTestGame {
public:
    bool CanMoveAnywhere(SolCard* card) override
    {
        asked.push_back(deck->IndexOf(card));
        return false;
    }
    std::vector<i32> asked;
};

class SolFlowTest : public SolCoreTest {
protected:
    // Lays a card face up on a pile as the deal does.
    SolCard* Put(i32 pile, i32 rank, i32 suit, bool faceUp = true)
    {
        SolCard* card = Find(rank, suit);
        SolHand* hand = game->GetHand(pile);
        game->dealing = true;
        hand->AddCard(card);
        game->dealing = false;
        card->SetPosition(hand->GetNextX(), hand->GetNextY());
        if (faceUp)
            card->ShowFace();
        else
            card->ShowBack();
        hand->AddCardOffset();
        // Without the card pictures of the program's packs, the size of a card of the game.
        if (card->GetWidth() == 0)
            card->SetSize(54, 77);
        return card;
    }
    // Drags the card so that its corner lands at (x, y), and lets it go.
    void DragTo(SolCard* card, i32 x, i32 y)
    {
        card->Press(card->GetX() + 5, card->GetY() + 5, false);
        card->MoveTo(x + 5, y + 5);
        card->Release();
    }
};

constexpr i32 kSpades = 0, kClubs = 1, kHearts = 3;

TEST_F(SolFlowTest, TheDealPutsEachOfTwentyEightCardsOnItsPileWithinATickAtEverySpeed)
{
    for (const i32 delay : {0, 5}) {
        SCOPED_TRACE(delay);
        SpeedContext speed(delay);
        SolTestGame& g = Started();
        EXPECT_EQ(g.deck->GetTop(), 51);
        ASSERT_TRUE(g.stock);
        EXPECT_FALSE(g.stock->IsVisible());
        EXPECT_FALSE(table.saveEnabled);
        ASSERT_TRUE(g.undoButton && g.newGameButton);
        EXPECT_TRUE(g.undoButton->IsVisible());
        EXPECT_EQ(g.newGameButton->GetView(), 1021);
        table.sounds.clear();
        g.dealing = true;
        i32 dealt = 0;
        for (i32 i = g.GetFirstDealHand(); g.dealing; i = g.GetNextDealHand(i)) {
            SolHand* pile = g.GetHand(i);
            const i32 x = pile->GetNextX(), y = pile->GetNextY();
            g.DealOneCard(pile, nullptr);
            SolCard* card = pile->GetTopCard();
            Ticks(1);
            EXPECT_EQ(card->GetX(), x);
            EXPECT_EQ(card->GetY(), y);
            ++dealt;
        }
        g.OnDealDone();
        EXPECT_EQ(dealt, 28);
        EXPECT_EQ(table.sounds, std::vector<i32>(28, SOL_SOUND_DEAL));
        for (i32 p = 0; p < 7; ++p) {
            ASSERT_EQ(g.GetHand(p)->Size(), p + 1);
            for (i32 k = 0; k <= p; ++k)
                EXPECT_EQ(g.GetHand(p)->At(k)->IsFaceUp(), k == p) << p << " " << k;
        }
        EXPECT_EQ(g.stock->Size(), 24);
        EXPECT_EQ(g.deck->GetTop(), 23);
        EXPECT_TRUE(g.NoMovesMade());
        EXPECT_EQ(g.deck->moveCounter, 0);
    }
}

TEST_F(SolFlowTest, SameDealKeepsTheOrderAndANewDealShufflesIt)
{
    SolTestGame& g = Started();
    std::vector<SolCard*> order;
    for (i32 i = 0; i < g.deck->Size(); ++i)
        order.push_back(g.deck->At(i));
    g.sameDeal = true;
    g.NewGame(true);
    EXPECT_FALSE(g.sameDeal);
    for (i32 i = 0; i < g.deck->Size(); ++i)
        EXPECT_EQ(g.deck->At(i), order[i]);
    g.NewGame(true);
    i32 same = 0;
    for (i32 i = 0; i < g.deck->Size(); ++i)
        same += g.deck->At(i) == order[i];
    EXPECT_LT(same, 52);
}

TEST_F(SolFlowTest, ADropTouchingTwoPilesEquallyGoesToTheLowerNumber)
{
    Started();
    SolCard* king = Put(2, 13, kSpades);
    // Halfway between the empty piles 0 (x 140) and 1 (x 202).
    DragTo(king, 171, 18);
    EXPECT_EQ(king->hand, game->GetHand(0));
    EXPECT_EQ(game->GetHand(2)->Size(), 0);
    EXPECT_EQ(table.sounds.back(), SOL_SOUND_CARD);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    EXPECT_EQ(table.wait, 5);
    EXPECT_EQ(game->deck->moveCounter, 1);
    EXPECT_FALSE(game->moveInProgress);
}

TEST_F(SolFlowTest, ARefusingBestPileSnapsTheCardBackThoughAnotherWouldTakeIt)
{
    Started();
    Put(0, 5, kHearts);
    SolCard* king = Put(2, 13, kSpades);
    const i32 x = king->GetX(), y = king->GetY(), priority = king->GetPriority();
    // Mostly over pile 0, which refuses a king; pile 1 is empty and would take it.
    DragTo(king, 160, 18);
    EXPECT_EQ(king->hand, game->GetHand(2));
    EXPECT_EQ(king->GetX(), x);
    EXPECT_EQ(king->GetY(), y);
    EXPECT_EQ(king->GetPriority(), priority);
    EXPECT_EQ(game->GetHand(1)->Size(), 0);
    EXPECT_EQ(game->deck->moveCounter, 0);
}

TEST_F(SolFlowTest, ADropOnEmptyTableSnapsBackWithItsRunAndIsSilentWhenUnmoved)
{
    Started();
    Put(3, 9, kSpades);
    SolCard* eight = Put(3, 8, kHearts);
    SolCard* seven = Put(3, 7, kClubs);
    const i32 x = seven->GetX(), y = seven->GetY();
    DragTo(eight, 560, 400);
    EXPECT_EQ(eight->hand, game->GetHand(3));
    EXPECT_EQ(seven->GetX(), x);
    EXPECT_EQ(seven->GetY(), y);
    EXPECT_EQ(eight->carried, nullptr);
    EXPECT_EQ(table.sounds, std::vector<i32>{SOL_SOUND_CARD});
    table.sounds.clear();
    eight->Press(eight->GetX() + 5, eight->GetY() + 5, false);
    eight->Release();
    EXPECT_TRUE(table.sounds.empty());
    EXPECT_EQ(game->GetHand(3)->Size(), 3);
    for (SolCard* card : {eight, seven})
        EXPECT_EQ(card->Newest().moveNumber, -1);
    EXPECT_EQ(game->deck->moveCounter, 0);
    EXPECT_TRUE(game->NoMovesMade());
}

TEST_F(SolFlowTest, ARightClickedAceFliesToTheFirstFoundationAtEverySpeed)
{
    for (const i32 delay : {0, 5}) {
        SCOPED_TRACE(delay);
        SpeedContext speed(delay);
        Started();
        table.sounds.clear();
        SolCard* ace = Put(4, 1, kHearts);
        ace->Press(ace->GetX() + 5, ace->GetY() + 5, true);
        EXPECT_EQ(table.sounds, std::vector<i32>{SOL_SOUND_FOUNDATION});
        EXPECT_EQ(game->moveTarget, game->GetHand(SolTestGame::kFoundation));
        EXPECT_EQ(table.next, SOL_SCRIPT_AUTO_MOVE);
        EXPECT_FALSE(table.saveEnabled);
        if (delay == 0) {
            EXPECT_EQ(table.state, SOL_SCRIPT_AUTO_MOVE);
        } else {
            EXPECT_TRUE(ace->GetMotion());
            EXPECT_EQ(ace->moveSpeed, 5);
        }
        game->CompleteAutoMove();
        EXPECT_EQ(ace->hand, game->GetHand(SolTestGame::kFoundation));
        EXPECT_EQ(game->GetHand(4)->Size(), 0);
        EXPECT_EQ(game->score, 1);
        EXPECT_FALSE(game->moveInProgress);
        EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
        game->AfterMove();
        EXPECT_TRUE(table.saveEnabled);
        EXPECT_TRUE(table.undoEnabled);
        EXPECT_TRUE(game->undoButton->IsEnabled());
    }
}

TEST_F(SolFlowTest, ARightClickOnACardOnlyATableauTakesPlaysTheCardSound)
{
    Started();
    Put(0, 9, kSpades);
    SolCard* eight = Put(5, 8, kHearts);
    eight->Press(eight->GetX() + 5, eight->GetY() + 5, true);
    EXPECT_EQ(table.sounds, std::vector<i32>{SOL_SOUND_CARD});
    game->CompleteAutoMove();
    EXPECT_EQ(eight->hand, game->GetHand(0));
}

// Only the waste's top card is played: a right click on one under it, though a tableau pile
// would take it, does nothing, and it is not marked playable.
TEST_F(SolFlowTest, ARightClickOnACardUnderTheWastesTopDoesNothing)
{
    Started();
    Put(0, 9, kSpades);
    SolCard* eight = Put(SolTestGame::kWaste, 8, kHearts);
    SolCard* three = Put(SolTestGame::kWaste, 3, kClubs);
    table.sounds.clear();
    EXPECT_FALSE(game->IsPlayable(eight));
    eight->Press(eight->GetX() + 5, eight->GetY() + 5, true);
    EXPECT_FALSE(game->moveInProgress);
    EXPECT_EQ(game->moveTarget, nullptr);
    EXPECT_TRUE(table.sounds.empty());
    EXPECT_EQ(eight->hand, game->GetHand(SolTestGame::kWaste));
    // Once on top it goes.
    game->Move(three, 3);
    EXPECT_TRUE(game->IsPlayable(eight));
    eight->Press(eight->GetX() + 5, eight->GetY() + 5, true);
    EXPECT_EQ(game->moveTarget, game->GetHand(0));
}

TEST_F(SolFlowTest, ARunNeverGoesToAFoundation)
{
    SetSolGameType(34);  // Yukon: any face-up card moves with the cards on it
    Started();
    SolCard* ace = Put(0, 1, kHearts);
    Put(0, 7, kClubs);
    game->GetHand(0)->sequenceRule = 3;  // as Yukon's piles: any face-up card with those above
    EXPECT_TRUE(game->IsRunMove(ace));
    ace->Press(ace->GetX() + 5, ace->GetY() + 5, true);
    EXPECT_FALSE(game->moveInProgress);
    EXPECT_TRUE(table.sounds.empty());
    EXPECT_EQ(ace->hand, game->GetHand(0));
    EXPECT_FALSE(game->IsPlayable(ace));
    // With a tableau pile to take it, a click takes only a run in order: the seven on the ace is
    // not, and stays; a run in order goes, the cards above lowered a step each.
    Put(1, 2, kSpades);
    ace->Press(ace->GetX() + 5, ace->GetY() + 5, true);
    EXPECT_FALSE(game->moveInProgress);
    EXPECT_EQ(ace->hand, game->GetHand(0));
    SolCard* three = Put(2, 3, kHearts);
    Put(2, 2, kClubs);
    Put(3, 4, kSpades);
    three->Press(three->GetX() + 5, three->GetY() + 5, true);
    EXPECT_EQ(game->moveTarget, game->GetHand(3));
    game->CompleteAutoMove();
    ASSERT_EQ(game->GetHand(3)->Size(), 3);
    EXPECT_EQ(game->GetHand(2)->Size(), 0);
    EXPECT_EQ(game->deck->moveCounter, 1);
}

TEST_F(SolFlowTest, AfterAMoveAStuckGameEndsAndAWonOneCelebratesOnce)
{
    SolTestGame& g = Started();
    g.DealAll();
    g.movesLeft = false;
    g.AfterMove();
    EXPECT_FALSE(g.gameOver);  // the stock still offers cards
    g.stock->SetSize(0);
    g.AfterMove();
    EXPECT_TRUE(g.gameOver);
    EXPECT_EQ(table.state, SOL_SCRIPT_END);
    g.gameOver = false;
    g.won = true;
    g.AfterMove();
    EXPECT_EQ(table.state, SOL_SCRIPT_CELEBRATE);
    g.winRecorded = true;
    g.AfterMove();
    EXPECT_EQ(table.state, SOL_SCRIPT_END);
}

TEST_F(SolFlowTest, ADrawOfThreeFromTenAsksAboutTheThirdSixthNinthAndLastCard)
{
    auto* asking = new AskingGame;
    Dealt(asking);
    for (i32 i = 10; i < 24; ++i)
        asking->deck->At(i)->inPlay = true;
    asking->stock->SetSize(10);
    EXPECT_FALSE(asking->StockHasPlayableCard());
    EXPECT_EQ(asking->asked, (std::vector<i32>{7, 4, 1, 0}));
}

}  // namespace

namespace {

class SolMarksTest : public SolFlowTest {
protected:
    i32 ShownTargets()
    {
        i32 shown = 0;
        for (vekRect* rect : game->dropTargets)
            shown += rect && rect->IsVisible() ? 1 : 0;
        return shown;
    }
    i32 ShownFrames()
    {
        i32 shown = 0;
        for (vekView* frame : game->cardFrames)
            shown += frame && frame->IsVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(SolMarksTest, PlayableCardsAndTheirTargetsAreMarkedOnlyWithTheOption)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        SetSolOption(21, SOL_OPTION_PLAYABLE_CARDS, on);
        Started();
        Put(0, 9, 0);
        SolCard* eight = Put(5, 8, 3);
        SolCard* ace = Put(4, 1, 3);
        game->UpdateHighlights();
        game->ShowDropTargets(eight);
        EXPECT_EQ(ShownFrames(), on ? 2 : 0);  // the eight and the ace; the nine has nowhere to go
        EXPECT_EQ(ShownTargets(), on ? 1 : 0);
        if (on) {
            vekView* frame = game->cardFrames[game->deck->IndexOf(eight)];
            EXPECT_TRUE(frame->IsVisible());
            EXPECT_EQ(frame->GetX(), eight->GetX() - 2);
            EXPECT_EQ(frame->GetY(), eight->GetY() - 2);
            vekRect* target = game->dropTargets[0];
            EXPECT_TRUE(target->IsVisible());
            // Pile 0 fans: its one card's place with a margin of 4.
            EXPECT_EQ(target->GetLeft(), 140 - 4);
            EXPECT_EQ(target->GetTop(), 18 - 4);
        }
        game->ShowDropTargets(nullptr);
        EXPECT_EQ(ShownTargets(), 0);
        // While a card is dragged only its own targets show, and none for no card.
        eight->Press(eight->GetX() + 5, eight->GetY() + 5, false);
        game->ShowDropTargets(nullptr);
        EXPECT_EQ(ShownTargets(), 0);
        game->ShowDropTargets(ace);
        EXPECT_EQ(ShownTargets(), 0);
        game->ShowDropTargets(eight);
        EXPECT_EQ(ShownTargets(), on ? 1 : 0);
        eight->Release();
        (void)ace;
    }
    SetSolOption(21, SOL_OPTION_PLAYABLE_CARDS, false);
}

TEST_F(SolMarksTest, ThePassCountStandsBesideTheStockWithTheOption)
{
    SetSolOption(21, SOL_OPTION_PILE_HINTS, true);
    Dealt();
    game->passes = 2;
    game->ShowPassCount();
    ASSERT_TRUE(game->passText);
    EXPECT_TRUE(game->passText->IsVisible());
    EXPECT_EQ(std::string(game->passText->GetText()), "Pass 2");
    EXPECT_EQ(game->passText->GetLeft(), game->stock->GetX() - 20);
    EXPECT_EQ(game->passText->GetTop(), game->stock->GetY() + 90);
    SetSolOption(21, SOL_OPTION_PILE_HINTS, false);
    game->ShowPassCount();
    EXPECT_FALSE(game->passText->IsVisible());
}

}  // namespace
