// Aces and Kings through its rule object: the deal of two reserves and four cells, foundations by
// rank alone with cards moving between them and counted once, a cell refilled through the stock
// and the waste and taken back by one undo, the reserves' cards, the test of whether a move is
// left, and the saved block.
#include "games/solitaire/rules/AcesKings.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The cells are the piles from 0 up to kWaste, so a loop that stops before kWaste covers just
// them. kUp and kDown are the first piles of their groups; the others are reached by an offset, as
// kUp + 1 or kDown + 3.
constexpr i32 kWaste = AcesKings::kWaste;
constexpr i32 kLeft = AcesKings::kLeftReserve;
constexpr i32 kRight = AcesKings::kRightReserve;
constexpr i32 kUp = AcesKings::kUpFoundation;
constexpr i32 kDown = AcesKings::kDownFoundation;

class AcesKingsTest : public TwoDeckTest {
public:
    // Called before each position is laid, also in mid-test, so that cards of the position before
    // do not count in the next.
    void Bare() { BareOf(ACESKINGS_GAME_ID); }
};

TEST_F(AcesKingsTest, TheDealLaysTwoReservesOfThirteenAndFourCells)
{
    Dealt(ACESKINGS_GAME_ID);
    EXPECT_EQ(P(kLeft).Size(), 13);
    EXPECT_EQ(P(kRight).Size(), 13);
    for (i32 c = 0; c < kWaste; ++c)
        EXPECT_EQ(P(c).Size(), 1);
    for (i32 r : {kLeft, kRight})
        for (i32 k = 0; k < 13; ++k)
            EXPECT_TRUE(P(r).At(k)->IsFaceUp());
    EXPECT_GT(P(kLeft).At(1)->GetX(), P(kLeft).At(0)->GetX()) << "fanned to the right";
    // Two decks are 104 cards; 26 in the reserves and 4 in the cells leave 74, with none turned to
    // the waste.
    EXPECT_EQ(game->stock->Size(), 74);
    EXPECT_EQ(game->GetScore(), 0);
}

TEST_F(AcesKingsTest, FoundationsGoByRankAloneAndAMoveBetweenThemLeavesTheScore)
{
    Bare();
    // The four ranks are laid in four different suits, so the 5 can be accepted only if suit plays
    // no part.
    Lay(kUp, 1, kSpades);
    Lay(kUp, 2, kHearts);
    Lay(kUp, 3, kClubs);
    Lay(kUp, 4, kDiamonds);
    SolCard* five = Lay(0, 5, kHearts);
    EXPECT_TRUE(Drag(five, kUp)) << "a 5 of any suit on a 4";
    // A 9 from a descending foundation onto an ascending 8.
    Bare();
    for (i32 r = 1; r <= 8; ++r)
        Lay(kUp + 1, r, r % 4);
    // The king is laid first and the 9 last, which leaves the 9 on top, ready for the ascending
    // pile that ends at 8.
    for (i32 r = 13; r >= 9; --r)
        LayCopy(kDown + 2, r, r % 4, 1);
    SolCard* nine = Top(kDown + 2);
    Lay(0, 10, kHearts);
    StockOf(1);
    const i32 score = game->GetScore();
    // Each foundation card counts one: 8 ascending and 5 descending. After the drag it is 9 and 4,
    // still 13.
    ASSERT_EQ(score, 13);
    EXPECT_TRUE(Drag(nine, kUp + 1));
    EXPECT_EQ(nine->hand, &P(kUp + 1));
    EXPECT_EQ(game->GetScore(), score) << "the card is counted once";
    EXPECT_FALSE(game->IsWon());
}

TEST_F(AcesKingsTest, AnEmptiedCellIsRefilledThroughTheWasteAndOneUndoTakesItAllBack)
{
    Bare();
    // The ace is the only card of cell 2, so sending it home empties the cell and starts the
    // refill.
    SolCard* ace = Lay(2, 1, kClubs);
    // The nines keep the other cells full, so cell 2 is the only one to refill.
    for (i32 c : {0, 1, 3})
        Lay(c, 9, c);
    StockOf(3);
    Drag(ace, kUp);
    ASSERT_EQ(ace->hand, &P(kUp));
    ASSERT_EQ(P(2).Size(), 1) << "the stock's card through the waste into the cell";
    // The waste ends empty because the stock's card only passes through it: the stock goes from 3
    // to 2 and the cell back to 1.
    EXPECT_EQ(P(kWaste).Size(), 0);
    EXPECT_EQ(game->stock->Size(), 2);
    EXPECT_EQ(game->GetScore(), 1);
    // A single undo must reverse the ace's move and both steps of the refill, in the piles and in
    // the score.
    Undo();
    EXPECT_EQ(ace->hand, &P(2));
    EXPECT_EQ(P(2).Size(), 1);
    EXPECT_EQ(P(kWaste).Size(), 0);
    EXPECT_EQ(game->stock->Size(), 3);
    EXPECT_EQ(game->GetScore(), 0);
}

