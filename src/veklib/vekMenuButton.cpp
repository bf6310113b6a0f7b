/*
 * Opens or closes a menu of the current room on a click, and adds the plane's position to the
 * button's own for callers that need a position outside the plane.
 */
#include "veklib/vekMenuButton.h"

#include "veklib/vekMenu.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"

vekMenuButton::vekMenuButton(i32 menuNumber, i32 openMode)
    : vekRolloverButton(VEKshell ? VEKshell->GetMenuPressSound() : 0, VEKshell ? VEKshell->GetMenuHoverSound() : 0,
                        VEKshell ? VEKshell->GetMenuAltHoverSound() : 0),
      m_iOpenMode(openMode), m_iMenuNumber(menuNumber)
{
}

void vekMenuButton::Click()
{
    vekRoom* room = currentRoom;
    if (!room)
        return;
    if (room->IsMenuOpen(m_iMenuNumber)) {
        room->HideMenu(m_iMenuNumber);
        return;
    }
    // Other open menus go first, so that two menus of the bar do not stand open together.
    room->HideAllMenus();
    room->OpenMenuAt(m_iMenuNumber, GetX(), GetY(), m_iOpenMode, nullptr, kMenuOfBar);
}

i32 vekMenuButton::GetScreenX() const { return GetX() + (m_poPlane ? m_poPlane->GetX() : 0); }

i32 vekMenuButton::GetScreenY() const { return GetY() + (m_poPlane ? m_poPlane->GetY() : 0); }
