// A match at the Bridge table with every part of its furniture: the auction grid beside the bid
// box call by call, the play summary in the corner while the cards are played, a deal saved from
// the Bridge menu and dealt again, and the flow waiting on the characters' calls and remarks; pictures
// of each kept in <build>/review/.
#include "BridgeRoomTestSupport.h"

#include "games/bridge/table/BridgeSaveRestoreDialog.h"
#include "games/bridge/model/BridgeSavedHand.h"
#include "games/bridge/BridgeTestSupport.h"
#include "veklib/platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <vector>
#include <string>

namespace {

constexpr i32 kThreeNotrump = 3 + 5 * 2 + 4;

class BridgeTableMatch : public BridgeRoomTest {
protected:
    // Ticks until the human is to act.
    Turn Wait()
    {
        Turn turn = Turn::Timeout;
        for (int i = 0; i < 20000 && turn == Turn::Timeout; ++i) {
            if (Sheet() && Sheet()->IsOpen())
                turn = Turn::Sheet;
            else if (Box(false) && Box(false)->IsOpen())
                turn = Turn::Call;
            else if (bridgeGame->IsHumanCardAwaited() && !bridgeRoom->IsFlowPending())
                turn = Turn::Card;
            else
                Tick();
        }
        return turn;
    }

    // South's part of one deal up to its end-of-deal sheet: 3NT when legal at the first call,
    // then passes; the first legal card each time.
    void PlayDeal(bool pictures)
    {
        bool called = false;
        for (int guard = 0; guard < 200; ++guard) {
            const Turn turn = Wait();
            ASSERT_NE(turn, Turn::Timeout) << "state " << bridgeFlow->GetState();
            if (turn == Turn::Sheet)
                return;
            if (turn == Turn::Call) {
                BridgeAuctionDialog* live = Host().GetAuctionDialog(false, false);
                ASSERT_NE(live, nullptr);
                EXPECT_TRUE(live->IsOpen());
                EXPECT_EQ(live->GetX(), 191);
                EXPECT_EQ(live->GetY(), 137);
                ++callsSeen;
                if (pictures && !called) {
                    Tick();
                    EXPECT_TRUE(WriteFrame("bridge_match_auction_beside_box"));
                }
                BridgeCall bc;
                BridgeCallFromIndex(kThreeNotrump, bc);
                if (!called && Engine().GetCurrentAuction().IsCallLegal(bc))
                    ClickCall(false, kThreeNotrump);
                else
                    Key(13);
                Tick();
                called = true;
                continue;
            }
            BridgePlaySummaryDialog* summary = Host().GetPlaySummary(false);
            ASSERT_NE(summary, nullptr);
            EXPECT_TRUE(summary->IsOpen());
            EXPECT_EQ(summary->GetX(), 3);
            EXPECT_EQ(summary->GetY(), 3);
            if (!Host().GetAuctionDialog(false, false)->IsOpen())
                ++cardsWithoutGrid;
            if (pictures && !playPicture) {
                playPicture = true;
                Tick();
                EXPECT_TRUE(WriteFrame("bridge_match_play_summary"));
            }
            BridgeCardActor* card = FirstLegalCard();
            ASSERT_NE(card, nullptr);
            RightClickShownCard(card);
            Tick();
        }
        FAIL() << "the deal did not end";
    }

    void CloseSheet()
    {
        ASSERT_TRUE(Sheet() && Sheet()->IsOpen());
        Click(Sheet()->GetOkay());
        Tick();
        EXPECT_FALSE(Sheet()->IsOpen());
    }

    i32 callsSeen = 0;
    i32 cardsWithoutGrid = 0;
    bool playPicture = false;
};

TEST_F(BridgeTableMatch, GridSummarySavedHandAndTalk)
{
    MakeShell();
    EnterBridge();
    std::vector<i32> trace;
    bridgeFlow->m_pTrace = &trace;
    std::string path;
    ASSERT_TRUE(GetSavedHandPath(0, true, path));
    const std::filesystem::path folder = std::filesystem::path(ResolveWritePath(path.c_str())).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("bhand", 0) == 0)
            std::filesystem::remove(entry.path());

    // The first deal to its end, then kept under a name from the menu while its sheet is up.
    PlayDeal(true);
    ASSERT_TRUE(Sheet() && Sheet()->IsOpen());
    const u32 savedDeal = bridgeGame->m_uDealNumber;
    const std::string southCards = BridgeHandText(Engine().GetCurrentDeal().GetHand(BridgeSeat::South));
    bridgeRoom->DoMenuCommand(3111006, 0);
    ASSERT_NE(bridgeSaveRestoreDialog, nullptr);
    for (char c : std::string("First deal"))
        Key(static_cast<u8>(c));
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_match_save_hand"));
    Key(13);
    Tick();
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
    ASSERT_EQ(ListSavedHands().size(), 1u);
    EXPECT_EQ(ListSavedHands()[0].name, "First deal");

    // Chosen again while the sheet is still up: the sheet closes and the saved deal comes next.
    bridgeRoom->DoMenuCommand(3111007, 0);
    ASSERT_TRUE(bridgeSaveRestoreDialog && bridgeSaveRestoreDialog->IsOpen());
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_match_play_saved_hand"));
    const u16 dealsBefore = Engine().GetDealsRecorded();
    Key(13);
    Tick();
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
    EXPECT_FALSE(Sheet()->IsOpen());
    ASSERT_EQ(Wait(), Turn::Call);
    EXPECT_EQ(Engine().GetDealsRecorded(), dealsBefore + 1);
    EXPECT_EQ(bridgeGame->m_uDealNumber, savedDeal);
    EXPECT_EQ(BridgeHandText(Engine().GetCurrentDeal().GetHand(BridgeSeat::South)), southCards);

    // The saved deal and one more, each with the grid, the summary and the talk.
    PlayDeal(false);
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_match_sheet_after_saved_deal"));
    CloseSheet();
    PlayDeal(false);
    EXPECT_GT(callsSeen, 2);
    EXPECT_GT(cardsWithoutGrid, 0);
    // The flow stopped for each computer call's two words and for the remark on each deal.
    EXPECT_GT(std::count(trace.begin(), trace.end(), 17), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), 17), std::count(trace.begin(), trace.end(), 18));
    EXPECT_GE(std::count(trace.begin(), trace.end(), 41), 3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), 41), std::count(trace.begin(), trace.end(), 42));
    bridgeFlow->m_pTrace = nullptr;
    EXPECT_EQ(bridgeGame->GetComputerFallbacks(), 0);
}

}  // namespace
