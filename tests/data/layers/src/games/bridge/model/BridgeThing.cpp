#include "games/bridge/model/BridgeThing.h"
#include "games/bridge/table/BridgeRoomThing.h"
