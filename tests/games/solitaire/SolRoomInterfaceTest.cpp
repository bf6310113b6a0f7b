// Solitaire as the card shell sees it: its limits, menus, help topics and settings answers, and
// its statistics page with a list of the games of a group.
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolRoomInterface.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"
#include "shell/Player.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"
#include "support/ExpectTidy.h"
#include "support/TableHarness.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekListBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <strings.h>
#include <string>
#include <vector>

namespace {

// Works on the shell's own Solitaire interface, found by game id, not on one made by the test. The
// menu helpers walk record arrays that end with MENU_END.
class SolRoomInterfaceTest : public TableHarness {
protected:
    void SetUp() override
    {
        TableHarness::SetUp();
        StartShell();
        face = dynamic_cast<SolitaireRoomInterface*>(m_shell->GetRoomInterface(SOL_GAME_ID));
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use face
        // without checking it.
        ASSERT_NE(face, nullptr);
    }
    // The raw settings block of the logged-in player, for the functions that take a block instead
    // of using the current one.
    u8* Block() { return m_shell->GetLoggedInPlayer()->GetGameBlock(SOL_GAME_ID); }

    static const MenuRecord* FindMenu(const MenuRecord* menus, i32 id)
    {
        // The end mark itself is never returned, so looking for an absent id gives null.
        for (; menus->menuId != MENU_END; ++menus)
            if (menus->menuId == id)
                return menus;
        return nullptr;
    }
    static std::vector<i32> Items(const MenuRecord* menu)
    {
        std::vector<i32> items;
        // A null menu gives an empty list, so a menu that FindMenu does not find fails the
        // comparison instead of crashing the test.
        for (i32 i = 0; menu && menu->items[i] != MENU_END; ++i)
            items.push_back(menu->items[i]);
        return items;
    }
    static std::vector<i32> Run(i32 first, i32 last)
    {
        // Both ends are included: Run(45, 49) gives five ids.
        std::vector<i32> ids;
        for (i32 id = first; id <= last; ++id)
            ids.push_back(id);
        return ids;
    }

    // The statistics dialog on Solitaire's page.
    void OpenSolitaireStatistics()
    {
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
        OpenStatisticsDialog();
        ASSERT_NE(statisticsDialog, nullptr);
        statisticsDialog->GetDropListButton(StatisticsDialog::kGamesList)->ChooseItem(SOL_TEXT_BASE, true);
        Ticks(2);
    }
    // Can be called only while the dialog is open, and the list belongs to Solitaire's page:
    // choose that page first.
    static vekListBox* GamesList() { return statisticsDialog->GetListBox(SolitaireRoomInterface::kGamesList); }
    static std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        for (i32 i = 0; i < GamesList()->GetNumItems(); ++i)
            names.push_back(GamesList()->GetItemText(i));
        return names;
    }
    static std::string Row(i32 text) { return statisticsDialog->GetText(text)->GetText(); }

    SolitaireRoomInterface* face = nullptr;
};

TEST_F(SolRoomInterfaceTest, BowlingAloneTakesUpToFourHumans)
{
    // Takes in -1, which names no game, the first and last ids, and game 5, the one with four
    // seats.
    for (i32 id : {-1, 0, 5, 21, 49}) {
        i32 limits[7] = {};
        ASSERT_TRUE(face->GetPlayerLimits(limits, id));
        const i32 most = id == 5 ? 4 : 1;
        // Slot 0 is left out of the comparison. Slots 1 to 6 read 1, 4, 1, 4, 0, 0 for game 5 and
        // 1, 1, 1, 1, 0, 0 for the others.
        EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{1, most, 1, most, 0, 0})) << id;
    }
    EXPECT_FALSE(face->GetPlayerLimits(nullptr, 0));
    EXPECT_EQ(face->GetMinPlayers(), 1);
    // The limit for Solitaire as a whole is that of its largest game, though the other games tried
    // above seat one.
    EXPECT_EQ(face->GetMaxPlayers(), 4);
    EXPECT_STREQ(face->GetKeyName(), "sol");
    EXPECT_EQ(face->GetSizeOfSettings(), 272);
}

