#pragma once
// The card shell's table of the eighteen games: game id, room interface and the first number of
// the game's message texts (its title, and its help topic). Game ids run 0 to 17 in
// alphabetical order of the games. The table is made from the list of games the program hands
// the shell (games/GameList.cpp), which is the only place that names them.
#include "card/ProvisionalRoomInterface.h"
#include "base/Types.h"

constexpr i32 NUM_GAMES = 18;

struct GameTableEntry {
    i32 gameId;
    RoomInterface* roomInterface;  // owned by the shell, deleted at exit
    i32 textBase;
};

extern GameTableEntry gameTable[NUM_GAMES];

// One game of the list. A built game makes its own interface, which answers its key, seats,
// limits and settings block; a game not built yet is described by what the shell asks of it
// before its room exists. A game may have its interface (settings, menus, statistics) before
// its room: it is not at the table yet.
struct GameListEntry {
    i32 gameId;
    i32 textBase;
    RoomInterface* (*makeInterface)();  // null: the game is not built yet
    ProvisionalGame notBuilt;
    bool hasRoom;
};

// Whether the game can be played at its table.
constexpr bool IsAtTheTable(const GameListEntry& game) { return game.makeInterface && game.hasRoom; }

// Makes the room interface of every row that has none from the list's NUM_GAMES games, given in
// id order.
void InitGameTable(const GameListEntry* games);
// The rows forget their interfaces once the shell has deleted them.
void ClearGameTable();
