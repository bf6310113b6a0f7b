/*
 * Turns mouse input on hand cards and piles into the human player's moves. A hand card or the
 * discard pile first asks canastaState whether the move is allowed; a yes goes on to canastaGame,
 * a no brings its code to ShowRefusal. During a drag OnMouseMove stores the pointer and lights the
 * meld buttons, and OnLeftRelease reads the stored point to choose between meld, discard and
 * return. The clickability tests split a turn at hasDrawn: the piles answer before the draw, the
 * hand cards after it.
 */
#include "games/canasta/CanastaCardDisplay.h"

#include "games/canasta/CanastaDisplay.h"
#include "games/canasta/CanastaGame.h"
#include "games/canasta/CanastaRoom.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"

namespace {

constexpr i32 kPressedPriority = 500;

// The null tests come first, so code past a false result may use all four globals.
bool Busy() { return !canastaRoom || !canastaState || !canastaGame || !canastaDisplay || canastaRoom->IsScriptBusy(); }

// The current seat, when it is human and no move runs; else -1.
int HumanToMove()
{
    if (Busy() || !canastaState->IsCurrentPlayerHuman())
        return -1;
    return canastaState->GetCurrentPlayer();
}

// Left and top count as inside, right and bottom do not: with left 10 and right 20, x from 10 to
// 19 hits.
bool Inside(const Rect& r, i32 x, i32 y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool Contains(const vekButton* button, i32 x, i32 y) { return button->IsVisible() && Inside(button->GetRect(), x, y); }

}  // namespace

bool CanastaCardDisplay::IsClickable()
{
    if (Busy() || !shell || !shell->IsPlayerHuman(GetSeat()))
        return false;
    // The seat is known to equal the current player before it indexes a seat record.
    return canastaState->GetCurrentPlayer() == GetSeat() && canastaState->Seat(GetSeat()).hasDrawn != 0;
}

void CanastaCardDisplay::SetPriority(i32 priority) { CardDisplay::SetPriority(m_bPressed ? kPressedPriority : priority); }

void CanastaCardDisplay::OnRightClick()
{
    if (!IsClickable())
        return;
    const int s = GetSeat();
    const CardCode c = GetCard();
    int slot = 0;
    // A wild card has no single slot of its own, so it ends in the return and needs a drag; so
    // does a black three that may not be melded now. The slot serves the check below, while
    // PlayCard is given the card alone.
    if (IsBlackThree(c) && canastaState->CanMeldBlackThrees(s))
        slot = CANASTA_BLACK_THREE_SLOT;
    else if (IsRedThree(c) || (!IsWildCard(c) && !IsBlackThree(c)))
        slot = IsRedThree(c) ? CANASTA_RED_THREE_SLOT : GetRank(c);
    else
        return;
    int code = 0;
    if (canastaState->CanPlayToMeld(s, c, slot, code))
        canastaGame->PlayCard(s, c);
    else
        canastaDisplay->ShowRefusal(code);
}

bool CanastaCardDisplay::IsInDiscardArea() const { return Inside(CANASTA_TABLE.playArea, m_pointerX, m_pointerY); }

bool CanastaCardDisplay::IsOverOwnMeld(int partnership) const
{
    for (int slot = CANASTA_BLACK_THREE_SLOT; slot < CANASTA_SLOTS; ++slot)
        if (Contains(canastaDisplay->GetMeld(partnership, slot), m_pointerX, m_pointerY))
            return true;
    return false;
}

void CanastaCardDisplay::OnLeftMouseUp(vekEvent* event)
{
    // Stored before the base class handles the release, so the drop is judged where the button
    // came up.
    if (m_bPressed)
        TrackPointer(event);
    CardDisplay::OnLeftMouseUp(event);
}

void CanastaCardDisplay::TrackPointer(const vekEvent* event)
{
    m_pointerX = event->x;
    m_pointerY = event->y;
}

void CanastaCardDisplay::ReturnToDragStart()
{
    SetPosition(GetDragStartX(), GetDragStartY());
    // The base version is called directly, because this class's SetPriority would put 500 in place
    // of the old priority while m_bPressed is set.
    CardDisplay::SetPriority(GetDragStartPriority());
}

void CanastaCardDisplay::OnLeftRelease()
{
    if (Busy())
        return;
    const int s = GetSeat();
    const CardCode c = GetCard();
    const int p = GetPartnership(s);
    int code = 0;
    // The side's own buttons lie inside the discard area's lower edge: a button under the
    // pointer takes the card before the area does.
    int slots[CANASTA_SLOTS];
    const int n = GetCanastaDropSlots(c, canastaState->CanMeldBlackThrees(s), slots);
    for (int i = 0; i < n; ++i) {
        CanastaMeldDisplay* meld = canastaDisplay->GetMeld(p, slots[i]);
        // Undoes the lighting and the input switch-off done by HighlightMelds.
        meld->SetState(0);
        meld->SetAcceptsInput(true);
        if (!Contains(meld, m_pointerX, m_pointerY))
            continue;
        if (canastaState->CanPlayToMeld(s, c, slots[i], code)) {
            canastaGame->PlayCardToMeldNow(s, c, slots[i]);
            return;
        }
        canastaDisplay->ShowRefusal(code);
        // A natural and a black three have their one button; a wild card tries the next.
        if (!IsWildCard(c))
            break;
    }
    // A card dropped on a button of the wrong rank goes back to the hand; it is not taken as a
    // discard, although that button may lie in the area.
    if (!IsOverOwnMeld(p) && IsInDiscardArea()) {
        if (canastaState->CanDiscard(s, c, code)) {
            canastaGame->DiscardNow(s, c);
            return;
        }
        canastaDisplay->ShowRefusal(code);
    }
    ReturnToDragStart();
}

void CanastaCardDisplay::OnMouseMove(vekEvent* event)
{
    if (Busy())
        return;
    CardDisplay::OnMouseMove(event);
    if (m_bPressed)
        TrackPointer(event);
    // Cards of no seat are kept out: GetPartnership(-1) would give -1 as a rack index.
    if (m_bPressed && GetSeat() >= 0 && GetSeat() < CANASTA_SEATS)
        HighlightMelds();
}

void CanastaCardDisplay::HighlightMelds()
{
    const int p = GetPartnership(GetSeat());
    int slots[CANASTA_SLOTS];
    const int n = GetCanastaDropSlots(GetCard(), canastaState->CanMeldBlackThrees(p), slots);
    for (int i = 0; i < n; ++i) {
        CanastaMeldDisplay* meld = canastaDisplay->GetMeld(p, slots[i]);
        const bool hit = Contains(meld, m_pointerX, m_pointerY);
        meld->vekButton::SetState(hit ? 3 : 0);
        meld->SetAcceptsInput(!hit);
        // Of two overlapping buttons only the lower rank lights up.
        if (hit && i + 1 < n) {
            // The extra step of i skips the neighbour's own test, which could light it as well.
            CanastaMeldDisplay* next = canastaDisplay->GetMeld(p, slots[++i]);
            next->vekButton::SetState(0);
            next->SetAcceptsInput(true);
        }
    }
}

// The piles.

bool CanastaPileDisplay::IsClickable()
{
    const int seat = HumanToMove();
    return seat != -1 && canastaState->Seat(seat).hasDrawn == 0;
}

void CanastaPileDisplay::OnLeftMouseUp(vekEvent* event)
{
    if (event->claimed || !IsVisible() || !IsClickable()) {
        Release(event);
        return;
    }
    StockDisplay::OnLeftMouseUp(event);
}

void CanastaStockDisplay::Init()
{
    StockDisplay::Init();
    SetPriority(1);
    SetPosition(CANASTA_STOCK_X, CANASTA_STOCK_Y);
}

// The globals are not tested here, since OnLeftMouseUp passes a release to the base class only
// after IsClickable has found them set.
void CanastaStockDisplay::OnClick() { canastaGame->DrawCard(canastaState->GetCurrentPlayer()); }

void CanastaDiscardStockDisplay::OnClick()
{
    const int seat = canastaState->GetCurrentPlayer();
    int code = 0;
    if (canastaState->CanTakePile(seat, canastaState->GetDiscardTop(), code))
        canastaGame->TakeDiscardPile(seat);
    else
        canastaDisplay->ShowRefusal(code);
}
