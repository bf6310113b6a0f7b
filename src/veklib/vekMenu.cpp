/*
 * Builds and runs a popup menu as a plane with a top edge, a column of item buttons and a bottom
 * edge. Build asks the room for the menu's description and adds the items one by one. Each change
 * to the items ends in Layout, which picks one sprite view wide enough for the longest text and
 * resizes the plane. Open with a position then stacks the parts from top to bottom, and ShowItems
 * puts them on screen. The items live in the plane's own button list, whose order is the order on
 * screen.
 */
#include "veklib/vekMenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/DebugOutput.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kTopEdgeId = 0;
constexpr i32 kBottomEdgeId = 1;
constexpr i32 kTopEdgeCel = 4;
constexpr i32 kBottomEdgeCel = 5;
constexpr i32 kSeparatorCel = 6;
// Room left on an item sprite beyond its widest text.
constexpr i32 kItemSlack = 10;

// Width of cel 0 of a sprite, through the views' sprite source.
i32 SpriteWidth(i32 view)
{
    const vekSpriteSource& source = GetSpriteSource();
    if (view <= 0 || !source.get)
        return 0;
    TSprite* sprite = source.get(nullptr, view, nullptr);
    if (!sprite)
        return 0;
    // A sprite without loops has no cel to measure. The width is taken before the release, after
    // which the sprite may no longer be used.
    const i32 width = sprite->GetNumLoops() > 0 ? sprite->GetWidth(0, 0) : 0;
    if (source.release)
        source.release(nullptr, sprite);
    return width;
}

// Measures in the menu font; the text is never placed in a plane.
class MenuMeasure {
public:
    MenuMeasure()
    {
        if (VEKshell)
            m_oText.SetFont(VEKshell->GetMenuFont());
        // The mark and icon widths are the same for each item, so they are looked up once per
        // measuring object.
        m_iIcons = VEKshell ? SpriteWidth(VEKshell->GetMenuItemMarkView()) + SpriteWidth(VEKshell->GetMenuItemIconView())
                            : 0;
    }
    i32 Measure(const char* text, const char* shortcut) const
    {
        if (!text || !*text)
            return 0;
        // Text 80 wide, mark 12, icon 16 and shortcut 30 give 138. An empty text gives 0 without
        // the icons.
        i32 width = m_oText.GetSingleLineWidth(text) + m_iIcons;
        if (shortcut && *shortcut)
            width += m_oText.GetSingleLineWidth(shortcut);
        return width;
    }

private:
    vekText m_oText;
    i32 m_iIcons = 0;
};

}  // namespace

vekMenu::vekMenu(i32 kind, bool modal, vekPlane* parent) : vekPlane(modal, parent, 640, 480), m_iKind(kind)
{
    // A menu can never be dragged.
    SetTitleBarHeight(-1);
}

vekView* vekMenu::GetTopEdge() { return GetView(kTopEdgeId); }

vekView* vekMenu::GetBottomEdge() { return GetView(kBottomEdgeId); }

// GetWidgets is not const, hence the cast; the list is only read.
i32 vekMenu::GetNumItems() const { return const_cast<vekMenu*>(this)->GetWidgets(kWidgetButtons).Size(); }

vekMenuItem* vekMenu::GetItem(i32 index) const
{
    return static_cast<vekMenuItem*>(const_cast<vekMenu*>(this)->GetWidgets(kWidgetButtons).At(index));
}

vekMenuItem* vekMenu::FindItem(i32 id) const
{
    for (i32 i = 0; i < GetNumItems(); ++i)
        if (GetItem(i)->GetId() == id)
            return GetItem(i);
    return nullptr;
}

void vekMenu::HandleEvent(vekEvent* event)
{
    if (event->claimed)
        return;
    vekView* top = GetTopEdge();
    vekView* bottom = GetBottomEdge();
    // The edges belong to the menu but do nothing, so events on them are claimed here. A press on
    // an edge therefore neither reaches the plane nor closes a drop list.
    if ((top && top->ContainsEvent(event)) || (bottom && bottom->ContainsEvent(event))) {
        event->claimed = true;
        return;
    }
    vekPlane::HandleEvent(event);
    // A press that nothing in the plane has claimed closes a drop list. Other kinds of menu stay
    // open.
    if (event->type == kEventButtonDown && !event->claimed && m_iKind == kMenuDropList)
        HideItems();
}

