// Skat games saved by an earlier build (tests/data/saves/skat/play: South to play in the fourth
// trick; skat/auction: South to answer in the auction) come back through the File menu's Restore
// to the same table, save again to the same bytes, and their player files read back as they were.
#include "SkatRoomSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

// The one save name is used by both fixtures; the folder argument ("skat/play" or "skat/auction")
// tells them apart.
constexpr const char* kSave = "skat0.sav";

// As recorded when each fixture was made.
constexpr Recorded kPlay{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 3
block 020000000100000000000000060000000000000001010100000000000101000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 0 character -1 
)",
    R"(game 1 hand 1 trick 4 stage 8 dealer 0 declarer 1 current 0 contract 4 bid 18
skat 10e 40d
seat 0 score 0 passed 1 bid 0 hand 109 10d 207 209 20d 20a 20b
seat 1 score 0 passed 0 bid 1 hand 408 307 309 30d 30a 30e 10b
seat 2 score 0 passed 1 bid 0 hand 108 208 20c 20e 409 40c 30b
)"};
// The same deal as kPlay, seen earlier: both have the skat 10e 40d, but here each hand still holds
// ten cards, where three tricks later it holds seven. The strings are compared as text, so the
// trailing space after seat 2 and the closing newlines count.
constexpr Recorded kAuction{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 3
block 020000000100000000000000060000000000000001010100000000000101000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 0 character -1 
)",
    R"(game 1 hand 1 trick 1 stage 2 dealer 0 declarer 0 current 0 contract 0 bid 0
skat 10e 40d
seat 0 score 0 passed 0 bid 0 hand 207 209 20d 20a 40e 30c 109 10d 10a 20b
seat 1 score 0 passed 0 bid 0 hand 407 408 307 309 30d 30a 30e 107 40b 10b
seat 2 score 0 passed 1 bid 0 hand 208 20c 20e 409 40c 40a 308 108 10c 30b
)"};

// MakeFixture and ExpectRestored both describe the table through DescribeTable and stop at a
// condition given as a callback. A change to the description's format makes the recorded strings
// above fail to match.
class SkatSavedFixture : public SkatRoomTable {
protected:
    // Puts the table into one line for the game, one for the skat and one for each seat, each
    // ended by a newline, in exactly the layout of the third string of a Recorded.
    static std::string DescribeTable()
    {
        const SkatStateRecord& r = R();
        std::string out;
        char text[240];
        std::snprintf(text, sizeof text,
                      "game %d hand %d trick %d stage %d dealer %d declarer %d current %d contract %d bid %d\n",
                      r.gameNumber, r.handNumber, r.trickNumber, r.gameStage, r.dealer, r.declarer, r.currentPlayer,
                      r.contract, r.bid);
        // The inner parentheses make a std::string first; without them this would add a char array
        // to a literal, which doesn't compile.
        out += text + ("skat " + CardList(r.skat, SKAT_SKAT_SIZE)) + "\n";
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; ++seat) {
            const SkatPlayerRecord& p = r.players[seat];
            std::snprintf(text, sizeof text, "seat %d score %d passed %d bid %d hand ", seat, p.score, p.passed, p.hasBid);
            out += text + CardList(p.hand, SKAT_HAND_SLOTS) + "\n";
        }
        return out;
    }
    static bool InTheAuction()
    {
        const i32 stage = skatState->GetGameStage();
        return stage == SKAT_GS_AUCTION_FM || stage == SKAT_GS_AUCTION_MR || stage == SKAT_GS_NO_BIDS_YET;
    }
    // The trick is a lower bound: with 4, a table in trick 3 is passed over, and the first later
    // moment when South is to play is taken.
    static bool SouthToPlayIn(int trick)
    {
        return SouthToAct() && skatState->GetGameStage() == SKAT_GS_PLAYING && R().trickNumber >= trick;
    }
    // Returns void because the ASSERT macros leave only the function they stand in, so a failed
    // step here ends the recording before anything is kept.
    void MakeFixture(const char* folder, const std::function<bool()>& at)
    {
        Enter(0);
        ASSERT_TRUE(PlayUntil(at, 100000));
        // Reaching the wanted moment isn't enough: the menu must also allow saving there.
        ASSERT_TRUE(skatRoom->GetMenuItemEnabled(kCmdSaveGame));
        m_shell->SaveLoggedInPlayer();
        SaveAndKeep(m_folder, folder, kSave, "Skat");
        PrintRecorded(SKAT_GAME_ID, SKAT_NUM_PLAYERS, DescribeTable());
    }
    // The order matters: the player file is checked before it is loaded, and the save is compared
    // before the game runs on and changes the state.
    void ExpectRestored(const char* folder, const Recorded& recorded, const std::function<bool()>& at)
    {
        Enter(0);
        Install(m_folder, folder, kSave);
        EXPECT_EQ(DescribePlayerFile(SKAT_GAME_ID), recorded.player);
        ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
        // A table of its own first (the same seed deals the same cards).
        ASSERT_TRUE(PlayUntil([&] { return SouthToAct() && DescribeTable() != recorded.table; }, 100000));

        // The table differs from the recorded one at this point, so a restore that did nothing
        // can't pass the comparison below.
        RestoreThroughDialog();
        ForgetStage();  // the stage trace starts again from the restored one
        ExpectRoomHoldsTheFixture(folder, kSave);
        ExpectSavedAgainAsTheFixture(m_folder, folder, kSave);
        // South may not be able to act right after the restore, so the table is described only
        // once the condition used for the recording holds again.
        ASSERT_TRUE(RunUntil(at, 3000));
        ExpectRecorded(recorded, SKAT_GAME_ID, SKAT_NUM_PLAYERS, DescribeTable());

        // And the hand goes on from there.
        const std::string before = DescribeTable();
        // A changed description shows that play went on, and Idle keeps the test from ending in
        // the middle of an action.
        ASSERT_TRUE(PlayUntil([&] { return DescribeTable() != before && Idle(); }, 100000));
        EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
    }
};

// Makes the fixtures: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(SkatSavedFixture, DISABLED_MakeFixturePlay)
{
    MakeFixture("skat/play", [] { return SouthToPlayIn(4); });
}

TEST_F(SkatSavedFixture, DISABLED_MakeFixtureAuction)
{
    MakeFixture("skat/auction", [] { return SouthToAct() && InTheAuction(); });
}

TEST_F(SkatSavedFixture, TheRecordedSaveInThePlayRestoresToTheSameTable)
{
    // The condition has to match the one in DISABLED_MakeFixturePlay, or the table would be
    // compared at another moment than the recorded one.
    ExpectRestored("skat/play", kPlay, [] { return SouthToPlayIn(4); });
}

TEST_F(SkatSavedFixture, TheRecordedSaveInTheAuctionRestoresToTheSameTable)
{
    ExpectRestored("skat/auction", kAuction, [] { return SouthToAct() && InTheAuction(); });
}

}  // namespace
