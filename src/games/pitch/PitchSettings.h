#pragma once
// The Pitch options and statistics: the logged-in player's 28-byte block of game 11.
#include "base/Types.h"

#include <cstddef>

constexpr int PITCH_GAME_ID = 11;
constexpr std::size_t PITCH_SETTINGS_SIZE = 28;

constexpr int PITCH_DEFAULT_TARGET = 11;
constexpr int PITCH_DEFAULT_SKILL = 2;

struct PitchGameSettings {
    u8 handOrder;     // 0: a hand is shown from its last slot to its first; 1: in array order
    i8 targetScore;
    u8 padding1[2];
    i32 skillLevel;   // 1..3
    u8 dealerMustBid;
    u8 dealerCanMatch;
    u8 padding2[2];
    i32 gamesPlayed;
    i32 gamesWon;
    i32 moonBids;
    i32 moonsMade;

    static PitchGameSettings Defaults();
    // Field by field, little-endian, from and into a block of PITCH_SETTINGS_SIZE bytes.
    static PitchGameSettings Load(const u8* block);
    void Store(u8* block) const;
};

static_assert(sizeof(PitchGameSettings) == PITCH_SETTINGS_SIZE);
static_assert(offsetof(PitchGameSettings, targetScore) == 1);
static_assert(offsetof(PitchGameSettings, skillLevel) == 4);
static_assert(offsetof(PitchGameSettings, dealerMustBid) == 8);
static_assert(offsetof(PitchGameSettings, dealerCanMatch) == 9);
static_assert(offsetof(PitchGameSettings, gamesPlayed) == 12);
static_assert(offsetof(PitchGameSettings, moonsMade) == 24);

// Fills a settings block with the defaults.
void InitPitchSettings(u8* block);

// Whether a block read back from a player file holds values the game can run with: switches 0 or
// 1, a target of 7, 11 or 21, a skill of 1 to 3 and counters that are not negative.
bool IsPitchSettingsBlockSound(const u8* block);
