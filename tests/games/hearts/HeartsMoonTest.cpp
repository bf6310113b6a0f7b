/*
 * Follows what each seat believes about shooting the moon: -1 for nothing, another seat's number
 * for a suspect, and its own number when it is trying itself. The first tests play whole seeded
 * hands at each skill level and look at the beliefs after every card. The others write tricks and
 * hands directly and then play one telling card, or call TrackMoon, to see a belief appear or go.
 * The beliefs are kept in the state, so they last from one play to the next until something clears
 * them.
 */
#include "HeartsTestSupport.h"

namespace {

class HeartsMoonTest : public HeartsTest {
protected:
    // Plays whole seeded hands at a skill level and calls `check` after every card.
    void PlayHands(int skill, int hands, const std::function<void()>& check)
    {
        state.SetSkillLevel(skill);
        for (int h = 0; h < hands; ++h) {
            // A fixed seed for each hand makes every run play the same cards.
            Seed(500 + h);
            state.NewGame();
            DealNewHand();
            PassAll();
            check();
            PlayUntilTrick(HEARTS_NUM_TRICKS + 1, check);
        }
    }
};

TEST_F(HeartsMoonTest, SkillOneKeepsNoBeliefs)
{
    int checks = 0;
    PlayHands(1, 12, [&] {
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(state.GetMoonTarget(p), -1);
        ++checks;
    });
    // The check runs once after the pass and once after each card, so 53 times a hand, or 636 in
    // all against the 624 here.
    EXPECT_GT(checks, 12 * 52);
}

TEST_F(HeartsMoonTest, SkillTwoSuspectsOthersButNeverTriesItself)
{
    // Counted so that the test can't pass merely because no seat ever suspects anyone.
    int suspicions = 0;
    PlayHands(2, 12, [&] {
        for (int p = 0; p < 4; ++p) {
            EXPECT_NE(state.GetMoonTarget(p), p);
            suspicions += state.GetMoonTarget(p) != -1;
        }
    });
    EXPECT_GT(suspicions, 0);
}

TEST_F(HeartsMoonTest, SkillThreeSometimesTries)
{
    int tries = 0;
    PlayHands(3, 20, [&] {
        for (int p = 0; p < 4; ++p)
            tries += state.GetMoonTarget(p) == p;
    });
    EXPECT_GT(tries, 0);
}

TEST_F(HeartsMoonTest, LeadingTheKingOfSpadesBeforeAnyPoints)
{
    for (int skill : {2, 3}) {
        state.SetSkillLevel(skill);
        StartPlay(2, 1);
        SetTrick(1, 0, "2C 3C 4C 5C");
        SetHand(1, "KS 9D");
        FillOtherHands();
        state.PlayCard(1, C("KS"));
        for (int q : {0, 2, 3})
            EXPECT_EQ(state.GetMoonTarget(q), 1) << "skill " << skill << " observer " << q;
        // The lead makes the others suspicious but does not by itself make seat 1 try, even at
        // skill 3.
        EXPECT_EQ(state.GetMoonTarget(1), -1);
    }
    // With the queen already played the king is no sign (seat 1 still has every point).
    StartPlay(3, 1);
    SetTrick(1, 0, "2C 3C 4C 5C");
    SetTrick(2, 1, "QS 2S 3S 4S");
    SetHand(1, "KS 9D");
    state.PlayCard(1, C("KS"));
    EXPECT_EQ(state.GetMoonTarget(0), -1);
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsMoonTest, SignsOfAShooter)
{
    state.SetSkillLevel(2);
    struct Case {
        const char* what;
        const char* trick2; // seat 1 leads trick 2 and takes whatever points it holds
        const char* lead;   // seat 1's lead to trick 3
        int expected;       // seat 0's belief afterwards
    };
    // Below the nine there are seven hearts, and the 2H has gone in trick 2, which leaves six.
    // Below the six only three are left. In the third row the others all discarded on the diamond
    // lead, so none of them can follow the next one.
    const Case cases[] = {
        {"a heart with six hearts below it", "4D 2D 3D 2H", "9H", 1},
        {"a low heart", "4D 2D 3D 2H", "6H", -1},
        {"a suit nobody else can follow", "2D 3S 4S 5S", "3D", 1},
        {"an ordinary lead", "2D 6D 4D 5D", "3D", -1},
    };
    for (const Case& c : cases) {
        StartPlay(3, 1);
        SetTrick(1, 0, "2C 3C 4C 5C");
        SetTrick(2, 1, c.trick2);
        SetHand(1, (std::string(c.lead) + " 9C").c_str());
        state.PlayCard(1, C(c.lead));
        EXPECT_EQ(state.GetMoonTarget(0), c.expected) << c.what;
    }
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsMoonTest, SixHeartsTakenByOneSeatAndThePointsSplitting)
{
    state.SetSkillLevel(2);
    StartPlay(4, 2);
    // Seat 2 takes three hearts in each of tricks 2 and 3. Its lead of the 9C is an ordinary one,
    // so the belief comes from the hearts alone.
    SetTrick(1, 0, "2C 3C 4C 5C");
    SetTrick(2, 2, "AD 2H 3H 4H");
    SetTrick(3, 2, "KD 5H 6H 7H");
    SetHand(2, "9C 8S");
    state.PlayCard(2, C("9C"));
    EXPECT_EQ(state.GetMoonTarget(0), 2) << "six hearts, all taken by seat 2";
    // Seat 3 wins a heart: seat 2 no longer holds all the points.
    state.ClearCardsPlayed();
    SetTrick(4, 3, "AC 8H 9D 10D");
    // SetTrick fills in only the record of the trick, so the leader and the trick number are moved
    // on by hand.
    R().leader = 3;
    R().trickNumber = 5;
    SetHand(3, "JC");
    state.PlayCard(3, C("JC"));
    EXPECT_EQ(state.GetMoonTarget(0), 2) << "only a play by the suspect can clear the belief";
    state.ClearCardsPlayed();
    // The lead is simply handed to seat 2, because the belief is looked at again when the suspect
    // itself plays.
    R().leader = 2;
    SetHand(2, "8S");
    state.PlayCard(2, C("8S"));
    EXPECT_EQ(state.GetMoonTarget(0), -1);
}

TEST_F(HeartsMoonTest, ASeatTriesWithTwentyPointsAndGivesUpWhenItLosesThem)
{
    state.SetSkillLevel(3);
    StartPlay(5, 0);
    SetTrick(1, 1, "2C 3C 4C 5C"); // seat 0 wins with the five
    SetTrick(2, 0, "AS QS 2S 3S");
    SetTrick(3, 0, "AH 2H 3H 4H");
    SetTrick(4, 0, "KH 5H 6H 7H");
    SetHand(0, "2D 3D 4D 5D 6D 7D 8D 9D 10D");
    FillOtherHands();
    // The queen counts 13, and the two heart tricks four each.
    ASSERT_EQ(state.GetPointsTaken(0), 21);
    ai.TrackMoon(0, 0, 3);
    EXPECT_EQ(state.GetMoonTarget(0), 0);
    ai.TrackMoon(0, 0, 2);
    EXPECT_EQ(state.GetMoonTarget(0), -1) << "below skill 3 a seat gives up at once";
    // The call at skill 2 cleared the belief, so it is built up again before the test of losing
    // it.
    ai.TrackMoon(0, 0, 3);
    EXPECT_EQ(state.GetMoonTarget(0), 0);
    // Seat 2 takes a point: seat 0 no longer has them all.
    SetTrick(5, 1, "JD QD 8H 2D");
    // The record now shows this card as played, so it must leave the hand as well.
    RemoveCardFromArray(R().seats[0].hand, 13, C("2D"));
    R().trickNumber = 6;
    ai.TrackMoon(0, 0, 3);
    EXPECT_EQ(state.GetMoonTarget(0), -1);

    state.NewHand();
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(state.GetMoonTarget(p), -1);
    // NewHand has just cleared everything, so a belief is planted to show that ResetForHand clears
    // it on its own.
    R().seats[2].moonTarget = 1;
    ai.ResetForHand();
    EXPECT_EQ(state.GetMoonTarget(2), -1);
}

} // namespace
