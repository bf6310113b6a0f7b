// Fun through its rule object: a round opens with one card on the waste, hands stand at their
// blackjack totals (a 21 ten thousand more), a bust ends the round with no card turned, one
// discard a round, and a saved round comes back whole.
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Plays Fun from a fixed order of cards, so each expected total, score and pile size follows from
// the few cards a test names. Dealt starts a round and lays the wanted order over the one NewGame
// made. Onto drags the waste's top card to a hand and Click discards it, and unless the hand busts
// the next card turns up on the waste. The tests then read what the move left in the piles, the
// score, the clock and the list of sounds.
constexpr i32 kWaste = Fun::kWaste, kDiscard = Fun::kDiscard;
constexpr i32 C = 1, D = 2, H = 3, S = 4;

class FunTest : public SolRulesTest {
public:
    Fun& F() { return static_cast<Fun&>(*game); }
    // The key in fixed is a place in dealing order: turned[0] opens on the waste and turned[1]
    // follows once that card is played.
    Fun& Dealt(const std::vector<std::pair<int, int>>& turned)
    {
        Make(FUN_GAME_ID);
        engine->App().Seed(1);
        game->NewGame(true);
        std::map<int, std::pair<int, int>> fixed;
        for (size_t k = 0; k < turned.size(); ++k)
            fixed[static_cast<int>(k)] = turned[k];
        const std::vector<CardCode> codes = SolDealOrder(fixed);
        LayFoundDeal(*game, codes.data(), 52);
        DealLaid();
        return F();
    }
    bool Onto(i32 hand) { return Drag(Top(kWaste), hand); }
    // Searches all sounds since the list was last cleared, so a test that means one move's sound
    // clears the list before it.
    bool Played(i32 sound) const
    {
        return std::find(table->soundsPlayed.begin(), table->soundsPlayed.end(), sound) != table->soundsPlayed.end();
    }
};

TEST_F(FunTest, ARoundOpensWithOneCardOnTheWasteAndFiveEmptyHands)
{
    Dealt({{9, C}});
    EXPECT_EQ(P(kWaste).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 51);
    for (i32 h = 0; h < Fun::kHands; ++h)
        EXPECT_EQ(P(h).Size(), 0);
    EXPECT_FALSE(game->clockStarted);
    EXPECT_EQ(game->secondsLeft, 45);
    StockClick();
    EXPECT_EQ(game->stock->Size(), 51);
}

TEST_F(FunTest, AnAceAndAKingStandAtTwentyOneAndAFiveMakesSixteen)
{
    Dealt({{1, C}, {13, S}, {5, D}, {2, H}});
    ASSERT_TRUE(Onto(0));
    EXPECT_TRUE(game->clockStarted);
    ASSERT_TRUE(Onto(0));
    EXPECT_TRUE(Played(7004));
    EXPECT_EQ(P(0).Size(), 2) << "hands are never cleared";
    // Ace 11 plus king 10 is 21, which gives 21 x 100 and the extra 10000.
    EXPECT_EQ(game->GetRoundScore(), 2100 + 10000);
    ASSERT_TRUE(Onto(0));
    // The ace now counts 1 instead of 11: 1 + 10 + 5 = 16, so the extra 10000 is gone too.
    EXPECT_EQ(game->GetBlackjackTotal(0), 16);
    EXPECT_EQ(game->GetRoundScore(), 1600);
}

TEST_F(FunTest, TenSixAndNineBustAndTheRoundEndsWithNoCardTurned)
{
    Dealt({{10, C}, {6, C}, {7, D}, {9, S}, {3, H}});
    ASSERT_TRUE(Onto(0));
    ASSERT_TRUE(Onto(0));
    // The 7 in hand 1 earns 700 points that must outlast the bust of hand 0 at 10 + 6 + 9 = 25.
    ASSERT_TRUE(Onto(1));
    table->soundsPlayed.clear();
    ASSERT_TRUE(Onto(0));
    EXPECT_TRUE(Played(7008));
    EXPECT_EQ(P(kWaste).Size(), 0) << "no card comes after a bust";
    // The 10, 6, 7 and 9 have left the stock, 52 - 4 = 48, and the 3 of hearts stays in it.
    EXPECT_EQ(game->stock->Size(), 48);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(game->GetBlackjackTotal(0), 0);
    EXPECT_EQ(game->GetRoundScore(), 700) << "the busted hand scores nothing";
    EXPECT_FALSE(game->MovesLeft());
}

TEST_F(FunTest, OneDiscardARoundAndASavedRoundComesBack)
{
    Dealt({{9, C}, {8, D}, {7, H}});
    Click(Top(kWaste));
    EXPECT_EQ(P(kDiscard).Size(), 1);
    EXPECT_EQ(game->FindFoundationFor(Top(kWaste)), -1);
    Click(Top(kWaste));
    EXPECT_EQ(P(kDiscard).Size(), 1);
    ASSERT_TRUE(Onto(4));
    engine->Ticks(70);
    const i32 seconds = game->secondsLeft;
    const std::vector<u8> block = Save();
    ASSERT_FALSE(Bad(block));
    Restore(block);
    EXPECT_EQ(P(kDiscard).Size(), 1);
    EXPECT_EQ(P(4).Size(), 1);
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "7H");
    EXPECT_EQ(game->secondsLeft, std::min(seconds + 1, 45));
    EXPECT_FALSE(game->clockStarted);
    game->AfterMove();
    EXPECT_TRUE(game->clockStarted) << "a hand holds cards: the clock runs again";
    const std::vector<u8> again = Save();
    // The common part ends the block, so the play time is found from the end. Its four bytes and
    // the four of the seconds left may differ between the two saves.
    const size_t time = again.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    for (size_t i = 0; i < again.size(); ++i) {
        if ((i < time || i >= time + 4) && (i < Fun::kSecondsAt || i >= Fun::kSecondsAt + 4)) {
            EXPECT_EQ(again[i], block[i]) << i;
        }
    }
    std::vector<u8> round5 = block;
    round5[Fun::kRoundAt] = 5;
    EXPECT_TRUE(Bad(round5));
    std::vector<u8> seconds46 = block;
    seconds46[Fun::kSecondsAt] = 46;
    EXPECT_TRUE(Bad(seconds46));
    std::vector<u8> twice = block;
    twice[66] = twice[65];
    EXPECT_TRUE(Bad(twice));
}

}  // namespace
