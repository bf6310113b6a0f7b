// Pitch in the game table: its key, seats, settings block, menus and statistics rows.
#include "games/pitch/PitchRoomInterface.h"

#include "card/GameTable.h"
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchSettings.h"
#include "shell/MenuRecords.h"
#include "shell/StatisticsDialog.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekText.h"

#include <memory>

namespace {

// It uses the real shell: the test needs a logged-in player, since most calls below read or write
// his settings block for Pitch.
class PitchRoomInterfaceTest : public ShellTest {};

TEST_F(PitchRoomInterfaceTest, AnswersForPitchAndFillsTheStatisticsRows)
{
    MakeShell();
    Player& ann = LogIn();
    // The game table holds Pitch's own interface.
    EXPECT_NE(dynamic_cast<PitchRoomInterface*>(shell->GetRoomInterface(PITCH_GAME_ID)), nullptr);
    PitchRoomInterface pitch;
    EXPECT_STREQ(pitch.GetKeyName(), "pitch");
    EXPECT_STREQ(pitch.GetTitle(), GetText(3116000));
    // Four bytes hold three characters and the terminator. A longer title is cut to fit, and the
    // copy still answers true.
    char title[4];
    EXPECT_TRUE(pitch.CopyTitle(title, sizeof title));
    EXPECT_STREQ(title, std::string(GetText(3116000)).substr(0, 3).c_str());
    EXPECT_FALSE(pitch.CopyTitle(nullptr, 10));
    i32 limits[7] = {};
    ASSERT_TRUE(pitch.GetPlayerLimits(limits, -1));
    EXPECT_EQ(limits[1], 4);
    EXPECT_EQ(limits[2], 4);
    EXPECT_EQ(limits[3], 1);
    EXPECT_EQ(limits[4], 1);
    EXPECT_EQ(limits[5], 3);
    EXPECT_EQ(limits[6], 3);
    EXPECT_FALSE(pitch.GetPlayerLimits(nullptr, -1));
    EXPECT_EQ(pitch.GetSizeOfSettings(), 28);
    EXPECT_EQ(pitch.GetMenuDefs()[0].menuId, MENU_END);
    EXPECT_EQ(pitch.GetSubMenu(3116000), nullptr);
    EXPECT_EQ(pitch.GetGamesMenuEntry()[0].textId, 3116000);
    EXPECT_FALSE(pitch.DoMenuCommand(3116000, 100013));
    EXPECT_FALSE(pitch.DoMenuCommand(3103000, 100011));
    EXPECT_FALSE(pitch.SelectStatistics(3103000));
    // The caller owns the room that CreateRoom makes, so the pointer holds it at once.
    std::unique_ptr<CardRoom> room(pitch.CreateRoom());
    EXPECT_NE(dynamic_cast<PitchRoom*>(room.get()), nullptr);
    room.reset();

    u8* block = ann.GetGameBlock(PITCH_GAME_ID);
    ASSERT_NE(block, nullptr);
    // Each option is set away from its default (0, 11 and 2) so that InitSettings has something to
    // put back. The 5 games played are there to show what it leaves alone.
    PitchGameSettings s = PitchGameSettings::Load(block);
    s.handOrder = 1;
    s.targetScore = 21;
    s.skillLevel = 3;
    s.gamesPlayed = 5;
    s.Store(block);
    ASSERT_TRUE(pitch.InitSettings(block));
    s = PitchGameSettings::Load(block);
    EXPECT_EQ(s.handOrder, 0);
    EXPECT_EQ(s.targetScore, 11);
    EXPECT_EQ(s.skillLevel, 2);
    EXPECT_EQ(s.gamesPlayed, 5) << "the statistics stay";
    ASSERT_TRUE(pitch.ResetStatistics(block));
    EXPECT_EQ(PitchGameSettings::Load(block).gamesPlayed, 0);

    struct Case {
        i32 played, won, moonBids, moonsMade;
        // The row for games won shows the count and its share of the games played to two decimals:
        // 2 of 3 gives 66.67%, 1 of 8 gives 12.50%. With no games played there is nothing to
        // divide by, and the row is a bare 0.
        const char* wonText;
    } cases[] = {{0, 0, 0, 0, "0"}, {3, 2, 1, 0, "2 (66.67%)"}, {8, 1, 4, 2, "1 (12.50%)"}};
    for (const Case& c : cases) {
        s = PitchGameSettings::Load(block);
        s.gamesPlayed = c.played;
        s.gamesWon = c.won;
        s.moonBids = c.moonBids;
        s.moonsMade = c.moonsMade;
        s.Store(block);
        // A new dialog for each case keeps earlier rows from hiding one that was not filled. The
        // odd text ids are labels and the even ones from 2 to 8 their values.
        StatisticsDialog dialog;
        ASSERT_TRUE(pitch.FillStatistics(&dialog, &ann));
        EXPECT_STREQ(dialog.GetText(1)->GetText(), GetText(95));
        EXPECT_EQ(std::string(dialog.GetText(2)->GetText()), std::to_string(c.played));
        EXPECT_STREQ(dialog.GetText(3)->GetText(), GetText(96));
        EXPECT_STREQ(dialog.GetText(4)->GetText(), c.wonText);
        EXPECT_STREQ(dialog.GetText(5)->GetText(), GetText(3116018));
        EXPECT_EQ(std::string(dialog.GetText(6)->GetText()), std::to_string(c.moonBids));
        EXPECT_STREQ(dialog.GetText(7)->GetText(), GetText(3116019));
        EXPECT_EQ(std::string(dialog.GetText(8)->GetText()), std::to_string(c.moonsMade));
        ASSERT_TRUE(pitch.ClearStatistics(&dialog));
        for (i32 id : {2, 4, 6, 8})
            EXPECT_STREQ(dialog.GetText(id)->GetText(), "0") << id;
    }

    // A restored save brings its options, never its statistics.
    u8 saved[PITCH_SETTINGS_SIZE];
    InitPitchSettings(saved);
    PitchGameSettings other = PitchGameSettings::Load(saved);
    other.skillLevel = 1;
    other.targetScore = 7;
    other.gamesPlayed = 99;
    other.Store(saved);
    // CopySettings writes into the logged-in player's block, which is why the checks below load
    // that block again and not the saved one.
    ASSERT_TRUE(pitch.CopySettings(saved));
    EXPECT_EQ(PitchGameSettings::Load(block).skillLevel, 1);
    EXPECT_EQ(PitchGameSettings::Load(block).targetScore, 7);
    // The 8 comes from the last case above. It also shows that ClearStatistics set only the
    // dialog's rows to 0 and left the player's stored counts as they were.
    EXPECT_EQ(PitchGameSettings::Load(block).gamesPlayed, 8);
    EXPECT_FALSE(pitch.CopySettings(nullptr));
}

}  // namespace
