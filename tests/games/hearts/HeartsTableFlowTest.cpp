// The flow's steps are guarded by the record's flags: entering a step again, or restoring a game
// saved in the middle of one, does its work only once.
#include "HeartsTableSupport.h"

namespace {

// Takes a snapshot of the game in mid-step, restores it, and drives the flow again, so that work
// done twice would show up in the record.
class HeartsTableFlow : public HeartsTable {
protected:
    std::vector<u8> Block()
    {
        std::vector<u8> block(HEARTS_SAVE_SIZE);
        heartsRoom->SaveGame(block.data());
        return block;
    }
    // One step of the flow now, with nothing else scheduled.
    static void Step()
    {
        // The wait is cancelled first, so that the step runs from here and not a second time when
        // the wait runs out.
        heartsRoom->GetScript()->CancelWait();
        heartsGame->NextAction();
    }
};

TEST_F(HeartsTableFlow, TheEndOfATrickRecordsItOnceHoweverOftenTheStepComesBack)
{
    Enter(0);
    // Stops in the narrow window where the fourth card is down but the remark on the trick has not
    // been made.
    ASSERT_TRUE(PlayUntil([] { return heartsState->IsTrickFull() && Record().trickNumber == 2 && !Record().trickTalkDone; },
                          20000));
    const std::vector<u8> full = Block();
    for (int round = 0; round < 3; ++round) {
        heartsRoom->RestoreGame(full.data(), HEARTS_SAVE_SIZE);
        Step();  // the remark
        EXPECT_EQ(Record().trickTalkDone, 1);
        // The restored game already carries trickTalkDone, so the flow has to go on from there to
        // trick 3.
        heartsRoom->RestoreGame(Block().data(), HEARTS_SAVE_SIZE);  // saved after the remark
        ASSERT_TRUE(RunUntil([] { return Record().trickNumber == 3; }, 300));
        // The record lies at the start of the saved block, which lets the leader of trick 2 be
        // read from it directly. Trick 2 is at index 1.
        EXPECT_EQ(Record().tricks[1].leader, reinterpret_cast<const HeartsStateRecord*>(full.data())->leader);
        EXPECT_EQ(Record().tricks[2].leader, -1) << "the trick is recorded once";
    }
}

TEST_F(HeartsTableFlow, TheHandIsScoredOnceEvenWhenTheScoringStepIsEnteredAgain)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return Record().trickNumber == 14 && !Record().handScored && !heartsRoom->IsScriptBusy(); },
                          20000, false));
    int expected[4];
    int points[4];
    for (int s = 0; s < 4; ++s)
        points[s] = heartsState->GetPointsTaken(s);
    // Expected totals are worked out before the scoring step changes the scores. Without a moon
    // each seat adds its own points.
    for (int s = 0; s < 4; ++s)
        expected[s] = Record().seats[s].score + (points[s] == 26 ? 0 : points[s]);
    // A seat with all 26 replaces every total: it adds nothing and the others add 26 each, so 0,
    // 0, 0, 0 becomes 0, 26, 26, 26 for seat 0.
    for (int s = 0; s < 4; ++s)
        if (points[s] == 26)
            for (int q = 0; q < 4; ++q)
                expected[q] = Record().seats[q].score + (q == s ? 0 : 26);
    const std::vector<u8> unscored = Block();
    for (int round = 0; round < 2; ++round) {
        heartsRoom->RestoreGame(unscored.data(), HEARTS_SAVE_SIZE);
        // Two steps are forced from the same unscored position, yet the totals may contain the
        // hand's points only once.
        Step();
        Step();
        ASSERT_TRUE(StandingsOpen());
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(Record().seats[s].score, expected[s]) << "round " << round << " seat " << s;
        // Left open, the dialog could satisfy the next round's StandingsOpen check by itself.
        heartsDisplay->standingsDialog->Close();
    }
}

TEST_F(HeartsTableFlow, AComputerPassesAfterOnePauseAndAHoldHandGoesStraightToTheLead)
{
    Enter(3);
    ASSERT_TRUE(RunUntil([] { return Record().trickNumber == 1 && Record().passDelayDone; }, 3000));
    const int passer = heartsState->GetNextPasser();
    // Rules out both -1, nobody left to pass, and seat 0, which is South.
    ASSERT_GT(passer, 0);
    EXPECT_EQ(Record().seats[passer].passCards[0], EMPTY_CARD) << "the pause comes before the choice";
    ASSERT_TRUE(RunUntil([&] { return Record().seats[passer].hasPassed == 1; }, 100));
    // The flag is cleared again once the pass is made, so it does not stay set from this seat's
    // pause.
    EXPECT_EQ(Record().passDelayDone, 0);

    // Passing never: the next game's hands go from the deal to the first lead.
    HeartsGameSettings options = Options();
    options.passingMode = HEARTS_PASS_NEVER;
    SetOptions(options);
    heartsRoom->NewGame(true);
    EXPECT_EQ(Record().passDirection, HEARTS_PASS_HOLD);
    bool passScript = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Collected on every poll, because a pass script could have come and gone before the
            // final condition holds.
            passScript |= dynamic_cast<HeartsPassScript*>(heartsRoom->GetScript()->GetSubScript()) != nullptr;
            return Record().passExchanged && !heartsRoom->IsFlowPending();
        },
        3000));
    EXPECT_FALSE(passScript);
    // A hold hand still gets passExchanged set, and its leader must be the one the first-lead rule
    // names.
    EXPECT_EQ(Record().leader, heartsState->GetFirstLeader());
}

}  // namespace
