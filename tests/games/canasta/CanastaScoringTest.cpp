// The scoring of a hand and of the game, one table of positions.
#include "CanastaTestSupport.h"

#include <functional>

namespace {

// Sets up positions by hand and compares the game's scoring with sums worked out in the tables. It
// goes from the minimum for the initial meld through the score of a hand to the end of the game,
// then splits a hand's score into the items the standings show. Cards left in hand count against a
// partnership, and its hasInitialMeld flag decides whether red threes add or subtract. The case
// tables start a new hand before each setup, so a setup states only what differs from that.
TEST_F(CanastaTest, InitialMeldMinimumFollowsTheScore)
{
    // The pairs sit on both sides of the steps: 1499 still asks for 50 and 1500 for 90, while a
    // score below zero asks for only 15.
    const std::vector<std::pair<i32, int>> cases = {{-5, 15}, {0, 50},    {1499, 50},
                                                   {1500, 90}, {2999, 90}, {3000, 120}};
    for (auto [score, minimum] : cases) {
        R().score[1] = score;
        EXPECT_EQ(state->GetInitialMeldMinimum(1), minimum) << score;
        // The new hand must store the same minimum in the record, worked out from the score
        // carried over.
        state->StartNewHand();
        EXPECT_EQ(R().initialMeldMinimum[1], minimum) << score;
    }
}

struct HandCase {
    const char* name;
    std::function<void(CanastaTest&)> setUp;
    int partnership;
    // Written as a sum in the table, so that a failing case can be traced to its part.
    int score;
};

TEST_F(CanastaTest, HandScoresByTheTable)
{
    // Partnership 0 holds a natural canasta of kings (70) and its initial meld; seats 1 and 3
    // keep a card each so that only seat 0 or seat 2 can be out.
    auto base = [](CanastaTest& t, bool out) {
        // Only partnership 0 gets the initial meld flag here, so red threes given to partnership 1
        // on this base count against it.
        t.Meld(0, KING, "KC KC KD KD KH KH KS");
        t.R().hasInitialMeld[0] = 1;
        t.Hand(0, out ? "" : "4C");
        t.Hand(2, "5D");
        t.Hand(1, "6C");
        t.Hand(3, "6D");
    };
    const std::vector<HandCase> cases = {
        {"out concealed", [&](CanastaTest& t) { base(t, true); }, 0, 70 + 500 + 200 - 5},
        {"out after an earlier meld", [&](CanastaTest& t) {
             // The flag is set on seat 2 while seat 0 is the one that went out: a partner's
             // earlier meld also lowers the bonus from 200 to 100.
             base(t, true);
             t.R().seats[2].hasMeldedEarlier = 1;
         }, 0, 70 + 500 + 100 - 5},
        {"four red threes, melded", [&](CanastaTest& t) {
             // Four red threes count 800, not four times 100. The 10 taken off is 4C and 5D at 5
             // each.
             base(t, false);
             t.Meld(0, 3, "3D 3D 3H 3H");
         }, 0, 70 + 500 - 10 + 800},
        {"four red threes, not melded", [&](CanastaTest& t) {
             // Built without base, so partnership 1 has no initial meld and the same four threes
             // cost it 800.
             t.Meld(1, 3, "3D 3D 3H 3H");
             t.Hand(1, "6C");
             t.Hand(3, "6D");
         }, 1, -10 - 800},
        {"three red threes, melded", [&](CanastaTest& t) {
             // Three red threes still count 100 each; the doubling needs the fourth.
             base(t, false);
             t.Meld(0, 3, "3D 3H 3H");
         }, 0, 70 + 500 - 10 + 300},
        {"three red threes, not melded", [&](CanastaTest& t) {
             base(t, false);
             t.Meld(1, 3, "3D 3H 3H");
         }, 1, -5 - 5 - 300},
        {"the stock ran out: no bonus for going out", [&](CanastaTest& t) {
             base(t, false);
             t.R().handEndedByStock = 1;
         }, 0, 70 + 500 - 10},
        {"twos and jokers left in hand", [&](CanastaTest& t) {
             // The second call replaces the 5D that base gave seat 2. The joker costs 50, each two
             // 20 and the 4C of seat 0 costs 5, which leaves 475.
             base(t, false);
             t.Hand(2, "JoC 2S 2H");
         }, 0, 70 + 500 - 5 - 50 - 20 - 20},
        {"a black three melded going out", [&](CanastaTest& t) {
             // Slot 2 holds the black threes, worth 5 each when melded.
             base(t, true);
             t.Meld(0, 2, "3C 3S 3S");
         }, 0, 70 + 500 + 200 - 5 + 15},
        {"a mixed canasta and loose melds", [&](CanastaTest& t) {
             // Five aces at 20, a two at 20 and a joker at 50 make 170, and the sevens add 15.
             // With 300 for the mixed canasta and 20 off for 8C and 9C the hand comes to 465.
             t.R().hasInitialMeld[1] = 1;
             t.Meld(1, ACEHIGH, "AC AD AH 2C JoD AS AS");
             t.Meld(1, SEVEN, "7C 7D 7H");
             t.Hand(1, "8C");
             t.Hand(3, "9C");
         }, 1, 20 * 5 + 20 + 50 + 15 + 300 - 20},
    };
    for (const HandCase& c : cases) {
        state->StartNewHand();
        c.setUp(*this);
        EXPECT_EQ(state->GetHandScore(c.partnership), c.score) << c.name;
    }
}

TEST_F(CanastaTest, MeldPointsLeaveTheThreesOutAndTheGoingOutPartnershipIsFoundAsWritten)
{
    Meld(0, 3, "3D 3H");
    Meld(0, 2, "3C 3S 3S");
    Meld(0, FOUR, "4C 4D 2S");
    // Only the fours and the two count: 5 + 5 + 20.
    EXPECT_EQ(state->GetMeldPoints(0), 30);
    Hand(0, "");
    Hand(1, "");
    EXPECT_EQ(state->GetPartnershipOut(), 1) << "partnership 1 when both would apply";
}

TEST_F(CanastaTest, EndOfGameWinnerAndTheTiedGameIsPlayedNotWon)
{
    R().score[0] = 5100;
    R().score[1] = 4900;
    EXPECT_TRUE(state->IsGameOver());
    EXPECT_EQ(state->GetWinner(), 0);
    // IsAhead takes a seat, not a partnership; seat 2 plays with seat 0.
    EXPECT_TRUE(state->IsAhead(2));
    // Level scores past the end of the game give -1, and neither side is ahead.
    R().score[1] = 5100;
    EXPECT_EQ(state->GetWinner(), -1);
    EXPECT_FALSE(state->IsAhead(0));
    InitCanastaSettings(context.Settings());
    RecordCanastaGameResult(0, state->IsAhead(0));
    EXPECT_EQ(ReadCanastaStatistic(context.Settings(), CANASTA_OFFSET_PLAYED), 1);
    EXPECT_EQ(ReadCanastaStatistic(context.Settings(), CANASTA_OFFSET_WON), 0);

    // Asking for the winner before the game is over gives -2 and raises one assertion, which the
    // last line counts.
    R().score[0] = R().score[1] = 4999;
    EXPECT_FALSE(state->IsGameOver());
    EXPECT_EQ(state->GetWinner(), -2);
    EXPECT_EQ(canastaAssertsSeen, 1);
}

TEST_F(CanastaTest, ScoreHandAddsBothHandsAndPostsTheEndOfHandEvent)
{
    Meld(0, KING, "KC KC KD");
    R().hasInitialMeld[0] = 1;
    // Seat 0 is out, so partnership 0 gets 30 for the kings, loses 5 for the 5C of seat 2 and
    // gains 200: 225.
    Hand(0, "");
    Hand(1, "4C");
    Hand(2, "5C");
    Hand(3, "");
    Hand(3, "6C");
    state->ScoreHand();
    EXPECT_EQ(R().score[0], 30 - 5 + 200);
    EXPECT_EQ(R().score[1], -10);
    EXPECT_EQ(R().talkSeat, 0);
    EXPECT_EQ(R().talkEvent, 10);
    // Seat 0 holds a card again, so nobody is out, and the high score of partnership 1 alone makes
    // the event 11.
    Hand(0, "4D");
    R().score[1] = 5010;
    state->ScoreHand();
    EXPECT_EQ(R().talkEvent, 11);
}

}  // namespace

