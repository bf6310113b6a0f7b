// Sultan through its rule object: the square of both packs' kings and the ace of hearts round
// the centre king, the foundations round the corner, the one-card cells, the two resets and
// their undo, the test of whether a move is left, and the saved block.
#include "games/solitaire/rules/Sultan.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Drives a Sultan game through the shared two-pack fixture and checks the piles, score, pass count
// and saved bytes that result. A test starts either from a full deal or from a bare table on which
// it lays just the cards it needs. Drags, stock turns and button presses then act on the same game
// object that the checks read, so their order within a test matters. The piles are addressed by
// number: the cells come first, from 0 up to kWaste, then the waste, then the nine piles of the
// square from 9 to 17.
constexpr i32 kWaste = Sultan::kWaste;
constexpr i32 kCentre = Sultan::kCentre;
constexpr i32 kFoundation = Sultan::kFoundation;

class SultanTest : public TwoDeckTest {
public:
    // The cast is unchecked, so the game must already have been made with SULTAN_GAME_ID, through
    // Make, Bare or Dealt.
    Sultan& S() { return static_cast<Sultan&>(*game); }
    void Bare() { BareOf(SULTAN_GAME_ID); }
};

TEST_F(SultanTest, TheDealLaysTheSquareOfKingsFromBothCopiesAndTheCells)
{
    // Several seeds show that the square stays the same whatever the shuffle, while the cells may
    // hold any card.
    for (u32 seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Make(SULTAN_GAME_ID);
        engine->App().Seed(static_cast<i32>(seed));
        game->NewGame(true);
        struct Expect {
            i32 pile, rank, suit, copy;
        };
        // Copy tells the two packs apart. Both kings of each suit are in the square, eight in all,
        // and the ninth card is one ace of hearts.
        const Expect square[] = {{9, 13, kHearts, 1},  {10, 13, kSpades, 1}, {11, 13, kDiamonds, 1},
                                 {12, 13, kClubs, 1},  {13, 1, kHearts, 0},  {14, 13, kHearts, 0},
                                 {15, 13, kSpades, 0}, {16, 13, kDiamonds, 0}, {17, 13, kClubs, 0}};
        std::vector<SolCard*> cards;
        // The cards are looked up as objects, so the later comparison also fails when the right
        // rank and suit come from the wrong pack.
        for (const Expect& e : square)
            cards.push_back(CardCopy(e.rank, e.suit, e.copy));
        DealLaid();
        for (size_t n = 0; n < cards.size(); ++n) {
            ASSERT_EQ(P(square[n].pile).Size(), 1) << square[n].pile;
            EXPECT_EQ(P(square[n].pile).At(0), cards[n]) << square[n].pile;
        }
        for (i32 c = 0; c < kWaste; ++c)
            EXPECT_EQ(P(c).Size(), 1);
        EXPECT_EQ(P(kWaste).Size(), 0);
        // Of 104 cards, 9 lie in the square and 8 in the cells, which leaves 87.
        EXPECT_EQ(game->stock->Size(), 87);
        // The nine cards of the square already count as one point each.
        EXPECT_EQ(game->GetScore(), 9);
        EXPECT_EQ(game->passes, 0);
    }
}

TEST_F(SultanTest, FoundationsTurnTheCornerAndCellsHoldOneCardForTheFoundationsOnly)
{
    Bare();
    LayCopy(kFoundation, 13, kSpades, 1);
    SolCard* ace = Lay(0, 1, kSpades);
    SolCard* two = Lay(kWaste, 2, kSpades);
    // The two is refused while the king is on top, because the ace has to come between them: K, A,
    // 2.
    EXPECT_FALSE(P(kFoundation).CanAccept(two));
    EXPECT_TRUE(Drag(ace, kFoundation)) << "a king foundation takes the ace next";
    EXPECT_EQ(P(0).Size(), 0) << "an emptied cell stays empty";
    EXPECT_TRUE(Drag(two, kFoundation));
    // The centre takes nothing.
    Bare();
    Lay(kCentre, 13, kHearts);
    SolCard* ace2 = LayCopy(kWaste, 1, kHearts, 1);
    // This ace would follow the king of hearts on a foundation, so the refusal comes from the
    // centre pile itself.
    EXPECT_FALSE(P(kCentre).CanAccept(ace2));
    // A cell takes a waste card when empty, never a second card, and gives only home.
    SolCard* five = Lay(kWaste, 5, kClubs);
    EXPECT_TRUE(Drag(five, 1));
    SolCard* six = Lay(kWaste, 6, kClubs);
    // Cell 1 now holds the five. The six is next in rank and of the same suit, yet a cell does not
    // build.
    EXPECT_FALSE(Drag(six, 1));
    // Cell 2 is empty, but the five already sits in a cell and may not change to another.
    EXPECT_FALSE(Drag(five, 2));
}

