// Poker as the shell sees it: the interface's seats, settings block, statistics rows and menu
// command, and the games list's row.
#include "PokerRoomTestSupport.h"

#include "shell/StatisticsDialog.h"
#include "veklib/vekText.h"

#include <cstring>
#include <limits>

namespace {

// Drives poker's RoomInterface as the shell holds it, with no room opened. StartShell supplies a
// logged-in player, whose poker block carries the game length and the statistics. The tests write
// that block or the player's table size, call the interface or the shell, and read the outcome
// back from the block, the saved player file or the statistics dialog. Within the settings test
// the steps build on each other, since each call works on the block the one before it left.
class PokerRoomInterfaceTest : public PokerRoomTest {};

TEST_F(PokerRoomInterfaceTest, SeatsLimitsAndTheSettingsBlock)
{
    StartShell();
    RoomInterface* poker = m_shell->GetRoomInterface(POKER_GAME_ID);
    ASSERT_NE(dynamic_cast<PokerRoomInterface*>(poker), nullptr);
    EXPECT_STREQ(poker->GetTitle(), GetText(POKER_TEXT_BASE));
    EXPECT_STREQ(poker->GetKeyName(), "poker");
    EXPECT_EQ(poker->GetMinPlayers(), 8);
    EXPECT_EQ(poker->GetMaxPlayers(), 8);
    EXPECT_EQ(poker->GetSizeOfSettings(), 16);
    EXPECT_STREQ(poker->GetResourceFolders()[0], "");
    // The -5 is a marker that must survive the call; only the six entries after it are filled,
    // starting with the 2 to 8 players a table can have.
    i32 limits[7] = {-5, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(poker->GetPlayerLimits(limits, 3));
    EXPECT_EQ(limits[0], -5) << "the first entry is not the interface's";
    EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{2, 8, 1, 1, 1, 7}));
    // Null arguments are turned down with false, so callers can rely on the result.
    EXPECT_FALSE(poker->GetPlayerLimits(nullptr, 0));
    EXPECT_FALSE(poker->InitSettings(nullptr));
    EXPECT_FALSE(poker->CopySettings(nullptr));
    EXPECT_FALSE(poker->ResetStatistics(nullptr));

    // The logged-in player's block: the game length comes from a saved block, the statistics stay.
    u8* own = m_shell->GetLoggedInPlayer()->GetGameBlock(POKER_GAME_ID);
    ASSERT_NE(own, nullptr);
    // The two blocks differ in every field, so the result shows where each value came from: 1, 7,
    // 3, -250 with 2, 99, 99, 99 copied in must give 2, 7, 3, -250.
    WritePokerSettings({1, 7, 3, -250}, own, POKER_SETTINGS_SIZE);
    u8 saved[POKER_SETTINGS_SIZE];
    WritePokerSettings({2, 99, 99, 99}, saved, sizeof saved);
    // CopySettings is given only the source and writes to the logged-in player's own block, unlike
    // ResetStatistics and InitSettings, which change the block they are handed.
    ASSERT_TRUE(poker->CopySettings(saved));
    PokerSettings s = ReadPokerSettings(own, POKER_SETTINGS_SIZE);
    EXPECT_EQ(s.nGameLength, 2);
    EXPECT_EQ(s.nGamesPlayed, 7);
    EXPECT_EQ(s.nGamesWon, 3);
    EXPECT_EQ(s.lNetWinnings, -250);
    ASSERT_TRUE(poker->ResetStatistics(own));
    s = ReadPokerSettings(own, POKER_SETTINGS_SIZE);
    EXPECT_EQ(s.nGameLength, 2) << "reset keeps the game length";
    EXPECT_EQ(s.nGamesPlayed + s.nGamesWon + s.lNetWinnings, 0);
    // Filled again because the reset left the statistics at zero, where a call that wrongly
    // cleared them would go unnoticed.
    WritePokerSettings({2, 4, 1, 8}, own, POKER_SETTINGS_SIZE);
    ASSERT_TRUE(poker->InitSettings(own));
    s = ReadPokerSettings(own, POKER_SETTINGS_SIZE);
    EXPECT_EQ(s.nGameLength, 0);
    EXPECT_EQ(s.nGamesPlayed, 4) << "only the option takes its default";

    // A new player record's count for the table fills every seat.
    EXPECT_EQ(m_shell->GetMinPlayers(POKER_GAME_ID), 8);

