#pragma once
#include "base/Types.h"
#include "veklib/vekList.h"
#include "veklib/vekObject.h"

class vekEvent;
class vekFeature;
class vekMenu;
class vekMenuItem;
class vekPlane;
class vekScript;
struct vekMenuDef;
struct vekMenuItemDef;

// One button of a menu bar; a table of them ends with menu id -1.
struct vekMenuBarEntry {
    i32 menuId = -1;
    i32 view = 0;   // the button's picture
    i32 width = 0;  // pixels to the next button
};

// One screen of the program. It routes the shell's events to the dialog, the capture plane or
// the planes under the pointer, runs its script and every plane once per tick, owns its open
// menus and menu-bar buttons, and names the main plane's background picture.
class vekRoom : public vekObject {
public:
    vekRoom();
    ~vekRoom() override;
    vekRoom(const vekRoom&) = delete;
    vekRoom& operator=(const vekRoom&) = delete;

    virtual void Init();
    virtual void HandleEvent(vekEvent* event);
    virtual void Doit();
    // Runs instead of Doit while a dialog is open.
    virtual void DoitModal() {}
    virtual void OnButtonClicked(i32 id) { (void)id; }
    virtual void OnButtonRightClicked(i32 id) { (void)id; }
    virtual void OnCheckBoxChanged(i32 id) { (void)id; }
    virtual void OnSelectionChanged(i32 id) { (void)id; }
    virtual bool HasMenuBar() { return false; }
    // Called after the bar's buttons are made.
    virtual bool CreateMenus() { return true; }
    virtual bool InitMenu(vekMenu* menu, i32 menuId)
    {
        (void)menu;
        (void)menuId;
        return true;
    }
    virtual bool GetMenuBar(i32* x, i32* y, vekMenuBarEntry** table)
    {
        (void)x;
        (void)y;
        (void)table;
        return false;
    }
    virtual bool GetSubMenu(i32 menuId, vekMenuBarEntry* entry)
    {
        (void)menuId;
        (void)entry;
        return false;
    }
    virtual bool GetMenuDef(i32 menuId, vekMenuDef* definition)
    {
        (void)menuId;
        (void)definition;
        return false;
    }
    virtual bool GetMenuItemDef(i32 itemId, vekMenuItemDef* item)
    {
        (void)itemId;
        (void)item;
        return false;
    }
    // menuWord is -1 for commands that come from the window.
    virtual void DoMenuCommand(i32 commandId, i32 menuWord)
    {
        (void)commandId;
        (void)menuWord;
    }
    virtual bool QueryMenuItemEnabled(i32 itemId, bool enabled)
    {
        (void)itemId;
        return enabled;
    }

    // Makes the picture the main plane's background (when the main plane exists).
    void SetPicture(i32 view);
    i32 GetPicture() const { return m_iPicture; }
    // Deletes the old room script; the new one is started with the room as its client.
    void SetScript(vekScript* script);
    vekScript* GetScript() const { return m_poScript; }

    vekFeature* GetMenuButton(i32 menuId);
    void HideMenuButtons();
    void ShowMenuButtons();
    // Hides every open menu with its items.
    void HideAllMenus();
    // The bar's buttons leave the main plane and are deleted, then every open menu.
    void DeleteMenus();
    vekList& GetOpenMenus() { return openMenus; }

    // The menu bar and the menus, by menu id.
    virtual bool CreateMenuBar();
    // where: -1 first, -2 last, a menu id to follow it, minus a menu id to precede it.
    bool AddMenu(i32 menuId, i32 width, i32 where);
    bool RemoveMenu(i32 menuId);
    vekMenu* GetMenu(i32 menuId);
    // Keeps a menu of that id, kind and modality; any other of that id is replaced.
    vekMenu* CreateMenu(i32 menuId, i32 kind, bool modal);
    vekMenu* OpenMenuAt(i32 menuId, i32 x, i32 y, i32 mode, vekMenu* parentMenu, i32 kind);
    void CloseMenu(i32 menuId);
    void HideMenu(i32 menuId);
    // Every item of that menu closes its submenu.
    void CloseSubMenus(i32 menuId);
    bool IsMenuOpen(i32 menuId);
    // Items by command id, in every menu in order.
    vekMenuItem* FindMenuItem(i32 id);
    void EnableMenuItem(i32 id, bool enable);
    void DisableMenuItem(i32 id);
    bool GetMenuItemEnabled(i32 id);
    void ShowMenuItemMark(i32 id);
    void HideMenuItemMark(i32 id);
    void ReplaceMenuItem(i32 newId, i32 oldId);
    void ClearMenuItemMarks(i32 menuId);
    vekList& GetMenuBarButtons() { return menuBarButtons; }

protected:
    // The debug texts whose switches are on, in the main plane; deleted with the room.
    void MakeDebugTexts();
    void DeleteDebugTexts();

    vekScript* m_poScript = nullptr;  // owned
    vekList openMenus;                // owned menu planes
    vekList menuBarButtons;           // left to right; widgets of the main plane
    i32 m_iPicture = 0;
};

extern vekRoom* currentRoom;

// A command from the window's menu or accelerators (-100: the full-screen toggle).
void DoMenuCommand(i32 commandId);
