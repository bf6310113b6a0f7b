// Canfield through its rule object: the deal with its reserve, the foundations from the base rank
// round the corner, the refill of an emptied column undone with the move that emptied it, the
// branch-by-branch test of whether a move is left, and the saved block written, restored and
// refused when damaged.
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/SolRulesSteps.h"
#include "games/solitaire/rules/SolSimRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Plays Canfield through dealt games and hand-laid tables and checks piles, score, undo, redeals,
// saves and the simulator's rule set. Cases that need a full deck start from Dealt, and those that
// need an exact position start from BareFrom, which fixes the foundations' base rank before any
// card is laid. Both make the game anew, so no case builds on the table of an earlier one. The
// save cases read the base rank at byte 260 of the block and the pass count at byte 261, and must
// follow any change of that layout.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kBigReserve = 0x01, kWholeRuns = 0x02;
constexpr i32 kWaste = Canfield::kWaste, kReserve = Canfield::kReserve, kFoundation = Canfield::kFoundation;

class CanfieldTest : public SolRuleStepsTest {
public:
    // The cast is unchecked, so this is valid only after Make has been called with
    // CANFIELD_GAME_ID, as both helpers below do.
    Canfield& C() { return static_cast<Canfield&>(*game); }
    // The options go in before the deal because they decide how many cards the reserve gets.
    Canfield& Dealt(i32 options, u32 seed = 1)
    {
        Make(CANFIELD_GAME_ID, options);
        Deal(seed);
        return C();
    }
    // A bare table whose foundations start at rank base.
    void BareFrom(i32 options, i32 base)
    {
        Make(CANFIELD_GAME_ID, options);
        Bare();
        // A bare table has no dealt foundation card to take the base rank from, so it is set by
        // hand on the foundations, which run from kFoundation up to kPiles.
        SetSolBaseRank(*game, kFoundation, Canfield::kPiles, base);
    }
};

TEST_F(CanfieldTest, ThreeSeedsInOneRunDealFourColumnsAFoundationCardAndTheReserve)
{
    // Both rows add up to one deck: 4 columns + 1 foundation card + 10 reserve + 37 stock = 52,
    // and 4 + 1 + 13 + 34 = 52.
    for (const auto& [options, reserve, stock] : {std::tuple{0, 10, 37}, std::tuple{kBigReserve, 13, 34}}) {
        for (u32 seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(seed);
            Dealt(options, seed);
            for (i32 t = 0; t < 4; ++t) {
                ASSERT_EQ(P(t).Size(), 1);
                EXPECT_TRUE(P(t).At(0)->IsFaceUp());
            }
            ASSERT_EQ(P(kFoundation).Size(), 1);
            const i32 base = Top(kFoundation)->GetRank();
            // The three empty foundations must know the base rank too, since it decides which card
            // may open them.
            for (i32 f = kFoundation; f < Canfield::kPiles; ++f) {
                EXPECT_EQ(P(f).emptyRank, base) << f;
                EXPECT_EQ(P(f).Size(), f == kFoundation ? 1 : 0);
            }
            ASSERT_EQ(P(kReserve).Size(), reserve);
            EXPECT_TRUE(Top(kReserve)->IsFaceUp() && Top(kReserve)->IsVisible());
            // Only the last two reserve cards are left out of this check: with 10 cards, k runs
            // from 0 to 7 and those must all be hidden.
            for (i32 k = 0; k + 2 < reserve; ++k)
                EXPECT_FALSE(P(kReserve).At(k)->IsVisible()) << k;
            EXPECT_EQ(game->stock->Size(), stock);
            EXPECT_EQ(P(kWaste).Size(), 0);
            // The card dealt to the first foundation already counts as one point.
            EXPECT_EQ(game->score, 1);
            EXPECT_EQ(game->passes, 0);
            EXPECT_FALSE(C().ResetShown());
        }
    }
}

