// Batsford through its rule object: the Klondike-manner deal of two packs (also after a deal cut
// short), the columns' capacities, kings alone into empty columns, the king reserve, the test of
// whether a move is left, and the saved block.
#include "games/solitaire/rules/Batsford.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Positions are mostly laid by hand on a bared table, so that a single rule decides whether a card
// is taken or a move is left, and full deals serve the layout and the saved block. The deal's pass
// counter is read through the class and outlives a game object. Both the deal check and the test
// of a deal cut short therefore look at it as well as at the piles.
constexpr i32 kWaste = Batsford::kWaste;
constexpr i32 kReserve = Batsford::kReserve;
constexpr i32 kFoundation = Batsford::kFoundation;

class BatsfordTest : public TwoDeckTest {
public:
    void Bare() { BareOf(BATSFORD_GAME_ID); }
    // Column t holds t + 1 cards with only the last one face up. The ten columns take 1 + 2 + ...
    // + 10 = 55 of the 104 cards, which leaves 49 in the stock. The pass counter has to be back at
    // 0, or the next deal would start in the middle of its round.
    void ExpectKlondikeDeal()
    {
        for (i32 t = 0; t < kWaste; ++t) {
            ASSERT_EQ(P(t).Size(), t + 1) << t;
            for (i32 k = 0; k <= t; ++k)
                EXPECT_EQ(P(t).At(k)->IsFaceUp(), k == t) << t << " card " << k;
        }
        EXPECT_EQ(game->stock->Size(), 49);
        EXPECT_EQ(Batsford::GetDealPass(), 0);
    }
};

TEST_F(BatsfordTest, PileIGetsIFaceDownCardsAndOneFaceUpAlsoAfterADealCutShort)
{
    Dealt(BATSFORD_GAME_ID);
    ExpectKlondikeDeal();
    // A deal stopped by New Game in its second pass leaves the pass counter behind.
    game->NewGame(true);
    // The deal is stepped by hand so that it can stop halfway. The first pass gives one card to
    // each of the ten columns, so 14 cards end four into the second pass, with the counter at 1.
    game->dealing = true;
    game->PrepareDeal();
    i32 i = game->GetFirstDealHand();
    for (i32 n = 0; n < 14; ++n) {
        game->DealOneCard(game->GetHand(i), nullptr);
        i = game->GetNextDealHand(i);
    }
    game->dealing = false;
    ASSERT_EQ(Batsford::GetDealPass(), 1);
    table->pending.clear();
    Deal(2);
    ExpectKlondikeDeal();
}

TEST_F(BatsfordTest, ColumnsTakeKingsWhenEmptyAndHoldThirteenPlusTheirIndex)
{
    Bare();
    SolCard* queen = Lay(1, 12, kHearts);
    SolCard* king = Lay(2, 13, kSpades, false);
    king->ShowFace();
    Lay(2, 12, kHearts);
    EXPECT_FALSE(P(0).CanAccept(queen));
    // The queen of hearts on the king moves along with it, so column 0 ends with two cards. A
    // queen alone was refused there just before.
    EXPECT_TRUE(Drag(king, 0)) << "a king with its run";
    EXPECT_EQ(P(0).Size(), 2);
    // Pile 0 holds 13, pile 9 holds 22.
    for (const auto& [pile, hold] : {std::pair{0, 13}, std::pair{9, 22}}) {
        SCOPED_TRACE(pile);
        Bare();
        // Ranks run upwards from the ace, first in spades and then in clubs, so pile 9 ends with
        // the 9 of clubs as its 22nd card. The order does not matter, since only the top card and
        // the count are tested.
        for (i32 n = 0; n < hold; ++n)
            LayCopy(pile, 1 + n % 13, n / 13 == 0 ? kSpades : kClubs, 0, false);
        P(pile).GetTopCard()->ShowFace();
        SolCard* top = P(pile).GetTopCard();
        ASSERT_EQ(P(pile).Size(), hold);
        // One lower and of the other colour, this card would fit by rank and suit, so a refusal
        // can only come from the capacity.
        SolCard* red = LayCopy(3, top->GetRank() - 1, kHearts, 1);
        EXPECT_FALSE(P(pile).CanAccept(red)) << "one past its capacity";
        P(pile).RemoveCard(P(pile).GetTopCard());
        top = P(pile).GetTopCard();
        top->ShowFace();
        // With one card gone the top is another black card: the 8 of clubs on pile 9 takes the 7
        // of diamonds.
        SolCard* fits = LayCopy(4, top->GetRank() - 1, kDiamonds, 1);
        EXPECT_TRUE(P(pile).CanAccept(fits)) << "at its capacity less one";
    }
}

TEST_F(BatsfordTest, TheReserveTakesUpToThreeLoneKingsThatGoToAnEmptyColumnOrHome)
{
    Bare();
    SolCard* carrying = Lay(0, 13, kHearts);
    Lay(0, 12, kSpades);
    EXPECT_FALSE(Drag(carrying, kReserve)) << "a king carrying a card";
    SolCard* queen = Lay(1, 12, kDiamonds);
    EXPECT_FALSE(Drag(queen, kReserve));
    // Two of the kings are the copies of one suit, which shows that the reserve does not ask for
    // different suits.
    SolCard* kings[4] = {LayCopy(2, 13, kClubs, 0), LayCopy(3, 13, kClubs, 1), LayCopy(4, 13, kDiamonds, 0),
                         LayCopy(5, 13, kSpades, 0)};
    for (i32 n = 0; n < 3; ++n)
        EXPECT_TRUE(Drag(kings[n], kReserve)) << n;
    EXPECT_FALSE(Drag(kings[3], kReserve)) << "a fourth king";
    EXPECT_TRUE(Drag(kings[2], 6)) << "back to an empty column";
    // Its suit's ace to queen on a foundation take it.
    for (i32 r = 1; r <= 12; ++r)
        LayCopy(kFoundation + 3, r, kClubs, 0);
    EXPECT_TRUE(Drag(kings[1], kFoundation + 3));
    EXPECT_EQ(game->GetScore(), 1) << "the king that went home; the laid cards are not moves";
}

