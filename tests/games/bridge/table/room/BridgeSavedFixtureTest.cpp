// Bridge games saved by an earlier build (tests/data/saves/bridge: a rubber during its third deal
// and a four-deal match during its third deal) come back through the File menu's Restore with
// the same scores and dealer, a new deal dealt, and the four-deal match kept although the
// player's scoring option says rubber.
#include "BridgeRoomTestSupport.h"

#include "games/bridge/model/BridgeRubberSave.h"
#include "support/SavedFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace savedfixture;

constexpr const char* kSave = "brdg0.sav";

class BridgeSavedFixture : public BridgeRoomTest {
protected:
    // South passes throughout; the computers' deals are played out by their first legal cards.
    void PlayToThirdDeal()
    {
        for (int guard = 0; guard < 2000; ++guard) {
            const Turn turn = WaitForHuman();
            ASSERT_NE(turn, Turn::Timeout);
            if (turn == Turn::Call && Engine().GetCurrentRubber().GetDealsRecorded() >= 2)
                return;
            if (turn == Turn::Sheet)
                Click(Sheet()->GetOkay());
            else if (turn == Turn::Call)
                ClickCall(false, 0);
            else
                RightClickShownCard(FirstLegalCard());
            Tick();
        }
        FAIL() << "no third deal";
    }

    void Make(const char* folder, i32 scoring)
    {
        MakeShell(0, scoring);
        EnterBridge();
        PlayToThirdDeal();
        m_shell->SaveLoggedInPlayer();
        SaveAndKeep(m_folder, folder, kSave, "Bridge third deal");
    }

    void Restore(const char* folder, u8 type)
    {
        MakeShell(0, 0);
        Install(m_folder, folder, kSave);
        ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
        BridgeGameSettings bgs = ReadBridgeSettings();
        bgs.m_nScoring = 0;
        WriteBridgeSettings(bgs);
        EnterBridge();
        ASSERT_EQ(WaitForHuman(), Turn::Call);
        RestoreThroughDialog();
        ExpectRoomHoldsTheFixture(folder, kSave);
        ASSERT_EQ(WaitForHuman(), Turn::Call);
        EXPECT_EQ(Engine().GetCurrentRubberType(), type);
        EXPECT_GE(Engine().GetCurrentRubber().GetDealsRecorded(), 2);
        EXPECT_EQ(ReadBridgeSettings().m_nScoring, type == BridgeStateEngine::SIMPLIFIEDFOURDEAL ? 1 : 0);
        // The match plays on from there.
        ClickCall(false, 0);
        Tick();
        ASSERT_NE(WaitForHuman(), Turn::Timeout);
        EXPECT_EQ(Engine().GetCurrentRubberType(), type);
    }
};

// Makes the fixtures: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(BridgeSavedFixture, DISABLED_MakeFixture)
{
    Make("bridge/rubber", 0);
}

TEST_F(BridgeSavedFixture, DISABLED_MakeFixtureFourDeal)
{
    Make("bridge/fourdeal", 1);
}

TEST_F(BridgeSavedFixture, TheRubberRestores) { Restore("bridge/rubber", BridgeStateEngine::SIMPLIFIEDRUBBER); }

TEST_F(BridgeSavedFixture, TheFourDealMatchRestoresAndIsKept)
{
    Restore("bridge/fourdeal", BridgeStateEngine::SIMPLIFIEDFOURDEAL);
}

}  // namespace
