#include "HeartsTestSupport.h"

namespace {

class HeartsTalkTest : public HeartsTest {
protected:
    void SetUp() override
    {
        HeartsTest::SetUp();
        table.forcedComputerSeat = 3;
    }

    SpeechRequest Ask(int kind, bool expectRemark = true)
    {
        SpeechRequest r;
        r.seat = -7;
        bool chosen = ai.ChooseRemark(kind, r);
        EXPECT_EQ(chosen, expectRemark);
        if (chosen) {
            EXPECT_EQ(r.alternativeProbability, 0.5);
            EXPECT_EQ(r.importance, 1.0);
        }
        return r;
    }

    void ExpectRemark(int kind, int seat, int situation, int alternative)
    {
        SpeechRequest r = Ask(kind);
        EXPECT_EQ(r.seat, seat);
        EXPECT_EQ(r.situation, situation);
        EXPECT_EQ(r.alternative, alternative);
    }

    // Trick 3 of a hand where nothing has broken hearts yet.
    void Unbroken(int leader, const char* table)
    {
        StartPlay(3, leader);
        SetTrick(1, 0, "2C 3C 4C 5C");
        SetTrick(2, 3, "6C 7C 8C 9C");
        SetTable(table);
    }

    // Trick 4 with hearts broken and two seats holding a point each.
    void TwoScorers(int leader, const char* table)
    {
        StartPlay(4, leader);
        SetTrick(1, 0, "2C 3C 4C 5C");
        SetTrick(2, 1, "AS 2H 3S 4S");
        SetTrick(3, 2, "AC 3H 6C 7C");
        SetTable(table);
    }

    // The last trick on the table after twelve recorded ones.
    void LastTrick(const char* history[12], int leader, const char* table)
    {
        StartPlay(13, leader);
        for (int t = 0; t < 12; ++t)
            SetTrick(t + 1, history[t][0] - '0', history[t] + 2);
        SetTable(table);
    }
};

TEST_F(HeartsTalkTest, TheFirstHeart)
{
    Unbroken(1, "5D 2H");
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 2, HEARTS_I_BREAK_HEARTS, -1);
    table.seats[2] = HeadlessSeat::Human;
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 3, HEARTS_YOU_BREAK_HEARTS, -1);

    // A second heart in the same trick breaks nothing.
    table.seats[2] = HeadlessSeat::Computer;
    Unbroken(1, "5D 2H 3H");
    Ask(HEARTS_REMARK_CARD_PLAYED, false);

    // A heart led from a hand of hearts.
    Unbroken(1, "4H");
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 1, HEARTS_I_BREAK_HEARTS, -1);
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsTalkTest, TheQueenPlayedAndTheHighSpades)
{
    Unbroken(1, "5S QS");
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 2, HEARTS_I_PLAY_QUEEN, -1);
    table.seats[2] = HeadlessSeat::Human;
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 3, HEARTS_YOU_PLAY_QUEEN, -1);

    table.seats[2] = HeadlessSeat::Computer;
    Unbroken(1, "5D KS");
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 2, GENERIC_GOOD_FOR_ME, -1);
    table.seats[2] = HeadlessSeat::Human;
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 3, GENERIC_GOOD_FOR_YOU, -1);
    // Following spades with the ace says nothing.
    table.seats[2] = HeadlessSeat::Computer;
    Unbroken(1, "5S AS");
    Ask(HEARTS_REMARK_CARD_PLAYED, false);
}

