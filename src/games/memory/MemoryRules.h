#pragma once
// The fixed numbers of Memory Match: the grid sizes, the points of a one-player game, the
// two-player targets, the peek time, and the deck a grid is dealt from.
#include "base/Types.h"

#include <vector>

struct MemoryGridSize {
    int columns;
    int rows;
    int cards;
    int x, y;  // the first cell's placement point
    const char* label;
};
constexpr int MEMORY_NUM_GRID_SIZES = 3;
constexpr int MEMORY_CELL_STEP = 70;
constexpr MemoryGridSize memoryGrids[MEMORY_NUM_GRID_SIZES] = {
    {4, 4, 16, 180, 75, "4 x 4"},
    {6, 4, 24, 110, 75, "6 x 4"},
    {6, 6, 36, 110, 5, "6 x 6"},
};

// Points per match of a one-player game; every weight is even, so its half and its one and a
// half are whole.
i32 MemoryWeight(int grid, int pictures);
// The matches a two-player game is played to: 20, 40 or 60 (any other index 20).
i32 MemoryTargetMatches(int target);
// The faces of a peek show shorter as the game goes on: 300 ticks in grids 1-2, 60 from grid 12.
i32 MemoryPeekTicks(i32 gridNumber);
bool IsMemoryBlackoutGrid(i32 gridNumber);
i32 MemoryOnePlayerScore(int grid, int pictures, i32 matches, i32 misses, i32 bonus);

// The ranks of a new deck in deck order (front first) before the shuffle: pairs of ranks 2
// upward, the two wild cards (rank 1) at the back when asked for.
std::vector<i32> BuildMemoryDeck(int cards, bool wild);
// Five passes of swapping each position from the last down to 1 with one at random below it.
void ShuffleMemoryDeck(std::vector<i32>& deck);
