// The score sheet refreshed as a table (blank before a rubber, zeros before its first deal, the
// four-deal layout), its closing resuming the game once per opening, and the settings page's
// answers: the hand order relaid at once, the new-game notice of the locked help entries.
#include "BridgeRoomTestSupport.h"

#include "card/GameSettingsHelpText.h"
#include "games/bridge/model/BridgeRubberSave.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class BridgeRoomSheet : public BridgeRoomTest {};

const char* const kTopCards = "AS KS QS JS AH KH QH AD KD QD AC KC QC";
const char* const kLowCards = "10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C 8C";
bool g_southTop = true;
std::string ReadLaydown(const char* key)
{
    const std::string k = key;
    if (k == "BridgeSouthHand")
        return g_southTop ? kTopCards : kLowCards;
    if (k == "BridgeWestHand")
        return g_southTop ? kLowCards : kTopCards;
    if (k == "BridgeNorthHand")
        return "7S 6S 5S 8H 7H 6H 8D 7D 6D 7C 6C 5C 4C";
    if (k == "BridgeEastHand")
        return "4S 3S 2S 5H 4H 3H 2H 5D 4D 3D 2D 3C 2C";
    return {};
}

// One deal on the engine: thirteen top cards for South (or for West), South declares 3NT, every
// other call a pass, every card the first legal one.
void PlayLaydownDeal(BridgeGame& game, bool southTop)
{
    BridgeStateEngine& bse = game.bse;
    while (!bse.IsDealChoose())
        bse.Advance();
    bse.DealChoose(1);
    g_southTop = southTop;
    SetBridgePresetReader(ReadLaydown);
    game.ApplyPresetsAndLogSummary();
    SetBridgePresetReader(nullptr);
    bool southCalled = false;
    for (int guard = 0; guard < 500; ++guard) {
        const BridgeState& state = bse.GetCurrentState();
        if (state == BridgeState::AuctionCallChoose) {
            const bool south = bse.GetCurrentAuction().GetCurrentCallSeat() == BridgeSeat::South;
            bse.AuctionCallChoose(south && !southCalled
                                      ? BridgeCall(BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination))
                                      : BridgeCall(BridgeCall::Pass));
            southCalled = southCalled || south;
        } else if (bse.IsCallOrCardChoose()) {
            const BridgePlay& bp = bse.GetCurrentPlay();
            const BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
            for (i16 i = 1; i <= bh.CountUnplayedCards(); ++i)
                if (bp.IsCardPlayLegal(bh.GetUnplayedCard(i))) {
                    bse.PlayCardChoose(bh.GetUnplayedCard(i));
                    break;
                }
        } else if (state == BridgeState::DealEnd) {
            bse.Advance();
            return;
        } else {
            bse.Advance();
        }
    }
    ADD_FAILURE() << "the deal did not end";
}

// A four-deal rubber restored after three deals, East-West 100 below the line and overLine above
// it, South dealing the fourth.
void RestoreThreeDeals(BridgeGame& game, i32 overLine)
{
    BridgeRubberSave save;
    save.m_nNextDealer = 16 + 2;
    for (int s = 0; s < 2; ++s) {
        save.m_nGame1[s] = save.m_nGame2[s] = save.m_nGame3[s] = 0;
        save.m_nPreviousOverLine[s] = save.m_nLastHandOvertrick[s] = save.m_nLastHandUndertrick[s] = 0;
        save.m_nLastHandHonors[s] = save.m_nLastHandDouble[s] = save.m_nLastHandSlam[s] = 0;
    }
    save.m_nGame1[1] = 100;
    save.m_nPreviousOverLine[1] = overLine;
    ASSERT_FALSE(save.IsImpossible());
    game.bse.RestoreRubber(save);
    game.bse.Advance();
}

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

