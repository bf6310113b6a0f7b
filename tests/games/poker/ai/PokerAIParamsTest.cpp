// The computer player's parameter blocks: every strategy's stored values against tables typed apart
// from the source, the strengths the draw block derives from the hand counts, the attitude rules
// with their bounds and fallbacks, and the opponent statistics with their estimates.
#include "PokerAISupport.h"
#include "games/poker/PokerTestSupport.h"
#include "games/poker/model/PokerCount.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>

namespace {
// Each strategy id's draw block typed apart from the source, member by member: the 26 members before the hand
// strengths, the 32 strengths, then the bluff-draw and open chances.
const std::vector<std::vector<int>> kExpectedDraw = {
    {5, 30, 50, 25, 20, 15, 30, 20, 200, 80, 130, 40, 20, 40, 20, 5, 30, 5, 75, 50, 25, 70, 60, 3, 30, 60, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 935, 955, 968, 979, 988, 992, 994, 997, 999, 1000, 1000, 191, 170, 85, 3, 50},
    {2, 50, 70, 50, 35, 22, 50, 30, 280, 100, 180, 55, 8, 45, 30, 17, 25, 8, 90, 50, 30, 85, 80, 1, 70, 35, 24, 72, 138, 243, 404, 507, 540, 572, 605, 637, 670, 702, 735, 767, 800, 832, 865, 897, 915, 935, 948, 969, 978, 982, 984, 987, 994, 1000, 1000, 171, 150, 65, 1, 30},
    {8, 25, 40, 15, 15, 9, 20, 14, 120, 50, 80, 23, 15, 30, 18, 4, 40, 2, 90, 60, 30, 50, 50, 6, 20, 83, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 935, 955, 968, 979, 988, 992, 994, 997, 999, 1000, 1000, 211, 190, 105, 5, 70},
    {10, 28, 35, 20, 18, 12, 27, 17, 180, 80, 115, 35, 14, 38, 21, 5, 35, 4, 80, 60, 40, 60, 60, 5, 30, 70, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 935, 955, 968, 979, 988, 992, 994, 997, 999, 1000, 1000, 161, 140, 55, 2, 70},
    {7, 35, 45, 35, 23, 17, 35, 24, 230, 100, 160, 50, 35, 35, 27, 7, 25, 6, 90, 40, 20, 55, 70, 2, 40, 50, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 915, 935, 948, 969, 978, 982, 989, 997, 999, 1000, 1000, 181, 160, 75, 2, 40},
    {0, 40, 65, 100, 38, 27, 50, 35, 320, 120, 240, 60, 30, 46, 30, 15, 5, 8, 65, 35, 15, 75, 75, 1, 80, 25, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 905, 925, 938, 964, 973, 977, 979, 982, 989, 1000, 1000, 151, 130, 45, 1, 20},
    {3, 30, 35, 25, 18, 8, 25, 11, 180, 90, 160, 35, 50, 43, 23, 12, 40, 2, 60, 40, 20, 60, 40, 2, 65, 40, 24, 72, 138, 243, 404, 507, 540, 572, 605, 637, 670, 702, 735, 767, 800, 832, 865, 897, 910, 925, 938, 949, 958, 962, 964, 967, 984, 1000, 1000, 191, 170, 85, 4, 55},
    {5, 28, 46, 22, 25, 17, 32, 22, 190, 80, 150, 33, 20, 41, 23, 6, 30, 5, 75, 50, 30, 65, 50, 6, 15, 80, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 935, 955, 968, 979, 988, 992, 994, 997, 999, 1000, 1000, 206, 185, 100, 6, 60},
    {8, 30, 50, 25, 15, 10, 20, 16, 200, 80, 130, 40, 20, 41, 26, 8, 30, 5, 75, 50, 35, 60, 40, 3, 30, 50, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 935, 955, 968, 979, 988, 992, 994, 997, 999, 1000, 1000, 226, 205, 85, 3, 65},
    {7, 25, 40, 18, 18, 11, 25, 15, 160, 80, 100, 29, 17, 32, 21, 5, 40, 3, 90, 60, 30, 50, 60, 6, 20, 80, 24, 72, 138, 243, 404, 517, 550, 582, 615, 647, 680, 712, 745, 777, 810, 842, 875, 907, 935, 955, 968, 979, 988, 992, 994, 997, 999, 1000, 1000, 206, 185, 85, 3, 60},
};
// Each id's lowball members 1-25, pat strengths 0-41 and drawing strengths 42-68.
const std::vector<std::vector<int>> kExpectedLowball = {
    {5, 30, 50, 25, 60, 30, 75, 40, 50, 20, 10, 20, 40, 20, 5, 30, 5, 75, 50, 25, 70, 60, 6, 30, 30, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 348, 439, 463, 533, 615, 633, 682, 746, 769, 796, 832, 853, 864, 870, 872, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 331, 331, 328, 316, 240, 137, 52, 11, 152, 152, 152, 151, 148, 121, 77, 33, 8, 79, 79, 79, 79, 79, 78, 68, 46, 21, 5},
    {2, 50, 70, 50, 105, 44, 150, 60, 70, 25, 10, 8, 45, 30, 17, 25, 8, 90, 50, 30, 85, 80, 3, 70, 18, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 248, 339, 363, 533, 515, 533, 582, 646, 669, 746, 782, 803, 814, 820, 822, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 355, 355, 352, 338, 221, 103, 30, 6, 120, 120, 120, 119, 116, 84, 44, 14, 3, 60, 60, 60, 60, 59, 59, 46, 26, 9, 2},
    {8, 25, 40, 15, 45, 18, 60, 28, 35, 16, 7, 15, 30, 18, 4, 40, 2, 90, 60, 30, 50, 50, 11, 20, 43, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 348, 439, 463, 533, 615, 633, 682, 746, 769, 796, 832, 853, 864, 870, 872, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 374, 374, 371, 368, 301, 193, 82, 12, 189, 189, 189, 188, 187, 163, 114, 53, 9, 103, 103, 103, 103, 103, 103, 93, 69, 35, 6},
    {10, 28, 35, 20, 55, 24, 80, 34, 45, 20, 10, 14, 38, 21, 5, 35, 4, 80, 60, 40, 60, 60, 10, 30, 35, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 248, 339, 363, 533, 515, 533, 582, 646, 669, 746, 782, 803, 814, 820, 822, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 277, 277, 274, 247, 162, 65, 25, 5, 116, 116, 116, 115, 108, 79, 36, 15, 3, 56, 56, 56, 56, 56, 53, 42, 22, 10, 2},
    {7, 35, 45, 35, 70, 34, 105, 48, 60, 25, 12, 35, 35, 27, 7, 25, 6, 90, 40, 20, 55, 70, 4, 40, 25, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 298, 389, 413, 533, 565, 583, 632, 696, 719, 771, 807, 828, 839, 845, 847, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 305, 305, 302, 274, 210, 74, 52, 11, 136, 136, 136, 136, 128, 106, 45, 33, 8, 71, 71, 71, 71, 71, 69, 59, 29, 23, 6},
    {0, 40, 65, 100, 105, 54, 150, 70, 80, 30, 15, 30, 46, 30, 15, 5, 8, 65, 35, 15, 75, 75, 2, 80, 12, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 248, 339, 363, 533, 515, 533, 582, 646, 669, 746, 782, 803, 814, 820, 822, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 277, 277, 274, 228, 152, 67, 17, 3, 67, 67, 67, 67, 60, 44, 22, 6, 1, 43, 43, 43, 43, 42, 39, 31, 17, 5, 1},
    {3, 30, 35, 25, 55, 16, 75, 22, 45, 22, 11, 50, 43, 23, 12, 40, 2, 60, 40, 20, 60, 40, 4, 65, 20, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 348, 439, 463, 533, 615, 633, 682, 746, 769, 796, 832, 853, 864, 870, 872, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 352, 352, 349, 337, 299, 180, 52, 11, 176, 176, 176, 176, 173, 159, 104, 34, 8, 92, 92, 92, 92, 92, 91, 85, 60, 22, 6},
    {5, 28, 46, 22, 75, 34, 105, 44, 48, 20, 10, 20, 41, 23, 6, 30, 5, 75, 50, 30, 65, 50, 12, 15, 40, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 348, 439, 463, 533, 615, 633, 682, 746, 769, 796, 832, 853, 864, 870, 872, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 285, 285, 282, 272, 229, 99, 44, 10, 154, 154, 154, 153, 150, 133, 66, 33, 8, 80, 80, 80, 80, 80, 79, 72, 40, 21, 5},
    {8, 30, 50, 25, 45, 20, 60, 32, 50, 20, 10, 20, 41, 26, 8, 30, 5, 75, 50, 35, 60, 40, 6, 30, 25, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 348, 439, 463, 533, 615, 633, 682, 746, 769, 796, 832, 853, 864, 870, 872, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 313, 313, 310, 300, 265, 143, 47, 10, 152, 152, 152, 151, 149, 136, 82, 30, 7, 87, 87, 87, 87, 87, 86, 81, 52, 21, 5},
    {7, 25, 40, 18, 50, 22, 75, 30, 40, 20, 10, 17, 32, 21, 5, 40, 3, 90, 60, 30, 50, 60, 10, 20, 40, 15, 51, 80, 97, 114, 132, 152, 172, 193, 216, 240, 265, 348, 439, 463, 533, 615, 633, 682, 746, 769, 796, 832, 853, 864, 870, 872, 889, 914, 928, 934, 936, 948, 963, 971, 974, 980, 988, 991, 994, 997, 1000, 387, 387, 384, 371, 329, 198, 58, 13, 189, 189, 189, 188, 185, 170, 112, 37, 9, 92, 92, 92, 92, 92, 91, 85, 60, 22, 6},
};

// Each id's limit-bet rows, aggressiveness 1 to 3, minimum to maximum.
const int kExpectedChances[10][15] = {
    {2, 28, 40, 20, 10, 1, 19, 35, 25, 20, 1, 14, 30, 30, 25},
    {10, 30, 30, 20, 10, 10, 10, 35, 30, 15, 2, 18, 25, 35, 20},
    {2, 28, 30, 20, 20, 1, 14, 25, 30, 30, 1, 9, 25, 30, 35},
    {2, 28, 25, 20, 25, 5, 2, 33, 30, 30, 5, 1, 29, 30, 35},
    {5, 25, 40, 25, 5, 1, 19, 40, 25, 15, 1, 14, 30, 35, 20},
    {10, 40, 20, 20, 10, 2, 27, 26, 30, 15, 1, 22, 30, 26, 21},
    {2, 28, 40, 20, 10, 1, 19, 35, 25, 20, 1, 14, 30, 30, 25},
    {2, 28, 40, 20, 10, 1, 19, 35, 25, 20, 1, 14, 30, 30, 25},
    {2, 28, 40, 20, 10, 1, 19, 35, 25, 20, 1, 14, 30, 30, 25},
    {2, 18, 40, 30, 10, 1, 14, 30, 35, 20, 1, 14, 25, 30, 30},
};

// Flattens the draw parameters into the column order of a kExpectedDraw row: 26 single members at
// positions 0 to 25, the 32 hand strengths at 26 to 57, then the bluff-draw and open chances at 58
// and 59. The comparison is by position alone, so a change of order here needs the same change in
// the ten typed rows.
std::vector<int> DrawBlock(const PokerPlayer& p)
{
    // The two arrays of three run from magnitude 3 down to 1. For strategy 1 the thresholds go out
    // as 40, 20, 5 and the raise chances as 75, 50, 25, and the accessors return 40 and 75 when
    // asked for magnitude 3. Pointers keep the order in one list and read the values when the loop
    // below runs.
    const i16* members[] = {&p.shDrawLooseness, &p.shDrawUncontestedWinPrior, &p.shDrawUncontestedWinLimit,
                            &p.shDrawUncontestedWinWeight, &p.shDrawOldBetWeight, &p.shDrawOldCallWeight,
                            &p.shDrawCurrentBetWeight, &p.shDrawCurrentCallWeight, &p.shDrawStandPatWeight,
                            &p.shDrawOneCardWeight, &p.shDrawTwoCardWeight, &p.shDrawThreeCardWeight,
                            &p.shDrawKeepCallingChance, &p.shDrawRaiseThreshold[0], &p.shDrawRaiseThreshold[1],
                            &p.shDrawRaiseThreshold[2], &p.shDrawThresholdJitter, &p.shDrawCallNoise,
                            &p.shDrawRaiseChance[0], &p.shDrawRaiseChance[1], &p.shDrawRaiseChance[2],
                            &p.shDrawReraiseChance, &p.shDrawCalmDownChance, &p.shDrawCheckBluffWeight,
                            &p.shDrawBetFear, &p.shDrawBluffiness};
    std::vector<int> out;
    for (const i16* m : members)
        out.push_back(*m);
    // Goes over the whole array, so a change in the number of hand indexes changes the length of
    // the vector and fails the comparison with every typed row.
    for (i16 s : p.shDrawHandStrength)
        out.push_back(s);
    out.push_back(p.shDrawBluffDrawChance);
    out.push_back(p.shDrawOpenChance);
    return out;
}

// The lowball counterpart of DrawBlock: 25 members at positions 0 to 24, then the 69 strengths, so
// strength i stands at position 25 + i. There is one weight for two or more cards where draw has
// separate two-card and three-card weights, which is why the two blocks run out of step from the
// twelfth member on.
std::vector<int> LowballBlock(const PokerPlayer& p)
{
    const i16* members[] = {&p.shLowballLooseness, &p.shLowballUncontestedWinPrior, &p.shLowballUncontestedWinLimit,
                            &p.shLowballUncontestedWinWeight, &p.shLowballOldBetWeight, &p.shLowballOldCallWeight,
                            &p.shLowballCurrentBetWeight, &p.shLowballCurrentCallWeight,
                            &p.shLowballStandPatWeight, &p.shLowballOneCardWeight, &p.shLowballTwoOrMoreCardWeight,
                            &p.shLowballKeepCallingChance, &p.shLowballRaiseThreshold[0],
                            &p.shLowballRaiseThreshold[1], &p.shLowballRaiseThreshold[2],
                            &p.shLowballThresholdJitter, &p.shLowballCallNoise, &p.shLowballRaiseChance[0],
                            &p.shLowballRaiseChance[1], &p.shLowballRaiseChance[2], &p.shLowballReraiseChance,
                            &p.shLowballCalmDownChance, &p.shLowballCheckBluffWeight, &p.shLowballBetFear,
                            &p.shLowballBluffiness};
    std::vector<int> out;
    for (const i16* m : members)
        out.push_back(*m);
    for (i16 s : p.shLowballHandStrength)
        out.push_back(s);
    return out;
}

// Turns five arrays, one per bet size and indexed by aggressiveness - 1, into the layout of
// kExpectedChances: all five sizes of aggressiveness 1, then those of 2 and of 3. For strategy 1
// the vector begins 2, 28, 40, 20, 10.
std::vector<int> ChanceRows(const PokerPlayer& p)
{
    std::vector<int> out;
    // Aggressiveness has to be the outer loop. With the loops swapped the vector would begin with
    // the three minimum-bet chances, 2, 1, 1 for strategy 1, and no longer match the typed rows.
    for (int k = 0; k < 3; ++k)
        for (const i16* row : {p.shMinimumBetChance, p.shLowishBetChance, p.shMedianBetChance,
                               p.shHighishBetChance, p.shMaximumBetChance})
            out.push_back(row[k]);
    return out;
}

}  // namespace

