// The score sheet refreshed as a table (blank before a rubber, zeros before its first deal, the
// four-deal layout), its closing resuming the game once per opening, and the settings page's
// answers: the hand order relaid at once, the new-game notice of the locked help entries.
#include "BridgeRoomTestSupport.h"

#include "card/GameSettingsHelpText.h"
#include "veklib/vekText.h"

#include <gtest/gtest.h>

namespace {

class BridgeRoomSheet : public BridgeRoomTest {};

TEST_F(BridgeRoomSheet, RefreshesAsATableAndResumesOnce)
{
    MakeShell();
    EnterBridge();
    BridgeGame game;
    game.Init();
    i32 resumed = 0;
    BridgeRubberScoreDialog sheet(game, false, [&] { ++resumed; });
    sheet.MoveTo(151, 36);
    sheet.SetBackgroundView(BRIDGE_VIEW_SCORE_SHEET, 0);
    sheet.Build();
    sheet.vekPlane::Close();
    // Before any rubber: blank values, the fixed labels, row 10 hidden.
    sheet.Refresh();
    sheet.Open(true);
    for (i32 row = 0; row < BRIDGE_SHEET_ROWS; ++row)
        EXPECT_STREQ(sheet.GetValue(0, row)->GetText(), "") << row;
    EXPECT_STREQ(sheet.GetLabel(9)->GetText(), GetText(3111064));
    EXPECT_FALSE(sheet.GetLabel(10)->IsVisible());
    EXPECT_FALSE(sheet.GetStamp()->IsVisible());
    sheet.Close();
    sheet.Close();
    EXPECT_EQ(resumed, 1);
    // A four-deal rubber before its first deal: zeros, the deal rows empty, the total in row 10.
    game.bse.Initialize();
    game.bse.Advance();
    game.bse.MatchChooseSimplifiedFourDeal(&BridgeSeat::North);
    game.bse.Advance();
    sheet.Refresh();
    sheet.Open(false);
    EXPECT_STREQ(sheet.GetValue(0, 0)->GetText(), "0");
    EXPECT_STREQ(sheet.GetValue(1, 10)->GetText(), "0");
    EXPECT_STREQ(sheet.GetValue(0, 6)->GetText(), "");
    EXPECT_STREQ(sheet.GetLabel(6)->GetText(), GetText(3111065));
    EXPECT_STREQ(sheet.GetLabel(10)->GetText(), GetText(3111064));
    EXPECT_TRUE(sheet.GetLabel(10)->IsVisible());
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_score_sheet_four_deal_start"));
    sheet.Close();
    EXPECT_EQ(resumed, 1);
}

TEST_F(BridgeRoomSheet, HandOrderRelaidAndLockedHelp)
{
    MakeShell();
    EnterBridge();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    // Before any call from the bid box the deal is out: scoring and who plays are locked.
    EXPECT_TRUE(bridgeGame->m_bDealLaidOut);
    for (i32 entry = 0; entry < 11; ++entry)
        EXPECT_EQ(BridgeSettingsHelpText::NeedsNewGame(entry), entry == 0 || entry == 1 || (entry >= 4 && entry <= 6))
            << entry;
    EXPECT_FALSE(BridgeSettingsHelpText::NeedsNewGame(-1));
    char text[256] = "help";
    EXPECT_EQ(GameSettingsHelpText::AddNewGameNotice(true, false, text, sizeof text), 65);
    EXPECT_EQ(GameSettingsHelpText::AddNewGameNotice(false, false, text, sizeof text), 35);
    // The hand order applies at once, the box opened again for the same call.
    BridgeHandList& hand = bridgeDisplay->GetHandList(0);
    const BridgeCardActor* first = hand.m_cards.front();
    const i32 x = first->GetX();
    BridgeGameSettings bgs = ReadBridgeSettings();
    bgs.m_bReverseHandOrder = 1;
    WriteBridgeSettings(bgs);
    bridgeRoom->ReconsiderTurn();
    EXPECT_NE(first->GetX(), x);
    EXPECT_FALSE(Box()->IsOpen());
    ASSERT_EQ(WaitForHuman(), Turn::Call);
}

}  // namespace
