#pragma once
#include "games/bridge/model/BridgeThing.h"
