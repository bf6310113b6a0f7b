#pragma once
// The base of every game room. The room framework gives it its table, its idle remarks and its
// saved-game slots; the shell only needs to tell a game room from the others.
#include "shell/Room.h"

class CardRoom : public Room {};

// The current room when it is a game room, else null.
extern CardRoom* cardRoom;
