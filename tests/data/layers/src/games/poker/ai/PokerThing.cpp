#include "games/poker/table/PokerRoomThing.h"
