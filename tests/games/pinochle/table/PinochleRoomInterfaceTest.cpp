// Pinochle's room interface: its key, seats by the player count, menus, the choice of two hands
// or four, the options a restored save brings, the statistics rows and the variation dialog.
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleRoomInterface.h"
#include "games/pinochle/PinochleSettings.h"
#include "shell/MenuRecords.h"
#include "shell/Player.h"
#include "shell/StatisticsDialog.h"
#include "support/ShellTestSupport.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The room comes with the table; the interface's other answers stand without it.
class RoomlessPinochleInterface : public PinochleRoomInterface {
public:
    CardRoom* CreateRoom() override { return nullptr; }
};

// Adds nothing to ShellTest but the suite's name. Each test calls MakeShell and then LogIn itself,
// because the interface reads and writes the logged-in player's settings.
class PinochleRoomInterfaceTest : public ShellTest {};

// Asks for the limits of one variant and drops slot 0 of the answer, so the returned vector holds
// slots 1 to 6 and index 0 of an expected list stands for slot 1.
std::vector<i32> Limits(PinochleRoomInterface& face, i32 variant)
{
    // Zeroed first, so that a call that fills nothing gives six zeros to compare instead of
    // indeterminate values.
    i32 limits[7] = {};
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a vector.
    EXPECT_TRUE(face.GetPlayerLimits(limits, variant));
    return std::vector<i32>(limits + 1, limits + 7);
}

TEST_F(PinochleRoomInterfaceTest, AnswersForPinochle)
{
    MakeShell();
    Player& ann = LogIn();
    RoomlessPinochleInterface face;
    EXPECT_STREQ(face.GetKeyName(), "pnchl");
    EXPECT_STREQ(face.GetTitle(), "Pinochle");
    EXPECT_EQ(face.GetMinPlayers(), 4);
    EXPECT_EQ(face.GetMaxPlayers(), 4);
    EXPECT_EQ(face.GetSizeOfSettings(), PINOCHLE_SETTINGS_SIZE);
    // With no array to fill, the call has to answer false.
    EXPECT_FALSE(face.GetPlayerLimits(nullptr, -1));
    const std::vector<i32> two = {2, 2, 1, 1, 1, 1}, four = {4, 4, 1, 1, 3, 3};
    EXPECT_EQ(Limits(face, 2), two);
    EXPECT_EQ(Limits(face, 4), four);
    // Variant -1 names no variant, so the answer follows the player's stored count: 2 gives the
    // two-handed list, while 3, which matches neither variant, gives the four-handed one.
    ann.GetGameSettings()->playerCount[PINOCHLE_GAME_ID] = 2;
    EXPECT_EQ(Limits(face, -1), two);
    ann.GetGameSettings()->playerCount[PINOCHLE_GAME_ID] = 3;
    EXPECT_EQ(Limits(face, -1), four);

    const MenuItemRecord* entry = face.GetGamesMenuEntry();
    EXPECT_EQ(entry[0].id, PIN_MENU);
    EXPECT_EQ(entry[0].textId, PINOCHLE_TEXT_BASE);
    EXPECT_EQ(entry[0].subMenuId, PIN_MENU);
    // MENU_END right after the first record shows that the game adds exactly one row to the games
    // menu.
    EXPECT_EQ(entry[1].id, MENU_END);
    EXPECT_EQ(face.GetSubMenu(PIN_MENU), nullptr) << "no menu of its own on the bar";
    const MenuRecord* menus = face.GetMenuDefs();
    EXPECT_EQ(menus[0].menuId, PIN_MENU);
    EXPECT_EQ(menus[0].items[0], PIN_MENU_TWO_HANDED);
    EXPECT_EQ(menus[0].items[1], PIN_MENU_FOUR_HANDED);
    EXPECT_EQ(menus[0].items[2], MENU_END);
    EXPECT_EQ(menus[1].menuId, MENU_END);
    const MenuItemRecord* items = face.GetMenuItemDefs();
    EXPECT_EQ(items[0].textId, PIN_TEXT_TWO_PLAYERS);
    EXPECT_EQ(items[1].textId, PIN_TEXT_FOUR_PLAYERS);
    EXPECT_STREQ(GetText(PIN_TEXT_FOUR_PLAYERS), "Four Players");
    EXPECT_EQ(items[2].id, MENU_END);
    // A command counts only together with its own menu: a known command under a foreign menu id
    // and an unknown command under PIN_MENU both come back false.
    EXPECT_FALSE(face.DoMenuCommand(PIN_MENU_TWO_HANDED, 100011)) << "another menu";
    EXPECT_FALSE(face.DoMenuCommand(3104000, PIN_MENU));
    EXPECT_FALSE(face.SelectStatistics(3104000));
}

