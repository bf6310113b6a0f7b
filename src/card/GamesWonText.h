#pragma once
// The statistics' games-won value: "%d (%.2f%%)" of the games won and played, a plain "%d" while
// none was played.
#include "base/Types.h"

#include <string>

std::string FormatGamesWon(i32 won, i32 played);
