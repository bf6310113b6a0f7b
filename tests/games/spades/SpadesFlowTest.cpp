// The game flow driven step by step, as the room script drives it.
#include "SpadesTestSupport.h"
#include "base/MessageBox.h"

#include <algorithm>
#include <string>

namespace {

// Steps the flow until a chosen condition holds, then checks the record, the table's log and the
// wait last asked for. The table holds one pending action: Step() runs it, and returns false once
// the flow waits for a human. The game, the table and the tests share one state, so a test may set
// a position directly and let NextAction() or Resume() carry on from there. Open standings hold
// the flow until CloseStandings().
class SpadesFlow : public SpadesTable {
public:
    void SetUp() override
    {
        SpadesTable::SetUp();
        // The fixed seed repeats the same deals and choices on each run, so a test that runs to a
        // given trick reaches the same position.
        context.Seed(4242);
    }
    bool Logged(const std::string& entry) const
    {
        return std::find(table.log.begin(), table.log.end(), entry) != table.log.end();
    }
    // Steps the flow (closing the standings) until the condition holds.
    template <typename Done>
    bool RunUntil(Done done, int limit = 20000)
    {
        // The condition is tested before each step, so one that already holds moves nothing and
        // the flow stops exactly where it first becomes true. Closing the standings uses up a turn
        // of the limit too; reaching the limit counts as failure.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (table.standingsOpen)
                table.CloseStandings();
            else if (!table.Step())
                return done();
        }
        return false;
    }
    std::vector<u8> Bytes() const
    {
        // Comparing the written form lets one EXPECT_EQ cover everything WriteSpadesRecord stores.
        std::vector<u8> bytes(SPADES_RECORD_SIZE);
        WriteSpadesRecord(state.GetRecord(), bytes.data());
        return bytes;
    }
    // South leads trick 6 holding nothing but winning spades.
    void SouthCanClaim(bool human)
    {
        Human(0, human);
        SuitPerSeat(5);
        // SuitPerSeat leaves the spades and the lead with East, so both the hand and the leader
        // have to move to South. The ASSERT below leaves only this helper; a test calling it still
        // runs on.
        std::swap(R().players[0].hand, R().players[3].hand);
        R().leader = 0;
        ASSERT_TRUE(state.CanClaim(0));
    }
};

} // namespace

TEST_F(SpadesFlow, AComputerBidsAndPlaysOnItsSecondCall)
{
    context.playSpeed = 3;
    game.StartNewGame();
    EXPECT_EQ(R().trickNumber, 1);
    ASSERT_TRUE(table.Step()); // the deal ended: first call for the first bidder
    const int dealer = R().dealer;
    // The dealer bids first. This first call only marks the seat and waits; the bid is made by the
    // next one.
    EXPECT_EQ(R().seatToAct, dealer);
    EXPECT_EQ(state.GetBid(dealer), -1);
    EXPECT_EQ(table.lastWait, 30);
    ASSERT_TRUE(table.Step());
    EXPECT_NE(state.GetBid(dealer), -1);
    // Guards the index below: size() is unsigned, so size() - 2 would wrap on a shorter log.
    ASSERT_GE(table.log.size(), 2u);
    EXPECT_EQ(table.log[table.log.size() - 2].rfind("speak ", 0), 0u); // the bid is announced
    EXPECT_EQ(table.lastWait, 30);
    RunUntil([&] { return state.IsBiddingOver(); });
    // The leader's first call only waits.
    ASSERT_TRUE(table.Step());
    const int leader = R().leader;
    EXPECT_EQ(state.GetPlayerCardPlayed(leader), EMPTY_CARD);
    EXPECT_EQ(table.lastWait, 30);
    ASSERT_TRUE(table.Step());
    EXPECT_NE(state.GetPlayerCardPlayed(leader), EMPTY_CARD);

    context.playSpeed = 0;
    // The speed is read anew for each step: 3 gave waits of 30, and 0 gives none from the very
    // next one.
    ASSERT_TRUE(table.Step());
    EXPECT_EQ(table.lastWait, 0);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesFlow, AHumanBidsThroughTheBidPanel)
{
    Human(0);
    game.StartNewGame();
    RunUntil([&] { return state.GetCurrentBidder() == 0; });
    ASSERT_TRUE(table.Step());
    // The step before opened the panel and left nothing pending; SetBid below is what sets the
    // flow going again.
    EXPECT_FALSE(table.Step()); // the flow waits for the human
    EXPECT_EQ(table.bidPanelSeat, 0);
    EXPECT_EQ(R().seatToAct, 0);
    game.SetBid(0, 4, true);
    EXPECT_TRUE(table.pending);
    EXPECT_EQ(state.GetBid(0), 4);
    EXPECT_FALSE(state.IsBlind(0));
}