TEST_F(PinochleRoomInterfaceTest, TwoHandsOrFourAndTheTypeThatGoesWithThem)
{
    MakeShell();
    Player& ann = LogIn();
    RoomlessPinochleInterface face;
    u8* block = ann.GetGameBlock(PINOCHLE_GAME_ID);
    ASSERT_NE(block, nullptr);
    // Each row gives the stored type, the variant asked for, and the type and player count
    // expected afterwards. A four-handed type survives a request for 4, while two-hand becomes the
    // team auction. The rows share one player, so the count carries over: the -1 row starts from
    // two-hand with the count 2 left by the row before it, and switches to four players.
    const struct {
        int before;
        i32 variant;
        int after;
        int count;
    } cases[] = {
        {PGT_TWOHANDPINOCHLE, 4, PGT_TEAMAUCTION, 4},     {PGT_DOUBLEPACK, 4, PGT_DOUBLEPACK, 4},
        {PGT_DOUBLEPACK, 2, PGT_TWOHANDPINOCHLE, 2},      {PGT_TWOHANDPINOCHLE, -1, PGT_TEAMAUCTION, 4},
        {PGT_FOURHANDPINOCHLE, 4, PGT_FOURHANDPINOCHLE, 4},
    };
    for (const auto& c : cases) {
        SetPinochleSetting(block, PIN_GAME_TYPE, c.before);
        ASSERT_TRUE(face.SelectVariant(PINOCHLE_GAME_ID, c.variant));
        EXPECT_EQ(GetPinochleSetting(block, PIN_GAME_TYPE), c.after) << c.before << " " << c.variant;
        EXPECT_EQ(ann.GetGameSettings()->playerCount[PINOCHLE_GAME_ID], c.count);
    }
    // Double pack, then two-handed and four-handed again: the team auction.
    SetPinochleSetting(block, PIN_GAME_TYPE, PGT_DOUBLEPACK);
    // Choosing two hands overwrites the stored type, so nothing remembers double pack when four
    // are chosen next.
    face.SelectVariant(PINOCHLE_GAME_ID, 2);
    face.SelectVariant(PINOCHLE_GAME_ID, 4);
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAME_TYPE), PGT_TEAMAUCTION);
}

TEST_F(PinochleRoomInterfaceTest, OptionsCopyStatisticsStayAndShowAsRows)
{
    MakeShell();
    Player& ann = LogIn();
    RoomlessPinochleInterface face;
    u8* block = ann.GetGameBlock(PINOCHLE_GAME_ID);
    SetPinochleSetting(block, PIN_GAMES_PLAYED, 8);
    SetPinochleSetting(block, PIN_GAMES_WON, 3);
    SetPinochleSetting(block, PIN_HANDS_FINISHED, 27);
    u8 saved[PINOCHLE_SETTINGS_SIZE];
    // The array starts with indeterminate bytes, so it is zeroed before single settings are
    // written into it.
    std::memset(saved, 0, sizeof saved);
    SetPinochleSetting(saved, PIN_ALLOW_CLAIM, 0);
    SetPinochleSetting(saved, PIN_HAND_ORDER, 1);
    SetPinochleSetting(saved, PIN_GAME_TYPE, PGT_DOUBLEPACK);
    SetPinochleSetting(saved, PIN_SKILL_LEVEL, 3);
    // Differs from the player's own 8, so a copied counter would show.
    SetPinochleSetting(saved, PIN_GAMES_PLAYED, 99);
    // The call names no target: the options land in the logged-in player's block, which is why
    // they are read back through block.
    ASSERT_TRUE(face.CopySettings(saved));
    EXPECT_EQ(GetPinochleSetting(block, PIN_ALLOW_CLAIM), 0);
    EXPECT_EQ(GetPinochleSetting(block, PIN_HAND_ORDER), 1);
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAME_TYPE), PGT_DOUBLEPACK);
    EXPECT_EQ(GetPinochleSetting(block, PIN_SKILL_LEVEL), 3);
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAMES_PLAYED), 8) << "a save never brings statistics";
    EXPECT_FALSE(face.CopySettings(nullptr));
    // Run on a block already in use, this puts the options back to their defaults but keeps the
    // counters, so games won is still 3.
    ASSERT_TRUE(face.InitSettings(block));
    EXPECT_EQ(GetPinochleSetting(block, PIN_ALLOW_CLAIM), 1);
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAME_TYPE), PGT_TEAMAUCTION);
    EXPECT_EQ(GetPinochleSetting(block, PIN_SKILL_LEVEL), 2);
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAMES_WON), 3);

    StatisticsDialog dialog;
    // Texts run in pairs from 1, the label at the odd number and its value at the even one. Games
    // won carries its share of games played: 3 of 8 is 37.50%.
    ASSERT_TRUE(face.FillStatistics(&dialog, &ann));
    EXPECT_STREQ(dialog.GetText(1)->GetText(), GetText(PIN_TEXT_GAMES_PLAYED));
    EXPECT_STREQ(dialog.GetText(2)->GetText(), "8");
    EXPECT_STREQ(dialog.GetText(3)->GetText(), GetText(PIN_TEXT_GAMES_WON));
    EXPECT_STREQ(dialog.GetText(4)->GetText(), "3 (37.50%)");
    EXPECT_STREQ(dialog.GetText(5)->GetText(), GetText(PIN_TEXT_HANDS_FINISHED));
    EXPECT_STREQ(dialog.GetText(6)->GetText(), "27");
    // Takes only the dialog, so the shown values are checked here; the counters in the block are
    // checked after ResetStatistics.
    ASSERT_TRUE(face.ClearStatistics(&dialog));
    EXPECT_STREQ(dialog.GetText(2)->GetText(), "0");
    EXPECT_STREQ(dialog.GetText(4)->GetText(), "0");
    EXPECT_STREQ(dialog.GetText(6)->GetText(), "0");
    ASSERT_TRUE(face.ResetStatistics(block));
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAMES_PLAYED), 0);
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAMES_WON), 0);
    EXPECT_EQ(GetPinochleSetting(block, PIN_HANDS_FINISHED), 0);
    // A new dialog, because the first one already shows 0 and would prove nothing. With 0 games
    // played there is no share to work out, so the percentage is left off.
    StatisticsDialog none;
    ASSERT_TRUE(face.FillStatistics(&none, &ann));
    EXPECT_STREQ(none.GetText(4)->GetText(), "0") << "no game played: a plain number";
}

}  // namespace
