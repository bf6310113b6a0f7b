#pragma once
// The fixed records in which the shell and every game's room interface describe menus: the
// layouts are the interface between the shell and the games.
#include "base/Types.h"

constexpr i32 MENU_ITEM_SLOTS = 100;
constexpr i32 MENU_END = -1;
constexpr i32 MENU_SEPARATOR = -2;

// A menu-bar button. A table ends with menu id -1.
struct MenuBarRecord {
    i32 menuId;
    i32 textId;
    i32 width;
};

// A menu and its items: command ids, -2 for a separator, -1 ending the list. A table ends with
// menu id -1.
struct MenuRecord {
    i32 menuId;
    i32 items[MENU_ITEM_SLOTS];
};

// One item: its command, label, submenu (-1 none) and shortcut key code (0 none). A table ends
// with id -1.
struct MenuItemRecord {
    i32 id;
    i32 textId;
    i32 subMenuId;
    i32 shortcut;
};

static_assert(sizeof(MenuBarRecord) == 12);
static_assert(sizeof(MenuRecord) == 404);
static_assert(sizeof(MenuItemRecord) == 16);
