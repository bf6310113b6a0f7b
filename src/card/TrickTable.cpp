/*
 * Places and fans hands at a four-seat card table and hands delays and sounds to the shell. A
 * seat's layout feeds the fan, which writes one entry for each card present. A dragged card goes
 * back to its recorded start, and the delay and sound calls also cope with having no shell.
 */
#include "card/TrickTable.h"

#include "card/CardDisplay.h"
#include "shell/Shell.h"
#include "veklib/vekScript.h"

namespace {

constexpr TrickSeatLayout kSeats[TRICK_TABLE_SEATS] = {
    {245, 310, 185, 290, 1, 300, 205},
    {10, 155, 85, 120, 0, 230, 155},
    {165, 10, 240, 15, 1, 300, 110},
    {530, 155, 500, 120, 0, 370, 155},
};

}  // namespace

// A seat out of range gets seat 0's layout.
TrickSeatLayout GetTrickSeatLayout(i32 seat) { return kSeats[seat >= 0 && seat < TRICK_TABLE_SEATS ? seat : 0]; }

bool IsInsideTrickPlayArea(const Rect& card)
{
    return card.left >= kTrickPlayArea.left && card.right <= kTrickPlayArea.right && card.top >= kTrickPlayArea.top &&
           card.bottom <= kTrickPlayArea.bottom;
}

i32 FanTrickHand(const CardCode hand[TRICK_HAND_SIZE], i32 seat, const TrickSeatLayout& layout, bool fromFirst,
                 i32 verticalStep, FannedCard out[TRICK_HAND_SIZE])
{
    i32 n = 0;
    for (i32 i = 0; i < TRICK_HAND_SIZE; ++i)
        n += hand[i] != EMPTY_CARD;
    i32 x = layout.handX, y = layout.handY;
    // With 10 cards left, West's y starts 3 * 5 = 15 lower and South's x 27 further right.
    if (seat == 1 || seat == 3)
        y += (TRICK_HAND_SIZE - n) * 5;
    else if (seat == 0)
        x += (TRICK_HAND_SIZE - n) * 9;
    i32 k = 0;
    for (i32 step = 0; step < TRICK_HAND_SIZE; ++step) {
        const i32 slot = fromFirst ? step : TRICK_HAND_SIZE - 1 - step;
        if (hand[slot] == EMPTY_CARD)
            continue;
        // The last field follows fanning order, gaps included: from the last slot, slot 12 gets 1
        // and slot 0 gets 13.
        out[k++] = {hand[slot], slot, x, y, fromFirst ? slot + 1 : TRICK_HAND_SIZE - slot};
        if (layout.horizontal)
            x += 20;
        else
            y += verticalStep;
    }
    return k;
}

void ReturnDraggedCard(CardDisplay& card)
{
    card.SetPriority(card.GetDragStartPriority());
    card.SetPosition(card.GetDragStartX(), card.GetDragStartY());
}

i32 TablePlayDelay(i32 mode) { return shell ? shell->GetPlayDelay(mode) : 0; }

void PlayTableSound(i32 number, vekScript* client)
{
    if (shell)
        shell->PlaySound(number, client, 0, -1, -1);
    else if (client)
        client->Wait(0);
}
