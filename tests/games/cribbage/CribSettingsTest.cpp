// The Cribbage settings block as a file format: defaults, signed best scores, options out of
// range and the statistics reset.
#include "games/cribbage/CribSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests work on a raw byte block of their own, pass it to the settings functions, and compare
// single bytes or values read back, which pins the byte offsets as well as the accessors.
TEST(CribSettingsTest, DefaultsAndLayout)
{
    // Filled with a value no default has, so a byte that InitCribSettings left unwritten would
    // fail the comparison, even where zero is expected.
    std::vector<u8> block(CRIB_SETTINGS_SIZE, 0xEE);
    InitCribSettings(block.data());
    std::vector<u8> expected(CRIB_SETTINGS_SIZE, 0);
    expected[0] = 2;  // skill
    expected[6] = 1;  // hand order ascending
    expected[8] = 1;  // track side
    EXPECT_EQ(block, expected);
}

TEST(CribSettingsTest, BestScoresAreSignedBytesAndOptionsOutOfRangeReadAsDefaults)
{
    std::vector<u8> block(CRIB_SETTINGS_SIZE, 0);
    InitCribSettings(block.data());
    SetCribSetting(block.data(), CRIB_BEST_HAND, 29);
    // 0xFF would read as 255 if unsigned; the signed read gives -1.
    block[21] = 0xFF;
    EXPECT_EQ(block[20], 29);
    EXPECT_EQ(GetCribSetting(block.data(), CRIB_BEST_HAND), 29);
    EXPECT_EQ(GetCribSetting(block.data(), CRIB_BEST_CRIB), -1);

    struct Case {
        CribSettingsField field;
        int stored;
        int read;
    };
    // Skill 0 and 4 fall back to 2, while 3 is kept.
    for (const Case& c : {Case{CRIB_SKILL, 0, 2}, Case{CRIB_SKILL, 4, 2}, Case{CRIB_SKILL, 3, 3},
                          Case{CRIB_FIRST_DEALER, 2, 2}, Case{CRIB_FIRST_DEALER, 3, 0},
                          Case{CRIB_HAND_ORDER, 7, 1}, Case{CRIB_TRACK_SIDE, 2, 1}, Case{CRIB_MUGGINS, 1, 1},
                          Case{CRIB_QUICK_COUNT, 9, 0}}) {
        SetCribSetting(block.data(), c.field, c.stored);
        EXPECT_EQ(GetCribSetting(block.data(), c.field), c.read) << c.field.offset << " holding " << c.stored;
    }
}

TEST(CribSettingsTest, AResetClearsOnlyTheStatistics)
{
    std::vector<u8> block(CRIB_SETTINGS_SIZE, 0x5A);
    ResetCribStatistics(block.data());
    for (int i = 0; i < CRIB_SETTINGS_SIZE; ++i) {
        // Bytes 22 and 23 lie between the two cleared ranges and must survive, as must 0 to 11.
        const bool statistic = (i >= 12 && i <= 21) || i >= 24;
        EXPECT_EQ(block[static_cast<size_t>(i)], statistic ? 0 : 0x5A) << "byte " << i;
    }
}

}  // namespace
