#pragma once
// Canasta's block of each player's per-game settings, 16 bytes in little-endian order: two
// reserved options, the skill of the computer opponents, and the games played and won. The
// options are bytes 0 to 7, the statistics bytes 8 to 15.
#include "base/Types.h"

constexpr int CANASTA_SETTINGS_SIZE = 16;
constexpr int CANASTA_OPTIONS_SIZE = 8;
constexpr int CANASTA_OFFSET_SKILL = 4;
constexpr int CANASTA_OFFSET_PLAYED = 8;
constexpr int CANASTA_OFFSET_WON = 12;
constexpr i32 CANASTA_DEFAULT_SKILL = 2;

// The option defaults; the statistics are left alone.
void InitCanastaSettings(u8* block);
void CopyCanastaOptions(u8* to, const u8* from);
void ResetCanastaStatistics(u8* block);

// A skill outside 1 to 3 counts as the default.
i32 ReadCanastaSkill(const u8* block);
i32 ReadCanastaStatistic(const u8* block, int offset);
void WriteCanastaField(u8* block, int offset, i32 value);

// The logged-in player's skill setting (the default without a player).
i32 GetCanastaSkillSetting();
void SetCanastaSkillSetting(i32 level);
// The end of a game for the human at seat 0: one more game played and, when ahead, won; then the
// player's file is saved. Other seats book nothing.
void RecordCanastaGameResult(int seat, bool ahead);
