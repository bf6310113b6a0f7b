/*
 * Turns a game's layout table into positions: where a fanned hand's cards lie, where dealt cards
 * fly, and whether a dropped card counts as played. The functions keep no state; they work from
 * the table row passed in and write to the caller's variables, apart from the last, which changes
 * a figure's priority.
 */
#include "card/TableLayout.h"

#include "shell/Character.h"


const TableSeatLayout& GetTableSeat(const TableLayout& table, i32 seat)
{
    return table.seats[seat >= 0 && seat < table.seatCount ? seat : 0];
}

bool IsInsidePlayArea(const TableLayout& table, const Rect& card)
{
    const Rect& area = table.playArea;
    // Edges count as inside, so a card exactly filling the area passes.
    return card.left >= area.left && card.right <= area.right && card.top >= area.top && card.bottom <= area.bottom;
}

i32 FanTableHand(const TableLayout& table, const TableSeatLayout& seat, const CardCode* hand, bool fromFirst,
                 bool allShown, FannedCard* out)
{
    const i32 size = table.handSize;
    i32 missing = size;
    for (i32 i = 0; i < size; ++i)
        missing -= hand[i] != EMPTY_CARD;
    // With 13 slots and 10 cards, missing is 3, so a shrinkX of 8 starts the hand 24 pixels
    // further right.
    i32 x = seat.handX + missing * seat.shrinkX;
    i32 y = seat.handY + missing * seat.shrinkY;
    i32 k = 0;
    for (i32 step = 0; step < size; ++step) {
        const i32 slot = fromFirst ? step : size - 1 - step;
        if (hand[slot] == EMPTY_CARD)
            continue;
        // Priority rises in laying order either way: from the last of 13 slots, slot 12 gets 1 and
        // slot 0 gets 13. Empty slots skip a priority but take no room.
        out[k++] = {hand[slot], slot, x, y, fromFirst ? slot + 1 : size - slot};
        if (seat.horizontal)
            x += table.horizontalStep;
        else
            y += allShown ? table.verticalStepAllShown : table.verticalStep;
    }
    return k;
}

void GetTableDealPoint(const TableLayout& table, const TableSeatLayout& seat, i32 index, i32* x, i32* y)
{
    *x = seat.handX + (seat.horizontal ? index * table.dealStep : 0);
    *y = seat.handY + (seat.horizontal ? 0 : index * table.dealStep);
}

void LaySeatFigureUnderHands(Character& character, i32 handPriority)
{
    // Left alone when already so: a refresh of a still table asks for no redraw.
    const CharacterPart* figure = character.GetFigurePart();
    if (figure && figure->GetPriority() != handPriority - 1)
        character.SetPriority(handPriority - 1);
}
