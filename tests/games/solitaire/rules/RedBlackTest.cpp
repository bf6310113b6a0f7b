// Red and Black through its rule object: the aces of both copies laid on the foundations by the
// deal, the refill of an emptied column from the waste or through the stock and its undo, the one
// reset and its undo, the waste that takes nothing, the test of whether a move is left, and the
// saved block.
#include "games/solitaire/rules/RedBlack.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Piles 0 to 7 are the columns, pile 8 the waste and 9 to 16 the foundations. Tests of the deal,
// the reset and the saved game play from a real deal; the others lay single cards on a bare table,
// so that exactly one rule decides the result. A move can set off a second one, since an emptied
// column is refilled, and the checks after an undo therefore look at every pile the move touched.
// The redeal flag matters throughout, because an unused redeal alone counts as a move left.
constexpr i32 kWaste = RedBlack::kWaste;
constexpr i32 kFoundation = RedBlack::kFoundation;

class RedBlackTest : public TwoDeckTest {
public:
    RedBlack& R() { return static_cast<RedBlack&>(*game); }
    // Hides the base fixture's Bare, so a plain Bare() here always sets up this game.
    void Bare() { BareOf(REDBLACK_GAME_ID); }
};

TEST_F(RedBlackTest, TheDealLaysBothCopiesOfTheAcesFromPileSixteenDown)
{
    for (u32 seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Make(REDBLACK_GAME_ID);
        engine->App().Seed(static_cast<i32>(seed));
        game->NewGame(true);
        // The copies told apart by their place in the shuffled deck, before the deal moves them.
        std::vector<SolCard*> first(4), second(4);
        // Equal cards can be told apart only by pointer, so they must be looked up between NewGame
        // and DealLaid.
        for (i32 s = 0; s < 4; ++s) {
            first[static_cast<size_t>(s)] = CardCopy(1, s, 0);
            second[static_cast<size_t>(s)] = CardCopy(1, s, 1);
        }
        DealLaid();
        // Pile 16 down to 9: second S, H, D, C, then first S, H, D, C.
        const i32 suits[4] = {kSpades, kHearts, kDiamonds, kClubs};
        for (i32 n = 0; n < 4; ++n) {
            // The text compares rank and suit, the pointer below which of the two copies it is.
            EXPECT_EQ(Text(16 - n), SolSimCardText(second[static_cast<size_t>(suits[n])]));
            EXPECT_EQ(P(16 - n).At(0), second[static_cast<size_t>(suits[n])]) << 16 - n;
            EXPECT_EQ(P(12 - n).At(0), first[static_cast<size_t>(suits[n])]) << 12 - n;
        }
        for (i32 t = 0; t < kWaste; ++t)
            EXPECT_EQ(P(t).Size(), 1);
        EXPECT_EQ(P(kWaste).Size(), 1);
        // 104 cards less 8 aces, 8 column cards and 1 on the waste leave 87; each ace laid by the
        // deal is worth a point.
        EXPECT_EQ(game->stock->Size(), 87);
        EXPECT_EQ(game->GetScore(), 8);
        EXPECT_EQ(game->passes, 0);
    }
}

