// The parameter blocks of the variants the table does not deal: every strategy's stored values
// against tables typed apart from the source, the order of the set-up's calls, the rules these
// blocks add, and the statistics record as a whole (the hold'em strength counts, exchanging two
// seats).
#include "PokerAISupport.h"
#include "games/poker/PokerTestSupport.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

#include <iterator>

namespace {
// Each block, one line per strategy id 1..10, in member order (Hold'em: the
// hand-use table first, class by class, 2 to 8 players).
const std::vector<std::vector<int>> kExpectedJacks = {
    {80, 100, 50, 10, 3, 30, 8, 20, 40, 25, 10, 30, 5, 75, 50, 25, 70, 40, 3, 3, 30, 4},
    {90, 120, 75, 20, 6, 60, 18, 8, 45, 30, 15, 10, 7, 70, 45, 20, 80, 65, 1, 8, 18, 6},
    {50, 80, 35, 7, 4, 20, 12, 15, 25, 14, 5, 40, 2, 90, 70, 50, 50, 30, 6, 2, 45, 3},
    {60, 85, 40, 11, 5, 33, 15, 14, 43, 28, 12, 35, 4, 85, 65, 45, 60, 40, 5, 3, 35, 5},
    {70, 80, 55, 15, 2, 45, 5, 35, 35, 25, 15, 25, 6, 90, 60, 30, 65, 55, 2, 5, 25, 3},
    {85, 130, 90, 20, 10, 60, 30, 30, 45, 30, 15, 5, 8, 60, 40, 15, 85, 70, 1, 10, 12, 8},
    {80, 105, 65, 8, 2, 23, 5, 50, 40, 25, 10, 40, 2, 60, 40, 20, 80, 25, 2, 7, 20, 7},
    {80, 100, 45, 10, 3, 30, 8, 20, 40, 25, 12, 30, 5, 75, 50, 25, 70, 40, 7, 2, 50, 4},
    {80, 100, 50, 10, 3, 27, 7, 20, 40, 25, 10, 30, 5, 75, 50, 25, 70, 40, 3, 2, 35, 2},
    {65, 90, 41, 8, 4, 25, 10, 17, 28, 17, 7, 35, 3, 83, 60, 38, 60, 35, 5, 2, 38, 3},
};
// A row has 69 values: six hand classes of seven player counts make 42, and 27 single members
// follow. The class and player count give the position: class 4 with 5 players is 3 * 7 + 3 = 24,
// which holds 95 in the first row.
const std::vector<std::vector<int>> kExpectedHoldem = {
    {17, 10, 7, 5, 3, 2, 1, 50, 30, 20, 15, 10, 6, 3, 100, 80, 75, 60, 50, 33, 30, 100, 100, 100, 95, 90, 82, 80,
     100, 100, 100, 100, 100, 95, 97, 100, 100, 100, 100, 100, 100, 100, 15, 5, 30, 50, 10, 25, 50, 10, 3, 20, 5,
     20, 40, 25, 10, 30, 5, 75, 50, 25, 50, 25, 3, 3, 60, 10, 40},
    {15, 7, 3, 2, 1, 1, 1, 30, 15, 8, 5, 3, 2, 2, 85, 65, 50, 30, 15, 3, 3, 100, 100, 85, 65, 45, 35, 30, 100,
     100, 100, 100, 100, 100, 97, 100, 100, 100, 100, 100, 100, 100, 30, 2, 50, 70, 10, 50, 20, 20, 6, 40, 12, 8,
     45, 35, 25, 10, 8, 90, 50, 30, 70, 60, 1, 8, 35, 30, 90},
    {75, 50, 30, 23, 18, 15, 7, 98, 95, 80, 65, 50, 35, 20, 100, 100, 100, 100, 100, 90, 80, 100, 100, 100, 100,
     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 8, 8, 25, 40, 6, 15, 70,
     7, 4, 14, 8, 15, 28, 12, 6, 40, 2, 90, 60, 30, 30, 20, 6, 2, 90, 5, 20},
    {32, 16, 8, 5, 3, 2, 1, 60, 40, 20, 13, 10, 7, 5, 100, 70, 38, 25, 20, 15, 10, 100, 100, 85, 70, 60, 50, 40,
     100, 100, 100, 95, 90, 85, 80, 100, 100, 100, 100, 100, 100, 100, 35, 10, 28, 35, 12, 20, 30, 10, 7, 22, 10,
     14, 40, 22, 8, 35, 4, 80, 60, 40, 40, 20, 5, 3, 70, 20, 45},
    {25, 18, 15, 10, 6, 4, 2, 67, 55, 40, 30, 25, 20, 15, 90, 90, 80, 60, 55, 50, 45, 100, 93, 85, 75, 67, 53, 50,
     100, 100, 100, 90, 80, 77, 75, 100, 100, 100, 100, 100, 100, 100, 20, 7, 35, 45, 30, 35, 15, 15, 2, 30, 3, 35,
     35, 25, 15, 25, 6, 90, 40, 20, 45, 40, 2, 5, 50, 15, 50},
    {7, 3, 1, 1, 1, 0, 1, 17, 8, 3, 2, 2, 1, 1, 40, 30, 20, 10, 5, 1, 1, 100, 80, 65, 50, 40, 30, 20, 100, 100,
     98, 94, 89, 84, 80, 100, 100, 100, 100, 99, 97, 95, 45, 0, 40, 65, 20, 100, 3, 30, 10, 40, 20, 30, 47, 38, 25,
     5, 8, 65, 35, 15, 65, 55, 1, 10, 25, 50, 120},
    {14, 8, 5, 4, 3, 2, 1, 44, 38, 25, 15, 10, 10, 5, 80, 70, 60, 55, 50, 45, 40, 100, 100, 100, 100, 99, 97, 95,
     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 25, 3, 30, 35, 7, 25, 80, 8, 2, 15, 3,
     50, 45, 35, 25, 40, 2, 60, 40, 20, 50, 5, 2, 7, 40, 10, 50},
    {17, 10, 7, 5, 3, 2, 1, 50, 30, 20, 15, 10, 6, 3, 100, 80, 75, 60, 50, 33, 30, 100, 100, 100, 95, 90, 82, 80,
     100, 100, 100, 100, 100, 95, 97, 100, 100, 100, 100, 100, 100, 100, 13, 5, 28, 46, 11, 22, 50, 10, 4, 20, 6,
     20, 40, 25, 8, 30, 5, 75, 50, 30, 50, 25, 6, 1, 80, 12, 45},
    {75, 50, 30, 23, 18, 15, 7, 98, 95, 80, 65, 50, 35, 20, 100, 100, 100, 100, 100, 90, 80, 100, 100, 100, 100,
     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 15, 8, 30, 50, 12, 25,
     50, 12, 5, 20, 7, 20, 40, 25, 14, 30, 5, 75, 50, 35, 50, 25, 3, 3, 50, 10, 40},
    {38, 25, 15, 12, 10, 8, 3, 60, 50, 40, 32, 35, 20, 10, 100, 100, 100, 100, 90, 70, 60, 100, 100, 100, 100,
     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 11, 7, 25, 40, 6, 18, 60,
     8, 4, 17, 8, 17, 32, 14, 8, 40, 3, 90, 60, 30, 38, 20, 6, 2, 80, 5, 30},
};
// 29 values per row, with the looseness in front and seven extras at the end. The seventh value,
// the current-bet weight, reaches 1000 for strategy 6, so the members behind this table must hold
// far more than a byte.
const std::vector<std::vector<int>> kExpectedOmaha = {
    {20, 30, 50, 12, 50, 10, 300, 150, 20, 35, 22, 10, 30, 5, 80, 65, 50, 70, 40, 4, 3, 60, 50, 1, 1, 1, 10, 50, 20},
    {16, 50, 70, 25, 100, 50, 600, 300, 8, 45, 30, 17, 10, 8, 75, 55, 30, 80, 60, 2, 8, 35, 50, 1, 0, 0, 15, 40, 16},
    {25, 25, 40, 8, 25, 5, 150, 60, 15, 30, 20, 5, 40, 2, 90, 75, 60, 50, 45, 7, 2, 90, 40, 1, 2, 1, 8, 60, 25},
    {18, 28, 35, 10, 40, 15, 200, 30, 30, 33, 15, 4, 35, 4, 80, 60, 40, 60, 50, 6, 3, 70, 60, 2, 0, 1, 12, 45, 17},
    {17, 35, 45, 18, 60, 25, 300, 180, 35, 30, 20, 10, 25, 6, 90, 70, 40, 75, 55, 3, 5, 50, 45, 1, 2, 0, 9, 58, 23},
    {14, 40, 65, 50, 250, 75, 1000, 300, 30, 45, 30, 14, 5, 8, 75, 45, 25, 75, 80, 2, 10, 25, 65, 1, 0, 0, 16, 35, 13},
    {16, 30, 35, 12, 100, 20, 400, 200, 50, 42, 27, 12, 40, 2, 70, 50, 30, 65, 20, 3, 7, 40, 55, 2, 0, 2, 11, 47, 18},
    {22, 30, 50, 12, 50, 13, 300, 150, 20, 35, 22, 13, 30, 5, 80, 65, 50, 70, 40, 8, 1, 95, 50, 1, 1, 1, 10, 55, 23},
    {26, 30, 50, 12, 50, 10, 300, 150, 20, 35, 22, 8, 30, 5, 80, 65, 40, 70, 40, 4, 3, 60, 50, 2, 2, 2, 10, 50, 20},
    {23, 28, 45, 10, 35, 8, 225, 100, 18, 32, 21, 8, 35, 3, 85, 70, 55, 60, 43, 6, 2, 75, 45, 2, 2, 1, 9, 55, 22},
};
// The Omaha layout with one more extra at the end, 30 values per row. Several rows share long runs
// with the Omaha table, so edit the two tables separately and compare whole rows.
const std::vector<std::vector<int>> kExpectedOmahaHiLo = {
    {20, 20, 40, 12, 50, 10, 300, 150, 20, 35, 22, 10, 30, 5, 80, 65, 50, 70, 40, 4, 3, 60, 50, 1, 1, 1, 2, 5, 50, 20},
    {17, 33, 50, 25, 100, 50, 450, 300, 8, 45, 30, 17, 10, 7, 75, 55, 30, 80, 60, 2, 8, 35, 50, 1, 0, 0, 2, 6, 42, 17},
    {25, 15, 27, 8, 25, 5, 150, 60, 15, 30, 20, 5, 40, 2, 90, 75, 60, 50, 45, 7, 2, 90, 40, 1, 2, 1, 3, 4, 60, 25},
    {18, 20, 33, 10, 40, 15, 200, 30, 30, 33, 15, 4, 35, 4, 80, 60, 40, 60, 50, 6, 3, 70, 60, 2, 0, 1, 1, 6, 45, 17},
    {17, 25, 35, 12, 60, 25, 300, 180, 35, 30, 20, 10, 25, 6, 90, 70, 40, 75, 55, 3, 5, 50, 45, 1, 2, 0, 2, 4, 58, 23},
    {16, 25, 50, 35, 150, 75, 600, 300, 30, 45, 30, 14, 5, 7, 75, 45, 25, 75, 80, 2, 10, 25, 65, 1, 0, 0, 1, 7, 38, 15},
    {18, 20, 25, 13, 100, 20, 400, 200, 50, 42, 27, 12, 40, 2, 70, 50, 30, 65, 20, 3, 7, 40, 55, 2, 0, 2, 4, 5, 47, 18},
    {22, 20, 40, 12, 50, 10, 300, 150, 20, 35, 22, 10, 30, 5, 80, 65, 50, 70, 40, 8, 1, 95, 50, 1, 1, 1, 2, 5, 50, 20},
    {26, 20, 40, 12, 50, 10, 300, 150, 20, 35, 22, 10, 30, 5, 80, 65, 50, 70, 40, 4, 3, 60, 37, 1, 2, 2, 3, 5, 50, 20},
    {23, 17, 33, 10, 33, 7, 225, 105, 18, 32, 21, 8, 35, 3, 85, 70, 55, 60, 43, 5, 2, 75, 45, 2, 1, 1, 2, 4, 55, 23},
};
// The same 22-value layout as the Jacks table. The first rows of both differ in just two places,
// the uncontested-win weight (25 here, 50 there) and the bluffiness (60 here, 30 there), so a
// mix-up of the two blocks shows only in those columns.
const std::vector<std::vector<int>> kExpectedSevenStud = {
    {80, 100, 25, 10, 3, 30, 8, 20, 40, 25, 10, 30, 5, 75, 50, 25, 70, 40, 3, 3, 60, 4},
    {90, 120, 37, 20, 6, 60, 18, 8, 45, 30, 15, 10, 7, 70, 45, 20, 80, 65, 1, 8, 35, 6},
    {50, 80, 17, 7, 4, 20, 12, 15, 26, 13, 6, 40, 2, 90, 65, 43, 50, 30, 6, 2, 80, 3},
    {60, 85, 20, 11, 5, 27, 6, 14, 37, 26, 12, 35, 4, 85, 65, 45, 60, 40, 5, 3, 70, 5},
    {70, 80, 28, 15, 2, 45, 5, 35, 35, 25, 15, 25, 6, 90, 60, 30, 65, 55, 2, 5, 50, 3},
    {85, 130, 45, 20, 10, 60, 23, 20, 45, 30, 15, 7, 8, 65, 40, 15, 85, 70, 1, 10, 30, 7},
    {80, 105, 32, 8, 2, 23, 5, 50, 40, 25, 10, 40, 2, 60, 40, 20, 80, 25, 2, 7, 40, 7},
    {80, 100, 22, 9, 3, 25, 8, 20, 35, 20, 10, 30, 5, 85, 50, 25, 60, 40, 7, 2, 100, 4},
    {80, 100, 25, 10, 3, 27, 7, 20, 40, 25, 10, 30, 5, 75, 50, 25, 70, 40, 3, 2, 70, 2},
    {65, 90, 21, 8, 4, 25, 10, 17, 28, 17, 7, 35, 3, 83, 60, 38, 60, 35, 5, 2, 75, 3},
};
// Again the 22-value layout without a looseness. Limits above 100 are meant as they stand, such as
// 115 for strategy 6, because the limit is not capped at a whole.
const std::vector<std::vector<int>> kExpectedSevenStudHiLo = {
    {50, 75, 20, 4, 1, 20, 6, 20, 40, 25, 10, 30, 3, 75, 50, 25, 70, 40, 3, 3, 60, 2},
    {75, 100, 30, 8, 3, 30, 14, 8, 50, 30, 15, 10, 5, 70, 45, 20, 80, 65, 1, 8, 35, 3},
    {30, 45, 12, 3, 1, 13, 9, 15, 29, 15, 7, 40, 1, 80, 60, 35, 50, 30, 5, 2, 82, 2},
    {40, 60, 15, 4, 2, 22, 9, 14, 38, 24, 12, 32, 4, 85, 60, 35, 60, 40, 5, 3, 70, 3},
    {45, 65, 23, 6, 1, 26, 4, 35, 38, 26, 15, 25, 2, 85, 55, 25, 65, 55, 2, 5, 50, 2},
    {75, 115, 50, 10, 4, 30, 15, 20, 52, 34, 15, 5, 6, 65, 40, 15, 85, 70, 1, 9, 30, 4},
    {70, 110, 23, 3, 1, 10, 5, 50, 45, 25, 10, 40, 2, 60, 40, 20, 80, 25, 2, 7, 40, 3},
    {50, 75, 20, 4, 1, 17, 6, 19, 35, 24, 10, 30, 3, 75, 50, 25, 60, 37, 7, 2, 100, 2},
    {50, 75, 20, 5, 2, 20, 6, 25, 47, 25, 10, 30, 3, 75, 50, 25, 70, 40, 3, 3, 70, 1},
    {40, 60, 16, 3, 1, 15, 7, 17, 35, 17, 7, 35, 2, 78, 55, 30, 70, 40, 4, 2, 75, 2},
};
// 23 values per row: the looseness leads and the step extra closes the row. The looseness of 0 for
// strategy 6 is a real stored value, not a gap.
const std::vector<std::vector<int>> kExpectedFiveStud = {
    {5, 30, 50, 25, 20, 6, 40, 10, 20, 40, 20, 5, 30, 5, 75, 50, 25, 70, 60, 6, 30, 30, 75},
    {2, 50, 70, 50, 40, 12, 80, 24, 8, 45, 30, 17, 25, 8, 90, 50, 30, 85, 80, 3, 70, 18, 60},
    {8, 25, 40, 15, 14, 8, 28, 16, 15, 30, 17, 4, 40, 2, 90, 60, 30, 50, 50, 12, 20, 45, 90},
    {10, 28, 35, 20, 10, 14, 44, 20, 28, 38, 21, 5, 35, 4, 80, 60, 40, 60, 60, 10, 30, 35, 67},
    {7, 35, 45, 35, 30, 4, 60, 6, 35, 35, 27, 7, 25, 6, 90, 40, 20, 55, 70, 4, 40, 25, 82},
    {0, 40, 65, 100, 60, 20, 80, 40, 30, 46, 30, 15, 5, 8, 65, 35, 15, 75, 75, 2, 80, 12, 50},
    {3, 30, 35, 25, 16, 4, 30, 6, 50, 43, 23, 12, 40, 2, 60, 40, 20, 60, 40, 4, 65, 20, 65},
    {5, 28, 46, 22, 17, 8, 35, 12, 20, 37, 21, 6, 30, 5, 75, 50, 30, 65, 50, 12, 15, 40, 75},
    {8, 30, 50, 25, 24, 10, 40, 14, 20, 41, 26, 8, 30, 5, 75, 50, 35, 60, 40, 6, 30, 25, 85},
    {7, 25, 40, 18, 16, 8, 34, 16, 17, 32, 21, 5, 40, 3, 90, 60, 30, 50, 60, 10, 20, 40, 80},
};
// The five-card stud layout plus a small-step extra as the 24th value.
const std::vector<std::vector<int>> kExpectedBaseball = {
    {5, 15, 40, 25, 20, 6, 40, 10, 20, 40, 25, 5, 30, 5, 75, 50, 25, 70, 60, 6, 30, 20, 75, 85},
    {2, 25, 55, 50, 40, 12, 80, 24, 8, 45, 28, 17, 25, 8, 90, 50, 30, 85, 80, 3, 70, 12, 60, 75},
    {8, 10, 33, 15, 14, 8, 28, 16, 15, 30, 20, 4, 40, 2, 90, 60, 30, 50, 50, 12, 20, 30, 90, 95},
    {10, 14, 30, 20, 10, 14, 44, 20, 28, 38, 21, 5, 35, 4, 80, 60, 40, 60, 60, 10, 30, 26, 67, 80},
    {7, 18, 37, 35, 30, 4, 60, 6, 35, 35, 27, 7, 25, 6, 90, 40, 20, 55, 70, 4, 40, 18, 82, 88},
    {0, 20, 55, 100, 60, 20, 80, 40, 30, 46, 32, 15, 5, 8, 65, 35, 15, 75, 75, 2, 80, 10, 50, 65},
    {3, 15, 30, 25, 16, 4, 30, 6, 50, 43, 28, 12, 40, 2, 60, 40, 20, 60, 40, 4, 65, 15, 65, 82},
    {5, 14, 39, 22, 17, 8, 33, 12, 20, 35, 23, 6, 30, 5, 75, 50, 30, 65, 50, 12, 15, 29, 75, 87},
    {8, 15, 40, 25, 24, 10, 40, 14, 20, 41, 30, 8, 30, 5, 75, 50, 35, 60, 40, 6, 30, 21, 85, 85},
    {7, 16, 33, 18, 16, 8, 34, 16, 17, 32, 24, 5, 40, 3, 90, 60, 30, 50, 60, 10, 20, 34, 80, 90},
};
// Also 22 values, but not the Jacks layout: a looseness stands in front and there is no extra at
// the end. The equal length means that a wrong pairing of table and reader fails on values and not
// on size.
const std::vector<std::vector<int>> kExpectedHighChicago = {
    {5, 30, 50, 25, 60, 30, 75, 40, 20, 40, 20, 5, 30, 5, 75, 50, 25, 70, 60, 6, 30, 30},
    {2, 50, 70, 50, 105, 44, 150, 60, 8, 45, 23, 17, 25, 8, 90, 50, 30, 85, 80, 3, 70, 18},
    {8, 25, 40, 15, 45, 18, 60, 28, 15, 30, 15, 4, 40, 2, 90, 60, 30, 50, 50, 12, 20, 45},
    {10, 28, 35, 20, 55, 24, 80, 34, 14, 38, 21, 5, 35, 4, 80, 60, 40, 60, 60, 10, 30, 35},
    {7, 35, 45, 35, 70, 34, 105, 48, 35, 35, 27, 7, 25, 6, 90, 40, 20, 55, 70, 4, 40, 25},
    {0, 40, 65, 100, 105, 54, 150, 70, 30, 46, 30, 15, 5, 8, 65, 35, 15, 75, 75, 2, 80, 12},
    {3, 30, 35, 25, 55, 16, 75, 22, 50, 43, 23, 12, 40, 2, 60, 40, 20, 60, 40, 4, 65, 20},
    {5, 28, 46, 22, 75, 34, 105, 44, 20, 41, 23, 6, 30, 5, 75, 50, 30, 65, 50, 12, 15, 40},
    {8, 30, 50, 25, 45, 20, 60, 32, 20, 41, 26, 8, 30, 5, 75, 50, 35, 60, 40, 6, 30, 25},
    {7, 25, 40, 18, 50, 22, 75, 30, 17, 32, 21, 5, 40, 3, 90, 60, 30, 50, 60, 10, 20, 40},
};
// The Stored functions flatten one block of a player into a vector, so a whole strategy is
// compared with one table row in a single check. The order here has to match the columns of the
// table; a new member needs its place in both.
std::vector<int> StoredJacks(const PokerPlayer& p)
{
    std::vector<int> v;
    // A braced list in a range-for compiles only when all its elements have one type, so a member
    // changed to another width than its neighbours stops the build here. The raise thresholds and
    // raise chances are spread out entry by entry for the same reason.
    for (int x : {p.shJacksUncontestedWinPrior, p.shJacksUncontestedWinLimit, p.shJacksUncontestedWinWeight,
                  p.shJacksOldBetWeight, p.shJacksOldCallWeight, p.shJacksCurrentBetWeight,
                  p.shJacksCurrentCallWeight, p.shJacksKeepCallingChance, p.shJacksRaiseThreshold[0],
                  p.shJacksRaiseThreshold[1], p.shJacksRaiseThreshold[2], p.shJacksThresholdJitter,
                  p.shJacksCallNoise, p.shJacksRaiseChance[0], p.shJacksRaiseChance[1], p.shJacksRaiseChance[2],
                  p.shJacksReraiseChance, p.shJacksCalmDownChance, p.shJacksCheckBluffWeight, p.shJacksBetFear,
                  p.shJacksBluffiness, p.shJacksScaledExtra})
        v.push_back(x);
    return v;
}
// Needs two steps, because the hand-use table is a two-dimensional array and the rest are single
// members and short arrays.
std::vector<int> StoredHoldem(const PokerPlayer& p)
{
    std::vector<int> v;
    // Rows are appended class after class, which gives the first 42 values. The reference in the
    // loop matters: a plain auto copy would decay each row to a pointer and std::begin would no
    // longer accept it.
    for (const auto& row : p.shHoldemHandUse)
        v.insert(v.end(), std::begin(row), std::end(row));
    // The 27 single values start at position 42 with the expected-use allowance, 15 for strategy
    // 1.
    for (int x : {p.shHoldemExpectedUseAllowance, p.shHoldemLooseness, p.shHoldemUncontestedWinPrior,
                  p.shHoldemUncontestedWinLimit, p.shHoldemExpectedUseWeight, p.shHoldemUncontestedWinWeight,
                  p.shHoldemExtraFraction, p.shHoldemOldBetWeight, p.shHoldemOldCallWeight,
                  p.shHoldemCurrentBetWeight, p.shHoldemCurrentCallWeight, p.shHoldemKeepCallingChance,
                  p.shHoldemRaiseThreshold[0], p.shHoldemRaiseThreshold[1], p.shHoldemRaiseThreshold[2],
                  p.shHoldemThresholdJitter, p.shHoldemCallNoise, p.shHoldemRaiseChance[0], p.shHoldemRaiseChance[1],
                  p.shHoldemRaiseChance[2], p.shHoldemReraiseChance, p.shHoldemCalmDownChance,
                  p.shHoldemCheckBluffWeight, p.shHoldemBetFear, p.shHoldemBluffiness, p.shHoldemExtra1,
                  p.shHoldemExtra2})
        v.push_back(x);
    return v;
}
// Reads the extras last, in number order, so a failing position from 22 onwards points straight at
// Extra1 and its followers.
std::vector<int> StoredOmaha(const PokerPlayer& p)
{
    std::vector<int> v;
    for (int x : {p.shOmahaLooseness, p.shOmahaUncontestedWinPrior, p.shOmahaUncontestedWinLimit,
                  p.shOmahaUncontestedWinWeight, p.shOmahaOldBetWeight, p.shOmahaOldCallWeight,
                  p.shOmahaCurrentBetWeight, p.shOmahaCurrentCallWeight, p.shOmahaKeepCallingChance,
                  p.shOmahaRaiseThreshold[0], p.shOmahaRaiseThreshold[1], p.shOmahaRaiseThreshold[2],
                  p.shOmahaThresholdJitter, p.shOmahaCallNoise, p.shOmahaRaiseChance[0], p.shOmahaRaiseChance[1],
                  p.shOmahaRaiseChance[2], p.shOmahaReraiseChance, p.shOmahaCalmDownChance, p.shOmahaCheckBluffWeight,
                  p.shOmahaBetFear, p.shOmahaBluffiness, p.shOmahaExtra1, p.shOmahaExtra2, p.shOmahaExtra3,
                  p.shOmahaExtra4, p.shOmahaExtra5, p.shOmahaExtra6, p.shOmahaExtra7})
        v.push_back(x);
    return v;
}
// Same order as the Omaha reader with an eighth extra appended; both readers have to be kept in
// step by hand.
std::vector<int> StoredOmahaHiLo(const PokerPlayer& p)
{
    std::vector<int> v;
    for (int x : {p.shOmahaHiLoLooseness, p.shOmahaHiLoUncontestedWinPrior, p.shOmahaHiLoUncontestedWinLimit,
                  p.shOmahaHiLoUncontestedWinWeight, p.shOmahaHiLoOldBetWeight, p.shOmahaHiLoOldCallWeight,
                  p.shOmahaHiLoCurrentBetWeight, p.shOmahaHiLoCurrentCallWeight, p.shOmahaHiLoKeepCallingChance,
                  p.shOmahaHiLoRaiseThreshold[0], p.shOmahaHiLoRaiseThreshold[1], p.shOmahaHiLoRaiseThreshold[2],
                  p.shOmahaHiLoThresholdJitter, p.shOmahaHiLoCallNoise, p.shOmahaHiLoRaiseChance[0],
                  p.shOmahaHiLoRaiseChance[1], p.shOmahaHiLoRaiseChance[2], p.shOmahaHiLoReraiseChance,
                  p.shOmahaHiLoCalmDownChance, p.shOmahaHiLoCheckBluffWeight, p.shOmahaHiLoBetFear,
                  p.shOmahaHiLoBluffiness, p.shOmahaHiLoExtra1, p.shOmahaHiLoExtra2, p.shOmahaHiLoExtra3,
                  p.shOmahaHiLoExtra4, p.shOmahaHiLoExtra5, p.shOmahaHiLoExtra6, p.shOmahaHiLoExtra7,
                  p.shOmahaHiLoExtra8})
        v.push_back(x);
    return v;
}
// Starts with the uncontested-win prior, since this block has no looseness, and ends with the
// scaled extra.
std::vector<int> StoredSevenStud(const PokerPlayer& p)
{
    std::vector<int> v;
    for (int x : {p.shSevenStudUncontestedWinPrior, p.shSevenStudUncontestedWinLimit,
                  p.shSevenStudUncontestedWinWeight, p.shSevenStudOldBetWeight, p.shSevenStudOldCallWeight,
                  p.shSevenStudCurrentBetWeight, p.shSevenStudCurrentCallWeight, p.shSevenStudKeepCallingChance,
                  p.shSevenStudRaiseThreshold[0], p.shSevenStudRaiseThreshold[1], p.shSevenStudRaiseThreshold[2],
                  p.shSevenStudThresholdJitter, p.shSevenStudCallNoise, p.shSevenStudRaiseChance[0],
                  p.shSevenStudRaiseChance[1], p.shSevenStudRaiseChance[2], p.shSevenStudReraiseChance,
                  p.shSevenStudCalmDownChance, p.shSevenStudCheckBluffWeight, p.shSevenStudBetFear,
                  p.shSevenStudBluffiness, p.shSevenStudScaledExtra})
        v.push_back(x);
    return v;
}
// Column for column the same order as the seven-card stud reader, so one strategy can be compared
// across the two tables by position.
std::vector<int> StoredSevenStudHiLo(const PokerPlayer& p)
{
    std::vector<int> v;
    for (int x : {p.shSevenStudHiLoUncontestedWinPrior, p.shSevenStudHiLoUncontestedWinLimit,
                  p.shSevenStudHiLoUncontestedWinWeight, p.shSevenStudHiLoOldBetWeight,
                  p.shSevenStudHiLoOldCallWeight, p.shSevenStudHiLoCurrentBetWeight,
                  p.shSevenStudHiLoCurrentCallWeight, p.shSevenStudHiLoKeepCallingChance,
                  p.shSevenStudHiLoRaiseThreshold[0], p.shSevenStudHiLoRaiseThreshold[1],
                  p.shSevenStudHiLoRaiseThreshold[2], p.shSevenStudHiLoThresholdJitter, p.shSevenStudHiLoCallNoise,
                  p.shSevenStudHiLoRaiseChance[0], p.shSevenStudHiLoRaiseChance[1], p.shSevenStudHiLoRaiseChance[2],
                  p.shSevenStudHiLoReraiseChance, p.shSevenStudHiLoCalmDownChance, p.shSevenStudHiLoCheckBluffWeight,
                  p.shSevenStudHiLoBetFear, p.shSevenStudHiLoBluffiness, p.shSevenStudHiLoScaledExtra})
        v.push_back(x);
    return v;
}
// The looseness comes first here, which shifts each later column by one against the seven-card
// stud reader.
std::vector<int> StoredFiveStud(const PokerPlayer& p)
{
    std::vector<int> v;
    for (int x : {p.shFiveStudLooseness, p.shFiveStudUncontestedWinPrior, p.shFiveStudUncontestedWinLimit,
                  p.shFiveStudUncontestedWinWeight, p.shFiveStudOldBetWeight, p.shFiveStudOldCallWeight,
                  p.shFiveStudCurrentBetWeight, p.shFiveStudCurrentCallWeight, p.shFiveStudKeepCallingChance,
                  p.shFiveStudRaiseThreshold[0], p.shFiveStudRaiseThreshold[1], p.shFiveStudRaiseThreshold[2],
                  p.shFiveStudThresholdJitter, p.shFiveStudCallNoise, p.shFiveStudRaiseChance[0],
                  p.shFiveStudRaiseChance[1], p.shFiveStudRaiseChance[2], p.shFiveStudReraiseChance,
                  p.shFiveStudCalmDownChance, p.shFiveStudCheckBluffWeight, p.shFiveStudBetFear,
                  p.shFiveStudBluffiness, p.shFiveStudStepExtra})
        v.push_back(x);
    return v;
}
// Both step extras close the vector, the ordinary one before the small one. Swapping them would
// compare 75 with 85 in the first row.
std::vector<int> StoredBaseball(const PokerPlayer& p)
{
    std::vector<int> v;
    for (int x : {p.shBaseballLooseness, p.shBaseballUncontestedWinPrior, p.shBaseballUncontestedWinLimit,
                  p.shBaseballUncontestedWinWeight, p.shBaseballOldBetWeight, p.shBaseballOldCallWeight,
                  p.shBaseballCurrentBetWeight, p.shBaseballCurrentCallWeight, p.shBaseballKeepCallingChance,
                  p.shBaseballRaiseThreshold[0], p.shBaseballRaiseThreshold[1], p.shBaseballRaiseThreshold[2],
                  p.shBaseballThresholdJitter, p.shBaseballCallNoise, p.shBaseballRaiseChance[0],
                  p.shBaseballRaiseChance[1], p.shBaseballRaiseChance[2], p.shBaseballReraiseChance,
                  p.shBaseballCalmDownChance, p.shBaseballCheckBluffWeight, p.shBaseballBetFear,
                  p.shBaseballBluffiness, p.shBaseballStepExtra, p.shBaseballSmallStepExtra})
        v.push_back(x);
    return v;
}
// Ends at the bluffiness, as this block has neither a step extra nor a scaled one.
std::vector<int> StoredHighChicago(const PokerPlayer& p)
{
    std::vector<int> v;
    for (int x : {p.shHighChicagoLooseness, p.shHighChicagoUncontestedWinPrior, p.shHighChicagoUncontestedWinLimit,
                  p.shHighChicagoUncontestedWinWeight, p.shHighChicagoOldBetWeight, p.shHighChicagoOldCallWeight,
                  p.shHighChicagoCurrentBetWeight, p.shHighChicagoCurrentCallWeight, p.shHighChicagoKeepCallingChance,
                  p.shHighChicagoRaiseThreshold[0], p.shHighChicagoRaiseThreshold[1],
                  p.shHighChicagoRaiseThreshold[2], p.shHighChicagoThresholdJitter, p.shHighChicagoCallNoise,
                  p.shHighChicagoRaiseChance[0], p.shHighChicagoRaiseChance[1], p.shHighChicagoRaiseChance[2],
                  p.shHighChicagoReraiseChance, p.shHighChicagoCalmDownChance, p.shHighChicagoCheckBluffWeight,
                  p.shHighChicagoBetFear, p.shHighChicagoBluffiness})
        v.push_back(x);
    return v;
}

// Names of the traced set-up calls in the order they ran. It lives at namespace scope because the
// trace lambdas capture nothing and so can reach only a variable with static storage. Clear it
// before each trace, or names of an earlier one stay in front.
std::vector<std::string> setupCalls;
}  // namespace