// Loads each of the ten strategies into a new player and compares its three blocks with the typed
// tables, then checks relations inside the blocks. Those relations catch a slip made both in the
// source and in the typed copy, which the plain comparison would let through.
TEST(PokerAIParams, EveryStrategyStoresItsTables)
{
    // Gathers the texts of assertions that the player code reports. Take hands them over and
    // empties the list, so the check at the end of a test covers what was reported since the
    // previous Take.
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        // A new player for every id, so a member that UseStrategy forgot to store could not pass
        // on a value left by the id before.
        PokerPlayer p(rules);
        p.UseStrategy(static_cast<i16>(id));
        EXPECT_EQ(DrawBlock(p), kExpectedDraw[id - 1]);
        EXPECT_EQ(LowballBlock(p), kExpectedLowball[id - 1]);
        EXPECT_EQ(ChanceRows(p), std::vector<int>(kExpectedChances[id - 1], kExpectedChances[id - 1] + 15));
        // Lowball's members 1-4, 12-22 and 24 are their draw twins.
        const std::vector<int> draw = DrawBlock(p);
        const std::vector<int> low = LowballBlock(p);
        // (Lowball has no three-card weight: from member 12 on its twin is one further on.)
        for (int m : {1, 2, 3, 4})
            EXPECT_EQ(low[m - 1], draw[m - 1]) << "member " << m;
        // Member m of lowball is compared with member m + 1 of draw. For m = 12 these are low[11]
        // and draw[12], the keep-calling chance, 20 in both for strategy 1. Members 23 and 25 are
        // left out because they differ: the check-bluff weight is 6 against 3 and the bluffiness
        // 30 against 60.
        for (int m : {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24})
            EXPECT_EQ(low[m - 1], draw[m]) << "member " << m;
        // The five shares of one aggressiveness are percentages of a single choice and have to
        // fill 100 exactly: 2 + 28 + 40 + 20 + 10 for strategy 1 at aggressiveness 1.
        // InitLimitBetChances reports a row that does not, as the test of a fresh player below
        // relies on.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(p.shMinimumBetChance[k] + p.shLowishBetChance[k] + p.shMedianBetChance[k] +
                          p.shHighishBetChance[k] + p.shMaximumBetChance[k],
                      100);
        // Strategy 1's one-card draw to an eight comes out exactly.
        if (id == 1) {
            // Drawing strengths start at index 42, so 46 is the fifth of them: 331, 331, 328, 316,
            // 240 in the typed row.
            EXPECT_EQ(p.shLowballHandStrength[46], 240);
        }
    }
    // Strategies 7, 8 and 9 use the same limit-bet rows as strategy 1, though their draw and
    // lowball blocks differ. Whoever tunes the rows of one of the four has to change this
    // expectation as well.
    PokerPlayer one(rules), other(rules);
    one.UseStrategy(1);
    for (int id : {7, 8, 9}) {
        other.UseStrategy(static_cast<i16>(id));
        EXPECT_EQ(ChanceRows(other), ChanceRows(one));
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIParams, AnIdOutOfRangeStoresNothingAndZeroDrawsItsOwn)
{
    // Two special kinds of id: one outside 1 to 10 has to leave a filled player as it was, and 0
    // has to pick one of the ten strategies by a random draw.
    PokerAssertions asserts;
    // The player is given the rules and not this generator, yet it takes its numbers from here, as
    // the scripted values and the count of draws further down show.
    ScriptedRandom random;
    AITestRules rules;
    for (i16 id : {11, -1}) {
        PokerPlayer p(rules);
        p.UseStrategy(4);
        // Strategy 4 is loaded first and its blocks are kept as copies, so that a partial write or
        // a clearing by the bad id would show. On a fresh player a clearing might pass unseen.
        const std::vector<int> draw = DrawBlock(p), low = LowballBlock(p), chances = ChanceRows(p);
        p.InitDrawStrategy(id);
        p.InitLowballStrategy(id);
        p.InitLimitBetChances(id);
        EXPECT_EQ(DrawBlock(p), draw);
        EXPECT_EQ(LowballBlock(p), low);
        EXPECT_EQ(ChanceRows(p), chances);
        // One report from each of the three calls. InitLimitBetChances adds none for the sums of
        // its rows, because those of strategy 4 are still in place and come to 100.
        EXPECT_EQ(asserts.Take(), std::vector<std::string>(3, "(shStrategyID > 0) && (shStrategyID <= 10)"));
    }
    // A fresh player's rows are empty: the three sums are reported too.
    PokerPlayer fresh(rules);
    // One report for the id and one for each of the three aggressiveness rows, 1 + 3 = 4. The
    // player above gave a single report from the same call because its rows were already filled.
    fresh.InitLimitBetChances(11);
    EXPECT_EQ(asserts.Take().size(), 4u);

    // Id 0 fills one whole column; the chooser draws once for every block.
    for (u32 drawn = 0; drawn < 10; ++drawn) {
        // A scripted draw d selects strategy d + 1, which is row d of the typed tables: a draw of
        // 0 gives strategy 1 and a draw of 9 gives strategy 10. Since the whole row is compared, a
        // block mixed from several strategies would fail.
        PokerPlayer p(rules);
        random.Then({drawn});
        p.InitDrawStrategy(0);
        EXPECT_EQ(DrawBlock(p), kExpectedDraw[drawn]);
        random.Then({drawn});
        p.InitLowballStrategy(0);
        EXPECT_EQ(LowballBlock(p), kExpectedLowball[drawn]);
        // The count is taken before the player is built, so the expected difference of 1 also
        // shows that the constructor draws nothing. Putting a value into the script does not count
        // as a draw.
        const long before = random.draws;
        random.Then({drawn});
        PokerPlayer chosen(rules);
        chosen.ChooseStrategies();
        // A single draw has to serve the draw, lowball and limit-bet blocks together. With one
        // draw per block a player could bluff like one strategy and size his bets like another.
        EXPECT_EQ(random.draws - before, 1);
        EXPECT_EQ(DrawBlock(chosen), kExpectedDraw[drawn]);
        EXPECT_EQ(LowballBlock(chosen), kExpectedLowball[drawn]);
        EXPECT_EQ(ChanceRows(chosen), std::vector<int>(kExpectedChances[drawn], kExpectedChances[drawn] + 15));
    }
    EXPECT_TRUE(asserts.Take().empty());
}

