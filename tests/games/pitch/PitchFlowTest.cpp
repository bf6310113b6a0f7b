// The Pitch flow at the headless table: what it waits for, the pauses it takes, and how a hand
// and a game end.
#include "PitchTestSupport.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchHeadless.h"

namespace {

class PitchFlowTest : public PitchTest {
protected:
    PitchFlowTest() : game(host)
    {
        // The host drives the flow through this pointer, and pitchGame gives other code the same
        // object; both are set before Init runs.
        host.SetFlow(&game);
        pitchGame = &game;
        game.Init();
    }
    // The global is cleared before the members are destroyed, so it never points to a dead game.
    ~PitchFlowTest() override { pitchGame = nullptr; }

    // South's move while the flow waits on it: the first legal bid, else the first legal card.
    void MoveForSouth()
    {
        if (!state.IsBiddingOver()) {
            // Pass comes first, so South bids only when passing is not legal, and then as low as
            // possible.
            for (int bid : {PITCH_PASS, 2, 3, 4, PITCH_SMUDGE})
                if (state.IsLegalBid(bid)) {
                    game.ApplyBid(0, bid);
                    return;
                }
            FAIL() << "no legal bid";
        }
        const CardCode* hand = state.GetHand(0);
        for (int i = 0; i < PITCH_HAND_SIZE && hand[i] != EMPTY_CARD; ++i)
            if (state.IsLegalPlay(0, hand[i], nullptr)) {
                game.StartPlayCard(0, hand[i]);
                return;
            }
        FAIL() << "no legal card";
    }

    // Loaded afresh from the table's settings on each call, so a test sees what the flow has
    // stored there.
    PitchGameSettings Statistics() { return PitchGameSettings::Load(table.Settings()); }

    // Declared before game, whose constructor takes it: members are built in this order and
    // destroyed in reverse.
    PitchHeadlessHost host;
    PitchGame game;
};

TEST_F(PitchFlowTest, AHumanIsWaitedForAtEveryBidAndCardAndTheHandEndsInTheStandings)
{
    table.SetHuman(0, true);
    game.NewGame();
    int bidWaits = 0;
    int playWaits = 0;
    // The limit of 100 moves stops a hand that never reaches the standings.
    while (!host.standingsOpen && bidWaits + playWaits < 100) {
        host.Run(1000);
        if (host.standingsOpen)
            break;
        // Run must have stopped because the flow waits on South, not because it used up its steps.
        ASSERT_FALSE(host.pending);
        ASSERT_EQ(state.GetCurrentPlayer(), 0);
        if (state.IsBiddingOver()) {
            ++playWaits;
        } else {
            ++bidWaits;
            EXPECT_EQ(host.bidPanelSeat, 0);
        }
        MoveForSouth();
    }
    ASSERT_TRUE(host.standingsOpen);
    EXPECT_GE(bidWaits, 1);
    // South plays one card to each trick, so the flow waits once per trick.
    EXPECT_EQ(playWaits, PITCH_NUM_TRICKS);
    EXPECT_EQ(R().handScored, 1);
    EXPECT_EQ(table.saves, 1) << "the hand's statistics are saved once";
    EXPECT_EQ(pitchAsserts, 0) << (pitchAssertExpressions.empty() ? "" : pitchAssertExpressions[0]);

    // OK on the standings: the next hand is dealt and South is waited for again.
    const int hand = R().handNumber;
    host.CloseStandings();
    host.Run(1000);
    EXPECT_FALSE(host.pending);
    EXPECT_FALSE(host.standingsOpen);
    EXPECT_EQ(R().handNumber, hand + 1);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(state.CountCardsInHand(seat), PITCH_HAND_SIZE) << seat;
}

TEST_F(PitchFlowTest, ComputerMovesComeAfterTheThinkingPause)
{
    table.playSpeed = 3;
    game.NewGame();  // the deal
    const int bidder = state.GetNextBidder();
    ASSERT_NE(bidder, -1);
    // The first step only asks for the pause; the second makes the bid and asks for no further
    // wait.
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(host.lastWait, table.GetPlayDelay(2));
    EXPECT_EQ(R().seats[bidder].bid, PITCH_NO_BID) << "the pause comes first";
    ASSERT_TRUE(host.Step());
    EXPECT_NE(R().seats[bidder].bid, PITCH_NO_BID);
    EXPECT_EQ(host.lastWait, 0);
}

TEST_F(PitchFlowTest, AShortGameEndsAfterOneHandWithTheCelebrationAndTheGameCounted)
{
    game.shortGame = 1;
    game.NewGame();
    // No seat is set to human here, so one run carries the whole hand through to the standings.
    host.Run(10000);
    ASSERT_TRUE(host.standingsOpen);
    EXPECT_EQ(R().handNumber, 1);
    EXPECT_EQ(host.celebrations, 1);
    EXPECT_EQ(Statistics().gamesPlayed, 1);
    EXPECT_EQ(table.saves, 2) << "once for the game, once for the hand";

    host.CloseStandings();
    // A single step after the standings starts a new game, so the hand number is 1 again instead
    // of 2.
    host.Run(1);
    EXPECT_EQ(R().gamesStarted, 2);
    EXPECT_EQ(R().handNumber, 1);
}

}  // namespace