// Compares nine blocks for ten strategies, then the two ids outside 1 to 10: one too high and the
// zero that draws a strategy.
TEST(PokerAIBlocks, EveryStrategyStoresItsBlocks)
{
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    // Ids count from 1 and table rows from 0, hence the id - 1 in each comparison.
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        // A fresh player for each id, so a block that an initialiser left untouched cannot pass on
        // values from the strategy before.
        PokerPlayer p(rules);
        p.UseStrategy(static_cast<i16>(id));
        EXPECT_EQ(StoredJacks(p), kExpectedJacks[id - 1]);
        EXPECT_EQ(StoredHoldem(p), kExpectedHoldem[id - 1]);
        EXPECT_EQ(StoredOmaha(p), kExpectedOmaha[id - 1]);
        EXPECT_EQ(StoredOmahaHiLo(p), kExpectedOmahaHiLo[id - 1]);
        EXPECT_EQ(StoredSevenStud(p), kExpectedSevenStud[id - 1]);
        EXPECT_EQ(StoredSevenStudHiLo(p), kExpectedSevenStudHiLo[id - 1]);
        EXPECT_EQ(StoredFiveStud(p), kExpectedFiveStud[id - 1]);
        EXPECT_EQ(StoredBaseball(p), kExpectedBaseball[id - 1]);
        EXPECT_EQ(StoredHighChicago(p), kExpectedHighChicago[id - 1]);
    }
    // Pins the layout lengths: 6 * 7 + 27 = 69 for Hold'em, 30 for Omaha high-low and 24 for
    // baseball. A member dropped from both reader and table would still compare equal above, but
    // not here.
    EXPECT_EQ(kExpectedHoldem[0].size(), 69u);
    EXPECT_EQ(kExpectedOmahaHiLo[0].size(), 30u);
    EXPECT_EQ(kExpectedBaseball[0].size(), 24u);
    // Id 11 stores nothing; id 0 a drawn column.
    PokerPlayer p(rules);
    // Known values have to be in place first; otherwise it could not be told whether id 11 left
    // the block alone or wrote something into it.
    p.UseStrategy(2);
    p.InitHoldemStrategy(11);
    p.InitSevenStudStrategy(11);
    // Row index 1 is strategy 2, the one stored before the two rejected calls.
    EXPECT_EQ(StoredHoldem(p), kExpectedHoldem[1]);
    EXPECT_EQ(StoredSevenStud(p), kExpectedSevenStud[1]);
    // Exactly one report for each of the two calls. Take also hands over anything reported earlier
    // in the test, so this shows as well that the ten valid strategies reported nothing; it
    // empties the collection for the next check.
    EXPECT_EQ(asserts.Take().size(), 2u);
    // The scripted draw of 6 counts from 0, so it selects strategy 7 and table row 6. With id 0
    // the result depends on the draw, which is why it must be queued before the call.
    random.Then({6});
    p.InitBaseballStrategy(0);
    EXPECT_EQ(StoredBaseball(p), kExpectedBaseball[6]);
    EXPECT_TRUE(asserts.Take().empty());
}

