// The room's menu look-up: the games' tables first, then the product's items, then the shell's
// own; a copied shell menu ends at its first -1.
#include "support/ShellTestSupport.h"
#include "shell/MenuRecords.h"
#include "veklib/vekMenu.h"

#include <memory>

namespace {

// A game that redefines the shell's options menu and the about item.
class MenuGame : public TestRoomInterface {
public:
    MenuGame() : TestRoomInterface(ProvisionalGame{"test", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr})
    {
        for (i32& item : menus[0].items)
            item = 7;  // a game's record is copied as given, -1 or not
        menus[0].menuId = 100017;
        menus[0].items[0] = 100018;
        menus[0].items[1] = -1;
        menus[1].menuId = -1;
    }
    const MenuRecord* GetMenuDefs() override { return menus; }
    const MenuItemRecord* GetMenuItemDefs() override { return items; }

    MenuRecord menus[2]{};
    MenuItemRecord items[2] = {{100042, 424242, -1, 0}, {-1, 0, -1, 0}};
};

class RoomMenuTest : public ShellTest {
protected:
    RoomMenuTest() { MakeShell(); }
    Room probe;
};

TEST_F(RoomMenuTest, AShellMenuIsCopiedUpToItsFirstEnd)
{
    vekMenuDef menu;
    for (i32& item : menu.items)
        item = 55;
    ASSERT_TRUE(probe.GetMenuDef(100017, &menu));
    const i32 expected[] = {100018, -2, 100021, -2, 100019, 100020};
    for (i32 i = 0; i < 6; ++i)
        EXPECT_EQ(menu.items[i], expected[i]) << i;
    for (i32 i = 6; i < kMenuItemSlots; ++i)
        EXPECT_EQ(menu.items[i], -1) << i;
}

TEST_F(RoomMenuTest, AGameThatRedefinesAShellMenuOrItemWins)
{
    MenuGame game;
    m_shell->replaced[3] = &game;
    vekMenuDef menu;
    ASSERT_TRUE(probe.GetMenuDef(100017, &menu));
    EXPECT_EQ(menu.items[0], 100018);
    EXPECT_EQ(menu.items[1], -1);
    EXPECT_EQ(menu.items[2], 7);
    vekMenuItemDef item;
    ASSERT_TRUE(probe.GetMenuItemDef(100042, &item));
    EXPECT_EQ(item.textNumber, 424242);
    ASSERT_TRUE(probe.GetMenuItemDef(100021, &item));
    EXPECT_EQ(item.textNumber, 600024);
    EXPECT_EQ(item.shortcut, 1);
    ASSERT_TRUE(probe.GetMenuItemDef(3100000, &item));
    EXPECT_EQ(item.textNumber, 600040);
    m_shell->replaced[3] = nullptr;
}

TEST_F(RoomMenuTest, AnUnknownMenuOrItemIsReportedAndRefused)
{
    vekMenuDef menu;
    vekMenuItemDef item;
    EXPECT_FALSE(probe.GetMenuDef(123, &menu));
    EXPECT_FALSE(probe.GetMenuItemDef(123, &item));
    EXPECT_EQ(Asserts("false"), 2);
}

}  // namespace
