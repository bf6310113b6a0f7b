// The games whose room is not built yet: every main-screen button and games-menu entry of one
// says so in a message box and leaves the player on a screen that still answers, never on the
// room-change picture with no menu.
#include "games/GameList.h"
#include "shell/MainScreenRoom.h"
#include "support/TableHarness.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr i32 kMainScreen = 1000;
constexpr i32 kHearts = 7;
constexpr i32 kMainScreenPicture = 3100050;
constexpr i32 kShellGamesMenu = 100011;
constexpr i32 kRoomGamesMenu = 100012;

class NotBuiltGamesTest : public TableHarness {
protected:
    void SetUp() override
    {
        StartShell();
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[kHearts] = 0;
        Tick();
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), kMainScreen);
        ASSERT_NE(mainScreenRoom, nullptr);
    }

    static std::vector<i32> NotBuiltGames()
    {
        std::vector<i32> games;
        for (const GameListEntry& game : gameList)
            if (!IsAtTheTable(game))
                games.push_back(game.gameId);
        return games;
    }
    static std::string Title(i32 game) { return GetText(gameList[game].textBase); }

    // Presses what the action presses and expects exactly the one box that names the game, with
    // no room change pending and no dialog left open.
    void ExpectNotAvailable(i32 game, const std::function<void()>& press)
    {
        const size_t before = recordedBoxes.size();
        press();
        Ticks(3);
        ASSERT_EQ(recordedBoxes.size(), before + 1);
        EXPECT_EQ(recordedBoxes.back().text, Title(game) + " is not available yet.\nIt is coming in a later version.");
        EXPECT_EQ(recordedBoxes.back().caption, GetText(3100001));
        EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
        EXPECT_EQ(m_shell->GetDialog(), nullptr);
    }
    void ExpectOnTheMainScreen()
    {
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), kMainScreen);
        ASSERT_NE(mainScreenRoom, nullptr);
        EXPECT_EQ(m_shell->pMainPlane->GetBackgroundViewNumber(), kMainScreenPicture) << "not the room-change picture";
        EXPECT_EQ(room->GetMenuBarButtons().Size(), 4);
    }

    void ClickButtonOf(i32 game)
    {
        vekButton* button = mainScreenRoom->GetButton(game);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->GetId(), game);
        const i32 x = (button->GetRect().left + button->GetRect().right) / 2;
        const i32 y = (button->GetRect().top + button->GetRect().bottom) / 2;
        MouseMove(x, y);
        Click(x, y);
    }
    // A game's entry of a games menu; a game of games (Solitaire) is chosen through the first
    // game of its first submenu.
    void ChooseGame(i32 menu, i32 game)
    {
        RoomInterface* face = m_shell->GetRoomInterface(game);
        ASSERT_NE(face, nullptr);
        const MenuItemRecord& entry = face->GetGamesMenuEntry()[0];
        if (entry.subMenuId == -1) {
            ChooseFromMenu(menu, entry.id);
            return;
        }
        auto firstItem = [face](i32 menuId) {
            for (const MenuRecord* m = face->GetMenuDefs(); m && m->menuId != MENU_END; ++m)
                if (m->menuId == menuId)
                    return m->items[0];
            return MENU_END;
        };
        const i32 submenu = firstItem(entry.subMenuId);
        room->DoMenuCommand(firstItem(submenu), submenu);
    }
};

TEST_F(NotBuiltGamesTest, AreEveryGameNotYetAtTheTable)
{
    // Bridge, Canasta, Crazy Eights, Cribbage, Euchre, Gin Rummy, Go Fish, Hearts, Memory Match,
    // Old Maid, Pinochle, Pitch, Poker, Skat, Solitaire, Spades, French Tarot and War.
    const std::vector<i32> built = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    std::vector<i32> expected;
    for (i32 game = 0; game < NUM_GAMES; ++game)
        if (std::find(built.begin(), built.end(), game) == built.end())
            expected.push_back(game);
    EXPECT_EQ(NotBuiltGames(), expected);
}

TEST_F(NotBuiltGamesTest, EachMainScreenButtonSaysSoAndTheMainScreenStaysAndAnswers)
{
    for (i32 game : NotBuiltGames()) {
        SCOPED_TRACE(Title(game));
        if (game == 8)
            Queue([this] {
                Window()->UpdateAll();
                EXPECT_TRUE(WriteFrame("not-built-message"));
            });
        ExpectNotAvailable(game, [&] { ClickButtonOf(game); });
        ExpectOnTheMainScreen();
    }
    // The screen still answers: a built game's button enters it.
    ClickButtonOf(kHearts);
    Tick();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), kHearts);
}

TEST_F(NotBuiltGamesTest, EachGamesMenuEntryOnTheMainScreenSaysSoAndTheMainScreenStays)
{
    OpenMenu(kShellGamesMenu);
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("not-built-games-menu"));
    for (const GameListEntry& game : gameList)
        EXPECT_NE(room->FindMenuItem(game.textBase), nullptr) << "an entry for " << Title(game.gameId);
    room->CloseMenu(kShellGamesMenu);
    for (i32 game : NotBuiltGames()) {
        SCOPED_TRACE(Title(game));
        ExpectNotAvailable(game, [&] { ChooseGame(kShellGamesMenu, game); });
        ExpectOnTheMainScreen();
    }
}

TEST_F(NotBuiltGamesTest, AtATableEachGamesMenuEntrySaysSoAndThePlayerStaysAtTheTable)
{
    EnterRoom(kHearts);
    ASSERT_EQ(m_shell->GetCurrentRoomNum(), kHearts);
    for (i32 game : NotBuiltGames()) {
        SCOPED_TRACE(Title(game));
        ExpectNotAvailable(game, [&] { ChooseGame(kRoomGamesMenu, game); });
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), kHearts);
    }
    // The way out is still there: the games menu's main-screen entry leaves the table.
    room->DoMenuCommand(100015, kRoomGamesMenu);
    Ticks(2);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), kMainScreen);
}

}  // namespace

namespace {

// Solitaire's fifty games open from its entry through four submenus that stay on the screen.
TEST_F(NotBuiltGamesTest, SolitairesSubmenusOpenOnTheScreen)
{
    OpenMenu(kShellGamesMenu);
    vekMenuItem* solitaire = room->FindMenuItem(3101000);
    ASSERT_NE(solitaire, nullptr);
    solitaire->OpenSubmenu();
    Tick();
    for (i32 item : {3101002, 3101003, 3101004, 3101005}) {
        vekMenuItem* group = room->FindMenuItem(item);
        ASSERT_NE(group, nullptr) << item;
        group->OpenSubmenu();
        Tick();
        vekMenuItem* first = room->FindMenuItem(item == 3101002 ? 3101006 : item == 3101003 ? 3101025 : item == 3101004 ? 3101041 : 3101051);
        ASSERT_NE(first, nullptr) << item;
        vekMenu* menu = first->GetMenu();
        EXPECT_GE(menu->GetY(), 0) << item;
        EXPECT_LE(menu->GetY() + menu->GetHeight(), 480) << item;
        EXPECT_LE(menu->GetX() + menu->GetWidth(), 640) << item;
        if (item == 3101002) {
            Window()->UpdateAll();
            EXPECT_TRUE(WriteFrame("solitaire-games-menu"));
        }
    }
    room->CloseMenu(kShellGamesMenu);
}

}  // namespace
