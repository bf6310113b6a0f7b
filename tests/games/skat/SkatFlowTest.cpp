// The game flow on the headless table: whole games with three computer players, and the flow's
// steps as stage traces for the auction, the skat, the contract, play and the end of a hand.
#include "SkatTestSupport.h"

#include "games/skat/SkatAI.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatHeadless.h"

namespace {

class SkatFlowTest : public SkatTest {
public:
    void SetUp() override
    {
        SkatTest::SetUp();
        skatState = &state;
        skatAI = &ai;
        skatGame = &game;
        host.SetGame(&game);
        context.host = &host;
        context.pickSeats = 4;
    }
    void TearDown() override
    {
        skatState = nullptr;
        skatAI = nullptr;
        skatGame = nullptr;
        SkatTest::TearDown();
    }
    void AllComputers() { context.seats[0] = HeadlessSeat::Computer; }

    // Steps until the flow waits; the stage after each step.
    std::vector<i32> Run(int maxSteps = 10000)
    {
        std::vector<i32> stages;
        for (int i = 0; i < maxSteps && host.Step(); ++i)
            stages.push_back(state.GetGameStage());
        return stages;
    }

    SkatHeadlessHost host;
    SkatAI ai;
    SkatGame game{host, ai};
};

TEST_F(SkatFlowTest, ComputerPlayersFinishWholeGames)
{
    AllComputers();
    game.Init();
    game.NewGame();
    int games = 0, hands = 0;
    while (games < 3) {
        Run();
        ASSERT_EQ(host.dialog, SkatDialog::Score) << "the flow waits only on the score sheet";
        ++hands;
        if (state.GetGameStage() == SKAT_GS_GAME_OVER) {
            ++games;
            game.NewGame();
        } else {
            game.NextHand();
        }
        ASSERT_LT(hands, 200);
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace
