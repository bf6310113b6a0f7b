// A Memory Match game saved by an earlier build (tests/data/saves/memory: one player, some
// pairs taken and some misses) comes back through the File menu's Restore to the same table,
// saves again to the same bytes, and its player file reads back as it was.
#include "MemoryRoomSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

constexpr const char* kGame = "memory";
constexpr const char* kSave = "mem0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 1 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 1
block 01000000000000000000000001000000000000000000000000000000000000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
)",
    R"(grid 1 cards 16 on table 8 matches 4 misses 2 streak 0 bonus 0 wild -1
4x 8x 4x 2x 9x 8x 3 2x 5 7 9x 6 5 7 3 6
)"};

class MemorySavedFixture : public MemoryRoomTable {
protected:
    static std::string DescribeTable()
    {
        const MemoryCore& c = Core();
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text, "grid %d cards %d on table %d matches %d misses %d streak %d bonus %d wild %d\n",
                      c.GridNumber(), c.Cards(), c.CardsOnTable(), c.Matches(0), c.Misses(), c.Streak(), c.Bonus(),
                      c.HasWildCards() ? c.WildPicture() : -1);
        out += text;
        for (int cell = 0; cell < c.Cards(); ++cell) {
            std::snprintf(text, sizeof text, "%s%d%s", cell ? " " : "", c.Rank(cell), c.IsOnTable(cell) ? "" : "x");
            out += text;
        }
        return out + "\n";
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(MemorySavedFixture, DISABLED_MakeFixture)
{
    Enter(1, 0);
    ASSERT_TRUE(PlayUntil([] { return WaitsForCard() && Core().Matches(0) >= 4 && Core().Misses() >= 2; }, 20000));
    m_shell->SaveLoggedInPlayer();
    SaveAndKeep(m_folder, kGame, kSave, "Memory Match");
    PrintRecorded(MEMORY_GAME_ID, 1, DescribeTable());
}

TEST_F(MemorySavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    Enter(1, 0);
    Install(m_folder, kGame, kSave);
    EXPECT_EQ(DescribePlayerFile(MEMORY_GAME_ID), kRecorded.player);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    ASSERT_TRUE(RunUntil([] { return WaitsForCard(); }, 3000));
    ASSERT_NE(DescribeTable(), kRecorded.table);

    // Saved again before the game's clock has run on.
    RestoreThroughDialog();
    ExpectRoomHoldsTheFixture(kGame, kSave);
    ExpectSavedAgainAsTheFixture(m_folder, kGame, kSave);
    ASSERT_TRUE(RunUntil([] { return WaitsForCard(); }, 3000));
    ExpectRecorded(kRecorded, MEMORY_GAME_ID, 1, DescribeTable());

    // And the game plays on from there.
    const int onTable = Core().CardsOnTable();
    ASSERT_TRUE(PlayUntil([&] { return Core().CardsOnTable() < onTable; }, 3000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
