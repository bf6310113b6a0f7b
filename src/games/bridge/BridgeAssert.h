#pragma once
#include "base/Assert.h"

// Every check of the Bridge model reports under the model's own source name.
#define BRIDGE_ASSERT(cond) VEK_ASSERT(cond, "card\\brdgcore")
