#pragma once
// The numbers of a one-player game's score sheet, as the standings dialog prints them: the points
// per match, miss and bonus, and for matches, bonuses and misses the count, the points and their
// product (products truncated toward zero; the points of a miss read with a minus sign).
#include "base/Types.h"

#include <string>

struct MemorySheetLine {
    std::string count, points, product;
};

struct MemoryScoreSheet {
    std::string gridLabel;
    std::string matchPoints, missPoints, bonusPoints;
    MemorySheetLine matches, bonuses, misses;
    std::string total;
};

MemoryScoreSheet MakeMemoryScoreSheet(int grid, int pictures, i32 matches, i32 misses, i32 bonus);
