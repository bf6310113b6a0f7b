// Skat's room interface: its key, seats, settings block, menus and the statistics page.
#include "games/skat/SkatRoomInterface.h"

#include "games/skat/SkatRecord.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatSettings.h"
#include "shell/MenuRecords.h"
#include "shell/StatisticsDialog.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekText.h"

#include <cstring>
#include <string>

namespace {

// The room comes with the table; the interface's other answers stand without it.
class RoomlessSkatInterface : public SkatRoomInterface {
public:
    CardRoom* CreateRoom() override { return nullptr; }
};

// The fixture adds nothing to ShellTest, so each case makes its shell and logs a player in before
// it touches shell or a settings block.
class SkatRoomInterfaceTest : public ShellTest {};

TEST_F(SkatRoomInterfaceTest, AnswersForSkat)
{
    MakeShell();
    LogIn();
    RoomlessSkatInterface skat;
    EXPECT_STREQ(skat.GetKeyName(), "skat");
    EXPECT_STREQ(skat.GetTitle(), GetText(SKAT_TEXT_BASE));
    EXPECT_STREQ(skat.GetTitle(), "Skat");
    EXPECT_EQ(skat.GetMinPlayers(), 3);
    EXPECT_EQ(skat.GetMaxPlayers(), 3);
    // Slot 0 is left out of the comparison: it runs from limits + 1 up to limits + 7, which is one
    // past the last slot, so six values are checked.
    i32 limits[7] = {};
    ASSERT_TRUE(skat.GetPlayerLimits(limits, -1));
    EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{3, 3, 1, 1, 2, 2}));
    EXPECT_FALSE(skat.GetPlayerLimits(nullptr, -1));
    // The size stands here as a plain number, so a change to the block's layout that alters its
    // size fails here even if a constant moves along with it.
    EXPECT_EQ(skat.GetSizeOfSettings(), 108);
    EXPECT_FALSE(skat.ShowVariationDialog());
    EXPECT_TRUE(skat.HasStatistics());
    RoomNameList folders = skat.GetResourceFolders();
    // The list ends at a null entry. Asserting the first two stops the case before it would read
    // past an end that came too early.
    ASSERT_NE(folders[0], nullptr);
    ASSERT_NE(folders[1], nullptr);
    EXPECT_EQ(folders[2], nullptr);
    EXPECT_STREQ(skat.GetPrfFiles()[0], "");

    const MenuRecord* menus = skat.GetMenuDefs();
    EXPECT_EQ(menus[0].menuId, SKAT_MENU);
    // Four values are compared, the closing MENU_END among them, so an item added to or dropped
    // from the menu fails too.
    EXPECT_EQ(std::vector<i32>(menus[0].items, menus[0].items + 4), (std::vector<i32>{100032, MENU_SEPARATOR, 100034, MENU_END}));
    // The settings page's drop lists show these menus' items.
    const std::vector<std::vector<i32>> lists = {
        {3118009, 3118010, 3118011, 3118012, 3118013, 3118014, 3118015, MENU_END},
        {3118005, 3118006, 3118007, 3118008, MENU_END},
        {3118002, 3118003, 3118004, MENU_END}};
    // Each list starts with its menu's id, and the rest are its items. Lists[0] holds eight
    // values, so seven are compared: six items and MENU_END. The game menu takes slot 0 of the
    // records, hence i + 1.
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(menus[i + 1].menuId, lists[i][0]);
        EXPECT_EQ(std::vector<i32>(menus[i + 1].items, menus[i + 1].items + lists[i].size() - 1),
                  std::vector<i32>(lists[i].begin() + 1, lists[i].end()));
    }
    EXPECT_EQ(menus[4].menuId, MENU_END);
    const MenuBarRecord* bar = skat.GetSubMenu(SKAT_MENU);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->menuId, SKAT_MENU);
    EXPECT_EQ(bar->textId, shell->GetGameMenuTextId());
    // 3118002 is a menu in the records above, yet it has no place on the menu bar, so the answer
    // is null.
    EXPECT_EQ(skat.GetSubMenu(3118002), nullptr);
    const MenuItemRecord* items = skat.GetMenuItemDefs();
    // Pairs of item id and text id in ascending order, unlike the menus, which begin with the
    // 3118009 list. The gaps at 3118005 and 3118009 are ids of menus, not of items.
    const i32 expected[][2] = {{3118003, 89},      {3118004, 90},      {3118006, 79},      {3118007, 80},
                               {3118008, 81},      {3118010, 3118100}, {3118011, 3118101}, {3118012, 3118102},
                               {3118013, 3118103}, {3118014, 3118104}, {3118015, 3118105}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(items[i].id, expected[i][0]);
        EXPECT_EQ(items[i].textId, expected[i][1]);
        EXPECT_EQ(items[i].subMenuId, -1);
        // Matching ids alone would not notice a text missing from the resources.
        EXPECT_TRUE(HasText(items[i].textId)) << items[i].textId;
    }
    EXPECT_EQ(items[std::size(expected)].id, MENU_END);
    EXPECT_EQ(skat.GetGamesMenuEntry()[0].id, SKAT_TEXT_BASE);
    EXPECT_EQ(skat.GetGamesMenuEntry()[0].textId, SKAT_TEXT_BASE);
    EXPECT_EQ(skat.GetGamesMenuEntry()[1].id, MENU_END);
    // Each of these two calls is turned down for a different reason: the first for its menu, the
    // second for its entry.
    EXPECT_FALSE(skat.DoMenuCommand(SKAT_TEXT_BASE, 100013)) << "not a games menu";
    EXPECT_FALSE(skat.DoMenuCommand(3104000, 100011)) << "another game's entry";
    EXPECT_FALSE(skat.SelectStatistics(3104000));
    EXPECT_EQ(skat.GetCardFaceStyle(), shell->GetLoggedInPlayer()->GetGameSettings()->cardFace);
}