TEST_F(HeartsTalkTest, StuckWithAHeart)
{
    // A human shows a void with a heart under a computer's certain winner.
    table.seats[0] = HeadlessSeat::Human;
    TwoScorers(3, "AD 5H");
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 3, HEARTS_I_GET_STUCK_WITH_HEART, CARD_SHARED_NEGATIVE);

    // A computer gives a heart to a human's certain winner, at skill 3 only.
    table.seats[0] = HeadlessSeat::Computer;
    table.seats[3] = HeadlessSeat::Human;
    table.forcedComputerSeat = 1;
    state.SetSkillLevel(3);
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 0, HEARTS_YOU_GET_STUCK_WITH_MY_HEART,
                 GENERIC_GOOD_FOR_ME);
    state.SetSkillLevel(2);
    Ask(HEARTS_REMARK_CARD_PLAYED, false);

    // Between computers the certain winner shares the blow at skill 3.
    table.seats[3] = HeadlessSeat::Computer;
    state.SetSkillLevel(3);
    ExpectRemark(HEARTS_REMARK_CARD_PLAYED, 3, CARD_SHARED_NEGATIVE, -1);
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsTalkTest, TheEndOfATrick)
{
    TwoScorers(3, "9D 10D JD QD");
    Ask(HEARTS_REMARK_TRICK_END, false); // no points, no remark

    TwoScorers(3, "9D 4H 5H 6H");
    ExpectRemark(HEARTS_REMARK_TRICK_END, 3, CARD_SHARED_NEGATIVE, -1);
    table.seats[3] = HeadlessSeat::Human;
    table.forcedComputerSeat = 2;
    ExpectRemark(HEARTS_REMARK_TRICK_END, 2, GENERIC_BAD_FOR_YOU, -1);

    // The queen taken by seat 1 while seat 2 holds a point.
    table.seats[3] = HeadlessSeat::Computer;
    TwoScorers(3, "9D QS 10D 2D");
    ExpectRemark(HEARTS_REMARK_TRICK_END, 1, HEARTS_I_TAKE_QUEEN, CARD_SHARED_NEGATIVE);
    table.seats[1] = HeadlessSeat::Human;
    ExpectRemark(HEARTS_REMARK_TRICK_END, 2, HEARTS_YOU_TAKE_QUEEN, GENERIC_BAD_FOR_YOU);

    // The queen on top of every point so far: the winner might be shooting.
    table.seats[1] = HeadlessSeat::Computer;
    StartPlay(4, 1);
    SetTrick(1, 0, "2C 3C 4C 5C");
    SetTrick(2, 1, "AD 2H 3H 4H");
    SetTrick(3, 1, "KD 5H 6H 7H");
    SetTable("QD QS 2D 3D");
    ExpectRemark(HEARTS_REMARK_TRICK_END, 1, HEARTS_I_TAKE_QUEEN_MIGHT_SHOOT, -1);
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsTalkTest, TheMoon)
{
    const char* history[12] = {"1:2C 3C 4C 5C", "1:AS QS 2S 3S",  "1:AH 2H 3H 4H",
                               "1:KH 5H 6H 7H", "1:QH 8H 9H 10H", "1:AD 2D 3D 4D",
                               "1:KD 5D 6D 7D", "1:QD 8D 9D 10D", "1:JD 4S 5S 6S",
                               "1:AC 6C 7C 8C", "1:KC 9C 10C JC", "1:QC 7S 8S 9S"};
    LastTrick(history, 1, "KS JH 10S JS");
    ASSERT_EQ(state.GetPointsTaken(1), 25);
    ExpectRemark(HEARTS_REMARK_TRICK_END, 1, HEARTS_I_SHOOT_MOON, -1);
    table.seats[1] = HeadlessSeat::Human;
    ExpectRemark(HEARTS_REMARK_TRICK_END, 3, HEARTS_YOU_SHOOT_MOON, -1);
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsTalkTest, AShotBlocked)
{
    // Seat 0 (human) took 20 points; seat 2 takes the first point of its own and blocks it.
    table.seats[0] = HeadlessSeat::Human;
    StartPlay(5, 3);
    SetTrick(1, 1, "2C 3C 4C 5C");
    SetTrick(2, 0, "AS QS 2S 3S");
    SetTrick(3, 0, "AH 2H 3H 4H");
    SetTrick(4, 0, "KH 5H 6H 7H");
    SetTable("9D 10D 8H AD");
    ExpectRemark(HEARTS_REMARK_TRICK_END, 2, HEARTS_YOUR_SHOT_BLOCKED, CARD_SHARED_POSITIVE);

    // The shooter a computer, the blocker human: the shooter laments.
    table.seats[0] = HeadlessSeat::Computer;
    table.seats[2] = HeadlessSeat::Human;
    ExpectRemark(HEARTS_REMARK_TRICK_END, 0, HEARTS_MY_SHOT_BLOCKED, CARD_SHARED_NEGATIVE);

    // Between computers nobody remarks on it.
    table.seats[2] = HeadlessSeat::Computer;
    Ask(HEARTS_REMARK_TRICK_END, false);
    EXPECT_TRUE(assertTexts.empty());

    // Two humans: reported, and the remark still comes back.
    table.seats[0] = HeadlessSeat::Human;
    table.seats[2] = HeadlessSeat::Human;
    SpeechRequest r = Ask(HEARTS_REMARK_TRICK_END);
    EXPECT_EQ(r.seat, 2);
    EXPECT_EQ(assertTexts, (std::vector<std::string>{
                               "!winnerIsHuman", "!heartsState->IsPlayerHuman(characterToSpeak)"}));
}

TEST_F(HeartsTalkTest, TheEndOfTheGame)
{
    table.seats[0] = HeadlessSeat::Human;
    const int scores[][4] = {{50, 50, 50, 100}, {70, 40, 90, 104}, {20, 40, 90, 104}};
    state.NewGame();
    for (int p = 0; p < 4; ++p)
        R().seats[p].score = 99;
    Ask(HEARTS_REMARK_HAND_END, false);

    for (int p = 0; p < 4; ++p)
        R().seats[p].score = scores[0][p];
    ExpectRemark(HEARTS_REMARK_HAND_END, 2, GENERIC_TIED_GAME, -1);
    for (int p = 0; p < 4; ++p)
        R().seats[p].score = scores[1][p];
    ExpectRemark(HEARTS_REMARK_HAND_END, 1, GENERIC_I_WON, -1);
    for (int p = 0; p < 4; ++p)
        R().seats[p].score = scores[2][p];
    ExpectRemark(HEARTS_REMARK_HAND_END, 3, GENERIC_YOU_WON, -1);
    EXPECT_TRUE(assertTexts.empty());
}

} // namespace