// The trace records only the name of each operation, so this checks order and number of the calls,
// not which seat a reset was given.
TEST(PokerAIBlocks, SetUpCallsTheInitialisersAndResetsInOrderWithOneDraw)
{
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    PokerPlayer p(rules);
    p.SetSeatNumber(3);
    setupCalls.clear();
    SetPokerSetupTrace([](const char* operation) { setupCalls.emplace_back(operation); });
    // Draws are compared as a difference, because creating the player and giving it a seat may
    // have used some already.
    const long before = random.draws;
    p.SetupPlayer(false);
    // Taking the trace off before comparing keeps later set-ups from adding to the list.
    SetPokerSetupTrace(nullptr);
    // The whole set-up takes one draw. An extra draw in any initialiser would shift every scripted
    // or seeded sequence that follows it.
    EXPECT_EQ(random.draws - before, 1);
    std::vector<std::string> expected;
    // All eleven resets of one seat come before the next seat starts, giving 8 * 11 = 88 names.
    // With the twelve initialisers below the list has 100 entries.
    for (int seat = 0; seat < 8; ++seat)
        for (const char* reset :
             {"ResetHoldemSeatStats", "ResetOmahaSeatStats", "ResetOmahaHiLoSeatStats", "ResetSevenStudSeatStats",
              "ResetJacksSeatStats", "ResetSevenStudHiLoSeatStats", "ResetDrawSeatStats", "ResetLowballSeatStats",
              "ResetFiveStudSeatStats", "ResetBaseballSeatStats", "ResetHighChicagoSeatStats"})
            expected.emplace_back(reset);
    // The initialisers run once, after all resets, and in an order of their own: Jacks comes ninth
    // here but fifth among the resets. Keep the two lists apart when a variant is added.
    for (const char* init : {"InitLimitBetChances", "InitHoldemStrategy", "InitOmahaStrategy", "InitOmahaHiLoStrategy",
                             "InitSevenStudStrategy", "InitSevenStudHiLoStrategy", "InitDrawStrategy",
                             "InitLowballStrategy", "InitJacksStrategy", "InitFiveStudStrategy",
                             "InitBaseballStrategy", "InitHighChicagoStrategy"})
        expected.emplace_back(init);
    EXPECT_EQ(setupCalls, expected);
    // The dealer record has no blocks to fill.
    setupCalls.clear();
    // The trace has to be set again, since it was taken off above. Without it the empty list below
    // would prove nothing.
    SetPokerSetupTrace([](const char* operation) { setupCalls.emplace_back(operation); });
    PokerPlayer dealer(rules);
    dealer.SetupPlayer(true);
    SetPokerSetupTrace(nullptr);
    EXPECT_TRUE(setupCalls.empty());
    EXPECT_TRUE(asserts.Take().empty());
}

