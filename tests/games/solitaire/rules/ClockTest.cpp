// Clock through its rule object: the deal round the dial, the one card that moves at a time,
// the kings that bring the stock's cards, the end at the fourth king or the last card out, a
// found deal laid from its record, and no undo.
#include "games/solitaire/rules/Clock.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include "card/CardCodes.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Plays Clock by clicking the one face-up card that can move, and checks the piles, the score and
// how the game ends. Movable finds that card and PlayOut clicks it until the end. WinsByHand plays
// a deal on plain lists of ranks without the rule object, WinningOrder shuffles until it reports a
// win, and RecordedState offers that order as a found deal, which the real game must then win too.
constexpr i32 kKings = Clock::kKings, kCentre = Clock::kCentre;

class ClockTest : public SolRulesTest {
public:
    // The one face-up card that can move, or null.
    SolCard* Movable()
    {
        for (i32 p = 0; p < Clock::kPiles; ++p) {
            // The kings' pile is passed over because a king that has arrived there never moves
            // again.
            SolCard* top = p == kKings ? nullptr : Top(p);
            if (top && top->IsFaceUp())
                return top;
        }
        return nullptr;
    }
    // Right clicks until the game ends; the moves made.
    i32 PlayOut()
    {
        i32 moves = 0;
        // A card moves at most once, so a game takes no more than 52 clicks. The bound of 200 only
        // stops a game that fails to end.
        for (; moves < 200 && !game->gameOver && ended == 0; ++moves) {
            SolCard* card = Movable();
            if (!card)
                break;
            Click(card);
        }
        return moves;
    }
};

// Plays a deal in dealing order by the rules alone: whether it is won.
bool WinsByHand(const std::vector<CardCode>& codes)
{
    std::vector<i32> piles[12];
    // Card k goes to pile k % 12, so pile 0 gets cards 0, 12, 24 and 36. The last one dealt lies
    // on top and is taken first.
    for (i32 k = 0; k < 48; ++k)
        piles[k % 12].push_back(GetRank(codes[static_cast<size_t>(k)]));
    // Card 48 is the centre card and cards 49 to 51 are the stock.
    i32 current = GetRank(codes[48]), next = 49, kings = 0, out = 0;
    while (true) {
        if (current == 13) {
            if (++kings == 4)
                return out == 48;
            // The fourth king returns above, so at most three cards are drawn here and next never
            // reads past index 51.
            current = GetRank(codes[static_cast<size_t>(next++)]);
            continue;
        }
        std::vector<i32>& pile = piles[current - 1];
        ++out;
        if (out == 48)
            return true;
        // The pile cannot be empty here: it starts with four cards and gives one up only for a
        // card of its own rank, of which there are four.
        current = pile.back();
        pile.pop_back();
    }
}

std::vector<CardCode> WinningOrder()
{
    std::vector<CardCode> codes;
    // i % 13 + 1 gives ranks 1 to 13 and i / 13 + 1 gives suits 1 to 4, so i = 0 is rank 1 of suit
    // 1 and i = 51 is rank 13 of suit 4.
    for (i32 i = 0; i < 52; ++i)
        codes.push_back(MakeCard(i % 13 + 1, i / 13 + 1));
    // The fixed seed makes the search start from the same place in every run.
    std::mt19937 g(7);
    do
        std::shuffle(codes.begin(), codes.end(), g);
    while (!WinsByHand(codes));
    return codes;
}

class RecordedState : public SolitaireSearchState {
public:
    RecordedState()
    {
        const std::vector<CardCode> codes = WinningOrder();
        std::copy(codes.begin(), codes.end(), recordedDeal);
    }
    // Reports success without playing, since the constructor has already stored a deal known to
    // win.
    bool PlayRandomDeal() override { return true; }
};

SolitaireSearchState* MakeRecordedState(i32) { return new RecordedState; }

TEST_F(ClockTest, TheDealLaysFourFaceDownOnEachHourAndOneCardInTheCentre)
{
    Make(CLOCK_GAME_ID);
    Deal(3);
    for (i32 p = 0; p < 12; ++p) {
        ASSERT_EQ(P(p).Size(), 4) << p;
        for (i32 k = 0; k < 4; ++k)
            EXPECT_FALSE(P(p).At(k)->IsFaceUp()) << p;
    }
    ASSERT_EQ(P(kCentre).Size(), 1);
    EXPECT_TRUE(Top(kCentre)->IsFaceUp());
    EXPECT_EQ(P(kKings).Size(), 0);
    // 12 piles of 4, one centre card and 3 in the stock make 52.
    EXPECT_EQ(game->stock->Size(), 3);
    EXPECT_FALSE(game->stock->CanDeal()) << "the stock cannot be clicked";
}

