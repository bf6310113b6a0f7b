// Alhambra through its rule object: the first aces and kings dealt to the foundations, the
// click that sends the slot's card or a reserve's onto the waste pile, the two resets that deal
// the old waste pile again from its bottom card and their undo, the test of whether a move is
// left, and the saved block with its passes and stock size.
#include "games/solitaire/rules/Alhambra.h"
#include "games/solitaire/rules/TwoDeckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Each test sets up a position in one of two ways, by a full seeded deal or by single cards laid
// on a bared table, then clicks through it and reads the piles, score and pass count back. Full
// deals check the layout, the resets and the saved block. Bared tables check single rules, because
// there nothing but the laid cards can explain a result. Bare has to come before the first Lay of
// a case, so that no card of the last position remains.
constexpr i32 kSlot = Alhambra::kSlot;
constexpr i32 kWastePile = Alhambra::kWastePile;
constexpr i32 kUp = Alhambra::kUpFoundation;
constexpr i32 kDown = Alhambra::kDownFoundation;

class AlhambraTest : public TwoDeckTest {
public:
    // The cast holds only after Make, Dealt or Bare has been given ALHAMBRA_GAME_ID, since game is
    // whatever rule object was made last.
    Alhambra& A() { return static_cast<Alhambra&>(*game); }
    void Bare() { BareOf(ALHAMBRA_GAME_ID); }
};

TEST_F(AlhambraTest, TheDealLaysTheFirstAcesAndKingsFromPileSeventeenDown)
{
    // Two seeds show that the base cards do not depend on the shuffle.
    for (u32 seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        Make(ALHAMBRA_GAME_ID);
        engine->App().Seed(static_cast<i32>(seed));
        game->NewGame(true);
        const struct {
            i32 pile, rank, suit;
        } bases[] = {{17, 13, kSpades}, {16, 13, kHearts}, {15, 13, kClubs}, {14, 13, kDiamonds},
                     {13, 1, kHearts},  {12, 1, kSpades},  {11, 1, kDiamonds}, {10, 1, kClubs}};
        std::vector<SolCard*> cards;
        // The pointers are taken before the deal is laid, so the checks below compare the very
        // card. With two packs a twin of the same rank and suit would otherwise pass unnoticed.
        for (const auto& b : bases)
            cards.push_back(CardCopy(b.rank, b.suit, 0));
        DealLaid();
        for (size_t n = 0; n < cards.size(); ++n) {
            ASSERT_EQ(P(bases[n].pile).Size(), 1);
            EXPECT_EQ(P(bases[n].pile).At(0), cards[n]) << bases[n].pile;
        }
        for (i32 r = 0; r < kSlot; ++r)
            EXPECT_EQ(P(r).Size(), 4);
        // Two packs are 104 cards: 8 go to the foundations and 8 reserves of 4 take 32, which
        // leaves 64.
        EXPECT_EQ(game->stock->Size(), 64);
        // One point for each of the eight cards that the deal put on the foundations.
        EXPECT_EQ(game->GetScore(), 8);
        EXPECT_EQ(game->passes, 0);
    }
}

TEST_F(AlhambraTest, AClickSendsTheSlotsCardOrAReserveCardOneAwayInSuitOntoTheWastePile)
{
    Bare();
    Lay(kUp, 1, kClubs);
    Lay(kDown, 13, kClubs);
    SolCard* six = Lay(kSlot, 6, kHearts);
    StockOf(2);
    StockClick();
    EXPECT_EQ(game->stock->Size(), 2) << "the slot holds a card";
    Click(six);
    EXPECT_EQ(six->hand, &P(kWastePile));
    // With the 6 of hearts on top, the 7 and the 5 fit in either direction, while its own twin and
    // a 7 of another suit do not.
    const struct {
        i32 rank, suit;
        bool takes;
    } cases[] = {{7, kHearts, true}, {5, kHearts, true}, {6, kHearts, false}, {7, kDiamonds, false}};
    for (const auto& c : cases) {
        // The first 6 of hearts already lies on the waste pile, so the 6 here has to be the second
        // copy.
        SolCard* card = LayCopy(0, c.rank, c.suit, c.rank == 6 ? 1 : 0);
        EXPECT_EQ(P(kWastePile).CanAccept(card), c.takes) << c.rank << "/" << c.suit;
        // The card is taken off again, so that each case starts with reserve 0 empty.
        P(0).RemoveCard(card);
    }
    SolCard* seven = Lay(1, 7, kHearts);
    Click(seven);
    EXPECT_EQ(seven->hand, &P(kWastePile));
    // King and ace are neighbours; an empty waste pile takes no reserve card.
    Bare();
    Lay(kWastePile, 13, kSpades);
    EXPECT_TRUE(P(kWastePile).CanAccept(Lay(2, 1, kSpades)));
    Bare();
    Lay(kWastePile, 1, kSpades);
    EXPECT_TRUE(P(kWastePile).CanAccept(Lay(2, 13, kSpades)));
    Bare();
    EXPECT_FALSE(P(kWastePile).CanAccept(Lay(2, 5, kSpades)));
    // A slot card goes home when a foundation takes it.
    Bare();
    Lay(kUp + 2, 1, kDiamonds);
    // The waste pile is empty here and would take a slot card, as the 6 of hearts showed above, so
    // the 2 landing on its ace proves that the foundation is tried first.
    SolCard* two = Lay(kSlot, 2, kDiamonds);
    Click(two);
    EXPECT_EQ(two->hand, &P(kUp + 2));
}

