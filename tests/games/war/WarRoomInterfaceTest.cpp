// War in the game table: its key, two seats for one or two humans, the settings block with its
// defaults, the War menu and its one item, and the three statistics rows.
#include "games/war/WarRoomInterface.h"

#include "card/GameTable.h"
#include "games/war/WarResources.h"
#include "games/war/WarRoom.h"
#include "games/war/WarSettings.h"
#include "shell/MenuRecords.h"
#include "shell/StatisticsDialog.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekText.h"

#include <memory>

namespace {

// Checks the object through which the shell knows War, calling it directly without opening a room.
// One test reads its fixed answers: texts, seat limits, menu tables and the room it creates. The
// other follows a single settings block through defaults, statistics dialog, restore and reset.
// Its steps build on each other, since later checks depend on values written earlier.
class WarRoomInterfaceTest : public ShellTest {};

TEST_F(WarRoomInterfaceTest, AnswersForWar)
{
    MakeShell();
    LogIn();
    // The shell must hand out this class under War's id; the checks after this use a separate
    // instance made on the stack.
    EXPECT_NE(dynamic_cast<WarRoomInterface*>(shell->GetRoomInterface(WAR_GAME_ID)), nullptr);
    WarRoomInterface war;
    EXPECT_STREQ(war.GetKeyName(), "war");
    EXPECT_STREQ(war.GetTitle(), GetText(3109000));
    EXPECT_EQ(war.GetPrfFiles()[0][0], '\0');
    EXPECT_EQ(war.GetMinPlayers(), 2);
    EXPECT_EQ(war.GetMaxPlayers(), 2);
    // Seven slots for six expected values: the comparison starts at limits[1], and slot 0 is left
    // unchecked.
    i32 limits[7] = {};
    ASSERT_TRUE(war.GetPlayerLimits(limits, -1));
    const i32 expected[6] = {2, 2, 1, 2, 0, 1};
    for (i32 i = 0; i < 6; ++i)
        EXPECT_EQ(limits[i + 1], expected[i]) << i;
    EXPECT_FALSE(war.GetPlayerLimits(nullptr, -1));
    EXPECT_EQ(war.GetSizeOfSettings(), 24);
    EXPECT_FALSE(war.ShowVariationDialog());

    // The games-menu entry, the War menu with its one item and the space bar as its shortcut.
    EXPECT_EQ(war.GetGamesMenuEntry()[0].id, 3109000);
    EXPECT_EQ(war.GetGamesMenuEntry()[0].textId, 3109000);
    EXPECT_EQ(war.GetGamesMenuEntry()[1].id, MENU_END);
    const MenuRecord* menus = war.GetMenuDefs();
    EXPECT_EQ(menus[0].menuId, 3109001);
    EXPECT_EQ(menus[0].items[0], 3109002);
    EXPECT_EQ(menus[0].items[1], MENU_END);
    EXPECT_EQ(menus[1].menuId, MENU_END);
    const MenuItemRecord* items = war.GetMenuItemDefs();
    EXPECT_EQ(items[0].id, 3109002);
    EXPECT_EQ(items[0].textId, 3109016);
    EXPECT_EQ(items[0].subMenuId, -1);
    EXPECT_EQ(items[0].shortcut, 32);
    EXPECT_EQ(items[1].id, MENU_END);
    const MenuBarRecord* bar = war.GetSubMenu(3109001);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->menuId, 3109001);
    EXPECT_EQ(war.GetSubMenu(3109002), nullptr);
    // Item and menu must both fit. WarRoomTable::Enter opens the room with menu 100011; here War's
    // id comes with another menu, then that menu with another id, and both are refused.
    EXPECT_FALSE(war.DoMenuCommand(3109000, 100013));
    EXPECT_FALSE(war.DoMenuCommand(3104000, 100011));
    // The caller owns the new room, so the unique_ptr deletes it when the test ends.
    std::unique_ptr<CardRoom> room(war.CreateRoom());
    EXPECT_NE(dynamic_cast<WarRoom*>(room.get()), nullptr);
}

