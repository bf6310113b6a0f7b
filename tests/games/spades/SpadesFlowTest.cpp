// The game flow driven step by step, as the room script drives it.
#include "SpadesTestSupport.h"

#include "veklib/platform/Random.h"
#include "base/MessageBox.h"

#include <algorithm>
#include <string>

namespace {

// Records what the flow asked of the table, in order.
class RecordingTable : public SpadesHeadlessTable {
public:
    void Resume(int ticks) override
    {
        log.push_back("resume " + std::to_string(ticks));
        SpadesHeadlessTable::Resume(ticks);
    }
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override
    {
        log.push_back("speak " + std::to_string(request.situation));
        SpadesHeadlessTable::SpeakRemark(request, delayTicks);
    }
    void ShowStandings() override
    {
        log.push_back("standings");
        SpadesHeadlessTable::ShowStandings();
    }
    void PlayWinAnimation() override
    {
        log.push_back("celebration");
        SpadesHeadlessTable::PlayWinAnimation();
    }
    int DoMessageBox(const char* text, const char* caption, u32 flags) override
    {
        log.push_back(flags & MB_YESNO ? "question" : "message");
        return SpadesHeadlessTable::DoMessageBox(text, caption, flags);
    }
    std::vector<std::string> log;
};

class SpadesFlow : public SpadesTable {
public:
    void SetUp() override
    {
        SpadesTable::SetUp();
        spadesHost = &recorder;
        app.Seed(4242);
    }
    bool Logged(const std::string& entry) const
    {
        return std::find(recorder.log.begin(), recorder.log.end(), entry) != recorder.log.end();
    }
    // Steps the flow (closing the standings) until the condition holds.
    template <typename Done>
    bool RunUntil(Done done, int limit = 20000)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (recorder.standingsOpen)
                recorder.CloseStandings();
            else if (!recorder.Step())
                return done();
        }
        return false;
    }
    std::vector<u8> Bytes() const
    {
        std::vector<u8> bytes(SPADES_RECORD_SIZE);
        WriteSpadesRecord(state.GetRecord(), bytes.data());
        return bytes;
    }
    // South leads trick 6 holding nothing but winning spades.
    void SouthCanClaim(bool human)
    {
        headlessShell.human[0] = human;
        SuitPerSeat(5);
        std::swap(R().players[0].hand, R().players[3].hand);
        R().leader = 0;
        ASSERT_TRUE(state.CanClaim(0));
    }

    RecordingTable recorder;
};

} // namespace

TEST_F(SpadesFlow, AComputerBidsAndPlaysOnItsSecondCall)
{
    headlessShell.playSpeed = 3;
    game.StartNewGame();
    EXPECT_EQ(R().trickNumber, 1);
    ASSERT_TRUE(recorder.Step()); // the deal ended: first call for the first bidder
    const int dealer = R().dealer;
    EXPECT_EQ(R().seatToAct, dealer);
    EXPECT_EQ(state.GetBid(dealer), -1);
    EXPECT_EQ(recorder.lastWait, 30);
    ASSERT_TRUE(recorder.Step());
    EXPECT_NE(state.GetBid(dealer), -1);
    ASSERT_GE(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[recorder.log.size() - 2].rfind("speak ", 0), 0u); // the bid is announced
    EXPECT_EQ(recorder.lastWait, 30);
    RunUntil([&] { return state.IsBiddingOver(); });
    // The leader's first call only waits.
    ASSERT_TRUE(recorder.Step());
    const int leader = R().leader;
    EXPECT_EQ(state.GetPlayerCardPlayed(leader), EMPTY_CARD);
    EXPECT_EQ(recorder.lastWait, 30);
    ASSERT_TRUE(recorder.Step());
    EXPECT_NE(state.GetPlayerCardPlayed(leader), EMPTY_CARD);

    headlessShell.playSpeed = 0;
    ASSERT_TRUE(recorder.Step());
    EXPECT_EQ(recorder.lastWait, 0);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesFlow, AHumanBidsThroughTheBidPanel)
{
    headlessShell.human[0] = true;
    game.StartNewGame();
    RunUntil([&] { return state.GetCurrentBidder() == 0; });
    ASSERT_TRUE(recorder.Step());
    EXPECT_FALSE(recorder.Step()); // the flow waits for the human
    EXPECT_EQ(recorder.bidPanelSeat, 0);
    EXPECT_EQ(R().seatToAct, 0);
    game.SetBid(0, 4, true);
    EXPECT_TRUE(recorder.pending);
    EXPECT_EQ(state.GetBid(0), 4);
    EXPECT_FALSE(state.IsBlind(0));
}

