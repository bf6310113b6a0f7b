#include "BridgeTestSupport.h"
#include "games/bridge/BridgeRandom.h"
#include "games/bridge/BridgeStandInPlayer.h"
#include "games/bridge/BridgeStateEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(BridgeComputerPlayer, StrengthIsOneToThree)
{
    constexpr i32 BEGINNER = BridgePlayerAIStrength::BEGINNER;
    constexpr i32 INTERMEDIATE = BridgePlayerAIStrength::INTERMEDIATE;
    constexpr i32 ADVANCED = BridgePlayerAIStrength::ADVANCED;
    BridgeAssertLog log;
    // Values outside 1 to 3 fall back to BEGINNER, but only the one above the range is reported; 0
    // and -5 fall back silently.
    const struct {
        i32 asked;
        i32 got;
        bool reported;
    } kCases[] = {{1, BEGINNER, false}, {2, INTERMEDIATE, false}, {3, ADVANCED, false},
                  {4, BEGINNER, true},  {0, BEGINNER, false},     {-5, BEGINNER, false}};
    for (const auto& c : kCases) {
        EXPECT_EQ(MakeBridgeComputerPlayer(c.asked)->GetStrength(), c.got) << c.asked;
        // Take has to empty the log as well as return it, or the report for 4 would be counted
        // again for 0.
        EXPECT_EQ(log.Take().size(), c.reported ? 1u : 0u) << c.asked;
    }
}

// The stand-in passes, leads the first card in display order (diamonds, clubs, hearts, spades,
// each from the Two) and follows with the first card the rules allow; it draws nothing.
TEST(BridgeComputerPlayer, StandInPassesAndPlaysTheFirstLegalCard)
{
    BridgeAssertLog log;
    BridgeStandInPlayer player(2);
    const BridgeHand north = BridgeHandOf("AS KS 2S AH 7H 3H 9D 4D KC QC 8C 5C 2C");
    const BridgeHand east = BridgeHandOf("QS JS 10S KH QH 2H AD KD QD JD AC 3C 4C");
    const BridgeHand south = BridgeHandOf("9S 8S 7S 6S JH 10H 9H 10D 8D 7D JC 10C 9C");
    const BridgeHand west = BridgeHandOf("5S 4S 3S 8H 6H 5H 4H 6D 5D 3D 2D 7C 6C");
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    auction.MakeCall(BridgeCall(BridgeBid(BridgeBid::OneOddTrick, BridgeBid::SpadesDenomination)));
    BridgeRubber rubber;
    rubber.Start(BridgeSeat::North);
    const u64 draws = BridgeRandDrawCount();
    EXPECT_EQ(player.ChooseCall(east, auction, rubber, player), BridgeCall(BridgeCall::Pass));
    // East's diamonds are A K Q J, so the jack is first in display order; South's 10 8 7 give the
    // seven.
    EXPECT_EQ(player.ChooseOpeningLead(east, auction, rubber, player), BridgeCards("JD")[0]);
    EXPECT_EQ(player.ChooseOpeningLead(south, auction, rubber, player), BridgeCards("7D")[0]);

    BridgePlay play;
    play.Reset();
    play.SetHand(BridgeSeat::North, north);
    play.SetHand(BridgeSeat::East, east);
    play.SetHand(BridgeSeat::South, south);
    play.SetHand(BridgeSeat::West, west);
    play.Start(BridgeSeat::East, BridgeBid::SpadesDenomination);
    // A heart is led here, not the player's own choice. Every other hand also holds diamonds,
    // which come earlier in display order, so a player that ignored the duty to follow suit would
    // show a diamond: South the 7D instead of the 9H.
    play.PlayCard(BridgeCards("2H")[0]);
    EXPECT_EQ(player.ChooseCardPlay(play, auction, rubber, player), BridgeCards("9H")[0]);  // follows suit
    play.PlayCard(BridgeCards("9H")[0]);
    EXPECT_EQ(player.ChooseCardPlay(play, auction, rubber, player), BridgeCards("4H")[0]);
    play.PlayCard(BridgeCards("4H")[0]);
    EXPECT_EQ(player.ChooseCardPlay(play, auction, rubber, player), BridgeCards("3H")[0]);
    EXPECT_EQ(BridgeRandDrawCount(), draws);
    EXPECT_TRUE(log.Take().empty());
}

// Four stand-ins at the engine: every deal is passed out, the rubber's deal number moves on and
// the four-deal rubber's stays, and the deal generator moves by the shuffles alone.
TEST(BridgeComputerPlayer, FourStandInsPassEveryDealOut)
{
    BridgeAssertLog log;
    for (const bool fourDeal : {false, true}) {
        BridgeStateEngine bse;
        bse.Initialize();
        bse.Advance();
        if (fourDeal)
            bse.MatchChooseSimplifiedFourDeal(&BridgeSeat::East);
        else
            bse.MatchChooseSimplifiedRubber(&BridgeSeat::East);
        bse.Advance();
        u64 shuffles = 0;
        // The counter runs on from earlier draws, so only differences from this reading are
        // compared.
        const u64 start = BridgeRandDrawCount();
        for (int deal = 1; deal <= 12; ++deal) {
            EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealNumber(), fourDeal ? 1 : deal);
            bse.Advance();
            const u64 before = BridgeRandDrawCount();
            // Each deal gets its own number, 1001 to 1012. The readings on both sides of this call
            // add just its draws to shuffles.
            bse.DealChoose(static_cast<u32>(1000 + deal));
            shuffles += BridgeRandDrawCount() - before;
            bse.Advance();
            bse.Advance();
            // The state is read again after each Advance, so the loop ends by itself once the
            // engine stops asking for calls.
            while (bse.GetCurrentState() == BridgeState::AuctionCallChoose) {
                const BridgeAuction& auction = bse.GetCurrentAuction();
                // A new player for each call, used through the base class, so nothing can carry
                // over from one call to the next.
                std::unique_ptr<BridgeComputerPlayer> player = std::make_unique<BridgeStandInPlayer>(3);
                bse.AuctionCallChoose(player->ChooseCall(bse.GetCurrentDeal().GetHand(auction.GetCurrentCallSeat()),
                                                         auction, bse.GetCurrentRubber(), *player));
                bse.Advance();
            }
            // Fatal, because the following Advance leads to the next deal only from a passed-out
            // auction.
            ASSERT_EQ(bse.GetCurrentState(), BridgeState::AuctionPassedOut);
            EXPECT_EQ(bse.Advance(), BridgeState::DealBegin);
        }
        // Equal totals mean that neither the bidding nor any Advance within the loop drew a
        // number.
        EXPECT_EQ(BridgeRandDrawCount() - start, shuffles);
        EXPECT_EQ(bse.GetPlaysRecorded(), 0);
        EXPECT_EQ(bse.GetCurrentRubber().GetScoreCount(), 0);
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