    const MenuItemRecord* entry = poker->GetGamesMenuEntry();
    EXPECT_EQ(entry[0].id, POKER_TEXT_BASE);
    EXPECT_EQ(entry[0].textId, POKER_TEXT_BASE);
    // An id of -1 ends each menu table: the games menu has one poker entry before it, while the
    // room's own menus and items are empty and begin with it.
    EXPECT_EQ(entry[1].id, -1);
    EXPECT_EQ(poker->GetMenuDefs()[0].menuId, -1);
    EXPECT_EQ(poker->GetMenuItemDefs()[0].id, -1);
    EXPECT_EQ(poker->GetSubMenu(100011), nullptr);
    EXPECT_TRUE(poker->SelectStatistics(POKER_TEXT_BASE));
    EXPECT_FALSE(poker->SelectStatistics(3117000));
    // One call pairs poker's id with 100017, the other pairs 100011 with a different id; both must
    // be refused before a room is made.
    EXPECT_FALSE(poker->DoMenuCommand(POKER_TEXT_BASE, 100017));
    EXPECT_FALSE(poker->DoMenuCommand(3117000, 100011));
    EXPECT_EQ(pokerRoom, nullptr) << "no room from a refused command";
}

TEST_F(PokerRoomInterfaceTest, ThePlayerFileKeepsTheTableSizeChosen)
{
    StartShell();
    Player* ann = m_shell->GetLoggedInPlayer();
    ASSERT_NE(ann, nullptr);
    struct Case {
        i8 saved, readBack;
    };
    // Two to eight are the player's to choose; anything else is a damaged byte and reads as the
    // full table a new player starts with.
    const Case cases[] = {{3, 3}, {2, 2}, {8, 8}, {5, 5}, {1, 8}, {9, 8}, {-1, 8}};
    for (const Case& c : cases) {
        ann->GetGameSettings()->playerCount[POKER_GAME_ID] = c.saved;
        m_shell->SaveLoggedInPlayer();
        // A second Player is loaded so that the count comes from the saved file and not from the
        // record still in memory.
        Player reread;
        reread.Reset(0, 2);
        // Widened to int for the message, since an i8 would be printed as a character: 9 would
        // come out as a tab.
        ASSERT_TRUE(reread.Load(ann->GetUserFileName())) << int{c.saved};
        EXPECT_EQ(reread.GetGameSettings()->playerCount[POKER_GAME_ID], c.readBack) << int{c.saved};
    }
}

TEST_F(PokerRoomInterfaceTest, StatisticsRowsShowGamesAndDollars)
{
    StartShell();
    RoomInterface* poker = m_shell->GetRoomInterface(POKER_GAME_ID);
    u8* own = m_shell->GetLoggedInPlayer()->GetGameBlock(POKER_GAME_ID);
    ASSERT_NE(own, nullptr);
    // With no games played there is no share to work out, so the text is a bare 0; otherwise won
    // over played has two decimals, 1 of 3 giving 33.33%. Dollar amounts keep the zeros inside a
    // group, as in $1,002,003, and put the minus before the dollar sign.
    struct Case {
        i32 played, won, net;
        const char* wonText;
        const char* netText;
    } cases[] = {
        {0, 0, 0, "0", "$0"},
        {3, 1, 1000, "1 (33.33%)", "$1,000"},
        {2, 2, -1234567, "2 (100.00%)", "-$1,234,567"},
        {5, 0, 1002003, "0 (0.00%)", "$1,002,003"},
        {1, 0, 999, "0 (0.00%)", "$999"},
        {1, 1, -1000000, "1 (100.00%)", "-$1,000,000"},
        {4, 1, std::numeric_limits<i32>::min(), "1 (25.00%)", "-$2147,483,648"},
    };
    for (const Case& c : cases) {
        WritePokerSettings({1, c.played, c.won, c.net}, own, POKER_SETTINGS_SIZE);
        // A new dialog for each case, so no text can be left over from the case before.
        StatisticsDialog dialog;
        ASSERT_TRUE(poker->FillStatistics(&dialog, m_shell->GetLoggedInPlayer()));
        // Odd ids hold the labels and even ids the values beside them.
        EXPECT_STREQ(dialog.GetText(1)->GetText(), GetText(95));
        EXPECT_EQ(std::string(dialog.GetText(2)->GetText()), std::to_string(c.played));
        EXPECT_STREQ(dialog.GetText(3)->GetText(), GetText(96));
        EXPECT_STREQ(dialog.GetText(4)->GetText(), c.wonText) << c.played << " " << c.won;
        EXPECT_STREQ(dialog.GetText(5)->GetText(), GetText(3110072));
        EXPECT_STREQ(dialog.GetText(6)->GetText(), c.netText) << c.net;
        ASSERT_TRUE(poker->ClearStatistics(&dialog));
        // Clearing leaves a plain 0 in all three values, even the winnings, where filling in a
        // zero gives $0.
        for (i32 id : {2, 4, 6})
            EXPECT_STREQ(dialog.GetText(id)->GetText(), "0") << id;
    }
}

} // namespace
