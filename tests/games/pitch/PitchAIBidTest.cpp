#include "PitchTestSupport.h"

#include <gtest/gtest.h>

#include <set>

// Skill 3 draws no random numbers while bidding: the same hand always gets the same bid and the
// same preferred suit, whatever the generator holds.
TEST_F(PitchAITest, SkillThreeBidsAreRepeatable)
{
    struct Case {
        const char* hand;
        int bid;
        int preferred;
    } golden[] = {
        {"AH KH JH 10H 2H 5C", 4, HEARTS},   {"AH KH JH 10H 2H AC", 5, HEARTS},
        {"AD 7D 3D 5C 9S 2H", 2, DIAMONDS},  {"JS 6S 2S 4C 8D KH", 2, SPADES},
        {"2C 5D 7H 3S 8C 4D", 0, CLUBS},     {"AS KS QS 3S 2S 4H", 3, SPADES},
        {"KC QC 2C 9D 8H 7S", 2, CLUBS},     {"10D JD 3D AC 5H 6S", 2, DIAMONDS},
        {"AC 2C 3H 4H 5D 6S", 0, CLUBS},     {"AH 2H 3H KS QS 9D", 2, HEARTS},
        {"JC 10C 4C AD 9D 3S", 2, DIAMONDS}, {"QD 2D 8D 8C 4H 10S", 0, DIAMONDS},
        {"AS 10S 2S JD 4D 7C", 2, SPADES},   {"KH QH JH 10H 9H 2C", 3, HEARTS},
        {"3C 4C 5C 6C 7C 8C", 0, CLUBS},     {"AD KD 4D 3D 10C 2S", 3, DIAMONDS},
        {"9H 8H 7H 6H 5H 4H", 0, HEARTS},    {"AC KC QC JC 2D 3D", 4, CLUBS},
        {"AH 10H 5H 2H JC 3D", 3, HEARTS},   {"AS QS 10S 5S 2S KD", 3, SPADES},
    };
    for (const Case& c : golden) {
        for (int round = 0; round < 3; ++round) {
            table.Seed(round * 7919 + 1);
            EXPECT_EQ(FirstBid(1, c.hand, 3), c.bid) << c.hand << " round " << round;
            EXPECT_EQ(ai.GetPreferredSuit(1), c.preferred) << c.hand;
        }
    }
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchAITest, LowerSkillsVaryFromCallToCall)
{
    std::set<int> skill1;
    std::set<int> skill2;
    for (int i = 0; i < 400; ++i) {
        skill1.insert(FirstBid(1, "AD 7D 3D 5C 9S 2H", 1));
        skill2.insert(FirstBid(1, "KC QC 2C 9D 8H 7S", 2));
    }
    EXPECT_EQ(skill1, (std::set<int>{0, 2})) << "the one-in-five drop turns a bid of 2 into a pass";
    EXPECT_EQ(skill2, (std::set<int>{0, 2})) << "the one-in-25 row raises a borderline pass";
}

TEST_F(PitchAITest, WeakHandPassesAtEverySkill)
{
    for (int skill = 1; skill <= 3; ++skill)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(FirstBid(1, "2C 5D 7H 3S 8C 4D", skill), PITCH_PASS) << "skill " << skill;
}

TEST_F(PitchAITest, SmudgeIsHeldBackWithASuitWithoutItsAce)
{
    EXPECT_EQ(FirstBid(1, "AH KH JH 10H 2H 5C", 3), 4);
    EXPECT_EQ(FirstBid(1, "AH KH JH 10H 2H AC", 3), PITCH_SMUDGE);
    // Skill 2 holds back for a suit headed below the king, or for two suits headed by kings.
    EXPECT_EQ(FirstBid(1, "AH KH JH 10H 2H KC", 2), PITCH_SMUDGE);
    EXPECT_EQ(FirstBid(1, "AH KH JH 10H 2H QC", 2), 4);
}

TEST_F(PitchAITest, LastToSpeakBidsOnlyTheSmallestLegalBid)
{
    // Every other seat passed: the dealer's hand worth 4 bids 2.
    StartHand(0);
    DealAround(0, "AC KC QC JC 2D 3D");
    SetBids(-1, 0, 0, 0);
    EXPECT_EQ(ai.ChooseBid(0, 3), 2);
    // Over a bid of 2 it bids 3.
    StartHand(0);
    DealAround(0, "AC KC QC JC 2D 3D");
    SetBids(-1, 2, 0, 0);
    EXPECT_EQ(ai.ChooseBid(0, 2), 3);
    // A hand that cannot outbid passes rather than bid illegally.
    StartHand(0);
    DealAround(0, "AD 7D 3D 5C 9S 2H");
    SetBids(-1, 4, 0, 0);
    EXPECT_EQ(ai.ChooseBid(0, 3), PITCH_PASS);
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchAITest, DealerWhoMustBidAndFindsNoLegalBidIsReported)
{
    state.SetDealerMustBid(true);
    StartHand(0);
    DealAround(0, "2C 5D 7H 3S 8C 4D");
    SetBids(-1, 0, 0, 0);
    EXPECT_EQ(ai.ChooseBid(0, 3), PITCH_PASS);
    EXPECT_EQ(pitchAsserts, 1);
    EXPECT_EQ(pitchAssertExpressions.back(), "IsLegalBid(bid)");
}

TEST_F(PitchAITest, TopSkillOnlyAgainstAComputerBidderOnceTheBiddingIsOver)
{
    StartHand(0);
    SetBids(0, -1, 3, 0);
    EXPECT_FALSE(ai.UsesTopSkill(3)) << "the bidding is not over";
    SetBids(0, 0, 3, 0);
    EXPECT_TRUE(ai.UsesTopSkill(3));
    EXPECT_FALSE(ai.UsesTopSkill(2)) << "the computer bidder plays at the chosen skill";
    table.SetHuman(2, true);
    EXPECT_FALSE(ai.UsesTopSkill(3)) << "against a human bidder the chosen skill";
    ai.Setup(3, 1);
    EXPECT_EQ(ai.GetSkill(), 1);
    table.SetHuman(2, false);
    ai.Setup(3, 1);
    EXPECT_EQ(ai.GetSkill(), 3);
}

TEST_F(PitchAITest, ThreatsByScore)
{
    state.SetTargetScore(11);
    struct Case {
        int theirs, mine, skill;
        bool threat;
    } cases[] = {
        {8, 0, 2, true},  {7, 0, 2, false}, {7, 3, 3, true},  {7, 4, 3, true}, {7, 5, 3, false},
        {6, 3, 3, false}, {6, 2, 3, true},  {7, 4, 2, false},
    };
    for (const Case& c : cases) {
        R().seats[2].score = static_cast<i8>(c.theirs);
        R().seats[1].score = static_cast<i8>(c.mine);
        ai.Setup(1, c.skill);
        EXPECT_EQ(ai.IsThreat(2), c.threat) << c.theirs << " against " << c.mine << " at skill " << c.skill;
    }
}
