// Eagle through its rule object: the deal with its reserve, the one redeal and its undo, the
// refill of an emptied column undone with the move that emptied it, the branch-by-branch test of
// whether a move is left, the offer to finish and its stop on a run across the corner, and the
// saved block written, restored and refused when damaged.
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/SolRulesSteps.h"
#include "games/solitaire/rules/SolSimRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kBigReserve = 0x01, kWinnable = 0x02;
constexpr i32 kWaste = Eagle::kWaste, kReserve = Eagle::kReserve, kFoundation = Eagle::kFoundation;

class EagleTest : public SolRuleStepsTest {
public:
    Eagle& E() { return static_cast<Eagle&>(*game); }
    Eagle& Dealt(i32 options, u32 seed = 1)
    {
        Make(EAGLE_GAME_ID, options);
        Deal(seed);
        return E();
    }
    // A bare table whose foundations start at rank base, the redeal used unless said otherwise.
    void BareFrom(i32 base, bool redealt = true)
    {
        Make(EAGLE_GAME_ID, 0);
        Bare();
        SetSolBaseRank(*game, kFoundation, Eagle::kPiles, base);
        E().redealt = redealt;
    }
    // The foundation of a suit filled from the base rank up, count cards.
    void Home(i32 foundation, i32 suit, i32 base, i32 count)
    {
        for (i32 k = 0; k < count; ++k)
            Lay(foundation, (base - 1 + k) % 13 + 1, suit);
    }
};

TEST_F(EagleTest, ThreeSeedsInOneRunDealEightColumnsAFoundationCardAndTheReserve)
{
    for (const auto& [options, reserve, stock] : {std::tuple{0, 14, 29}, std::tuple{kBigReserve, 17, 26}}) {
        for (u32 seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(seed);
            Dealt(options, seed);
            for (i32 t = 0; t < 8; ++t) {
                ASSERT_EQ(P(t).Size(), 1);
                EXPECT_TRUE(P(t).At(0)->IsFaceUp());
            }
            ASSERT_EQ(P(kFoundation).Size(), 1);
            for (i32 f = kFoundation; f < Eagle::kPiles; ++f)
                EXPECT_EQ(P(f).emptyRank, Top(kFoundation)->GetRank()) << f;
            ASSERT_EQ(P(kReserve).Size(), reserve);
            EXPECT_TRUE(Top(kReserve)->IsFaceUp() && Top(kReserve)->IsVisible());
            EXPECT_EQ(game->stock->Size(), stock);
            EXPECT_EQ(game->cardsPerDeal, 1);
            EXPECT_EQ(game->score, 1);
            EXPECT_EQ(game->passes, 0);
            EXPECT_EQ(E().redealt, 0);
            EXPECT_EQ(game->GetSearchVariant(), 0);
            EXPECT_EQ(game->IsWinnableDealsOn(), false);
        }
    }
    Make(EAGLE_GAME_ID, kWinnable);
    game->InitGame();
    EXPECT_TRUE(game->IsWinnableDealsOn());
    EXPECT_EQ(game->GetSearchVariant(), 0);
}

TEST_F(EagleTest, TheStockIsTurnedBackOnceAndUndoingThatOffersItAgain)
{
    Dealt(0);
    EmptyStock();
    ASSERT_TRUE(E().ResetShown());
    const std::vector<SolCard*> waste = Cards(kWaste);
    PressReset(E().reset.button);
    EXPECT_EQ(E().redealt, 1);
    EXPECT_EQ(game->passes, 1);
    EXPECT_FALSE(E().ResetShown());
    Undo();
    EXPECT_EQ(Cards(kWaste), waste) << "the waste lies as it lay";
    EXPECT_EQ(E().redealt, 0);
    EXPECT_EQ(game->passes, 1) << "the pass stays counted";
    EXPECT_TRUE(E().ResetShown()) << "the redeal is offered again";
    PressReset(E().reset.button);
    EmptyStock();
    EXPECT_FALSE(E().ResetShown()) << "no second redeal";
    // Before the redeal the button shows with an empty waste too.
    BareFrom(1, false);
    game->stock->Redraw();
    EXPECT_TRUE(E().ResetShown());
}

