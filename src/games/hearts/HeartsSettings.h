#pragma once
// The Hearts options and statistics: the logged-in player's 32-byte block of game 7.
#include "base/Types.h"

#include <cstddef>

constexpr int HEARTS_GAME_ID = 7;
constexpr std::size_t HEARTS_SETTINGS_SIZE = 32;

constexpr u32 HEARTS_PASS_ALWAYS_NEXT = 0;
constexpr u32 HEARTS_PASS_ROTATE = 1;
constexpr u32 HEARTS_PASS_NEVER = 2;

struct HeartsGameSettings {
    u8 queenBreaksHearts;
    u8 pointsOnFirstTrick;
    u8 twoOfClubsLeads;
    u8 padding1;
    u32 passingMode;
    u8 allowClaims;
    u8 handOrder;
    u8 padding2[2];
    u32 skillLevel;
    i32 gamesPlayed;
    i32 gamesWon;
    i32 bestScore;
    i32 moonsShot;

    static HeartsGameSettings Defaults();
    // Field by field, little-endian, from and into a block of HEARTS_SETTINGS_SIZE bytes.
    static HeartsGameSettings Load(const u8* block);
    void Store(u8* block) const;
};

static_assert(sizeof(HeartsGameSettings) == HEARTS_SETTINGS_SIZE);
static_assert(offsetof(HeartsGameSettings, passingMode) == 4);
static_assert(offsetof(HeartsGameSettings, allowClaims) == 8);
static_assert(offsetof(HeartsGameSettings, skillLevel) == 12);
static_assert(offsetof(HeartsGameSettings, moonsShot) == 28);

// Fills a settings block with the defaults.
void InitHeartsSettings(u8* block);
