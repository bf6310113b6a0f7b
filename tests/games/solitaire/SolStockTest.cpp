// The stock deals from the deck onto its target, shows its count as a squared pile, takes the
// waste back as one undo step, answers a click once, and the deck holds each game's cards.
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/support/SolTestGame.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekEvent.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

namespace {

// Drives the stock with mouse events on a dealt test game and checks what moves between deck,
// stock and waste. Dealt() must run before S(), Waste(), PileView() or ClickStock(), since these
// reach into the current game. A case that needs another game's rules calls SetSolGameType first
// and then builds a new game. Stock size, the deck's top index and the move counter advance
// together on a deal and are stepped back by an undo. The later cases leave the stock for per-game
// tables, deck contents, shuffling, the base game's helpers and the rule-set rows.
class SolStockTest : public SolCoreTest {
protected:
    SolTestGame& Dealt(i32 perDeal = 3)
    {
        SolTestGame& g = NewGame(perDeal);
        g.DealKlondike();
        return g;
    }
    Stock& S() { return *game->stock; }
    SolHand& Waste() { return *game->GetHand(SolTestGame::kWaste); }
    // A hidden pile picture counts as view 0, so one number covers both the picture and its
    // absence.
    i32 PileView() { return S().GetPileView()->IsVisible() ? S().GetPileView()->GetView() : 0; }

