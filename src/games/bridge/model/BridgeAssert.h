#pragma once
#include "base/Assert.h"

// Every check of the Bridge model reports under the model's own source name.
#define BRIDGE_ASSERT(cond) VEK_ASSERT(cond, "card\\brdgcore")
// The state engine and its recorders report under theirs.
#define BRIDGE_ENGINE_ASSERT(cond) VEK_ASSERT(cond, "card\\brdgsten")
// The table's controller and its card views report under theirs.
#define BRIDGE_GAME_ASSERT(cond) VEK_ASSERT(cond, "card\\brdggame")
// The room and its flow report under theirs.
#define BRIDGE_ROOM_ASSERT(cond) VEK_ASSERT(cond, "card\\brdgroom")
