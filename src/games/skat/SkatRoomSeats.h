#pragma once
// The shell seats a table's players at its first seats; Skat's third player sits on the right,
// at seat 3, and seat 2 (the top of the table) stays empty.
class Room;

void SeatSkatPlayers(Room& room);
