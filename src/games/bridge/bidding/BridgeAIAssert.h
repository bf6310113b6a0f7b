#pragma once
#include "base/Assert.h"

// The computer player's checks report under the names of its two halves: the player object
// with its codes and situation fillers, and the bidding system with its rules.
#define BRIDGE_PLAI_ASSERT(cond) VEK_ASSERT(cond, "card\\brdgplai")
#define BRIDGE_SAAI_ASSERT(cond) VEK_ASSERT(cond, "card\\brdgsaai")