TEST_F(SolRoomInterfaceTest, TheGamesMenuLeadsToEveryGameOnceThroughFourSubmenus)
{
    const MenuItemRecord* entry = face->GetGamesMenuEntry();
    EXPECT_EQ(entry[0].id, 3101000);
    EXPECT_EQ(entry[0].subMenuId, 3101000);
    EXPECT_EQ(entry[1].id, MENU_END);
    const MenuRecord* menus = face->GetMenuDefs();
    EXPECT_EQ(Items(FindMenu(menus, 3101000)), (std::vector<i32>{3101002, 3101003, 3101004, 3101005}));
    // First and last game of each submenu: 19, 16, 10 and 5 games, fifty together.
    const std::pair<i32, std::pair<i32, i32>> groups[] = {
        {3101002, {0, 18}}, {3101003, {19, 34}}, {3101004, {35, 44}}, {3101005, {45, 49}}};
    std::set<i32> seen;
    for (const auto& [menu, range] : groups) {
        std::vector<i32> expected;
        // A game's menu item is 3101006 plus its id, so game 21 is item 3101027 in submenu
        // 3101003.
        for (i32 id : Run(range.first, range.second))
            expected.push_back(3101006 + id);
        EXPECT_EQ(Items(FindMenu(menus, menu)), expected) << menu;
        seen.insert(expected.begin(), expected.end());
    }
    // A game listed in two submenus would enter the set once and leave it short of fifty.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(Items(FindMenu(menus, 3101001)), (std::vector<i32>{100029}));
    EXPECT_EQ(Items(FindMenu(menus, 3101056)), (std::vector<i32>{3101057, 3101058, 3101059}));

    // Every item a menu names is defined, with its text and no shortcut.
    std::set<i32> defined;
    for (const MenuItemRecord* item = face->GetMenuItemDefs(); item->id != MENU_END; ++item) {
        defined.insert(item->id);
        EXPECT_EQ(item->shortcut, 0);
        EXPECT_STRNE(GetText(item->textId), GetText(1)) << item->id;
        if (item->id >= 3101006 && item->id <= 3101055) {
            // Texts lie 200 above their items: item 3101027 shows text 3101227.
            EXPECT_EQ(item->textId, 3101206 + item->id - 3101006);
        }
    }
    for (const MenuRecord* menu = menus; menu->menuId != MENU_END; ++menu)
        for (i32 item : Items(menu)) {
            // Item 100029 is named by Solitaire's menu but is not looked for among its own
            // definitions.
            if (item != 100029) {
                EXPECT_TRUE(defined.count(item)) << item;
            }
        }

    const MenuBarRecord* bar = face->GetSubMenu(3101001);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->menuId, 3101001);
    EXPECT_EQ(bar->textId, m_shell->GetGameMenuTextId());
    EXPECT_EQ(face->GetSubMenu(3101002), nullptr);
}

TEST_F(SolRoomInterfaceTest, EachGameHasItsNameGroupAndHelpTopic)
{
    // Indexed by game id, so the order is fixed: Klondike, game 21, has topic 30.
    const i32 topics[50] = {14,  15,  120, 16,  140, 17,  18,  19,  20,  150, 21,  22,  23,  24,  170, 25,  26,
                            27,  190, 28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,
                            43,  100, 110, 130, 160, 180, 200, 210, 220, 230, 240, 290, 260, 270, 280, 250};
    std::set<std::string> names;
    for (i32 id = 0; id < 50; ++id) {
        EXPECT_EQ(GetSolGameHelpTopic(id), topics[id]) << id;
        names.insert(GetSolGameName(id));
        // Together the three answers put each id in exactly one group: 0 to 34 classic, 35 to 44
        // two-deck, 45 to 49 arcade.
        EXPECT_EQ(IsTwoDeckSolGame(id), id >= 35 && id <= 44);
        EXPECT_EQ(IsArcadeSolGame(id), id >= 45);
        EXPECT_EQ(IsClassicSolGame(id), id <= 34);
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(std::string(GetSolGameName(21)), "Klondike");
    // Both start at -1, so a range that is not filled in fails the check.
    i32 first = -1, last = -1;
    GetSolGameGroupRange(1, &first, &last);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(35, 44));

    // With -1 the question is about the chosen game, here 45. The text base follows the choice
    // too: 290 is the help topic of game 45 in the table above.
    SetSolGameType(45);
    EXPECT_TRUE(IsArcadeSolGame(-1));
    EXPECT_EQ(m_shell->GetGameTextBase(SOL_GAME_ID), 290);
    EXPECT_EQ(m_shell->GetGameTextBase(7), 3103000);  // another game keeps its own
}

TEST_F(SolRoomInterfaceTest, ChoosingAGameSetsItsSeatsAndARestoreKeepsThePlayersStatistics)
{
    Player* player = m_shell->GetLoggedInPlayer();
    EXPECT_TRUE(face->SelectVariant(SOL_GAME_ID, 5));
    EXPECT_EQ(GetSolGameType(), 5);
    EXPECT_EQ(player->GetGameSettings()->playerCount[SOL_GAME_ID], 4);
    // Going from game 5 to a game for one must bring the seat count down again, not just leave the
    // four.
    EXPECT_TRUE(face->SelectVariant(SOL_GAME_ID, 17));
    EXPECT_EQ(player->GetGameSettings()->playerCount[SOL_GAME_ID], 1);

    // These are the player's own figures, written to the live block. The saved block below is a
    // separate buffer.
    SetSolGamesPlayed(8, 6);
    SetSolGamesWon(8, 2);
    std::vector<u8> saved(SOL_SETTINGS_SIZE);
    // The buffer is initialised before single values are written into it.
    InitSolSettings(saved.data());
    SetSolOptionIn(saved.data(), 8, 3, true);
    SetSolOptionIn(saved.data(), 21, 0, false);
    // A figure unlike the player's 6, so that a restore copying statistics would show.
    SetSolGamesPlayedIn(saved.data(), 8, 99);
    SetSolGameTypeIn(saved.data(), 8);
    EXPECT_TRUE(face->CopySettings(saved.data()));
    EXPECT_EQ(GetSolGameType(), 8);
    EXPECT_TRUE(GetSolOption(8, 3));
    EXPECT_FALSE(GetSolOption(21, 0));  // every option bit is the saved game's
    EXPECT_EQ(GetSolGamesPlayed(8), 6);
    EXPECT_EQ(GetSolGamesWon(8), 2);
    EXPECT_FALSE(face->CopySettings(nullptr));
    EXPECT_FALSE(face->InitSettings(nullptr));
    EXPECT_FALSE(face->ResetStatistics(nullptr));
}

