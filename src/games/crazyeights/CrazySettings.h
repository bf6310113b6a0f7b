#pragma once
// The Crazy Eights options and statistics: the logged-in player's 24-byte block of game 2.
#include "base/Types.h"

#include <cstddef>

constexpr int CRAZY_SETTINGS_SIZE = 24;
constexpr int CRAZY_DEFAULT_SKILL = 2;

struct CrazyEightsGameSettings {
    i32 rules;        // 0 plain (only the eight is special), 1 special cards
    u8 autoDraw;
    u8 reshuffle;     // an empty stock is refilled from the discards
    u8 padding[2];
    i32 pointsToWin;  // 0 (one hand decides), 100 .. 400
    i32 skill;        // 1..3
    i32 gamesPlayed;
    i32 gamesWon;

    static CrazyEightsGameSettings Defaults();
    // Field by field, little-endian, from and into a block of CRAZY_SETTINGS_SIZE bytes.
    static CrazyEightsGameSettings Load(const u8* block);
    void Store(u8* block) const;
};

static_assert(sizeof(CrazyEightsGameSettings) == CRAZY_SETTINGS_SIZE);
static_assert(offsetof(CrazyEightsGameSettings, autoDraw) == 4);
static_assert(offsetof(CrazyEightsGameSettings, reshuffle) == 5);
static_assert(offsetof(CrazyEightsGameSettings, pointsToWin) == 8);
static_assert(offsetof(CrazyEightsGameSettings, skill) == 12);
static_assert(offsetof(CrazyEightsGameSettings, gamesPlayed) == 16);
static_assert(offsetof(CrazyEightsGameSettings, gamesWon) == 20);

// Fills a block with the option defaults and zero statistics.
void InitCrazySettings(u8* block);
