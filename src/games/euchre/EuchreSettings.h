#pragma once
// Euchre's block of each player's per-game settings: the options and the statistics, 16 bytes in
// little-endian order, read and written in place.
#include "base/Types.h"

// Euchre in the shell's table of games.
constexpr int EUCHRE_GAME_ID = 4;
constexpr int EUCHRE_TEXT_BASE = 3107000;
constexpr int EUCHRE_SETTINGS_SIZE = 16;

struct EuchreSettingsField {
    int offset;
    int width;  // 1 for the byte options, 4 for the rest
};
constexpr EuchreSettingsField EUCHRE_SKILL{0, 4};
constexpr EuchreSettingsField EUCHRE_TARGET{4, 1};
constexpr EuchreSettingsField EUCHRE_SORT{5, 1};
constexpr EuchreSettingsField EUCHRE_STICK_DEALER{6, 1};
constexpr EuchreSettingsField EUCHRE_LONE_LEAD{7, 1};
constexpr EuchreSettingsField EUCHRE_GAMES_PLAYED{8, 4};
constexpr EuchreSettingsField EUCHRE_GAMES_WON{12, 4};
static_assert(EUCHRE_GAMES_WON.offset + EUCHRE_GAMES_WON.width == EUCHRE_SETTINGS_SIZE);

i32 GetEuchreSetting(const u8* block, EuchreSettingsField field);
void SetEuchreSetting(u8* block, EuchreSettingsField field, i32 value);
// Fills a block with the option defaults and zero statistics.
void InitEuchreSettings(u8* block);

// The options as the game reads them; a damaged field reads as its default. A target choice out
// of range asserts and plays to 5 points (0 would end the game after one hand and book a win).
struct EuchreOptions {
    int skill = 2;
    int target = 5;
    int sortOrder = 1;
    bool stickTheDealer = false;
    bool loneLeadFromDealerLeft = false;
};
EuchreOptions ReadEuchreOptions(const u8* block);
