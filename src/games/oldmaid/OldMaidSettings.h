#pragma once
// Old Maid's block of each player's per-game settings: the hints switch and two statistics,
// 12 bytes in little-endian order, read and written field by field.
#include "base/Types.h"

constexpr int OLDMAID_SETTINGS_SIZE = 12;

struct OldMaidGameSettings {
    u32 showHints = 1;  // spoken help, blinking hints, the partner check when selecting
    i32 gamesPlayed = 0;
    i32 timesTroll = 0;  // finished games in which seat 0 kept the troll

    // A missing block reads as a new player's.
    static OldMaidGameSettings Load(const u8* block);
    void Store(u8* block) const;
};
