// Zip through its rule object: a round opens with one card on the waste, hands are cleared at 21
// or at five cards under it, a drop past 21 is refused and costs a bust, three discards at most,
// and a saved round brings its hands and all three discards back.
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/Zip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr i32 kWaste = Zip::kWaste, kDiscard = Zip::kDiscard;
constexpr i32 C = 1, D = 2, H = 3, S = 4;

// Every test starts from Dealt, which scripts the order of the stock, and then plays through drags
// and clicks as a player would, so scoring, sounds and refills are checked together with the
// rules.
class ZipTest : public SolRulesTest {
public:
    Zip& Z() { return static_cast<Zip&>(*game); }
    // The stock turns the cards in this order (rank, suit), the rest after them.
    Zip& Dealt(const std::vector<std::pair<int, int>>& turned)
    {
        Make(ZIP_GAME_ID);
        engine->App().Seed(1);
        game->NewGame(true);
        // The key is the turn number, counted from 0, so turned[0] is the card lying on the waste
        // when the round opens. The scripted deal is laid after NewGame because it replaces the
        // cards that call dealt.
        std::map<int, std::pair<int, int>> fixed;
        for (size_t k = 0; k < turned.size(); ++k)
            fixed[static_cast<int>(k)] = turned[k];
        const std::vector<CardCode> codes = SolDealOrder(fixed);
        LayFoundDeal(*game, codes.data(), 52);
        DealLaid();
        return Z();
    }
    // Takes whatever lies on the waste at that moment. Calling it several times in a row therefore
    // plays successive stock cards, since the waste refills after each one that leaves.
    bool Onto(i32 hand) { return Drag(Top(kWaste), hand); }
    bool Played(i32 sound) const
    {
        return std::find(table->soundsPlayed.begin(), table->soundsPlayed.end(), sound) != table->soundsPlayed.end();
    }
};

TEST_F(ZipTest, ARoundOpensWithOneCardOnTheWasteAndTheClockWaitsForAHand)
{
    Dealt({{9, C}});
    EXPECT_EQ(P(kWaste).Size(), 1);
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "9C");
    EXPECT_EQ(game->stock->Size(), 51);
    for (i32 h = 0; h < Zip::kHands; ++h)
        EXPECT_EQ(P(h).Size(), 0);
    EXPECT_EQ(P(kDiscard).Size(), 0);
    EXPECT_FALSE(game->clockStarted);
    EXPECT_EQ(game->GetRoundScore(), 0);
    EXPECT_EQ(game->secondsLeft, 90);
    // The waste still holds the 9C, so the click must leave the stock at 51.
    StockClick();
    EXPECT_EQ(game->stock->Size(), 51) << "the stock turns only onto an empty waste";
}

TEST_F(ZipTest, AnAceAndAKingClearAHandAsTwentyOne)
{
    // The ace counts 11 here: 11 + 10 = 21 in two cards. The 2D is scripted only to show which
    // card refills the waste.
    Dealt({{1, C}, {13, S}, {2, D}});
    ASSERT_TRUE(Onto(0));
    EXPECT_TRUE(game->clockStarted) << "a card on a hand starts the clock";
    ASSERT_TRUE(Onto(0));
    EXPECT_EQ(P(0).Size(), 0);
    EXPECT_TRUE(Played(7004));
    EXPECT_EQ(Z().twentyOnes, 1);
    EXPECT_EQ(game->GetRoundScore(), 200 + 1000);
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "2D") << "the waste refilled";
}

TEST_F(ZipTest, FiveCardsMakingTwentyOneClearAsTwentyOneAndFiveUnderItAsAFiveCardHand)
{
    // The first five make 10 + 5 + 4 + 1 + 1 = 21 with both aces counting 1; either one at 11
    // would make 31. The 7S lies behind the second hand so the waste has a card left to turn.
    Dealt({{10, C}, {5, C}, {4, C}, {1, C}, {1, D}, {10, D}, {2, C}, {3, C}, {2, D}, {3, D}, {7, S}});
    for (i32 k = 0; k < 5; ++k)
        ASSERT_TRUE(Onto(0)) << k;
    EXPECT_EQ(P(0).Size(), 0);
    EXPECT_EQ(Z().twentyOnes, 1);
    EXPECT_EQ(Z().fiveCardHands, 0);
    // 10 + 2 + 3 + 2 + 3 = 20 in five cards.
    for (i32 k = 0; k < 5; ++k)
        ASSERT_TRUE(Onto(1)) << k;
    EXPECT_EQ(P(1).Size(), 0);
    EXPECT_EQ(Z().fiveCardHands, 1);
    EXPECT_TRUE(Played(7003));
    EXPECT_EQ(game->GetRoundScore(), 1000 + 1000 + 750);
}

TEST_F(ZipTest, AKingOnTenAndFiveIsRefusedAndEveryTryCostsAHundred)
{
    Dealt({{10, C}, {5, C}, {13, S}, {4, D}});
    ASSERT_TRUE(Onto(2));
    ASSERT_TRUE(Onto(2));
    // Taken after the two good drops, so the difference checked below comes from the two refused
    // ones alone: 2 x 100 = 200.
    const i32 before = game->GetRoundScore();
    // Without this, a sound left from the earlier drops could satisfy the check for 7008.
    table->soundsPlayed.clear();
    // 10 + 5 + 10 = 25, past 21. CanAccept must stay a plain question: the bust is counted by the
    // drop, so code may probe hands freely.
    EXPECT_FALSE(game->GetHand(2)->CanAccept(Top(kWaste)));
    EXPECT_EQ(game->bustCount, 0) << "asking costs nothing";
    EXPECT_FALSE(Onto(2));
    EXPECT_TRUE(Played(7008));
    EXPECT_FALSE(Onto(2));
    EXPECT_EQ(game->bustCount, 2);
    EXPECT_EQ(game->GetRoundScore(), before - 200);
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "KS") << "the card went back";
}

