/*
 * Checks how a requested strength becomes a computer player, and how the state engine behaves when
 * no deal is ever played. The first test asks the factory for values inside and outside the range
 * and compares the resulting strength and the number of assertions. The second drives one engine
 * per rubber type through twelve deals, feeding it passes from a stub player and advancing between
 * choices. Both collect assertions in a BridgeAssertLog, so an unexpected report fails them too.
 */
#include "games/bridge/BridgeTestSupport.h"
#include "games/bridge/ai/BridgeComputerPlayer.h"
#include "games/bridge/model/BridgeRandom.h"
#include "games/bridge/table/BridgeStateEngine.h"

#include <gtest/gtest.h>

namespace {

// A seat that passes every call; it never reaches the play.
class PassingPlayer : public BridgeComputerPlayer {
public:
    PassingPlayer() : BridgeComputerPlayer(3) {}
    BridgeCall ChooseCall(const BridgeHand&, const BridgeAuction&, const BridgeRubber&, BridgeComputerPlayer&) override
    {
        return BridgeCall(BridgeCall::Pass);
    }
    BridgeCard ChooseOpeningLead(const BridgeHand&, const BridgeAuction&, const BridgeRubber&,
                                 BridgeComputerPlayer&) override
    {
        return BridgeCard();
    }
    BridgeCard ChooseCardPlay(const BridgePlay&, const BridgeAuction&, const BridgeRubber&, BridgeComputerPlayer&) override
    {
        return BridgeCard();
    }
};

TEST(BridgeComputerPlayer, StrengthIsOneToThree)
{
    constexpr i32 BEGINNER = BridgePlayerAIStrength::BEGINNER;
    constexpr i32 INTERMEDIATE = BridgePlayerAIStrength::INTERMEDIATE;
    constexpr i32 ADVANCED = BridgePlayerAIStrength::ADVANCED;
    BridgeAssertLog log;
    // Too high and too low are treated differently: 4 falls back to BEGINNER and reports one
    // assertion, while 0 and -5 fall back to the same strength silently.
    const struct {
        i32 asked;
        i32 got;
        bool reported;
    } kCases[] = {{1, BEGINNER, false}, {2, INTERMEDIATE, false}, {3, ADVANCED, false},
                  {4, BEGINNER, true},  {0, BEGINNER, false},     {-5, BEGINNER, false}};
    for (const auto& c : kCases) {
        EXPECT_EQ(MakeBridgeComputerPlayer(c.asked)->GetStrength(), c.got) << c.asked;
        // Take() has to empty the log as well as return it, since the case after 4 expects no
        // entries.
        EXPECT_EQ(log.Take().size(), c.reported ? 1u : 0u) << c.asked;
    }
}

// Four passing seats at the engine: every deal is passed out, the rubber's deal number moves on and
// the four-deal rubber's stays, and the deal generator moves by the shuffles alone.
TEST(BridgeComputerPlayer, FourPassingSeatsPassEveryDealOut)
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
        const u64 start = BridgeRandDrawCount();
        for (int deal = 1; deal <= 12; ++deal) {
            EXPECT_EQ(bse.GetCurrentRubber().GetCurrentDealNumber(), fourDeal ? 1 : deal);
            bse.Advance();
            // Only the draws made inside DealChoose are added up, so a draw during the bidding or
            // an Advance() would make the total since start larger than shuffles.
            const u64 before = BridgeRandDrawCount();
            bse.DealChoose(static_cast<u32>(1000 + deal));
            shuffles += BridgeRandDrawCount() - before;
            bse.Advance();
            bse.Advance();
            while (bse.GetCurrentState() == BridgeState::AuctionCallChoose) {
                const BridgeAuction& auction = bse.GetCurrentAuction();
                std::unique_ptr<BridgeComputerPlayer> player = std::make_unique<PassingPlayer>();
                bse.AuctionCallChoose(player->ChooseCall(bse.GetCurrentDeal().GetHand(auction.GetCurrentCallSeat()),
                                                         auction, bse.GetCurrentRubber(), *player));
                bse.Advance();
            }
            ASSERT_EQ(bse.GetCurrentState(), BridgeState::AuctionPassedOut);
            // Leaves the engine at DealBegin, where the next pass of the loop starts.
            EXPECT_EQ(bse.Advance(), BridgeState::DealBegin);
        }
        EXPECT_EQ(BridgeRandDrawCount() - start, shuffles);
        EXPECT_EQ(bse.GetPlaysRecorded(), 0);
        EXPECT_EQ(bse.GetCurrentRubber().GetScoreCount(), 0);
    }
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
