// Terrace through its rule object: the deal of the terrace and three columns, the base rank the
// first foundation card fixes (never a terrace card, kept by undo, the stock waiting for it),
// every empty column refilled at once and taken back by one undo, the columns round the corner,
// the test of whether a move is left, and the saved block.
#include "games/solitaire/rules/Terrace.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr i32 kWaste = Terrace::kWaste;
constexpr i32 kTerrace = Terrace::kTerrace;
constexpr i32 kFoundation = Terrace::kFoundation;

class TerraceTest : public TwoDeckTest {
public:
    Terrace& T() { return static_cast<Terrace&>(*game); }
    void Bare() { BareOf(TERRACE_GAME_ID); }
};

TEST_F(TerraceTest, TheDealLaysTheTerraceAndThreeColumnsAndTheStockWaitsForTheBaseRank)
{
    Dealt(TERRACE_GAME_ID);
    EXPECT_EQ(P(kTerrace).Size(), 11);
    for (i32 t = 0; t < kWaste; ++t)
        EXPECT_EQ(P(t).Size(), t < 3 ? 1 : 0) << t;
    EXPECT_EQ(game->stock->Size(), 90);
    EXPECT_EQ(game->GetScore(), 0);
    EXPECT_EQ(T().GetBaseRank(), 0);
    StockClick();
    EXPECT_EQ(game->stock->Size(), 90) << "no base rank yet";
    // The terrace's top cannot start a foundation; a column card can, and all eight follow it.
    SolCard* top = Top(kTerrace);
    EXPECT_FALSE(Drag(top, kFoundation));
    SolCard* first = Top(1);
    ASSERT_TRUE(Drag(first, kFoundation + 4));
    EXPECT_EQ(T().GetBaseRank(), first->GetRank());
    for (i32 f = kFoundation; f < Terrace::kPiles; ++f)
        EXPECT_EQ(P(f).emptyRank, first->GetRank());
    // Every empty column is refilled at once, through the stock.
    for (i32 t = 0; t < kWaste; ++t)
        EXPECT_EQ(P(t).Size(), 1) << t;
    EXPECT_EQ(game->stock->Size(), 90 - 7);
    EXPECT_EQ(game->GetScore(), 1);
    // One undo takes the refills, their stock turns and the move back; the base rank stays.
    Undo();
    EXPECT_EQ(first->hand, &P(1));
    for (i32 t = 0; t < kWaste; ++t)
        EXPECT_EQ(P(t).Size(), t < 3 ? 1 : 0) << t;
    EXPECT_EQ(game->stock->Size(), 90);
    EXPECT_EQ(P(kWaste).Size(), 0);
    EXPECT_EQ(T().GetBaseRank(), first->GetRank()) << "kept by the undo";
    StockClick();
    EXPECT_EQ(game->stock->Size(), 89) << "the stock turns once a base rank is chosen";
}

TEST_F(TerraceTest, ColumnsWaitForTheFirstFoundationCardAndBuildRoundTheCorner)
{
    Bare();
    SolCard* queen = Lay(0, 12, kHearts);
    Lay(1, 13, kSpades);
    EXPECT_FALSE(P(1).CanAccept(queen)) << "no foundation card yet";
    SolCard* five = Lay(2, 5, kClubs);
    StockOf(10);
    ASSERT_TRUE(Drag(five, kFoundation));
    EXPECT_TRUE(P(1).CanAccept(queen));
    // With base rank 5 a foundation climbs 5 .. K, A .. 4.
    Bare();
    SetSolBaseRank(*game, kFoundation, Terrace::kPiles, 5);
    for (i32 r = 5; r <= 13; ++r)
        Lay(kFoundation, r, r % 2 ? kHearts : kSpades);
    SolCard* ace = LayCopy(4, 1, kClubs, 0);
    // A king on an ace of the other colour.
    Lay(0, 1, kHearts);
    SolCard* king = LayCopy(1, 13, kClubs, 0);
    EXPECT_TRUE(P(0).CanAccept(king));
    EXPECT_TRUE(P(kFoundation).CanAccept(ace));
}

TEST_F(TerraceTest, AColumnHoldsFifteenCardsFannedSixteenThenThreePixels)
{
    Bare();
    SetSolBaseRank(*game, kFoundation, Terrace::kPiles, 5);
    const i32 y0 = P(0).GetNextY();
    for (i32 n = 0; n < 15; ++n)
        LayCopy(0, 13 - n % 13, n % 2 ? kHearts : kSpades, n / 13);
    EXPECT_EQ(P(0).At(1)->GetY() - P(0).At(0)->GetY(), 16);
    EXPECT_EQ(P(0).At(9)->GetY() - P(0).At(8)->GetY(), 16);
    EXPECT_EQ(P(0).At(10)->GetY() - P(0).At(9)->GetY(), 3);
    EXPECT_GT(P(0).GetNextY(), y0);
    SolCard* sixteenth = LayCopy(1, 12, kClubs, 1);
    EXPECT_FALSE(P(0).CanAccept(sixteenth));
}

TEST_F(TerraceTest, MovesLeftFollowsItsStepsWithRoomOfThirteen)
{
    const struct {
        const char* name;
        std::function<void(TerraceTest&)> lay;
        bool left;
    } cases[] = {
        {"nothing fits", [](TerraceTest& t) {
             SetSolBaseRank(*t.game, kFoundation, Terrace::kPiles, 5);
             t.Lay(0, 9, kHearts);
             t.Lay(1, 9, kDiamonds);
         }, false},
        {"a stock card", [](TerraceTest& t) { t.StockOf(1); }, true},
        {"the terrace's top of the base rank", [](TerraceTest& t) {
             SetSolBaseRank(*t.game, kFoundation, Terrace::kPiles, 5);
             t.Lay(kTerrace, 5, kHearts);
         }, true},
        {"the waste's card onto a column round the corner", [](TerraceTest& t) {
             SetSolBaseRank(*t.game, kFoundation, Terrace::kPiles, 5);
             t.Lay(0, 1, kHearts);
             t.Lay(kWaste, 13, kSpades);
         }, true},
        {"onto a column of thirteen not counted", [](TerraceTest& t) {
             SetSolBaseRank(*t.game, kFoundation, Terrace::kPiles, 5);
             for (i32 n = 0; n < 13; ++n)
                 t.Lay(0, 13 - n, n % 2 ? kHearts : kSpades);
             t.Lay(kWaste, 13, kDiamonds);
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(TerraceTest, ASavedGameKeepsItsBaseRankAndADamagedOneIsRefused)
{
    Dealt(TERRACE_GAME_ID);
    SameAfterRestore("the opening");
    SolCard* first = Top(0);
    const i32 rank = first->GetRank();
    ASSERT_TRUE(Drag(first, kFoundation));
    StockClick();
    const std::vector<u8> good = SameAfterRestore("the base rank chosen");
    EXPECT_EQ(T().GetBaseRank(), rank);
    EXPECT_EQ(P(kFoundation + 5).emptyRank, rank);
    const size_t own = TERRACE_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 239, 0);
    damages.push_back({"base rank 14", [](std::vector<u8>& b) { b[508] = 14; }});
    damages.push_back({"another base rank than the foundation's", [rank](std::vector<u8>& b) {
                           b[508] = static_cast<u8>(rank % 13 + 1);
                       }});
    damages.push_back({"no base rank under a foundation card", [](std::vector<u8>& b) { b[508] = 0; }});
    ExpectRefused(good, damages);
}

}  // namespace