TEST_F(RedBlackTest, AnEmptiedColumnTakesTheWasteOrAStockCardAndOneUndoTakesItAllBack)
{
    Bare();
    // Foundations build up in alternating colours, so the red 2 fits the black ace.
    LayCopy(kFoundation, 1, kSpades, 0);
    SolCard* two = Lay(0, 2, kHearts);
    Lay(1, 9, kClubs);
    SolCard* waste = Lay(kWaste, 7, kDiamonds);
    StockOf(2);
    Drag(two, kFoundation);
    EXPECT_EQ(two->hand, &P(kFoundation));
    EXPECT_EQ(waste->hand, &P(0)) << "the waste's top fills the column";
    EXPECT_EQ(P(kWaste).Size(), 0);
    // One undo must reverse both the refill and the move that caused it, or the 2 would return to
    // an occupied column.
    Undo();
    EXPECT_EQ(two->hand, &P(0));
    EXPECT_EQ(waste->hand, &P(kWaste));
    EXPECT_EQ(game->GetScore(), 0);
    // With the waste empty the stock turns a card first, and the undo returns it to the stock.
    P(kWaste).RemoveCard(waste);
    // Parking the card on column 2 empties the waste without taking the card off the table.
    LaySolCard(*game, P(2), waste, true);
    Drag(two, kFoundation);
    ASSERT_EQ(P(0).Size(), 1);
    // The stock falls from 2 to 1 and the waste ends empty: the turned card goes on to the column.
    EXPECT_EQ(game->stock->Size(), 1);
    EXPECT_EQ(P(kWaste).Size(), 0);
    Undo();
    EXPECT_EQ(two->hand, &P(0));
    EXPECT_EQ(P(0).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 2);
    EXPECT_EQ(P(kWaste).Size(), 0);
    // With both empty the column stays empty.
    game->stock->SetSize(0);
    Drag(two, kFoundation);
    EXPECT_EQ(P(0).Size(), 0);
}

TEST_F(RedBlackTest, TheWasteTurnsBackOnceAndAnUndoneResetRestoresItsOrderAndTheButton)
{
    Dealt(REDBLACK_GAME_ID);
    TurnOut();
    EXPECT_EQ(game->stock->Size(), 0);
    // An assert, because the lines after it read through the button.
    ASSERT_TRUE(R().ResetShown());
    EXPECT_EQ(R().reset.button->GetX(), 3);
    EXPECT_EQ(R().reset.button->GetY(), 306);
    EXPECT_TRUE(game->MovesLeft()) << "the redeal is unused";
    // Kept as text before the reset, so that the undo can be checked for the order of the cards
    // and not just their number.
    const std::string waste = Text(kWaste);
    PressReset(R().reset.button);
    EXPECT_EQ(P(kWaste).Size(), 0);
    // The 87 cards turned out plus the one dealt to the waste.
    EXPECT_EQ(game->stock->Size(), 88);
    EXPECT_TRUE(R().redealUsed);
    EXPECT_EQ(game->passes, 1);
    EXPECT_FALSE(R().ResetShown());
    Undo();
    EXPECT_EQ(Text(kWaste), waste);
    EXPECT_EQ(game->stock->Size(), 0);
    EXPECT_FALSE(R().redealUsed);
    EXPECT_TRUE(R().ResetShown());
    EXPECT_EQ(game->passes, 1) << "an undo leaves the passes";
    PressReset(R().reset.button);
    // The second turning-out finds the stock empty with the redeal spent, the point where a reset
    // would otherwise be offered.
    TurnOut();
    TurnOut();
    EXPECT_FALSE(R().ResetShown()) << "once a game";
}

TEST_F(RedBlackTest, TheWasteTakesNothingAndGivesOnlyItsTop)
{
    Bare();
    SolCard* column = Lay(0, 5, kHearts);
    Lay(0, 4, kSpades);
    EXPECT_FALSE(P(kWaste).CanAccept(Top(0))) << "an empty waste";
    EXPECT_FALSE(Drag(Top(0), kWaste));
    SolCard* under = Lay(kWaste, 3, kHearts);
    Lay(kWaste, 10, kClubs);
    // A red 3 would fit the black 4 on column 0; it is refused because the 10 lies on it in the
    // waste.
    EXPECT_FALSE(P(0).CanAccept(under));
    // Columns build down in alternating colours, one card at a time.
    Lay(1, 6, kClubs);
    // The red 5 fits the black 6, so only the 4 on top of it stands in the way.
    EXPECT_FALSE(Drag(column, 1)) << "a card with another on it";
    Lay(2, 11, kHearts);
    EXPECT_TRUE(Drag(Top(kWaste), 2));
}

