// Whole games of Pitch through the room: South bids in the bid dialog and plays by clicks and
// drops, the computer seats by the program itself.
#include "PitchTableSupport.h"

#include <array>
#include <vector>

namespace {

class PitchTableGame : public PitchTable {};

TEST_F(PitchTableGame, AWholeGamePlaysToTheEndWithStandingsAfterEveryHand)
{
    Enter(0);
    const i32 playedBefore = Options().gamesPlayed;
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
    EXPECT_EQ(Options().gamesWon, playedBefore == 0 && winner == 0 ? 1 : Options().gamesWon);
    // The standings of the last hand come up, and a new game only after they close.
    ASSERT_TRUE(RunUntil([] { return StandingsOpen(); }, 2000));
    const i32 games = Record().gamesStarted;
    Ticks(30);
    EXPECT_EQ(Record().gamesStarted, games);
    Key(13);
    ASSERT_TRUE(RunUntil([&] { return Record().gamesStarted == games + 1; }, 200));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