// Each expected number can be worked out from the first test's tables, the attitude given to the
// player and the counts made here. Where the result is drawn, only the lowest and highest value
// are checked.
TEST(PokerAIBlocks, WorkedNumbersOfTheRulesAndEstimates)
{
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    // Builds a new player per call with a strategy and an attitude, so counts made on one do not
    // show up in another. All of them refer to the same rules object, and a change to it reaches
    // players that already exist.
    auto player = [&](int id, i16 attitude) {
        auto p = std::make_unique<PokerPlayer>(rules);
        p->UseStrategy(static_cast<i16>(id));
        p->shTournamentAttitude = attitude;
        return p;
    };
    // Hold'em's expected use: the player's own use, then blended with 10 showdowns, 5 of class 6.
    auto holdem = player(1, 0);
    // No showdown has been counted yet, so this is the pure prior for class 6 with two players.
    EXPECT_NEAR(holdem->GetHoldemExpectedUse(4, 6, 2), 0.0719, 5e-5);
    const double prior = holdem->GetHoldemExpectedUse(4, 6, 2);
    // 1326 is the number of two-card hands in a 52-card deck, and 1.15 matches the stored
    // allowance of 15 percent. 66 * 1.15 / 1326 is about 0.0572, which is 0.7963 of the prior of
    // 0.0719.
    EXPECT_NEAR(66 * 1.15 / 1326 / prior, 0.7963, 5e-5);
    // Five rounds of one class 6 and one class 1 showdown give ten in all, half of them class 6.
    for (int i = 0; i < 5; ++i) {
        holdem->CountHoldemObservation(4, 6, 2);
        holdem->CountHoldemObservation(4, 1, 2);
    }
    // The prior counts like ten showdowns, the stored expected-use weight of strategy 1. Ten real
    // ones at 0.5 therefore weigh the same as the prior, and the result is the plain mean, (0.5 +
    // 0.0719) / 2.
    EXPECT_NEAR(holdem->GetHoldemExpectedUse(4, 6, 2), (0.5 + prior) / 2, 1e-12);
    EXPECT_NEAR(holdem->GetHoldemExpectedUse(4, 6, 2), 0.2859, 5e-5);
    // With nothing counted for the seat, the rate is the stored prior divided by the number of
    // players: 30 percent over 3 is 0.1.
    EXPECT_DOUBLE_EQ(holdem->GetHoldemUncontestedWinRate(1, 3), 0.1);

    // Seven-card stud's estimate: the prior, then 40 hands and 10 wins, weight 25 or 12.
    auto stud = player(1, 0);
    // The same division: a prior of 80 percent over 4 players is 0.2.
    EXPECT_DOUBLE_EQ(stud->GetSevenStudUncontestedWinRate(2, 4), 0.2);
    // Counted at 5 players but read at 4 below: a count also goes to the neighbouring player
    // counts, and this test relies on that.
    for (int i = 0; i < 40; ++i)
        stud->CountSevenStudHandDealt(2, 5);
    for (int i = 0; i < 10; ++i)
        stud->CountSevenStudUncontestedWin(2, 5);
    // The prior of 0.2 weighs as much as 25 hands: (10 + 25 * 0.2) / (40 + 25) = 15 / 65 = 0.2308.
    EXPECT_NEAR(stud->GetSevenStudUncontestedWinRate(2, 4), 0.2308, 5e-5);
    // The player looks at the rules when it is asked, so the same counts now give another estimate
    // without a new set-up.
    rules.tournament = true;
    // In a tournament the weight of 25 is halved and rounded down to 12: (10 + 12 * 0.2) / (40 +
    // 12) = 12.4 / 52 = 0.2385. The estimate moves closer to the observed 0.25.
    EXPECT_NEAR(stud->GetSevenStudUncontestedWinRate(2, 4), 0.2385, 5e-5);
    // Put back because every later player in this test shares these rules.
    rules.tournament = false;
    EXPECT_DOUBLE_EQ(player(1, 0)->GetJacksUncontestedWinRate(0, 4), 0.2);

    // The steps and the scaled extra.
    EXPECT_EQ(player(3, 3)->GetBaseballSmallStepExtra(), 110);
    // The attitude shifts the stored step: 50 becomes 30 here under attitude 1, and 50 becomes 65
    // for baseball under attitude 2 in the next line.
    EXPECT_EQ(player(6, 1)->GetFiveStudStepExtra(), 30);
    EXPECT_EQ(player(6, 2)->GetBaseballStepExtra(), 65);
    // Strategy 9 stores 2 for both scaled extras, so these four lines show what the attitude alone
    // does: 0 and 1 for Jacks under 3 and 2, 4 and 10 for seven-card stud under 1 and 4.
    EXPECT_EQ(player(9, 3)->GetJacksScaledExtra(), 0);
    EXPECT_EQ(player(9, 2)->GetJacksScaledExtra(), 1);
    EXPECT_EQ(player(9, 1)->GetSevenStudScaledExtra(), 4);
    EXPECT_EQ(player(9, 4)->GetSevenStudScaledExtra(), 10);
    // Attitude 4 is reported once, with the text 0, and still returns a value. The single entry
    // also shows that nothing before it in this test was reported.
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"0"});
    EXPECT_EQ(player(1, 4)->GetFiveStudStepExtra(), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"0"});
    // Stored percentages of 120, 130 and 105 come back as 1.2, 1.3 and 1.05; a limit above 1 is
    // returned as it is.
    EXPECT_DOUBLE_EQ(player(2, 0)->GetJacksUncontestedWinLimit(), 1.2);
    EXPECT_DOUBLE_EQ(player(6, 0)->GetJacksUncontestedWinLimit(), 1.3);
    EXPECT_DOUBLE_EQ(player(7, 0)->GetJacksUncontestedWinLimit(), 1.05);
    // 45 is half of the 90 that strategy 3 stores first among its raise chances.
    EXPECT_EQ(player(3, 1)->GetSevenStudRaiseChance(3), 45);
    // A stored looseness of 0 stays 0 under attitude 1; the adjustment must not push it below
    // zero.
    EXPECT_EQ(player(6, 1)->GetHighChicagoLooseness(), 0);

    // The rules of these blocks at their ends, over many calls.
    struct Range {
        // The start values lie beyond any result, low above and high below, so the first reading
        // replaces both.
        double low = 1e9, high = -1e9;
    };
    // Reads a drawn value 4000 times and keeps the ends. The checks compare the ends exactly, so
    // the readings must reach both and never pass them; far fewer calls could miss an end by
    // chance.
    auto range = [](const std::function<double()>& read) {
        Range r;
        for (int i = 0; i < 4000; ++i) {
            const double v = read();
            r.low = std::min(r.low, v);
            r.high = std::max(r.high, v);
        }
        return r;
    };
    auto omaha1 = player(1, 1), omaha3 = player(1, 3), omaha2 = player(4, 2);
    // Around the stored looseness of 20, attitude 1 draws downwards, 11 to 20, and attitude 3
    // upwards, 20 to 39. The stored value itself is one end of both ranges.
    Range r = range([&] { return omaha1->GetOmahaLooseness(); });
    EXPECT_EQ(r.low, 11);
    EXPECT_EQ(r.high, 20);
    r = range([&] { return omaha3->GetOmahaLooseness(); });
    EXPECT_EQ(r.low, 20);
    EXPECT_EQ(r.high, 39);
    // The argument runs against the storage order: 3 reads the first stored threshold, 35 for
    // strategy 1, and here it is the lowest result.
    r = range([&] { return omaha1->GetOmahaRaiseThreshold(3); });
    EXPECT_EQ(r.low, 35);
    EXPECT_EQ(r.high, 49);
    // Argument 1 reads the last stored threshold, 4 for strategy 4, which is now the highest
    // result. The low end stays at 1 and does not fall to zero.
    r = range([&] { return omaha2->GetOmahaRaiseThreshold(1); });
    EXPECT_EQ(r.low, 1);
    EXPECT_EQ(r.high, 4);
    // Weights are stored as whole numbers and returned as fractions: 50 / 1000 = 0.05 under
    // attitude 0.
    EXPECT_DOUBLE_EQ(player(1, 0)->GetOmahaOldBetWeight(), 0.05);
    // The divisor depends on attitude and variant, 1600 here, 1400 for Omaha high-low under
    // attitude 3 and 120 for Hold'em under attitude 2. The decimal point in the expected values
    // prevents integer division, which would give 0.
    EXPECT_DOUBLE_EQ(player(1, 1)->GetOmahaCurrentBetWeight(), 300 / 1600.0);
    EXPECT_DOUBLE_EQ(player(1, 3)->GetOmahaHiLoCurrentBetWeight(), 300 / 1400.0);
    EXPECT_DOUBLE_EQ(player(1, 2)->GetHoldemOldBetWeight(), 10 / 120.0);
    auto holdem3 = player(1, 3), holdem1 = player(1, 1);
    // A stored use of 100 percent is the ceiling: attitude 3 neither raises it nor lets it vary.
    r = range([&] { return holdem3->GetHoldemHandUse(6, 8); });
    EXPECT_EQ(r.low, 1.0);
    EXPECT_EQ(r.high, 1.0);
    // The stored 1 percent for class 1 with 8 players may drop to 0 under attitude 1, but not
    // below, and does not rise above 0.01.
    r = range([&] { return holdem1->GetHoldemHandUse(1, 8); });
    EXPECT_EQ(r.low, 0.0);
    EXPECT_EQ(r.high, 0.01);
    // Under attitude 0 the stored 95 is returned directly as 0.95, so one reading is enough.
    EXPECT_EQ(player(1, 0)->GetHoldemHandUse(4, 5), 0.95);
    EXPECT_TRUE(asserts.Take().empty());
}

