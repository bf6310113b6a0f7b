// The card shell's additions to the view menu of a game room, and the quit item that the
// alternate mode turns into the lip-sync viewer.
#include "support/ShellTestSupport.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuItem.h"

#include <vector>

namespace {

// A room that describes menu 100017 and 100000 as the shell's tables do.
class MenuRoom : public CardRoom {
public:
    // An id other than the two known ones returns false and leaves the definition untouched.
    bool GetMenuDef(i32 menuId, vekMenuDef* definition) override
    {
        const std::vector<i32>* items = menuId == 100017 ? &view : menuId == 100000 ? &file : nullptr;
        if (!items)
            return false;
        definition->menuId = menuId;
        for (size_t i = 0; i < items->size(); ++i)
            definition->items[i] = (*items)[i];
        return true;
    }
    // Accepts whatever id it is asked for, so no entry of either list can be refused here.
    bool GetMenuItemDef(i32 itemId, vekMenuItemDef* item) override
    {
        item->id = itemId;
        item->textNumber = 0;
        item->submenu = -1;
        return true;
    }
    bool HasFixedBackground() override { return fixedBackground; }
    bool HasFixedCardBacks() override { return fixedCardBacks; }

    // The lists before the shell's changes; the tests compare against these ids with additions or
    // a replacement.
    std::vector<i32> view = {100018, -2, 100021, -2, 100019, 100020};
    std::vector<i32> file = {100005, 100004, -2, 100002};
    bool fixedBackground = false;
    bool fixedCardBacks = false;
};

// Flattens a menu to its ids in display order. The -2 entries are kept, so a comparison also
// checks where they stand.
std::vector<i32> ItemIds(vekMenu* menu)
{
    std::vector<i32> ids;
    for (i32 i = 0; i < menu->GetNumItems(); ++i)
        ids.push_back(menu->GetItem(i)->GetId());
    return ids;
}

class ViewMenuTest : public ShellTest {
protected:
    ViewMenuTest()
    {
        MakeShell();
        game = std::make_unique<TestRoomInterface>(ProvisionalGame{"menus", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr});
        // The flags are read when a room is made, not when the fixture is built, so a test must
        // set them before EnterRoom.
        game->makeRoom = [this] {
            auto* made = new MenuRoom;
            made->fixedBackground = fixedBackground;
            made->fixedCardBacks = fixedCardBacks;
            return made;
        };
        // The key is the room number that the tests pass to EnterRoom. The map takes a plain
        // pointer; the fixture's unique_ptr keeps ownership.
        m_shell->replaced[7] = game.get();
        LogIn("Ann");
    }
    void EnterRoom(i32 number)
    {
        m_shell->NewRoom(number);
        m_shell->ChangeRoom(number);
    }

    std::unique_ptr<TestRoomInterface> game;
    bool fixedBackground = false;
    bool fixedCardBacks = false;
};

TEST_F(ViewMenuTest, AGameRoomOffersBackgroundsThenCardBacksAfterTheEnvironment)
{
    // Each flag removes one id: a fixed background drops 100023, fixed card backs drop 100024.
    // With only the background fixed, 100024 directly follows 100018.
    const struct {
        bool fixedBackground;
        bool fixedCardBacks;
        std::vector<i32> items;
    } cases[] = {
        {false, false, {100018, 100023, 100024, -2, 100021, -2, 100019, 100020}},
        {true, false, {100018, 100024, -2, 100021, -2, 100019, 100020}},
        {false, true, {100018, 100023, -2, 100021, -2, 100019, 100020}},
        {true, true, {100018, -2, 100021, -2, 100019, 100020}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixedBackground << c.fixedCardBacks);
        fixedBackground = c.fixedBackground;
        fixedCardBacks = c.fixedCardBacks;
        EnterRoom(7);
        // Stops the test here, since the next line dereferences room.
        ASSERT_NE(room, nullptr);
        vekMenu* menu = room->CreateMenu(100017, kMenuOfBar, false);
        EXPECT_EQ(ItemIds(menu), c.items);
    }
}

TEST_F(ViewMenuTest, OutsideAGameRoomTheViewMenuGetsNeither)
{
    EnterRoom(7);
    // Only the current number changes; the room object is still the MenuRoom with both flags
    // false, which would get both additions as a game room.
    m_shell->SetCurrentRoomNum(1000);
    room->DeleteMenus();  // the bar's menus were built in the game room
    vekMenu* menu = room->CreateMenu(100017, kMenuOfBar, false);
    EXPECT_EQ(ItemIds(menu), (std::vector<i32>{100018, -2, 100021, -2, 100019, 100020}));
}

TEST_F(ViewMenuTest, TheAlternateModeTurnsQuitIntoTheLipSyncViewerAndBack)
{
    EnterRoom(7);
    // Fetched once, before the key events, so both checks below see the change made in place in an
    // existing menu.
    vekMenu* menu = room->CreateMenu(100000, kMenuOfBar, false);
    vekEvent event;
    event.type = kEventKeyUp;
    event.keyCode = 'w';
    event.modifiers = kModControl;
    // The same Control+W release is sent twice: the first swaps 100002 for 100010, the second
    // swaps it back.
    m_shell->HandleEvent(&event);
    EXPECT_EQ(ItemIds(menu), (std::vector<i32>{100005, 100004, -2, 100010}));
    m_shell->HandleEvent(&event);
    EXPECT_EQ(ItemIds(menu), (std::vector<i32>{100005, 100004, -2, 100002}));
}

}  // namespace