TEST_F(SpadesFlow, AHumanMayDeclineTheClaimWhichIsNotOfferedAgain)
{
    SouthCanClaim(true);
    recorder.claimAnswer = IDNO;
    game.NextAction();
    EXPECT_EQ(recorder.messageBoxes, 1);
    EXPECT_EQ(R().claimOffered, 1);
    EXPECT_EQ(R().trickNumber, 6);
    EXPECT_FALSE(recorder.pending); // South plays on through the table
    game.StartPlayCard(0, Card("7S"));
    RunUntil([&] { return R().trickNumber == 7 && !recorder.pending; });
    EXPECT_EQ(R().leader, 0);
    EXPECT_TRUE(state.CanClaim(0));
    game.NextAction();
    EXPECT_EQ(recorder.messageBoxes, 1);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesFlow, AnAcceptedClaimPlaysOutAndTheHandIsScoredFirst)
{
    SouthCanClaim(true);
    game.NextAction();
    EXPECT_EQ(R().trickNumber, SPADES_HAND_OVER);
    EXPECT_EQ(recorder.lastWait, 300);
    recorder.log.clear();
    // Scoring, then the remark (or a plain resume), then the standings.
    ASSERT_TRUE(recorder.Step());
    EXPECT_EQ(R().scoringStep, 1);
    EXPECT_NE(R().teamScore[0], 0);
    EXPECT_FALSE(recorder.standingsOpen);
    ASSERT_TRUE(recorder.Step());
    EXPECT_TRUE(recorder.standingsOpen);
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log.back(), "standings");
}

TEST_F(SpadesFlow, AComputerClaimIsAnnounced)
{
    SuitPerSeat(8);
    game.NextAction();
    EXPECT_TRUE(Logged("message"));
    EXPECT_EQ(R().trickNumber, SPADES_HAND_OVER);
    EXPECT_EQ(recorder.lastWait, 300);
    EXPECT_EQ(state.GetTricksWon(3), 13);
}

TEST_F(SpadesFlow, TheSecondGameOfASessionStartsAtHandOne)
{
    SetSpadesSetting(headlessShell.settings, SPADES_PLAY_TO, 250);
    game.StartNewGame();
    EXPECT_EQ(R().handNumber, 1u);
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
    R().scoringStep = 1;
    state.SetTeamScore(0, 530, 2);
    state.SetTeamScore(1, 300, 2);
    game.NextAction();
    EXPECT_EQ(recorder.log, std::vector<std::string>({"celebration", "resume 0"}));
    EXPECT_EQ(state.GetGamesPlayed(), 1);
    EXPECT_EQ(state.GetGamesWon(), 1);
    ASSERT_TRUE(recorder.Step());
    EXPECT_TRUE(recorder.standingsOpen);
    recorder.CloseStandings();
    const u32 started = R().gamesStarted;
    ASSERT_TRUE(recorder.Step());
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
    recorder.replaying = true;
    game.NextAction();
    EXPECT_EQ(recorder.log, std::vector<std::string>({"standings"}));
    EXPECT_EQ(state.GetGamesPlayed(), 0);
    EXPECT_EQ(headlessShell.saves, 0);
}

