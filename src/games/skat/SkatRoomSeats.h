#pragma once
// The shell seats a table's players at its first seats; Skat's third player sits on the right,
// at seat 3, and seat 2 (the top of the table) stays empty.
#include "base/Types.h"

class Room;

void SeatSkatPlayers(Room& room);
// The table seat of a seat box on the settings' players page: the three players in the first
// three boxes, the empty top seat behind the fourth.
i32 SkatTableSeat(i32 pageSeat);
