// Every hand of four cards with every starter: the whole table of how many score each total
// (the starters of one suit stand for all four, which keeps the test quick).
#include "games/cribbage/CribScoreAll.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(CribScoreAllTest, EveryHandWithEveryStarter)
{
    const std::array<i64, 30> expected = {
        1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324, 1137236, 361224,
        388740,  51680, 317340,  19656,  90100,   9168,   58248,   11196,  2708,    0,
        8068,    2496,  444,     356,    3680,    0,      0,       0,      76,      4};
    const std::array<i64, 30> hands = CountEveryCribHand(false, true);
    EXPECT_EQ(hands, expected);
    EXPECT_EQ(std::accumulate(hands.begin(), hands.end(), i64{0}), 12994800);
    i64 points = 0;
    for (size_t score = 0; score < hands.size(); ++score)
        points += static_cast<i64>(score) * hands[score];
    EXPECT_EQ(points, 61974180);
}

}  // namespace
