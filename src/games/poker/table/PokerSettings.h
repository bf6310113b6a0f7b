#pragma once
// Poker's block of each player's per-game settings: four little-endian 32-bit integers, the
// game-length choice (0 no limit, 1 25 hands, 2 50 hands), games played, games won and the net
// winnings in dollars (which may be negative).
#include "base/Types.h"

#include <cstddef>

// Poker in the shell's table of games.
constexpr int POKER_GAME_ID = 12;
constexpr int POKER_TEXT_BASE = 3110000;

constexpr std::size_t POKER_SETTINGS_SIZE = 16;

struct PokerSettings {
    i32 nGameLength = 0;
    i32 nGamesPlayed = 0;
    i32 nGamesWon = 0;
    i32 lNetWinnings = 0;
};

// The block's fields; a missing or short block reads as the defaults.
PokerSettings ReadPokerSettings(const u8* block, std::size_t size);
void WritePokerSettings(const PokerSettings& settings, u8* block, std::size_t size);