// Strategy 1 values a made hand at the share of five-card hands in lower classes plus half its
// own; the three draws at their outs of 47.
TEST(PokerAIParams, DrawStrengthsFollowTheHandCounts)
{
    // Recomputes the strengths of strategy 1 from counted hands instead of comparing them with
    // typed numbers, so it checks the derivation itself and not a copy of its results.
    PokerAssertions asserts;
    AITestRules rules;
    PokerPlayer p(rules);
    p.InitDrawStrategy(1);
    // Indexes 0 to 28 are the made hands; 29 to 31 are the draws, which have no share of the dealt
    // hands and are checked apart at the end.
    std::vector<double> counts(29, 0.0);
    // Takes the lines of the form "index", number, count and passes over the rest. A class whose
    // line is missing or misread keeps the count 0, which the check of the total after the loop
    // would show.
    for (const std::string& line : CountPokerHands(PokerCountKind::Draw)) {
        std::istringstream in(line);
        std::string word;
        int index = -1;
        double n = 0;
        if (in >> word >> index >> n && word == "index" && index >= 0 && index <= 28)
            counts[index] = n;
    }
    double below = 0;
    for (int i = 0; i <= 28; ++i) {
        // The midpoint of the class among all 2598960 five-card hands. A king high, index 3, has
        // 464100 hands in lower classes and 335580 in its own: (464100 + 167790) / 2598960 =
        // 0.2431, stored as 243 thousandths.
        const double share = (below + counts[i] / 2) / 2598960.0;
        EXPECT_EQ(p.GetDrawHandStrength(static_cast<i16>(i)), std::lround(share * 1000)) << "index " << i;
        // Added after the comparison, because a class counts by half in its own strength and in
        // full for the classes above it.
        below += counts[i];
    }
    // 2598960 is the number of ways to choose 5 cards from 52, so the classes have to cover every
    // hand exactly once. The comparison can be exact because whole numbers of this size have no
    // rounding error in a double.
    EXPECT_EQ(below, 2598960.0);
    // After five cards are seen 47 remain. Nine outs, as with four cards of a suit, give 9000 / 47
    // = 191.5 and a rounded 191; eight outs give 170 and four give 85.
    EXPECT_EQ(p.GetDrawHandStrength(29), std::lround(9 * 1000.0 / 47));
    EXPECT_EQ(p.GetDrawHandStrength(30), std::lround(8 * 1000.0 / 47));
    EXPECT_EQ(p.GetDrawHandStrength(31), std::lround(4 * 1000.0 / 47));
    EXPECT_TRUE(asserts.Take().empty());
}

