#pragma once
// Cribbage's block of each player's per-game settings: the options and the statistics, 40 bytes
// in little-endian order, read and written in place.
#include "base/Types.h"

// Cribbage in the shell's table of games.
constexpr int CRIB_GAME_ID = 3;
constexpr int CRIB_TEXT_BASE = 3102000;
constexpr int CRIB_SETTINGS_SIZE = 40;

struct CribSettingsField {
    int offset;
    int width;       // 1 for a byte, 4 for a 32-bit field
    bool isSigned;   // the best hand and crib bytes
    i32 low, high;   // an option outside low..high reads as its default; statistics have none
    i32 defaultValue;
};
constexpr CribSettingsField CRIB_SKILL{0, 4, false, 1, 3, 2};
constexpr CribSettingsField CRIB_MUGGINS{4, 1, false, 0, 1, 0};
constexpr CribSettingsField CRIB_FIRST_DEALER{5, 1, false, 0, 2, 0};
constexpr CribSettingsField CRIB_HAND_ORDER{6, 1, false, 0, 2, 1};
constexpr CribSettingsField CRIB_PEG_COLOUR{7, 1, false, 0, 1, 0};
constexpr CribSettingsField CRIB_TRACK_SIDE{8, 1, false, 0, 1, 1};
constexpr CribSettingsField CRIB_MATCH{9, 1, false, 0, 1, 0};
constexpr CribSettingsField CRIB_QUICK_COUNT{10, 1, false, 0, 1, 0};
constexpr CribSettingsField CRIB_GAMES_PLAYED{12, 4, false, 0, -1, 0};
constexpr CribSettingsField CRIB_GAMES_WON{16, 4, false, 0, -1, 0};
constexpr CribSettingsField CRIB_BEST_HAND{20, 1, true, 0, -1, 0};
constexpr CribSettingsField CRIB_BEST_CRIB{21, 1, true, 0, -1, 0};
constexpr CribSettingsField CRIB_MATCHES_PLAYED{24, 4, false, 0, -1, 0};
constexpr CribSettingsField CRIB_MATCHES_WON{28, 4, false, 0, -1, 0};
constexpr CribSettingsField CRIB_SKUNKS{32, 4, false, 0, -1, 0};
constexpr CribSettingsField CRIB_DOUBLE_SKUNKS{36, 4, false, 0, -1, 0};

i32 GetCribSetting(const u8* block, CribSettingsField field);
void SetCribSetting(u8* block, CribSettingsField field, i32 value);
// Fills a block with the option defaults and zero statistics.
void InitCribSettings(u8* block);
// Clears the statistics (12 to 21 and 24 to 39); the options stay.
void ResetCribStatistics(u8* block);

static_assert(CRIB_DOUBLE_SKUNKS.offset + CRIB_DOUBLE_SKUNKS.width == CRIB_SETTINGS_SIZE);
static_assert(CRIB_BEST_CRIB.offset == 21 && CRIB_MATCHES_PLAYED.offset == 24);
