#pragma once
// The saved game of a solitaire rule set: its block size by game id, and the check a block must
// pass before anything of the table is changed by it. The block's last part is the same in every
// game (the cards, the flags, the score and the play time); the part before it is the rule set's.
#include "base/Types.h"

#include <cstddef>

constexpr i32 SOL_COMMON_SIZE = 1260;
// Offsets within the common part.
constexpr i32 SOL_COMMON_VALUES = 0;
constexpr i32 SOL_COMMON_VISIBLE = 104;
constexpr i32 SOL_COMMON_FACE_UP = 208;
constexpr i32 SOL_COMMON_POSITIONS = 312;
constexpr i32 SOL_COMMON_IN_PLAY = 1144;
constexpr i32 SOL_COMMON_NO_MOVES = 1248;
constexpr i32 SOL_COMMON_SCORE = 1249;
constexpr i32 SOL_COMMON_TOP = 1250;
constexpr i32 SOL_COMMON_STOCK = 1251;
constexpr i32 SOL_COMMON_WIN = 1252;
constexpr i32 SOL_COMMON_LOSS = 1253;
// The score's bits 8 to 23 (the byte at 1249 holds bits 0 to 7).
constexpr i32 SOL_COMMON_SCORE_HIGH = 1254;
constexpr i32 SOL_COMMON_TIME = 1256;

// The block size of a game id; 0 outside 0..49.
i32 GetSolSaveGameSize(i32 id);

// The game a saved settings record names; -1 when the record is short or names none of the fifty.
i32 GetSolSavedGameId(const u8* settings, size_t settingsSize);

// Whether a saved block must be refused: the game chosen in the settings record is not a built
// rule set, the block's size is not that game's, the common part does not hold exactly that
// game's deck with sound flags, top index and stock, or the rule set's own region is unsound.
bool IsSolSavedGameBad(const u8* settings, size_t settingsSize, const u8* state, size_t size);
