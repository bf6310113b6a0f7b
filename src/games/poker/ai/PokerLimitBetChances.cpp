/*
 * Loads a strategy's percent chances for five sizes of limit bet at three levels of
 * aggressiveness. The table keeps the five chances of one level together, while the player keeps
 * one array per bet size indexed by level, so loading turns rows into columns. Each level must add
 * up to 100, which is checked after loading.
 */
#include "games/poker/ai/PokerPlayer.h"

#include "base/Assert.h"
#include "games/poker/ai/PokerAIStrategyTables.h"

namespace {
constexpr const char* kChancesSource = "card\\pkrplayr";

// Percent chances of the minimum, a lowish, a median, a highish and the maximum amount, for
// aggressiveness 1, 2 and 3; one line per strategy id 1..10.
constexpr i16 kLimitBetChances[10][3][5] = {
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{10, 30, 30, 20, 10}, {10, 10, 35, 30, 15}, {2, 18, 25, 35, 20}},
    {{2, 28, 30, 20, 20}, {1, 14, 25, 30, 30}, {1, 9, 25, 30, 35}},
    {{2, 28, 25, 20, 25}, {5, 2, 33, 30, 30}, {5, 1, 29, 30, 35}},
    {{5, 25, 40, 25, 5}, {1, 19, 40, 25, 15}, {1, 14, 30, 35, 20}},
    {{10, 40, 20, 20, 10}, {2, 27, 26, 30, 15}, {1, 22, 30, 26, 21}},
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{2, 18, 40, 30, 10}, {1, 14, 30, 35, 20}, {1, 14, 25, 30, 30}},
};
}  // namespace

void PokerPlayer::InitLimitBetChances(i16 shStrategyID)
{
    TraceSetup("InitLimitBetChances");
    // A negative column means there is no table line for the ID, and the arrays then keep what
    // they held.
    const int c = StrategyColumn(shStrategyID);
    if (c >= 0) {
        for (int k = 0; k < 3; ++k) {
            // For strategy 1 and k = 0 the row is 2, 28, 40, 20, 10, which lands in entry 0 of the
            // five arrays.
            const i16* row = kLimitBetChances[c][k];
            shMinimumBetChance[k] = row[0];
            shLowishBetChance[k] = row[1];
            shMedianBetChance[k] = row[2];
            shHighishBetChance[k] = row[3];
            shMaximumBetChance[k] = row[4];
        }
    }
    // The checks stand outside the branch, so they also test the old contents when no column was
    // found.
    VEK_ASSERT((shMinimumBetChance[0]+shLowishBetChance[0]+shMedianBetChance[0]+shHighishBetChance[0]+shMaximumBetChance[0]) == 100, kChancesSource);
    VEK_ASSERT((shMinimumBetChance[1]+shLowishBetChance[1]+shMedianBetChance[1]+shHighishBetChance[1]+shMaximumBetChance[1]) == 100, kChancesSource);
    VEK_ASSERT((shMinimumBetChance[2]+shLowishBetChance[2]+shMedianBetChance[2]+shHighishBetChance[2]+shMaximumBetChance[2]) == 100, kChancesSource);
}
