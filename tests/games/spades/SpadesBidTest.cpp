// The computer player's bid: nil and blind nil, the trick count, rounding and the last bidder.
#include "SpadesTestSupport.h"

#include <set>

namespace {

class SpadesBid : public SpadesTable {
public:
    // South bids; West dealt, so South bids last with the bids given for the others
    // (-1 leaves a seat to bid after South: then North dealt and South bids after it).
    int Bid(const char* hand, int west, int north, int east, int skill = 3)
    {
        StartHand(1);
        SetHand(0, hand);
        R().players[1].bid = static_cast<i8>(west);
        R().players[2].bid = static_cast<i8>(north);
        R().players[3].bid = static_cast<i8>(east);
        for (int seat = 1; seat < 4; ++seat)
            R().players[seat].blind = R().players[seat].bid == -1;
        return ai.ChooseBid(0, skill);
    }
};

// Three side aces and Q432 of spades count 3.0 + 0.9; seven clubs with the ace and king, the
// ace of diamonds and four low spades count 2.5 + 1.0.
const char* const kCountsThreePointNine = "AC 3C 2C AD 3D 2D AH 3H 2H QS 4S 3S 2S";
const char* const kCountsThreePointFive = "AC KC 7C 6C 5C 4C 3C AD 2D 5S 4S 3S 2S";

} // namespace

TEST_F(SpadesBid, TheLastBidderKeepsTheTableTotalInReach)
{
    // Partner 4, opponents 3 and 3: 3.9 rounds to 4, the table would make 14 and 10 + 3.9 - 13
    // is above 0.6, so 13 - 10.
    EXPECT_EQ(Bid(kCountsThreePointNine, 3, 4, 3), 3);
    // 3.5 does not round; 10 + 3.5 - 13 is at most 0.6, so 12 - 10.
    EXPECT_EQ(Bid(kCountsThreePointFive, 3, 4, 3), 2);
    // Not bidding last: the plain count, rounded up when the fraction is above one half.
    EXPECT_EQ(Bid(kCountsThreePointNine, -1, -1, -1), 4);
    EXPECT_EQ(Bid(kCountsThreePointFive, -1, -1, -1), 3);
    // Bidding last into a low table adds one to a bid that was not rounded.
    EXPECT_EQ(Bid(kCountsThreePointFive, 1, 2, 1), 4);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesBid, AHandOfLessThanATrickStillBidsOne)
{
    EXPECT_EQ(Bid("JS 2C 3C 4C 5C 6D 7D 8D 9D 2H 3H 4H 5H", -1, -1, -1), 1);
}

TEST_F(SpadesBid, NilNeedsLowSpadesAndSafeSideSuits)
{
    struct Case {
        const char* what;
        const char* hand;
        int bid;
    };
    const Case cases[] = {
        {"two low spades, low side suits", "2S 3S 2C 3C 4C 5C 2D 3D 4D 6D 2H 3H 4H", 0},
        {"a spade jack never bids nil", "2S JS 2C 3C 4C 5C 2D 3D 4D 6D 2H 3H 4H", 1},
        {"a spade king never bids nil", "KS 2S 2C 3C 4C 5C 2D 3D 4D 6D 2H 3H 4H", 1},
        {"three spades with two of them 2 to 5", "2S 3S 7S 2C 3C 4C 5C 2D 3D 4D 2H 3H 4H", 0},
        {"three spades with one of them 2 to 5", "2S 6S 7S 2C 3C 4C 5C 2D 3D 4D 2H 3H 4H", 1},
        {"four spades", "2S 3S 4S 5S 2C 3C 4C 2D 3D 4D 2H 3H 4H", 1},
        {"a singleton queen", "2S 3S QC 2D 3D 4D 6D 7D 2H 3H 4H 5H 6H", 1},
        {"an ace with too few low cards", "2S 3S AC KC 2C 2D 3D 4D 6D 2H 3H 4H 5H", 1},
    };
    for (const Case& c : cases) {
        const int bid = Bid(c.hand, -1, -1, -1);
        if (c.bid == 0)
            EXPECT_EQ(bid, 0) << c.what;
        else
            EXPECT_GE(bid, 1) << c.what;
    }
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesBid, BlindNilOnlyBehindAPartnerWhoBidANumber)
{
    // The opponents are about to win; our side is far behind.
    auto bidBehind = [&](int partnerBid) {
        StartHand(1);
        SetHand(0, "AS KS QS AH KH QH AD KD QD AC KC QC JC");
        state.SetTeamScore(1, 480, 0);
        state.SetTeamScore(0, 0, 0);
        SetBids(-1, 5, partnerBid, 5);
        R().players[0].blind = 1;
        return ai.ChooseBid(0, 3);
    };
    EXPECT_EQ(bidBehind(4), 100);
    EXPECT_NE(bidBehind(0), 100);
    EXPECT_NE(bidBehind(-1), 100);
    // Not while an opponent has bid nil.
    StartHand(1);
    SetHand(0, "AS KS QS AH KH QH AD KD QD AC KC QC JC");
    state.SetTeamScore(1, 480, 0);
    SetBids(-1, 0, 4, 10);
    R().players[0].blind = 1;
    EXPECT_NE(ai.ChooseBid(0, 3), 100);
}

TEST_F(SpadesBid, SkillOneVariesAndAHumansPartnerAnalysesAtSkillThree)
{
    std::set<int> bids;
    for (int seed = 1; seed <= 60; ++seed) {
        context.Seed(seed);
        bids.insert(Bid(kCountsThreePointNine, -1, -1, -1, 1));
    }
    EXPECT_GT(bids.size(), 1u);

    // North, partner of a human South, bids with the skill-3 count whatever it is asked.
    Human(0);
    for (int seed = 1; seed <= 30; ++seed) {
        context.Seed(seed);
        StartHand(1);
        SetHand(2, kCountsThreePointNine);
        R().players[1].bid = -1;
        EXPECT_EQ(ai.ChooseBid(2, 1), 4);
    }
}