TEST_F(CanfieldTest, TheSearchVariantAndTheRunRuleFollowTheOptions)
{
    const struct {
        i32 options;
        i32 variant;
        // All four combinations are listed to show that the two bits are independent: the variant
        // follows the reserve bit alone, and the sequence rule follows the whole-run bit alone.
        i32 sequence;
    } cases[] = {{0, 0, 2}, {kBigReserve, 1, 2}, {kWholeRuns, 0, 1}, {kBigReserve | kWholeRuns, 1, 1}};
    for (const auto& c : cases) {
        Dealt(c.options);
        EXPECT_EQ(game->GetSearchVariant(), c.variant) << c.options;
        EXPECT_EQ(game->cardsPerDeal, 3);
        for (i32 t = 0; t < 4; ++t)
            EXPECT_EQ(P(t).sequenceRule, c.sequence) << c.options;
    }
}

TEST_F(CanfieldTest, TheWholeRunOptionChangedBeforeTheFirstMoveChangesTheDealtGame)
{
    Dealt(0);
    const SolCard* first = Top(0);
    // The option is written straight into the settings, so nothing changes in the game until
    // RefreshHands reads it.
    context->Settings()[SOL_OFFSET_OPTIONS + CANFIELD_GAME_ID] = kWholeRuns;
    game->RefreshHands();
    EXPECT_EQ(P(0).sequenceRule, 1);
    EXPECT_EQ(Top(0), first) << "the same deal";
    EXPECT_TRUE(table->pending.empty()) << "no new deal";
    // The whole-run bit stays set, so the reserve bit is the only difference from the refresh
    // before and must be what asks for the new deal.
    context->Settings()[SOL_OFFSET_OPTIONS + CANFIELD_GAME_ID] = kWholeRuns | kBigReserve;
    game->RefreshHands();
    EXPECT_FALSE(table->pending.empty()) << "a new deal for the other reserve";
}

TEST_F(CanfieldTest, FoundationsBuildFromTheBaseRankRoundTheCornerAndAKingGoesOnAnAce)
{
    // With base rank 12 a foundation runs queen, king, ace, two and so on, so the step from 13 to
    // 1 comes early and needs few cards.
    BareFrom(0, 12);
    Lay(kFoundation, 12, kHearts);
    Lay(kFoundation, 13, kHearts);
    SolCard* ace = Lay(0, 1, kHearts);
    // FindFoundationFor only looks the pile up: the ace stays on column 0, where the king is
    // dragged onto it below.
    EXPECT_EQ(game->FindFoundationFor(ace), kFoundation) << "an ace above a king";
    SolCard* queen = Lay(1, 12, kSpades);
    EXPECT_EQ(game->FindFoundationFor(queen), kFoundation + 1) << "an empty foundation takes the base rank";
    SolCard* king = Lay(2, 13, kClubs);
    Lay(3, 5, kDiamonds);
    EXPECT_TRUE(Drag(king, 0)) << "a black king on a red ace";
    EXPECT_EQ(Top(0), king);
}

TEST_F(CanfieldTest, OneUndoTakesBackTheRefillAndTheMoveThatEmptiedTheColumn)
{
    // With base rank 1 and empty foundations none of the cards laid here can go home, so the drag
    // and the refill are the only moves in play.
    BareFrom(0, 1);
    // The lower reserve card is laid face down, so the later face-up check proves that the refill
    // turns it.
    Lay(kReserve, 4, kClubs, false);
    SolCard* next = Lay(kReserve, 10, kDiamonds);
    SolCard* six = Lay(0, 6, kSpades);
    Lay(1, 7, kHearts);
    Lay(2, 2, kClubs);
    Lay(3, 2, kDiamonds);
    // The drag adds one to the counter and the refill another, so it stands at before + 2. A
    // single Undo must take it back by both.
    const i32 before = game->deck->moveCounter;
    ASSERT_TRUE(Drag(six, 1));
    EXPECT_EQ(Top(0), next) << "the emptied column takes the reserve's top card";
    EXPECT_EQ(P(kReserve).Size(), 1);
    EXPECT_TRUE(Top(kReserve)->IsFaceUp());
    EXPECT_EQ(game->deck->moveCounter, before + 2) << "the refill is a move of its own";
    Undo();
    EXPECT_EQ(game->deck->moveCounter, before);
    EXPECT_EQ(Cards(0), std::vector<SolCard*>{six});
    EXPECT_EQ(Top(kReserve), next);
    EXPECT_EQ(P(kReserve).Size(), 2);
    EXPECT_EQ(P(1).Size(), 1);
    // Nothing may be left waiting to be undone once both moves are back.
    EXPECT_FALSE(game->undoAgain);
}

