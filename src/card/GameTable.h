#pragma once
// The card shell's table of the eighteen games: game id, room interface and the first number of
// the game's message texts (its title, and its help topic). Game ids run 0 to 17 in
// alphabetical order of the games.
#include "base/Types.h"

class RoomInterface;

constexpr i32 NUM_GAMES = 18;

struct GameTableEntry {
    i32 gameId;
    RoomInterface* roomInterface;  // owned by the shell, deleted at exit
    i32 textBase;
};

extern GameTableEntry gameTable[NUM_GAMES];

// Makes the room interface of every row that has none.
void InitGameTable();
// The rows forget their interfaces once the shell has deleted them.
void ClearGameTable();
