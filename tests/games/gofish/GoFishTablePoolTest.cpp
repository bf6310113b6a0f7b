// The table's card pool over twenty whole games on the real display at play speed 0, in four runs
// of five games from their own seeds: no card actor is made after the table's Init but the
// deal's and the refills' own flying card, and no pool index past the 52 cards is ever taken.
#include "GoFishTableSupport.h"

namespace {

constexpr int kGamesPerRun = 5;

class GoFishTablePool : public GoFishTableTest, public ::testing::WithParamInterface<i32> {
protected:
    GoFishTablePool() : GoFishTableTest("SkipMovie=1\n", GetParam()) {}
};

TEST_P(GoFishTablePool, WholeGamesMakeNoCardButTheFlyingOnesAndStayInsideThePool)
{
    MakeGoFishShell(0, false);
    EnterGoFish();
    // The pauses are skipped; every move still runs its scripts' states and frames.
    fastForward = true;
    const long madeAtInit = GoFishCardDisplay::made;
    const long flyingAtInit = GoFishMoveScript::flyingCards;
    int games = 0, asks = 0;
    while (games < kGamesPerRun) {
        const Turn turn = WaitForSouth();
        ASSERT_NE(turn, Turn::Timeout) << "game " << games + 1 << " stage " << Stage();
        switch (turn) {
        case Turn::Standings:
            ++games;
            EXPECT_EQ(S().GetBooks(0) + S().GetBooks(1) + S().GetBooks(2) + S().GetBooks(3), 13);
            Click(D().GetStandings()->GetOkButton());
            break;
        case Turn::Ask: {
            int seat = 1 + asks % 3;
            while (S().GetPlayerHandSize(seat) == 0)
                seat = seat % 3 + 1;
            AskByClicks(seat, asks % S().GetPlayerHandSize(0), asks % 2 == 1, asks % 3 == 0);
            ++asks;
            break;
        }
        case Turn::Fish:
            ASSERT_TRUE(ClickAFish());
            break;
        case Turn::Bottle:
            PressFeature(D().GetPlayer(0)->GetBottle(), false, -1, -1);
            break;
        case Turn::Timeout:
            break;
        }
        Step();
    }
    const long flying = GoFishMoveScript::flyingCards - flyingAtInit;
    EXPECT_EQ(GoFishCardDisplay::made - madeAtInit, flying);
    EXPECT_GE(flying, kGamesPerRun);  // a deal each at least
    EXPECT_LT(D().GetHighestPoolIndex(), GoFishDisplay::kPoolSize);
    EXPECT_GE(D().GetHighestPoolIndex(), 20);
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
    std::printf("%d games, %d questions by South, %ld flying cards, highest pool index %d\n", games, asks, flying,
                D().GetHighestPoolIndex());
}

INSTANTIATE_TEST_SUITE_P(FourSeeds, GoFishTablePool, ::testing::Values(11, 22, 33, 44));

} // namespace
