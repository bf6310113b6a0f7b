// Memory Match's entry in the table of games: the variant kept as the player's count, the player
// limits of each variant, the menus and their greyed item, the settings block and the statistics
// rows.
#include "MemoryRoomSupport.h"

#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekText.h"

namespace {

// Questions the game's interface object directly for limits, menus, settings and statistics, then
// drives a live room through its menu and dialog. The stored player count links the two halves:
// GetPlayerLimits falls back on it when no variant is passed, and starting a variant from the
// submenu writes it. Statistics pass from the player's block into the dialog's texts, and clearing
// the dialog and resetting the block are separate steps.
TEST_F(MemoryRoomTable, TheVariantIsThePlayersCountAndSetsTheLimits)
{
    StartShell();
    MemoryMatchRoomInterface memory;
    EXPECT_STREQ(memory.GetKeyName(), "mem");
    EXPECT_STREQ(memory.GetTitle(), GetText(MEMORY_TEXT_TITLE));
    EXPECT_EQ(memory.GetSizeOfSettings(), 40);
    EXPECT_EQ(memory.GetMinPlayers(), 1);
    EXPECT_EQ(memory.GetMaxPlayers(), 2);
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    struct Case {
        i8 count;
        i32 variant;
        i32 players;
    };
    // Variant -1 means that the stored count decides, and there only 1 gives a game for one; 0 and
    // 7 both end up at two players. A variant of 1 or 2 overrides the stored count, as the last
    // two cases show.
    for (const Case& c : {Case{0, -1, 2}, Case{1, -1, 1}, Case{2, -1, 2}, Case{7, -1, 2}, Case{0, 1, 1}, Case{1, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << int(c.count) << " " << c.variant);
        settings->playerCount[MEMORY_GAME_ID] = c.count;
        i32 limits[7] = {};
        ASSERT_TRUE(memory.GetPlayerLimits(limits, c.variant));
        // Entries 1 to 4 all carry the same number of players and entries 5 and 6 are 0. Entry 0
        // is not looked at.
        const i32 expected[6] = {c.players, c.players, c.players, c.players, 0, 0};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(limits[i + 1], expected[i]) << i;
    }
    EXPECT_FALSE(memory.GetPlayerLimits(nullptr, -1));

    // One games-menu entry with the submenu of two items, no menu of its own on the bar.
    EXPECT_EQ(memory.GetGamesMenuEntry()[0].subMenuId, MEMORY_MENU);
    EXPECT_EQ(memory.GetGamesMenuEntry()[1].id, MENU_END);
    EXPECT_EQ(memory.GetSubMenu(MEMORY_MENU), nullptr);
    EXPECT_EQ(memory.GetMenuDefs()[0].items[0], MEMORY_MENU_ONE_PLAYER);
    EXPECT_EQ(memory.GetMenuDefs()[0].items[1], MEMORY_MENU_TWO_PLAYERS);
    EXPECT_EQ(memory.GetMenuItemDefs()[0].textId, MEMORY_TEXT_ONE_PLAYER);
    EXPECT_EQ(memory.GetMenuItemDefs()[1].textId, MEMORY_TEXT_TWO_PLAYERS);
    // The command is known, but it comes with a menu id other than MEMORY_MENU, so it is not
    // handled.
    EXPECT_FALSE(memory.DoMenuCommand(MEMORY_MENU_ONE_PLAYER, 100011));

    // The defaults of a new block, and a restored save's options without its statistics.
    u8 block[MEMORY_SETTINGS_SIZE];
    // The fill makes untouched bytes visible: the options must change to their defaults, and a
    // statistics byte must still read 0xAB afterwards.
    std::memset(block, 0xAB, sizeof block);
    ASSERT_TRUE(memory.InitSettings(block));
    const MemorySettingsField options[] = {MEMORY_PEEK, MEMORY_GRID, MEMORY_BACK, MEMORY_PICTURES, MEMORY_TARGET};
    const i32 defaults[] = {1, 0, 0, 1, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GetMemorySetting(block, options[i]), defaults[i]) << i;
    EXPECT_EQ(block[MEMORY_ONE_PLAYED.offset], 0xAB) << "the statistics are not touched";
    EXPECT_FALSE(memory.InitSettings(nullptr));
}

TEST_F(MemoryRoomTable, TheStatisticsRowsShowTheMeanAndTheWinsOnlyWhenThereAreAny)
{
    StartShell();
    MemoryMatchRoomInterface memory;
    Player* ann = m_shell->GetLoggedInPlayer();
    u8* block = ann->GetGameBlock(MEMORY_GAME_ID);
    ASSERT_NE(block, nullptr);
    {
        StatisticsDialog dialog;
        ASSERT_TRUE(memory.FillStatistics(&dialog, ann));
        // Row r has its label in text 2r + 1 and its value in text 2r + 2, counting rows from 0.
        // Text 5 is therefore the label of the mean in row 2, which is left out entirely while no
        // game has been played alone.
        EXPECT_EQ(dialog.GetText(5), nullptr) << "no mean without a game alone";
        EXPECT_STREQ(dialog.GetText(7)->GetText(), GetText(MEMORY_TEXT_STAT_TWO_HEADING));
        EXPECT_STREQ(dialog.GetText(12)->GetText(), "0");
    }
    SetMemorySetting(block, MEMORY_ONE_PLAYED, 3);
    SetMemorySetting(block, MEMORY_ONE_BEST, 40);
    SetMemorySetting(block, MEMORY_ONE_TOTAL, 50);
    SetMemorySetting(block, MEMORY_TWO_PLAYED, 8);
    SetMemorySetting(block, MEMORY_TWO_WON, 3);
    StatisticsDialog dialog;
    ASSERT_TRUE(memory.FillStatistics(&dialog, ann));
    // The mean is 50 / 3 = 16.67 and the wins are 3 of 8, or 37.50%. The empty fourth value
    // belongs to the heading of the two-player rows.
    const char* values[6] = {"3", "40", "16.67", "", "8", "3 (37.50%)"};
    const i32 labels[6] = {MEMORY_TEXT_STAT_ONE_PLAYED, MEMORY_TEXT_STAT_ONE_BEST,   MEMORY_TEXT_STAT_ONE_MEAN,
                           MEMORY_TEXT_STAT_TWO_HEADING, MEMORY_TEXT_STAT_TWO_PLAYED, MEMORY_TEXT_STAT_TWO_WON};
    for (int row = 0; row < 6; ++row) {
        EXPECT_STREQ(dialog.GetText(2 * row + 1)->GetText(), GetText(labels[row])) << row;
        EXPECT_STREQ(dialog.GetText(2 * row + 2)->GetText(), values[row]) << row;
    }
    // This changes the texts of the dialog; the player's block gets its zeros from ResetStatistics
    // further down.
    ASSERT_TRUE(memory.ClearStatistics(&dialog));
    for (i32 id : {2, 4, 6, 8, 10})
        EXPECT_STREQ(dialog.GetText(id)->GetText(), "0") << id;
    EXPECT_STREQ(dialog.GetText(12)->GetText(), "3 (37.50%)") << "row 5 keeps what was filled";
    ASSERT_TRUE(memory.ResetStatistics(block));
    EXPECT_EQ(GetMemorySetting(block, MEMORY_TWO_WON), 0);
}

TEST_F(MemoryRoomTable, TheRoomGreysTheItemOfTheVariantBeingPlayed)
{
    Enter(1);
    EXPECT_FALSE(memoryRoom->GetMenuItemEnabled(MEMORY_MENU_ONE_PLAYER));
    EXPECT_TRUE(memoryRoom->GetMenuItemEnabled(MEMORY_MENU_TWO_PLAYERS));
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    // The variation dialog's Cancel (Escape) leaves the room as it is.
    ASSERT_TRUE(shell->GetRoomInterface(MEMORY_GAME_ID)->ShowVariationDialog());
    // The pointer is kept to prove that the very same room is still there after Escape, not a new
    // one of the same kind.
    MemoryRoom* before = memoryRoom;
    Key(27);
    Ticks(2);
    EXPECT_EQ(memoryVariationDialog, nullptr);
    EXPECT_EQ(memoryRoom, before);
    // The submenu's other item: two players need a second person at the table.
    LogIn("Bea", "user1.log", 1).GetGameSettings()->showGettingStarted[MEMORY_GAME_ID] = 0;
    ASSERT_TRUE(shell->GetRoomInterface(MEMORY_GAME_ID)->DoMenuCommand(MEMORY_MENU_TWO_PLAYERS, MEMORY_MENU));
    // The command returns before the new game stands, so the wait allows up to 400 ticks. Room and
    // game are tested before Core() is asked, because either may be null during the change.
    ASSERT_TRUE(RunUntil([] { return memoryRoom && memoryGame && Core().Options().players == 2; }, 400));
    // The choice from the submenu is now the stored count of the logged-in player, and the greyed
    // item has moved along with it.
    EXPECT_EQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->playerCount[MEMORY_GAME_ID], 2);
    EXPECT_TRUE(memoryRoom->GetMenuItemEnabled(MEMORY_MENU_ONE_PLAYER));
    EXPECT_FALSE(memoryRoom->GetMenuItemEnabled(MEMORY_MENU_TWO_PLAYERS));
}

}  // namespace
