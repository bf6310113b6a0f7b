// Colorado through its rule object: the deal of twenty cards, the stock refilling the first empty
// column and otherwise its one-card slot, the refill and its cause taken back by one undo, one
// foundation of a direction a suit, the test of whether a move is left, and the saved block with
// its columns as lists closed by 0xFF.
#include "games/solitaire/rules/Colorado.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr i32 kWaste = Colorado::kWaste;
constexpr i32 kUp = Colorado::kUpFoundation;
constexpr i32 kDown = Colorado::kDownFoundation;
constexpr size_t kOwn = COLORADO_BLOCK_SIZE - SOL_COMMON_SIZE;

class ColoradoTest : public TwoDeckTest {
public:
    void Bare() { BareOf(COLORADO_GAME_ID); }
    // A card of the deal that goes home now, with the pile it goes to.
    SolCard* HomeCard(i32* to)
    {
        for (i32 t = 0; t < kWaste; ++t)
            if (SolCard* c = Top(t); c && (*to = game->FindFoundationFor(c)) >= 0)
                return c;
        return nullptr;
    }
};

TEST_F(ColoradoTest, TheDealLaysOneFaceUpCardOnEachOfTwentyColumns)
{
    Dealt(COLORADO_GAME_ID);
    for (i32 t = 0; t < kWaste; ++t) {
        ASSERT_EQ(P(t).Size(), 1) << t;
        EXPECT_TRUE(Top(t)->IsFaceUp());
    }
    EXPECT_EQ(game->stock->Size(), 84);
    EXPECT_EQ(game->GetScore(), 0);
    EXPECT_EQ(game->GetStockTarget(), &P(kWaste));
    StockClick();
    EXPECT_EQ(P(kWaste).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 83);
    // The slot holds its card: the stock turns nothing.
    StockClick();
    EXPECT_EQ(game->stock->Size(), 83);
    EXPECT_TRUE(game->MovesLeft()) << "the stock holds cards";
}

TEST_F(ColoradoTest, AnEmptiedColumnIsRefilledAndOneUndoTakesTheRefillAndItsCause)
{
    Bare();
    for (i32 t = 0; t < kWaste; ++t)
        LayCopy(t, 5 + t % 8, t < 10 ? kSpades : kClubs, t % 8 == t % 16 ? 0 : 1);
    SolCard* ace = Card(1, kHearts);
    P(3).RemoveCard(Top(3));
    LaySolCard(*game, P(3), ace, true);
    SolCard* king = Card(13, kDiamonds);
    P(7).RemoveCard(Top(7));
    LaySolCard(*game, P(7), king, true);
    StockOf(3);
    // The stock's text: its count, then its cards from the next one turned.
    const std::string stock = SolStockText(*game);
    const std::string stockTop = stock.substr(2, stock.find(' ', 2) - 2);
    Click(ace);
    EXPECT_EQ(ace->hand, &P(kUp));
    ASSERT_EQ(P(3).Size(), 1) << "refilled";
    EXPECT_EQ(SolSimCardText(Top(3)), stockTop);
    EXPECT_EQ(game->stock->Size(), 2);
    // Two piles empty at once: the lower index first.
    Click(king);
    EXPECT_EQ(P(7).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 1);
    Undo();
    EXPECT_EQ(king->hand, &P(7));
    EXPECT_EQ(P(7).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 2);
    Undo();
    EXPECT_EQ(ace->hand, &P(3));
    EXPECT_EQ(P(3).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 3);
    EXPECT_EQ(game->GetScore(), 0);
}

TEST_F(ColoradoTest, TheStockFillsTheFirstEmptyColumnAndAFullSlotBlocksIt)
{
    Bare();
    for (i32 t = 0; t < kWaste; ++t)
        if (t != 4 && t != 12)
            LayCopy(t, 1 + t % 13, t < 13 ? kSpades : kClubs, 1);
    Lay(kWaste, 9, kHearts);
    StockOf(5);
    EXPECT_EQ(game->GetStockTarget(), &P(4));
    StockClick();
    EXPECT_EQ(P(4).Size(), 1);
    StockClick();
    EXPECT_EQ(P(12).Size(), 1);
    EXPECT_EQ(game->GetStockTarget(), &P(kWaste));
    StockClick();
    EXPECT_EQ(game->stock->Size(), 3) << "the slot holds a card";
}