void vekMenu::Build(i32 menuId)
{
    m_oDef = vekMenuDef();
    // A menu the room does not describe is empty but keeps its number.
    m_oDef.menuId = menuId;
    if (currentRoom)
        currentRoom->GetMenuDef(menuId, &m_oDef);
    // Provisional, as there may be no item to measure yet. Each added item runs Layout, which
    // chooses again for the whole menu.
    const i32 view = ChooseItemView();
    vekView* top = AddView(nullptr, kTopEdgeId, view, 0, 0, 1, 0, 255, false);
    top->SetCel(kTopEdgeCel);
    // The list stops at kMenuEnd or when the slots run out, so a full array needs no end mark. An
    // id the room does not know is skipped.
    for (i32 i = 0; i < kMenuItemSlots && m_oDef.items[i] != kMenuEnd; ++i)
        AddItemByID(m_oDef.items[i], view, kMenuSeparator, true);
    vekView* bottom = AddView(nullptr, kBottomEdgeId, view, 0, 0, 1, 0, 255, false);
    bottom->SetCel(kBottomEdgeCel);
    Layout();
}

// The value of 'after' places the item: -1 puts it first, kMenuSeparator leaves it at the end, a
// positive id puts it behind that item and a negative one in front of it. With items 5 and 9,
// 'after' 5 gives 5, new, 9 and -9 gives the same order.
bool vekMenu::AddItem(const vekMenuItemDef* record, i32 view, i32 after, bool withSubmenu)
{
    if (!record || record->id == kMenuEnd)
        return false;
    if (view == -1)
        view = ChooseItemView();
    auto* item = new vekMenuItem(record->id, this);
    // A separator has no label (its text number is 0, which names no text).
    const char* label =
        VEKshell && record->id != kMenuSeparator ? VEKshell->GetMessageText(record->textNumber) : "";
    AddButton(item, record->id, view, 0, 0, 1, label, VEKshell ? VEKshell->GetMenuFont() : 31,
              VEKshell ? VEKshell->GetMenuPressedFont() : -1, VEKshell ? VEKshell->GetMenuDisabledFont() : -1, -1, 0);
    if (record->id == kMenuSeparator)
        item->SetCel(kSeparatorCel);
    const bool opensSubmenu = withSubmenu && record->submenu != -1;
    if (opensSubmenu) {
        item->SetArrow(true);
        item->SetSubmenu(record->submenu);
    }
    item->SetLabelMargins(10, 0);
    item->SetLabelAlignment(kAlignLeft | kAlignVCenter);
    if (record->shortcut != 0) {
        char shortcut[64];
        item->SetShortcutText(FormatShortcut(record->shortcut, shortcut, sizeof shortcut));
    }

    vekList& items = GetWidgets(kWidgetButtons);
    // AddButton has already put the item in the list, so it is taken out before being inserted
    // elsewhere. Otherwise it would stand there twice.
    if (after == -1) {
        items.Remove(item);
        items.AddToFront(item);
    } else if (after != kMenuSeparator) {
        vekMenuItem* anchor = nullptr;
        // The new item is passed over, since it may carry the very id that is being looked for.
        for (i32 i = 0; i < items.Size() && !anchor; ++i)
            if (items.At(i) != item && GetItem(i)->GetId() == std::abs(after))
                anchor = GetItem(i);
        items.Remove(item);
        if (!anchor) {
            delete item;
            return false;
        }
        const i32 index = items.IndexOf(anchor);
        // There is no AddBefore, so placing in front means placing after the predecessor. The
        // first item has none and needs AddToFront.
        if (after > 0)
            items.AddAfter(anchor, item);
        else if (index == 0)
            items.AddToFront(item);
        else
            items.AddAfter(items.At(index - 1), item);
    }
    // Asked for only once the item has its place, so an unknown anchor does not lead to a submenu.
    if (opensSubmenu && currentRoom)
        currentRoom->CreateMenu(record->submenu, kMenuOfBar, false);
    Layout();
    return true;
}