TEST_F(SpadesFlow, ARestoredGameResumesAtTheRunningStep)
{
    game.StartNewGame();
    // Stop where the remark on a complete trick was asked but the trick not yet swept.
    ASSERT_TRUE(RunUntil([&] { return R().trickNumber == 3 && R().trickTalkStep && !R().sweepStep; }));
    std::vector<u8> block(SPADES_SAVE_BLOCK_SIZE);
    WriteSpadesSaveBlock(state.GetRecord(), state.GetHandStart(), block.data());
    const i32 seed = 99;
    app.Seed(seed);
    recorder.Resume(0);
    RunUntil([&] { return R().trickNumber == 8; });
    const std::vector<u8> original = Bytes();

    // Another state restored from the block, the same random numbers.
    SpadesState restored;
    spadesState = &restored;
    SpadesRecord current{}, handStart{};
    const char* error = nullptr;
    ASSERT_TRUE(ReadSpadesSaveBlock(block.data(), &current, &handStart, &error)) << error;
    restored.SetRecords(current, handStart);
    app.Seed(seed);
    recorder.Resume(0);
    recorder.log.clear();
    ASSERT_TRUE(recorder.Step());
    // The first step sweeps the trick; no second remark is asked for.
    EXPECT_NE(restored.GetRecord().tricks[2].leader, -1);
    EXPECT_EQ(recorder.log, std::vector<std::string>({"resume 0"}));
    RunUntil([&] { return restored.GetRecord().trickNumber == 8; });
    std::vector<u8> again(SPADES_RECORD_SIZE);
    WriteSpadesRecord(restored.GetRecord(), again.data());
    EXPECT_EQ(again, original);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesFlow, ReplayFromATrickAndItsEndRestoreTheRecord)
{
    game.StartNewGame();
    SetSpadesSetting(headlessShell.settings, SPADES_CLAIMS_ALLOWED, 0);
    ASSERT_TRUE(RunUntil([&] { return R().trickNumber == 7 && state.GetNextToPlay() == R().leader; }));
    const std::vector<u8> before = Bytes();
    const SpadesRecord played = R();

    state.ReplayFromTrick(4, false);
    EXPECT_EQ(R().trickNumber, 4);
    EXPECT_EQ(R().leader, played.tricks[3].leader);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(R().players[seat].bid, played.players[seat].bid);
        // The hand holds the cards of tricks 4 and later.
        int held = 0;
        while (held < 13 && R().players[seat].hand[held])
            ++held;
        EXPECT_EQ(held, 10);
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(R().tricks[t].cards[seat], played.tricks[t].cards[seat]);
        EXPECT_EQ(R().tricks[3].leader, -1);
    }
    state.EndReplay();
    EXPECT_EQ(Bytes(), before);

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
    headlessShell.human[0] = false;
    game.StartNewGame();
    ASSERT_TRUE(RunUntil([&] { return recorder.standingsOpen; }));
    const std::vector<u8> settings(headlessShell.settings, headlessShell.settings + SPADES_SETTINGS_SIZE);
    const int saves = headlessShell.saves;
    // Replay the whole hand with a new bidding, South bidding nil.
    recorder.standingsOpen = false;
    recorder.replaying = true;
    state.ReplayFromTrick(1, true);
    recorder.Resume(0);
    ASSERT_TRUE(RunUntil([&] { return state.GetCurrentBidder() == 0; }));
    game.SetBid(0, 0, true);
    ASSERT_TRUE(RunUntil([&] { return recorder.standingsOpen; }));
    EXPECT_EQ(R().scoringStep, 1);
    EXPECT_EQ(std::vector<u8>(headlessShell.settings, headlessShell.settings + SPADES_SETTINGS_SIZE), settings);
    EXPECT_EQ(headlessShell.saves, saves);
    state.EndReplay();
    recorder.replaying = false;
}
