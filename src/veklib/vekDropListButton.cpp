/*
 * Links a button to a menu of the current room by the menu's number. Click opens or hides the
 * list, and a choice comes back through ChooseItem, which stores the id, updates the label, hides
 * the list and then tells the plane. The menu is looked up through the room at each use, so
 * without a room or a menu those steps are skipped.
 */
#include "veklib/vekDropListButton.h"

#include "veklib/vekMenu.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"
#include "veklib/vekText.h"

vekDropListButton::vekDropListButton(i32 menuNumber, i32 openMode, bool showChoice)
    : vekMenuButton(menuNumber, openMode), m_bShowChoice(showChoice ? 1 : 0)
{
    if (!currentRoom)
        return;
    vekMenu* menu = currentRoom->CreateMenu(menuNumber, kMenuDropList, true);
    // A menu that already has an owner keeps it.
    if (menu && !menu->GetOwnerButton())
        menu->SetOwnerButton(this);
}

vekDropListButton::~vekDropListButton()
{
    if (currentRoom)
        currentRoom->CloseMenu(m_iMenuNumber);
}

void vekDropListButton::Click()
{
    if (m_poPlane)
        m_poPlane->OnButtonClicked(m_iId);
    // Read after the plane's handler has run, so this is the room that is current by then.
    vekRoom* room = currentRoom;
    if (!room)
        return;
    // A second click on an open list closes it.
    if (room->IsMenuOpen(m_iMenuNumber)) {
        room->HideMenu(m_iMenuNumber);
        return;
    }
    SetState(kButtonNormal);
    // The list opens under the opaque part of the button's picture.
    Rect inner;
    GetInnerRect(&inner);
    const i32 planeX = m_poPlane ? m_poPlane->GetX() : 0;
    const i32 planeY = m_poPlane ? m_poPlane->GetY() : 0;
    // Button positions are relative to the plane, so the plane's position is added. With the plane
    // at y 50, the button at y 100 and an inner bottom of 18, the list opens at y 168.
    room->OpenMenuAt(m_iMenuNumber, planeX + GetX(), planeY + GetY() + inner.bottom, m_iOpenMode, nullptr,
                     kMenuDropList);
}

void vekDropListButton::SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont,
                                 i32 hoverFont, i32 leftMargin, i32 topMargin)
{
    vekMenuButton::SetLabel(text, normalFont, pressedFont, disabledFont, hoverFont, leftMargin, topMargin);
    // Set after the base call, so that these values replace the margins passed in.
    SetLabelMargins(10, 0);
    SetLabelAlignment(kAlignLeft | kAlignVCenter);
}

void vekDropListButton::ChooseItem(i32 itemId, bool notify)
{
    vekRoom* room = currentRoom;
    if (m_bShowChoice && itemId == m_iChosenId) {
        if (room)
            room->HideMenu(m_iMenuNumber);
        return;
    }
    // Stored before the plane is told, so a handler that asks for the choice gets the new one.
    m_iChosenId = itemId;
    if (m_bShowChoice && room)
        if (vekMenuItem* item = room->FindMenuItem(itemId))
            SetLabelText(item->GetLabelText());
    if (room)
        room->HideMenu(m_iMenuNumber);
    if (notify)
        OnItemChosen(itemId);
}

void vekDropListButton::OnItemChosen(i32 itemId)
{
    if (m_poPlane)
        m_poPlane->OnDropListChosen(itemId, m_iId);
}

void vekDropListButton::ChooseIndex(i32 index, bool notify)
{
    vekMenu* menu = currentRoom ? currentRoom->GetMenu(m_iMenuNumber) : nullptr;
    if (vekMenuItem* item = menu ? menu->GetItem(index) : nullptr)
        ChooseItem(item->GetId(), notify);
}

i32 vekDropListButton::GetChosenIndex()
{
    vekMenu* menu = currentRoom ? currentRoom->GetMenu(m_iMenuNumber) : nullptr;
    if (!menu)
        return -1;
    for (i32 i = 0; i < menu->GetNumItems(); ++i)
        if (menu->GetItem(i)->GetId() == m_iChosenId)
            return i;
    // Also the answer when the chosen id is not in this menu.
    return -1;
}
