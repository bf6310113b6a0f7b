// The headless table: the context the rules ask and the host a flow drives, as the simulators and
// rules tests use them.
#include "card/HeadlessTable.h"
#include "card/TableContext.h"
#include "base/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// A flow that passes its own step count as the wait, so the host sees waits of 1, 2, 3 and 4 and
// the fifth step asks for nothing.
class CountingFlow : public TableFlow {
public:
    explicit CountingFlow(TableHost& host) : m_host(host) {}
    // Asks to be called again until the fifth step, then waits.
    void NextAction() override
    {
        // The count goes up before the test, so the fifth call makes it 5 and returns without a
        // Resume, leaving the host nothing to run.
        if (++steps < 5)
            m_host.Resume(steps);
    }
    int steps = 0;

private:
    // Held by reference, so the host has to outlive the flow; the test declares the host first.
    TableHost& m_host;
};

// Records what the host's scripts apply to the game, so a test can tell that a deal or a play took
// effect and with which seat and card.
class DealingHost : public HeadlessTableHost {
public:
    using HeadlessTableHost::HeadlessTableHost;
    int deals = 0;
    int lastSeat = -1;
    CardCode lastCard = EMPTY_CARD;

protected:
    void DealHands() override { ++deals; }
    void ApplyPlay(int seat, CardCode card) override
    {
        lastSeat = seat;
        lastCard = card;
    }
};

TEST(TableContext, InstalledWhileItLivesAndNestedContextsRestore)
{
    // With no context installed a default one answers: seats are empty and there is no settings
    // block. The same answers at the end show that destroying the outer context brings the default
    // back.
    EXPECT_TRUE(GetTableContext().IsPlayerEmpty(0));
    {
        HeadlessTableContext outer(7, 4, 1);
        EXPECT_EQ(&GetTableContext(), &outer);
        {
            HeadlessTableContext inner(7, 4);
            EXPECT_EQ(&GetTableContext(), &inner);
        }
        EXPECT_EQ(&GetTableContext(), &outer);
    }
    EXPECT_TRUE(GetTableContext().IsPlayerEmpty(0));
    EXPECT_EQ(GetTableContext().GetGameSpecificSettings(7), nullptr);
}

TEST(TableContext, SeatsNamesAndSettingsBlock)
{
    // The first argument is the game whose settings block this context owns up to. Asking for game
    // 3 gives the block, while asking for game 4 gives null.
    HeadlessTableContext table(3, 16, 1);
    table.seats[0] = HeadlessSeat::Human;
    EXPECT_TRUE(table.IsPlayerHuman(0));
    EXPECT_FALSE(table.IsPlayerAI(0));
    EXPECT_TRUE(table.IsPlayerAI(1));
    EXPECT_TRUE(table.IsPlayerEmpty(4));
    EXPECT_STREQ(table.GetPlayerName(2), "North");
    EXPECT_STREQ(table.GetPlayerName(5), "");
    EXPECT_EQ(table.GetGameSpecificSettings(3), table.Settings());
    EXPECT_EQ(table.GetGameSpecificSettings(4), nullptr);
    table.SaveLoggedInPlayer();
    EXPECT_EQ(table.saves, 1);
}

TEST(TableContext, RandomComputerSeatIsAComputerOrNone)
{
    HeadlessTableContext table(0, 0, 5);
    table.seats[0] = HeadlessSeat::Human;
    table.seats[2] = HeadlessSeat::Human;
    // The choice is random, so it is repeated; with seats 0 and 2 human, only 1 and 3 may come up.
    for (int i = 0; i < 200; ++i) {
        int seat = table.PickRandomComputerSeat();
        EXPECT_TRUE(seat == 1 || seat == 3) << seat;
    }
    table.forcedComputerSeat = 3;
    EXPECT_EQ(table.PickRandomComputerSeat(), 3);
    table.forcedComputerSeat = -1;
    table.seats[1] = table.seats[3] = HeadlessSeat::Human;
    EXPECT_EQ(table.PickRandomComputerSeat(), -1);
}