TEST_F(ClockTest, ACardGoesToItsHourLeavesPlayAndTurnsTheNextUp)
{
    Make(CLOCK_GAME_ID);
    Bare();
    // A card of rank r belongs to pile r - 1, so the 5 goes to pile 4 and the 3 laid there goes to
    // pile 2.
    SolCard* five = Lay(kCentre, 5, 2);
    SolCard* under = Lay(4, 9, 1, false);
    SolCard* top = Lay(4, 3, 1, false);
    Lay(3, 13, 1, false);
    Click(five);
    EXPECT_EQ(five->hand, nullptr) << "out of play";
    EXPECT_FALSE(five->IsVisible());
    EXPECT_EQ(game->GetScore(), 1);
    EXPECT_TRUE(top->IsFaceUp()) << "pile 4's next card is up";
    EXPECT_FALSE(under->IsFaceUp());
    // The 3 goes to pile 2; the card it leaves on pile 4 stays down.
    Click(top);
    EXPECT_FALSE(under->IsFaceUp());
}

TEST_F(ClockTest, ACardTurnedUpOnItsOwnPileWaitsForAClick)
{
    Make(CLOCK_GAME_ID);
    Bare();
    SolCard* five = Lay(kCentre, 5, 2);
    SolCard* below = Lay(4, 7, 1, false);
    SolCard* own = Lay(4, 5, 1, false);
    Lay(6, 2, 1, false);
    Click(five);
    ASSERT_TRUE(own->IsFaceUp());
    EXPECT_EQ(own->hand, &P(4)) << "not taken out at once";
    EXPECT_EQ(game->GetScore(), 1);
    // The second 5 also belongs to pile 4, so taking it out turns up the 7 beneath it.
    Click(own);
    EXPECT_EQ(own->hand, nullptr);
    EXPECT_EQ(game->GetScore(), 2);
    EXPECT_TRUE(below->IsFaceUp());
}

TEST_F(ClockTest, AKingFromAnHourBringsTheNextStockCardAndLeavesTheHourDown)
{
    Make(CLOCK_GAME_ID);
    Deal(1);
    // Play until a king stands on an hour pile with the stock still holding cards.
    for (i32 guard = 0; guard < 60 && !game->gameOver; ++guard) {
        SolCard* card = Movable();
        ASSERT_TRUE(card);
        // The stock must still hold a card, because the check is that the king brings one to the
        // centre.
        if (card->GetRank() == 13 && card->hand != &P(kCentre) && game->stock->Size() > 0) {
            SolHand* from = card->hand;
            // The card beneath is looked up before the click, while the king is still on the pile.
            SolCard* below = from->Size() > 1 ? from->At(from->Size() - 2) : nullptr;
            const i32 stock = game->stock->Size();
            Click(card);
            EXPECT_EQ(card->hand, &P(kKings));
            EXPECT_EQ(game->stock->Size(), stock - 1);
            ASSERT_EQ(P(kCentre).Size(), 1);
            EXPECT_TRUE(Top(kCentre)->IsFaceUp());
            if (below) {
                EXPECT_FALSE(below->IsFaceUp());
            }
            return;
        }
        Click(card);
    }
    // If the deal never shows such a king, the test is marked as skipped instead of passing
    // without a check.
    GTEST_SKIP() << "no king on an hour pile in this deal";
}

TEST_F(ClockTest, EveryDealEndsAtTheFourthKingOrTheLastCardOutAndUndoDoesNothing)
{
    Make(CLOCK_GAME_ID);
    for (u32 seed = 1; seed <= 40; ++seed) {
        // PlayOut stops at once when ended is not 0, so the count from the seed before has to be
        // cleared.
        ended = 0;
        Deal(seed);
        PlayOut();
        ASSERT_TRUE(game->gameOver || ended) << seed;
        EXPECT_TRUE(P(kKings).Size() == 4 || game->GetScore() == 48) << seed;
        EXPECT_EQ(game->IsWon(), game->GetScore() == 48) << seed;
        const std::vector<std::string> before = Dump();
        Undo();
        EXPECT_EQ(Dump(), before) << "Ctrl+Z changes nothing, seed " << seed;
    }
}

TEST_F(ClockTest, AFoundDealIsLaidFromItsRecordAndWon)
{
    // The maker is shared beyond this test. The previous one is kept and put back at the end, so
    // that later tests do not get the recorded deal.
    const SolSearchStateMaker before = SetSolSearchStateMaker(&MakeRecordedState);
    Make(CLOCK_GAME_ID, 0x01);
    for (u32 seed = 1; seed <= 5; ++seed) {
        ended = 0;
        // The seed changes each time, yet every game must be won, which shows that the cards come
        // from the record and not from a shuffle.
        engine->App().Seed(static_cast<i32>(seed));
        game->NewGame(false);
        DealLaid();
        PlayOut();
        EXPECT_TRUE(game->IsWon()) << seed;
        EXPECT_EQ(game->GetScore(), 48) << seed;
    }
    SetSolSearchStateMaker(before);
}

TEST_F(ClockTest, TheUndoButtonIsHidden)
{
    Make(CLOCK_GAME_ID);
    Deal(2);
    ASSERT_TRUE(game->undoButton);
    EXPECT_FALSE(game->undoButton->IsVisible());
    // The centre card is face up after the deal, so there is a card to click. Undo must stay off
    // even once a move has been made.
    Click(Movable());
    EXPECT_FALSE(table->undoEnabled);
}

}  // namespace
