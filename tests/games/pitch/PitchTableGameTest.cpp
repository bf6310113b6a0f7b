// Whole games of Pitch through the room: South bids in the bid dialog and plays by clicks and
// drops, the computer seats by the program itself.
#include "PitchTableSupport.h"

#include "support/OwnHandCoverage.h"

#include <array>
#include <vector>

namespace {

class PitchTableGame : public PitchTable {};

TEST_F(PitchTableGame, AWholeGamePlaysToTheEndWithStandingsAfterEveryHand)
{
    Enter(0);
    const i32 playedBefore = Options().gamesPlayed;
    const i32 wonBefore = Options().gamesWon;
    i32 hands = 0;
    bool shownThisHand = false;
    bool bidDialogSeen = false;
    auto done = [&] {
        bidDialogSeen = bidDialogSeen || BidDialogOpen();
        if (StandingsOpen() && !shownThisHand) {
            shownThisHand = true;
            ++hands;
            EXPECT_TRUE(pitchState->IsHandOver());
        }
        if (!StandingsOpen())
            shownThisHand = false;
        return Options().gamesPlayed == playedBefore + 1;
    };
    ASSERT_TRUE(PlayUntil(done, 60000)) << "hand " << Record().handNumber;
    EXPECT_TRUE(bidDialogSeen);
    EXPECT_GE(hands, 1);
    const int winner = pitchState->GetGameWinner();
    ASSERT_NE(winner, -1);
    EXPECT_GE(pitchState->GetScore(winner), 11);
    EXPECT_EQ(Options().gamesWon, wonBefore + (winner == 0 ? 1 : 0));
    // The standings of the last hand come up, and a new game only after they close.
    ASSERT_TRUE(RunUntil([] { return StandingsOpen(); }, 2000));
    const i32 games = Record().gamesStarted;
    Ticks(30);
    EXPECT_EQ(Record().gamesStarted, games);
    Key(13);
    ASSERT_TRUE(RunUntil([&] { return Record().gamesStarted == games + 1; }, 200));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

// At a play speed of 4 or less no card flies in the deal: one card arrives every two ticks, and
// 24 in all.
TEST_F(PitchTableGame, TheDealHandsOutTwoPacketsOfThreeOneCardEveryTwoTicks)
{
    Enter(3);
    auto dealt = [] {
        int n = 0;
        for (int s = 0; s < 4; ++s)
            n += pitchState->CountCardsInHand(s);
        return n;
    };
    ASSERT_TRUE(RunUntil([&] { return dealt() == 1; }, 400));
    const int firstSeat = (pitchState->GetDealer() + 1) % 4;
    EXPECT_EQ(pitchState->CountCardsInHand(firstSeat), 1);
    std::vector<int> receivers = {firstSeat};
    u32 last = Now();
    while (dealt() < 24) {
        int before[4];
        for (int s = 0; s < 4; ++s)
            before[s] = pitchState->CountCardsInHand(s);
        Tick();
        for (int s = 0; s < 4; ++s)
            if (pitchState->CountCardsInHand(s) != before[s]) {
                receivers.push_back(s);
                EXPECT_EQ(Now() - last, 2u);
                last = Now();
            }
        ASSERT_LE(Now(), last + 3);
    }
    // The packets: three to each seat from the dealer's left, twice round.
    ASSERT_EQ(receivers.size(), 24u);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(receivers[i], (firstSeat + i / 3) % 4) << i;
    EXPECT_EQ(Record().trickNumber, 1);
}

// From the full hand at the bid to the last card, no pixel of South's hand lies under the figure,
// its plate, the bid box or anything else the table draws.
TEST_F(PitchTableGame, SouthsHandShowsWholeAtEveryHandSizeDownToTheLastCard)
{
    Enter(0);
    OwnHandSizes sizes;
    const auto& cards = pitchDisplay->players[0]->handCards;
    const std::vector<vekFeature*> hand(std::begin(cards), std::end(cards));
    bool lastTrick = false;
    auto done = [&] {
        const bool bidding = BidDialogOpen() && !shell->GetDialog() && Idle();
        if (bidding || SouthToPlay()) {
            Window()->UpdateAll();
            sizes.Check(bidding ? std::string("the bid") : "trick " + std::to_string(Record().trickNumber), hand,
                        kOwnHandWholeCard);
            if (!bidding && Record().trickNumber == PITCH_HAND_SIZE && !lastTrick) {
                lastTrick = true;
                EXPECT_TRUE(WriteFrame("pitch-last-trick"));
            }
        }
        return StandingsOpen();
    };
    ASSERT_TRUE(PlayUntil(done, 20000, false));
    sizes.ExpectEverySizeSeen(PITCH_HAND_SIZE);
}

}  // namespace
