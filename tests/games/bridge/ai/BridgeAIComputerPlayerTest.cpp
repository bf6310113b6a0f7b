// The computer seat behind the table's interface: the system's calls, leads and cards.
#include "games/bridge/BridgeAuctionTestSupport.h"
#include "games/bridge/BridgeTestSupport.h"

#include "games/bridge/ai/BridgeAIComputerPlayer.h"
#include "games/bridge/bidding/BridgeAISAYC.h"

namespace {

TEST(BridgeAIComputerPlayer, BidsAndLeadsByTheSystem)
{
    BridgeAssertLog log;
    BridgeRubber rubber;
    rubber.Start(BridgeSeat::North);
    BridgeAIComputerPlayer player(BridgePlayerAIStrength::ADVANCED);
    BridgeSAYCPlayerAI system{BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED)};
    const BridgeHand notrump = BridgeHandOf("KS QS 2S 7H 6H 4H 3H 2H AD KD 2D KC 2C");
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    EXPECT_TRUE(player.ChooseCall(notrump, auction, rubber, player) == Call("1NT"));
    MakeCalls(auction, "P");
    EXPECT_TRUE(player.ChooseCall(notrump, auction, rubber, player) == Call("1NT"));
    // Over the opponent's 1C the same 15 points, balanced with a club stopper, overcall 1NT.
    MakeCalls(auction, "1C");
    EXPECT_TRUE(player.ChooseCall(notrump, auction, rubber, player) == Call("1NT"));
    EXPECT_TRUE(player.ChooseOpeningLead(notrump, auction, rubber, player) ==
                system.ChooseOpeningLead(notrump, auction, rubber, system));
    EXPECT_EQ(player.GetStrength(), BridgePlayerAIStrength::ADVANCED);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
