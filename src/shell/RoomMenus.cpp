/*
 * Answers the menu system's requests for menus, menu items and the menu bar by number. A lookup
 * starts with the interfaces of the shell's game rooms, in room order, and the first match wins;
 * menus and items fall back to the tables in this file, with two more sources for items. The
 * records found are copied into the structures the menu library takes. InitMenu then adds the
 * entries that depend on which games and computer characters are present.
 */
#include <cstring>

#include "base/DebugOutput.h"
#include "shell/MenuRecords.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekMenu.h"

#include <vector>

namespace {

// Source name given to Assert when a lookup finds nothing.
const char* const kRoomSource = "shell\\room";

// The items are numbers to be looked up by GetMenuItemDef. A list may fill at most 11 of the 12
// places, as the last one needed is the -1.
struct ShellMenu {
    i32 menuId;
    i32 items[12];
};

// The shell's menus, each list ended by -1; the games may replace any of them.
const ShellMenu shellMenus[] = {
    {100000, {100005, 100004, -2, 100002, -1}},
    {100001, {100008, 100006, 100007, -2, 100004, -2, 100002, -1}},
    {100011, {100013, -2, 100014, -2, -1}},
    {100012, {100015, -2, 100013, -2, -1}},
    {100016, {100018, -2, 100021, -1}},
    {100017, {100018, -2, 100021, -2, 100019, 100020, -1}},
    {100037, {100035, 100040, -2, 100041, 100042, -1}},
    {100036, {100039, -2, 100038, 100035, -1}},
    {5006, {-1}},
    {5000, {100044, -2, 100045, -2, -1}},
    {5001, {100044, -2, -1}},
    {5002, {100044, -2, 100045, -1}},
    {5003, {100045, -2, -1}},
    {5004, {100045, -1}},
    {5005, {-1}},
};

// Rows are {item id, text number, submenu id, shortcut}, with -1 for no submenu. The -2 that
// recurs in the menu lists has a row of its own, so looking it up succeeds like any other item.
// The row with id -1 must stay last, because FindItem stops there and would not see rows after it.
const MenuItemRecord shellItems[] = {
    {-2, 0, -1, 0},          {100002, 600002, -1, 0}, {100005, 600004, -1, 0}, {100004, 600005, -1, 0},
    {100008, 600006, -1, 0}, {100006, 600007, -1, 0}, {100007, 600008, -1, 0}, {100009, 600009, -1, 0},
    {100010, 600010, -1, 0}, {100013, 600012, -1, 0}, {100015, 600013, -1, 0}, {100014, 600015, -1, 0},
    {100018, 600023, -1, 0}, {100021, 600024, -1, 1}, {100022, 600025, -1, 1}, {100019, 600029, -1, 0},
    {100020, 600030, -1, 0}, {100023, 600027, -1, 0}, {100024, 600028, -1, 0}, {100025, 600034, -1, 0},
    {100026, 600035, -1, 0}, {100027, 600036, -1, 0}, {100028, 600037, -1, 0}, {100029, 600038, -1, 0},
    {100030, 600039, -1, 0}, {100031, 600040, -1, 0}, {100032, 111, -1, 0},    {100033, 600041, -1, 0},
    {100034, 113, -1, 0},    {100038, 600022, -1, 0}, {100035, 600016, -1, 0}, {100039, 600017, -1, 0},
    {100040, 600018, -1, 0}, {100042, 600019, -1, 0}, {100041, 600020, -1, 0}, {100043, 600021, -1, 0},
    {100071, 600052, -1, 0}, {100072, 600046, -1, 0}, {100073, 600053, -1, 0}, {100074, 600047, -1, 0},
    {100075, 600048, -1, 0}, {100076, 600045, -1, 0}, {100077, 600049, -1, 0}, {100078, 600050, -1, 0},
    {100079, 600051, -1, 0}, {100044, 500178, -1, 0}, {100045, 600001, -1, 0}, {-1, 0, -1, 0},
};

// The bars, {menu id, picture of the button}; each button is the card shell's entry width wide.
const MenuBarRecord gameRoomBar[] = {
    {100001, 3300000, 0}, {100012, 3300001, 0}, {100017, 3300002, 0}, {100036, 3300004, 0}, {-1, 0, 0},
};
// Same pictures as the bar above, but other menus behind them: the first button opens 100000 here
// and 100001 in a game room. GetMenuBarRecords picks between the two.
const MenuBarRecord shellScreenBar[] = {
    {100000, 3300000, 0}, {100011, 3300001, 0}, {100016, 3300002, 0}, {100037, 3300004, 0}, {-1, 0, 0},
};
// Used by GetMenuBar when neither the record nor the shell gives a width above 0.
constexpr i32 kDefaultEntryWidth = 85;

// Copies every slot, including those after the ending -1, so the game's record must have all
// kMenuItemSlots places set.
void CopyMenu(const MenuRecord& from, vekMenuDef* to)
{
    to->menuId = from.menuId;
    for (i32 i = 0; i < kMenuItemSlots; ++i)
        to->items[i] = from.items[i];
}

// The one place where a record's fields are matched to the library's. The shortcut is narrowed to
// a signed char, so it has to fit into one.
void CopyItem(const MenuItemRecord& from, vekMenuItemDef* to)
{
    to->id = from.id;
    to->textNumber = from.textId;
    to->submenu = from.subMenuId;
    to->shortcut = static_cast<signed char>(from.shortcut);
}

// A game's records up to their end, in the form the menus take.
std::vector<vekMenuItemDef> ItemDefs(const MenuItemRecord* records)
{
    // A null pointer gives a list holding only the end entry, so callers can always pass data()
    // on. The pointer from data() is valid only while the vector lives, so it must outlast the
    // AddItems call.
    std::vector<vekMenuItemDef> defs;
    for (; records && records->id != -1; ++records) {
        defs.emplace_back();
        CopyItem(*records, &defs.back());
    }
    defs.emplace_back();  // id -1 ends the list
    return defs;
}

// Leaves the item untouched when nothing matches, which lets GetMenuItemDef try one table after
// another. A null table counts as empty, and id -1 can never be found because it ends the search.
bool FindItem(const MenuItemRecord* table, i32 itemId, vekMenuItemDef* item)
{
    for (; table && table->id != -1; ++table)
        if (table->id == itemId) {
            CopyItem(*table, item);
            return true;
        }
    return false;
}

}  // namespace