TEST_F(AlhambraTest, TwoResetsDealTheOldWastePileFromItsBottomAndAnUndoneResetRestoresIt)
{
    Dealt(ALHAMBRA_GAME_ID);
    for (i32 pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Every stock card through the slot onto the waste pile.
        for (i32 guard = 0; guard < 120 && game->stock->Size() > 0; ++guard) {
            StockClick();
            // The slot has to be emptied after each stock click, because the stock gives nothing
            // while a card lies there. The click may also send the card home, so the waste pile
            // can end up smaller than the stock was. The guard keeps a stock that no longer
            // shrinks from looping for ever.
            if (SolCard* c = Top(kSlot))
                Click(c);
        }
        ASSERT_EQ(game->stock->Size(), 0);
        ASSERT_TRUE(A().ResetShown());
        EXPECT_EQ(A().reset.button->GetX(), 40);
        EXPECT_EQ(A().reset.button->GetY(), 334);
        // Copied before the reset, because the cards leave the waste pile with it. The copy gives
        // the expected stock size, the order that undo must bring back and the first card to be
        // dealt again.
        const std::vector<SolCard*> waste = Cards(kWastePile);
        PressReset(A().reset.button);
        EXPECT_EQ(game->passes, pass + 1);
        EXPECT_EQ(game->stock->Size(), static_cast<i32>(waste.size()));
        EXPECT_EQ(game->stockSize, static_cast<i32>(waste.size()));
        EXPECT_FALSE(A().ResetShown());
        Undo();
        EXPECT_EQ(Cards(kWastePile), waste) << "the waste pile in its old order";
        EXPECT_EQ(game->passes, pass);
        EXPECT_TRUE(A().ResetShown());
        // The undo gave the pass back, so the reset is pressed a second time to end this round
        // with pass + 1 used.
        PressReset(A().reset.button);
        StockClick();
        EXPECT_EQ(Top(kSlot), waste.front()) << "the old bottom card first";
    }
    // The slot is cleared before the stock is clicked here, since the last round left a card in
    // it. The loop therefore ends with the final stock card still in the slot, and the click after
    // it clears that one too.
    for (i32 guard = 0; guard < 120 && game->stock->Size() > 0; ++guard) {
        if (SolCard* c = Top(kSlot))
            Click(c);
        StockClick();
    }
    if (SolCard* c = Top(kSlot))
        Click(c);
    EXPECT_FALSE(A().ResetShown()) << "twice a game";
}

TEST_F(AlhambraTest, MovesLeftFollowsItsStepsAndNoReserveCardCountsOnAnEmptyWastePile)
{
    // Setting passes to 2 uses up both resets, so that only the laid cards can keep the game
    // going. The first case leaves passes alone and has a move with no card laid.
    const struct {
        const char* name;
        std::function<void(AlhambraTest&)> lay;
        bool left;
    } cases[] = {
        {"a reset left", [](AlhambraTest&) {}, true},
        {"a card in the slot", [](AlhambraTest& t) {
             t.game->passes = 2;
             t.Lay(kSlot, 5, kHearts);
         }, true},
        {"a reserve card with an empty waste pile", [](AlhambraTest& t) {
             t.game->passes = 2;
             t.Lay(0, 5, kHearts);
         }, false},
        {"a reserve card one away from the waste pile's top", [](AlhambraTest& t) {
             t.game->passes = 2;
             t.Lay(0, 5, kHearts);
             t.Lay(kWastePile, 4, kHearts);
         }, true},
        {"a reserve card going home", [](AlhambraTest& t) {
             t.game->passes = 2;
             t.Lay(kDown + 1, 13, kHearts);
             // The waste pile is empty, so the queen of hearts has no move but the one onto its
             // king on the falling foundation.
             t.Lay(3, 12, kHearts);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bare();
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(AlhambraTest, ASavedGameRestoresWithItsPassesAndStockSizeAndADamagedOneIsRefused)
{
    Dealt(ALHAMBRA_GAME_ID);
    SameAfterRestore("the opening");
    for (i32 guard = 0; guard < 120 && game->stock->Size() > 0; ++guard) {
        StockClick();
        if (SolCard* c = Top(kSlot))
            Click(c);
    }
    SameAfterRestore("the stock out");
    EXPECT_TRUE(A().ResetShown());
    PressReset(A().reset.button);
    StockClick();
    // Read before the round trip, so that the restored value is compared with the one in play.
    const i32 size = game->stockSize;
    const std::vector<u8> good = SameAfterRestore("after a reset");
    EXPECT_EQ(game->passes, 1);
    EXPECT_EQ(game->stockSize, size);
    const size_t own = ALHAMBRA_BLOCK_SIZE - SOL_COMMON_SIZE;
    std::vector<Damage> damages = TwoDeckDamages(own, 0, 4);
    // The passes sit at byte 388 and the stock size in the four bytes from 392, lowest byte first.
    // A size of 105 is one more than two packs hold, and 0x80 in byte 395 sets the sign bit.
    damages.push_back({"three passes", [](std::vector<u8>& b) { b[388] = 3; }});
    damages.push_back({"a stock size of 105", [](std::vector<u8>& b) { b[392] = 105; }});
    damages.push_back({"a negative stock size", [](std::vector<u8>& b) { b[395] = 0x80; }});
    ExpectRefused(good, damages);
}

}  // namespace
