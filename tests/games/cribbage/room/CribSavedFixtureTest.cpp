// A Cribbage game saved by an earlier build (tests/data/saves/cribbage: the pegging of the first
// hand, South to peg with cards on the table) comes back through the File menu's Restore to the
// same table, saves again to the same bytes, and its player file reads back as it was.
#include "CribRoomTestSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

constexpr const char* kGame = "cribbage";
constexpr const char* kSave = "crib0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 1 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 2
block 02000000000001000100000000000000000000000000000000000000000000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 10 Professor Ike
)",
    R"(state 7 dealer 0 turn 0 count 12 pegged 3 scores 0 0
4H 2D 6H 
player 0 hand 2D 3H 5S 6D
player 1 hand 5C 5H 6H 4H
)"};

class CribSavedFixture : public CribRoomTable {
protected:
    static std::string DescribeTable()
    {
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text, "state %d dealer %d turn %d count %d pegged %d scores %d %d\n",
                      cribGame->GetRunningState(), cribGame->GetDealerIndex(), cribGame->GetTurnIndex(),
                      cribGame->Trick().GetCount(), static_cast<int>(cribGame->Pegged().size()),
                      cribGame->Player(0).GetScore(), cribGame->Player(1).GetScore());
        out += text;
        for (const CribCard* card : cribGame->Pegged())
            out += CribCardName(*card) + " ";
        out += "\n";
        for (int player = 0; player < 2; ++player) {
            out += "player " + std::to_string(player) + " hand";
            const CribHand& hand = cribGame->Player(player).Hand();
            for (i32 i = 0; i < hand.Size(); ++i)
                out += " " + CribCardName(*hand.At(i));
            out += "\n";
        }
        return out;
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(CribSavedFixture, DISABLED_MakeFixture)
{
    Enter(0);
    ASSERT_TRUE(RunUntil(
        [&] {
            if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                Click(ok);
            if (!SouthToMove())
                return false;
            if (cribGame->GetRunningState() == kCribPegTurn && cribGame->Pegged().size() >= 3)
                return true;
            PlainSouthMove();
            return false;
        },
        20000));
    m_shell->SaveLoggedInPlayer();
    SaveAndKeep(m_folder, kGame, kSave, "Cribbage pegging");
    PrintRecorded(CRIB_GAME_ID, 2, DescribeTable());
}

TEST_F(CribSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    Enter(0);
    Install(m_folder, kGame, kSave);
    EXPECT_EQ(DescribePlayerFile(CRIB_GAME_ID), kRecorded.player);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    ASSERT_TRUE(RunToSouthCrib());
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 3000));
    ExpectRecorded(kRecorded, CRIB_GAME_ID, 2, DescribeTable());
    ExpectRoomHoldsTheFixture(kGame, kSave);
    ExpectSavedAgainAsTheFixture(m_folder, kGame, kSave);

    // And the pegging goes on from there.
    PlainSouthMove();
    ASSERT_TRUE(RunUntil([] { return SouthToMove() || cribDisplay->GetHandScorePanel().ok != nullptr; }, 3000));
}

}  // namespace