TEST_F(CanfieldTest, TheRedealIsOfferedWheneverTheStockEmptiesWithCardsOnTheWaste)
{
    Dealt(0);
    for (i32 round = 1; round <= 3; ++round) {
        EmptyStock();
        EXPECT_EQ(game->stock->Size(), 0);
        ASSERT_TRUE(C().ResetShown()) << round;
        // The waste is copied before the press, because the redeal moves all of it to the stock
        // and the undo check needs its order.
        const std::vector<SolCard*> waste = Cards(kWaste);
        PressReset(C().reset.button);
        EXPECT_EQ(game->passes, round);
        EXPECT_EQ(game->stock->Size(), static_cast<i32>(waste.size()));
        EXPECT_FALSE(C().ResetShown());
        EXPECT_FALSE(game->gameOver);
        // Undoing a redeal does not give the pass back. Round 2 leaves passes at 2 with the waste
        // restored, so the press in round 3 makes it 3 and the count still equals the round.
        if (round == 2) {
            Undo();
            EXPECT_EQ(Cards(kWaste), waste) << "the waste lies as it lay";
            EXPECT_EQ(game->passes, 2) << "the pass stays counted";
            EXPECT_TRUE(C().ResetShown()) << "the next round presses it again";
        }
    }
}

// The fixtures of whether a move is left, each on a bare table with an empty stock.
TEST_F(CanfieldTest, MovesLeftCountsOnlyMovesThatChangeSomething)
{
    // Four kings head the columns: nothing fits on them and none goes home.
    auto kings = [](CanfieldTest& t) {
        t.Lay(0, 13, kSpades);
        t.Lay(1, 13, kClubs);
        t.Lay(2, 13, kHearts);
        t.Lay(3, 13, kDiamonds);
    };
    // Every row is laid with base rank 5 and empty foundations, so a 5 can go home at once and
    // other ranks only when a row builds a foundation up to them.
    const struct {
        const char* name;
        std::function<void(CanfieldTest&)> lay;
        bool left;
    } cases[] = {
        {"four kings and a waste card with nowhere to go", [&](CanfieldTest& t) {
             kings(t);
             t.Lay(kWaste, 4, kClubs);
         }, false},
        {"a waste of two cards can be turned again", [&](CanfieldTest& t) {
             kings(t);
             t.Lay(kWaste, 4, kClubs);
             // The second waste card alone turns the answer from false to true, for neither 4 has
             // a place to go.
             t.Lay(kWaste, 4, kSpades);
         }, true},
        {"an empty column counts once the reserve is empty", [](CanfieldTest& t) {
             // Column 3 is left empty. An emptied column would be refilled from the reserve, but
             // here the reserve has no card either.
             t.Lay(0, 13, kSpades);
             t.Lay(1, 13, kClubs);
             t.Lay(2, 13, kHearts);
         }, true},
        {"the reserve's card goes home", [&](CanfieldTest& t) {
             kings(t);
             t.Lay(kReserve, 5, kDiamonds);
         }, true},
        {"the reserve's card onto a column does not count", [](CanfieldTest& t) {
             t.Lay(0, 13, kSpades);
             t.Lay(1, 13, kClubs);
             t.Lay(2, 13, kHearts);
             t.Lay(3, 7, kSpades);
             // The red 6 would fit the black 7, yet the answer is false: a reserve card counts
             // only when a foundation takes it.
             t.Lay(kReserve, 6, kDiamonds);
         }, false},
        {"a king goes on an ace round the corner", [](CanfieldTest& t) {
             t.Lay(0, 1, kHearts);
             t.Lay(1, 13, kSpades);
             t.Lay(2, 13, kHearts);
             t.Lay(3, 13, kDiamonds);
         }, true},
        {"a run whose move uncovers nothing does not count", [](CanfieldTest& t) {
             t.Lay(0, 9, kSpades);
             // The red 8 could move to the 9 of clubs, but that only uncovers the 9 of spades,
             // which no foundation takes while all are empty.
             t.Lay(0, 8, kHearts);
             t.Lay(1, 9, kClubs);
             t.Lay(2, 13, kHearts);
             t.Lay(3, 13, kDiamonds);
         }, false},
        {"a run whose move lets the card under it go home counts", [](CanfieldTest& t) {
             t.Lay(kFoundation, 5, kSpades);
             for (i32 r = 6; r <= 8; ++r)
                 t.Lay(kFoundation, r, kSpades);
             // The columns are the same as in the row before. Spades now stand at 8, so the
             // uncovered 9 of spades goes home and the move counts.
             t.Lay(0, 9, kSpades);
             t.Lay(0, 8, kHearts);
             t.Lay(1, 9, kClubs);
             t.Lay(2, 13, kHearts);
             t.Lay(3, 13, kDiamonds);
         }, true},
        {"the waste's card onto a column", [](CanfieldTest& t) {
             t.Lay(0, 13, kSpades);
             t.Lay(1, 13, kClubs);
             t.Lay(2, 13, kHearts);
             t.Lay(3, 9, kClubs);
             t.Lay(kWaste, 8, kDiamonds);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareFrom(0, 5);
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(CanfieldTest, AStockWithCardsIsNotLostUntilItHasBeenTurnedBackWithNothingToPlay)
{
    for (const bool recycled : {false, true}) {
        SCOPED_TRACE(recycled);
        BareFrom(0, 5);
        Lay(0, 13, kSpades);
        Lay(1, 13, kClubs);
        Lay(2, 13, kHearts);
        Lay(3, 13, kDiamonds);
        // With the stock still empty there must be no move, so that the result below depends on
        // the stock and the recycled flag alone.
        ASSERT_FALSE(game->MovesLeft());
        // Three cards counted in the stock, none of them left to deal.
        game->stock->SetSize(3);
        game->deck->SetTop(-1);
        game->stockRecycled = recycled;
        // No card has been moved, so the end-of-game test is started by hand.
        game->AfterMove();
        EXPECT_EQ(game->gameOver, recycled);
    }
}

TEST_F(CanfieldTest, ASavedGameRestoresOnAFreshObjectAndSavesTheSameBytes)
{
    Dealt(0);
    const i32 base = Top(kFoundation)->GetRank();
    const std::vector<u8> opening = SameAfterRestore("the opening");
    EXPECT_EQ(opening[260], base) << "the base rank";
    EXPECT_EQ(opening[261], 0) << "the passes";
    for (i32 k = 0; k < 4; ++k)
        StockClick();
    // Four clicks at three cards each take 12 of the 37 stock cards, so this save has cards in
    // both the stock and the waste.
    SameAfterRestore("mid-game");
    EmptyStock();
    PressReset(C().reset.button);
    const std::vector<u8> redealt = SameAfterRestore("after a redeal");
    EXPECT_EQ(redealt[260], base);
    EXPECT_EQ(redealt[261], 1);
    EXPECT_EQ(game->passes, 1);
    // The rank has to be back on the empty foundations as well, or they would accept the wrong
    // opening card.
    for (i32 f = kFoundation; f < Canfield::kPiles; ++f)
        EXPECT_EQ(P(f).emptyRank, base);
    EXPECT_FALSE(C().ResetShown());
    EmptyStock();
    ASSERT_TRUE(C().ResetShown());
    Restore(Save());
    EXPECT_TRUE(C().ResetShown()) << "an empty stock and a waste: the button is back";
}

TEST_F(CanfieldTest, ADamagedBlockIsRefusedBeforeAnythingIsRestored)
{
    Dealt(kBigReserve);
    // One click puts cards on the waste, so the block to be damaged has more in it than the
    // opening deal.
    StockClick();
    const std::vector<u8> good = Save();
    const size_t own = CANFIELD_BLOCK_SIZE - SOL_COMMON_SIZE;
    // The reserve's slots and the first column's.
    std::vector<Damage> damages = CommonDamages(own, 112, 52);
    damages.push_back({"base rank 14", [](std::vector<u8>& b) { b[260] = 14; }});
    damages.push_back({"base rank 0", [](std::vector<u8>& b) { b[260] = 0; }});
    // The new value is still a rank from 1 to 13 but never the old one (5 becomes 6, 13 becomes
    // 1), so only a comparison with the foundation's card can refuse it.
    damages.push_back({"a base rank unlike the foundation's card", [](std::vector<u8>& b) { b[260] = b[260] % 13 + 1; }});
    damages.push_back({"passes 128", [](std::vector<u8>& b) { b[261] = 128; }});
    ExpectRefused(good, damages);
}

// The simulator's own tests: a win is every card home in suit from the base rank round the
// corner, and the stock turns again while the waste holds two cards or a first pass is not done.
TEST_F(CanfieldTest, TheSimulatorsWinAndStockTestsFollowTheBaseRankAndTheRedeals)
{
    const SolSimRuleSet rules = SolSimRulesOf(CANFIELD_GAME_ID);
    // The rule set's members are checked before they are called, as a rule set may lack some of
    // them.
    ASSERT_TRUE(rules.won && rules.score && rules.stockCouldTurn && rules.moves);
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        BareFrom(0, 5);
        // The rank is (4 + k) % 13 + 1: k = 0 gives 5, k = 8 gives 13, k = 9 gives 1 and k = 12
        // gives 4. In the swapped hearts 23 - k exchanges k = 11 and k = 12, so the 4 lies below
        // the 3.
        const i32 suits[4] = {kSpades, kClubs, kDiamonds, kHearts};
        // Swapped: the hearts' last two cards lie the wrong way round.
        for (i32 f = 0; f < 4; ++f)
            for (i32 k = 0; k < 13; ++k)
                Lay(kFoundation + f, (4 + (swapped && f == 3 && k >= 11 ? 23 - k : k)) % 13 + 1, suits[f]);
        // The score is 52 in both rounds, so a full count is not enough for a win: the order has
        // to be right too.
        EXPECT_EQ(rules.score(*game), 52);
        EXPECT_EQ(rules.won(*game), !swapped);
        EXPECT_FALSE(AreAllSolCardsHome(*game)) << "the foundations do not start with the aces";
    }
    // Two waste cards are enough whatever the flag says. With fewer, the stock must hold cards and
    // the flag must still be down.
    const struct {
        const char* name;
        i32 waste;
        i32 stock;
        bool recycled;
        bool turns;
    } cases[] = {
        {"a waste of two", 2, 0, true, true},
        {"a waste of one", 1, 0, false, false},
        {"a stock before a pass that brought nothing", 0, 3, false, true},
        {"a stock after a pass that brought nothing", 1, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareFrom(0, 5);
        for (i32 k = 0; k < c.waste; ++k)
            Lay(kWaste, 2 + k, kClubs);
        // Only the stock's count is set, since the test looks at how many cards there are.
        game->stock->SetSize(c.stock);
        game->stockRecycled = c.recycled;
        EXPECT_EQ(rules.stockCouldTurn(*game), c.turns);
    }
}

}  // namespace
