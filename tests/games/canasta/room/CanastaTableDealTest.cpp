// The deal at the Canasta table with the play delays at 0 and the sounds off: eleven cards a
// seat, the dealer's last in every pass, 64 left for the stock; a move is applied on the next
// tick without a flight; and the hand plays on to its standings.
#include "CanastaRoomTestSupport.h"

#include <vector>

TEST_F(CanastaRoomTest, ElevenCardsASeatDealerLastAndTheMovesAtOnceWithTheSoundsOff)
{
    MakeShell();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->soundOn = 0;
    EnterCanasta();
    std::vector<int> order;
    int counts[CANASTA_SEATS] = {};
    int stockAfterDeal = -1;
    ASSERT_TRUE(RunUntil([&] {
        int total = 0;
        for (int seat = 0; seat < CANASTA_SEATS && stockAfterDeal == -1; ++seat) {
            const int n = S().CountHand(seat);
            for (; counts[seat] < n; ++counts[seat])
                order.push_back(seat);
            total += n;
        }
        if (total == 4 * 11 && stockAfterDeal == -1)
            stockAfterDeal = S().GetStockCount();
        return SouthToMove();
    }));
    ASSERT_EQ(order.size(), 44u);
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], static_cast<int>((R().dealer + 1 + i) % CANASTA_SEATS)) << "card " << i;
    EXPECT_EQ(stockAfterDeal, 64);

    // The draw is in the hand at the next tick: no card flies.
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && S().Seat(0).hasDrawn == 0; }));
    const int before = S().CountHand(0);
    ClickStock();
    Tick();
    Tick();
    EXPECT_EQ(S().CountHand(0), before + 1);
    EXPECT_EQ(S().Seat(0).hasDrawn, 1);

    // The hand plays on to its standings, the computers' moves as fast.
    Moves moves;
    for (int step = 0; step < 100000 && !StandingsOpen(); ++step) {
        if (SouthToMove())
            SouthMoves(moves);
        Tick();
    }
    EXPECT_TRUE(StandingsOpen());
    EXPECT_GT(moves.discards, 0);
}