    // Sends a press and a release at a point just inside the stock's corner. With twice set, a
    // second press carrying the double-click flag and its release follow, so the stock sees four
    // events in all.
    void ClickStock(bool right = false, bool twice = false)
    {
        const i32 x = S().GetX() + 10, y = S().GetY() + 10;
        vekEvent down;
        down.type = kEventButtonDown;
        down.x = x;
        down.y = y;
        down.modifiers = right ? kModRightButton : kModLeftButton;
        S().HandleEvent(&down);
        vekEvent up = down;
        // The copy is taken after the press was handled and may carry its claimed mark, so the
        // mark is cleared before each later event is sent.
        up.claimed = false;
        up.type = kEventButtonUp;
        S().HandleEvent(&up);
        if (twice) {
            vekEvent second = down;
            second.claimed = false;
            second.modifiers |= kModDoubleClick;
            S().HandleEvent(&second);
            vekEvent secondUp = up;
            secondUp.claimed = false;
            S().HandleEvent(&secondUp);
        }
    }
};

TEST_F(SolStockTest, TwentyFourCardsThreeADealThinTheirPileAndTheEighthDealEmptiesIt)
{
    Dealt();
    EXPECT_EQ(PileView(), SOL_VIEW_PILE_THICK);
    // Left after each deal, and the picture it shows then.
    const std::pair<i32, i32> steps[] = {{21, SOL_VIEW_PILE_THICK}, {18, SOL_VIEW_PILE_THICK},
                                         {15, SOL_VIEW_PILE_THICK}, {12, SOL_VIEW_PILE_THICK},
                                         {9, SOL_VIEW_PILE_MIDDLE}, {6, SOL_VIEW_PILE_MIDDLE},
                                         {3, SOL_VIEW_PILE_THIN},   {0, 0}};
    // The counter is read after the deal, so the loop sees just the steps that the clicks add: one
    // for each deal of three, not one for each card.
    i32 moves = game->deck->moveCounter;
    for (const auto& [left, view] : steps) {
        ClickStock();
        EXPECT_EQ(S().Size(), left);
        EXPECT_EQ(PileView(), view) << left;
        EXPECT_EQ(game->deck->moveCounter, ++moves) << "one move number a deal";
    }
    EXPECT_EQ(Waste().Size(), 24);
    EXPECT_FALSE(S().IsVisible());
    // Counts how often the game was told that its stock ran out: eight deals, but one notice.
    EXPECT_EQ(game->stockEmptied, 1);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    EXPECT_EQ(table.wait, 0);
    EXPECT_TRUE(table.undoEnabled);
    // Every dealt card shares its deal's number and came out of the stock.
    for (i32 i = 0; i < 3; ++i) {
        // A card's record takes the number in force before the deal advances the counter. If the
        // counter stood at m, the first deal's cards carry m, and after eight deals it reads m +
        // 8.
        EXPECT_EQ(Waste().At(i)->Newest().moveNumber, moves - 8);
        // A source of -1 stands for the stock, which is not one of the numbered piles.
        EXPECT_EQ(Waste().At(i)->Newest().fromHand, -1);
    }
    ClickStock();
    EXPECT_EQ(Waste().Size(), 24) << "an empty stock deals nothing";
}

TEST_F(SolStockTest, ADealOfThreeWithTwoLeftTurnsTwoAndOneCardShowsNoPile)
{
    Dealt();
    S().SetSize(2);
    // The top is an index and the size a count, so two cards left means top 1. Both are set, or
    // the stock and the deck would disagree on which cards remain.
    game->deck->SetTop(1);
    ClickStock();
    EXPECT_EQ(S().Size(), 0);
    EXPECT_EQ(Waste().Size(), 2);

    NewGame(1);
    game->DealKlondike();
    S().SetSize(2);
    game->deck->SetTop(1);
    ClickStock();
    EXPECT_EQ(S().Size(), 1);
    EXPECT_TRUE(S().IsVisible());
    // With one card left the stock itself still shows but the squared pile behind it does not, and
    // the stock sits 7 to the right of the pile picture's position.
    EXPECT_FALSE(S().GetPileView()->IsVisible());
    EXPECT_EQ(S().GetX(), S().GetPileView()->GetX() + 7);
}

TEST_F(SolStockTest, AFullTargetTakesNothingAndTheSizeStays)
{
    Dealt();
    // No room at all on the target: the click must not take cards off the stock that have nowhere
    // to go.
    Waste().capacity = 0;
    ClickStock();
    EXPECT_EQ(S().Size(), 24);
    EXPECT_EQ(Waste().Size(), 0);
}

TEST_F(SolStockTest, AResetTurnsTheWasteBackAsOneUndoStepAndDealsItAgainInOrder)
{
    Dealt();
    ClickStock();
    ClickStock();
    SolCard* first = Waste().At(0);
    const i32 before = game->deck->moveCounter;
    S().Reset();
    // Six cards go back under a single move number, which is what lets one undo return them all.
    EXPECT_EQ(game->deck->moveCounter, before + 1);
    EXPECT_EQ(S().Size(), 6);
    EXPECT_EQ(Waste().Size(), 0);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(first->GetOwner(), -1);

    // One undo puts every reset card back on the waste.
    game->UndoLast();
    ASSERT_EQ(Waste().Size(), 6);
    EXPECT_EQ(Waste().At(0), first);

    S().Reset();
    // The waste's bottom card was dealt first, so it must be the first to come off the stock
    // again; a reset that kept the waste's order from the top would turn the sixth card first.
    ClickStock();
    EXPECT_EQ(Waste().At(0), first) << "the next deal turns the first waste card again";
}

TEST_F(SolStockTest, AStockCardUndoneIsHiddenFaceDownBackInTheStock)
{
    Dealt(1);
    ClickStock();
    SolCard* card = Waste().GetTopCard();
    ASSERT_NE(card, nullptr);
    game->UndoLast();
    EXPECT_EQ(S().Size(), 24);
    EXPECT_EQ(Waste().Size(), 0);
    EXPECT_FALSE(card->IsVisible());
    EXPECT_FALSE(card->IsFaceUp());
    EXPECT_FALSE(card->inPlay);
    // The undo has to detach the card from the waste as well as hide it, leaving it as loose as
    // before its deal.
    EXPECT_EQ(card->hand, nullptr);
    ClickStock();
    EXPECT_EQ(Waste().GetTopCard(), card) << "dealt again from the top";
}

TEST_F(SolStockTest, ADoubleClickDealsOnceAndARightClickDeals)
{
    Dealt();
    // 24 - 3 = 21: the press flagged as a double click deals nothing, otherwise 18 would be left.
    ClickStock(false, true);
    EXPECT_EQ(S().Size(), 21);
    ClickStock(true);
    EXPECT_EQ(S().Size(), 18);
    // A press away from the stock and a release on it deal nothing.
    vekEvent up;
    up.type = kEventButtonUp;
    up.x = S().GetX() + 10;
    up.y = S().GetY() + 10;
    S().HandleEvent(&up);
    EXPECT_EQ(S().Size(), 18);
}

TEST_F(SolStockTest, ClockAndCribSquareNeverDealOnAClickAndTerraceWaitsForItsBaseRank)
{
    for (i32 id : {9, 10}) {
        // The type is set before the deal because the answer depends on the chosen game; the test
        // game's own rules stay the same.
        SetSolGameType(id);
        Dealt();
        EXPECT_FALSE(S().CanDeal()) << id;
    }
    SetSolGameType(44);
    NewGame();
    for (i32 i = 12; i < 19; ++i)
        game->piles.push_back(new SolHand);
    game->DealKlondike();
    // Cards are there to deal, so the refusal that follows comes from the missing base rank and
    // not from an empty stock.
    S().SetSize(30);
    EXPECT_FALSE(S().CanDeal());
    game->GetHand(11)->emptyRank = 5;
    EXPECT_TRUE(S().CanDeal());
    // A move under way blocks the deal even when the base rank is known.
    game->moveInProgress = true;
    EXPECT_FALSE(S().CanDeal());
}

TEST_F(SolStockTest, EachGameHasItsPilesStockPlaceAndDeck)
{
    EXPECT_EQ(Solitaire_Game::GetNumHands(21), 12);
    EXPECT_EQ(Solitaire_Game::GetNumHands(30), 31);
    EXPECT_FALSE(Solitaire_Game::SolGameHasStock(17));
    EXPECT_TRUE(Solitaire_Game::SolGameHasStock(21));
    i32 x = 0, y = 0;
    Solitaire_Game::GetStockPlace(21, &x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(155, 298));
    i32 asserts = 0;
    // The observer lambda has no capture, so it reaches the local count through a static pointer.
    // The pointer is assigned in its own statement, since a static's initialiser would run just
    // once and a repeated run would keep the old address. The observer is removed before the count
    // is read.
    static i32* seen;
    seen = &asserts;
    SetAssertObserver([](const char*, const char*, int) { ++*seen; });
    EXPECT_FALSE(Solitaire_Game::SolGameHasStock(50));
    SetAssertObserver(nullptr);
    EXPECT_EQ(asserts, 1);

    struct Deck {
        i32 id;
        i32 size;
        i32 aces;
        i32 faces;
        i32 aceRank;
    };
    // The ace's rank is listed because it varies: 14 in game 0, 1 in the others here. Game 38 has
    // two full packs, 2 * 52 = 104. Game 49 keeps 52 cards but has 16 aces and no faces, and 16 is
    // the usual 4 aces plus the 12 faces.
    const Deck decks[] = {{0, 52, 4, 12, 14}, {21, 52, 4, 12, 1}, {38, 104, 8, 24, 1}, {14, 24, 4, 12, 1},
                          {49, 52, 16, 0, 1}};
    for (const Deck& d : decks) {
        SetSolGameType(d.id);
        SolTestGame& g = NewGame();
        EXPECT_EQ(g.deck->Size(), d.size) << d.id;
        EXPECT_EQ(g.deck->GetTop(), d.size - 1) << d.id;
        i32 aces = 0, faces = 0;
        for (i32 i = 0; i < g.deck->Size(); ++i) {
            const SolCard* card = g.deck->At(i);
            aces += card->GetRank() == d.aceRank;
            // Ends at 13, so an ace ranked 14 is not counted as a face.
            faces += card->GetRank() >= 11 && card->GetRank() <= 13;
            EXPECT_EQ(card->GetOwner(), -1);
        }
        EXPECT_EQ(aces, d.aces) << d.id;
        EXPECT_EQ(faces, d.faces) << d.id;
    }
    SetSolGameType(5);
    SolTestGame& g = NewGame();
    EXPECT_EQ(g.GetNextDealHand(5), 6);
    EXPECT_EQ(g.GetFirstDealHand(), 0);
    g.score = -3;
    char text[16];
    g.FormatScore(text, sizeof text);
    EXPECT_STREQ(text, "-3");
}

TEST_F(SolStockTest, AShuffledDeckPutsEveryCardInEveryPlaceAlike)
{
    SolTestGame& g = NewGame();
    Solitaire_Deck& deck = *g.deck;
    // Remembers the cards by pointer in their order before shuffling, which gives each one a fixed
    // row in the table.
    std::vector<SolCard*> cards;
    for (i32 i = 0; i < 52; ++i)
        cards.push_back(deck.At(i));
    auto indexOf = [&](SolCard* c) { return static_cast<i32>(std::find(cards.begin(), cards.end(), c) - cards.begin()); };
    // counts[card][position]
    std::vector<std::vector<i32>> counts(52, std::vector<i32>(52, 0));
    const i32 shuffles = 200000;
    // A fixed seed makes the statistic the same on each run, so the test does not fail by chance
    // now and then.
    application->GetRandom()->Seed(14);
    for (i32 n = 0; n < shuffles; ++n) {
        deck.Shuffle();
        // Each shuffle adds one to every row and every column, so each row sums to 200000 and a
        // cell is expected to hold about 3846.
        for (i32 p = 0; p < 52; ++p)
            ++counts[indexOf(deck.At(p))][p];
    }
    // Chi-square of the 52 x 52 table against a uniform spread, (52 - 1)^2 degrees of freedom:
    // at 1 % the bound is about 2808.
    const double expected = shuffles / 52.0;
    double chi = 0;
    for (const auto& row : counts)
        for (i32 c : row)
            chi += (c - expected) * (c - expected) / expected;
    std::printf("chi-square of card by position over %d shuffles: %.1f (1%% bound 2808)\n", shuffles, chi);
    EXPECT_LT(chi, 2808.0);
}

}  // namespace

