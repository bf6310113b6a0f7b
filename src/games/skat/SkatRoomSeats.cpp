/*
 * Moves the player found at seat 2 to an empty seat 3, and maps the settings page's seat boxes to
 * table seats.
 */
#include "games/skat/SkatRoomSeats.h"

#include "games/skat/SkatState.h"

#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"

void SeatSkatPlayers(Room& room)
{
    Player* top = shell ? shell->GetPlayer(2) : nullptr;
    Player* right = shell ? shell->GetPlayer(3) : nullptr;
    if (!top || !right || top->IsEmpty() || !right->IsEmpty())
        return;
    room.SetSeatPlayer(3, top);
    room.SetSeatPlayer(2, nullptr);
}

i32 SkatTableSeat(i32 pageSeat)
{
    if (pageSeat >= 0 && pageSeat < SKAT_NUM_PLAYERS)
        return SkatState::PlayerToSeat(pageSeat);
    // Other numbers, negative ones included, come back unchanged.
    return pageSeat == SKAT_NUM_PLAYERS ? 2 : pageSeat;
}