TEST_F(CanastaTest, HandScoreItemsAreTheStandingsRows)
{
    struct ItemsCase {
        const char* name;
        std::function<void(CanastaTest&)> setUp;
        int partnership;
        // The order is melds, cards in hand, mixed canastas, natural canastas, red threes, going
        // out. Losses are stored as negative numbers.
        CanastaHandScoreItems items;
    };
    const std::vector<ItemsCase> cases = {
        {"out concealed with a black three", [](CanastaTest& t) {
             t.Meld(0, KING, "KC KC KD KD KH KH KS");
             t.Meld(0, 2, "3C 3S 3S");
             t.Meld(0, 3, "3D");
             t.R().hasInitialMeld[0] = 1;
             t.Hand(0, "");
             // The 5D and the joker left with the partner give the -55, although seat 0 went out.
             t.Hand(2, "5D JoC");
             t.Hand(1, "6C");
             t.Hand(3, "6D");
         }, 0, {70 + 15, -55, 0, 500, 100, 200}},
        {"four red threes without an initial meld", [](CanastaTest& t) {
             t.Meld(1, 3, "3D 3D 3H 3H");
             // The mixed canasta keeps its 300 and its 170 card points without the initial meld
             // flag; only the red threes change sign.
             t.Meld(1, ACEHIGH, "AC AD AH 2C JoD AS AS");
             t.Hand(1, "6C");
             t.Hand(3, "6D");
         }, 1, {20 * 5 + 20 + 50, -10, 300, 0, -800, 0}},
        {"the stock ran out: nobody went out", [](CanastaTest& t) {
             t.Hand(0, "4C");
             t.Hand(1, "6C");
             t.Hand(2, "5D");
             t.Hand(3, "6D");
             t.R().handEndedByStock = 1;
         }, 0, {0, -10, 0, 0, 0, 0}},
    };
    for (const ItemsCase& c : cases) {
        state->StartNewHand();
        c.setUp(*this);
        const CanastaHandScoreItems got = state->GetHandScoreItems(c.partnership);
        EXPECT_EQ(got.melds, c.items.melds) << c.name;
        EXPECT_EQ(got.hand, c.items.hand) << c.name;
        EXPECT_EQ(got.mixedCanastas, c.items.mixedCanastas) << c.name;
        EXPECT_EQ(got.naturalCanastas, c.items.naturalCanastas) << c.name;
        EXPECT_EQ(got.redThrees, c.items.redThrees) << c.name;
        EXPECT_EQ(got.goingOut, c.items.goingOut) << c.name;
        // The items must add up to GetHandScore, so the two ways of reading a hand cannot drift
        // apart.
        EXPECT_EQ(got.melds + got.hand + got.mixedCanastas + got.naturalCanastas + got.redThrees + got.goingOut,
                  state->GetHandScore(c.partnership))
            << c.name;
    }
}
