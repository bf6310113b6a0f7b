// A Hearts game saved by an earlier build (tests/data/saves/hearts: second hand, after the pass,
// in the middle of a trick with points taken) comes back through the File menu's Restore to the
// same table, and its player file reads back with the same settings and statistics.
#include "HeartsTableSupport.h"

#include "support/SavedFixture.h"

namespace {

using namespace savedfixture;

constexpr const char* kSave = "heart0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    "Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 2 chattiness 3 music 1/2405004 back 3100361 face 2800 "
    "background -1 started 0 count 4\n"
    "block 0001010001000000000100000300000009000000040000002600000002000000",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 1 character 0 Rosa
seat 3 kind 1 character 10 Professor Ike
)",
    R"(hand 2 trick 6 dealer 3 leader 3 turn 0 pass 1 exchanged 1
seat 0 score 0 taken 13 table 0 moon -1 hand 10c 10e 207 209 20b 306 30c 30d 0 0 0 0 0
seat 1 score 13 taken 0 table 0 moon -1 hand 108 303 304 305 307 309 30a 30e 0 0 0 0 0
seat 2 score 0 taken 0 table 0 moon -1 hand 104 106 107 109 10b 403 408 302 0 0 0 0 0
seat 3 score 13 taken 1 table 205 moon -1 hand 206 208 20a 20c 405 406 30b 0 0 0 0 0 0
trick 1 led 2: 105 103 102 40c
trick 2 led 0: 40b 402 40a 40d
trick 3 led 3: 20d 204 308 20e
trick 4 led 3: 203 10d 40e 202
trick 5 led 0: 407 10a 404 409
options queen 0 first 1 two 1 passing 1 claims 0 order 1 skill 3
)"};

class HeartsSavedFixture : public HeartsTable {
protected:
    // Gives the table as text in the form of kRecorded.table. The two are compared as whole
    // strings, so a change to a format string here also needs a new recording. Cards are in hex,
    // and only finished tricks are listed: at trick 6 the loop stops after trick 5, which sits at
    // index 4 of tricks.
    static std::string DescribeTable()
    {
        const HeartsStateRecord& r = Record();
        std::string out;
        char text[160];
        std::snprintf(text, sizeof text, "hand %d trick %d dealer %d leader %d turn %d pass %d exchanged %d\n",
                      heartsState->GetHandNumber(), heartsState->GetTrickNumber(), heartsState->GetDealer(),
                      heartsState->GetLeader(), heartsState->GetCurrentPlayer(), heartsState->GetPassDirection(),
                      r.passExchanged);
        out += text;
        for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
            std::snprintf(text, sizeof text, "seat %d score %d taken %d table %x moon %d hand ", p,
                          heartsState->GetScore(p), heartsState->GetPointsTaken(p), heartsState->GetPlayerCardPlayed(p),
                          heartsState->GetMoonTarget(p));
            out += text + Cards(heartsState->GetHand(p), HEARTS_HAND_SIZE) + "\n";
        }
        for (int t = 1; t < heartsState->GetTrickNumber(); ++t) {
            std::snprintf(text, sizeof text, "trick %d led %d: ", t, r.tricks[t - 1].leader);
            out += text + Cards(r.tricks[t - 1].cards, HEARTS_NUM_PLAYERS) + "\n";
        }
        std::snprintf(text, sizeof text, "options queen %d first %d two %d passing %u claims %d order %d skill %d\n",
                      heartsState->GetQueenBreaksHearts(), heartsState->GetPointsOnFirstTrick(),
                      heartsState->GetTwoOfClubsLeads(), heartsState->GetPassingMode(), heartsState->GetAllowClaims(),
                      heartsState->GetHandOrder(), heartsState->GetSkillLevel());
        return out + text;
    }
    // The room's saved state as hex, to be compared with the bytes of the fixture. It also covers
    // whatever DescribeTable does not print.
    std::string Block()
    {
        std::vector<u8> block(HEARTS_SAVE_SIZE);
        heartsRoom->SaveGame(block.data());
        return Hex(block.data(), HEARTS_SAVE_SIZE);
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(HeartsSavedFixture, DISABLED_MakeFixture)
{
    StartShell();
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 2;
    settings->chattiness = 3;
    settings->speechOn = 0;
    settings->showGettingStarted[HEARTS_GAME_ID] = 0;
    HeartsGameSettings options = HeartsGameSettings::Defaults();
    options.queenBreaksHearts = 0;
    options.pointsOnFirstTrick = 1;
    options.allowClaims = 0;
    options.handOrder = 1;
    options.skillLevel = 3;
    options.gamesPlayed = 9;
    options.gamesWon = 4;
    options.bestScore = 38;
    options.moonsShot = 2;
    // Has to come before EnterRoom, so that the game starts under these options.
    SetOptions(options);
    EnterRoom(HEARTS_GAME_ID);
    ASSERT_TRUE(PlayUntil(
        [] {
            // With seat 0 to act and another seat leading, at least one card is already on the
            // table, which puts the save inside a trick. In the recording seat 3 led and has 205
            // on the table. The points of all four seats are added up, so it does not matter who
            // took them.
            return heartsState->GetHandNumber() >= 2 && Record().passExchanged && Record().trickNumber >= 5 &&
                   SouthToAct() && heartsState->GetLeader() != 0 && heartsState->GetPointsTaken(1) +
                   heartsState->GetPointsTaken(2) + heartsState->GetPointsTaken(3) + heartsState->GetPointsTaken(0) > 0;
        },
        60000));
    m_shell->SaveLoggedInPlayer();
    SaveThroughDialog("Hearts mid trick");
    // Comes after both the player file and the game save have been written, as the fixture needs
    // both.
    Keep(m_folder, "hearts", kSave);
    PrintRecorded(HEARTS_GAME_ID, HEARTS_NUM_PLAYERS, DescribeTable());
}

TEST_F(HeartsSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    // Comes before StartShell, so that the files are in the folder when the shell comes up.
    Install(m_folder, "hearts", kSave);
    StartShell();
    EXPECT_EQ(DescribePlayerFile(HEARTS_GAME_ID), kRecorded.player);

    // The player logs in from the file and a new game is dealt, its options back at the defaults.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    // With the options at their defaults, it is the save that has to bring back the recorded ones.
    // The four statistics are carried over by hand, because a restore takes the options and leaves
    // the statistics as they stand.
    HeartsGameSettings options = HeartsGameSettings::Defaults();
    // Read before SetOptions replaces the values that came from the player file.
    const HeartsGameSettings kept = Options();
    options.gamesPlayed = kept.gamesPlayed;
    options.gamesWon = kept.gamesWon;
    options.bestScore = kept.bestScore;
    options.moonsShot = kept.moonsShot;
    SetOptions(options);
    EnterRoom(HEARTS_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return !heartsRoom->IsScriptBusy() && Record().trickNumber >= 1; }, 3000));
    // Guards the checks below: if the new deal already matched the recording, they would pass
    // without any restore.
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ExpectRecorded(kRecorded, HEARTS_GAME_ID, HEARTS_NUM_PLAYERS, DescribeTable());
    EXPECT_EQ(Block(), FixtureState("hearts", kSave, HEARTS_SAVE_SIZE));

    // And the hand plays on from there.
    const int trick = Record().trickNumber;
    // The recording stands at trick 6, so this waits for trick 7: the half-played trick has to be
    // completed from the restored state.
    ASSERT_TRUE(PlayUntil([trick] { return Record().trickNumber > trick; }, 20000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
