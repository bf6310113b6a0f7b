#pragma once
// The room's part of a saved Memory Match game as a fixed record, so a file format: written and
// read field by field in little-endian order, and checked before it is used. Deck card k lies in
// cell N - 1 - k of a grid of N cards (cells row by row from the top left).
#include "base/Types.h"

#include <cstddef>

constexpr int MEMORY_LARGEST_GRID = 36;
constexpr i32 MEMORY_WILD_RANK = 1;
constexpr i32 MEMORY_FIRST_PICTURE = 2;
constexpr i32 MEMORY_WILD_PICTURES[2] = {18, 19};

struct MemorySaveBlock {
    i32 ranks[MEMORY_LARGEST_GRID];    // of deck card k; -1 past the grid
    i32 removed[MEMORY_LARGEST_GRID];  // 1 taken off the table, 0 on it; -1 past the grid
    i32 misses;
    i32 matches[2];
    i32 wildChosen;
    i32 wildPicture;
    i32 notStarted;
    i32 timerTicks;
    i32 streak;
    i32 bonus;
    i32 players;  // written, not read back: the seats at the table decide
    i32 gridNumber;
    i32 currentPlayer;
    i32 grid;
    u8 peek;
    u8 target;
    u8 padding[2];
    i32 pictures;
};

constexpr std::size_t MEMORY_SAVE_SIZE = 348;
static_assert(sizeof(MemorySaveBlock) == MEMORY_SAVE_SIZE);
static_assert(offsetof(MemorySaveBlock, removed) == 144);
static_assert(offsetof(MemorySaveBlock, misses) == 288);
static_assert(offsetof(MemorySaveBlock, matches) == 292);
static_assert(offsetof(MemorySaveBlock, wildChosen) == 300);
static_assert(offsetof(MemorySaveBlock, wildPicture) == 304);
static_assert(offsetof(MemorySaveBlock, notStarted) == 308);
static_assert(offsetof(MemorySaveBlock, timerTicks) == 312);
static_assert(offsetof(MemorySaveBlock, streak) == 316);
static_assert(offsetof(MemorySaveBlock, bonus) == 320);
static_assert(offsetof(MemorySaveBlock, players) == 324);
static_assert(offsetof(MemorySaveBlock, gridNumber) == 328);
static_assert(offsetof(MemorySaveBlock, currentPlayer) == 332);
static_assert(offsetof(MemorySaveBlock, grid) == 336);
static_assert(offsetof(MemorySaveBlock, peek) == 340);
static_assert(offsetof(MemorySaveBlock, target) == 341);
static_assert(offsetof(MemorySaveBlock, pictures) == 344);

// Writes MEMORY_SAVE_SIZE bytes (padding as zeros); false when size is smaller.
bool WriteMemorySaveBlock(const MemorySaveBlock& block, u8* out, std::size_t size);
// Reads and checks MEMORY_SAVE_SIZE bytes. A short block or one no game can reach is refused:
// false, *error names the fault (when given) and *block is untouched.
bool ReadMemorySaveBlock(const u8* in, std::size_t size, MemorySaveBlock* block, const char** error);
// The fault of a block that is no possible grid, or nullptr.
const char* CheckMemorySaveBlock(const MemorySaveBlock& block);