// A game's menu with the same id hides the shell's, which is how a game replaces one. When no
// table has the id, the definition is left as it was and the call asserts and returns false.
bool Room::GetMenuDef(i32 menuId, vekMenuDef* definition)
{
    const i32 games = shell ? shell->GetNumGameRooms() : 0;
    for (i32 game = 0; game < games; ++game) {
        RoomInterface* face = shell->GetRoomInterface(game);
        for (const MenuRecord* menu = face ? face->GetMenuDefs() : nullptr; menu && menu->menuId != -1; ++menu)
            if (menu->menuId == menuId) {
                CopyMenu(*menu, definition);
                return true;
            }
    }
    for (const ShellMenu& menu : shellMenus)
        if (menu.menuId == menuId) {
            definition->menuId = menuId;
            bool ended = false;
            for (i32 i = 0; i < kMenuItemSlots; ++i) {
                // Places after the -1 in a shell list are zero, and copied as they are they would
                // read as items numbered 0. So from the first -1 on every slot becomes -1: menu
                // 100000 gives 100005, 100004, -2, 100002 and then -1 up to the last slot. The
                // check against 12 comes first and keeps the read inside the list if there are
                // more slots than that.
                const i32 item = i < 12 && !ended ? menu.items[i] : -1;
                ended |= item == -1;
                definition->items[i] = item;
            }
            return true;
        }
    DebugPrintf("The menu you are trying to show has most likely not been defined in productmenus");
    Assert("false", kRoomSource, __LINE__);
    return false;
}

// Four sources are tried in turn: the games, the shell's product items, the table above, and last
// the characters. An id present in an earlier source never reaches a later one.
bool Room::GetMenuItemDef(i32 itemId, vekMenuItemDef* item)
{
    const i32 games = shell ? shell->GetNumGameRooms() : 0;
    for (i32 game = 0; game < games; ++game) {
        RoomInterface* face = shell->GetRoomInterface(game);
        if (face && FindItem(face->GetMenuItemDefs(), itemId, item))
            return true;
    }
    if (shell && FindItem(shell->GetProductMenuItemDefs(), itemId, item))
        return true;
    if (FindItem(shellItems, itemId, item))
        return true;
    // The seat menus' characters: 100046 + the character's id, labelled with its name.
    const i32 character = shell ? shell->GetCharacterOfMenuCommand(itemId) : -1;
    // A character number of 0 or more can only have come from a shell, so no further null check is
    // needed here. A character without a name text falls through to the failure below.
    if (character >= 0 && shell->GetCharacterNameText(character) != 0) {
        CopyItem({itemId, shell->GetCharacterNameText(character), -1, 0}, item);
        return true;
    }
    DebugPrintf("Menu item is not defined in productmenus.\n");
    Assert("false", kRoomSource, __LINE__);
    return false;
}