namespace {

TEST_F(SolStockTest, TheBaseFindsPilesCountsFaceDownDealsAndKnowsWhenNoMoveWasMade)
{
    SolTestGame& g = NewGame();
    SolCard* ace = g.deck->At(51);  // the ace of spades, loose
    // Asked before the deal, while the piles are empty: the ace may open a foundation, the king an
    // empty tableau pile, and -1 means that no pile takes the card.
    EXPECT_EQ(g.FindFoundationFor(ace), 7);
    EXPECT_EQ(g.FindTableauFor(ace), -1);
    SolCard* king = g.deck->At(39);  // the king of spades
    EXPECT_EQ(g.FindTableauFor(king), 0);

    SolHand& third = *g.GetHand(2);  // owes two cards face down
    // The question changes the pile: each face-down answer adds one to dealtFaceDown until the two
    // owed are used up, and the third card comes face up. Asking an extra time would shift the
    // deal.
    EXPECT_FALSE(g.IsDealtFaceUp(&third, ace));
    EXPECT_FALSE(g.IsDealtFaceUp(&third, ace));
    EXPECT_TRUE(g.IsDealtFaceUp(&third, ace));
    EXPECT_EQ(third.dealtFaceDown, 2);

    g.DealKlondike();
    EXPECT_TRUE(g.NoMovesMade());
    g.stock->Click();
    EXPECT_FALSE(g.NoMovesMade());
    // A finished game answers true even though the stock was dealt from.
    g.gameOver = true;
    EXPECT_TRUE(g.NoMovesMade());
}

}  // namespace

