// An Old Maid game saved by an earlier build (tests/data/saves/oldmaid: the second game of a
// visit, South to draw in a later turn, the hints off) comes back through the File menu's Restore
// to the same table, and its player file reads back with the same settings and statistics.
#include "OldMaidRoomTestSupport.h"

#include "games/oldmaid/OldMaidDeck.h"
#include "support/SavedFixture.h"

namespace {

using namespace savedfixture;

constexpr const char* kSave = "oldmd0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    "Ann kind 2 picture 0 animations 0 sound 1 speech 0 delay 0 chattiness 2 music 0/2405004 back 3100361 face 2800 "
    "background -1 started 0 count 4\n"
    "block 000000000700000003000000",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 9 Coach Barb
seat 2 kind 1 character 2 Cap'n Gus
seat 3 kind 1 character 6 Priya
)",
    R"(game 2 hand 1 turn 11 dealer 1 player 0 drawn 0 prompts 0/0
seat 0: Goat1 Pig2 Horse3 Sheep2
seat 1: Troll1 Sheep1 Horse2
seat 2: Cat2
seat 3: Cat4 Goat2 Pig1
hints 0 played 7 troll 3
)"};

class OldMaidSavedFixture : public OldMaidRoomTest {
protected:
    std::string DescribeTable()
    {
        const OldMaidRecord& r = S().GetRecord();
        std::string out;
        char text[160];
        std::snprintf(text, sizeof text, "game %u hand %u turn %d dealer %d player %d drawn %d prompts %d/%d\n",
                      r.gamesBegun, r.handNumber, r.turnNumber, r.dealer, r.currentPlayer, r.hasDrawn,
                      r.pairPromptGiven, r.drawPromptGiven);
        out += text;
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
            out += "seat " + std::to_string(seat) + ":";
            for (u16 card : r.hands[seat])
                if (card != EMPTY_CARD)
                    out += " " + GetOldMaidCardText(card);
            out += "\n";
        }
        const OldMaidGameSettings s = Settings();
        std::snprintf(text, sizeof text, "hints %u played %d troll %d\n", s.showHints, s.gamesPlayed, s.timesTroll);
        return out + text;
    }
    std::string SavedState()
    {
        std::vector<u8> block(OLDMAID_RECORD_SIZE);
        oldMaidRoom->SaveGame(block.data());
        return Hex(block.data(), OLDMAID_RECORD_SIZE);
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(OldMaidSavedFixture, DISABLED_MakeFixture)
{
    MakeOldMaidShell(0);
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->chattiness = 2;
    settings->musicOn = 0;
    OldMaidGameSettings{0, 6, 2}.Store(Block());
    EnterOldMaid();
    ASSERT_TRUE(PlayGame());
    Click(oldMaidDisplay->GetStandings()->GetOkButton());
    // The second game: South to draw in its third turn.
    for (i32 step = 0;; ++step) {
        ASSERT_LT(step, 100);
        const Wait wait = WaitForHuman();
        ASSERT_TRUE(wait == Wait::Pairs || wait == Wait::Draw);
        if (wait == Wait::Draw && S().GetTurnNumber() > 8)
            break;
        if (wait == Wait::Pairs)
            ASSERT_TRUE(ClickPair(false));
        else
            ClickCard(Card(3, 0));
    }
    Tick();
    m_shell->SaveLoggedInPlayer();
    SaveThroughDialog("Old Maid third turn");
    Keep(m_folder, "oldmaid", kSave);
    PrintRecorded(OLDMAID_GAME_ID, OLDMAID_NUM_PLAYERS, DescribeTable());
}

TEST_F(OldMaidSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    MakeOldMaidShell(0);
    Install(m_folder, "oldmaid", kSave);
    EXPECT_EQ(DescribePlayerFile(OLDMAID_GAME_ID), kRecorded.player);

    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    EnterOldMaid();
    ASSERT_NE(WaitForHuman(), Wait::Timeout);
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ExpectRecorded(kRecorded, OLDMAID_GAME_ID, OLDMAID_NUM_PLAYERS, DescribeTable());
    EXPECT_EQ(SavedState(), FixtureState("oldmaid", kSave, OLDMAID_RECORD_SIZE));

    // And the game goes on from there: South draws.
    ASSERT_EQ(WaitForHuman(), Wait::Draw);
    const int count = S().GetCardCount(0);
    ClickCard(Card(3, 0));
    ASSERT_TRUE(RunUntil([&] { return S().HasDrawn() || S().GetCardCount(0) != count; }, kLongWait));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
