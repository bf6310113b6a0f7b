#include "PinochleFlowSupport.h"

#include <gtest/gtest.h>

// With no computer seat nothing is spoken and every step waits its delay and goes on.
TEST(PinochleTalk, NoComputerNoRemark)
{
    FlowTable table(PGT_TEAMAUCTION);
    for (int seat = 0; seat < 4; ++seat)
        table.context.seats[seat] = HeadlessSeat::Human;
    for (int kind : {PSL_BID, PSL_CHOOSETRUMP, PSL_MELD, PSL_CARDPLAYED, PSL_HANDOVER}) {
        table.host.pending = false;
        table.game.Say(kind, PIN_STATE_NEXT_ACTION, 12, -1);
        EXPECT_TRUE(table.host.pending);
        EXPECT_EQ(table.host.lastWait, 12);
        EXPECT_EQ(table.host.nextState, PIN_STATE_NEXT_ACTION);
    }
    EXPECT_TRUE(table.host.spoken.empty());
}

// A computer's first bid of the auction speaks "I bid"; a raise over another bid speaks the
// raise (or one time in ten "I bid"); speech always cues the script on.
TEST(PinochleTalk, Bids)
{
    FlowTable table(PGT_TEAMAUCTION);
    ASSERT_TRUE(table.RunUntil([&] { return table.game.trickNumber == 1 && table.host.nextState == PIN_STATE_NEXT_ACTION; }));
    const int first = table.game.leader;
    const int second = table.game.GetNextPlayer(first);
    table.choices.bids[first] = {100};
    table.choices.bids[second] = {110};
    ASSERT_TRUE(table.RunUntil([&] { return table.host.spoken.size() == 2; }));
    EXPECT_EQ(table.host.spoken[0].seat, first);
    EXPECT_EQ(table.host.spoken[0].situation, 2329);
    EXPECT_EQ(table.host.spoken[1].seat, second);
    EXPECT_EQ(table.host.spoken[1].situation, 2330);
    EXPECT_EQ(table.host.spoken[1].alternative, 2329);
    EXPECT_DOUBLE_EQ(table.host.spoken[1].alternativeProbability, 0.1);
    EXPECT_TRUE(table.host.pending);
}

// The first trump on a plain lead: once a hand a speaker, only in the first four tricks.
TEST(PinochleTalk, TrumpFirst)
{
    for (int trick : {3, 5}) {
        SCOPED_TRACE(trick);
        FlowTable table(PGT_FOURHANDPINOCHLE);
        for (int seat : {0, 2, 3})
            table.context.seats[seat] = HeadlessSeat::Human;
        table.game.trumpSuit = SPADES;
        table.game.trickNumber = static_cast<i16>(trick);
        table.game.leader = 0;
        table.Give(0, "KC");
        table.Give(1, "AS 10S");
        PlayFromHand(table, 0, "KC");
        PlayFromHand(table, 1, "AS");
        table.game.Say(PSL_CARDPLAYED, PIN_STATE_NEXT_ACTION, 0, -1);
        const bool spoken = !table.host.spoken.empty();
        EXPECT_EQ(spoken, trick == 3);
        if (spoken) {
            EXPECT_EQ(table.host.spoken[0].situation, 2254);
            EXPECT_EQ(table.host.spoken[0].seat, 1);
            table.game.Say(PSL_CARDPLAYED, PIN_STATE_NEXT_ACTION, 0, -1);
            EXPECT_EQ(table.host.spoken.size(), 1u);
        }
    }
}