TEST_F(WarRoomInterfaceTest, TheBlockTheStatisticsAndARestoredSavesOptions)
{
    MakeShell();
    Player& ann = LogIn();
    WarRoomInterface war;
    // This points into Ann's own block, so what the calls below write shows up here without
    // fetching it again.
    u8* block = ann.GetGameBlock(WAR_GAME_ID);
    ASSERT_NE(block, nullptr);
    // A new player's block: 0, 1, 6, 0, 0, 0.
    const WarSettingsField fields[] = {WAR_RESERVED,  WAR_SHOW_CROSSING, WAR_WARS_TO_WIN,
                                       WAR_GAMES_PLAYED, WAR_GAMES_WON,  WAR_GAMES_TIED};
    const i32 defaults[] = {0, 1, 6, 0, 0, 0};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(GetWarSetting(block, fields[i]), defaults[i]) << i;

    // Three different values, so that swapped rows would fail.
    const i32 stats[] = {7, 4, 1};
    for (i32 i = 0; i < 3; ++i)
        SetWarSetting(block, fields[3 + i], stats[i]);
    StatisticsDialog dialog;
    ASSERT_TRUE(war.FillStatistics(&dialog, &ann));
    const i32 labels[] = {95, 96, 97};
    for (i32 row = 0; row < 3; ++row) {
        // Each row takes two text ids, label then value: row 1 has label 96 at id 3 and the 4
        // games won at id 4.
        EXPECT_STREQ(dialog.GetText(2 * row + 1)->GetText(), GetText(labels[row])) << row;
        EXPECT_EQ(std::string(dialog.GetText(2 * row + 2)->GetText()), std::to_string(stats[row])) << row;
    }
    // Clearing changes the dialog's figures alone; the block keeps its 7 games played, which the
    // check after CopySettings needs.
    ASSERT_TRUE(war.ClearStatistics(&dialog));
    for (i32 id : {2, 4, 6})
        EXPECT_STREQ(dialog.GetText(id)->GetText(), "0") << id;

    // A restored save brings its options, never its statistics; resetting keeps the options.
    u8 saved[WAR_SETTINGS_SIZE];
    InitWarSettings(saved);
    // Each option differs from its default (0, 1, 6), so a copy that did nothing would be noticed.
    SetWarSetting(saved, WAR_RESERVED, 5);
    SetWarSetting(saved, WAR_SHOW_CROSSING, 0);
    SetWarSetting(saved, WAR_WARS_TO_WIN, 9);
    SetWarSetting(saved, WAR_GAMES_PLAYED, 99);
    // No target is passed: the options land in the logged-in player's block.
    ASSERT_TRUE(war.CopySettings(saved));
    EXPECT_EQ(GetWarSetting(block, WAR_RESERVED), 5);
    EXPECT_EQ(GetWarSetting(block, WAR_SHOW_CROSSING), 0);
    EXPECT_EQ(GetWarSetting(block, WAR_WARS_TO_WIN), 9);
    EXPECT_EQ(GetWarSetting(block, WAR_GAMES_PLAYED), 7);
    ASSERT_TRUE(war.ResetStatistics(block));
    for (i32 i = 0; i < 3; ++i)
        EXPECT_EQ(GetWarSetting(block, fields[3 + i]), 0) << i;
    EXPECT_EQ(GetWarSetting(block, WAR_WARS_TO_WIN), 9);
    // Unlike the statistics reset, this puts the options back too: wars to win goes from 9 to 6.
    ASSERT_TRUE(war.InitSettings(block));
    EXPECT_EQ(GetWarSetting(block, WAR_WARS_TO_WIN), 6);
    EXPECT_FALSE(war.InitSettings(nullptr));
    EXPECT_FALSE(war.CopySettings(nullptr));
}

} // namespace
