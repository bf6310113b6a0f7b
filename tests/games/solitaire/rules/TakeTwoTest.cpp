// TakeTwo through its rule object: the brick rows and their covers, pairs of a rank and steps
// with their sounds and scores, the selection moving and let go, the waste refilled from the
// stock, the waste's card going back to the tableau or under the stock, and the saved round.
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// Plays TakeTwo rounds by pressing cards and the stock, then reads back the selection, scores,
// sounds, cover links and saved bytes. Most tests fix a few cards at chosen places of the deal and
// leave the rest to be filled in, so that a pair or a mismatch is certain. The fixture remembers
// the cards in their dealt order, because the tableau shrinks as pairs leave and its own indexes
// shift. Places 28 to 32 form the free bottom row, which is why the presses mostly go there.
constexpr i32 kTableau = TakeTwo::kTableau, kWaste = TakeTwo::kWaste;
constexpr i32 C = 1, D = 2, H = 3, S = 4;
// Places in the deal order: 0 to 32 are the tableau, 33 the waste's card, and 34 onwards the 18
// stock cards in the order they turn.
constexpr i32 kWasteCard = 33;
constexpr i32 StockCard(i32 k) { return 34 + k; }

class TakeTwoTest : public SolRulesTest {
public:
    TakeTwo& Tt() { return static_cast<TakeTwo&>(*game); }
    // Starts a normal new game, then lays a chosen deal over it. The map gives rank and suit by
    // place in the deal order. It may be called again within one test, so the remembered cards are
    // cleared and taken afresh once the deal has been laid.
    TakeTwo& Dealt(const std::map<int, std::pair<int, int>>& fixed)
    {
        Make(TAKETWO_GAME_ID);
        engine->App().Seed(1);
        game->NewGame(true);
        const std::vector<CardCode> codes = SolDealOrder(fixed);
        LayFoundDeal(*game, codes.data(), 52);
        DealLaid();
        placed.clear();
        for (i32 n = 0; n < P(kTableau).Size(); ++n)
            placed.push_back(P(kTableau).At(n));
        return Tt();
    }
    // A whole click one pixel inside the card's corner; Settle lets what the click started finish
    // before the test reads any state.
    void Press(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
    // The card dealt to place n, which stays the right one even after it has left the tableau.
    SolCard* At(i32 n) { return placed[static_cast<size_t>(n)]; }
    bool Played(i32 sound) const
    {
        return std::find(table->soundsPlayed.begin(), table->soundsPlayed.end(), sound) != table->soundsPlayed.end();
    }
    std::vector<SolCard*> placed;
};

TEST_F(TakeTwoTest, TheDealLaysSixBrickRowsWhereOnlyTheLastIsFree)
{
    Make(TAKETWO_GAME_ID);
    Deal(6);
    EXPECT_EQ(P(kTableau).Size(), 33);
    EXPECT_EQ(P(kWaste).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 18);
    struct Row {
        i32 first, last, x, y;
    };
    // Rows of six and five alternate, 6 + 5 + 6 + 5 + 6 + 5 = 33 cards. Each row lies 30 pixels
    // lower, and a row of five starts 30 pixels further right, half the 60 pixels between
    // neighbours.
    for (const Row& r : {Row{0, 5, 143, 91}, Row{6, 10, 173, 121}, Row{11, 16, 143, 151}, Row{17, 21, 173, 181},
                         Row{22, 27, 143, 211}, Row{28, 32, 173, 241}})
        for (i32 n = r.first; n <= r.last; ++n) {
            SCOPED_TRACE(n);
            SolCard* card = P(kTableau).At(n);
            EXPECT_EQ(card->GetX(), r.x + 60 * (n - r.first));
            EXPECT_EQ(card->GetY(), r.y);
            EXPECT_TRUE(card->IsFaceUp());
            EXPECT_EQ(Tt().IsChoosable(card), n >= 28);
            // Card n is covered by n + 5 at its lower left and n + 6 at its lower right: card 6 by
            // 11 and 12. The ends of a row of six stick out past the row of five, so card 0 has
            // only card 6 over it, card 5 only card 10.
            const bool firstOfSix = n == 0 || n == 11 || n == 22, lastOfSix = n == 5 || n == 16 || n == 27;
            EXPECT_EQ(card->coveringCard1, n >= 28 || firstOfSix ? nullptr : P(kTableau).At(n + 5));
            EXPECT_EQ(card->coveringCard2, n >= 28 || lastOfSix ? nullptr : P(kTableau).At(n + 6));
            if (card->coveringCard1) {
                EXPECT_EQ(card->coveringCard1->GetX(), card->GetX() - 30);
            }
            if (card->coveringCard2) {
                EXPECT_EQ(card->coveringCard2->GetX(), card->GetX() + 30);
            }
        }
    EXPECT_TRUE(Tt().IsChoosable(Top(kWaste)));
}

TEST_F(TakeTwoTest, PairsOfARankAndStepsLeaveWithTheirSoundsAndScores)
{
    struct Case {
        i32 a, b;
        i32 score;
        i32 sound;
    };
    // A pair of one rank scores 3000 and a step 500. King and ace count as a step whichever is
    // pressed first.
    for (const Case& c : {Case{7, 7, 3000, 7012}, Case{7, 8, 500, 7013}, Case{13, 1, 500, 7013}, Case{1, 13, 500, 7013}}) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        // The four on the waste is neither equal nor one step from any rank used here, so it
        // cannot take part.
        Dealt({{28, {c.a, C}}, {29, {c.b, D}}, {kWasteCard, {4, S}}});
        EXPECT_TRUE(game->IsPlayable(At(28)));
        Press(At(28));
        EXPECT_TRUE(game->clockStarted);
        EXPECT_EQ(game->selectedCard, At(28));
        EXPECT_TRUE(game->selectionFrame->IsVisible());
        Press(At(29));
        EXPECT_EQ(game->GetRoundScore(), c.score);
        EXPECT_TRUE(Played(c.sound));
        EXPECT_EQ(P(kTableau).Size(), 31);
        EXPECT_EQ(game->selectedCard, nullptr);
        EXPECT_FALSE(game->selectionFrame->IsVisible());
        EXPECT_FALSE(At(28)->IsVisible());
        // Place 23 lay under places 28 and 29.
        EXPECT_FALSE(TakeTwo::IsCovered(At(23)));
    }
}

