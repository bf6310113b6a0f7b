/*
 * Checks which seat the computer player lets speak, and with what line, after a Pitch event. Each
 * test reaches the event by bidding or scoring through the state, or by writing the record
 * directly, and then asks for a remark on the record's last event. Human seats are set before
 * that, because they also decide the table's forced pick, the lowest computer seat.
 */
#include "PitchTestSupport.h"
#include "games/pitch/PitchSpeech.h"

#include <gtest/gtest.h>

namespace {

class PitchTalkTest : public PitchAITest {
protected:
    bool Remark(SpeechRequest& request)
    {
        request = SpeechRequest{};
        // No real seat is 99, so a caller can tell a request left alone from one that was filled
        // in.
        request.seat = 99;
        return ai.ChooseRemark(R().lastEvent, request);
    }
};

} // namespace

TEST_F(PitchTalkTest, BidsAndThePitchOfComputersOnly)
{
    table.SetHuman(1, true);
    StartHand(0);
    SpeechRequest request;
    state.MakeBid(1, 3);
    EXPECT_FALSE(Remark(request)) << "no remark on a human's bid";
    EXPECT_EQ(request.seat, 99) << "the request is left unchanged";
    state.MakeBid(2, PITCH_PASS);
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.seat, 2);
    EXPECT_EQ(request.situation, CARD_SHARED_I_PASS);
    EXPECT_EQ(request.alternative, -1);
    EXPECT_EQ(request.importance, 1.0);
    state.MakeBid(3, PITCH_SMUDGE);
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.situation, PITCH_I_BID_SMUDGE);

    // The human's pitch draws nothing; a computer's names the suit.
    R().lastEvent = PITCH_EVENT_TRUMP_SET;
    // Seat 0 has not bid yet, so the pitch is written into the record rather than played.
    R().lastEventSeat = 1;
    EXPECT_FALSE(Remark(request));
    R().lastEventSeat = 3;
    R().trumpSuit = DIAMONDS;
    ai.Setup(3, 3);
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.situation, CARD_SHARED_DIAMONDS);
    EXPECT_EQ(request.importance, 0.5);
}

TEST_F(PitchTalkTest, EveryonePassingIsRemarkedByAComputerSeat)
{
    table.SetHuman(0, true);
    StartHand(0);
    // Dealer 0 bids last, so the turn runs 1, 2, 3, 0.
    for (int seat : {1, 2, 3, 0})
        state.MakeBid(seat, PITCH_PASS);
    SpeechRequest request;
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.situation, CARD_SHARED_NO_BID_REDEAL);
    // With seat 0 human the forced pick is 1, and the counter below shows that the seat came from
    // the table's pick.
    EXPECT_EQ(request.seat, 1);
    EXPECT_EQ(table.randomSeatPicks, 1);
}

TEST_F(PitchTalkTest, ALostTrickOfASmudgeBidderIsRemarkedOnceAHand)
{
    StartHand(0);
    SetBids(0, 5, 0, 0);
    R().trumpSuit = HEARTS;
    R().leader = 2;
    // Hearts are trumps and nobody plays one, so the led 9C beats 3C, 4C and the bidder's 5C.
    R().seats[2].tableCard = Card("9C");
    R().seats[3].tableCard = Card("3C");
    R().seats[0].tableCard = Card("4C");
    R().seats[1].tableCard = Card("5C");
    R().lastEvent = PITCH_EVENT_TRICK_WON;
    R().lastEventSeat = 2;
    SpeechRequest request;
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.seat, 1) << "the bidder speaks";
    EXPECT_TRUE(request.situation == GENERIC_BAD_FOR_ME || request.situation == CARD_SHARED_NEGATIVE);
    EXPECT_EQ(request.importance, 1.0);
    EXPECT_EQ(R().remarkMade, 1);
    EXPECT_FALSE(Remark(request)) << "once a hand, and this trick held no point card";

    // A point card on the table is worth a remark of its own, more with two.
    R().seats[3].tableCard = Card("10C");
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.seat, 2);
    EXPECT_EQ(request.importance, 0.25);
    // The trump two joins the ten as a second point card. The winner stays seat 2, because
    // lastEventSeat is set by hand and not worked out from the cards.
    R().seats[0].tableCard = Card("2H");
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.importance, 0.75);

    // For a human bidder the computer winner speaks; a human winner leaves it to a computer.
    table.SetHuman(1, true);
    // Plain clubs again, so that the point-card remark cannot answer in place of the bidder's.
    R().seats[3].tableCard = Card("3C");
    R().seats[0].tableCard = Card("4C");
    R().remarkMade = 0;
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.seat, 2);
    EXPECT_EQ(request.situation, GENERIC_BAD_FOR_YOU);
    table.SetHuman(2, true);
    R().remarkMade = 0;
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.seat, 0);
    EXPECT_EQ(request.situation, GENERIC_BAD_FOR_YOU);
}

TEST_F(PitchTalkTest, AHumansSetBidIsRemarkedByAComputer)
{
    table.SetHuman(1, true);
    StartHand(0);
    R().trickNumber = 7;
    R().trumpSuit = HEARTS;
    // Seat 1 bids 4 but takes only high (AH) and low (2H). Seat 0 has the jack and the game point,
    // 10 + 1 = 11 against 4, so the bid fails by two.
    SetBids(0, 4, 0, 0);
    SetTaken(0, "JH 10C");
    SetTaken(1, "AH 2H");
    state.ScoreHand();
    ASSERT_EQ(R().lastEvent, PITCH_EVENT_BIDDER_SET);
    SpeechRequest request;
    ASSERT_TRUE(Remark(request));
    EXPECT_EQ(request.seat, 0);
    EXPECT_EQ(request.alternative, GENERIC_BAD_FOR_YOU);
    EXPECT_EQ(request.situation, GENERIC_YOU_GET_SET);
    EXPECT_EQ(request.alternativeProbability, 0.5);
}

TEST_F(PitchTalkTest, NoComputerSeatNoRemark)
{
    // With every seat human the forced pick becomes -1, so even an all-pass hand, which any
    // computer could remark on, finds no speaker.
    for (int seat = 0; seat < 4; ++seat)
        table.SetHuman(seat, true);
    StartHand(0);
    for (int seat : {1, 2, 3, 0})
        state.MakeBid(seat, PITCH_PASS);
    SpeechRequest request;
    EXPECT_FALSE(Remark(request));
}
