// The Canfield, FreeCell and Golf greedy players on hand-laid positions, and their play-outs over
// seeded decks.
#include "SolverSupport.h"
#include "games/solitaire/solver/CanfieldSearchState.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/GolfSearchState.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <memory>

using namespace solver_test;

namespace {

using SearchStatesTest = SolverTest;
using CF = CanfieldSearchState;
using FC = FourFreeSearchState;
using G = GolfSearchState;

TEST_F(SearchStatesTest, CanfieldRefillsFromTheReserveFirstAndBuildsRoundTheCorner)
{
    auto k = std::make_unique<CF>();
    k->Reset(13, false);
    ClearPiles(*k, 1, 11);
    k->state.baseRank = 5;
    LayPile(*k, CF::kReserve, "9D 3C");
    LayPile(*k, CF::kFirstHand, "AS");
    LayPile(*k, CF::kFirstHand + 2, "2H");
    LayPile(*k, CF::kFirstFoundation, "5C 6C 7C 8C 9C TC JC QC KC");
    LayPile(*k, CF::kStock, "4D");
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, CF::kReserve);
    EXPECT_EQ(m.to, CF::kFirstHand + 1) << "the first empty column, before anything else";
    // The foundations wrap from king to ace; empty ones take only the base rank; a king lies
    // on an ace.
    EXPECT_TRUE(k->CanPlayOnFoundation(C("AC"), CF::kFirstFoundation));
    EXPECT_TRUE(k->CanPlayOnFoundation(C("5D"), CF::kFirstFoundation + 1));
    EXPECT_FALSE(k->CanPlayOnFoundation(C("AD"), CF::kFirstFoundation + 1));
    EXPECT_TRUE(CF::FollowsOnHand(C("KH"), C("AS")));
    EXPECT_FALSE(CF::FollowsOnHand(C("KS"), C("AS")));
    EXPECT_EQ(coinsFlipped, 0);
}

TEST_F(SearchStatesTest, CanfieldWholePilesOnlyNeverMovesAMiddleRun)
{
    auto k = std::make_unique<CF>();
    for (bool whole : {false, true}) {
        k->Reset(10, whole);
        ClearPiles(*k, 1, 11);
        k->state.baseRank = 2;
        LayPile(*k, CF::kFirstHand, "9H 8S 7D");
        LayPile(*k, CF::kFirstHand + 1, "9D");
        LayPile(*k, CF::kFirstHand + 2, "3S");
        LayPile(*k, CF::kFirstHand + 3, "JD");
        EXPECT_EQ(k->MovableCard(CF::kFirstHand, CF::kFirstHand + 1), whole ? EMPTY_CARD : C("8S")) << whole;
    }
}

TEST_F(SearchStatesTest, CanfieldTurnsThreeAndTheCoinDecidesTheTurnBack)
{
    auto k = std::make_unique<CF>();
    k->Reset(10, false);
    ClearPiles(*k, 1, 11);
    k->state.baseRank = 2;
    LayPile(*k, CF::kStock, "4D 5D");
    LayPile(*k, CF::kFirstHand, "KS");
    LayPile(*k, CF::kFirstHand + 1, "KH");
    LayPile(*k, CF::kFirstHand + 2, "KC");
    LayPile(*k, CF::kFirstHand + 3, "KD");
    k->ApplyMove({CF::kStock, CF::kFlip});
    EXPECT_EQ(PileText(*k, CF::kFlip), "5D 4D");
    // The stock empty: a coin saying yes turns the flip back before anything else.
    coins = {1};
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, CF::kFlip);
    EXPECT_EQ(m.to, CF::kStock);
    EXPECT_EQ(coinsFlipped, 1);
    EXPECT_FALSE(k->IsStuck()) << "the flip can still be turned back";
}

TEST_F(SearchStatesTest, FreeCellTakesTheCheapestUsefulMoveAndLeavesUselessOnes)
{
    auto k = std::make_unique<FC>();
    k->Reset();
    ClearPiles(*k, 1, 16);
    // The ace lies two below the top of column 0: moving the 9 and then the 4 frees it.
    LayPile(*k, FC::kFirstHand, "AH 4C 9S");
    LayPile(*k, FC::kFirstHand + 1, "TH");
    LayPile(*k, FC::kFirstHand + 2, "5H");
    LayPile(*k, FC::kFirstHand + 3, "KD");
    LayPile(*k, FC::kFirstHand + 4, "KS");
    LayPile(*k, FC::kFirstHand + 5, "KC");
    LayPile(*k, FC::kFirstHand + 6, "KH");
    LayPile(*k, FC::kFirstHand + 7, "QC");
    i32 cost = 0;
    EXPECT_TRUE(k->IsUsefulHandMove(FC::kFirstHand, FC::kFirstHand + 1, &cost));
    EXPECT_EQ(cost, 2);
    coins = {0};
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, FC::kFirstHand);
    EXPECT_EQ(m.to, FC::kFirstHand + 1) << "a column move before a cell move of equal cost";
    // The last card of a column is never moved just to empty it.
    EXPECT_FALSE(k->IsUsefulHandMove(FC::kFirstHand + 7, FC::kFirstHand + 3, nullptr));
    EXPECT_FALSE(k->IsUsefulCellMove(FC::kFirstHand + 7, FC::kFirstCell, nullptr));
}

