// A War game saved by an earlier build (tests/data/saves/war: in the middle of a war, South to
// answer, one war won already) comes back through the File menu's Restore to the same
// table, and its player file reads back with the same settings and statistics.
#include "WarRoomSupport.h"

#include "support/SavedFixture.h"

namespace {

using namespace savedfixture;

constexpr const char* kSave = "war0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    "Ann kind 2 picture 0 animations 0 sound 1 speech 1 delay 1 chattiness 6 music 1/2405004 back 3100361 face 2800 "
    "background -1 started 0 count 2\n"
    "block 000000000000000009000000040000000200000001000000",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 10 Professor Ike
)",
    R"(round 27 result 0 flags 0 0 0
seat 0 wars 1 hit 0 0 0 aim 0 0 0 stock 20e 20d 10b 102 406 105 20b 404 20c 306 40a 402 20a 109 308 403 40b 203 30d 208 103 307 202 40e 30a 205 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 up 106 0 0 0 0 0 0 0 down 405 305 304 0 0 0 0 0
seat 1 wars 0 hit 0 0 0 aim 0 0 0 stock 10c 408 30c 407 10d 107 40d 207 10a 204 309 302 10e 303 30b 209 30e 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 up 206 409 0 0 0 0 0 0 down 108 104 40c 0 0 0 0 0
options wars to win 9 crossing 0
)"};

class WarSavedFixture : public WarRoomTable {
protected:
    static std::string DescribeTable()
    {
        const WarRecord& r = Record();
        char text[160];
        std::snprintf(text, sizeof text, "round %d result %d flags %d %d %d\n", r.roundNumber, r.result,
                      r.gameOverTalkDone, r.celebrationDone, r.pauseDone);
        std::string out = text;
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
            const WarSeatRecord& s = r.seats[seat];
            std::snprintf(text, sizeof text, "seat %d wars %d hit %d %d %d aim %d %d %d stock ", seat, s.warsWon,
                          s.pieceHit[0], s.pieceHit[1], s.pieceHit[2], s.pieceAim[0], s.pieceAim[1], s.pieceAim[2]);
            out += text + Cards(s.piles[WAR_STOCK], WAR_PILE_SIZE) + " up " + Cards(s.piles[WAR_FACE_UP], 8) +
                   " down " + Cards(s.piles[WAR_FACE_DOWN], 8) + "\n";
        }
        std::snprintf(text, sizeof text, "options wars to win %d crossing %d\n", WarState::GetWarsToWin(),
                      WarState::IsCrossingOn() ? 1 : 0);
        return out + text;
    }
    static std::string State(const WarRecord& r)
    {
        std::vector<u8> bytes(WAR_RECORD_SIZE);
        WriteWarRecord(r, bytes.data(), bytes.size());
        return Hex(bytes.data(), WAR_RECORD_SIZE);
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(WarSavedFixture, DISABLED_MakeFixture)
{
    StartShell();
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 1;
    settings->chattiness = 6;
    settings->animationsOn = 0;
    settings->showGettingStarted[WAR_GAME_ID] = 0;
    u8* block = Block();
    SetWarSetting(block, WAR_WARS_TO_WIN, 9);
    SetWarSetting(block, WAR_SHOW_CROSSING, 0);
    SetWarSetting(block, WAR_GAMES_PLAYED, 4);
    SetWarSetting(block, WAR_GAMES_WON, 2);
    SetWarSetting(block, WAR_GAMES_TIED, 1);
    EnterRoom(WAR_GAME_ID);
    ASSERT_TRUE(PlayUntil(
        [] {
            const WarRecord& r = Record();
            return r.seats[0].warsWon + r.seats[1].warsWon >= 1 && warState->CountCards(0, WAR_FACE_DOWN) > 0 &&
                   HumanToPlay();
        },
        200000));
    ASSERT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
    m_shell->SaveLoggedInPlayer();
    SaveThroughDialog("War mid war");
    Keep(m_folder, "war", kSave);
    PrintRecorded(WAR_GAME_ID, WAR_NUM_SEATS, DescribeTable());
}

TEST_F(WarSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    Install(m_folder, "war", kSave);
    StartShell();
    EXPECT_EQ(DescribePlayerFile(WAR_GAME_ID), kRecorded.player);

    // The player logs in from the file and a new game is dealt, its options back at the defaults.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    u8* block = Block();
    SetWarSetting(block, WAR_WARS_TO_WIN, WAR_DEFAULT_WARS_TO_WIN);
    SetWarSetting(block, WAR_SHOW_CROSSING, 1);
    EnterRoom(WAR_GAME_ID);
    ASSERT_TRUE(RunUntil([] { return HumanToPlay(); }, 3000));
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ExpectRecorded(kRecorded, WAR_GAME_ID, WAR_NUM_SEATS, DescribeTable());
    EXPECT_EQ(State(Record()), FixtureState("war", kSave, WAR_RECORD_SIZE));

    // And the war is fought on from there.
    const i32 round = Record().roundNumber;
    ASSERT_TRUE(PlayUntil([round] { return Record().roundNumber > round; }, 20000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

} // namespace
