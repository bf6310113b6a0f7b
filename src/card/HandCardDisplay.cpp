/*
 * Turns mouse actions on a hand's card into plays. A right click and a release in the play area
 * both ask IsLegalPlay, then call PlayCard, or RefusePlay with the reason it filled in.
 */
#include "card/HandCardDisplay.h"

#include "card/TableContext.h"
#include "card/TableLayout.h"

HandCardDisplay::HandCardDisplay(i32 seat, const TableLayout& table, vekPlane* plane)
    : CardDisplay(seat, plane), m_table(table)
{
}

bool HandCardDisplay::IsClickable()
{
    return !IsTableBusy() && GetTableContext().IsPlayerHuman(GetSeat()) && IsSeatToMove();
}

void HandCardDisplay::OnRightClick()
{
    int reason = 0;
    if (IsLegalPlay(GetCard(), &reason))
        PlayCard(GetCard());
    else
        RefusePlay(reason);
}

void HandCardDisplay::OnLeftRelease()
{
    if (IsInsidePlayArea()) {
        int reason = 0;
        if (IsLegalPlay(GetCard(), &reason)) {
            PlayCard(GetCard());
            // A played card must not reach the return to the hand below, which a refused one does.
            return;
        }
        RefusePlay(reason);
    }
    ReturnToDragStart();
}

bool HandCardDisplay::IsInsidePlayArea() const { return ::IsInsidePlayArea(m_table, GetRect()); }

void HandCardDisplay::ReturnToDragStart()
{
    SetPriority(GetDragStartPriority());
    SetPosition(GetDragStartX(), GetDragStartY());
}