namespace {
// One row of the attitude table: which accessor to call, on which strategy and attitude, and what
// many calls to it have to show.
struct RuleCase {
    const char* name;
    int strategy;
    i16 attitude;
    // Returns double so that accessors giving whole numbers and those giving weights such as 0.2
    // fit the same table.
    std::function<double(const PokerPlayer&)> read;
    // The smallest and largest values actually reached, not loose limits: a rule that stops short
    // of an end fails just as one that oversteps it.
    double low, high;
    // Tells the two ways of handling an attitude outside 0 to 3 apart. Looseness and call noise
    // report it and return a fallback, while bet fear and bluffiness keep their stored value in
    // silence; the raise chance gives 0, also without a report.
    bool reported;
};
}  // namespace

// Each rule over many calls at attitudes 0..3 and one outside: the values it reaches at both
// ends, and whether the attitude is reported.
TEST(PokerAIParams, AttitudeRulesWithTheirBoundsAndFallbacks)
{
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    using P = const PokerPlayer&;
    // Whole-number rules round down: lowball bluffiness stored as 43 reads 21, and 10 at attitude
    // 1. Old-bet weights change their divisor instead: a stored 20 is divided by 100, 80, 120 or
    // 140 at attitudes 0 to 3, and lowball multiplies by a further 0.875, so its stored 60 reads
    // 0.525. Raise chances that vary stop at 96 and thresholds at 1, but the open chance may pass
    // 100, reaching 109 at attitude 3.
    const std::vector<RuleCase> cases = {
        {"looseness", 1, 0, [](P p) { return p.GetDrawLooseness(); }, 5, 5, false},
        {"looseness", 1, 1, [](P p) { return p.GetDrawLooseness(); }, 1, 5, false},
        {"looseness", 2, 1, [](P p) { return p.GetDrawLooseness(); }, 0, 2, false},
        {"looseness", 1, 2, [](P p) { return p.GetDrawLooseness(); }, 5, 7, false},
        {"looseness", 1, 3, [](P p) { return p.GetDrawLooseness(); }, 5, 10, false},
        {"looseness", 1, 4, [](P p) { return p.GetDrawLooseness(); }, 0, 0, true},
        {"open", 1, 0, [](P p) { return p.GetDrawOpenChance(); }, 50, 50, false},
        {"open", 1, 1, [](P p) { return p.GetDrawOpenChance(); }, 1, 50, false},
        {"open", 6, 1, [](P p) { return p.GetDrawOpenChance(); }, 0, 20, false},
        {"open", 1, 2, [](P p) { return p.GetDrawOpenChance(); }, 50, 79, false},
        {"open", 1, 3, [](P p) { return p.GetDrawOpenChance(); }, 50, 109, false},
        {"open", 1, 4, [](P p) { return p.GetDrawOpenChance(); }, 0, 0, true},
        {"check bluff", 1, 0, [](P p) { return p.GetDrawCheckBluffWeight(); }, 3, 3, false},
        {"check bluff", 1, 1, [](P p) { return p.GetDrawCheckBluffWeight(); }, 1, 1, false},
        {"check bluff", 1, 2, [](P p) { return p.GetDrawCheckBluffWeight(); }, 3, 4, false},
        {"check bluff", 1, 3, [](P p) { return p.GetDrawCheckBluffWeight(); }, 3, 5, false},
        {"check bluff", 1, 4, [](P p) { return p.GetDrawCheckBluffWeight(); }, 0, 0, true},
        {"threshold 3", 1, 0, [](P p) { return p.GetDrawRaiseThreshold(3); }, 40, 40, false},
        {"threshold 3", 1, 1, [](P p) { return p.GetDrawRaiseThreshold(3); }, 40, 68, false},
        {"threshold 2", 1, 2, [](P p) { return p.GetDrawRaiseThreshold(2); }, 12, 20, false},
        {"threshold 1", 1, 2, [](P p) { return p.GetDrawRaiseThreshold(1); }, 1, 5, false},
        {"threshold 1", 3, 3, [](P p) { return p.GetDrawRaiseThreshold(1); }, 1, 4, false},
        {"threshold 3", 1, 4, [](P p) { return p.GetDrawRaiseThreshold(3); }, 100, 100, true},
        {"raise chance 3", 1, 0, [](P p) { return p.GetDrawRaiseChance(3); }, 75, 75, false},
        {"raise chance 1", 1, 1, [](P p) { return p.GetDrawRaiseChance(1); }, 12, 12, false},
        {"raise chance 3", 2, 2, [](P p) { return p.GetDrawRaiseChance(3); }, 90, 96, false},
        {"raise chance 3", 2, 3, [](P p) { return p.GetDrawRaiseChance(3); }, 90, 96, false},
        {"raise chance 2", 1, 3, [](P p) { return p.GetDrawRaiseChance(2); }, 50, 89, false},
        {"raise chance 3", 1, 4, [](P p) { return p.GetDrawRaiseChance(3); }, 0, 0, false},
        {"call noise", 1, 0, [](P p) { return p.GetDrawCallNoise(); }, 5, 5, false},
        {"call noise", 1, 1, [](P p) { return p.GetDrawCallNoise(); }, 10, 10, false},
        {"call noise", 1, 2, [](P p) { return p.GetDrawCallNoise(); }, 2, 2, false},
        {"call noise", 1, 3, [](P p) { return p.GetDrawCallNoise(); }, 1, 1, false},
        {"call noise", 1, 4, [](P p) { return p.GetDrawCallNoise(); }, 20, 20, true},
        {"bet fear", 1, 1, [](P p) { return p.GetDrawBetFear(); }, 60, 60, false},
        {"bet fear", 1, 3, [](P p) { return p.GetDrawBetFear(); }, 30, 30, false},
        {"bet fear", 1, 4, [](P p) { return p.GetDrawBetFear(); }, 30, 30, false},
        {"bluffiness", 1, 1, [](P p) { return p.GetDrawBluffiness(); }, 30, 30, false},
        {"bluffiness", 1, 2, [](P p) { return p.GetDrawBluffiness(); }, 60, 60, false},
        {"bluffiness", 1, 4, [](P p) { return p.GetDrawBluffiness(); }, 60, 60, false},
        {"old bet", 1, 0, [](P p) { return p.GetDrawOldBetWeight(); }, 0.2, 0.2, false},
        {"old bet", 1, 1, [](P p) { return p.GetDrawOldBetWeight(); }, 0.25, 0.25, false},
        {"old bet", 1, 2, [](P p) { return p.GetDrawOldBetWeight(); }, 20 / 120.0, 20 / 120.0, false},
        {"old bet", 1, 3, [](P p) { return p.GetDrawOldBetWeight(); }, 20 / 140.0, 20 / 140.0, false},
        {"old bet", 1, 4, [](P p) { return p.GetDrawOldBetWeight(); }, 0.0, 0.0, true},
        {"limit", 1, 4, [](P p) { return p.GetDrawUncontestedWinLimit(); }, 0.5, 0.5, false},
        {"reraise", 1, 4, [](P p) { return p.GetDrawReraiseChance(); }, 70, 70, false},
        {"strength", 1, 3, [](P p) { return p.GetDrawHandStrength(24); }, 994, 994, false},
        {"lowball old bet", 1, 0, [](P p) { return p.GetLowballOldBetWeight(); }, 0.525, 0.525, false},
        {"lowball old bet", 1, 1, [](P p) { return p.GetLowballOldBetWeight(); }, 0.875 * 60 / 80, 0.875 * 60 / 80, false},
        {"lowball two or more", 1, 3, [](P p) { return p.GetLowballTwoOrMoreCardWeight(); }, 0.0625, 0.0625, false},
        {"lowball old bet", 1, 4, [](P p) { return p.GetLowballOldBetWeight(); }, 0.0, 0.0, true},
        {"lowball bluffiness", 3, 0, [](P p) { return p.GetLowballBluffiness(); }, 21, 21, false},
        {"lowball bluffiness", 3, 1, [](P p) { return p.GetLowballBluffiness(); }, 10, 10, false},
        {"lowball bluffiness", 3, 3, [](P p) { return p.GetLowballBluffiness(); }, 21, 21, false},
        {"lowball bluffiness", 3, 4, [](P p) { return p.GetLowballBluffiness(); }, 21, 21, false},
        {"lowball check bluff", 1, 1, [](P p) { return p.GetLowballCheckBluffWeight(); }, 3, 3, false},
        {"lowball raise chance 3", 3, 0, [](P p) { return p.GetLowballRaiseChance(3); }, 90, 90, false},
        {"lowball raise chance 3", 3, 3, [](P p) { return p.GetLowballRaiseChance(3); }, 90, 96, false},
        {"lowball threshold 1", 3, 3, [](P p) { return p.GetLowballRaiseThreshold(1); }, 1, 4, false},
        {"lowball call noise", 1, 4, [](P p) { return p.GetLowballCallNoise(); }, 20, 20, true},
        {"lowball looseness", 1, 4, [](P p) { return p.GetLowballLooseness(); }, 0, 0, true},
        {"lowball strength", 2, 2, [](P p) { return p.GetLowballHandStrength(16); }, 515, 515, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " strategy " + std::to_string(c.strategy) + " attitude " +
                     std::to_string(c.attitude));
        PokerPlayer p(rules);
        p.UseStrategy(static_cast<i16>(c.strategy));
        // Written straight into the member after UseStrategy, which allows the value 4 that stands
        // for an attitude outside the rules.
        p.shTournamentAttitude = c.attitude;
        // Starting values far outside any result, so the first call replaces both.
        double low = 1e9, high = -1e9;
        // Where an attitude adds a random shift one call shows one value of the range. Many calls
        // are needed for both ends to turn up, since the comparison below asks for the ends
        // themselves.
        for (int i = 0; i < 3000; ++i) {
            const double v = c.read(p);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_DOUBLE_EQ(low, c.low);
        EXPECT_DOUBLE_EQ(high, c.high);
        const std::vector<std::string> reported = asserts.Take();
        // A rule that reports does so on call after call, so the list can be long; what matters
        // here is whether it is empty. Taking it inside the loop also keeps the reports of one
        // case from being charged to the next.
        EXPECT_EQ(!reported.empty(), c.reported);
        for (const std::string& text : reported)
            EXPECT_EQ(text, "0");
    }
}

TEST(PokerAIParams, MagnitudeAndIndexOutOfRangeReadNothingOutside)
{
    // A bad magnitude is reported and then answered with the value for magnitude 3, whether it was
    // too low or too high. The exact numbers also rely on a fresh player's attitude, which leaves
    // the stored values unshifted.
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    PokerPlayer p(rules);
    p.UseStrategy(1);
    EXPECT_EQ(p.GetDrawRaiseChance(3), 75);
    EXPECT_EQ(p.GetDrawRaiseChance(2), 50);
    EXPECT_EQ(p.GetDrawRaiseChance(1), 25);
    // Magnitude 0 gives 40, the threshold stored for magnitude 3. Used unchecked, it would point
    // one place past the three stored values, since magnitude 3 sits at index 0 and magnitude 1 at
    // index 2.
    EXPECT_EQ(p.GetDrawRaiseThreshold(0), 40);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shMagnitude>=1"});
    EXPECT_EQ(p.GetLowballRaiseChance(4), 75);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shMagnitude<=3"});
    // Index 31 is the last valid one. The returned value is left unchecked; the test asks for the
    // report alone.
    p.GetDrawHandStrength(32);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shHandIndex<PokerHand::DRAWNUMBEROFINDICES"});
    p.GetLowballHandStrength(-1);
    p.GetLowballHandStrength(69);
    // Both ends of the lowball range, 0 to 68, in the order of the two calls. One report per call
    // shows that a bad index trips a single bound.
    EXPECT_EQ(asserts.Take(),
              (std::vector<std::string>{"shHandIndex>=0", "shHandIndex<PokerHand::LOWBALLNUMBEROFINDICES"}));
}

TEST(PokerAIStats, CountingReachesOnlyTheNeighbouringCounts)
{
    // An event at a table of n players is also counted for n - 1 and n + 1, so that similar table
    // sizes share what was learned. The test takes both edges, 2 and 8, where one neighbour is
    // missing, and a count in the middle.
    PokerAssertions asserts;
    AITestRules rules;
    struct Case {
        i16 count;
        // The player counts expected to change, given as counts and not as array columns; count n
        // is held in column n - 2.
        std::vector<int> changed;
    };
    for (const Case& c : {Case{2, {2, 3}}, Case{5, {4, 5, 6}}, Case{8, {7, 8}}}) {
        PokerPlayer p(rules);
        // One event of each kind, so every touched cell holds exactly 1 and a neighbour counted
        // twice would show as 2.
        p.CountDrawHandDealt(3, c.count);
        p.CountDrawUncontestedWin(3, c.count);
        p.CountDrawObservation(3, c.count);
        const PokerStatsSection& s = p.GetOpponentStats().draw;
        for (int seat = 0; seat < 8; ++seat)
            for (int n = 2; n <= 8; ++n) {
                // Seat 3 is the one observed. All eight seats and seven counts are read, so a
                // write that strays to another seat or too far along the row is found.
                const bool hit = seat == 3 && std::find(c.changed.begin(), c.changed.end(), n) != c.changed.end();
                EXPECT_EQ(s.ushHandsDealt[seat][n - 2], hit ? 1 : 0) << seat << " " << n;
                EXPECT_EQ(s.ushUncontestedWins[seat][n - 2], hit ? 1 : 0);
                EXPECT_EQ(s.ucShowdowns[seat][n - 2], hit ? 1 : 0);
            }
        // Lowball counts apart.
        for (int n = 2; n <= 8; ++n)
            EXPECT_EQ(p.GetOpponentStats().lowball.ushHandsDealt[3][n - 2], 0);
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIStats, SaturationDecayAndTheEstimates)
{
    // Follows the counters through their limits, then checks the win-rate estimate by hand-worked
    // numbers. The parts use different seats, so that what one leaves behind does not disturb the
    // next.
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    PokerPlayer p(rules);
    p.UseStrategy(1);
    // 12287 stays while its neighbour still counts.
    for (int i = 0; i < 12287; ++i)
        p.CountDrawHandDealt(0, 2);
    // Counts 2 and 3 both stand at 12287 by now, because an event for 2 also reaches 3. This call
    // must change neither; the next one, for 4 players, finds 3 full and still raises 4 from 0 to
    // 1.
    p.CountDrawHandDealt(0, 2);
    p.CountDrawHandDealt(0, 4);
    EXPECT_EQ(p.GetOpponentStats().draw.ushHandsDealt[0][0], 12287);
    EXPECT_EQ(p.GetOpponentStats().draw.ushHandsDealt[0][1], 12287);
    EXPECT_EQ(p.GetOpponentStats().draw.ushHandsDealt[0][2], 1);

    // 100 hands, 30 uncontested wins and 79 showdowns: one more halves the whole cell.
    for (int i = 0; i < 100; ++i)
        p.CountDrawHandDealt(5, 8);
    for (int i = 0; i < 30; ++i)
        p.CountDrawUncontestedWin(5, 8);
    for (int i = 0; i < 79; ++i)
        p.CountDrawObservation(5, 8);
    // A reference into the player's own record, so the checks after the next observation read the
    // changed numbers without fetching the section again.
    const PokerStatsSection& s = p.GetOpponentStats().draw;
    EXPECT_EQ(s.ucShowdowns[5][6], 79);
    // The showdown is counted first and the cell halved afterwards: 79 + 1 = 80 becomes 40, not
    // 39. Hands and wins are halved with it, 100 to 50 and 30 to 15, so the observed rate stays at
    // 0.3.
    p.CountDrawObservation(5, 8);
    EXPECT_EQ(s.ushHandsDealt[5][6], 50);
    EXPECT_EQ(s.ushUncontestedWins[5][6], 15);
    EXPECT_EQ(s.ucShowdowns[5][6], 40);

    // The prior alone, then 40 hands and 10 wins at a weight of 25, halved in a tournament.
    EXPECT_DOUBLE_EQ(p.GetDrawUncontestedWinRate(2, 4), 0.075);
    // Counted at three players while the rate is asked for four, so the estimate rests on events
    // that came in through the neighbouring count.
    for (int i = 0; i < 40; ++i)
        p.CountDrawHandDealt(2, 3);
    for (int i = 0; i < 10; ++i)
        p.CountDrawUncontestedWin(2, 3);
    EXPECT_EQ(p.GetOpponentStats().draw.ushHandsDealt[2][2], 40);
    // The prior acts like 25 extra hands won at its own rate: 10 wins and 0.075 x 25 = 1.875 over
    // 40 + 25 hands, or 11.875 / 65 = 0.1827. The more hands are counted, the less the prior
    // matters.
    EXPECT_NEAR(p.GetDrawUncontestedWinRate(2, 4), (10 + 0.075 * 25) / 65, 1e-12);
    EXPECT_NEAR(p.GetDrawUncontestedWinRate(2, 4), 0.1827, 5e-5);
    // Changed after the player was built and effective on the next call, so the rules object is
    // read at the time of the estimate and has to outlive the player.
    rules.tournament = true;
    EXPECT_NEAR(p.GetDrawUncontestedWinRate(2, 4), 0.2096, 5e-5);
    // The halved weight is a whole number, 25 / 2 = 12: the prior brings 0.075 x 12 = 0.9 wins and
    // 12 hands, giving 10.9 / 52 = 0.2096. A weight of 12.5 would miss the tolerance.
    EXPECT_NEAR(p.GetDrawUncontestedWinRate(2, 4), (10 + 0.9) / 52, 1e-12);
    rules.tournament = false;
    // Nothing has been counted for lowball, so the prior stands alone. It is the stored 30 percent
    // divided by the players, 0.30 / 5 = 0.06, just as four players gave 0.30 / 4 = 0.075 in draw.
    EXPECT_DOUBLE_EQ(p.GetLowballUncontestedWinRate(2, 5), 0.06);
    // The lowball section counts the same way.
    p.CountLowballHandDealt(1, 2);
    // Column 1 is three players, reached as the neighbour of the count 2 that was passed in.
    EXPECT_EQ(p.GetOpponentStats().lowball.ushHandsDealt[1][1], 1);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIStats, SeatsAndCountsOutOfRangeAreReportedAndTouchNothing)
{
    PokerAssertions asserts;
    AITestRules rules;
    PokerPlayer p(rules);
    // Leaves something in the record, so that a reset or a write by a bad call has a value to
    // disturb.
    p.CountDrawHandDealt(1, 4);
    // The whole record as bytes, so a write outside the statistics is caught as well as one inside
    // them.
    const std::vector<u8> before = RecordBytes(p);
    struct Case {
        i16 seat, count;
        const char* text;
    };
    // Each case breaks a single bound and keeps the other argument valid, so the expected text
    // names the one check that has to answer.
    for (const Case& c : {Case{-1, 4, "shSeat>=0"}, Case{8, 4, "shSeat<MAX_POKER_PLAYERS"},
                          Case{1, 1, "shPlayerCount>=2"}, Case{1, 9, "shPlayerCount<=MAX_POKER_PLAYERS"}}) {
        SCOPED_TRACE(c.text);
        p.CountDrawHandDealt(c.seat, c.count);
        p.CountDrawUncontestedWin(c.seat, c.count);
        p.CountDrawObservation(c.seat, c.count);
        p.CountLowballHandDealt(c.seat, c.count);
        p.CountLowballObservation(c.seat, c.count);
        // A bad seat or count gives a rate of 0, not the prior that an unknown but valid opponent
        // would get.
        EXPECT_EQ(p.GetDrawUncontestedWinRate(c.seat, c.count), 0.0);
        // Six calls, six equal texts: each call reports once and then stops.
        EXPECT_EQ(asserts.Take(), std::vector<std::string>(6, c.text));
    }
    p.ResetDrawSeatStats(8);
    p.ResetLowballSeatStats(-1);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shSeat<MAX_POKER_PLAYERS", "shSeat>=0"}));
    // Compared after the bad resets too, so it covers all the calls since the copy was taken.
    EXPECT_EQ(RecordBytes(p), before);
    // A valid reset as the counterpart: the hand counted at the start had put 1 into column 2,
    // four players, and it has to be gone. Without this a reset that did nothing at all would pass
    // the test.
    p.ResetDrawSeatStats(1);
    EXPECT_EQ(p.GetOpponentStats().draw.ushHandsDealt[1][2], 0);
}
