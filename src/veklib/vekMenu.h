#pragma once
#include "base/Types.h"
#include "veklib/vekPlane.h"

class vekMenuButton;
class vekMenuItem;

constexpr i32 kMenuItemSlots = 100;
// Item ids with a meaning of their own in a menu definition.
constexpr i32 kMenuSeparator = -2;
constexpr i32 kMenuEnd = -1;

// Kinds of menu: of the menu bar (also pop-ups and submenus), or a drop-list button's list.
enum : i32 {
    kMenuOfBar = 0,
    kMenuDropList = 1,
};

// One menu as the room describes it: its id and its item ids in order, -2 a separator, -1 the
// end.
struct vekMenuDef {
    i32 menuId = -1;
    i32 items[kMenuItemSlots];
    vekMenuDef()
    {
        for (i32& item : items)
            item = kMenuEnd;
    }
};

// One item as the room describes it; a table of them ends with id -1.
struct vekMenuItemDef {
    i32 id = kMenuEnd;
    i32 textNumber = 0;
    i32 submenu = -1;
    signed char shortcut = 0;  // shown at the right of the item; 0 none
};

// A plane holding the items of one menu between a top and a bottom edge picture. The items are
// the plane's buttons, top to bottom; the edges are its views with ids 0 and 1. One sprite
// serves the items and both edges: cels 0-3 the item states, 4 the top edge, 5 the bottom edge,
// 6 a separator. The plane sizes itself to its contents and can never be dragged.
class vekMenu : public vekPlane {
public:
    vekMenu(i32 kind, bool modal, vekPlane* parent);
    ~vekMenu() override = default;

    void HandleEvent(vekEvent* event) override;

    // Fills the menu from the room's definition of that id; each submenu is built as well.
    void Build(i32 menuId);
    void Layout();
    // x and y are main-plane positions; mode 1 opens upward (the menu's bottom at y).
    void Open(i32 x, i32 y, i32 mode);
    void ShowItems();
    void HideItems();

    // after: -2 last, -1 first, an item id to follow it, minus an item id to precede it.
    // A view of -1 is chosen for the items.
    bool AddItem(const vekMenuItemDef* record, i32 view, i32 after, bool withSubmenu);
    bool AddItemByID(i32 id, i32 view, i32 after, bool withSubmenu);
    // Records up to the one with id -1, each after the one before.
    bool AddItems(const vekMenuItemDef* records, i32 view, i32 after, bool withSubmenu);
    // nth < 1: the first item of that id, else the nth (from 1).
    bool RemoveItem(i32 id, i32 nth);
    // The item of the old id takes the new id's definition.
    void UpdateItem(i32 newId, i32 oldId);
    void CloseSubmenus();
    // In the parent menu every item goes back to normal and the one that opened this menu
    // stays highlighted.
    void ResetItemStates();

    static char* FormatShortcut(signed char character, char* buffer, size_t size);
    // The first candidate sprite wide enough for every item.
    i32 ChooseItemView();
    i32 MeasureItem(const char* text, const char* shortcut);

    i32 GetItemWidth();
    i32 GetTotalHeight();
    i32 GetNumItems() const;
    vekMenuItem* GetItem(i32 index) const;
    vekMenuItem* FindItem(i32 id) const;
    void SetOwnerButton(vekMenuButton* button) { m_poOwnerButton = button; }
    vekMenuButton* GetOwnerButton() const { return m_poOwnerButton; }
    i32 GetKind() const { return m_iKind; }
    i32 GetMenuId() const { return m_oDef.menuId; }
    const vekMenuDef& GetDefinition() const { return m_oDef; }
    i32 GetOpenerId() const { return m_iOpenerId; }
    void SetOpenerId(i32 id) { m_iOpenerId = id; }
    vekMenu* GetParentMenu() const { return m_poParentMenu; }
    void SetParentMenu(vekMenu* menu) { m_poParentMenu = menu; }
    vekView* GetTopEdge();
    vekView* GetBottomEdge();
    i32 GetItemView() const { return m_iItemView; }

private:
    i32 m_iKind;
    i32 m_iOpenerId = -1;
    vekMenu* m_poParentMenu = nullptr;
    vekMenuButton* m_poOwnerButton = nullptr;
    vekMenuDef m_oDef;
    i32 m_iItemView = 0;
};
