#include "games/bridge/model/BridgeThing.h"