TEST_F(SolRoomInterfaceTest, AGameWithoutItsRulesSaysSoByNameAndTheLobbyOpensInstead)
{
    Ticks(2);
    const i32 room = m_shell->GetCurrentRoomNum();
    const i32 chosen = GetSolGameType();
    tableBoxAnswers.clear();
    // Boxes may have been recorded before, so the test counts from here.
    const size_t before = recordedBoxes.size();
    // Every game's rules are built: one taken away stands for a game without them.
    const SolRuleSetRow built = SetSolRuleSetRow(14, {});
    // True means the command was taken, not that the game opened: the answer is a message box,
    // with room and chosen game unchanged.
    EXPECT_TRUE(face->DoMenuCommand(3101006 + 14, 3101002));
    ASSERT_EQ(recordedBoxes.size(), before + 1);
    EXPECT_EQ(recordedBoxes.back().text, "Euchre Solitaire is not available yet.\nIt is coming in a later version.");
    // Game 14 belongs to submenu 3101002, which holds 0 to 18. The same item coming from 3101003
    // is turned down.
    EXPECT_FALSE(face->DoMenuCommand(3101006 + 14, 3101003));  // not that menu's game
    Ticks(2);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), room);
    EXPECT_EQ(GetSolGameType(), chosen) << "an unbuilt game never becomes the chosen one";
    SetSolRuleSetRow(14, built);
    // The main screen's Solitaire button: the lobby of the fifty games.
    EXPECT_TRUE(face->ShowVariationDialog());
    // The lobby opens without a further box.
    EXPECT_EQ(recordedBoxes.size(), before + 1);
    Ticks(2);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 19);
}

TEST_F(SolRoomInterfaceTest, TheStatisticsPageListsTheClassicGamesByNameOutsideTheRoom)
{
    SetSolGamesPlayed(8, 4);
    SetSolGamesWon(8, 3);
    SetSolGameType(8);
    EnterRoom(7);  // at another game's table
    Ticks(5);
    OpenSolitaireStatistics();
    ASSERT_NE(GamesList(), nullptr);
    const std::vector<std::string> names = ListedNames();
    ASSERT_EQ(names.size(), 35u);
    // std::is_sorted needs a strict order, hence less than zero; case is ignored, so capitals do
    // not decide the place of a name.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }));
    EXPECT_EQ(statisticsDialog->GetDropListButton(SolitaireRoomInterface::kGroupList)->GetChosenId(), 3101057);
    // Outside the solitaire room the first of the list is chosen, whatever the current game.
    EXPECT_EQ(GamesList()->GetSelection(), 0);
    EXPECT_EQ(names[0], "Aces Up");
    EXPECT_EQ(Row(1), GetText(95));
    EXPECT_EQ(Row(2), "0");
    // With no game played the row is a bare 0, without a percentage.
    EXPECT_EQ(Row(4), "0");

    // Canfield is game 8: three wins in four games give 75.00%.
    GamesList()->SelectItem(GamesList()->FindItem("Canfield"), true);
    EXPECT_EQ(Row(2), "4");
    EXPECT_EQ(Row(3), GetText(96));
    EXPECT_EQ(Row(4), "3 (75.00%)");
    Ticks(2);
    EXPECT_TRUE(WriteFrame("statistics-solitaire"));
    ExpectTidyWhileHovering(statisticsDialog, "statistics-solitaire");

    // A scored game shows its average, and the two other groups their own games.
    RecordSolResultIn(Block(), 30, false, 10);
    RecordSolResultIn(Block(), 30, false, 15);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    // The page was open while the block changed, so it is closed and opened anew to show the new
    // results.
    CloseStatisticsDialog();
    OpenSolitaireStatistics();
    GamesList()->SelectItem(GamesList()->FindItem("Slide"), true);
    EXPECT_EQ(Row(3), GetText(3101053));
    EXPECT_EQ(Row(4), "12");
    // Clears the game shown, and the rows change at once without reopening the page.
    EXPECT_TRUE(face->ClearStatistics(statisticsDialog));
    EXPECT_EQ(Row(2), "0");
    EXPECT_EQ(Row(4), "0");
    statisticsDialog->GetDropListButton(SolitaireRoomInterface::kGroupList)->ChooseItem(3101058, true);
    // Ten games for ids 35 to 44, and below five for 45 to 49.
    EXPECT_EQ(ListedNames().size(), 10u);
    statisticsDialog->GetDropListButton(SolitaireRoomInterface::kGroupList)->ChooseItem(3101059, true);
    EXPECT_EQ(ListedNames().size(), 5u);
    CloseStatisticsDialog();
}

}  // namespace
