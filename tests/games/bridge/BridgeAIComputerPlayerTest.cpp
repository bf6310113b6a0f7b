// The computer seat behind the table's interface: the system's calls, the stand-in's lead.
#include "BridgeAuctionTestSupport.h"
#include "BridgeTestSupport.h"

#include "games/bridge/BridgeAIComputerPlayer.h"
#include "games/bridge/BridgeStandInPlayer.h"

namespace {

TEST(BridgeAIComputerPlayer, BidsByTheSystemAndLeadsAsTheStandIn)
{
    BridgeAssertLog log;
    BridgeRubber rubber;
    rubber.Start(BridgeSeat::North);
    BridgeAIComputerPlayer player(BridgePlayerAIStrength::ADVANCED);
    BridgeStandInPlayer standIn(BridgePlayerAIStrength::ADVANCED);
    // Fifteen high-card points (5 in spades, 7 in diamonds, 3 in clubs) in a 3-5-3-2 shape: a
    // balanced hand in the 1NT range.
    const BridgeHand notrump = BridgeHandOf("KS QS 2S 7H 6H 4H 3H 2H AD KD 2D KC 2C");
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    EXPECT_TRUE(player.ChooseCall(notrump, auction, rubber, player) == Call("1NT"));
    MakeCalls(auction, "P");
    EXPECT_TRUE(player.ChooseCall(notrump, auction, rubber, player) == Call("1NT"));
    // North has passed and East now opens 1C, so the same hand is judged in South's seat, against
    // an opponent's bid.
    MakeCalls(auction, "1C");
    EXPECT_TRUE(player.ChooseCall(notrump, auction, rubber, player) == Call("P"));
    // Both get the same hand, auction and rubber, each passing itself as the last argument, so the
    // leads must match.
    EXPECT_TRUE(player.ChooseOpeningLead(notrump, auction, rubber, player) ==
                standIn.ChooseOpeningLead(notrump, auction, rubber, standIn));
    EXPECT_EQ(player.GetStrength(), BridgePlayerAIStrength::ADVANCED);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
