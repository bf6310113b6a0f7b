#pragma once
// Memory Match's block of each player's per-game settings: five options, then the statistics,
// 40 bytes in little-endian order, read and written in place.
#include "base/Types.h"

// Memory Match in the shell's table of games.
constexpr int MEMORY_GAME_ID = 8;
constexpr int MEMORY_SETTINGS_SIZE = 40;

struct MemorySettingsField {
    int offset;
    int width;  // 1 for the byte option, 4 for the rest
};
constexpr MemorySettingsField MEMORY_PEEK{0, 1};
constexpr MemorySettingsField MEMORY_GRID{4, 4};
constexpr MemorySettingsField MEMORY_BACK{8, 4};
constexpr MemorySettingsField MEMORY_PICTURES{12, 4};
constexpr MemorySettingsField MEMORY_TARGET{16, 4};
constexpr MemorySettingsField MEMORY_ONE_PLAYED{20, 4};
constexpr MemorySettingsField MEMORY_ONE_BEST{24, 4};
constexpr MemorySettingsField MEMORY_ONE_TOTAL{28, 4};
constexpr MemorySettingsField MEMORY_TWO_WON{32, 4};
constexpr MemorySettingsField MEMORY_TWO_PLAYED{36, 4};
constexpr int MEMORY_OPTIONS_SIZE = 20;

constexpr int MEMORY_NUM_GRIDS = 3;
constexpr int MEMORY_NUM_PICTURE_SETS = 4;
constexpr int MEMORY_NUM_BACKS = 4;
constexpr int MEMORY_NUM_TARGETS = 3;

i32 GetMemorySetting(const u8* block, MemorySettingsField field);
void SetMemorySetting(u8* block, MemorySettingsField field, i32 value);
// The option defaults; the statistics are left alone.
void InitMemoryOptions(u8* block);
// A new block: the option defaults and zero statistics.
void InitMemorySettings(u8* block);
void ResetMemoryStatistics(u8* block);
// A one-player game's score into the statistics: a negative score is counted but never best.
void RecordMemoryOnePlayerGame(u8* block, i32 score);
void RecordMemoryTwoPlayerGame(u8* block, bool won);
