// A Euchre game saved by an earlier build (tests/data/saves/euchre: the first hand's play, South
// to play in the third trick) comes back through the File menu's Restore to the same table,
// saves again to the same bytes, and its player file reads back as it was.
#include "EuchreTableSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

constexpr const char* kGame = "euchre";
constexpr const char* kSave = "euchre0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 1 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 02000000000100000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 1 character 0 Rosa
seat 3 kind 1 character 10 Professor Ike
)",
    R"(dealer 0 maker 1 alone 0 trump 3 upcard 20a current 0 played 8
seat 0 score 0 tricks 0 hand 10e 20c 40c
seat 1 score 0 tricks 2 hand 40a 40d
seat 2 score 0 tricks 0 hand 20e 40e
seat 3 score 0 tricks 0 hand 10b 20d
)"};

class EuchreSavedFixture : public EuchreRoomTable {
protected:
    static int TricksTaken()
    {
        int tricks = 0;
        for (const EuchrePlayer& p : Game().players)
            tricks += p.tricks;
        return tricks;
    }
    static std::string DescribeTable()
    {
        const EuchreGame& g = Game();
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text, "dealer %d maker %d alone %d trump %d upcard %x current %d played %d\n",
                      g.dealer, g.maker, g.alone ? 1 : 0, g.trump, g.turnedUp, g.current,
                      static_cast<int>(g.playedCards.size()));
        out += text;
        for (const EuchrePlayer& p : g.players) {
            std::snprintf(text, sizeof text, "seat %d score %d tricks %d hand", p.seat, p.score, p.tricks);
            out += text;
            for (int i = 0; i < p.hand.Size(); ++i) {
                std::snprintf(text, sizeof text, " %x", p.hand.GetCard(i));
                out += text;
            }
            out += "\n";
        }
        return out;
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(EuchreSavedFixture, DISABLED_MakeFixture)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlay() && TricksTaken() >= 2; }, 100000));
    m_shell->SaveLoggedInPlayer();
    SaveAndKeep(m_folder, kGame, kSave, "Euchre third trick");
    PrintRecorded(EUCHRE_GAME_ID, EUCHRE_SEATS, DescribeTable());
}

TEST_F(EuchreSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    Enter(0);
    Install(m_folder, kGame, kSave);
    EXPECT_EQ(DescribePlayerFile(EUCHRE_GAME_ID), kRecorded.player);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    ASSERT_TRUE(PlayUntil([] { return SouthToPlay(); }, 100000));
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ASSERT_TRUE(RunUntil([] { return SouthToPlay(); }, 3000));
    ExpectRecorded(kRecorded, EUCHRE_GAME_ID, EUCHRE_SEATS, DescribeTable());
    ExpectRoomHoldsTheFixture(kGame, kSave);
    ExpectSavedAgainAsTheFixture(m_folder, kGame, kSave);

    // And the hand plays on from there.
    const int played = static_cast<int>(Game().playedCards.size());
    ASSERT_TRUE(PlayUntil([&] { return static_cast<int>(Game().playedCards.size()) > played; }, 3000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
