#include "PitchTestSupport.h"

#include <gtest/gtest.h>

namespace {

class PitchPlayTest : public PitchAITest {
protected:
    // A trick in play: the bid is over (the bidder's bid stands), trump named, trick 2.
    void Position(int trump, int bidder, int bid, int leader)
    {
        StartHand(0);
        for (int s = 0; s < 4; ++s)
            R().seats[s].bid = static_cast<i8>(s == bidder ? bid : PITCH_PASS);
        R().trumpSuit = static_cast<i8>(trump);
        R().leader = static_cast<i8>(leader);
        R().trickNumber = 2;
        for (int s = 0; s < 4; ++s)
            SetHand(s, "");
    }
    void OnTable(int seat, const char* card)
    {
        R().seats[seat].tableCard = Card(card);
        AddCardToArray(R().seats[seat].played, PITCH_HAND_SIZE, Card(card));
    }
    std::string Choose(int seat, int skill) { return Text(ai.ChooseCard(seat, skill)); }
};

} // namespace

TEST_F(PitchPlayTest, FollowingTable)
{
    struct Case {
        const char* what;
        int trump;
        const char* led; // by seat 1, the bidder
        const char* hand; // of seat 2
        const char* taken; // by seat 3
        const char* card;
    } cases[] = {
        {"cannot win: the discard rule gives the low card", HEARTS, "AS", "3S 9S 4D KC", "", "3S"},
        {"cannot win: the second-lowest instead of a lowest ten", HEARTS, "AS", "10S QS 4D 5C", "", "QS"},
        {"the jack of trump on the table is taken with the highest trump", HEARTS, "JH", "QH 3H 5C 7D", "", "QH"},
        {"the ten of trump on the table is taken with the highest trump", HEARTS, "10H", "AH 3H 5C 7D", "", "AH"},
        {"only trumps: the low trump is kept while it may be the low point", HEARTS, "AH", "3H 7H 9H", "", "7H"},
        {"only trumps: the lowest once a lower trump is gone", HEARTS, "AH", "3H 7H 9H", "2H 4C 5C 6C", "3H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position(c.trump, 1, 2, 1);
        OnTable(1, c.led);
        SetHand(1, "2C 3C");
        SetHand(2, c.hand);
        SetTaken(3, c.taken);
        EXPECT_EQ(Choose(2, 3), c.card);
    }
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchPlayTest, EmptyDefenderLeadFallsBackToTheFirstLegalCard)
{
    Position(HEARTS, 1, 2, 2);
    SetHand(2, "10C 10D 5H");
    EXPECT_EQ(Choose(2, 2), "10C") << "against a computer bidder the defender plays at skill 3";
    EXPECT_EQ(pitchAsserts, 2);
    EXPECT_EQ(pitchAssertExpressions[0], "card != EMPTY_CARD");
    EXPECT_EQ(pitchAssertExpressions[1], "IsLegalPlay(seat, card)");
}

TEST_F(PitchPlayTest, BidderPitchesFromThePreferredSuit)
{
    struct Case {
        const char* hand;
        int preferred;
        const char* pitch;
    } cases[] = {
        {"AD 7D 3D 5C 9S 2H", DIAMONDS, "AD"},
        {"JS 6S 2S 4C 8D KH", SPADES, "6S"},
        {"AH KH JH 10H 2H AC", HEARTS, "AH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        StartHand(0);
        DealAround(1, c.hand);
        int bid = ai.ChooseBid(1, 3);
        ASSERT_GT(bid, 0);
        ASSERT_EQ(ai.GetPreferredSuit(1), c.preferred);
        SetBids(0, bid, 0, 0);
        ASSERT_EQ(state.GetCurrentPlayer(), 1);
        EXPECT_EQ(Choose(1, 3), c.pitch);
    }
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchPlayTest, BidderLeads)
{
    // A smudge bidder leads its highest trump while it holds one.
    Position(HEARTS, 1, 5, 1);
    SetHand(1, "JH 2H AC 3C 5D");
    EXPECT_EQ(Choose(1, 3), "JH");
    // After three trump leads a bidder with side cards cashes its side aces, then kings.
    Position(HEARTS, 1, 2, 1);
    R().tricksLedInSuit[HEARTS] = 3;
    SetHand(1, "3H 8H AC 5C KD");
    EXPECT_EQ(Choose(1, 3), "AC");
    SetHand(1, "3H 8H KC 5C KD");
    EXPECT_EQ(Choose(1, 3), "KC");
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchPlayTest, DefendersKeepTheirTrumpsWhileTheyHoldSideCards)
{
    for (int skill : {2, 3}) {
        table.SetHuman(1, skill == 2); // against a human bidder the chosen skill holds
        for (i32 seed = 1; seed <= 40; ++seed) {
            table.Seed(seed);
            Position(HEARTS, 1, 2, 2);
            SetHand(2, "AH 3H 5C 9D");
            std::string card = Choose(2, skill);
            EXPECT_TRUE(card == "5C" || card == "9D") << "skill " << skill << ": " << card;
        }
        Position(HEARTS, 1, 2, 2);
        SetHand(2, "AH 5C");
        EXPECT_EQ(Choose(2, skill), "AH") << "two cards with a trump honour";
    }
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchPlayTest, TrickHelpers)
{
    Position(SPADES, 1, 2, 3);
    OnTable(3, "KD");
    OnTable(0, "AD");
    SetHand(1, "2S 3D 4C");
    ai.Setup(1, 3);
    EXPECT_EQ(ai.GetTrickPosition(), 3);
    EXPECT_EQ(ai.GetWinnerIfPlayed(Card("3D")), 0);
    EXPECT_EQ(ai.GetWinnerIfPlayed(Card("2S")), 1) << "a trump beats the led suit";
    EXPECT_EQ(ai.GetTableGameValue(), 7);
    EXPECT_EQ(ai.GetSuitGameValue(1, DIAMONDS), 0);
    EXPECT_EQ(ai.GetHighestCard(1, SPADES), Card("2S"));
    EXPECT_EQ(ai.GetSecondLowestCard(1, SPADES), EMPTY_CARD);
    SetHand(1, "2S 9S JS QS 4C");
    EXPECT_EQ(ai.GetSecondHighestCard(1, SPADES), Card("JS"));
    EXPECT_EQ(ai.GetThirdHighestCard(1, SPADES), Card("9S"));
    EXPECT_EQ(ai.GetThirdLowestCard(1, SPADES), Card("JS"));
    EXPECT_EQ(ai.CountInRange(SPADES, 9, 11), 2);
}
