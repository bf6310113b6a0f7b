// Forty Thieves through its rule object: the deal of forty face-up cards, the waste that only
// gives its top card and takes nothing from the columns, the columns' capacity, the test of
// whether a move is left with its pairs of column tops in either order, and the saved block.
#include "games/solitaire/rules/FortyThieves.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Builds Forty Thieves tables card by card, or deals them from a seed, and checks what the piles
// accept and whether the game still sees a move. Most of the built tables start from ten column
// tops that allow no move, so that one or two cards laid over them decide the answer. Piles below
// kWaste are the columns, and cards with a twin in the other deck are picked by copy number. A
// table has to be cleared with Bare before the next one is laid.
constexpr i32 kWaste = FortyThieves::kWaste;
constexpr i32 kFoundation = FortyThieves::kFoundation;

class FortyThievesTest : public TwoDeckTest {
public:
    void Bare() { BareOf(FORTYTHIEVES_GAME_ID); }
    // Ten column tops of which no two are next in rank and suit, and no ace: the queen of hearts
    // on the first.
    void LayTenTops()
    {
        // The ranks used are 12, 10, 8 and 4, at least two apart, so no top goes on another in any
        // suit. The queen of hearts is there for a J of hearts to land on.
        const i32 tops[][2] = {{12, kHearts}, {12, kSpades}, {12, kClubs}, {12, kDiamonds}, {10, kSpades},
                               {10, kClubs},  {10, kDiamonds}, {4, kHearts}, {8, kSpades}, {8, kClubs}};
        for (i32 q = 0; q < 10; ++q)
            Lay(q, tops[q][0], tops[q][1]);
    }
};

TEST_F(FortyThievesTest, TheDealLaysFourFaceUpCardsOnEachColumnAndLeavesSixtyFour)
{
    for (u32 seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        Dealt(FORTYTHIEVES_GAME_ID, seed);
        // Ten columns of four take 40 of the 104 cards, which leaves 64 in the stock.
        for (i32 t = 0; t < kWaste; ++t) {
            ASSERT_EQ(P(t).Size(), 4) << t;
            for (i32 k = 0; k < 4; ++k)
                EXPECT_TRUE(P(t).At(k)->IsFaceUp());
        }
        EXPECT_EQ(game->stock->Size(), 64);
        EXPECT_EQ(game->GetScore(), 0);
        EXPECT_EQ(game->passes, -1);
        StockClick();
        EXPECT_EQ(P(kWaste).Size(), 1);
        EXPECT_EQ(game->stock->Size(), 63);
    }
}

TEST_F(FortyThievesTest, TheWasteGivesOnlyItsTopAndTakesNothingFromTheColumns)
{
    Bare();
    SolCard* under = Lay(kWaste, 5, kHearts);
    SolCard* top = Lay(kWaste, 9, kClubs);
    Lay(0, 6, kHearts);
    Lay(1, 10, kClubs);
    SolCard* column = Lay(2, 4, kSpades);
    // The 6 of hearts would take the 5 by rank and suit; it is refused because the 9 of clubs lies
    // over it.
    EXPECT_FALSE(P(0).CanAccept(under));
    EXPECT_TRUE(P(1).CanAccept(top));
    EXPECT_FALSE(P(kWaste).CanAccept(column));
    EXPECT_FALSE(Drag(column, kWaste));
    // A refused drag leaves the card with the column it came from.
    EXPECT_EQ(column->hand, &P(2));
    // Fifteen cards fill a column: the sixteenth is refused.
    Bare();
    for (i32 r = 13; r >= 1; --r)
        Lay(3, r, kDiamonds);
    // The first copy of each diamond is already in the column, so the 2 and the ace come from the
    // second: 13 + 1 + 1 = 15.
    LayCopy(3, 2, kDiamonds, 1);
    ASSERT_EQ(P(3).Size(), 14);
    SolCard* ace = LayCopy(3, 1, kDiamonds, 1);
    ASSERT_EQ(P(3).Size(), 15);
    Lay(4, 3, kClubs);
    SolCard* two = LayCopy(4, 2, kClubs, 0);
    EXPECT_FALSE(P(3).CanAccept(two));
    (void)ace;
}