// Fills one cell to just below the halving, checks it, then adds the one showdown that sets the
// halving off. Cells are indexed by seat and by player count less 2, so 4 players is index 2.
TEST(PokerAIBlocks, TheEightiethShowdownHalvesTheWholeHoldemCell)
{
    PokerAssertions asserts;
    AITestRules rules;
    PokerPlayer p(rules);
    // More calls than the counter takes: it stops at 12287, so the last 13 of the 12300 leave no
    // trace.
    for (int i = 0; i < 12300; ++i)
        p.CountHoldemHandDealt(6, 4);
    // An odd number on purpose, so the halving has to round: 7 becomes 3.
    for (int i = 0; i < 7; ++i)
        p.CountHoldemExtraEvent(6, 4);
    for (int i = 0; i < 5; ++i)
        p.CountHoldemObservation(6, 3, 4);
    // Together with the five of class 3 this makes 79 showdowns, one short of the halving.
    for (int i = 0; i < 74; ++i)
        p.CountHoldemObservation(6, 1, 4);
    // A reference into the player's record, not a copy, so the checks after the next count see the
    // changed values without fetching them again.
    const PokerStatsSection& s = p.GetOpponentStats().holdem;
    EXPECT_EQ(s.ushHandsDealt[6][2], 12287);
    EXPECT_EQ(s.ucShowdowns[6][2], 79);
    p.CountHoldemObservation(6, 1, 4);
    // Hands dealt are halved along with the showdowns, 12287 to 6143, although no hand was added.
    // Scaling all counters of the cell together keeps their ratios about the same.
    EXPECT_EQ(s.ushHandsDealt[6][2], 6143);
    EXPECT_EQ(s.ushExtraCounts[6][2], 3);
    // The eightieth showdown is counted before the halving: 80 / 2 = 40.
    EXPECT_EQ(s.ucShowdowns[6][2], 40);
    // The class index is the strength less 1, so this is class 3, where 5 / 2 rounds down to 2.
    EXPECT_EQ(s.ucShowdownStrengths[6][2][2], 2);
    // Class 1 stood at 75 with the new showdown, and 75 / 2 rounds down to 37. Halving first and
    // counting afterwards would give 38. Since each class rounds by itself, the classes add up to
    // 39 and not to the 40 of the total.
    EXPECT_EQ(s.ucShowdownStrengths[6][0][2], 37);
    // Its neighbours came to 80 with it.
    EXPECT_EQ(s.ucShowdowns[6][1], 40);
    // Each observation at 4 players is also counted at 3 and at 5, so those cells reached 80 in
    // the same call and were halved too.
    EXPECT_EQ(s.ucShowdowns[6][3], 40);
    EXPECT_TRUE(asserts.Take().empty());
}

