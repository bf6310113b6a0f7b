#pragma once
// War's block of each player's per-game settings: the options and the statistics, 24 bytes in
// little-endian order, read and written in place.
#include "base/Types.h"

// War in the shell's table of games.
constexpr int WAR_GAME_ID = 17;
constexpr int WAR_SETTINGS_SIZE = 24;

struct WarSettingsField {
    int offset;
    int width;  // 1 for the byte option, 4 for the rest
};
constexpr WarSettingsField WAR_RESERVED{0, 4};
constexpr WarSettingsField WAR_SHOW_CROSSING{4, 1};
constexpr WarSettingsField WAR_WARS_TO_WIN{8, 4};
constexpr WarSettingsField WAR_GAMES_PLAYED{12, 4};
constexpr WarSettingsField WAR_GAMES_WON{16, 4};
constexpr WarSettingsField WAR_GAMES_TIED{20, 4};

constexpr i32 WAR_DEFAULT_WARS_TO_WIN = 6;

i32 GetWarSetting(const u8* block, WarSettingsField field);
void SetWarSetting(u8* block, WarSettingsField field, i32 value);
// Fills a block with the option defaults and zero statistics.
void InitWarSettings(u8* block);
