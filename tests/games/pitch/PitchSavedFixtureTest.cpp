// A Pitch game saved by an earlier build (tests/data/saves/pitch: a later hand, after the
// bidding, in the middle of a trick) comes back through the File menu's Restore to the same
// table, and its player file reads back with the same settings and statistics.
#include "PitchTableSupport.h"

#include "support/SavedFixture.h"

namespace {

using namespace savedfixture;

constexpr const char* kSave = "pitch0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    "Ann kind 2 picture 0 animations 0 sound 1 speech 1 delay 1 chattiness 6 music 1/2405004 back 3100361 face 2800 "
    "background -1 started 0 count 4\n"
    "block 01150000030000000001000006000000020000000300000001000000",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 1 character 0 Rosa
seat 3 kind 1 character 10 Professor Ike
)",
    R"(hand 2 trick 3 dealer 0 leader 1 turn 0 trump 3 high bid 3 by 3
seat 0 score 3 bid 0 table 0 hand 40a 305 10a 10b 0 0 played 308 204 0 0 0 0 taken 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
seat 1 score 0 bid 0 table 40c hand 20d 402 40e 0 0 0 played 306 303 40c 0 0 0 taken 204 303 104 205 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
seat 2 score 1 bid 0 table 405 hand 40b 106 107 0 0 0 played 309 104 405 0 0 0 taken 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
seat 3 score 0 bid 3 table 407 hand 30b 20c 20e 0 0 0 played 30e 205 407 0 0 0 taken 308 306 309 30e 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
options order 1 target 21 skill 3 must bid 0 can match 1
)"};

class PitchSavedFixture : public PitchTable {
protected:
    static std::string DescribeTable()
    {
        const PitchStateRecord& r = Record();
        std::string out;
        char text[160];
        std::snprintf(text, sizeof text, "hand %d trick %d dealer %d leader %d turn %d trump %d high bid %d by %d\n",
                      r.handNumber, r.trickNumber, pitchState->GetDealer(), pitchState->GetLeader(),
                      pitchState->GetCurrentPlayer(), pitchState->GetTrumpSuit(), pitchState->GetHighBid(),
                      pitchState->GetBidWinner());
        out += text;
        for (int p = 0; p < PITCH_NUM_PLAYERS; ++p) {
            std::snprintf(text, sizeof text, "seat %d score %d bid %d table %x hand ", p, pitchState->GetScore(p),
                          pitchState->GetBid(p), pitchState->GetTableCard(p));
            out += text + Cards(pitchState->GetHand(p), PITCH_HAND_SIZE) + " played " +
                   Cards(pitchState->GetPlayed(p), PITCH_HAND_SIZE) + " taken " +
                   Cards(pitchState->GetTaken(p), PITCH_TAKEN_SIZE) + "\n";
        }
        std::snprintf(text, sizeof text, "options order %d target %d skill %d must bid %d can match %d\n",
                      pitchState->GetHandOrder(), pitchState->GetTargetScore(), pitchState->GetSkillLevel(),
                      pitchState->GetDealerMustBid(), pitchState->GetDealerCanMatch());
        return out + text;
    }
    static std::string State(const PitchStateRecord& r)
    {
        std::vector<u8> bytes(PITCH_STATE_RECORD_SIZE);
        WritePitchStateRecord(r, bytes.data());
        return Hex(bytes.data(), PITCH_STATE_RECORD_SIZE);
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(PitchSavedFixture, DISABLED_MakeFixture)
{
    StartShell();
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 1;
    settings->chattiness = 6;
    settings->animationsOn = 0;
    settings->showGettingStarted[PITCH_GAME_ID] = 0;
    PitchGameSettings options = PitchGameSettings::Defaults();
    options.handOrder = 1;
    options.targetScore = 21;
    options.skillLevel = 3;
    options.dealerCanMatch = 1;
    options.gamesPlayed = 6;
    options.gamesWon = 2;
    options.moonBids = 3;
    options.moonsMade = 1;
    SetOptions(options);
    EnterRoom(PITCH_GAME_ID);
    ASSERT_TRUE(PlayUntil(
        [] {
            return Record().handNumber >= 2 && Record().trickNumber >= 3 && SouthToPlay() &&
                   pitchState->IsAnyCardOnTable();
        },
        60000));
    ASSERT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
    m_shell->SaveLoggedInPlayer();
    SaveThroughDialog("Pitch mid trick");
    Keep(m_folder, "pitch", kSave);
    // The save holds the record taken at the start of the step (the last card's play to come
    // again): that is the table a restore gives.
    const PitchStateRecord saved = pitchState->Snapshot();
    pitchState->RestoreRecord(saved);
    PrintRecorded(PITCH_GAME_ID, PITCH_NUM_PLAYERS, DescribeTable());
}

TEST_F(PitchSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    Install(m_folder, "pitch", kSave);
    StartShell();
    EXPECT_EQ(DescribePlayerFile(PITCH_GAME_ID), kRecorded.player);

    // The player logs in from the file and a new game is dealt, its options back at the defaults.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    PitchGameSettings options = PitchGameSettings::Defaults();
    const PitchGameSettings kept = Options();
    options.gamesPlayed = kept.gamesPlayed;
    options.gamesWon = kept.gamesWon;
    options.moonBids = kept.moonBids;
    options.moonsMade = kept.moonsMade;
    SetOptions(options);
    EnterRoom(PITCH_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 3000));
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ExpectRecorded(kRecorded, PITCH_GAME_ID, PITCH_NUM_PLAYERS, DescribeTable());
    EXPECT_EQ(State(Record()), FixtureState("pitch", kSave, PITCH_STATE_RECORD_SIZE));

    // And the hand plays on from there.
    const int trick = Record().trickNumber;
    ASSERT_TRUE(PlayUntil([trick] { return Record().trickNumber > trick; }, 20000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
