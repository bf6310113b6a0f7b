/*
 * A left press picks the card up, mouse moves carry it, and the release hands over to
 * OnLeftRelease; a right press is handled as one complete click. Every display shares
 * s_cardPressed, so a held card blocks right clicks on the others, while m_bPressed belongs to one
 * display. The setters only store values, so Show must run again before a new card or face
 * appears.
 */
#include "card/CardDisplay.h"

#include "card/CardViews.h"
#include "veklib/vekEvent.h"

CardDisplay::CardDisplay(i32 seat, vekPlane* plane) : m_seat(seat)
{
    SetDraggable(true);
    AssignPlane(plane);
    vekProp::Init();
}

CardDisplay::~CardDisplay()
{
    // A display deleted while held must not leave every other card unable to take right clicks.
    if (m_bPressed)
        s_cardPressed = false;
}

void CardDisplay::OnLeftMouseDown(vekEvent* event)
{
    if (m_bPressed)
        return;
    if (ContainsEvent(event)) {
        Press(event);
        event->claimed = true;
    }
    s_cardPressed = true;
    if (m_bDraggable) {
        // Keeps the grabbed spot under the mouse: a card at x 100 pressed at 130 stores 30, and a
        // move to 200 puts it at 170.
        SetDragOffsetX(event->x - GetX());
        SetDragOffsetY(event->y - GetY());
        m_dragStartX = GetX();
        m_dragStartY = GetY();
        // Must be read before the drag priority replaces it.
        m_dragStartPriority = GetPriority();
        SetPriority(GetDragPriority());
    }
}

void CardDisplay::OnMouseMove(vekEvent* event)
{
    if (ContainsEvent(event))
        event->claimed = true;
    if (m_bPressed && m_bDraggable)
        SetPosition(event->x - m_iDragOffsetX, event->y - m_iDragOffsetY);
}

void CardDisplay::OnLeftMouseUp(vekEvent* event)
{
    Release(event);
    if (ContainsEvent(event))
        event->claimed = true;
    OnLeftRelease();
    s_cardPressed = false;
}

void CardDisplay::OnRightMouseDown(vekEvent* event)
{
    if (m_bPressed || s_cardPressed)
        return;
    if (ContainsEvent(event)) {
        Press(event);
        Release(event);
        event->claimed = true;
    }
    OnRightClick();
}

bool CardDisplay::CanLeftMouseDown(vekEvent* event)
{
    (void)event;
    return IsClickable();
}

bool CardDisplay::CanRightMouseDown(vekEvent* event)
{
    (void)event;
    return !s_cardPressed && IsClickable();
}

void CardDisplay::Show()
{
    if (m_card == EMPTY_CARD) {
        Hide();
        return;
    }
    SetView(GetCardViewNumber());
    SetCel(GetCardCelNumber());
    vekActor::Show();
}

i32 CardDisplay::GetCardViewNumber() { return ::GetCardViewNumber(m_card, m_faceDown); }

i32 CardDisplay::GetCardCelNumber() { return ::GetCardCelNumber(m_card); }
