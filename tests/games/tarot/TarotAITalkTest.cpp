// Table talk: the remark on the revealed chien, the bids, a valuable trick and the end of a game.
#include "TarotAITestSupport.h"

#include <cmath>

namespace {

// Checks which remark the computer player picks when the chien is turned up, a seat bids, a
// valuable trick falls or a game ends. Each test sets up a position and calls Remark, then reads
// the returned situation and the request left behind in the fixture. The constants are the
// situations the tests expect. The speaker after a trick is drawn at random, so that test repeats
// the draw and checks the share.
constexpr int kGoodForPartner = 1066;
constexpr int kHappy = 1068;
constexpr int kElation = 1069;
constexpr int kSad = 1070;
constexpr int kDespair = 1071;
constexpr int kRelieved = 1073;
constexpr int kGarde = 2422;

class TarotAITalk : public TarotAITable {
public:
    // The remark's situation, -1 when nothing is said.
    int Remark(int event, int talkSeat)
    {
        // The event is passed twice, in the record and as the argument, but the seat reaches the
        // player only through the record.
        R().talkEvent = event;
        R().talkSeat = talkSeat;
        request = SpeechRequest{};
        return ai.ChooseTableTalk(event, &request) ? request.situation : -1;
    }
    SpeechRequest request;
};

TEST_F(TarotAITalk, TheChienRevealedToAComputerTaker)
{
    // In card points the five chiens hold 3, 10, 13, 7 and 6. The last two hold less than the
    // third yet bring happier remarks, so trumps weigh apart from points.
    struct Case {
        const char* chien;
        int situation;
    } cases[] = {
        {"2C 3C 4D 5D 6H 7S", kDespair},
        {"RC DD 2C 3C 4D 5H", kSad},
        {"DC DD CH CS 2C 3C", -1},
        {"1T 2C 3C 4D 5D 6H", kElation},
        {"2T 3T 4T DC 2C 3C", kHappy},
    };
    for (const Case& c : cases) {
        StartPlay(1, 1, TAROT_PRISE, 1);
        SetChien(c.chien);
        EXPECT_EQ(Remark(TAROT_TALK_TAKER, 1), c.situation) << c.chien;
        if (c.situation != -1) {
            EXPECT_EQ(request.seat, 1);
            EXPECT_EQ(request.alternative, -1);
            EXPECT_EQ(request.alternativeProbability, 0.0);
            EXPECT_EQ(request.importance, 1.0);
        }
    }
}

TEST_F(TarotAITalk, BidsOfComputerSeatsOnly)
{
    StartPlay(1, -1, 0, 1);
    R().players[2].bid = TAROT_GARDE;
    EXPECT_EQ(Remark(TAROT_TALK_BID, 2), kGarde);
    EXPECT_EQ(request.seat, 2);
    // Seat and bid stay as they were, so only the change to a human can silence the remark.
    context.seats[2] = HeadlessSeat::Human;
    EXPECT_EQ(Remark(TAROT_TALK_BID, 2), -1);
}

TEST_F(TarotAITalk, AGameWonBy64IsRelievedBy65Happy)
{
    StartPlay(1, 0, TAROT_GARDE, TAROT_HAND_OVER);
    const int scores[4] = {164, 100, -130, -134};
    for (int seat = 0; seat < 4; ++seat)
        R().players[seat].score = scores[seat];
    EXPECT_EQ(Remark(TAROT_TALK_GAME_OVER, 0), kRelieved);
    // The lead over the second score goes from 164 - 100 = 64 to 65, and the four scores still add
    // up to zero.
    R().players[0].score = 165;
    R().players[3].score = -135;
    const int situation = Remark(TAROT_TALK_GAME_OVER, 0);
    EXPECT_TRUE(situation == kHappy || situation == kElation) << situation;
    EXPECT_EQ(request.seat, 0);
}

TEST_F(TarotAITalk, ATrickRemarkComesFromAnotherComputerSeatOneTimeInThree)
{
    StartPlay(1, 1, TAROT_GARDE, 5);
    // Seat 1 is the taker, so seat 3 defends together with seat 2, which won the trick.
    context.forcedComputerSeat = 3;
    int others = 0;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_NE(Remark(TAROT_TALK_RICH_TRICK, 2), -1);
        if (request.seat == 3) {
            ++others;
            EXPECT_EQ(request.situation, kGoodForPartner);
        } else {
            EXPECT_EQ(request.seat, 2);
            EXPECT_EQ(request.situation, kHappy);
        }
        EXPECT_EQ(request.importance, 0.5);
    }
    // The mean is 1333.3 and the allowed spread about 134, so 1200 to 1467 remarks pass.
    EXPECT_BINOMIAL(others, 4000, 1.0 / 3);
    // The taker speaking of a computer defender's trick: sad.
    context.forcedComputerSeat = 1;
    for (int i = 0; i < 100; ++i) {
        const int situation = Remark(TAROT_TALK_RICH_TRICK, 2);
        EXPECT_EQ(situation, request.seat == 1 ? kSad : kHappy);
    }
}

} // namespace
