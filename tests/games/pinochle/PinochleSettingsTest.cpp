#include "games/pinochle/PinochleSettings.h"

#include "card/HeadlessTable.h"

#include <gtest/gtest.h>

#include <vector>

// The defaults, byte for byte: claims on, hand order 0, team auction, skill 2, no games.
TEST(PinochleSettings, DefaultBlockBytes)
{
    u8 block[PINOCHLE_SETTINGS_SIZE];
    InitPinochleSettings(block);
    const std::vector<u8> expected = {1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<u8>(block, block + PINOCHLE_SETTINGS_SIZE), expected);
    SetPinochleSetting(block, PIN_GAMES_WON, 0x01020304);
    EXPECT_EQ(block[16], 4);
    EXPECT_EQ(block[19], 1);
    EXPECT_EQ(GetPinochleSetting(block, PIN_GAMES_WON), 0x01020304);
}

// The rules read the logged-in player's block afresh; a damaged game type is the team auction.
TEST(PinochleSettings, RulesReadTheBlockAfresh)
{
    HeadlessTableContext context(PINOCHLE_GAME_ID, PINOCHLE_SETTINGS_SIZE);
    InitPinochleSettings(context.Settings());
    EXPECT_EQ(PinochleGameTypeSetting(), PGT_TEAMAUCTION);
    EXPECT_TRUE(PinochleClaimsAllowed());
    EXPECT_EQ(PinochleSkillSetting(), 2);
    struct Case {
        i32 stored;
        int read;
    };
    for (const Case& c : {Case{5, 5}, Case{2, 2}, Case{0, 1}, Case{6, 1}, Case{-3, 1}}) {
        SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, c.stored);
        EXPECT_EQ(PinochleGameTypeSetting(), c.read) << c.stored;
    }
    SetPinochleSetting(context.Settings(), PIN_HAND_ORDER, 1);
    SetPinochleSetting(context.Settings(), PIN_ALLOW_CLAIM, 0);
    EXPECT_EQ(PinochleHandOrderSetting(), 1);
    EXPECT_FALSE(PinochleClaimsAllowed());
}