TEST_F(FortyThievesTest, MovesLeftFollowsItsStepsWithPairsEitherWayAndRoomOfThirteen)
{
    const struct {
        const char* name;
        // Cards are laid over the ten tops, so a card on column 9 covers the 8 of clubs and
        // becomes the top that counts.
        std::function<void(FortyThievesTest&)> lay;
        bool left;
    } cases[] = {
        {"nothing fits", [](FortyThievesTest& t) { t.LayTenTops(); }, false},
        {"a stock card", [](FortyThievesTest& t) {
             t.LayTenTops();
             t.StockOf(1);
         }, true},
        {"an empty column with a column card", [](FortyThievesTest& t) { t.Lay(0, 5, kHearts); }, true},
        {"an ace on a column goes home", [](FortyThievesTest& t) {
             t.LayTenTops();
             t.Lay(9, 1, kHearts);
         }, true},
        {"the waste's next card goes home", [](FortyThievesTest& t) {
             t.LayTenTops();
             t.Lay(kFoundation + 5, 1, kSpades);
             // The ace of spades already lies on a foundation, so the 2 can follow it there.
             t.Lay(kWaste, 2, kSpades);
         }, true},
        {"the lower top on the left", [](FortyThievesTest& t) {
             t.LayTenTops();
             t.Lay(8, 6, kHearts);
             t.Lay(9, 7, kHearts);
         }, true},
        {"the lower top on the right", [](FortyThievesTest& t) {
             t.LayTenTops();
             t.Lay(8, 7, kHearts);
             t.Lay(9, 6, kHearts);
         }, true},
        {"next in rank, not in suit", [](FortyThievesTest& t) {
             t.LayTenTops();
             t.Lay(8, 7, kHearts);
             t.Lay(9, 6, kDiamonds);
         }, false},
        {"an empty column with a waste card", [](FortyThievesTest& t) {
             t.Lay(0, 7, kHearts);
             t.Lay(kWaste, 9, kClubs);
         }, true},
        {"a waste card one below a column top, every column full", [](FortyThievesTest& t) {
             t.LayTenTops();
             t.Lay(kWaste, 11, kHearts);
         }, true},
        {"a waste card fitting nothing, every column full", [](FortyThievesTest& t) {
             t.LayTenTops();
             // Columns build downwards: the 5 can't go on the 4 of hearts, and no 6 of hearts is a
             // top.
             t.Lay(kWaste, 5, kHearts);
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(FortyThievesTest, APairCountsOnlyOntoAColumnOfFewerThanThirteen)
{
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full);
        Bare();
        // Only column 0 differs between the two runs: king to 2 and the 6 of hearts make 13 cards,
        // king to 3 and the 6 make 12. Column 1 has 13 in both, and the 6 and 7 of hearts count as
        // a move only in the second run.
        for (i32 r = 13; r >= (full ? 2 : 3); --r)
            Lay(0, r, kSpades);
        Lay(0, 6, kHearts);
        for (i32 r = 13; r >= 2; --r)
            Lay(1, r, kClubs);
        Lay(1, 7, kHearts);
        ASSERT_EQ(P(0).Size(), full ? 13 : 12);
        ASSERT_EQ(P(1).Size(), 13);
        // The third number is the copy: spades and clubs use the second, since the first is
        // already in columns 0 and 1.
        const i32 tops[][3] = {{12, kSpades, 1}, {12, kClubs, 1}, {12, kDiamonds, 0}, {12, kHearts, 0},
                               {10, kSpades, 1}, {10, kClubs, 1}, {10, kDiamonds, 0}, {4, kHearts, 0}};
        for (i32 q = 2; q < 10; ++q)
            LayCopy(q, tops[q - 2][0], tops[q - 2][1], tops[q - 2][2]);
        EXPECT_EQ(game->MovesLeft(), !full);
    }
}

TEST_F(FortyThievesTest, TheMoveThatLeavesNoMoveEndsTheGame)
{
    Bare();
    LayTenTops();
    // The J fits on the queen of hearts and is the one move left. Once it is there the waste is
    // empty, and no 10 of hearts is a top to go on it.
    SolCard* jack = Lay(kWaste, 11, kHearts);
    ASSERT_TRUE(game->MovesLeft());
    // Zeroed after the table is built, so that it counts only the ending the drag brings about.
    ended = 0;
    ASSERT_TRUE(Drag(jack, 0));
    EXPECT_FALSE(game->MovesLeft());
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(ended, 1);
}

TEST_F(FortyThievesTest, ASavedGameRestoresOnAFreshObjectAndADamagedOneIsRefused)
{
    Dealt(FORTYTHIEVES_GAME_ID);
    SameAfterRestore("the opening");
    for (i32 n = 0; n < 5; ++n)
        StockClick();
    // The card's text is kept instead of its pointer, because the game is restored on a new object
    // with cards of its own.
    const std::string top = SolSimCardText(Top(kWaste));
    const std::vector<u8> good = SameAfterRestore("five turned");
    EXPECT_EQ(SolSimCardText(Top(kWaste)), top);
    EXPECT_EQ(P(kWaste).Size(), 5);
    EXPECT_EQ(game->stock->Size(), 59);
    // The size of the game's own part of the block, without the part common to all games.
    const size_t own = FORTYTHIEVES_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 0, 15 + 3);
    damages.push_back({"a place out of range", [](std::vector<u8>& b) { b[360 + 3] = 0x7F; }});
    damages.push_back({"a sixteenth card slot", [](std::vector<u8>& b) { b[150 + 5] = b[150 + 4]; }});
    ExpectRefused(good, damages);
}

}  // namespace
