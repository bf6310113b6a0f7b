#include "games/skat/SkatRoomSeats.h"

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
