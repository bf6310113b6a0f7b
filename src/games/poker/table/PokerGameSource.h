#pragma once
// The source name the game object's assertions report.
#include "base/Assert.h"

inline constexpr const char* kPokerGameSource = "card\\pkrgame";

#define GAME_ASSERT(cond) VEK_ASSERT(cond, kPokerGameSource)