TEST_F(SpadesFlow, AHumanMayDeclineTheClaimWhichIsNotOfferedAgain)
{
    SouthCanClaim(true);
    table.yesNoAnswer = IDNO;
    game.NextAction();
    EXPECT_EQ(table.messageBoxes, 1);
    EXPECT_EQ(R().claimOffered, 1);
    EXPECT_EQ(R().trickNumber, 6);
    EXPECT_FALSE(table.pending); // South plays on through the table
    game.StartPlayCard(0, Card("7S"));
    // The others hold no spades, so the seven wins and South leads trick 7. Waiting for nothing
    // pending as well ensures that the flow has come to rest at South's turn before NextAction is
    // called by hand.
    RunUntil([&] { return R().trickNumber == 7 && !table.pending; });
    EXPECT_EQ(R().leader, 0);
    EXPECT_TRUE(state.CanClaim(0));
    game.NextAction();
    // The claim is still possible, so only the claimOffered mark keeps the count at 1.
    EXPECT_EQ(table.messageBoxes, 1);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesFlow, AnAcceptedClaimPlaysOutAndTheHandIsScoredFirst)
{
    SouthCanClaim(true);
    game.NextAction();
    EXPECT_EQ(R().trickNumber, SPADES_HAND_OVER);
    EXPECT_EQ(table.lastWait, 300);
    // Emptied so that the size check below counts the entries of the next two steps alone.
    table.log.clear();
    // Scoring, then the remark (or a plain resume), then the standings.
    ASSERT_TRUE(table.Step());
    EXPECT_EQ(R().scoringStep, 1);
    EXPECT_NE(R().teamScore[0], 0);
    EXPECT_FALSE(table.standingsOpen);
    ASSERT_TRUE(table.Step());
    EXPECT_TRUE(table.standingsOpen);
    ASSERT_EQ(table.log.size(), 2u);
    EXPECT_EQ(table.log.back(), "standings");
}

TEST_F(SpadesFlow, AComputerClaimIsAnnounced)
{
    SuitPerSeat(8);
    game.NextAction();
    EXPECT_TRUE(Logged("message"));
    EXPECT_EQ(R().trickNumber, SPADES_HAND_OVER);
    EXPECT_EQ(table.lastWait, 300);
    // Eight tricks already won plus the five claimed.
    EXPECT_EQ(state.GetTricksWon(3), 13);
}

TEST_F(SpadesFlow, TheSecondGameOfASessionStartsAtHandOne)
{
    SetSpadesSetting(context.Settings(), SPADES_PLAY_TO, 250);
    game.StartNewGame();
    EXPECT_EQ(R().handNumber, 1u);
    // gamesStarted reaches 2 while trickNumber is still 0, so trick 1 is awaited too: by then the
    // new hand is dealt.
    EXPECT_TRUE(RunUntil([&] { return R().gamesStarted == 2 && R().trickNumber == 1; }));
    EXPECT_EQ(R().handNumber, 1u);
    EXPECT_EQ(R().teamScore[0], 0);
    EXPECT_TRUE(state.CanDiscardGame());
    EXPECT_EQ(state.GetGamesPlayed(), 1);
    // Every hand showed the standings once.
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesFlow, AWonGameIsCelebratedBeforeTheStandings)
{
    SuitPerSeat(8);
    R().trickNumber = SPADES_HAND_OVER;
    // Marks the hand as already scored, so the totals set below stand as the final ones.
    R().scoringStep = 1;
    state.SetTeamScore(0, 530, 2);
    state.SetTeamScore(1, 300, 2);
    game.NextAction();
    EXPECT_EQ(table.log, std::vector<std::string>({"celebration", "resume 0"}));
    EXPECT_EQ(state.GetGamesPlayed(), 1);
    EXPECT_EQ(state.GetGamesWon(), 1);
    ASSERT_TRUE(table.Step());
    EXPECT_TRUE(table.standingsOpen);
    table.CloseStandings();
    const u32 started = R().gamesStarted;
    ASSERT_TRUE(table.Step());
    EXPECT_EQ(R().gamesStarted, started + 1);
    EXPECT_EQ(R().handNumber, 1u);
    EXPECT_EQ(R().teamScore[0], 0);
    EXPECT_EQ(R().trickNumber, 0);
}

TEST_F(SpadesFlow, AReplayedGameEndIsNeitherCountedNorCelebrated)
{
    SuitPerSeat(8);
    R().trickNumber = SPADES_HAND_OVER;
    R().scoringStep = 1;
    state.SetTeamScore(0, 530, 2);
    // With a finished game set up as in the test above, this flag alone makes the flow go straight
    // to the standings.
    table.replaying = true;
    game.NextAction();
    EXPECT_EQ(table.log, std::vector<std::string>({"standings"}));
    EXPECT_EQ(state.GetGamesPlayed(), 0);
    EXPECT_EQ(context.saves, 0);
}