TEST_F(BridgeRoomSheet, RowFourAndTheResultOfAFourDealRubber)
{
    MakeShell();
    EnterBridge();
    BridgeGame game;
    game.Init();
    BridgeRubberScoreDialog sheet(game, false, [] {});
    sheet.MoveTo(151, 36);
    sheet.SetBackgroundView(BRIDGE_VIEW_SCORE_SHEET, 0);
    sheet.Build();
    sheet.vekPlane::Close();
    const BridgeSide& ns = BridgeSide::NorthSouth;
    const BridgeSide& ew = BridgeSide::EastWest;
    // South makes all thirteen tricks in the fourth deal: overtricks in row 4, We won.
    RestoreThreeDeals(game, 0);
    PlayLaydownDeal(game, true);
    const BridgeRubber& br = game.bse.GetCurrentRubber();
    ASSERT_TRUE(br.IsRubberFinished());
    sheet.Refresh();
    EXPECT_STREQ(sheet.GetLabel(4)->GetText(), GetText(3111067));
    EXPECT_STREQ(sheet.GetValue(0, 4)->GetText(), std::to_string(br.GetDealOvertrickScore(4, ns)).c_str());
    EXPECT_STREQ(sheet.GetTitleText()->GetText(), GetText(3111072));
    EXPECT_TRUE(sheet.IsStampShown());
    EXPECT_STREQ(sheet.GetLabel(9)->GetText(), GetText(3111071));
    const i32 ours = br.GetTotalScore(ns);
    const i32 theirs = br.GetTotalScore(ew);
    ASSERT_GT(ours, theirs);
    // The same deal against an East-West that held the difference more: equal totals, no winner.
    RestoreThreeDeals(game, ours - theirs);
    PlayLaydownDeal(game, true);
    ASSERT_TRUE(game.bse.GetCurrentRubber().IsRubberFinished());
    ASSERT_EQ(game.bse.GetCurrentRubber().GetTotalScore(ns), game.bse.GetCurrentRubber().GetTotalScore(ew));
    sheet.Refresh();
    sheet.Open(false);
    EXPECT_STREQ(sheet.GetTitleText()->GetText(), GetText(3111074));
    EXPECT_FALSE(sheet.IsStampShown());
    EXPECT_FALSE(sheet.GetStamp()->IsVisible());
    sheet.Close();
    // West holds the top cards against South's 3NT: undertricks in row 4, even beside overtricks of 0.
    RestoreThreeDeals(game, 0);
    PlayLaydownDeal(game, false);
    const BridgeRubber& down = game.bse.GetCurrentRubber();
    sheet.Refresh();
    EXPECT_STREQ(sheet.GetLabel(4)->GetText(), GetText(3111066));
    EXPECT_STREQ(sheet.GetValue(1, 4)->GetText(), std::to_string(down.GetDealUndertrickScore(4, ew)).c_str());
    EXPECT_GT(down.GetDealUndertrickScore(4, ew), 0);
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
    // The page's help pane shows the notice for them although the game could still be discarded.
    {
        SettingsDialog dialog;
        bridgeRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 0);
        auto* help = dynamic_cast<BridgeSettingsHelpText*>(dialog.GetText(100 * 100 + 51));
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(bridgeRoom->CanDiscardGame());
        for (i32 entry = 0; entry < 11; ++entry)
            EXPECT_EQ(help->IsRowLocked(entry), entry == 0 || entry == 1 || (entry >= 4 && entry <= 6)) << entry;
    }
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

TEST_F(BridgeRoomSheet, AScoringChangeAsksOnlyOnceADealIsOut)
{
    MakeShell();
    EnterBridge();
    auto page = [] {
        auto dialog = std::make_unique<SettingsDialog>();
        bridgeRoom->BuildSettingsPage(nullptr, nullptr, dialog.get(), 0);
        return dialog;
    };
    auto review = [this] {
        bridgeRoom->EndGame();
        BridgeRubberScoreDialog* sheet = Host().GetScoreSheet(true, false);
        EXPECT_TRUE(sheet && sheet->IsOpen());
        return sheet;
    };
    // Nothing dealt yet: no question.
    ASSERT_FALSE(bridgeGame->m_bDealLaidOut);
    std::unique_ptr<SettingsDialog> dialog = page();
    EXPECT_EQ(dialog->GetSettingsRadioSelection(1), 0);
    dialog->SetSettingsRadioSelection(1, 1);
    EXPECT_FALSE(bridgeRoom->SettingsRequireNewGame(dialog.get(), 0));
    // The deal laid out: the scoring and who plays ask, the skill does not.
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    ASSERT_EQ(Engine().GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDRUBBER);
    dialog = page();
    EXPECT_FALSE(bridgeRoom->SettingsRequireNewGame(dialog.get(), 0));
    dialog->SetSettingsRadioSelection(3, 0);
    EXPECT_FALSE(bridgeRoom->SettingsRequireNewGame(dialog.get(), 0));
    dialog->SetSettingsRadioSelection(4, 2);
    EXPECT_TRUE(bridgeRoom->SettingsRequireNewGame(dialog.get(), 0));
    dialog->SetSettingsRadioSelection(4, 0);
    dialog->SetSettingsRadioSelection(1, 1);
    EXPECT_TRUE(bridgeRoom->SettingsRequireNewGame(dialog.get(), 0));
    // Applied without a new game while no call came from the bid box: the next dispatch starts
    // a four-deal rubber, whose sheet counts deals 1 to 4 and the total in row 10.
    BridgeRubberScoreDialog* sheet = review();
    EXPECT_STREQ(sheet->GetLabel(6)->GetText(), GetText(3111061));
    EXPECT_FALSE(sheet->GetLabel(10)->IsVisible());
    sheet->Close();
    bridgeRoom->ApplySettingsPage(dialog.get(), 0);
    EXPECT_EQ(ReadBridgeSettings().m_nScoring, 1);
    EXPECT_EQ(ReadBridgeSettings().m_nComputerSkill, 1);
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    EXPECT_EQ(Engine().GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDFOURDEAL);
    sheet = review();
    EXPECT_STREQ(sheet->GetLabel(6)->GetText(), GetText(3111065));
    EXPECT_STREQ(sheet->GetLabel(10)->GetText(), GetText(3111064));
    EXPECT_TRUE(sheet->GetLabel(10)->IsVisible());
    EXPECT_STREQ(sheet->GetValue(0, 10)->GetText(), "0");
    sheet->Close();
    // After a call from the bid box the change waits for a new game.
    ClickCall(false, 0);
    Tick();
    dialog = page();
    dialog->SetSettingsRadioSelection(1, 0);
    bridgeRoom->ApplySettingsPage(dialog.get(), 0);
    ASSERT_NE(WaitForHuman(), Turn::Timeout);
    EXPECT_EQ(Engine().GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDFOURDEAL);
}

}  // namespace
