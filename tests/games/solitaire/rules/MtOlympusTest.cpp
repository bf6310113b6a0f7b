// Mount Olympus through its rule object: the aces and deuces of both copies dealt to sixteen
// foundations, the foundations and columns by twos, the nine-card deal round the table and the
// one-card refill taken back by one undo, the test of whether a move is left, and the saved block
// with a column longer than its twenty slots.
#include "games/solitaire/rules/MtOlympus.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr i32 kColumns = MtOlympus::kColumns;
constexpr i32 kAces = MtOlympus::kAceFoundation;
constexpr i32 kDeuces = MtOlympus::kDeuceFoundation;

class MtOlympusTest : public TwoDeckTest {
public:
    void Bare() { BareOf(MTOLYMPUS_GAME_ID); }
    // A king on eight columns and a queen on the last: nothing goes on them.
    void LayNineTops()
    {
        for (i32 c = 0; c < kColumns; ++c)
            LayCopy(c, c < 8 ? 13 : 12, c % 4, c / 4 % 2);
    }
};

TEST_F(MtOlympusTest, TheDealLaysBothCopiesOfTheAcesAndDeucesFromPileTwentyFourDown)
{
    for (u32 seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        Make(MTOLYMPUS_GAME_ID);
        engine->App().Seed(static_cast<i32>(seed));
        game->NewGame(true);
        // Pile 24 down: deuces of D, S, H, C (second copy first), then the aces alike.
        std::vector<std::pair<i32, SolCard*>> expect;
        i32 pile = MtOlympus::kPiles - 1;
        for (i32 rank : {2, 1})
            for (i32 suit : {kDiamonds, kSpades, kHearts, kClubs})
                for (i32 copy : {1, 0})
                    expect.emplace_back(pile--, CardCopy(rank, suit, copy));
        DealLaid();
        for (const auto& [p, card] : expect) {
            ASSERT_EQ(P(p).Size(), 1) << p;
            EXPECT_EQ(P(p).At(0), card) << p;
        }
        for (i32 t = 0; t < kColumns; ++t)
            EXPECT_EQ(P(t).Size(), 1);
        EXPECT_EQ(game->stock->Size(), 79);
        EXPECT_EQ(game->GetScore(), 16);
    }
}

TEST_F(MtOlympusTest, FoundationsAndColumnsGoByTwosInSuit)
{
    Bare();
    Lay(0, 9, kHearts);
    SolCard* seven = Lay(1, 7, kHearts);
    Lay(2, 8, kHearts);
    EXPECT_TRUE(P(0).CanAccept(seven));
    EXPECT_FALSE(P(2).CanAccept(seven));
    SolCard* deuce = Lay(3, 2, kClubs);
    EXPECT_FALSE(P(2).CanAccept(deuce)) << "nothing goes below a deuce";
    // An ace foundation topped by a jack takes the king next, then nothing.
    for (i32 r : {1, 3, 5, 7, 9, 11})
        Lay(kAces, r, kSpades);
    SolCard* king = Lay(4, 13, kSpades);
    SolCard* queen = Lay(5, 12, kSpades);
    EXPECT_FALSE(P(kAces).CanAccept(queen));
    EXPECT_TRUE(Drag(king, kAces));
    SolCard* ace = LayCopy(6, 1, kSpades, 1);
    EXPECT_FALSE(P(kAces).CanAccept(ace)) << "the foundation is full";
    // A run in order moves to a column, never onto a foundation whole.
    Bare();
    Lay(kDeuces, 2, kDiamonds);
    Lay(kDeuces, 4, kDiamonds);
    SolCard* six = Lay(0, 6, kDiamonds);
    Lay(0, 4, kDiamonds);
    EXPECT_FALSE(Drag(six, kDeuces));
    Lay(1, 8, kDiamonds);
    EXPECT_TRUE(Drag(six, 1));
    EXPECT_EQ(P(1).Size(), 3);
}

