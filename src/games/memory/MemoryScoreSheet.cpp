/*
 * Turns the counts of a one-player game into display strings, taking the weight and the total from
 * the rules instead of working them out here. The grid index is used unchecked and must be 0 to 2.
 */
#include "games/memory/MemoryScoreSheet.h"

#include "games/memory/MemoryRules.h"

#include <string>

MemoryScoreSheet MakeMemoryScoreSheet(int grid, int pictures, i32 matches, i32 misses, i32 bonus)
{
    const i32 w = MemoryWeight(grid, pictures);
    const i32 perMiss = w / 2;
    const i32 perBonus = w * 3 / 2;
    MemoryScoreSheet sheet;
    sheet.gridLabel = memoryGrids[grid].label;
    sheet.matchPoints = std::to_string(w);
    sheet.missPoints = "-" + std::to_string(perMiss);
    sheet.bonusPoints = std::to_string(perBonus);
    sheet.matches = {std::to_string(matches), sheet.matchPoints, std::to_string(matches * w)};
    sheet.bonuses = {std::to_string(bonus), sheet.bonusPoints, std::to_string(bonus * perBonus)};
    // The product is negated as a number before it is printed, so 3 misses at 5 read -15 and no
    // misses read 0.
    sheet.misses = {std::to_string(misses), sheet.missPoints, std::to_string(-(misses * perMiss))};
    sheet.total = std::to_string(MemoryOnePlayerScore(grid, pictures, matches, misses, bonus));
    return sheet;
}