bool vekMenu::AddItemByID(i32 id, i32 view, i32 after, bool withSubmenu)
{
    vekMenuItemDef record;
    if (!currentRoom || !currentRoom->GetMenuItemDef(id, &record))
        return false;
    return AddItem(&record, view, after, withSubmenu);
}

bool vekMenu::AddItems(const vekMenuItemDef* records, i32 view, i32 after, bool withSubmenu)
{
    if (!records)
        return false;
    // Each record becomes the anchor of the next, which keeps their order: adding 10 and 11 after
    // 7 gives 7, 10, 11. If one fails, those added before it remain.
    for (const vekMenuItemDef* record = records; record->id != kMenuEnd; ++record) {
        if (!AddItem(record, view, after, withSubmenu))
            return false;
        after = record->id;
    }
    return true;
}

bool vekMenu::RemoveItem(i32 id, i32 nth)
{
    i32 seen = 0;
    for (i32 i = 0; i < GetNumItems(); ++i) {
        vekMenuItem* item = GetItem(i);
        // Only items with the right id are counted. For ids 5, 9, 5 and nth 2, the third item
        // goes; an nth below 1 takes the first match.
        if (item->GetId() != id || (nth >= 1 && ++seen != nth))
            continue;
        RemoveButton(item, -1);
        Layout();
        return true;
    }
    return false;
}

void vekMenu::UpdateItem(i32 newId, i32 oldId)
{
    vekMenuItem* item = FindItem(oldId);
    vekMenuItemDef record;
    // The new record is fetched before anything changes, so an id the room does not know leaves
    // the item untouched.
    if (!item || !currentRoom || !currentRoom->GetMenuItemDef(newId, &record))
        return;
    item->SetId(newId);
    item->SetLabelText(VEKshell ? VEKshell->GetMessageText(record.textNumber) : "");
    item->SetSubmenu(record.submenu);
    item->SetArrow(record.submenu != -1);
    if (record.shortcut != 0) {
        char shortcut[64];
        item->SetShortcutText(FormatShortcut(record.shortcut, shortcut, sizeof shortcut));
    }
    Layout();
}

void vekMenu::Layout()
{
    // One view serves the items and both edges, so that they line up. The size comes last because
    // it is read from the sprites just set.
    m_iItemView = ChooseItemView();
    for (i32 i = 0; i < GetNumItems(); ++i)
        GetItem(i)->SetView(m_iItemView);
    // Either edge can be missing: while Build adds items, the bottom edge has not been made yet.
    for (vekView* edge : {GetTopEdge(), GetBottomEdge()})
        if (edge)
            edge->SetView(m_iItemView);
    SetSize(GetItemWidth(), GetTotalHeight());
}

// Item 0 can speak for the rest because Layout gives them the same view.
i32 vekMenu::GetItemWidth() { return GetNumItems() > 0 ? GetItem(0)->GetWidth() : 0; }

i32 vekMenu::GetTotalHeight()
{
    i32 height = 0;
    for (i32 i = 0; i < GetNumItems(); ++i)
        height += GetItem(i)->GetHeight();
    for (vekView* edge : {GetTopEdge(), GetBottomEdge()})
        if (edge)
            height += edge->GetHeight();
    return height;
}

void vekMenu::Open(i32 x, i32 y, i32 mode)
{
    // A submenu is shifted by 5 pixels up and to the left of the requested point.
    if (m_poParentMenu) {
        x -= 5;
        y -= 5;
    }
    const i32 height = GetTotalHeight();
    // In mode 1 the given y is where the menu ends. A menu 120 high opened at y 400 starts at 280.
    if (mode == 1)
        y -= height;
    // Moves the menu up when it would run off the bottom. On a main plane 480 high, a menu of 120
    // at y 400 starts at 360.
    if (VEKshell && VEKshell->pMainPlane && y + height > VEKshell->pMainPlane->GetHeight())
        y = VEKshell->pMainPlane->GetHeight() - height;
    MoveTo(x, y);
    i32 cursor = 0;
    if (vekView* top = GetTopEdge()) {
        top->SetPosition(0, 0);
        cursor = top->GetHeight();
    }
    for (i32 i = 0; i < GetNumItems(); ++i) {
        GetItem(i)->SetPosition(0, cursor);
        cursor += GetItem(i)->GetHeight();
    }
    if (vekView* bottom = GetBottomEdge())
        bottom->SetPosition(0, cursor);
}

