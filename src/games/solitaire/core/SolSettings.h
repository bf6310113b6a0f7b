#pragma once
// Solitaire's block of each player's per-game settings, 272 bytes in little-endian order: an
// option byte for each of the fifty games, a statistics word for each, the game now chosen, and
// the running score totals of the four scored games, from which their averages are kept exact.
#include "base/Types.h"

constexpr i32 SOL_GAME_ID = 14;
constexpr i32 SOL_TEXT_BASE = 3101000;
constexpr i32 SOL_NUM_GAMES = 50;

constexpr i32 SOL_SETTINGS_SIZE = 272;
constexpr i32 SOL_OFFSET_OPTIONS = 0;     // byte k: game k's option bits
constexpr i32 SOL_OFFSET_STATISTICS = 52;  // word k: played (high half), won or average (low)
constexpr i32 SOL_OFFSET_CURRENT = 252;
constexpr i32 SOL_OFFSET_TOTALS = 256;     // u32 score totals of the scored games, in id order
constexpr i32 SOL_NUM_SCORED_GAMES = 4;

static_assert(SOL_OFFSET_OPTIONS + SOL_NUM_GAMES + 2 == SOL_OFFSET_STATISTICS, "two zero bytes follow the options");
static_assert(SOL_OFFSET_STATISTICS + 4 * SOL_NUM_GAMES == SOL_OFFSET_CURRENT, "the current game follows the words");
static_assert(SOL_OFFSET_CURRENT + 4 == SOL_OFFSET_TOTALS, "the totals follow the current game");
static_assert(SOL_OFFSET_TOTALS + 4 * SOL_NUM_SCORED_GAMES == SOL_SETTINGS_SIZE, "the totals end the block");

// Option bits of a game's byte besides its own rule options (bits 0-4).
constexpr i32 SOL_OPTION_PLAYABLE_CARDS = 5;
constexpr i32 SOL_OPTION_PILE_HINTS = 6;

constexpr i32 SOL_DEFAULT_GAME = 21;  // Klondike
constexpr i32 SOL_MAX_PLAYED = 32767;
constexpr i32 SOL_MAX_WON = 65535;

// Bowling, CribSquare, PokrSquare and Slide keep an average score in place of the games won.
bool IsScoredSolGame(i32 id);

// On an explicit block (a player's file read for the statistics, a saved game's copy). An id
// outside 0..49 is reported and answers 0; setters then write nothing.
void InitSolSettings(u8* block);
void ResetSolStatistics(u8* block);
i32 GetSolGameTypeIn(const u8* block);
void SetSolGameTypeIn(u8* block, i32 id);
bool GetSolOptionIn(const u8* block, i32 id, i32 bit);
void SetSolOptionIn(u8* block, i32 id, i32 bit, bool value);
i32 GetSolGamesPlayedIn(const u8* block, i32 id);
void SetSolGamesPlayedIn(u8* block, i32 id, i32 played);
i32 GetSolGamesWonIn(const u8* block, i32 id);
void SetSolGamesWonIn(u8* block, i32 id, i32 won);
u32 GetSolScoreTotalIn(const u8* block, i32 id);
// A finished game: one more played (to 32767); a win one more won (to 65535). A scored game's
// low half becomes the total of its scores over the games played, truncated.
void RecordSolResultIn(u8* block, i32 id, bool won, i32 score);

// The same on the logged-in player's block; without one the getters answer the defaults and the
// setters do nothing. SetSolGameType saves the player's file.
i32 GetSolGameType();
void SetSolGameType(i32 id);
bool GetSolOption(i32 id, i32 bit);
void SetSolOption(i32 id, i32 bit, bool value);
i32 GetSolGamesPlayed(i32 id);
void SetSolGamesPlayed(i32 id, i32 played);
i32 GetSolGamesWon(i32 id);
void SetSolGamesWon(i32 id, i32 won);
