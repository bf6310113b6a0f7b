// Hearts in the game table: its key, seats, settings block, menus and statistics rows.
#include "games/hearts/HeartsRoomInterface.h"

#include "games/hearts/HeartsSettings.h"
#include "shell/MenuRecords.h"
#include "shell/StatisticsDialog.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekText.h"

namespace {

class HeartsRoomInterfaceTest : public ShellTest {};

TEST_F(HeartsRoomInterfaceTest, AnswersForHeartsAndFillsTheStatisticsRows)
{
    MakeShell();
    Player& ann = LogIn();
    HeartsRoomInterface hearts;
    EXPECT_STREQ(hearts.GetKeyName(), "heart");
    EXPECT_STREQ(hearts.GetTitle(), GetText(3103000));
    i32 limits[7] = {};
    ASSERT_TRUE(hearts.GetPlayerLimits(limits, -1));
    EXPECT_EQ(limits[1], 4);
    EXPECT_EQ(limits[3], 1);
    EXPECT_EQ(limits[6], 3);
    // The same 32 bytes as the saved array further down, so a change of size concerns both places.
    EXPECT_EQ(hearts.GetSizeOfSettings(), 32);
    const MenuRecord* menus = hearts.GetMenuDefs();
    EXPECT_EQ(menus[0].menuId, 3103001);
    EXPECT_EQ(menus[0].items[0], 100032);
    EXPECT_EQ(menus[0].items[1], MENU_SEPARATOR);
    EXPECT_EQ(menus[0].items[2], 100034);
    EXPECT_EQ(menus[1].menuId, MENU_END);
    EXPECT_EQ(hearts.GetSubMenu(3103001)->width, 85);
    EXPECT_EQ(hearts.GetSubMenu(3104001), nullptr);

    u8* block = ann.GetGameBlock(HEARTS_GAME_ID);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(hearts.ResetStatistics(block));
    HeartsGameSettings s = HeartsGameSettings::Load(block);
    EXPECT_EQ(s.bestScore, 100);
    struct Case {
        i32 played, won;
        const char* wonText;
    } cases[] = {{0, 0, "0"}, {3, 2, "2 (66.67%)"}, {4, 4, "4 (100.00%)"}};
    // With no games played the text is a plain 0, as there is nothing to divide by; otherwise it
    // is the wins and their share, 2 / 3 = 66.67%.
    for (const Case& c : cases) {
        s.gamesPlayed = c.played;
        s.gamesWon = c.won;
        // FillStatistics is given the player and not s, so the figures have to be in the player's
        // block first.
        s.Store(block);
        StatisticsDialog dialog;
        ASSERT_TRUE(hearts.FillStatistics(&dialog, &ann));
        EXPECT_STREQ(dialog.GetText(1)->GetText(), GetText(95));
        EXPECT_EQ(std::string(dialog.GetText(2)->GetText()), std::to_string(c.played));
        EXPECT_STREQ(dialog.GetText(4)->GetText(), c.wonText);
        ASSERT_TRUE(hearts.ClearStatistics(&dialog));
        EXPECT_STREQ(dialog.GetText(4)->GetText(), "0");
    }

    // Restoring a save takes its options, never its statistics.
    u8 saved[32];
    InitHeartsSettings(saved);
    HeartsGameSettings other = HeartsGameSettings::Load(saved);
    other.skillLevel = 3;
    other.gamesPlayed = 99;
    other.Store(saved);
    // Only the saved block is passed in; the result is read back from the block of the logged-in
    // player.
    ASSERT_TRUE(hearts.CopySettings(saved));
    EXPECT_EQ(HeartsGameSettings::Load(block).skillLevel, 3u);
    // The last case of the loop left 4 in the player's block while the saved one has 99, so 4
    // shows that the statistics were not copied along with the skill level.
    EXPECT_EQ(HeartsGameSettings::Load(block).gamesPlayed, 4);
}

}  // namespace
