// The play summary in the table's top left corner: contract, double, declarer and the tricks of
// each side as a table of auctions and plays, the debug line's rule, and a review picture.
#include "BridgeRoomTestSupport.h"
#include "BridgeTableDialogsTestSupport.h"

#include "base/MessageTexts.h"
#include "games/bridge/table/BridgeAuctionDialog.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Plays scripted auctions and cards on a game's engine, then compares what the summary dialog
// shows with expected texts and with trick counts taken from the same engine. This helper lays out
// and builds the dialog but hands it back closed, so each test chooses its own order of Update and
// Open. Update refreshes the texts from the game, while Open settles whether the debug line is
// visible. In both tests the game is declared before the summary and so is destroyed after it.
std::unique_ptr<BridgePlaySummaryDialog> MakeSummary(BridgeGame& game)
{
    auto summary = std::make_unique<BridgePlaySummaryDialog>(game, false);
    summary->MoveTo(3, 3);
    summary->SetBackgroundView(BRIDGE_VIEW_PLAY_SUMMARY, 0);
    summary->Build();
    // The qualified name calls the base class's Close directly, bypassing any override in the
    // dialog.
    summary->vekPlane::Close();
    return summary;
}

struct SummaryCase {
    char dealer;
    const char* calls;
    int cards;            // played after the auction
    std::string contract; // the contract text
    i32 mark;             // the suit mark's view, -1 hidden
    std::string doubled;  // the double text before the declarer's name
    i32 declarer;         // text of the declarer's seat
};

class BridgePlaySummary : public BridgeRoomTest {};

TEST_F(BridgePlaySummary, ContractDoubleDeclarerAndTricksBySide)
{
    MakeShell();
    const std::string nt = GetText(3111043);
    // Calls run clockwise from the dealer: with East dealing, "P 6NT X P P P" has East pass, South
    // bid and West double, so South declares and text 67 is expected. Five spaces stand in the
    // double text's place when the contract is undoubled.
    const SummaryCase cases[] = {
        {'N', "3NT P P P", 0, "3" + nt, -1, "     ", 65},
        {'S', "4H X P P P", 9, "4", 3100007, GetText(3111045), 67},
        {'E', "2C X XX P P P", 17, "2", 3100005, GetText(3111044), 66},
        {'W', "1S P P P", 26, "1", 3100008, "     ", 68},
        {'N', "P 7D P P P", 52, "7", 3100006, "     ", 66},
        {'E', "P 6NT X P P P", 31, "6" + nt, -1, GetText(3111045), 67},
    };
    for (const SummaryCase& sc : cases) {
        SCOPED_TRACE(sc.calls);
        BridgeGame game;
        StartEngineAuction(game.bse, SeatNamed(sc.dealer));
        MakeEngineCalls(game.bse, sc.calls);
        PlayEngineCards(game.bse, sc.cards);
        auto summary = MakeSummary(game);
        summary->Update();
        summary->Open();
        EXPECT_EQ(std::string(summary->GetContractText()->GetText()), sc.contract);
        EXPECT_EQ(summary->GetSuitMark()->IsVisible(), sc.mark >= 0);
        // A mark of -1 means hidden and names no view, so there is none to compare.
        if (sc.mark >= 0) {
            EXPECT_EQ(summary->GetSuitMark()->GetView(), sc.mark);
        }
        EXPECT_EQ(std::string(summary->GetDoubleText()->GetText()), sc.doubled + GetText(sc.declarer));
        // The declaring column counts the declarer's partnership, the other the defenders.
        const BridgePlay& bp = game.bse.GetCurrentPlay();
        const BridgeSeat& declarer = game.bse.GetCurrentAuction().GetDeclarer();
        const i32 ours = bp.CountTricksWon(declarer) + bp.CountTricksWon(declarer.GetPartnerSeat());
        // Integer division drops the trick in progress: 31 cards make 7 complete tricks, and the 3
        // cards left over count for neither side.
        const i32 completed = sc.cards / 4;
        EXPECT_EQ(std::string(summary->GetDeclaringTricks()->GetText()), std::to_string(ours));
        EXPECT_EQ(std::string(summary->GetDefendingTricks()->GetText()), std::to_string(completed - ours));
        EXPECT_TRUE(summary->GetDeclaringTricks()->IsVisible());
        EXPECT_TRUE(summary->GetDeclaringLabel()->IsVisible());
        EXPECT_FALSE(summary->GetDebugLine()->IsVisible());
    }
}

TEST_F(BridgePlaySummary, DebugLineShowsOnlyFromTheNextOpen)
{
    MakeShell();
    BridgeGame game;
    StartEngineAuction(game.bse, BridgeSeat::South, 4242);
    MakeEngineCalls(game.bse, "1NT P P P");
    PlayEngineCards(game.bse, 0);
    game.m_uDealNumber = 4242;
    auto summary = MakeSummary(game);
    summary->Open();
    summary->Update();
    game.m_bShowDebugInfo = 1;
    // The flag was set while the summary was open, so this refresh writes the line's text but
    // leaves it hidden.
    summary->Update();
    EXPECT_FALSE(summary->GetDebugLine()->IsVisible());
    EXPECT_STREQ(summary->GetDebugLine()->GetText(), "Debug: [4242]");
    summary->Open();
    EXPECT_TRUE(summary->GetDebugLine()->IsVisible());
    game.m_bShowDebugInfo = 0;
    // The rule holds in the other direction too: clearing the flag does not hide a line already
    // showing.
    summary->Update();
    EXPECT_TRUE(summary->GetDebugLine()->IsVisible());
}

}  // namespace
