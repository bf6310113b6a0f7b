/*
 * Drives a menu's item through pointer, click and state changes and keeps its arrow, check mark
 * and shortcut text in step with it. A pointer resting on an item with a submenu starts a
 * vekMenuDelayScript, which ends in OpenSubmenu; a click gets there at once. Leaving the item,
 * going back to the normal state or opening the submenu removes that script. The three parts are
 * features of their own, so showing, hiding and deleting the item has to carry them along. Menus
 * are opened and closed through currentRoom, which may be null.
 */
#include "veklib/vekMenuItem.h"

#include "veklib/vekEvent.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {

// Cels of the arrow and the check mark.
constexpr i32 kIconEnabled = 0;
constexpr i32 kIconHighlighted = 1;
constexpr i32 kIconDisabled = 2;

// Takes the pointer by reference to null it, so a second call, or one for a part that was never
// made, does nothing.
template <class Feature>
void HideAndDelete(Feature*& feature)
{
    if (feature)
        feature->Hide();
    delete feature;
    feature = nullptr;
}

}  // namespace

vekMenuItem::vekMenuItem(i32 itemId, vekMenu* menu)
    : vekRolloverButton(VEKshell ? VEKshell->GetMenuPressSound() : 0, 0, 0), m_iItemId(itemId), m_poMenu(menu)
{
    AssignPlane(menu);
}

vekMenuItem::~vekMenuItem()
{
    m_poMenu = nullptr;
    HideAndDelete(m_poArrow);
    HideAndDelete(m_poCheckMark);
    HideAndDelete(m_poShortcutText);
}

void vekMenuItem::OnMouseMove(vekEvent* event)
{
    // Calls the vekButton version directly, passing over the one of vekRolloverButton.
    vekButton::OnMouseMove(event);
    if (IsSeparator() || !m_poMenu)
        return;
    vekRoom* room = currentRoom;
    if (ContainsEvent(event)) {
        m_poMenu->ResetItemStates();
        if (m_iSubmenu != -1) {
            // A script already waiting is left alone; otherwise each small move over the item
            // would start the 30 ticks again.
            if (IsEnabled() && room && !room->IsMenuOpen(m_iSubmenu) && !GetScript())
                SetScript(new vekMenuDelayScript(this));
        } else {
            // An item without a submenu closes the one a neighbour may have opened.
            m_poMenu->CloseSubmenus();
        }
        return;
    }
    // The item stays highlighted while the pointer is in its submenu.
    if (m_iSubmenu != -1 && room && room->IsMenuOpen(m_iSubmenu) && IsOffMenus(event))
        SetState(kButtonHover);
    // The pointer has left the item, so a delay still running must not open the submenu.
    SetScript(nullptr);
}

bool vekMenuItem::IsOffMenus(vekEvent* event)
{
    if (!m_poMenu)
        return true;
    // Also true for an item without a menu. The edges are tested too, as the pointer can be inside
    // the menu's plane without being on an item.
    for (i32 i = 0; i < m_poMenu->GetNumItems(); ++i)
        if (m_poMenu->GetItem(i)->ContainsEvent(event))
            return false;
    for (vekView* edge : {m_poMenu->GetTopEdge(), m_poMenu->GetBottomEdge()})
        if (edge && edge->ContainsEvent(event))
            return false;
    return true;
}

void vekMenuItem::Hide()
{
    vekButton::Hide();
    if (m_iSubmenu != -1 && currentRoom)
        currentRoom->HideMenu(m_iSubmenu);
    // Takes the highlight away so that the item does not come back with it; a disabled item keeps
    // its state.
    if (IsEnabled())
        SetState(kButtonNormal);
    for (vekFeature* feature : {static_cast<vekFeature*>(m_poArrow), static_cast<vekFeature*>(m_poCheckMark),
                                static_cast<vekFeature*>(m_poShortcutText)})
        if (feature)
            feature->Hide();
}

void vekMenuItem::PlaceRightAligned(vekFeature* feature, i32 width)
{
    // Leaves 10 pixels free at the right: in an item at x 0 that is 120 wide, an arrow 8 wide goes
    // to 0 + 120 - 8 - 10 = 102.
    feature->SetPosition(GetX() + GetWidth() - width - 10, GetY() - 1);
    feature->Show();
}

void vekMenuItem::Show()
{
    if (currentRoom) {
        // The room is asked at each showing, with the present state passed along, so a menu built
        // once still follows the state of the room.
        const bool enabled = currentRoom->QueryMenuItemEnabled(m_iId, IsEnabled());
        if (enabled != IsEnabled())
            SetEnabled(enabled);
    }
    vekButton::Show();
    if (IsSeparator()) {
        SetSounds(0, 0, 0);
        return;
    }
    if (m_poCheckMark) {
        m_poCheckMark->SetPosition(GetX(), GetY());
        m_poCheckMark->Show();
    }
    if (m_poArrow)
        PlaceRightAligned(m_poArrow, m_poArrow->GetWidth());
    if (m_poShortcutText)
        PlaceRightAligned(m_poShortcutText, m_poShortcutText->GetBoxWidth());
}

void vekMenuItem::Click()
{
    if (IsSeparator())
        return;
    // In a drop list the owner button takes the choice, and no command goes to the room from here.
    if (m_poMenu && m_poMenu->GetKind() == kMenuDropList) {
        if (vekMenuButton* owner = m_poMenu->GetOwnerButton())
            owner->ChooseItem(m_iId, true);
        return;
    }
    if (m_iSubmenu != -1) {
        OpenSubmenu();
        return;
    }
    if (vekRoom* room = currentRoom) {
        room->HideAllMenus();
        // Last: the room may change its menus in answer.
        room->DoMenuCommand(m_iId, m_poMenu ? m_poMenu->GetMenuId() : -1);
    }
}