TEST_F(BatsfordTest, MovesLeftFollowsItsSteps)
{
    // Every column holds a card so that no column counts as empty unless the case empties one.
    auto fill = [](BatsfordTest& t) {
        // All ten tops are red and of even rank, so none fits on another, and there is no ace to
        // go home. Each case adds to this dead position the one thing it is about.
        const i32 tops[][2] = {{12, kHearts}, {12, kDiamonds}, {10, kHearts}, {10, kDiamonds}, {8, kHearts},
                               {8, kDiamonds}, {6, kHearts},  {6, kDiamonds}, {4, kHearts},  {4, kDiamonds}};
        for (i32 q = 0; q < 10; ++q)
            t.Lay(q, tops[q][0], tops[q][1]);
    };
    const struct {
        const char* name;
        std::function<void(BatsfordTest&)> lay;
        bool left;
    } cases[] = {
        {"nothing fits", fill, false},
        {"a stock card", [&](BatsfordTest& t) {
             fill(t);
             t.StockOf(1);
         }, true},
        {"the waste's ace goes home", [&](BatsfordTest& t) {
             fill(t);
             t.Lay(kWaste, 1, kSpades);
         }, true},
        {"the waste's card onto a column", [&](BatsfordTest& t) {
             fill(t);
             // The jack of spades fits on either red queen, on column 0 or 1.
             t.Lay(kWaste, 11, kSpades);
         }, true},
        {"the waste's king with an empty column", [](BatsfordTest& t) { t.Lay(kWaste, 13, kSpades); }, true},
        {"a column's next card goes home", [&](BatsfordTest& t) {
             fill(t);
             // The hearts run is laid up to the 5, so the 6 on top of column 8 is the next card
             // home. The 3 and the 4 are second copies, which leaves the 4 already on column 8
             // where it is.
             t.LayCopy(kFoundation, 3, kHearts, 1);
             t.LayCopy(kFoundation, 4, kHearts, 1);
             t.Lay(kFoundation, 5, kHearts);
             t.Lay(8, 6, kHearts);
         }, true},
        {"a buried ordered run onto another column", [&](BatsfordTest& t) {
             fill(t);
             // The jack, 10 and 9 on column 1 form a run in falling ranks and alternating colours,
             // so the jack can carry the other two onto the queen of hearts on column 0.
             t.Lay(1, 11, kSpades);
             t.Lay(1, 10, kDiamonds);
             t.Lay(1, 9, kSpades);
         }, true},
        {"a buried card under a run out of order", [&](BatsfordTest& t) {
             fill(t);
             t.Lay(1, 11, kSpades);
             // The 2 of spades does not follow the jack, so the jack cannot move with it, and the
             // 2 itself finds no red 3.
             t.Lay(1, 2, kSpades);
         }, false},
        {"a reserve king with an empty column", [](BatsfordTest& t) {
             t.Lay(kReserve, 13, kSpades);
             t.Lay(0, 5, kHearts);
         }, true},
        {"a reserve king with every column full", [&](BatsfordTest& t) {
             fill(t);
             t.Lay(kReserve, 13, kSpades);
         }, false},
        {"a reserve king onto its queen", [&](BatsfordTest& t) {
             fill(t);
             // With ace to queen of spades on the foundation, the king can go home although no
             // column is empty.
             for (i32 r = 1; r <= 12; ++r)
                 t.LayCopy(kFoundation + 1, r, kSpades, 1);
             t.Lay(kReserve, 13, kSpades);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(BatsfordTest, ASavedGameRestoresOnAFreshObjectAndADamagedOneIsRefused)
{
    Dealt(BATSFORD_GAME_ID);
    SameAfterRestore("the opening");
    // Each click turns one card, so the waste pile holds four afterwards.
    for (i32 n = 0; n < 4; ++n)
        StockClick();
    const std::vector<u8> good = SameAfterRestore("four turned");
    EXPECT_EQ(P(kWaste).Size(), 4);
    EXPECT_EQ(P(9).Size(), 10);
    // The card under the top one is still face down, so the block keeps which way up each card
    // lies as well as its place.
    EXPECT_FALSE(P(9).At(8)->IsFaceUp());
    const size_t own = BATSFORD_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 22 * 9, 22 * 3 + 3);
    // Ten columns of 22 bytes fill the first 220, the waste pile the next 49, and the reserve
    // starts at 269. Byte 272 is thus a fourth place in a reserve that holds three.
    damages.push_back({"a fourth reserve card", [](std::vector<u8>& b) { b[269 + 3] = b[220 + 3]; }});
    damages.push_back({"a twenty-third card on the last column",
                       [](std::vector<u8>& b) {
                           for (i32 k = 10; k < 22; ++k)
                               b[static_cast<size_t>(22 * 9 + k)] = b[static_cast<size_t>(22 * 0)];
                       }});
    ExpectRefused(good, damages);
}

}  // namespace
