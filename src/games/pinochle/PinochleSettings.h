#pragma once
// Pinochle's block of each player's per-game settings, 20 bytes in little-endian order: the
// options and the statistics (the hands finished in the two bytes after the byte options). Every rule reads it afresh (nothing is cached).
#include "base/Types.h"

// Pinochle in the shell's table of games.
constexpr int PINOCHLE_GAME_ID = 10;
constexpr int PINOCHLE_TEXT_BASE = 3112000;
constexpr int PINOCHLE_SETTINGS_SIZE = 20;

// The five variants (the block's game type).
enum PinochleGameType {
    PGT_TEAMAUCTION = 1,
    PGT_DOUBLEPACK = 2,
    PGT_TEAMPINOCHLE = 3,
    PGT_FOURHANDPINOCHLE = 4,
    PGT_TWOHANDPINOCHLE = 5,
};

struct PinochleSettingsField {
    int offset;
    int width;  // 1 for the byte options, 2 for the hands finished, 4 for the rest
};
constexpr PinochleSettingsField PIN_ALLOW_CLAIM{0, 1};
constexpr PinochleSettingsField PIN_HAND_ORDER{1, 1};
constexpr PinochleSettingsField PIN_HANDS_FINISHED{2, 2};
constexpr PinochleSettingsField PIN_GAME_TYPE{4, 4};
constexpr PinochleSettingsField PIN_SKILL_LEVEL{8, 4};
constexpr PinochleSettingsField PIN_GAMES_PLAYED{12, 4};
constexpr PinochleSettingsField PIN_GAMES_WON{16, 4};
static_assert(PIN_GAMES_WON.offset + PIN_GAMES_WON.width == PINOCHLE_SETTINGS_SIZE);

i32 GetPinochleSetting(const u8* block, PinochleSettingsField field);
void SetPinochleSetting(u8* block, PinochleSettingsField field, i32 value);
// Claims allowed, hand order 0, team auction, skill 2, no games.
void InitPinochleSettings(u8* block);

// The logged-in player's options as the rules read them. Without a block the defaults; a game
// type outside 1 to 5 (a damaged file) is the team auction.
int PinochleGameTypeSetting();
int PinochleHandOrderSetting();
int PinochleSkillSetting();
bool PinochleClaimsAllowed();
