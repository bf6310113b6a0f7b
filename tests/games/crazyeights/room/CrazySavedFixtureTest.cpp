// A Crazy Eights game saved by an earlier build (tests/data/saves/crazyeights: the second hand
// of a game to 200 with the special cards, South to move) comes back through the File menu's
// Restore to the same table, and its player file reads back with the same options and
// statistics.
#include "CrazyRoomTestSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

constexpr const char* kSave = "crazy0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    "Ann kind 2 picture 0 animations 0 sound 1 speech 0 delay 0 chattiness 2 music 1/2405004 back 3100361 face 2800 "
    "background -1 started 0 count 4\n"
    "block 0100000000010000c8000000030000000700000004000000",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 5 Sprocket
seat 2 kind 1 character 6 Priya
seat 3 kind 1 character 0 Rosa
)",
    R"(hand 2 dealer 2 seat 0 direction 0 suit -1 penalty 0 stock 21 discards 10 upcard 204
seat 0 score 0 hand 10a 30a 40c 10b
seat 1 score 0 hand 105 20c 20d 402 403 407
seat 2 score 0 hand 101 303 305 307 405
seat 3 score 122 hand 10c 10d 306 30b 40b 40d
options rules 1 auto 0 reshuffle 1 points 200 skill 3
)"};

class CrazySavedFixture : public CrazyRoomTest {
protected:
    std::string DescribeTable()
    {
        const CrazyEightsSaveBlock& r = S().GetRecord();
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text,
                      "hand %d dealer %d seat %d direction %d suit %d penalty %d stock %d discards %d upcard %x\n",
                      r.handNumber, r.dealer, r.currentSeat, r.direction, r.chosenSuit, r.penalty, S().GetStockCount(),
                      S().GetDiscardCount(), S().GetUpcard());
        out += text;
        for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
            std::snprintf(text, sizeof text, "seat %d score %d hand ", seat, r.seats[seat].score);
            out += text + Cards(r.seats[seat].hand, S().CountCards(seat)) + "\n";
        }
        const CrazyEightsGameSettings o = StoredOptions();
        std::snprintf(text, sizeof text, "options rules %d auto %d reshuffle %d points %d skill %d\n", o.rules,
                      o.autoDraw, o.reshuffle, o.pointsToWin, o.skill);
        return out + text;
    }
    std::string Block()
    {
        std::vector<u8> block(CRAZY_RECORD_SIZE);
        crazyRoom->SaveGame(block.data());
        return Hex(block.data(), CRAZY_RECORD_SIZE);
    }
    static CrazyEightsGameSettings FixtureOptions()
    {
        CrazyEightsGameSettings s = Options(1, 200, true);
        s.skill = 3;
        s.gamesPlayed = 7;
        s.gamesWon = 4;
        return s;
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(CrazySavedFixture, DISABLED_MakeFixture)
{
    MakeShell(0, FixtureOptions());
    m_shell->GetLoggedInPlayer()->GetGameSettings()->chattiness = 2;
    EnterCrazy();
    // Into the second hand, then a few of South's moves.
    Moves moves;
    int secondHandMoves = 0;
    for (int step = 0; step < 200000 && secondHandMoves < 4; ++step) {
        if (StandingsOpen()) {
            Key(13);
        } else if (SouthToMove()) {
            if (R().handNumber >= 2 && ++secondHandMoves == 4)
                break;
            SouthMoves(moves);
        }
        Tick();
    }
    ASSERT_EQ(R().handNumber, 2);
    ASSERT_TRUE(SouthToMove());
    m_shell->SaveLoggedInPlayer();
    SaveThroughDialog("Crazy Eights second hand");
    Keep(m_folder, "crazyeights", kSave);
    PrintRecorded(CRAZY_GAME_ID, CRAZY_NUM_SEATS, DescribeTable());
}

TEST_F(CrazySavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    MakeShell(0);
    Install(m_folder, "crazyeights", kSave);
    EXPECT_EQ(DescribePlayerFile(CRAZY_GAME_ID), kRecorded.player);

    // The player logs in from the file and a new game is dealt, its options back at the defaults.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    CrazyEightsGameSettings own = StoredOptions();
    const CrazyEightsGameSettings defaults = CrazyEightsGameSettings::Defaults();
    own.rules = defaults.rules;
    own.pointsToWin = defaults.pointsToWin;
    own.skill = defaults.skill;
    own.Store(m_shell->GetGameSpecificSettings(CRAZY_GAME_ID));
    EnterCrazy();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ExpectRecorded(kRecorded, CRAZY_GAME_ID, CRAZY_NUM_SEATS, DescribeTable());
    EXPECT_EQ(Block(), FixtureState("crazyeights", kSave, CRAZY_RECORD_SIZE));

    // And the hand plays on from there.
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 600));
    Moves moves;
    const CrazyEightsSaveBlock before = R();
    SouthMoves(moves);
    ASSERT_TRUE(RunUntil([&] { return RecordBytes(R()) != RecordBytes(before) && !crazyRoom->IsScriptBusy(); }));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
