#pragma once
// Skat's block of each player's per-game settings (SkatGameSettings), 108 bytes in little-endian
// order: five integers and eleven option bytes (0..30), a spare byte 31 that is never written,
// and the nineteen statistics counters (32..107).
#include "base/Types.h"

#include <cstddef>

// Skat in the shell's table of games.
constexpr int SKAT_GAME_ID = 13;
constexpr int SKAT_TEXT_BASE = 3118000;

constexpr std::size_t SKAT_SETTINGS_SIZE = 108;
constexpr std::size_t SKAT_OPTIONS_SIZE = 31;
constexpr std::size_t SKAT_STATISTICS_OFFSET = 32;
constexpr int SKAT_NUM_STATISTICS = 19;
static_assert(SKAT_STATISTICS_OFFSET + 4 * SKAT_NUM_STATISTICS == SKAT_SETTINGS_SIZE);

enum SkatSettingsField {
    SKAT_SKILL_LEVEL,
    SKAT_GAME_TYPE,
    SKAT_POINTS_TO_WIN,
    SKAT_NUM_HANDS,
    SKAT_RAMSCH_VERSION,
    SKAT_RAMSCH_SKAT_TO_LAST_TRICK,
    SKAT_RAMSCH_DURCHMARSCH,
    SKAT_ALLOW_FINISH_EARLY,
    SKAT_ALLOW_SCHENKEN,
    SKAT_ALLOW_KONTRA,
    SKAT_KONTRA_ONLY_IF_BID,
    SKAT_ANNOUNCE_WITHOUT_HAND,
    SKAT_CARD_ORDER_CHOICE,
    SKAT_SHOW_CARD_POINTS,
    SKAT_SHOW_KEY_DISPLAY,
    SKAT_SHOW_PLAYING_HINTS,
    // The statistics, in the order of the statistics page's counters.
    SKAT_STAT_GAMES_PLAYED,
    SKAT_STAT_GAMES_WON,
    SKAT_STAT_NULL_PLAYED,
    SKAT_STAT_NULL_WON,
    SKAT_STAT_SUIT_PLAYED,
    SKAT_STAT_SUIT_WON,
    SKAT_STAT_GRAND_PLAYED,
    SKAT_STAT_GRAND_WON,
    SKAT_STAT_HAND_PLAYED,
    SKAT_STAT_HAND_WON,
    SKAT_STAT_SCHNEIDER_ANNOUNCED,
    SKAT_STAT_SCHNEIDER_ANNOUNCED_WON,
    SKAT_STAT_SCHNEIDER_MADE,
    SKAT_STAT_SCHWARZ_ANNOUNCED,
    SKAT_STAT_SCHWARZ_ANNOUNCED_WON,
    SKAT_STAT_SCHWARZ_MADE,
    SKAT_STAT_OPEN_PLAYED,
    SKAT_STAT_OPEN_WON,
    SKAT_STAT_DURCHMARSCH,
    SKAT_NUM_SETTINGS_FIELDS
};
static_assert(SKAT_NUM_SETTINGS_FIELDS - SKAT_STAT_GAMES_PLAYED == SKAT_NUM_STATISTICS);

// The field's offset in the block; integers take four bytes, options one.
std::size_t GetSkatSettingOffset(SkatSettingsField field);
i32 GetSkatSetting(const u8* block, SkatSettingsField field);
void SetSkatSetting(u8* block, SkatSettingsField field, i32 value);

// The option defaults into bytes 0..30; the statistics are left alone.
void InitSkatSettings(u8* block);
// Bytes 0..30 from one block into another.
void CopySkatOptions(const u8* from, u8* to);
// Bytes 32..107 to zero.
void ResetSkatStatistics(u8* block);
