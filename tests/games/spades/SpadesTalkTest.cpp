// Table talk: who remarks on a bid, a trick or a scored hand, and from which situation.
#include "SpadesTestSupport.h"

#include "shell/SpeechRequest.h"

namespace {

class SpadesTalk : public SpadesTable {
public:
    bool Remark(int kind, int seat = -1, bool a = false, bool b = false)
    {
        request = SpeechRequest{};
        return ai.ChooseRemark(kind, &request, seat, a, b);
    }
    void Humans(bool s, bool w, bool n, bool e)
    {
        Human(0, s);
        Human(1, w);
        Human(2, n);
        Human(3, e);
    }
    SpeechRequest request;
};

} // namespace

TEST_F(SpadesTalk, BidsAreAnnouncedByComputers)
{
    StartHand(0);
    SetBids(13, 0, 0, 4);
    R().players[2].blind = 1;
    ASSERT_TRUE(Remark(1, 0));
    EXPECT_EQ(request.seat, 0);
    EXPECT_EQ(request.situation, 2248);
    EXPECT_EQ(request.alternative, -1);
    EXPECT_EQ(request.alternativeProbability, 0.0);
    ASSERT_TRUE(Remark(1, 1));
    EXPECT_EQ(request.situation, 2195);
    ASSERT_TRUE(Remark(1, 2));
    EXPECT_EQ(request.situation, 2196);
    ASSERT_TRUE(Remark(1, 3));
    EXPECT_EQ(request.situation, 2239);
    // A human's bid is never commented on by the bidder; four humans never hear a remark.
    Humans(true, false, false, false);
    EXPECT_FALSE(Remark(1, 0));
    Humans(true, true, true, true);
    EXPECT_FALSE(Remark(1, 1));
    EXPECT_FALSE(Remark(3));
    EXPECT_FALSE(Remark(4, -1, true, true));
}

TEST_F(SpadesTalk, TheTrickThatBreaksANil)
{
    StartHand(0);
    SetBids(3, 0, 4, 3);
    OnTable(0, "2H AH 3H 4H"); // West, nil, wins
    ASSERT_TRUE(Remark(3));
    EXPECT_EQ(request.seat, 1);
    EXPECT_EQ(request.situation, 2201);
    EXPECT_EQ(request.alternative, 2269);
    EXPECT_DOUBLE_EQ(request.alternativeProbability, 0.1);
    // A human nil bidder's computer partner says it instead.
    Humans(false, true, false, false);
    ASSERT_TRUE(Remark(3));
    EXPECT_EQ(request.seat, 3);
    EXPECT_EQ(request.situation, 2202);
}

TEST_F(SpadesTalk, TheTrickThatMakesTheContractOrTheBagLimit)
{
    StartHand(0);
    SetBids(1, 3, 1, 3);
    AddTrick(0, "AD 2D 3D 4D");
    OnTable(0, "AH 2H 3H 4H"); // South's second trick makes North-South's two
    ASSERT_TRUE(Remark(3));
    EXPECT_EQ(request.seat, 0);
    EXPECT_TRUE(request.situation == 2268 || request.situation == 2256);
    // Eight bags carried and two over: the trick that reaches ten.
    StartHand(0);
    SetBids(1, 3, 1, 3);
    state.SetTeamScore(0, 0, 8);
    AddTrick(0, "AD 2D 3D 4D");
    AddTrick(0, "AC 2C 3C 4C");
    AddTrick(0, "KC 5C 6C 7C");
    OnTable(0, "AH 2H 3H 4H");
    ASSERT_TRUE(Remark(3));
    EXPECT_EQ(request.situation, 2197);
    EXPECT_EQ(request.alternative, 1002);
}

TEST_F(SpadesTalk, TheEndOfAGame)
{
    struct Case {
        int ns, ew;
        int situation;
    };
    // North speaks for North-South (its partner South is human).
    const Case cases[] = {
        {500, 450, 2264}, // won by fifty: barely
        {500, 449, 2266}, // by fifty-one: the game
        {700, 300, 2262}, // by three hundred or more: big
        {300, 520, 2267}, // West speaks to the human on the other side
    };
    Humans(true, false, false, false);
    for (const Case& c : cases) {
        StartHand(0);
        SetBids(3, 3, 3, 3);
        R().trickNumber = SPADES_HAND_OVER;
        state.SetTeamScore(0, c.ns, 0);
        state.SetTeamScore(1, c.ew, 0);
        ASSERT_TRUE(Remark(4)) << c.ns << " " << c.ew;
        EXPECT_EQ(request.situation, c.situation) << c.ns << " " << c.ew;
        EXPECT_EQ(request.seat, c.ns > c.ew ? 2 : 1);
    }
}

TEST_F(SpadesTalk, TheEndOfAHand)
{
    // A computer's blind nil made.
    int tricks[4] = {5, 4, 0, 4};
    StartHand(0);
    SetBids(3, 3, 0, 3);
    R().players[2].blind = 1;
    int t = 0;
    for (int seat = 0; seat < 4; ++seat)
        for (int n = 0; n < tricks[seat]; ++n, ++t) {
            R().tricks[t].leader = seat;
            for (int s = 0; s < 4; ++s)
                R().tricks[t].cards[s] = s == seat ? Card("AS") : Card("2C");
        }
    R().trickNumber = SPADES_HAND_OVER;
    ASSERT_TRUE(Remark(4));
    EXPECT_EQ(request.seat, 2);
    EXPECT_EQ(request.situation, 2203);
    EXPECT_EQ(request.alternative, 1000);
    // A plain nil made.
    R().players[2].blind = 0;
    ASSERT_TRUE(Remark(4));
    EXPECT_EQ(request.situation, 2199);
    // Both sides set: a random computer seat says so.
    SetBids(5, 5, 5, 5);
    ASSERT_TRUE(Remark(4, -1, true, true));
    EXPECT_EQ(request.situation, 2198);
    EXPECT_TRUE(context.IsPlayerAI(request.seat));
    // Nothing to say.
    EXPECT_FALSE(Remark(4, -1, true, false));
    EXPECT_EQ(spadesAssertsSeen, 0);
}