TEST_F(EagleTest, OneUndoTakesBackTheRefillAndTheMoveThatEmptiedTheColumn)
{
    BareFrom(1);
    Lay(kReserve, 9, kClubs, false);
    SolCard* next = Lay(kReserve, 12, kDiamonds);
    SolCard* five = Lay(0, 5, kHearts);
    Lay(1, 6, kHearts);
    const i32 before = game->deck->moveCounter;
    ASSERT_TRUE(Drag(five, 1));
    EXPECT_EQ(Top(0), next) << "the emptied column takes the reserve's top card";
    EXPECT_EQ(game->deck->moveCounter, before + 2) << "the refill is a move of its own";
    Undo();
    EXPECT_EQ(game->deck->moveCounter, before);
    EXPECT_EQ(Cards(0), std::vector<SolCard*>{five});
    EXPECT_EQ(Top(kReserve), next);
    EXPECT_EQ(P(kReserve).Size(), 2);
}

// The fixtures of whether a move is left, each on a bare table with an empty stock and the redeal
// used; columns 2-7 hold three cards each that take nothing and give nothing.
TEST_F(EagleTest, MovesLeftCountsOnlyWhatAColumnOfAtMostThreeCanTake)
{
    // Columns 2-7: three cards each, so they take nothing, and none of their cards fits a card
    // the fixtures lay.
    auto dead = [](EagleTest& t) {
        const std::tuple<i32, i32> cards[6][3] = {
            {{13, kSpades}, {11, kHearts}, {9, kSpades}}, {{13, kClubs}, {11, kSpades}, {9, kClubs}},
            {{13, kHearts}, {11, kClubs}, {9, kHearts}},  {{8, kSpades}, {4, kHearts}, {8, kClubs}},
            {{7, kSpades}, {3, kHearts}, {7, kClubs}},    {{7, kHearts}, {3, kSpades}, {8, kHearts}},
        };
        for (i32 c = 0; c < 6; ++c)
            for (const auto& [rank, suit] : cards[c])
                t.Lay(2 + c, rank, suit);
    };
    const struct {
        const char* name;
        bool redealt;
        std::function<void(EagleTest&)> lay;
        bool left;
    } cases[] = {
        {"a dead table", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kClubs);
             t.Lay(1, 5, kDiamonds);
         }, false},
        {"the redeal still to come", false, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kClubs);
             t.Lay(1, 5, kDiamonds);
         }, true},
        {"a two-card run goes onto one card", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kDiamonds);
             t.Lay(0, 4, kDiamonds);
             t.Lay(1, 6, kDiamonds);
         }, true},
        {"a two-card run does not go onto two", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kDiamonds);
             t.Lay(0, 4, kDiamonds);
             t.Lay(1, 1, kClubs);
             t.Lay(1, 6, kDiamonds);
         }, false},
        {"a card onto a column of one", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 4, kClubs);
             t.Lay(1, 5, kClubs);
         }, true},
        {"an empty column counts once the reserve is empty", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kClubs);
         }, true},
        {"the reserve's card goes home", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kClubs);
             t.Lay(1, 5, kDiamonds);
             t.Lay(kReserve, 2, kSpades);
         }, true},
        {"an ace goes home on a king round the corner", true, [&](EagleTest& t) {
             dead(t);
             t.Home(kFoundation, kDiamonds, 10, 4);
             t.Lay(0, 1, kDiamonds);
             t.Lay(1, 5, kClubs);
         }, true},
        {"the waste's card onto a column of two", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kClubs);
             t.Lay(1, 1, kClubs);
             t.Lay(1, 6, kDiamonds);
             t.Lay(kWaste, 5, kDiamonds);
         }, true},
        {"the waste's card not onto a column of three", true, [&](EagleTest& t) {
             dead(t);
             t.Lay(0, 5, kClubs);
             t.Lay(1, 5, kDiamonds);
             t.Lay(kWaste, 6, kClubs);
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareFrom(2, c.redealt);
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(EagleTest, AStockWithCardsIsNeverLost)
{
    BareFrom(2);
    Lay(0, 5, kClubs);
    StockOf(3);
    game->AfterMove();
    EXPECT_FALSE(game->gameOver);
    EXPECT_TRUE(game->MovesLeft());
}

// Every suit's foundation from the ace to the seven, the eights to kings in the columns, and the
// seven of spades on the waste: playing it home leaves only the columns.
TEST_F(EagleTest, TheFinishIsOfferedOnceAndYesPlaysToTheWin)
{
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        BareFrom(1);
        const i32 suits[4] = {kSpades, kClubs, kDiamonds, kHearts};
        for (i32 s = 0; s < 4; ++s) {
            Home(kFoundation + s, suits[s], 1, s == 0 ? 6 : 7);
            for (i32 rank = 13; rank >= 11; --rank)
                Lay(s, rank, suits[s]);
            for (i32 rank = 10; rank >= 8; --rank)
                Lay(4 + s, rank, suits[s]);
        }
        Lay(kWaste, 7, kSpades);
        // The laid foundation cards count as played.
        game->score = 27;
        Answers().assign({answer});
        Asked().clear();
        ended = 0;
        Click(Top(kWaste));
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0], GetText(3101185));
        if (answer == IDYES) {
            EXPECT_TRUE(game->IsWon());
            EXPECT_EQ(ended, 1);
        } else {
            EXPECT_FALSE(game->IsWon());
            Click(Top(4));
            EXPECT_EQ(Asked().size(), 1u) << "asked once a deal";
        }
    }
}

