#pragma once
// The Gin Rummy options and statistics: the logged-in player's 32-byte block of game 5.
#include "base/Types.h"

#include <cstddef>

constexpr int GIN_GAME_ID = 5;
constexpr int GIN_TEXT_BASE = 3106000;
constexpr int GIN_SETTINGS_SIZE = 32;

constexpr i32 GIN_DEFAULT_SKILL = 2;
constexpr u8 GIN_DEFAULT_GAMES = 5;
constexpr i32 GIN_DEFAULT_TARGET = 500;
constexpr u8 GIN_MATCH_GAMES = 1;
constexpr u8 GIN_MATCH_POINTS = 2;

struct GinGameSettings {
    i32 skill;        // 1..3
    u8 variant;       // 1 standard, 2 the up card sets the knock limit and spades double
    u8 manual;        // the human arranges the hand
    u8 matchKind;     // GIN_MATCH_POINTS or GIN_MATCH_GAMES
    u8 games;         // 3, 5 or 7
    i32 target;       // 300, 500 or 1000
    i32 matchesPlayed;
    i32 matchesWon;
    i32 handsPlayed;
    i32 bestHand;
    i32 averageHand;

    static GinGameSettings Defaults();
    // Field by field, little-endian. A target or number of games of 0 or less reads as its
    // default: kept as it is, every match would end after its first scored hand.
    static GinGameSettings Load(const u8* block);
    void Store(u8* block) const;
    // A hand scored for the human (0 when the human lost it) goes into the statistics.
    void RecordHand(i32 handTotal);
};

static_assert(sizeof(GinGameSettings) == GIN_SETTINGS_SIZE);
static_assert(offsetof(GinGameSettings, variant) == 4);
static_assert(offsetof(GinGameSettings, manual) == 5);
static_assert(offsetof(GinGameSettings, matchKind) == 6);
static_assert(offsetof(GinGameSettings, games) == 7);
static_assert(offsetof(GinGameSettings, target) == 8);
static_assert(offsetof(GinGameSettings, matchesPlayed) == 12);
static_assert(offsetof(GinGameSettings, averageHand) == 28);

// Fills a block with the option defaults and zero statistics.
void InitGinSettings(u8* block);
