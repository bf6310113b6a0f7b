// A Go Fish game saved by an earlier build (tests/data/saves/gofish: South to ask after a few
// turns of the first hand) comes back through the File menu's Restore to the same table, saves
// again to the same bytes, and its player file reads back as it was.
#include "GoFishTableSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

constexpr const char* kGame = "gofish";
constexpr const char* kSave = "gfish0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    R"(Ann kind 2 picture 0 animations 0 sound 1 speech 0 delay 0 chattiness 0 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 010000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 1 Duke
seat 2 kind 1 character 8 Marcel
seat 3 kind 1 character 3 Mimi
)",
    R"(game 1 hand 1 turn 13 dealer 3 seat 0 stage 3 drawn 9
seat 0 books 0 hand 109 409 30a 40d 20e
seat 1 books 0 hand 202 302 407 10a 20a 40a
seat 2 books 0 hand 103 203 303 306 107 307 108 20c 30c
seat 3 books 0 hand 304 404 105 205 405 408 20b 10d 30d
)"};

class GoFishSavedFixture : public GoFishTableTest {
protected:
    std::string DescribeTable()
    {
        const GoFishSaveBlock& r = S().Record();
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text, "game %u hand %u turn %d dealer %d seat %d stage %d drawn %d\n", r.gameNumber,
                      r.handNumber, r.turnNumber, r.dealer, r.currentPlayer, r.stage, r.stockPosition);
        out += text;
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
            std::snprintf(text, sizeof text, "seat %d books %d hand ", seat, r.seats[seat].books);
            out += text + savedfixture::CardList(r.seats[seat].hand, GOFISH_MAX_HAND_SIZE) + "\n";
        }
        return out;
    }
    // South asks the first other seat holding cards for the rank of South's first card.
    void SouthAsks()
    {
        for (int seat = 1; seat < GOFISH_NUM_PLAYERS; ++seat)
            if (S().GetPlayerHandSize(seat) > 0) {
                AskByClicks(seat, 0, true, false);
                return;
            }
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(GoFishSavedFixture, DISABLED_MakeFixture)
{
    MakeGoFishShell();
    EnterGoFish();
    int asks = 0;
    for (;;) {
        const Turn turn = WaitForSouth();
        ASSERT_TRUE(turn != Turn::Standings && turn != Turn::Timeout);
        if (turn == Turn::Ask) {
            if (++asks == 4)
                break;
            SouthAsks();
        } else if (turn == Turn::Fish) {
            ASSERT_TRUE(ClickAFish());
        } else {
            PressFeature(D().GetPlayer(0)->GetBottle(), false, -1, -1);
        }
        Step();
    }
    SaveAndKeep(m_folder, kGame, kSave, "Go Fish first hand");
    PrintRecorded(GOFISH_GAME_ID, GOFISH_NUM_PLAYERS, DescribeTable());
}

TEST_F(GoFishSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    MakeGoFishShell();
    Install(m_folder, kGame, kSave);
    EXPECT_EQ(DescribePlayerFile(GOFISH_GAME_ID), kRecorded.player);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ASSERT_EQ(WaitForSouth(3000), Turn::Ask);
    ExpectRecorded(kRecorded, GOFISH_GAME_ID, GOFISH_NUM_PLAYERS, DescribeTable());
    ExpectRoomHoldsTheFixture(kGame, kSave);
    ExpectSavedAgainAsTheFixture(m_folder, kGame, kSave);

    // And the hand plays on from there.
    const i32 turn = S().Record().turnNumber;
    SouthAsks();
    ASSERT_TRUE(RunUntil([&] { return S().Record().turnNumber != turn || Stage() != GOFISH_GS_ASKING_FOR_CARDS; },
                         3000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
