#pragma once
// The Go Fish options and statistics: the logged-in player's 12-byte block of game 6.
#include "base/Types.h"

#include <cstddef>

constexpr int GOFISH_SETTINGS_SIZE = 12;

// The computer players' skill.
constexpr int SKILL_POOR = 1;
constexpr int SKILL_AVERAGE = 2;
constexpr int SKILL_EXPERT = 3;

struct GoFishGameSettings {
    i32 skill;
    i32 gamesPlayed;
    i32 gamesWon;

    static GoFishGameSettings Defaults();
    // Field by field, little-endian, from and into a block of GOFISH_SETTINGS_SIZE bytes.
    static GoFishGameSettings Load(const u8* block);
    void Store(u8* block) const;
};

static_assert(sizeof(GoFishGameSettings) == GOFISH_SETTINGS_SIZE);
static_assert(offsetof(GoFishGameSettings, gamesPlayed) == 4);
static_assert(offsetof(GoFishGameSettings, gamesWon) == 8);

// Fills a block with the option defaults and zero statistics.
void InitGoFishSettings(u8* block);