TEST_F(MtOlympusTest, AClickDealsNineRoundTheTableAndARefillOneCardTakenBackByOneUndo)
{
    Dealt(MTOLYMPUS_GAME_ID);
    const i32 counter = MtOlympus::GetStockCounter();
    StockClick();
    for (i32 t = 0; t < kColumns; ++t)
        EXPECT_EQ(P(t).Size(), 2) << t;
    EXPECT_EQ(game->stock->Size(), 70);
    EXPECT_EQ(MtOlympus::GetStockCounter() % kColumns, counter % kColumns) << "round the table";
    // A column's last card home: one stock card refills it, and the next click deals nine again.
    Bare();
    LayNineTops();
    Lay(kAces, 1, kHearts);
    Lay(kAces, 3, kHearts);
    P(4).RemoveCard(Top(4));
    SolCard* five = Lay(4, 5, kHearts);
    StockOf(12);
    Drag(five, kAces);
    ASSERT_EQ(five->hand, &P(kAces));
    EXPECT_EQ(P(4).Size(), 1) << "refilled";
    EXPECT_EQ(game->stock->Size(), 11);
    EXPECT_EQ(game->cardsPerDeal, 9);
    Undo();
    EXPECT_EQ(five->hand, &P(4));
    EXPECT_EQ(P(4).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 12);
    StockClick();
    EXPECT_EQ(game->stock->Size(), 3);
}

TEST_F(MtOlympusTest, MovesLeftFollowsItsSteps)
{
    const struct {
        const char* name;
        std::function<void(MtOlympusTest&)> lay;
        bool left;
    } cases[] = {
        {"nothing fits", [](MtOlympusTest& t) {
             t.Lay(kAces, 1, kHearts);
             t.LayNineTops();
         }, false},
        {"a stock card", [](MtOlympusTest& t) { t.StockOf(1); }, true},
        {"the next card by two goes home", [](MtOlympusTest& t) {
             t.Lay(kAces, 1, kHearts);
             t.LayNineTops();
             t.Lay(8, 3, kHearts);
         }, true},
        {"an empty column and a column of two", [](MtOlympusTest& t) {
             t.Lay(0, 9, kHearts);
             t.Lay(0, 5, kClubs);
         }, true},
        {"a buried run onto another column", [](MtOlympusTest& t) {
             t.LayNineTops();
             t.Lay(1, 7, kHearts);
             t.Lay(1, 5, kHearts);
             t.LayCopy(2, 9, kHearts, 0);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(MtOlympusTest, AColumnOfThirtyIsSavedPastItsSlotsAndADamagedBlockIsRefused)
{
    Dealt(MTOLYMPUS_GAME_ID);
    SameAfterRestore("the opening");
    // Every card the stock holds dealt onto column 0 as the deal lays it, up to 30.
    for (i32 i = game->deck->FullTop(); i >= 0 && P(0).Size() < 30; --i) {
        SolCard* c = game->deck->At(i);
        if (c->inPlay)
            continue;
        c->Show();
        LaySolCard(*game, P(0), c, true);
        game->stock->SetSize(game->stock->Size() - 1);
    }
    ASSERT_EQ(P(0).Size(), 30);
    const std::string column = Text(0);
    const std::vector<u8> good = SameAfterRestore("thirty on a column");
    EXPECT_EQ(Text(0), column);
    EXPECT_EQ(P(0).Size(), 30);
    EXPECT_EQ(P(0).At(29)->GetY() - P(0).At(28)->GetY(), 1);
    const size_t own = MTOLYMPUS_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 0, 20);
    damages.push_back({"a card past the slots hidden", [own](std::vector<u8>& b) {
                           // The 30th card's index: shown, in play, named in no slot.
                           for (size_t i = 0; i < 104; ++i) {
                               bool named = false;
                               for (size_t at = 0; at < 388; ++at)
                                   named = named || b[at] == i;
                               if (!named && b[own + SOL_COMMON_IN_PLAY + i]) {
                                   b[own + SOL_COMMON_VISIBLE + i] = 0;
                                   b[own + SOL_COMMON_IN_PLAY + i] = 1;
                               }
                           }
                       }});
    ExpectRefused(good, damages);
}

}  // namespace