TEST_F(ColoradoTest, AnEmptyFoundationRefusesASuitBegunInItsDirection)
{
    const struct {
        const char* name;
        i32 startedPile, startedRank, rank, suit, pile;
        bool takes;
    } cases[] = {
        {"the second ace of hearts", kUp, 1, 1, kHearts, kUp + 1, false},
        {"an ace of clubs", kUp, 1, 1, kClubs, kUp + 1, true},
        {"the king of hearts going down", kUp, 1, 13, kHearts, kDown, true},
        {"the second king of hearts", kDown, 13, 13, kHearts, kDown + 2, false},
        {"an ace of hearts beside a descending heart", kDown, 13, 1, kHearts, kUp, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        LayCopy(c.startedPile, c.startedRank, kHearts, 0);
        SolCard* card = LayCopy(0, c.rank, c.suit, c.suit == kHearts ? 1 : 0);
        EXPECT_EQ(P(c.pile).CanAccept(card), c.takes);
    }
    // Columns give only to the foundations, and foundations give nothing.
    Bare();
    SolCard* five = Lay(0, 5, kSpades);
    Lay(1, 9, kClubs);
    EXPECT_FALSE(Drag(five, 1));
    SolCard* home = Lay(kUp, 1, kSpades);
    EXPECT_FALSE(Drag(home, 2));
    // With the stock out, the slot's card goes on any column.
    SolCard* slot = Lay(kWaste, 12, kDiamonds);
    EXPECT_TRUE(Drag(slot, 1));
}

TEST_F(ColoradoTest, MovesLeftCountsHomeCardsOnlyAndIgnoresTheOneSuitRule)
{
    const struct {
        const char* name;
        std::function<void(ColoradoTest&)> lay;
        bool left;
    } cases[] = {
        {"nothing goes home", [](ColoradoTest& t) { t.Lay(0, 5, kSpades); t.Lay(kWaste, 9, kClubs); }, false},
        {"a stock card", [](ColoradoTest& t) { t.Lay(kWaste, 9, kClubs); t.StockOf(1); }, true},
        {"the slot's ace", [](ColoradoTest& t) { t.Lay(kWaste, 1, kClubs); }, true},
        {"a column's king", [](ColoradoTest& t) { t.Lay(5, 13, kClubs); }, true},
        {"the next card up", [](ColoradoTest& t) {
             t.Lay(kUp + 2, 1, kDiamonds);
             t.Lay(9, 2, kDiamonds);
         }, true},
        {"the next card down", [](ColoradoTest& t) {
             t.Lay(kDown + 1, 13, kDiamonds);
             t.Lay(19, 12, kDiamonds);
         }, true},
        {"a second ace of a begun suit still counts", [](ColoradoTest& t) {
             t.LayCopy(kUp, 1, kDiamonds, 0);
             t.LayCopy(kUp, 2, kDiamonds, 0);
             t.LayCopy(9, 1, kDiamonds, 1);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(ColoradoTest, ASavedGameKeepsItsColumnListsAndADamagedOneIsRefused)
{
    Dealt(COLORADO_GAME_ID);
    SameAfterRestore("the opening");
    StockClick();
    i32 to = -1;
    if (SolCard* c = HomeCard(&to))
        Click(c);
    SameAfterRestore("mid-game");
    // The slot's card laid on column 2 makes it a list of two.
    SolCard* slot = Top(kWaste);
    ASSERT_TRUE(slot);
    const i32 stock = game->stock->Size();
    game->stock->SetSize(0);
    ASSERT_TRUE(Drag(slot, 2));
    game->stock->SetSize(stock);
    std::vector<u8> block = Save();
    // One card and its 0xFF a column, but two on column 2.
    EXPECT_NE(block[0], 0xFF);
    EXPECT_EQ(block[1], 0xFF);
    EXPECT_NE(block[5], 0xFF);
    EXPECT_EQ(block[6], 0xFF) << "column 2 closes after its two cards";
    EXPECT_NE(block[39], 0xFF);
    EXPECT_EQ(block[40], 0xFF) << "the last column's terminator";
    for (i32 i = 41; i < COLORADO_LISTS; ++i)
        ASSERT_EQ(block[static_cast<size_t>(i)], 0xFF) << i;
    const std::vector<u8> good = block;
    ASSERT_FALSE(Bad(good));
    std::vector<Damage> damages = TwoDeckDamages(kOwn, 4, 0);
    damages.push_back({"a terminator short", [](std::vector<u8>& b) {
                           for (i32 i = COLORADO_LISTS - 1; i >= 0; --i)
                               if (b[static_cast<size_t>(i)] != 0xFF) {
                                   b[static_cast<size_t>(i + 1)] = b[static_cast<size_t>(i)];
                                   b[static_cast<size_t>(i)] = 0xFF;
                                   return;
                               }
                       }});
    damages.push_back({"a card after the last list", [](std::vector<u8>& b) { b[150] = b[0]; b[0] = 0xFF; }});
    damages.push_back({"the slot's card out of range", [](std::vector<u8>& b) { b[COLORADO_WASTE_AT] = 140; }});
    damages.push_back({"a gap in a foundation", [](std::vector<u8>& b) { b[COLORADO_FOUNDATIONS_AT + 1] = b[5]; }});
    ExpectRefused(good, damages);
    Restore(good);
    EXPECT_EQ(P(2).Size(), 2);
    EXPECT_EQ(P(kWaste).Size(), 0);
}

}  // namespace
