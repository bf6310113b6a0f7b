// A whole game of Hearts through the room, South played by scripted clicks and drops.
#include "HeartsTableSupport.h"

namespace {

class HeartsTableGame : public HeartsTable {};

TEST_F(HeartsTableGame, AWholeGamePlaysToTheEndWithStandingsAfterEveryHand)
{
    Enter(0);
    const i32 gamesBefore = Options().gamesPlayed;
    std::vector<std::array<int, 4>> standings;
    bool shownThisHand = false;
    auto done = [&] {
        if (StandingsOpen() && !shownThisHand) {
            shownThisHand = true;
            standings.push_back({Record().seats[0].score, Record().seats[1].score, Record().seats[2].score,
                                 Record().seats[3].score});
        }
        if (!StandingsOpen())
            shownThisHand = false;
        return Options().gamesPlayed == gamesBefore + 1;
    };
    ASSERT_TRUE(PlayUntil(done, 200000)) << "hand " << Record().handNumber;
    ASSERT_FALSE(standings.empty());
    int highest = 0;
    for (int s : standings.back())
        highest = std::max(highest, s);
    EXPECT_GE(highest, 100);
    EXPECT_EQ(Asserts("false"), 0);
}

}  // namespace