// The steps build on one another: the 5 games played set here must outlast both InitSettings and
// CopySettings, and only ResetStatistics brings it to 0.
TEST_F(SkatRoomInterfaceTest, SettingsBlockDefaultsCopiesAndResets)
{
    MakeShell();
    Player& ann = LogIn();
    RoomlessSkatInterface skat;
    // The pointer is kept for the whole case, so later reads show what the interface did to the
    // player's own block.
    u8* block = ann.GetGameBlock(SKAT_GAME_ID);
    ASSERT_NE(block, nullptr) << "every player file carries Skat's block";
    // A new player's block.
    EXPECT_EQ(GetSkatSetting(block, SKAT_SKILL_LEVEL), 2);
    EXPECT_EQ(GetSkatSetting(block, SKAT_GAME_TYPE), SKAT_GAMETYPE_HANDS);
    EXPECT_EQ(GetSkatSetting(block, SKAT_NUM_HANDS), 6);
    EXPECT_EQ(GetSkatSetting(block, SKAT_RAMSCH_VERSION), SKATR_NONE);
    EXPECT_EQ(GetSkatSetting(block, SKAT_ALLOW_FINISH_EARLY), 1);
    EXPECT_EQ(GetSkatSetting(block, SKAT_ALLOW_SCHENKEN), 0);
    EXPECT_EQ(GetSkatSetting(block, SKAT_ALLOW_KONTRA), 0);
    for (int f = SKAT_STAT_GAMES_PLAYED; f <= SKAT_STAT_DURCHMARSCH; ++f)
        EXPECT_EQ(GetSkatSetting(block, static_cast<SkatSettingsField>(f)), 0);

    // Both values differ from a new player's 2 and 0, so the checks can tell a reset field from
    // one left alone.
    SetSkatSetting(block, SKAT_SKILL_LEVEL, 3);
    SetSkatSetting(block, SKAT_STAT_GAMES_PLAYED, 5);
    ASSERT_TRUE(skat.InitSettings(block));
    EXPECT_EQ(GetSkatSetting(block, SKAT_SKILL_LEVEL), 2);
    EXPECT_EQ(GetSkatSetting(block, SKAT_STAT_GAMES_PLAYED), 5) << "the statistics stay";
    EXPECT_FALSE(skat.InitSettings(nullptr));

    // A restored save brings its options, never its statistics.
    u8 saved[SKAT_SETTINGS_SIZE];
    // Bytes that InitSkatSettings does not write keep the 0x55 pattern, so a counter wrongly
    // copied from them would read neither 5 nor 0.
    std::memset(saved, 0x55, sizeof saved);
    InitSkatSettings(saved);
    SetSkatSetting(saved, SKAT_SKILL_LEVEL, 1);
    SetSkatSetting(saved, SKAT_ALLOW_KONTRA, 1);
    SetSkatSetting(saved, SKAT_SHOW_PLAYING_HINTS, 1);
    // CopySettings is given only the source; what it changes is the block of the logged-in player.
    ASSERT_TRUE(skat.CopySettings(saved));
    EXPECT_EQ(GetSkatSetting(block, SKAT_SKILL_LEVEL), 1);
    EXPECT_EQ(GetSkatSetting(block, SKAT_ALLOW_KONTRA), 1);
    EXPECT_EQ(GetSkatSetting(block, SKAT_SHOW_PLAYING_HINTS), 1);
    EXPECT_EQ(GetSkatSetting(block, SKAT_STAT_GAMES_PLAYED), 5);
    // The loop starts at games won because games played holds 5, checked just above.
    for (int f = SKAT_STAT_GAMES_WON; f <= SKAT_STAT_DURCHMARSCH; ++f)
        EXPECT_EQ(GetSkatSetting(block, static_cast<SkatSettingsField>(f)), 0) << f;
    EXPECT_FALSE(skat.CopySettings(nullptr));

    // Skill level is 1 by now, not the default 2, so a reset that also restored the options would
    // show.
    ASSERT_TRUE(skat.ResetStatistics(block));
    EXPECT_EQ(GetSkatSetting(block, SKAT_STAT_GAMES_PLAYED), 0);
    EXPECT_EQ(GetSkatSetting(block, SKAT_SKILL_LEVEL), 1) << "options stay";
}