// Works on the bytes of the whole statistics record, so a section left out of a swap, or a
// rejected call that still writes something, shows up without naming the section.
TEST(PokerAIBlocks, SwappingSeatsAndOutOfRangeCalls)
{
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    PokerPlayer p(rules);
    p.UseStrategy(1);
    // Seat n gets n + 1 rounds, so no two seats hold the same counts and a swap of any two must
    // change the record. Player count and strength vary with the seat as well and stay within 2 to
    // 8 and 1 to 6.
    for (i16 seat = 0; seat < 8; ++seat)
        for (int i = 0; i <= seat; ++i) {
            p.CountHoldemHandDealt(seat, static_cast<i16>(2 + seat % 7));
            p.CountHoldemObservation(seat, static_cast<i16>(1 + seat % 6), 3);
            p.CountOmahaExtraEvent(seat, 5);
            p.CountSevenStudUncontestedWin(seat, 8);
            p.CountDrawHandDealt(seat, 4);
            p.CountHighChicagoObservation(seat, 2);
        }
    // The reference state for every later comparison up to the reset at the end.
    const std::vector<u8> before = RecordBytes(p);
    p.SwapSeatStats(2, 5);
    EXPECT_NE(RecordBytes(p), before);
    // Seat 5 had six rounds of draw hands at 4 players, and they now belong to seat 2.
    EXPECT_EQ(p.GetOpponentStats().draw.ushHandsDealt[2][2], 6);
    // Seat 2 had three rounds with strength 3 at 3 players, which is class index 2 and player
    // index 1, now found under seat 5.
    EXPECT_EQ(p.GetOpponentStats().holdem.ucShowdownStrengths[5][2][1], 3);
    // The same exchange with the seats named the other way round must restore every byte.
    p.SwapSeatStats(5, 2);
    EXPECT_EQ(RecordBytes(p), before);
    // Swapping a seat with itself must leave its counts alone and is not reported.
    p.SwapSeatStats(4, 4);
    EXPECT_EQ(RecordBytes(p), before);
    EXPECT_TRUE(asserts.Take().empty());

    // One call with a single argument out of range, next to the reports it should cause.
    struct Case {
        i16 seat, strength, count;
        std::vector<std::string> reported;
    };
    // Both ends of each range are tried, one step outside: seats -1 and 8, player counts 1 and 9,
    // strengths 0 and 7. With only one wrong argument per case, exactly one report is due.
    for (const Case& c : {Case{-1, 3, 4, {"shSeat>=0"}}, Case{8, 3, 4, {"shSeat<MAX_POKER_PLAYERS"}},
                          Case{1, 3, 1, {"shPlayerCount>=2"}}, Case{1, 3, 9, {"shPlayerCount<=MAX_POKER_PLAYERS"}},
                          Case{1, 0, 4, {"shHandStrength>0"}},
                          Case{1, 7, 4, {"shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH"}}}) {
        SCOPED_TRACE(c.reported.front());
        p.CountHoldemObservation(c.seat, c.strength, c.count);
        EXPECT_EQ(asserts.Take(), c.reported);
        // Reading checks its arguments just as counting does; the returned value is of no interest
        // here.
        p.GetHoldemExpectedUse(c.seat, c.strength, c.count);
        EXPECT_EQ(asserts.Take(), c.reported);
        // These three functions take no strength. In the two strength cases seat and player count
        // are valid, so the calls would really count and the byte comparison further down would
        // fail.
        if (c.strength >= 1 && c.strength <= 6) {
            p.CountBaseballHandDealt(c.seat, c.count);
            p.CountOmahaHiLoExtraEvent(c.seat, c.count);
            p.CountJacksObservation(c.seat, c.count);
            // One identical report from each of the three calls.
            EXPECT_EQ(asserts.Take(), std::vector<std::string>(3, c.reported.front()));
        }
    }
    // One wrong seat per call, the first and then the second, because each parameter has its own
    // check and its own text.
    p.SwapSeatStats(-1, 2);
    p.SwapSeatStats(2, 8);
    p.ResetSevenStudHiLoSeatStats(8);
    EXPECT_EQ(asserts.Take(),
              (std::vector<std::string>{"shSeat1>=0", "shSeat2<MAX_POKER_PLAYERS", "shSeat<MAX_POKER_PLAYERS"}));
    // None of the rejected calls above changed a single byte.
    EXPECT_EQ(RecordBytes(p), before);
    // A reset clears one seat, every section.
    p.ResetSeatStats(7);
    // Sections gives non-const pointers while the record is handed out as const, hence the cast;
    // the loop only reads. The seven indices are 2 to 8 players, and the sum is zero only if all
    // three counters are.
    for (PokerStatsSection* section : const_cast<PokerOpponentStats&>(p.GetOpponentStats()).Sections())
        for (int n = 0; n < 7; ++n)
            EXPECT_EQ(section->ushHandsDealt[7][n] + section->ucShowdowns[7][n] + section->ushExtraCounts[7][n], 0);
    // The neighbouring seat 6 keeps its seven draw hands, so the reset stopped at the seat it was
    // given.
    EXPECT_EQ(p.GetOpponentStats().draw.ushHandsDealt[6][2], 7);
}