TEST_F(SpadesFlow, ARestoredGameResumesAtTheRunningStep)
{
    game.StartNewGame();
    // Stop where the remark on a complete trick was asked but the trick not yet swept.
    ASSERT_TRUE(RunUntil([&] { return R().trickNumber == 3 && R().trickTalkStep && !R().sweepStep; }));
    std::vector<u8> block(SPADES_SAVE_BLOCK_SIZE);
    WriteSpadesSaveBlock(state.GetRecord(), state.GetHandStart(), block.data());
    const i32 seed = 99;
    // Both runs are seeded alike at the same point; otherwise the computer players could choose
    // differently and the final records would not match.
    context.Seed(seed);
    table.Resume(0);
    RunUntil([&] { return R().trickNumber == 8; });
    const std::vector<u8> original = Bytes();

    // Another state restored from the block, the same random numbers.
    SpadesState restored;
    // The game works through this pointer, so from here on it plays on the restored state. Bytes()
    // still reads the fixture's own state, which is why the record is written out separately
    // below.
    spadesState = &restored;
    SpadesRecord current{}, handStart{};
    const char* error = nullptr;
    ASSERT_TRUE(ReadSpadesSaveBlock(block.data(), &current, &handStart, &error)) << error;
    restored.SetRecords(current, handStart);
    context.Seed(seed);
    table.Resume(0);
    // A repeated remark would show up as an additional or different entry from this one step.
    table.log.clear();
    ASSERT_TRUE(table.Step());
    // The first step sweeps the trick; no second remark is asked for.
    EXPECT_NE(restored.GetRecord().tricks[2].leader, -1);
    EXPECT_EQ(table.log, std::vector<std::string>({"resume 0"}));
    RunUntil([&] { return restored.GetRecord().trickNumber == 8; });
    std::vector<u8> again(SPADES_RECORD_SIZE);
    WriteSpadesRecord(restored.GetRecord(), again.data());
    EXPECT_EQ(again, original);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesFlow, ReplayFromATrickAndItsEndRestoreTheRecord)
{
    game.StartNewGame();
    // A claim may come from trick 6 on and would end the hand before trick 7 is reached.
    SetSpadesSetting(context.Settings(), SPADES_CLAIMS_ALLOWED, 0);
    ASSERT_TRUE(RunUntil([&] { return R().trickNumber == 7 && state.GetNextToPlay() == R().leader; }));
    const std::vector<u8> before = Bytes();
    // A copy, since the replay rewrites the record that R() refers to.
    const SpadesRecord played = R();

    state.ReplayFromTrick(4, false);
    EXPECT_EQ(R().trickNumber, 4);
    EXPECT_EQ(R().leader, played.tricks[3].leader);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(R().players[seat].bid, played.players[seat].bid);
        // The hand holds the cards of tricks 4 and later.
        int held = 0;
        // Empty places in a hand are zero and follow the cards, so the count stops at the first
        // one. Three tricks stay played, which leaves 13 - 3 = 10 cards.
        while (held < 13 && R().players[seat].hand[held])
            ++held;
        EXPECT_EQ(held, 10);
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(R().tricks[t].cards[seat], played.tricks[t].cards[seat]);
        // Index 3 is trick 4, the first to be played again; a leader of -1 marks a trick not yet
        // completed.
        EXPECT_EQ(R().tricks[3].leader, -1);
    }
    state.EndReplay();
    EXPECT_EQ(Bytes(), before);

    // With true the bidding is taken back as well: no bids, all seats blind again and the dealer
    // to bid. With false, as further below, the bids stay and only the play restarts.
    state.ReplayFromTrick(1, true);
    for (const SpadesPlayerRecord& p : R().players) {
        EXPECT_EQ(p.bid, -1);
        EXPECT_EQ(p.blind, 1);
    }
    EXPECT_EQ(state.GetCurrentBidder(), R().dealer);
    state.EndReplay();
    EXPECT_EQ(Bytes(), before);

    state.ReplayFromTrick(1, false);
    EXPECT_TRUE(state.IsBiddingOver());
    EXPECT_EQ(state.GetNextToPlay(), played.tricks[0].leader);
    state.EndReplay();
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SpadesFlow, AReplayedHandMovesNoStatistic)
{
    Human(0, false);
    game.StartNewGame();
    ASSERT_TRUE(RunUntil([&] { return table.standingsOpen; }));
    // Taken once the hand is scored, so whatever the real hand changed is already in the copy.
    const std::vector<u8> settings = context.settings;
    const int saves = context.saves;
    // Replay the whole hand with a new bidding, South bidding nil.
    table.standingsOpen = false;
    table.replaying = true;
    state.ReplayFromTrick(1, true);
    table.Resume(0);
    ASSERT_TRUE(RunUntil([&] { return state.GetCurrentBidder() == 0; }));
    game.SetBid(0, 0, true);
    ASSERT_TRUE(RunUntil([&] { return table.standingsOpen; }));
    // Shows that the replayed hand did get scored, so the unchanged settings and save count below
    // are not due to scoring having been left out.
    EXPECT_EQ(R().scoringStep, 1);
    EXPECT_EQ(context.settings, settings);
    EXPECT_EQ(context.saves, saves);
    state.EndReplay();
    table.replaying = false;
}