TEST_F(AcesKingsTest, AReserveGivesItsTopHomeAndToAnEmptyCellOnlyOnceTheStockIsOut)
{
    Bare();
    Lay(kLeft, 4, kSpades);
    SolCard* top = Lay(kLeft, 1, kHearts);
    // The 4 lies beneath the ace, so it is not the reserve's top.
    SolCard* under = P(kLeft).At(0);
    EXPECT_FALSE(P(kUp).CanAccept(under));
    StockOf(1);
    EXPECT_FALSE(P(0).CanAccept(top)) << "the stock holds a card";
    EXPECT_FALSE(P(kWaste).CanAccept(top));
    // Emptying the stock directly changes nothing else on the table, so the opposite answers of
    // cell 0 before and after come from the stock alone. CanAccept only asks; the ace stays on the
    // reserve until the drag below.
    game->stock->SetSize(0);
    EXPECT_TRUE(P(0).CanAccept(top));
    EXPECT_TRUE(Drag(top, kUp));
    SolCard* cell = Lay(1, 7, kClubs);
    EXPECT_FALSE(P(kWaste).CanAccept(cell)) << "the waste takes no cell card";
}

TEST_F(AcesKingsTest, MovesLeftFollowsItsSteps)
{
    // Each case lays its own position on a bare table, and the trace names the case that fails.
    // Except in the second, the stock holds no card, so the answer must come from the cells,
    // reserves and foundations.
    const struct {
        const char* name;
        std::function<void(AcesKingsTest&)> lay;
        bool left;
    } cases[] = {
        {"nothing fits", [](AcesKingsTest& t) {
             // Full cells leave the reserve's 5 nowhere to go, and neither a 7 nor a 5 can start a
             // foundation.
             for (i32 c = 0; c < 4; ++c)
                 t.Lay(c, 7, c);
             t.Lay(kLeft, 5, kSpades);
         }, false},
        {"a stock card", [](AcesKingsTest& t) { t.StockOf(1); }, true},
        {"a reserve king with an empty descending foundation", [](AcesKingsTest& t) {
             // The cells are full here too, so the king's only way is to start a descending
             // foundation.
             for (i32 c = 0; c < 4; ++c)
                 t.Lay(c, 7, c);
             t.Lay(kRight, 13, kSpades);
         }, true},
        {"an empty cell with a reserve card", [](AcesKingsTest& t) {
             // Cell 3 stays empty and the stock is out, so the reserve's 5 may move there although
             // no foundation takes it.
             for (i32 c = 0; c < 3; ++c)
                 t.Lay(c, 7, c);
             t.Lay(kLeft, 5, kSpades);
         }, true},
        {"an ascending top onto a descending foundation", [](AcesKingsTest& t) {
             for (i32 c = 0; c < 4; ++c)
                 t.Lay(c, 7, c);
             // The ascending pile ends at 9 and the descending one at 10, so the top of either
             // fits on the other while the sevens fit on neither.
             for (i32 r = 1; r <= 9; ++r)
                 t.Lay(kUp, r, r % 4);
             for (i32 r = 13; r >= 10; --r)
                 t.LayCopy(kDown, r, r % 4, 1);
         }, true},
        {"a descending foundation's ace onto an empty ascending one", [](AcesKingsTest& t) {
             for (i32 c = 0; c < 4; ++c)
                 t.LayCopy(c, 7, c, 1);
             // The descending pile is complete from king to ace; its ace can still start an
             // ascending pile, which is the one move left.
             for (i32 r = 13; r >= 1; --r)
                 t.Lay(kDown + 3, r, r % 4);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(AcesKingsTest, ASavedGameRestoresOnAFreshObjectAndADamagedOneIsRefused)
{
    Dealt(ACESKINGS_GAME_ID);
    SameAfterRestore("the opening");
    for (i32 n = 0; n < 3; ++n)
        StockClick();
    // The bytes of this position, with cards in the waste, are kept as the good block that the
    // damaged ones are made from.
    const std::vector<u8> good = SameAfterRestore("three turned");
    EXPECT_EQ(P(kWaste).Size(), 3);
    EXPECT_EQ(P(kLeft).Size(), 13);
    // The size of the game's own part, without the part common to the solitaire games.
    const size_t own = ACESKINGS_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 108, 0);
    damages.push_back({"a second card in a cell", [](std::vector<u8>& b) { b[1] = 0xFF; b[0] = b[4]; }});
    ExpectRefused(good, damages);
}

}  // namespace