TEST(TableContext, PlayDelaysFollowThePlaySpeed)
{
    HeadlessTableContext table(0, 0);
    // Speed -1 means no wait, even in modes 2 and 3, whereas speed 0 still waits 45 in mode 3. The
    // pair of mode 1 rows marks where its delay goes from 0 to 1, between speeds 4 and 5.
    struct Case {
        int speed, mode, delay;
    } cases[] = {{-1, 2, 0}, {-1, 3, 0}, {0, 3, 45}, {5, 1, 1}, {4, 1, 0}, {5, 2, 50}, {5, 3, 75}, {5, 0, 5}};
    for (const Case& c : cases) {
        table.playSpeed = c.speed;
        EXPECT_EQ(table.GetPlayDelay(c.mode), c.delay) << c.speed << " " << c.mode;
    }
}

TEST(TableContext, ReplayFlagIsTheHostsWhenOneIsSet)
{
    HeadlessTableContext table(0, 0);
    DealingHost host;
    table.replaying = true;
    EXPECT_TRUE(table.IsReplaying());
    // From here the context's own flag is ignored: it is still true, yet the answer turns false
    // because the host is not replaying.
    table.host = &host;
    EXPECT_FALSE(table.IsReplaying());
    host.SetReplaying(true);
    EXPECT_TRUE(table.IsReplaying());
}

TEST(HeadlessTableHost, ScriptsEndAtOnceAndTheFlowRunsUntilItWaits)
{
    DealingHost host;
    CountingFlow flow(host);
    host.SetFlow(&flow);
    EXPECT_FALSE(host.Step());  // nothing asked yet
    // The script deals before it returns, with no animation to wait for. The scripts also leave a
    // step pending, without which Run below would have nothing to start from.
    host.RunDealScript();
    EXPECT_EQ(host.deals, 1);
    host.RunPlayCardScript(2, MakeCard(12, SPADES));
    EXPECT_EQ(host.lastSeat, 2);
    EXPECT_EQ(host.lastCard, MakeCard(12, SPADES));
    // Run returns the number of steps taken. The flow stops by itself after 5, so the limit of 100
    // is not reached.
    EXPECT_EQ(host.Run(100), 5);
    EXPECT_EQ(flow.steps, 5);
    // The fourth step made the last request, so its wait of 4 is the one remembered.
    EXPECT_EQ(host.lastWait, 4);
    EXPECT_FALSE(host.pending);
}

TEST(HeadlessTableHost, StandingsRemarksAndQuestions)
{
    DealingHost host;
    // Open standings hold the game up: nothing is pending until they are closed, and closing them
    // asks for the next step.
    host.ShowStandings();
    EXPECT_TRUE(host.standingsOpen);
    EXPECT_FALSE(host.pending);
    host.CloseStandings();
    EXPECT_FALSE(host.standingsOpen);
    EXPECT_TRUE(host.pending);
    SpeechRequest remark;
    remark.seat = 3;
    host.SpeakRemark(remark, 30);
    ASSERT_EQ(host.spoken.size(), 1u);
    EXPECT_EQ(host.spoken[0].seat, 3);
    EXPECT_EQ(host.lastWait, 30);
    EXPECT_EQ(host.DoMessageBox("claim?", "", MB_YESNO), IDYES);
    // The preset answer applies to yes/no boxes only; the plain box below still returns IDOK while
    // this is IDNO. All three boxes are counted.
    host.yesNoAnswer = IDNO;
    EXPECT_EQ(host.DoMessageBox("claim?", "", MB_YESNO), IDNO);
    EXPECT_EQ(host.DoMessageBox("note", "", MB_OK), IDOK);
    EXPECT_EQ(host.messageBoxes, 3);
    host.ShowBidPanel(1);
    EXPECT_EQ(host.bidPanelSeat, 1);
    host.HideBidPanel();
    // A seat of -1 means that no bid panel is up.
    EXPECT_EQ(host.bidPanelSeat, -1);
}

}  // namespace