TEST_F(TakeTwoTest, ASecondCardThatDoesNotMatchTakesTheSelectionAndTheSelectedOneLetsGo)
{
    // Seven and nine are two ranks apart, so they neither pair nor step.
    Dealt({{28, {7, C}}, {29, {9, D}}, {kWasteCard, {4, S}}});
    Press(At(28));
    Press(At(29));
    EXPECT_EQ(game->selectedCard, At(29));
    EXPECT_EQ(game->selectionFrame->GetX(), At(29)->GetX());
    EXPECT_EQ(P(kTableau).Size(), 33);
    Press(At(29));
    EXPECT_EQ(game->selectedCard, nullptr);
    EXPECT_FALSE(game->selectionFrame->IsVisible());
    // Place 0 still lies under place 6.
    Press(At(0));
    EXPECT_EQ(game->selectedCard, nullptr) << "a covered card is not chosen";
}

TEST_F(TakeTwoTest, UsingTheWastesCardTurnsTheStockAndItsCardGoesBackToAFreePlace)
{
    Dealt({{28, {5, C}}, {kWasteCard, {5, D}}, {StockCard(0), {9, H}}, {StockCard(1), {2, S}}});
    // The waste's card pairs with a tableau card like any other, leaving place 28 empty and the
    // waste to be refilled by the nine.
    Press(Top(kWaste));
    Press(At(28));
    EXPECT_EQ(game->GetRoundScore(), 3000);
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "9H") << "the stock turned at once";
    EXPECT_EQ(game->stock->Size(), 17);
    SolCard* nine = Top(kWaste);
    StockClick();
    EXPECT_EQ(game->GetRoundScore(), 3000) << "a stock click costs nothing";
    EXPECT_EQ(nine->hand, &P(kTableau));
    // These are the coordinates of place 28, the first of the bottom row, which the five of clubs
    // left.
    EXPECT_EQ(nine->GetX(), 173);
    EXPECT_EQ(nine->GetY(), 241);
    EXPECT_EQ(P(kTableau).GetCardPriority(nine), 6 + 28);
    // The returned card must cover its upper neighbours again, or 22 and 23 would stay choosable
    // under it: 22 + 6 and 23 + 5 are both 28.
    EXPECT_EQ(At(22)->coveringCard2, nine);
    EXPECT_EQ(At(23)->coveringCard1, nine);
    // A full tableau sends the waste's card under the stock.
    const i32 before = game->stock->Size();
    StockClick();
    // The size does not change because one card goes under the stock as another turns from it.
    EXPECT_EQ(game->stock->Size(), before);
    EXPECT_EQ(P(kTableau).Size(), 33);
}

