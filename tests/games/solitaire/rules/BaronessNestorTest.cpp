// Baroness and Nestor through their rule objects: Baroness's stock round the columns and onto its
// last two piles, its pairs and kings and their undo, its found deal after a game that moved the
// run-long column; Nestor's pairs of a rank, the stuck end and the undo of a pair.
#include "games/solitaire/rules/Baroness.h"
#include "games/solitaire/rules/Nestor.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include "card/OldCard.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Cards are chosen by a press and release on the spot, and the tests watch what the choice does to
// the piles, the score and the selected card. Laid positions check pairs and undo, while full
// deals check where each card lands. Baroness also keeps a column counter outside the game object.
// It lasts from one game to the next, so the found deal is tried only after another game has moved
// it.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;

class ChoiceTest : public SolRulesTest {
public:
    // The card is pressed one pixel inside its corner and released without a move between, which
    // makes it a choice and not a drag. Settle then runs before the caller looks at the piles.
    void Pick(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
};

TEST_F(ChoiceTest, BaronessDealsFiveAClickAndTheTenthFillsItsLastTwoPiles)
{
    Make(BARONESS_GAME_ID);
    Deal(2);
    for (i32 p = 0; p < 5; ++p)
        ASSERT_EQ(P(p).Size(), 1);
    // 52 cards less the five dealt. Nine clicks of five take 45 of these 47, and the two left over
    // are what the tenth click deals.
    EXPECT_EQ(game->stock->Size(), 47);
    for (i32 click = 1; click <= 9; ++click) {
        StockClick();
        for (i32 p = 0; p < 5; ++p)
            EXPECT_EQ(P(p).Size(), 1 + click) << click;
    }
    StockClick();
    for (i32 p = 0; p < 5; ++p)
        EXPECT_EQ(P(p).Size(), 10) << "the tenth click puts nothing on the columns";
    EXPECT_EQ(P(Baroness::kLast).Size(), 1);
    EXPECT_EQ(P(Baroness::kLast + 1).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 0);
}

TEST_F(ChoiceTest, BaronessPairsAndKingsLeaveAndOneUndoTakesEachBackWhole)
{
    Make(BARONESS_GAME_ID);
    Bare();
    SolCard* queen = Lay(0, 12, kHearts);
    SolCard* ace = Lay(1, 1, kClubs);
    SolCard* king = Lay(2, 13, kSpades);
    // 5 and 9 make 14 and do not pair, while queen and ace make 13 and do. The king is worth 13
    // alone and needs no partner.
    SolCard* five = Lay(3, 5, kDiamonds);
    SolCard* nine = Lay(4, 9, kDiamonds);
    EXPECT_EQ(game->GetScore(), 0);
    Pick(five);
    Pick(nine);
    EXPECT_EQ(game->selectedCard, nine) << "no pair: the choice moves";
    Pick(queen);
    Pick(ace);
    EXPECT_EQ(P(Baroness::kDiscard).Size(), 2);
    EXPECT_EQ(game->GetScore(), 2);
    // The nine is chosen first to show that the king leaves without it and that the choice is
    // cleared.
    Pick(nine);
    Pick(king);
    EXPECT_EQ(king->hand, &P(Baroness::kDiscard)) << "a king goes at once, even with a card chosen";
    EXPECT_EQ(game->selectedCard, nullptr);
    // Undo runs backwards through the moves: the first takes back the king alone, the second the
    // queen and the ace together.
    Undo();
    EXPECT_EQ(king->hand, &P(2));
    EXPECT_EQ(P(Baroness::kDiscard).Size(), 2) << "the king alone";
    Undo();
    EXPECT_EQ(queen->hand, &P(0));
    EXPECT_EQ(ace->hand, &P(1));
    EXPECT_EQ(P(Baroness::kDiscard).Size(), 0);
}

TEST_F(ChoiceTest, BaronessFoundDealPutsEachStockCardWhereTheRecordSaysAfterADealtOutGame)
{
    Make(BARONESS_GAME_ID);
    Deal(3);
    // Ten clicks empty the stock, as 5 + 45 + 2 = 52. The counter this leaves behind is the
    // condition for the rest of the test, hence the assertion on it.
    for (i32 click = 0; click < 10; ++click)
        StockClick();
    ASSERT_NE(Baroness::GetCycle(), 0) << "the dealt-out stock moved the run-long column";
    std::map<int, std::pair<int, int>> none;
    const std::vector<CardCode> order = SolDealOrder(none);
    // Made before the game and alive to the end of the test, so that the deal and every later
    // stock click run under it.
    const SolFoundDealScope scope(order);
    Make(BARONESS_GAME_ID, 0x01);
    engine->App().Seed(4);
    game->NewGame(false);
    DealLaid();
    // The null check turns an empty pile into a failed expectation instead of a crash. Table cards
    // and card codes number their suits differently, so the suit is converted before it is
    // compared.
    auto same = [](SolCard* card, CardCode code) {
        return card && card->GetRank() == GetRank(code) && SuitFromOldSuit(card->GetSuit()) == GetSuit(code);
    };
    for (i32 p = 0; p < 5; ++p)
        EXPECT_TRUE(same(Top(p), order[static_cast<size_t>(p)])) << p;
    for (i32 click = 0; click < 9; ++click) {
        StockClick();
        // The first five records are the opening cards and each click uses the next five. For
        // click 2 and column 3 that is 5 + 10 + 3, record 18. Nine clicks end at record 49, which
        // leaves 50 and 51 for the last two piles.
        for (i32 p = 0; p < 5; ++p)
            EXPECT_TRUE(same(Top(p), order[static_cast<size_t>(5 + 5 * click + p)])) << click << " " << p;
    }
    StockClick();
    EXPECT_TRUE(same(Top(Baroness::kLast), order[50]));
    EXPECT_TRUE(same(Top(Baroness::kLast + 1), order[51]));
}

TEST_F(ChoiceTest, NestorPairsCardsOfARankAndAPairLeavingNoPairEndsTheGame)
{
    Make(NESTOR_GAME_ID);
    Bare();
    // Laid first, so that the 5 of hearts covers it until the 5s are paired.
    SolCard* covered = Lay(0, 9, kClubs);
    SolCard* five = Lay(0, 5, kHearts);
    SolCard* other = Lay(6, 5, kSpades);
    Lay(1, 9, kHearts);
    Pick(covered);
    EXPECT_EQ(game->selectedCard, nullptr) << "a covered card cannot be chosen";
    const std::vector<std::string> before = Dump();
    Pick(five);
    Pick(other);
    EXPECT_EQ(P(Nestor::kDiscard).Size(), 2);
    EXPECT_EQ(ended, 0) << "the two 9s still pair";
    Undo();
    EXPECT_EQ(five->hand, &P(0));
    EXPECT_EQ(other->hand, &P(6));
    EXPECT_EQ(Dump(), before) << "one undo returns both cards";
    // The 9 of clubs buried under the 5: pairing the 5s leaves the 9s, pairing those leaves none.
    Pick(five);
    Pick(other);
    // The 5 has left column 0, so the same 9 that was refused above can now be chosen.
    Pick(covered);
    Pick(Top(1));
    EXPECT_EQ(P(Nestor::kDiscard).Size(), 4);
    EXPECT_EQ(ended, 1) << "stuck: no pair left";
}

TEST_F(ChoiceTest, NestorDealsItsColumnsAndCellsByTheOption)
{
    for (const i32 eight : {0, 1}) {
        Make(NESTOR_GAME_ID, eight);
        Deal(5);
        // Both layouts use the whole pack: 6 columns of 7 and 10 cells, or 6 columns of 8 and 4
        // cells, with piles 10 to 15 empty.
        for (i32 p = 0; p < 6; ++p)
            EXPECT_EQ(P(p).Size(), eight ? 8 : 7) << p;
        for (i32 p = 6; p < 16; ++p)
            EXPECT_EQ(P(p).Size(), eight && p >= 10 ? 0 : 1) << p;
    }
}

}  // namespace
