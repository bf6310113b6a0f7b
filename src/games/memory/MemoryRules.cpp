/*
 * Holds the game's arithmetic and deck building, free of any table state.
 */
#include "games/memory/MemoryRules.h"

#include "base/RandomNumbers.h"

#include <algorithm>
#include <utility>

namespace {

// Rows are grids, columns picture sets. Keep the weights even, so the halves in the score stay
// exact.
constexpr i32 kWeights[MEMORY_NUM_GRID_SIZES][4] = {{2, 4, 6, 8}, {8, 10, 12, 14}, {14, 16, 18, 20}};
constexpr int kShufflePasses = 5;

}  // namespace

i32 MemoryWeight(int grid, int pictures)
{
    return kWeights[std::clamp(grid, 0, MEMORY_NUM_GRID_SIZES - 1)][std::clamp(pictures, 0, 3)];
}

i32 MemoryTargetMatches(int target)
{
    return target == 1 ? 40 : target == 2 ? 60 : 20;
}

i32 MemoryPeekTicks(i32 gridNumber)
{
    // Grid 7 gives (5 - 2) * 60 = 180 ticks; from grid 12 on it stays at 60.
    return (5 - std::min(gridNumber / 3, 4)) * 60;
}

bool IsMemoryBlackoutGrid(i32 gridNumber)
{
    return gridNumber % 3 == 0;
}

i32 MemoryOnePlayerScore(int grid, int pictures, i32 matches, i32 misses, i32 bonus)
{
    const i32 w = MemoryWeight(grid, pictures);
    // Weight 12 with 10 matches, 4 misses and 1 bonus: 120 - 24 + 18 = 114.
    return matches * w - misses * (w / 2) + bonus * (w * 3 / 2);
}

std::vector<i32> BuildMemoryDeck(int cards, bool wild)
{
    // Each card goes to the front, as the deck is made.
    std::vector<i32> deck;
    // Six cards with wild give 3 3 2 2 1 1.
    if (wild) {
        deck.insert(deck.begin(), 2, 1);
        cards -= 2;
    }
    for (int i = 0; i < cards / 2; ++i)
        deck.insert(deck.begin(), 2, i + 2);
    return deck;
}

void ShuffleMemoryDeck(std::vector<i32>& deck)
{
    for (int pass = 0; pass < kShufflePasses; ++pass)
        for (int i = static_cast<int>(deck.size()) - 1; i >= 1; --i)
            std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(RandomBelow(i + 1))]);
}