TEST_F(SultanTest, TheWasteTurnsBackTwiceAndAnUndoneResetTakesAPassBack)
{
    Dealt(SULTAN_GAME_ID);
    // Each round resets, undoes and resets again. The count runs 0, 1, 0, 1 in the first round and
    // 1, 2, 1, 2 in the second, so an undo that kept the pass would use up the allowance too
    // early.
    for (i32 pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        TurnOut();
        ASSERT_TRUE(S().ResetShown());
        EXPECT_EQ(S().reset.button->GetX(), 23);
        EXPECT_EQ(S().reset.button->GetY(), 306);
        // Taken before the press, since the reset empties the waste and the undo must bring back
        // exactly this order.
        const std::string waste = Text(kWaste);
        PressReset(S().reset.button);
        EXPECT_EQ(game->passes, pass + 1);
        EXPECT_FALSE(S().ResetShown());
        Undo();
        EXPECT_EQ(Text(kWaste), waste) << "the waste in its old order";
        EXPECT_EQ(game->passes, pass);
        EXPECT_TRUE(S().ResetShown());
        // Pressed again after the undo so that the next round starts with a stock to turn and one
        // more pass counted.
        PressReset(S().reset.button);
    }
    TurnOut();
    EXPECT_FALSE(S().ResetShown()) << "twice a game";
}

TEST_F(SultanTest, MovesLeftFollowsItsSteps)
{
    const struct {
        const char* name;
        std::function<void(SultanTest&)> lay;
        bool left;
    } cases[] = {
        {"a reset left", [](SultanTest&) {}, true},
        {"one reset left", [](SultanTest& t) { t.game->passes = 1; }, true},
        {"no reset left and nothing fits", [](SultanTest& t) {
             t.game->passes = 2;
             t.Lay(kFoundation, 13, kSpades);
             for (i32 c = 0; c < 8; ++c)
                 t.LayCopy(c, 5, c % 4, c / 4);
             t.Lay(kWaste, 7, kHearts);
         }, false},
        {"a cell's ace onto its king", [](SultanTest& t) {
             t.game->passes = 2;
             t.Lay(kFoundation, 13, kSpades);
             t.Lay(0, 1, kSpades);
         }, true},
        {"the waste's card with an empty cell", [](SultanTest& t) {
             t.game->passes = 2;
             for (i32 c = 0; c < 7; ++c)
                 t.LayCopy(c, 5, c % 4, c / 4);
             t.Lay(kWaste, 7, kHearts);
         }, true},
        {"a stock card", [](SultanTest& t) {
             t.game->passes = 2;
             t.StockOf(1);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(SultanTest, ASavedGameRestoresWithItsPassesAndADamagedOneIsRefused)
{
    Dealt(SULTAN_GAME_ID);
    SameAfterRestore("the opening");
    TurnOut();
    SameAfterRestore("the stock out");
    EXPECT_TRUE(S().ResetShown());
    PressReset(S().reset.button);
    StockClick();
    const std::vector<u8> good = SameAfterRestore("after a reset");
    EXPECT_EQ(game->passes, 1);
    // Size of the part of the block that belongs to this game, without the part common to the
    // solitaires.
    const size_t own = SULTAN_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 113, 0);
    // The offsets here are fixed positions in the saved block, so a change of its layout has to be
    // followed here. Three is the first pass count beyond the two resets allowed.
    damages.push_back({"three passes", [](std::vector<u8>& b) { b[364] = 3; }});
    damages.push_back({"a second card in a cell", [](std::vector<u8>& b) { b[112] = 0xFF; b[9] = b[112 + 1]; }});
    ExpectRefused(good, damages);
}

}  // namespace
