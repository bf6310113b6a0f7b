#pragma once
// A seeded headless table for Memory Match's rules, and grids laid out by hand through a saved
// block (the only way a core takes a grid it did not shuffle).
#include "card/HeadlessTable.h"
#include "games/memory/MemoryCore.h"
#include "games/memory/MemoryScoreSheet.h"
#include "games/memory/MemorySettings.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A block of a grid started and not yet played, its cells listed row by row.
inline MemorySaveBlock GridBlock(int grid, std::initializer_list<i32> cells, int players = 1)
{
    MemorySaveBlock b{};
    const int n = memoryGrids[grid].cards;
    for (int k = 0; k < MEMORY_LARGEST_GRID; ++k)
        b.ranks[k] = b.removed[k] = k < n ? 0 : -1;
    int cell = 0;
    for (i32 rank : cells)
        b.ranks[n - 1 - cell++] = rank;
    b.grid = grid;
    b.pictures = 1;
    b.players = players;
    b.gridNumber = 1;
    b.peek = 1;
    for (int k = 0; k < n; ++k)
        if (b.ranks[k] == MEMORY_WILD_RANK)
            b.wildPicture = MEMORY_WILD_PICTURES[0];
    return b;
}

// The 4 x 4 grid: two wild cards in cells 0 and 15, pictures 2..8 in cells c and c + 7.
inline MemorySaveBlock WildGrid(int players = 1)
{
    return GridBlock(0, {1, 2, 3, 4, 5, 6, 7, 8, 2, 3, 4, 5, 6, 7, 8, 1}, players);
}

// The 4 x 4 grid without wild cards: pictures 2..9, cell c and c + 8 alike.
inline MemorySaveBlock PlainGrid(int players = 1)
{
    return GridBlock(0, {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9}, players);
}

class MemoryRulesTest : public ::testing::Test {
protected:
    MemoryRulesTest() : context(MEMORY_GAME_ID, MEMORY_SETTINGS_SIZE, 7) {}

    void Start(const MemorySaveBlock& block, int players)
    {
        ASSERT_EQ(CheckMemorySaveBlock(block), nullptr);
        core.Restore(block, players);
    }
    MemoryTurnResult Pair(int a, int b)
    {
        core.TurnUp(a);
        return core.TurnUp(b);
    }
    // A turn as the room finishes it: a match leaves the table, a miss passes the turn.
    MemoryTurnResult Turn(int a, int b)
    {
        const MemoryTurnResult result = Pair(a, b);
        if (result.kind == MemoryTurn::Match)
            core.RemoveSelection();
        core.ClearSelection();
        if (result.kind == MemoryTurn::Miss)
            core.NextTurn();
        return result;
    }

    HeadlessTableContext context;
    MemoryCore core;
};
