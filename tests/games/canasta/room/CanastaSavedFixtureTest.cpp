// A Canasta game saved by an earlier build (tests/data/saves/canasta: the first hand, South to
// move in its seventh turn) comes back through the File menu's Restore to the same table, saves
// again to the same bytes, and its player file reads back with the same options and statistics.
#include "CanastaRoomTestSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

// Turns a Canasta table into text and compares it with the text in kRecorded. The disabled test
// plays to a fixed point, saves, and prints the texts; the other installs the saved files,
// restores them over a fresh deal and compares. DescribeTable serves both, so a change to its
// format, or to the point where the first test stops, needs newly recorded text.
constexpr const char* kGame = "canasta";
constexpr const char* kSave = "cana0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    R"(Ann kind 2 picture 0 animations 0 sound 1 speech 0 delay 0 chattiness 0 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 01010000020000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 5 Sprocket
seat 2 kind 1 character 12 Madame Luna
seat 3 kind 1 character 2 Cap'n Gus
)",
    R"(game 1 hand 1 dealer 2 seat 0 scores 0 0 melded 1 1 pile top 304 stock 40
seat 0 hand 307 307 308 408 10b 30b 30b 30e
seat 1 hand 10f 20f 102 103 204 107 207 10e
seat 2 hand 402 207 109
seat 3 hand 104 107 109 309 40e
side 0 slot 3 203 303
side 0 slot 4 104 404 404
side 0 slot 5 105 105 405
side 0 slot 6 306 106 306 406
side 0 slot 13 20d 30d 40d 202 10d
side 1 slot 10 20a 30a 30a 10f
side 1 slot 12 10c 20c 30c 20c 30c
)"};

class CanastaSavedFixture : public CanastaRoomTest {
protected:
    static std::string DescribeTable()
    {
        const CanastaRecord& r = R();
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text,
                      "game %d hand %d dealer %d seat %d scores %d %d melded %d %d pile top %x stock %s\n",
                      r.gameNumber, r.handNumber, r.dealer, r.currentSeat, r.score[0], r.score[1],
                      r.hasInitialMeld[0], r.hasInitialMeld[1], S().GetDiscardTop(),
                      std::to_string(CountCards(r.stock)).c_str());
        out += text;
        for (int seat = 0; seat < CANASTA_SEATS; ++seat)
            out += "seat " + std::to_string(seat) + " hand " + CardList(r.seats[seat].hand, CANASTA_CARDS) + "\n";
        // Only a slot whose first entry holds a card gets a line, so the recorded side 0 lists
        // slots 3 to 6 and 13 and says nothing of its empty ones.
        for (int side = 0; side < 2; ++side)
            for (int slot = 0; slot < CANASTA_SLOTS; ++slot)
                if (r.melds[side][slot][0] != EMPTY_CARD)
                    out += "side " + std::to_string(side) + " slot " + std::to_string(slot) + " " +
                           CardList(r.melds[side][slot], CANASTA_SLOT_SIZE) + "\n";
        return out;
    }
    static int CountCards(const CardCode* cards)
    {
        // The whole array is scanned instead of stopping at the first empty entry, so a gap
        // between cards does not cut the count short.
        int n = 0;
        for (int i = 0; i < CANASTA_CARDS; ++i)
            n += cards[i] != EMPTY_CARD;
        return n;
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(CanastaSavedFixture, DISABLED_MakeFixture)
{
    MakeShell();
    EnterCanasta();
    Moves moves;
    int southMoves = 0;
    for (int step = 0; step < 200000; ++step) {
        if (StandingsOpen()) {
            Key(13);
        } else if (SouthToMove()) {
            // The counter goes up before the comparison, so South makes 15 moves and the loop ends
            // when it is to move for the 16th time. Breaking before SouthMoves and Tick leaves
            // that turn open, as the assertion after the loop requires.
            if (++southMoves == 16)
                break;
            SouthMoves(moves);
        }
        Tick();
    }
    ASSERT_TRUE(SouthToMove());
    SaveAndKeep(m_folder, kGame, kSave, "Canasta first hand");
    PrintRecorded(CANASTA_GAME_ID, CANASTA_SEATS, DescribeTable());
}

TEST_F(CanastaSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    MakeShell();
    Install(m_folder, kGame, kSave);
    EXPECT_EQ(DescribePlayerFile(CANASTA_GAME_ID), kRecorded.player);
    // Loaded ahead of EnterCanasta, so the room opens with the recorded player in place.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    // The fresh deal must differ from the recorded table, or the match after the restore would
    // prove nothing.
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ExpectRecorded(kRecorded, CANASTA_GAME_ID, CANASTA_SEATS, DescribeTable());
    ExpectRoomHoldsTheFixture(kGame, kSave);
    ExpectSavedAgainAsTheFixture(m_folder, kGame, kSave);

    // And the hand plays on from there.
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 600));
    Moves moves;
    SouthMoves(moves);
    // A restored table can match in text and still trip an assertion once it is played on, so this
    // is checked after a further move.
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