namespace {

TEST_F(SolStockTest, ARuleSetRowMakesItsGameAndChecksItsOwnRegion)
{
    // Every game's rules are built: one taken away stands for a game without them.
    const SolRuleSetRow built = SetSolRuleSetRow(14, {});
    EXPECT_FALSE(HasSolRuleSet(14));
    EXPECT_EQ(MakeSolRuleSet(14), nullptr);
    // Setting a row returns the one it replaces, so this holds the empty row, while the earlier
    // variable holds the game's real rules.
    const SolRuleSetRow before = SetSolRuleSetRow(
        14, {[]() -> Solitaire_Game* { return new SolTestGame; },
             [](const u8* region, size_t size) { return size == 4 && region[0] == 14; }});
    Solitaire_Game* made = MakeSolRuleSet(14);
    ASSERT_NE(dynamic_cast<SolTestGame*>(made), nullptr);
    // The maker hands over a new object that the caller must delete.
    delete made;
    const u8 good[4] = {14, 0, 0, 0};
    const u8 bad[4] = {7, 0, 0, 0};
    EXPECT_TRUE(IsSoundSolRuleSetRegion(14, good, 4));
    EXPECT_FALSE(IsSoundSolRuleSetRegion(14, bad, 4));
    // The same bytes fail under another id, because the check that looks for 14 belongs to row 14
    // alone.
    EXPECT_FALSE(IsSoundSolRuleSetRegion(23, good, 4));
    // The rows are shared beyond this test, so they are put back in reverse order: first the empty
    // row, then the real one.
    SetSolRuleSetRow(14, before);
    EXPECT_FALSE(HasSolRuleSet(14));
    SetSolRuleSetRow(14, built);
    EXPECT_TRUE(HasSolRuleSet(14));
}

}  // namespace