TEST_F(SearchStatesTest, FreeCellWithoutAFreeCellNeedsAPlaceForTheFirstCardLaidBare)
{
    auto k = std::make_unique<FC>();
    k->Reset();
    ClearPiles(*k, 1, 16);
    for (i32 r = 0; r < 4; ++r)
        LayPile(*k, FC::kFirstCell + r, r == 0 ? "KC" : r == 1 ? "KD" : r == 2 ? "KH" : "KS");
    LayPile(*k, FC::kFirstHand, "AH 4C 9S");
    LayPile(*k, FC::kFirstHand + 1, "TH");
    LayPile(*k, FC::kFirstHand + 2, "QS");
    for (i32 h = 3; h < 8; ++h)
        LayPile(*k, FC::kFirstHand + h, "KD");
    // Nothing takes the 4C once the 9S has gone: not useful.
    EXPECT_FALSE(k->IsUsefulHandMove(FC::kFirstHand, FC::kFirstHand + 1, nullptr));
    LayPile(*k, FC::kFirstHand + 3, "5D");
    i32 cost = 0;
    EXPECT_TRUE(k->IsUsefulHandMove(FC::kFirstHand, FC::kFirstHand + 1, &cost));
    EXPECT_EQ(cost, 2);
}

TEST_F(SearchStatesTest, GolfFollowsRanksWithoutWrapAndOnlyWinsWithTheStockPlayed)
{
    auto k = std::make_unique<G>();
    k->Reset(false, false);
    ClearPiles(*k, 1, 9);
    EXPECT_TRUE(k->CanPlayOnFoundation(C("7S"))) << "the empty foundation takes any card";
    LayPile(*k, G::kFoundation, "KH");
    EXPECT_TRUE(k->CanPlayOnFoundation(C("QS")));
    EXPECT_FALSE(k->CanPlayOnFoundation(C("AS")));
    k->Reset(false, true);
    ClearPiles(*k, 1, 9);
    LayPile(*k, G::kFoundation, "KH");
    EXPECT_FALSE(k->CanPlayOnFoundation(C("QS"))) << "nothing on a king";
    LayPile(*k, G::kFoundation, "5H");
    LayPile(*k, G::kFirstHand, "3C 4C");
    LayPile(*k, G::kFirstHand + 1, "9D 6D");
    LayPile(*k, G::kStock, "2S");
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, G::kFirstHand) << "the four keeps the three to follow";
    EXPECT_EQ(coinsFlipped, 0);
    EXPECT_FALSE(k->IsWon());
}

TEST_F(SearchStatesTest, GolfSixBySixLeavesTheSeventhColumnEmpty)
{
    FixedRules rules;
    rules.bits = 0x1;
    auto k = std::make_unique<G>();
    k->rules = &rules;
    k->PlayRandomDeal();
    EXPECT_EQ(k->state.sixBySix, 1);
    EXPECT_EQ(k->state.hands[6].Size(), 0);
    EXPECT_LE(k->lastTurns, 52);
}

TEST_F(SearchStatesTest, SeededPlayOutsKeepEveryCardAndWinSomeDeals)
{
    SetSolSearchCoin(nullptr);
    struct Case {
        i32 id;
        u32 bits;
        i32 last;  // the highest pile id
        i32 low;
        i32 high;
    };
    for (const Case c : {Case{8, 0x0, 11, 1, 400}, Case{8, 0x3, 11, 0, 400}, Case{17, 0x0, 16, 1, 100},
                         Case{20, 0x0, 9, 1, 300}, Case{20, 0x3, 9, 0, 300}}) {
        FixedRules rules;
        rules.bits = c.bits;
        std::unique_ptr<SolitaireSearchState> made(MakeSolSearchState(c.id));
        ASSERT_NE(made, nullptr);
        made->rules = &rules;
        Seed(1);
        std::srand(1);
        i32 won = 0;
        for (i32 d = 0; d < 1000; ++d) {
            won += made->PlayRandomDeal() ? 1 : 0;
            ASSERT_NE(made->lastEnd, SolPlayOutEnd::NoMove) << c.id;
            bool whole = false;
            if (auto* s = dynamic_cast<CF*>(made.get()))
                whole = HoldsEveryCardOnce(*s, 1, c.last);
            else if (auto* f = dynamic_cast<FC*>(made.get()))
                whole = HoldsEveryCardOnce(*f, 1, c.last);
            else if (auto* g = dynamic_cast<G*>(made.get()))
                whole = HoldsEveryCardOnce(*g, 1, c.last);
            ASSERT_TRUE(whole) << c.id;
            if (c.id == 17) {
                EXPECT_NE(made->lastEnd, SolPlayOutEnd::GaveUp) << "FreeCell counts 200 moves as stuck";
            }
            if (c.id == 20) {
                EXPECT_LE(made->lastTurns, 52);
            }
        }
        std::printf("game %d options %x: %d of 1000 won\n", c.id, c.bits, won);
        EXPECT_GE(won, c.low) << c.id;
        EXPECT_LE(won, c.high) << c.id;
    }
    EXPECT_TRUE(asserts.empty());
}

}  // namespace