TEST_F(TakeTwoTest, ASavedRoundComesBackWithoutItsSelectionAndASecondMore)
{
    // The five and six leave as one step, and the three is then selected, so the save happens with
    // a pair counted, a selection held and the clock running.
    Dealt({{28, {5, C}}, {29, {6, D}}, {30, {3, C}}});
    Press(At(28));
    Press(At(29));
    Press(At(30));
    engine->Ticks(100);
    ASSERT_NE(game->selectedCard, nullptr);
    const i32 seconds = game->secondsLeft;
    const std::vector<u8> block = Save();
    ASSERT_FALSE(Bad(block));
    Restore(block);
    EXPECT_EQ(game->selectedCard, nullptr);
    // Restoring gives one second back but never more than the 60 of a full round. The clock then
    // waits for the next press.
    EXPECT_EQ(game->secondsLeft, std::min(seconds + 1, 60));
    EXPECT_FALSE(game->clockStarted);
    EXPECT_EQ(Tt().stepPairs, 1);
    EXPECT_EQ(P(kTableau).Size(), 31);
    const std::vector<u8> again = Save();
    // The common part ends the block, so its start is the size less SOL_COMMON_SIZE, and the time
    // field is counted from there.
    const size_t time = again.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    for (size_t i = 0; i < again.size(); ++i) {
        // Only the two four-byte time fields may differ. The first block was saved with a card
        // selected and the second without, so equal bytes elsewhere also show that the selection
        // is not stored.
        if ((i < time || i >= time + 4) && (i < TakeTwo::kSecondsAt || i >= TakeTwo::kSecondsAt + 4)) {
            EXPECT_EQ(again[i], block[i]) << i;
        }
    }
    // Writes four bytes, lowest first: 61 becomes 3D 00 00 00 and -1 becomes four FF. The change
    // to unsigned comes before the shift so that a negative value splits cleanly.
    auto i32At = [](std::vector<u8>& b, i32 at, i32 v) {
        for (i32 k = 0; k < 4; ++k)
            b[static_cast<size_t>(at + k)] = static_cast<u8>(static_cast<u32>(v) >> (8 * k));
    };
    const i32 covered = game->deck->IndexOf(P(kTableau).At(0));
    // The numbers sit just outside their ranges: rounds start at 1, seconds end at 60, 52 cards
    // make at most 26 pairs, and a count cannot fall below 0.
    const std::vector<std::pair<const char*, std::function<void(std::vector<u8>&)>>> damages = {
        {"a cover by a card out of the tableau", [&](std::vector<u8>& b) { b[static_cast<size_t>(covered)] = b[257]; }},
        {"round 0", [&](std::vector<u8>& b) { i32At(b, TakeTwo::kRoundAt, 0); }},
        {"61 seconds", [&](std::vector<u8>& b) { i32At(b, TakeTwo::kSecondsAt, 61); }},
        {"27 pairs", [&](std::vector<u8>& b) { i32At(b, TakeTwo::kRankPairsAt, 27); }},
        {"minus one step", [&](std::vector<u8>& b) { i32At(b, TakeTwo::kStepPairsAt, -1); }},
    };
    for (const auto& [what, apply] : damages) {
        SCOPED_TRACE(what);
        // Each damage gets a fresh copy of the good block, so a refusal is due to that one change.
        std::vector<u8> bad = block;
        apply(bad);
        EXPECT_TRUE(Bad(bad));
    }
}

TEST_F(TakeTwoTest, TheWinningTotalInTheSecondRoundCelebratesAndTheGameGoesOn)
{
    Make(TAKETWO_GAME_ID);
    Deal(1);
    game->EndRound(false);
    Deal(2);
    ASSERT_EQ(game->round, 2);
    // Ending this round adds 6000, which brings 114000 to exactly 120000, so the test also shows
    // that reaching the total is enough.
    game->totalScore = 120000 - 6000;
    // Emptied so that the last entry checked below can only come from this EndRound.
    table->pending.clear();
    game->EndRound(false);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FALSE(game->gameOver);
    ASSERT_FALSE(table->pending.empty());
    EXPECT_EQ(table->pending.back(), SOL_SCRIPT_CELEBRATE);
    Deal(3);
    EXPECT_EQ(game->round, 3);
    EXPECT_EQ(game->totalScore, 120000);
}

}  // namespace
