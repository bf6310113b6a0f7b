// A Gin Rummy game saved by an earlier build (tests/data/saves/gin: the second hand, South to
// discard after a few turns) comes back through the File menu's Restore to the same
// table, saves again to the same bytes, and its player file reads back as it was.
#include "GinRoomTestSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

constexpr const char* kGame = "gin";
constexpr const char* kSave = "gin0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    R"(Ann kind 2 picture 0 animations 0 sound 1 speech 0 delay 0 chattiness 0 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 2
block 0200000001000205f40100000000000000000000030000000500000001000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 5 Sprocket
)",
    R"(phase 4 seat 0 dealer 1 stock 27 up card 2c knock limit 10
discards 2c 09 0c 17
seat 0 game score 5 hand 02 03 33 05 27 28 29 0a 1a 3b 3c
seat 1 game score 85 hand 11 22 13 04 34 06 08 38 2a 3a
)"};

class GinSavedFixture : public GinRoomTest {
protected:
    static std::string Packed(const GinCardList& cards)
    {
        std::string out;
        char code[8];
        for (i32 i = 0; i < cards.Size(); ++i) {
            std::snprintf(code, sizeof code, " %02x", cards.At(i)->GetPackedValue());
            out += code;
        }
        return out;
    }
    static std::string DescribeTable()
    {
        const GinTable& t = T();
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text, "phase %d seat %d dealer %d stock %d up card %02x knock limit %d\n", t.Phase(),
                      t.CurrentSeat(), t.Dealer(), t.StockCount(), t.UpCard() ? t.UpCard()->GetPackedValue() : 0xff,
                      t.KnockLimit());
        out += text;
        out += "discards" + Packed(t.DiscardPile()) + "\n";
        for (i32 seat = 0; seat < 2; ++seat) {
            std::snprintf(text, sizeof text, "seat %d game score %d hand", seat, t.Player(seat).gameScore);
            out += text + Packed(t.Player(seat).hand.Cards()) + "\n";
        }
        return out;
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(GinSavedFixture, DISABLED_MakeFixture)
{
    MakeShell();
    EnterGin();
    Moves moves;
    for (int step = 0; step < 100000; ++step) {
        if (SheetOpen()) {
            Click(ginDisplay->ScoreSheet()->GetOkButton());
        } else if (SouthToMove()) {
            if (T().StockCount() <= 27 && T().Phase() == GIN_PHASE_DISCARD)
                break;
            SouthMoves(moves);
        }
        Tick();
    }
    ASSERT_TRUE(SouthToMove());
    SaveAndKeep(m_folder, kGame, kSave, "Gin first hand");
    PrintRecorded(GIN_GAME_ID, 2, DescribeTable());
}

TEST_F(GinSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    MakeShell();
    Install(m_folder, kGame, kSave);
    EXPECT_EQ(DescribePlayerFile(GIN_GAME_ID), kRecorded.player);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    EnterGin();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 3000));
    ExpectRecorded(kRecorded, GIN_GAME_ID, 2, DescribeTable());
    ExpectRoomHoldsTheFixture(kGame, kSave);
    ExpectSavedAgainAsTheFixture(m_folder, kGame, kSave);

    // And the hand plays on from there.
    Moves moves;
    const std::string before = DescribeTable();
    SouthMoves(moves);
    ASSERT_TRUE(RunUntil([&] { return DescribeTable() != before && Idle(); }, 3000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
