/*
 * Builds a room's menu bar and keeps its menus, finding buttons, menus and items by id. The
 * buttons stand on the main plane and are also listed left to right in menuBarButtons, so adding
 * or removing one moves its neighbours too. Menus stay in openMenus from creation to deletion,
 * shown or not, and lookups search that list in order. CreateMenuBar clears the old bar and builds
 * one from the room's table; AddMenu and RemoveMenu then edit it in place.
 */
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/Assert.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vekroom";
constexpr i32 kBarPriority = 10000;
// The bar's menus open upward from their buttons.
constexpr i32 kOpenUpward = 1;

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

// Uses the main plane without a null test; both callers return earlier when there is none.
vekMenuButton* MakeBarButton(i32 menuId, i32 view, i32 x, i32 y)
{
    auto* button = new vekMenuButton(menuId, kOpenUpward);
    MainPlane()->AddButton(button, menuId, view, x, y, kBarPriority, nullptr, -1, -1, -1, -1, 0);
    return button;
}

// An index equal to the list's size appends, since the item then follows the last one.
void InsertAt(vekList& list, i32 index, vekObject* item)
{
    if (index <= 0)
        list.AddToFront(item);
    else
        list.AddAfter(list.At(index - 1), item);
}

}  // namespace

bool vekRoom::CreateMenuBar()
{
    // The old bar goes first, so a room without a bar ends up with none, which counts as success.
    DeleteMenus();
    if (!HasMenuBar())
        return true;
    i32 x = 0, y = 0;
    vekMenuBarEntry* table = nullptr;
    GetMenuBar(&x, &y, &table);
    if (!table || !MainPlane())
        return false;
    // From x = 10 with widths 40 and 50, the buttons stand at 10 and 50.
    for (const vekMenuBarEntry* entry = table; entry->menuId != -1; ++entry) {
        menuBarButtons.AddToEnd(MakeBarButton(entry->menuId, entry->view, x, y));
        x += entry->width;
        CreateMenu(entry->menuId, kMenuOfBar, false);
    }
    CreateMenus();
    if (VEKshell)
        VEKshell->OnMenuBarCreated();
    return true;
}

// Each failure returns before a button is moved or made, so the bar then stays as it was.
bool vekRoom::AddMenu(i32 menuId, i32 width, i32 where)
{
    vekMenuBarEntry entry;
    if (!GetSubMenu(menuId, &entry)) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    if (!MainPlane())
        return false;
    const i32 count = menuBarButtons.Size();
    i32 index = count;
    if (where == -1) {
        index = 0;
    } else if (where != -2) {
        // The sign picks the side and abs gives the id: 5 puts the button after menu 5, -5 before
        // it.
        vekFeature* anchor = GetMenuButton(std::abs(where));
        if (!anchor)
            return false;
        index = menuBarButtons.IndexOf(anchor) + (where >= 0 ? 1 : 0);
    }
    auto button = [this](i32 i) { return static_cast<vekMenuButton*>(menuBarButtons.At(i)); };
    i32 x = 0, y = 0;
    if (count == 0) {
        // An empty bar: the button stands where the room's bar begins.
        vekMenuBarEntry* table = nullptr;
        GetMenuBar(&x, &y, &table);
    } else if (index == count) {
        x = button(count - 1)->GetX() + width;
        y = button(count - 1)->GetY();
    } else {
        // The new button takes the place of the one at its index; each one after moves to its
        // successor's place, and the last one moves right by the width.
        std::vector<std::pair<i32, i32>> places;
        for (i32 i = 0; i < count; ++i)
            places.emplace_back(button(i)->GetX(), button(i)->GetY());
        x = places[static_cast<size_t>(index)].first;
        y = places[static_cast<size_t>(index)].second;
        // With buttons at 0, 40 and 90, index 1 and width 30, the new one stands at 40 and the
        // later two move to 90 and 120.
        for (i32 i = index; i < count; ++i) {
            if (i == count - 1)
                button(i)->SetPosition(places.back().first + width, places.back().second);
            else
                button(i)->SetPosition(places[static_cast<size_t>(i) + 1].first, places[static_cast<size_t>(i) + 1].second);
        }
    }
    InsertAt(menuBarButtons, index, MakeBarButton(menuId, entry.view, x, y));
    CreateMenu(menuId, kMenuOfBar, false);
    return true;
}