// The two of spades, the base rank, lies under the ace: no top card can start the spades, and the
// finish ends with the columns as they were.
TEST_F(EagleTest, TheFinishStopsOnARunAcrossTheCornerAndLeavesTheCards)
{
    BareFrom(2);
    Home(kFoundation + 1, kHearts, 2, 12);
    Home(kFoundation + 2, kDiamonds, 2, 13);
    Home(kFoundation + 3, kClubs, 2, 13);
    Lay(0, 2, kSpades);
    Lay(0, 1, kSpades);
    const i32 spades[][3] = {{13, 12, 11}, {10, 9, 8}, {7, 6, 5}, {4, 3, 0}};
    for (i32 c = 0; c < 4; ++c)
        for (i32 rank : spades[c])
            if (rank)
                Lay(1 + c, rank, kSpades);
    Lay(kWaste, 1, kHearts);
    game->score = 38;
    Answers().assign({IDYES});
    Click(Top(kWaste));
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(P(kFoundation + 1).Size(), 13);
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->score, 39) << "the spades stay out";
    EXPECT_EQ(P(kFoundation).Size(), 0);
    EXPECT_EQ(P(0).Size(), 2);
    EXPECT_EQ(P(4).Size(), 2);
}

TEST_F(EagleTest, ASavedGameRestoresOnAFreshObjectAndSavesTheSameBytes)
{
    Dealt(0);
    const i32 base = Top(kFoundation)->GetRank();
    const std::vector<u8> opening = SameAfterRestore("the opening");
    EXPECT_EQ(opening[260], 0) << "the redeal not used";
    EXPECT_EQ(opening[261], base) << "the base rank";
    for (i32 k = 0; k < 6; ++k)
        StockClick();
    SameAfterRestore("mid-game");
    EmptyStock();
    ASSERT_TRUE(E().ResetShown());
    Restore(Save());
    EXPECT_TRUE(E().ResetShown()) << "an empty stock before the redeal: the button is back";
    PressReset(E().reset.button);
    const std::vector<u8> redealt = SameAfterRestore("after the redeal");
    EXPECT_EQ(redealt[260], 1);
    EXPECT_EQ(redealt[261], base);
    EXPECT_EQ(E().redealt, 1);
    EXPECT_EQ(game->passes, 1);
    for (i32 f = kFoundation; f < Eagle::kPiles; ++f)
        EXPECT_EQ(P(f).emptyRank, base);
    EmptyStock();
    Restore(Save());
    EXPECT_FALSE(E().ResetShown()) << "the redeal is used";
}

TEST_F(EagleTest, ADamagedBlockIsRefusedBeforeAnythingIsRestored)
{
    Dealt(kBigReserve);
    StockClick();
    const std::vector<u8> good = Save();
    const size_t own = EAGLE_BLOCK_SIZE - SOL_COMMON_SIZE;
    // The reserve's slots and the first column's.
    std::vector<Damage> damages = CommonDamages(own, 76, 0);
    damages.push_back({"redealt 2", [](std::vector<u8>& b) { b[260] = 2; }});
    damages.push_back({"base rank 14", [](std::vector<u8>& b) { b[261] = 14; }});
    damages.push_back({"a base rank unlike the foundation's card", [](std::vector<u8>& b) { b[261] = b[261] % 13 + 1; }});
    ExpectRefused(good, damages);
}

// The simulator's own stock test: the stock turns while it holds cards and once more until the
// redeal is used.
TEST_F(EagleTest, TheSimulatorsStockTestCountsTheOneRedeal)
{
    const SolSimRuleSet rules = SolSimRulesOf(EAGLE_GAME_ID);
    ASSERT_TRUE(rules.won && rules.score && rules.stockCouldTurn && rules.moves);
    for (const auto& [stock, redealt, turns] : {std::tuple{3, 1, true}, std::tuple{0, 0, true}, std::tuple{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << stock << " " << redealt);
        BareFrom(5);
        game->stock->SetSize(stock);
        E().redealt = static_cast<u8>(redealt);
        EXPECT_EQ(rules.stockCouldTurn(*game), turns);
    }
}

}  // namespace