void vekMenu::ShowItems()
{
    // The position is corrected before the plane opens, so the menu does not appear in one place
    // and then jump. Unlike Open, this also keeps the right side on the main plane.
    if (vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr) {
        i32 x = GetX();
        i32 y = GetY();
        if (x + GetItemWidth() > main->GetWidth())
            x = main->GetWidth() - GetItemWidth();
        if (y + GetTotalHeight() > main->GetHeight())
            y = main->GetHeight() - GetTotalHeight();
        if (x != GetX() || y != GetY())
            MoveTo(x, y);
    }
    vekPlane::Open();
    for (i32 i = 0; i < GetNumItems(); ++i)
        GetItem(i)->Show();
}

void vekMenu::HideItems()
{
    Close();
    for (i32 i = 0; i < GetNumItems(); ++i)
        GetItem(i)->Hide();
}

void vekMenu::CloseSubmenus()
{
    // Only asks the room to hide the submenus; the items keep their submenu numbers and can open
    // them again.
    for (i32 i = 0; i < GetNumItems() && currentRoom; ++i)
        if (GetItem(i)->GetSubmenu() != -1)
            currentRoom->HideMenu(GetItem(i)->GetSubmenu());
}

void vekMenu::ResetItemStates()
{
    if (!m_poParentMenu)
        return;
    // The items reset here are those of the parent menu, not of this one.
    for (i32 i = 0; i < m_poParentMenu->GetNumItems(); ++i) {
        vekMenuItem* item = m_poParentMenu->GetItem(i);
        item->SetScript(nullptr);
        // A greyed item keeps its look.
        if (item->IsEnabled())
            item->SetState(kButtonNormal);
    }
    // Comes after the loop, which has just set the opener back to normal. The item that led to
    // this submenu stays highlighted.
    if (vekMenuItem* opener = m_poParentMenu->FindItem(m_poParentMenu->GetOpenerId()))
        opener->SetState(kButtonHover);
}

char* vekMenu::FormatShortcut(signed char character, char* buffer, size_t size)
{
    // Codes below '0', which include negative ones since the type is signed, are shown by key
    // name. From '0' upward the character stands for itself, so 65 gives "A". The buffer needs
    // room for at least one byte.
    if (character == 0)
        buffer[0] = '\0';
    else if (character < '0')
        std::snprintf(buffer, size, "%s", VEKshell ? VEKshell->GetKeyName(static_cast<char>(character)) : "");
    else
        std::snprintf(buffer, size, "%c", character);
    return buffer;
}

i32 vekMenu::MeasureItem(const char* text, const char* shortcut) { return MenuMeasure().Measure(text, shortcut); }

i32 vekMenu::ChooseItemView()
{
    const MenuMeasure measure;
    i32 need = 0;
    for (i32 i = 0; i < GetNumItems(); ++i) {
        vekMenuItem* item = GetItem(i);
        // Separators carry no text and must not influence the width.
        if (item->GetItemId() == kMenuSeparator)
            continue;
        vekText* shortcut = item->GetShortcutText();
        need = std::max(need, measure.Measure(item->GetLabelText(), shortcut ? shortcut->GetText() : nullptr));
    }
    i32 last = 0;
    for (i32 i = 0; VEKshell; ++i) {
        const i32 view = m_iKind == kMenuDropList ? VEKshell->GetSubMenuItemView(i) : VEKshell->GetMenuItemView(i);
        if (view == 0)
            break;
        // The first view that fits wins, so the order in which the shell offers them matters. A
        // need of 138 asks for 148, so a view 140 wide is passed over and one of 160 is taken.
        if (SpriteWidth(view) >= need + kItemSlack)
            return view;
        last = view;
    }
    DebugPrintf("ALERT! ALERT! A menu item button view that assures every text will fit on the button was not "
                "found.\n");
    // The last view offered serves when none is wide enough. Without a shell, or with no views at
    // all, this is 0.
    return last;
}