TEST_F(SkatRoomInterfaceTest, StatisticsPageRowsAndPlaces)
{
    MakeShell();
    Player& ann = LogIn();
    RoomlessSkatInterface skat;
    u8* block = ann.GetGameBlock(SKAT_GAME_ID);
    // Every counter gets its own value, 100 plus its field number, so a row that shows the wrong
    // counter is caught. The loop relies on the counters being consecutive in the enum.
    for (int f = SKAT_STAT_GAMES_PLAYED; f <= SKAT_STAT_DURCHMARSCH; ++f)
        SetSkatSetting(block, static_cast<SkatSettingsField>(f), 100 + f);
    StatisticsDialog dialog;
    ASSERT_TRUE(skat.FillStatistics(&dialog, &ann));
    struct Place {
        SkatSettingsField counter;
        i32 label;
        i32 labelId;
        i32 valueId;
        i32 x, y;  // of the label; x -1: not checked
    };
    // Ids do not follow the order on the page: the third row down has label 27 and value 28. The
    // texts are therefore looked up by id, and a value's id is its label's plus one.
    const Place places[] = {
        {SKAT_STAT_GAMES_PLAYED, 95, 1, 2, 50, 160},         {SKAT_STAT_GAMES_WON, 96, 3, 4, 50, 180},
        {SKAT_STAT_NULL_PLAYED, 3118166, 27, 28, 50, 200},   {SKAT_STAT_NULL_WON, 3118167, 29, 30, 50, 220},
        {SKAT_STAT_SUIT_PLAYED, 3118168, 31, 32, 50, 240},   {SKAT_STAT_SUIT_WON, 3118169, 33, 34, 50, 260},
        {SKAT_STAT_GRAND_PLAYED, 3118170, 35, 36, 50, 280},  {SKAT_STAT_GRAND_WON, 3118171, 37, 38, 50, 300},
        {SKAT_STAT_HAND_PLAYED, 3118172, 5, 6, 262, 160},     {SKAT_STAT_DURCHMARSCH, 3118182, 25, 26, -1, 360},
        {SKAT_STAT_SCHWARZ_MADE, 3118179, 19, 20, -1, 300},
        {SKAT_STAT_SCHNEIDER_ANNOUNCED_WON, 3118175, 11, 12, 262, 220},
    };
    for (const Place& p : places) {
        vekText* label = dialog.GetText(p.labelId);
        vekText* value = dialog.GetText(p.valueId);
        ASSERT_NE(label, nullptr) << p.labelId;
        ASSERT_NE(value, nullptr) << p.valueId;
        EXPECT_STREQ(label->GetText(), GetText(p.label));
        EXPECT_TRUE(HasText(p.label)) << p.label;
        EXPECT_EQ(std::string(value->GetText()), std::to_string(100 + p.counter));
        if (p.x >= 0) {
            EXPECT_EQ(label->GetRect().left, p.x) << p.labelId;
        }
        EXPECT_EQ(label->GetRect().top, p.y) << p.labelId;
        EXPECT_EQ(label->GetFont(), 31);
        // The whole label on one line, its value beside it.
        EXPECT_EQ(label->CountLines(), 1) << label->GetText();
        EXPECT_GE(value->GetRect().left, label->GetRect().right) << p.labelId;
    }
    // The first label starts at 50 and its value at 195, which leaves the label at most 145
    // across.
    EXPECT_EQ(dialog.GetText(2)->GetRect().left, 195);
    ASSERT_TRUE(skat.ClearStatistics(&dialog));
    // Values have the even ids, so this covers all 19 from 2 to 38, including rows the table above
    // leaves out.
    for (i32 id = 2; id <= 38; id += 2)
        EXPECT_STREQ(dialog.GetText(id)->GetText(), "0") << id;
}

}  // namespace
