#include "shell/Room.h"

#include "shell/Player.h"
#include "shell/Shell.h"

void Room::Init()
{
    vekRoom::Init();
    if (shell && shell->IsGameRoom(-1))
        shell->FillSeats();
}

void Room::CompactSeats(Player** players, i32 count)
{
    for (i32 i = 0; i < count; ++i) {
        if (!players[i] || !players[i]->IsEmpty())
            continue;
        for (i32 j = i + 1; j < count; ++j) {
            if (players[j] && !players[j]->IsEmpty()) {
                Player* moved = players[j];
                players[j] = players[i];
                players[i] = moved;
                players[i]->SetSeat(i);
                players[j]->SetSeat(j);
                break;
            }
        }
    }
}
