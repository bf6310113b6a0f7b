/*
 * Checks the settings block in two steps: the raw bytes a new block starts with, then the options
 * read back after one field at a time is overwritten.
 */
#include "games/euchre/EuchreSettings.h"

#include <gtest/gtest.h>

TEST(EuchreSettings, NewBlockHoldsTheDefaults)
{
    // Left uninitialised on purpose of the check: InitEuchreSettings has to write all sixteen
    // bytes for the comparison below to hold.
    u8 block[EUCHRE_SETTINGS_SIZE];
    InitEuchreSettings(block);
    const u8 expected[EUCHRE_SETTINGS_SIZE] = {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Compared as vectors because EXPECT_EQ on two arrays would compare their addresses, not their
    // bytes.
    EXPECT_EQ(std::vector<u8>(block, block + 16), std::vector<u8>(expected, expected + 16));
    const EuchreOptions options = ReadEuchreOptions(block);
    EXPECT_EQ(options.skill, 2);
    // The block stores a choice, not points: choice 0 reads as 5, 1 as 7 and 2 as 10.
    EXPECT_EQ(options.target, 5);
    EXPECT_EQ(options.sortOrder, 1);
    EXPECT_FALSE(options.stickTheDealer);
    EXPECT_FALSE(options.loneLeadFromDealerLeft);
}

// Each option's byte to what the game plays by; a damaged value reads as the default, and a bad
// target plays to 5 rather than ending the game after one hand.
TEST(EuchreSettings, OptionsReadFromTheBlock)
{
    struct Case {
        EuchreSettingsField field;
        i32 value;
        int skill, target, sort;
        bool stick, lone;
    };
    // Each row changes one field, so the other columns must keep the defaults 2, 5, 1, false,
    // false. A stick-the-dealer value of 5 reads as off, not as any non-zero true.
    const Case cases[] = {
        {EUCHRE_TARGET, 1, 2, 7, 1, false, false},  {EUCHRE_TARGET, 2, 2, 10, 1, false, false},
        {EUCHRE_TARGET, 3, 2, 5, 1, false, false},  {EUCHRE_TARGET, 200, 2, 5, 1, false, false},
        {EUCHRE_SKILL, 3, 3, 5, 1, false, false},   {EUCHRE_SKILL, 9, 2, 5, 1, false, false},
        {EUCHRE_SKILL, -1, 2, 5, 1, false, false},  {EUCHRE_SORT, 2, 2, 5, 2, false, false},
        {EUCHRE_SORT, 0, 2, 5, 0, false, false},    {EUCHRE_SORT, 7, 2, 5, 1, false, false},
        {EUCHRE_STICK_DEALER, 1, 2, 5, 1, true, false}, {EUCHRE_STICK_DEALER, 5, 2, 5, 1, false, false},
        {EUCHRE_LONE_LEAD, 1, 2, 5, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field.offset << " = " << c.value);
        // A fresh block per row keeps an earlier row's value from leaking in.
        u8 block[EUCHRE_SETTINGS_SIZE];
        InitEuchreSettings(block);
        SetEuchreSetting(block, c.field, c.value);
        const EuchreOptions options = ReadEuchreOptions(block);
        EXPECT_EQ(options.skill, c.skill);
        EXPECT_EQ(options.target, c.target);
        EXPECT_EQ(options.sortOrder, c.sort);
        EXPECT_EQ(options.stickTheDealer, c.stick);
        EXPECT_EQ(options.loneLeadFromDealerLeft, c.lone);
    }
}