TEST_F(ZipTest, ThreeDiscardsAtMostAndASavedRoundBringsThemAllBack)
{
    // Three cards go to the discards, the 6S is the one refused there and then lands on hand 3,
    // and the 10C is left on the waste when the round is saved.
    Dealt({{9, C}, {8, D}, {7, H}, {6, S}, {10, C}});
    for (i32 k = 0; k < 3; ++k) {
        Click(Top(kWaste));
        ASSERT_EQ(P(kDiscard).Size(), k + 1);
    }
    EXPECT_EQ(game->FindFoundationFor(Top(kWaste)), -1);
    Click(Top(kWaste));
    EXPECT_EQ(P(kDiscard).Size(), 3) << "a fourth discard is refused";
    ASSERT_TRUE(Onto(3));
    EXPECT_EQ(P(kDiscard).At(1)->GetY(), 337);
    EXPECT_EQ(P(kDiscard).At(2)->GetY(), 354);
    std::vector<std::string> discards;
    for (i32 k = 0; k < 3; ++k)
        discards.push_back(SolSimCardText(P(kDiscard).At(k)));
    engine->Ticks(90);
    const i32 seconds = game->secondsLeft;
    const std::vector<u8> block = Save();
    ASSERT_FALSE(Bad(block));
    Restore(block);
    ASSERT_EQ(P(kDiscard).Size(), 3);
    for (i32 k = 0; k < 3; ++k)
        EXPECT_EQ(SolSimCardText(P(kDiscard).At(k)), discards[static_cast<size_t>(k)]);
    EXPECT_EQ(P(3).Size(), 1);
    // A restored round may show one second more than was left at the save, but never more than the
    // full 90.
    EXPECT_EQ(game->secondsLeft, std::min(seconds + 1, 90));
    game->AfterMove();
    EXPECT_TRUE(game->clockStarted) << "a hand holds cards: the clock runs again";
    const std::vector<u8> again = Save();
    // The common part closes the block, so its fields are found by counting back from the end.
    const size_t time = again.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    for (size_t i = 0; i < again.size(); ++i) {
        // Two four-byte fields may differ between the saves, the common time and Zip's seconds,
        // because the clock was restored a second higher. Every other byte must survive the round
        // trip.
        if ((i < time || i >= time + 4) && (i < Zip::kSecondsAt || i >= Zip::kSecondsAt + 4)) {
            EXPECT_EQ(again[i], block[i]) << i;
        }
    }
    // A discard shown anywhere else, or with no first discard, is a damaged block.
    const i32 second = game->deck->IndexOf(P(kDiscard).At(1));
    // Positions are indexed by place in the deck, eight bytes a card, and the + 4 picks the second
    // half of the entry. A card at index 10 is found 84 bytes into the positions.
    const size_t at = block.size() - SOL_COMMON_SIZE + SOL_COMMON_POSITIONS + 8 * static_cast<size_t>(second) + 4;
    std::vector<u8> moved = block;
    moved[at] = static_cast<u8>(moved[at] + 1);
    EXPECT_TRUE(Bad(moved));
    std::vector<u8> noFirst = block;
    noFirst[53] = 0xFF;
    EXPECT_TRUE(Bad(noFirst));
    std::vector<u8> round5 = block;
    round5[Zip::kRoundAt] = 5;
    EXPECT_TRUE(Bad(round5));
}

TEST_F(ZipTest, TheRoundEndsWhenTheStockAndTheWasteAreEmpty)
{
    // An order a player placing each card on the first hand that takes it plays out with two
    // discards.
    Dealt({{12, 3}, {10, 4}, {3, 4}, {11, 4}, {4, 2}, {13, 2}, {4, 3}, {11, 2}, {6, 1}, {5, 4}, {2, 4}, {9, 2}, {10, 2}, {3, 3}, {8, 4}, {8, 3}, {6, 4}, {5, 2}, {6, 3}, {8, 2}, {1, 1}, {6, 2}, {8, 1}, {12, 1}, {7, 4}, {12, 2}, {10, 3}, {11, 3}, {7, 2}, {7, 1}, {5, 1}, {10, 1}, {2, 2}, {2, 1}, {12, 4}, {1, 3}, {3, 2}, {13, 4}, {11, 1}, {7, 3}, {1, 4}, {3, 1}, {5, 3}, {9, 1}, {4, 1}, {9, 3}, {13, 3}, {2, 3}, {1, 2}, {4, 4}, {13, 1}, {9, 4}});
    // Each pass places or discards one card, so 52 passes are enough for the whole deck. The guard
    // of 60 keeps a card that will not move from looping forever.
    for (i32 guard = 0; guard < 60 && (game->stock->Size() > 0 || P(kWaste).Size() > 0); ++guard) {
        SolCard* card = Top(kWaste);
        bool placed = false;
        // CanAccept is asked before the drag, so hands that would go over are passed by without a
        // bust.
        for (i32 h = 0; h < Zip::kHands && !placed; ++h)
            placed = game->GetHand(h)->CanAccept(card) && Onto(h);
        ASSERT_TRUE(placed || P(kDiscard).Size() < 3);
        if (!placed)
            Click(card);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(P(kDiscard).Size(), 2);
    // Cards used leave out the discards: 52 - 2 = 50.
    EXPECT_EQ(Z().CardsUsed(), 50);
}

}  // namespace
