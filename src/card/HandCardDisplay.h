#pragma once
// A card of a hand at a card table, answering the mouse as every table does: it may be touched
// only by the human whose move it is while no animation runs; a right click plays it; released
// wholly inside the table's play area it is played, anywhere else it goes back to where its drag
// began. Whether the play is allowed, and what is said when it is not, is the game's.
#include "card/CardDisplay.h"

struct TableLayout;

class HandCardDisplay : public CardDisplay {
public:
    HandCardDisplay(i32 seat, const TableLayout& table, vekPlane* plane = nullptr);

    bool IsClickable() override;
    void OnRightClick() override;
    void OnLeftRelease() override;

protected:
    // An animation runs or the flow has a step of its own to take first (or there is no game).
    virtual bool IsTableBusy() = 0;
    // The seat's move now: its turn, and nothing of it on the table yet.
    virtual bool IsSeatToMove() = 0;
    virtual bool IsLegalPlay(CardCode card, int* reason) = 0;
    virtual void PlayCard(CardCode card) = 0;
    // The game says why the card may not be played.
    virtual void RefusePlay(int reason) = 0;

    bool IsInsidePlayArea() const;
    // The card goes back to its place and priority.
    void ReturnToDragStart();

private:
    const TableLayout& m_table;
};