TEST_F(RedBlackTest, MovesLeftFollowsItsSteps)
{
    // Each case but the first marks the redeal as used, since otherwise the answer would be true
    // whatever lay on the table.
    const struct {
        const char* name;
        std::function<void(RedBlackTest&)> lay;
        bool left;
    } cases[] = {
        {"an unused redeal with nothing on the table", [](RedBlackTest&) {}, true},
        {"nothing moves once the redeal is used", [](RedBlackTest& t) {
             t.R().redealUsed = 1;
             // Eight kings, both copies of each suit, fill the columns: a king goes on no other
             // card, there is no empty column and no foundation has been started.
             for (i32 q = 0; q < 8; ++q)
                 t.LayCopy(q, 13, q % 4, q / 4);
         }, false},
        {"a stock card", [](RedBlackTest& t) {
             t.R().redealUsed = 1;
             t.StockOf(1);
         }, true},
        {"a column card onto a foundation", [](RedBlackTest& t) {
             t.R().redealUsed = 1;
             t.Lay(kFoundation, 1, kHearts);
             for (i32 q = 0; q < 8; ++q)
                 t.LayCopy(q, 13, q % 4, q / 4);
             // The black 2 lies on a king and fits the red ace on the foundation.
             t.Lay(3, 2, kSpades);
         }, true},
        {"an empty column and a column of two", [](RedBlackTest& t) {
             t.R().redealUsed = 1;
             t.Lay(1, 9, kHearts);
             // A column of two is needed here: its 3 can move to an empty column.
             t.Lay(1, 3, kSpades);
         }, true},
        {"an empty waste does not count as a place", [](RedBlackTest& t) {
             t.R().redealUsed = 1;
             for (i32 q = 0; q < 8; ++q)
                 t.LayCopy(q, 13, q % 4, q / 4);
             // The 7 fits no king, and the waste, though empty, takes no card from a column.
             t.Lay(2, 7, kClubs);
         }, false},
        {"the waste's card onto a column", [](RedBlackTest& t) {
             t.R().redealUsed = 1;
             for (i32 q = 0; q < 8; ++q)
                 t.LayCopy(q, 13, q % 4, q / 4);
             // The red queen fits the black kings in the columns.
             t.Lay(kWaste, 12, kHearts);
         }, true},
        {"not onto a column of thirteen", [](RedBlackTest& t) {
             t.R().redealUsed = 1;
             for (i32 q = 1; q < 8; ++q)
                 t.LayCopy(q, 5, q % 4, q / 4);
             // Twelve clubs and a red king make thirteen cards. The black queen on the waste fits
             // that king by rank and colour, so only the column's size rules the move out, and the
             // fives elsewhere offer no place.
             for (i32 r = 1; r <= 12; ++r)
                 t.Lay(0, r, kClubs);
             t.Lay(0, 13, kDiamonds);
             t.Lay(kWaste, 12, kSpades);
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        // Runs after Bare, so that the flag and cards a case sets belong to the game being asked.
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(RedBlackTest, ASavedGameRestoresWithItsRedealAndADamagedOneIsRefused)
{
    Dealt(REDBLACK_GAME_ID);
    SameAfterRestore("the opening");
    // Turning out the stock brings up the reset, which the restored game has to show again.
    TurnOut();
    SameAfterRestore("the stock out");
    EXPECT_TRUE(R().ResetShown()) << "the restore offers the reset";
    PressReset(R().reset.button);
    // One card turned after the reset puts cards in both stock and waste, so the block is saved in
    // the middle of the second pass.
    StockClick();
    const std::vector<u8> good = SameAfterRestore("after the reset");
    EXPECT_TRUE(R().redealUsed);
    EXPECT_EQ(game->passes, 1);
    EXPECT_FALSE(R().ResetShown());
    const size_t own = REDBLACK_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 900, 0);
    // The redeal can be unused or used, 0 or 1, so a 2 in its byte must get the block refused.
    damages.push_back({"redeal used 2", [](std::vector<u8>& b) { b[1140] = 2; }});
    ExpectRefused(good, damages);
}

}  // namespace