void vekMenuItem::SetIconCels(i32 cel)
{
    if (m_poArrow)
        m_poArrow->SetCel(cel);
    if (m_poCheckMark)
        m_poCheckMark->SetCel(cel);
}

void vekMenuItem::Enable()
{
    if (IsEnabled())
        return;
    vekButton::Enable();
    SetIconCels(kIconEnabled);
}

void vekMenuItem::Disable()
{
    if (!IsEnabled())
        return;
    vekButton::Disable();
    SetIconCels(kIconDisabled);
}

void vekMenuItem::UpdateCel()
{
    if (IsSeparator())
        return;
    // Runs before the shortcut copies the label's font, so that the copy sees the font the label
    // has after the update.
    vekButton::UpdateCel();
    const bool enabled = IsEnabled();
    auto shortcutFollowsLabel = [this] {
        if (m_poShortcutText && m_poLabel)
            m_poShortcutText->SetFont(m_poLabel->GetFont(), -1, kDefaultTextColor);
    };
    switch (m_iState) {
    case kButtonNormal:
        if (enabled) {
            SetIconCels(kIconEnabled);
            shortcutFollowsLabel();
        }
        // A pending submenu delay ends.
        SetScript(nullptr);
        break;
    case kButtonDisabled:
        shortcutFollowsLabel();
        break;
    case kButtonHover:
        if (enabled) {
            SetIconCels(kIconHighlighted);
            shortcutFollowsLabel();
        }
        break;
    default:
        break;
    }
}

void vekMenuItem::OpenSubmenu()
{
    vekRoom* room = currentRoom;
    if (!room || !m_poMenu || m_iSubmenu == -1)
        return;
    // Submenus already open from this menu go first. The new one starts at the item's right edge:
    // a menu at 100,50 with an item at 0,20 that is 120 wide gives 220,70.
    room->CloseSubMenus(m_poMenu->GetMenuId());
    room->OpenMenuAt(m_iSubmenu, m_poMenu->GetX() + GetX() + GetWidth(), m_poMenu->GetY() + GetY(), 2, m_poMenu,
                     kMenuOfBar);
    // Recorded so that the menu can tell which item to keep highlighted while the submenu is open.
    m_poMenu->SetOpenerId(m_iId);
    SetScript(nullptr);
}

void vekMenuItem::CloseSubmenu()
{
    if (m_iSubmenu != -1 && currentRoom)
        currentRoom->HideMenu(m_iSubmenu);
    SetScript(nullptr);
}

void vekMenuItem::SetArrow(bool shown)
{
    HideAndDelete(m_poArrow);
    if (!shown)
        return;
    // Made at 0,0; Show moves it to the right end of the item, whose place may not be known yet.
    m_poArrow = new vekView;
    m_poArrow->AssignPlane(m_poMenu);
    m_poArrow->InitView(VEKshell ? VEKshell->GetMenuItemIconView() : 0, 0, 0, 2, -1);
    if (!IsEnabled())
        m_poArrow->SetCel(kIconDisabled);
}

void vekMenuItem::ShowCheckMark()
{
    if (!m_poCheckMark) {
        m_poCheckMark = new vekView;
        m_poCheckMark->AssignPlane(m_poPlane);
        m_poCheckMark->InitView(VEKshell ? VEKshell->GetMenuItemMarkView() : 0, GetX() + 1, GetY() + 5,
                                m_iPriority + 1, -1);
        // The item may have been disabled before the mark existed, and Disable sets the cel just
        // of parts already there.
        if (!IsEnabled())
            m_poCheckMark->SetCel(kIconDisabled);
    }
    if (IsVisible())
        m_poCheckMark->Show();
}

void vekMenuItem::HideCheckMark() { HideAndDelete(m_poCheckMark); }

void vekMenuItem::ToggleCheckMark()
{
    if (m_poCheckMark)
        HideCheckMark();
    else
        ShowCheckMark();
}

bool vekMenuItem::IsCheckMarkShown() const { return m_poCheckMark != nullptr; }

void vekMenuItem::SetShortcutText(const char* text)
{
    // The text borrows the label's box, so without a label there is nothing to place it by.
    if (!m_poLabel)
        return;
    if (!m_poShortcutText) {
        m_poShortcutText = new vekText;
        m_poShortcutText->AssignPlane(m_poPlane);
    }
    // Same box as the label but aligned right and one priority higher, so it is drawn over the
    // label. A later call reuses the text object.
    m_poShortcutText->InitText(text, VEKshell ? VEKshell->GetMenuFont() : 31, m_poLabel->GetBoxWidth(),
                               m_poLabel->GetBoxHeight(), m_poLabel->GetLeft(), m_poLabel->GetTop(),
                               m_poLabel->GetPriority() + 1, kAlignRight | kAlignVCenter, -1);
}

void vekMenuDelayScript::HandleState()
{
    // State 0 asks for state 1 after 30 ticks; state 1 opens the submenu.
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, 30);
        break;
    case 1:
        // Opening clears the item's script: this one. Nothing of it is used afterwards.
        m_poItem->OpenSubmenu();
        break;
    default:
        break;
    }
}
