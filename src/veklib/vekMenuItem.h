#pragma once
#include "base/Types.h"
#include "veklib/vekRolloverButton.h"
#include "veklib/vekScript.h"

class vekMenu;
class vekText;
class vekView;

// One entry of a menu: a rollover button in the menu's plane with an optional submenu arrow,
// check mark and shortcut text. Resting on an item with a submenu opens the submenu after 30
// ticks; a click on any other item closes every menu and hands the command to the room.
class vekMenuItem : public vekRolloverButton {
public:
    vekMenuItem(i32 itemId, vekMenu* menu);
    ~vekMenuItem() override;

    void OnMouseMove(vekEvent* event) override;
    void Hide() override;
    void Show() override;
    void Click() override;
    void Enable() override;
    void Disable() override;
    void UpdateCel() override;

    // Over no item and neither edge of the item's menu.
    bool IsOffMenus(vekEvent* event);
    void OpenSubmenu();
    void CloseSubmenu();
    void ShowCheckMark();
    void HideCheckMark();
    void ToggleCheckMark();
    bool IsCheckMarkShown() const;
    void SetShortcutText(const char* text);

    i32 GetItemId() const { return m_iItemId; }
    void SetItemId(i32 id) { m_iItemId = id; }
    bool IsSeparator() const { return m_iId == -2; }
    i32 GetSubmenu() const { return m_iSubmenu; }
    void SetSubmenu(i32 menuId) { m_iSubmenu = menuId; }
    vekMenu* GetMenu() const { return m_poMenu; }
    vekView* GetArrow() const { return m_poArrow; }
    // Replaces the arrow: a new one from the shell's arrow sprite, or none.
    void SetArrow(bool shown);
    vekView* GetCheckMark() const { return m_poCheckMark; }
    vekText* GetShortcutText() const { return m_poShortcutText; }

private:
    void SetIconCels(i32 cel);
    void PlaceRightAligned(vekFeature* feature, i32 width);

    i32 m_iItemId;
    i32 m_iSubmenu = -1;
    vekMenu* m_poMenu;
    vekView* m_poArrow = nullptr;         // owned
    vekView* m_poCheckMark = nullptr;     // owned
    vekText* m_poShortcutText = nullptr;  // owned
};

// Opens an item's submenu once the pointer has rested on the item for 30 ticks.
class vekMenuDelayScript : public vekScript {
public:
    explicit vekMenuDelayScript(vekMenuItem* item, vekScript* caller = nullptr) : vekScript(caller), m_poItem(item) {}

    void HandleState() override;

private:
    vekMenuItem* m_poItem;
};