bool vekRoom::RemoveMenu(i32 menuId)
{
    auto* removed = static_cast<vekMenuButton*>(GetMenuButton(menuId));
    if (!removed)
        return false;
    const i32 index = menuBarButtons.IndexOf(removed);
    if (auto* next = static_cast<vekMenuButton*>(menuBarButtons.At(index + 1))) {
        // The later buttons close the gap: removing the middle one of 0, 40 and 90 gives dx = 50,
        // so the last moves to 40. Removing the last button moves none.
        const i32 dx = next->GetX() - removed->GetX();
        const i32 dy = next->GetY() - removed->GetY();
        for (i32 i = index + 1; i < menuBarButtons.Size(); ++i) {
            auto* button = static_cast<vekMenuButton*>(menuBarButtons.At(i));
            button->SetPosition(button->GetX() - dx, button->GetY() - dy);
        }
    }
    menuBarButtons.Remove(removed);
    if (MainPlane())
        MainPlane()->RemoveButton(removed, -1);
    return true;
}

vekMenu* vekRoom::GetMenu(i32 menuId)
{
    for (i32 i = 0; i < openMenus.Size(); ++i) {
        auto* menu = static_cast<vekMenu*>(openMenus.At(i));
        if (menu->GetMenuId() == menuId)
            return menu;
    }
    return nullptr;
}

vekMenu* vekRoom::CreateMenu(i32 menuId, i32 kind, bool modal)
{
    if (vekMenu* existing = GetMenu(menuId)) {
        // A matching menu is returned as it stands, without being built or initialised again.
        if (existing->GetKind() == kind && existing->IsModal() == modal)
            return existing;
        CloseMenu(menuId);
    }
    auto* menu = new vekMenu(kind, modal, MainPlane());
    menu->Build(menuId);
    // Listed before the hooks run, so they can already find its items by id.
    openMenus.AddToEnd(menu);
    InitMenu(menu, menuId);
    if (VEKshell)
        VEKshell->InitMenu(menu, menuId);
    return menu;
}

vekMenu* vekRoom::OpenMenuAt(i32 menuId, i32 x, i32 y, i32 mode, vekMenu* parentMenu, i32 kind)
{
    vekMenu* menu = GetMenu(menuId);
    // The kind argument counts only when the menu is made here; an existing one is opened whatever
    // its kind.
    if (!menu)
        menu = CreateMenu(menuId, kind, false);
    if (parentMenu)
        menu->SetParentMenu(parentMenu);
    menu->Open(x, y, mode);
    menu->ShowItems();
    return menu;
}

void vekRoom::CloseMenu(i32 menuId)
{
    if (vekMenu* menu = GetMenu(menuId)) {
        // Unlisted before it is deleted, so no lookup can return a menu that is being destroyed.
        openMenus.Remove(menu);
        delete menu;
    }
}

void vekRoom::HideMenu(i32 menuId)
{
    if (vekMenu* menu = GetMenu(menuId))
        menu->HideItems();
}

void vekRoom::CloseSubMenus(i32 menuId)
{
    if (vekMenu* menu = GetMenu(menuId))
        for (i32 i = 0; i < menu->GetNumItems(); ++i)
            menu->GetItem(i)->CloseSubmenu();
}

bool vekRoom::IsMenuOpen(i32 menuId)
{
    // Being listed is not enough, because CreateMenu lists a menu without opening it.
    vekMenu* menu = GetMenu(menuId);
    return menu && menu->IsOpen();
}

// The first match wins: if two menus hold the same id, the calls below reach only the item in the
// earlier menu. An unknown id makes them do nothing, and GetMenuItemEnabled answers false.
vekMenuItem* vekRoom::FindMenuItem(i32 id)
{
    for (i32 i = 0; i < openMenus.Size(); ++i)
        if (vekMenuItem* item = static_cast<vekMenu*>(openMenus.At(i))->FindItem(id))
            return item;
    return nullptr;
}

void vekRoom::EnableMenuItem(i32 id, bool enable)
{
    if (vekMenuItem* item = FindMenuItem(id))
        item->SetEnabled(enable);
}

void vekRoom::DisableMenuItem(i32 id) { EnableMenuItem(id, false); }

bool vekRoom::GetMenuItemEnabled(i32 id)
{
    vekMenuItem* item = FindMenuItem(id);
    return item && item->IsEnabled();
}

void vekRoom::ShowMenuItemMark(i32 id)
{
    if (vekMenuItem* item = FindMenuItem(id))
        item->ShowCheckMark();
}

void vekRoom::HideMenuItemMark(i32 id)
{
    if (vekMenuItem* item = FindMenuItem(id))
        item->HideCheckMark();
}

void vekRoom::ReplaceMenuItem(i32 newId, i32 oldId)
{
    if (vekMenuItem* item = FindMenuItem(oldId))
        item->GetMenu()->UpdateItem(newId, oldId);
}

void vekRoom::ClearMenuItemMarks(i32 menuId)
{
    if (vekMenu* menu = GetMenu(menuId))
        for (i32 i = 0; i < menu->GetNumItems(); ++i)
            menu->GetItem(i)->HideCheckMark();
}