// The position is written even when the caller passes no table, in which case the result is still
// false. Each of the three pointers may be null.
bool Room::GetMenuBarRecords(i32* x, i32* y, const MenuBarRecord** table)
{
    // This position stands when there is no shell to ask.
    ShellPoint position{0, 455};
    if (shell)
        shell->GetMenuBarPosition(&position);
    if (x)
        *x = position.x;
    if (y)
        *y = position.y;
    if (!table)
        return false;
    *table = UsesGameMenuBar() ? gameRoomBar : shellScreenBar;
    return true;
}

// Turns the records into the library's entries inside m_aBar. The table handed out is that member
// array, so the next call overwrites it and it must not be freed.
bool Room::GetMenuBar(i32* x, i32* y, vekMenuBarEntry** table)
{
    const MenuBarRecord* records = nullptr;
    if (!GetMenuBarRecords(x, y, table ? &records : nullptr) || !records)
        return false;
    const i32 width = shell && shell->GetMenuBarEntryWidth() > 0 ? shell->GetMenuBarEntryWidth() : kDefaultEntryWidth;
    constexpr i32 capacity = static_cast<i32>(sizeof m_aBar / sizeof m_aBar[0]);
    i32 n = 0;
    // Stops one short of the capacity so that the closing entry always has a place. Either room's
    // bar has four buttons with width 0, so each takes the shell's width, or 85 without one.
    for (; records[n].menuId != -1 && n < capacity - 1; ++n) {
        m_aBar[n].menuId = records[n].menuId;
        m_aBar[n].view = records[n].textId;
        m_aBar[n].width = records[n].width > 0 ? records[n].width : width;
    }
    m_aBar[n] = vekMenuBarEntry{};
    *table = m_aBar;
    return true;
}

// Only games supply submenus; the first one that returns a record decides, and the shell has no
// table of its own to fall back on.
bool Room::GetSubMenuRecord(i32 menuId, const MenuBarRecord** out)
{
    const i32 games = shell ? shell->GetNumGameRooms() : 0;
    for (i32 game = 0; game < games; ++game) {
        RoomInterface* face = shell->GetRoomInterface(game);
        if (const MenuBarRecord* record = face ? face->GetSubMenu(menuId) : nullptr) {
            if (out)
                *out = record;
            return true;
        }
    }
    return false;
}

// With a null entry this only tells whether the submenu exists.
bool Room::GetSubMenu(i32 menuId, vekMenuBarEntry* entry)
{
    const MenuBarRecord* record = nullptr;
    if (!GetSubMenuRecord(menuId, &record) || !record)
        return false;
    if (entry) {
        entry->menuId = record->menuId;
        entry->view = record->textId;
        entry->width = record->width;
    }
    return true;
}

bool Room::CreateMenus()
{
    if (DisablesGameSettingsPage())
        DisableMenuItem(kCmdGameOptionsPage);
    return true;
}

// Adds to a menu what its fixed definition cannot hold. It returns true in every case, also when
// there is no menu or shell and nothing is added.
bool Room::InitMenu(vekMenu* menu, i32 menuId)
{
    if (!menu || !shell)
        return true;
    switch (menuId) {
    case kSeatMenuRemoveLogInCharacters:
    case kSeatMenuRemoveCharacters:
    case kSeatMenuLogInCharacters:
    case kSeatMenuCharacters:
        // Each command id added here is turned back into a character by GetMenuItemDef: by the
        // 100046 rule, character 3 has command 100049.
        for (i32 i = 0; i < shell->GetNumAICharacters(); ++i)
            menu->AddItemByID(shell->GetCharacterMenuCommand(shell->GetAICharacterId(i)), -1, -2, true);
        break;
    case kStatisticsGamesMenu:
        for (i32 game = 0; game < shell->GetNumGameRooms(); ++game) {
            RoomInterface* face = shell->GetRoomInterface(game);
            // A game without an interface or without statistics is left out of this menu.
            const MenuItemRecord* entry = face && face->HasStatistics() ? face->GetGamesMenuEntry() : nullptr;
            if (entry) {
                std::vector<vekMenuItemDef> defs = ItemDefs(entry);
                menu->AddItems(defs.data(), -1, -2, false);
            }
        }
        break;
    case 100011:
    case 100012:
        for (i32 game = 0; game < shell->GetNumGameRooms(); ++game) {
            RoomInterface* face = shell->GetRoomInterface(game);
            if (const MenuItemRecord* entry = face ? face->GetGamesMenuEntry() : nullptr) {
                std::vector<vekMenuItemDef> defs = ItemDefs(entry);
                menu->AddItems(defs.data(), -1, -2, true);
            }
        }
        // Has to follow the loop, since the games' entries are only in the menu once it has run.
        DisableCurrentGameMenuItem();
        break;
    default:
        break;
    }
    return true;
}
