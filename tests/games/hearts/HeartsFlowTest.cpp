// The Hearts flow at the headless table: every step it asks of the table, the human's turns, the
// claim and the end of a game, without a screen.
#include "HeartsTestSupport.h"

#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsHeadless.h"
#include "base/MessageTexts.h"
#include "base/MessageBox.h"

#include <cstdlib>

namespace {

// An upper limit for one Run. Returning fewer steps means that the flow stopped by itself.
constexpr int kSteps = 5000;

class HeartsFlowTest : public HeartsTest {
protected:
    HeartsHeadlessHost host;
    // Must stay below the host, which it is built on: members are constructed in the order of
    // their declaration.
    HeartsGame game{host};

    void SetUp() override
    {
        HeartsTest::SetUp();
        // The variable must name the source tree. The null test comes first because a std::string
        // can't be built from a null pointer, and a failure here keeps the test body from running.
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        ASSERT_TRUE(source && LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
        // Host and game need each other, so the host learns of the game only now that both exist.
        host.SetFlow(&game);
        table.host = &host;
    }
    void TearDown() override
    {
        FreeStrings();
        HeartsTest::TearDown();
    }

    // Reads the settings block afresh, so it shows what the flow has really stored.
    HeartsGameSettings Stored() { return HeartsGameSettings::Load(table.Settings()); }

    // Trick 12 led by seat 0, which holds the two top spades and has taken the queen: the rest of
    // the hand is its to claim. The other seats have 13 points between them.
    void ClaimPosition()
    {
        StartPlay(12, 0);
        HeartsStateRecord& r = R();
        r.passExchanged = 1;
        // The tests set up this position more than once. A claimDone left over from the round
        // before would keep the claim from being offered again.
        r.claimDone = r.handScored = r.gameEndHandled = r.standingsShown = 0;
        r.trickTalkDone = r.sweepStarted = r.passDelayDone = r.playDelayDone = 0;
        // Each line starts with seat 0's card. Seat 1 takes two hearts with the ace of diamonds,
        // seat 2 three with the ace of hearts and seat 3 eight in the two tricks before that,
        // which makes the 13. Seat 0 takes the queen of spades with itself, as the other spades in
        // that trick are lower.
        const char* tricks[11] = {"2C 3C 4C 5C",  "6C 7C 8C 9C", "10C JC QC KC", "AC 2D 3D 4D",
                                  "5D 6D 7D 8D",  "9D 10D JD QD", "KD AD 2H 3H", "4H 5H 6H 7H",
                                  "8H 9H 10H JH", "QH KH AH 8S",  "QS 9S 10S JS"};
        for (int t = 0; t < 11; ++t)
            SetTrick(t + 1, 0, tricks[t]);
        SetHand(0, "AS KS");
        SetHand(1, "2S 3S");
        SetHand(2, "4S 5S");
        SetHand(3, "6S 7S");
    }

    // A leader of -1 marks a trick that was not played, so this fails on a gap in the records
    // whether the tricks were played or claimed.
    void ExpectWholeHandRecorded()
    {
        for (int t = 1; t <= HEARTS_NUM_TRICKS; ++t) {
            EXPECT_NE(R().tricks[t - 1].leader, -1) << "trick " << t;
            for (u16 c : R().tricks[t - 1].cards)
                EXPECT_NE(c, EMPTY_CARD) << "trick " << t;
        }
    }

    int ScoreSum()
    {
        int sum = 0;
        for (const HeartsSeatRecord& s : R().seats)
            sum += s.score;
        return sum;
    }
};

TEST_F(HeartsFlowTest, FourComputersPlayHandAfterHandWithTheStandingsBetween)
{
    Seed(3);
    game.StartNewGame();
    EXPECT_LT(host.Run(kSteps), kSteps);
    EXPECT_TRUE(host.standingsOpen);
    EXPECT_FALSE(host.pending) << "the standings' OK goes on";
    EXPECT_EQ(host.standingsShown, 1);
    EXPECT_EQ(R().trickNumber, HEARTS_NUM_TRICKS + 1);
    ExpectWholeHandRecorded();
    // A hand gives 26 points in all, or 78 when one seat takes every point and the other three are
    // charged 26 each.
    EXPECT_TRUE(ScoreSum() == 26 || ScoreSum() == 78) << ScoreSum();
    EXPECT_EQ(table.saves, 1) << "the hand's statistics";
    EXPECT_EQ(host.passPrompts, 0);
    EXPECT_FALSE(host.spoken.empty());
    for (const SpeechRequest& remark : host.spoken)
        EXPECT_TRUE(remark.seat >= 0 && remark.seat < HEARTS_NUM_PLAYERS) << remark.seat;

    // Kept from the first hand, because the next deal moves the dealer and its scoring adds to the
    // sums.
    const int dealer = R().dealer;
    const int scores = ScoreSum();
    // The flow has nothing pending while the standings are open, so without this the next Run
    // would have nothing to do.
    host.CloseStandings();
    host.Run(kSteps);
    EXPECT_EQ(host.standingsShown, 2);
    EXPECT_EQ(R().handNumber, 2);
    EXPECT_EQ(R().dealer, HeartsState::GetNextSeat(dealer));
    EXPECT_EQ(R().passDirection, HEARTS_PASS_PREVIOUS);
    EXPECT_GT(ScoreSum(), scores);
    EXPECT_EQ(table.saves, 2);
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsFlowTest, TheFlowWaitsForTheHumansPassAndEachOfItsCards)
{
    Seed(5);
    table.seats[0] = HeadlessSeat::Human;
    game.StartNewGame();
    host.Run(kSteps);
    EXPECT_EQ(host.passPrompts, 1);
    ASSERT_EQ(state.GetNextPasser(), 0);
    ASSERT_FALSE(host.pending);

    // The pass button.
    u16 cards[3] = {};
    // The computer's own choice stands in for the human's. The cards are added first, then the
    // seat is marked as having passed, and Resume starts the waiting flow again.
    ai.ChoosePassCards(0, state.GetSkillLevel(), cards);
    for (u16 c : cards)
        state.AddPassCard(0, c);
    R().seats[0].hasPassed = 1;
    host.Resume(0);
    int plays = 0;
    // Each Run ends at the human's next turn or at the standings. The limit on plays ends the loop
    // if the standings never open.
    for (host.Run(kSteps); !host.standingsOpen && plays <= HEARTS_NUM_TRICKS; host.Run(kSteps)) {
        ASSERT_FALSE(host.pending);
        ASSERT_EQ(state.GetNextPlayer(), 0) << "only the human's card is waited for";
        // Checked only before the first play, while the hand is still complete, so a missing card
        // was passed and not played.
        if (plays == 0) {
            for (u16 c : cards)
                EXPECT_FALSE(ContainsCard(state.GetHand(0), HEARTS_HAND_SIZE, c)) << CardText(c) << " passed away";
        }
        host.RunPlayCardScript(0, ai.ChooseCard(0, state.GetSkillLevel()));
        ++plays;
    }
    EXPECT_TRUE(host.standingsOpen);
    // A claim by any seat ends the hand early, and only then may the human have played fewer than
    // thirteen cards.
    EXPECT_TRUE(plays == HEARTS_NUM_TRICKS || (R().claimDone && plays < HEARTS_NUM_TRICKS)) << plays;
    ExpectWholeHandRecorded();
    EXPECT_EQ(host.passPrompts, 1);
    for (const SpeechRequest& remark : host.spoken)
        EXPECT_NE(remark.seat, 0) << "the human says nothing";
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsFlowTest, AClaimIsAskedOfAHumanOnceAndAnnouncedForAComputer)
{
    // The computer's row answers no and still claims, because its box only announces the claim.
    struct Case {
        HeadlessSeat claimant;
        int answer;
        bool claimed;
    } cases[] = {{HeadlessSeat::Human, IDNO, false}, {HeadlessSeat::Human, IDYES, true},
                 {HeadlessSeat::Computer, IDNO, true}};
    for (const Case& c : cases) {
        ClaimPosition();
        table.seats[0] = c.claimant;
        host.yesNoAnswer = c.answer;
        host.messageBoxes = 0;
        // Cleared so that a pending step seen below comes from this one NextAction.
        host.pending = false;
        game.NextAction();
        EXPECT_EQ(host.messageBoxes, 1);
        // Set after a refusal too: it records that the question was settled, not that the tricks
        // were claimed. That is why the second NextAction below opens no box.
        EXPECT_EQ(R().claimDone, 1);
        EXPECT_EQ(R().trickNumber, c.claimed ? HEARTS_NUM_TRICKS + 1 : 12);
        if (c.claimed) {
            EXPECT_TRUE(host.pending);
            EXPECT_EQ(host.lastWait, 300) << "a pause to look at the claimed tricks";
            ExpectWholeHandRecorded();
        } else {
            EXPECT_FALSE(host.pending) << "the human plays on";
            game.NextAction();
            EXPECT_EQ(host.messageBoxes, 1) << "asked once a hand";
        }
    }
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsFlowTest, TheEndOfAGameCountsAndCelebratesOnceButNotInAReplay)
{
    for (bool replay : {false, true}) {
        ClaimPosition();
        table.seats[0] = HeadlessSeat::Human;
        // The points of this hand fall 13, 2, 3 and 8 by seat, so the others finish at 97, 98 and
        // 103 against 13 for seat 0. The lowest score wins.
        for (int p = 1; p < HEARTS_NUM_PLAYERS; ++p)
            R().seats[p].score = 95;
        R().gamesBegun = 1;
        const HeartsGameSettings before = Stored();
        host.SetReplaying(replay);
        host.celebrations = host.standingsShown = host.passPrompts = table.saves = 0;
        // The position was set up directly and no step was scheduled, so Run is given its first
        // one here.
        host.pending = true;
        host.Run(kSteps);  // the claim, the scoring, the celebration, the standings
        ASSERT_TRUE(host.standingsOpen);
        EXPECT_EQ(R().seats[0].score, 13);
        EXPECT_TRUE(state.IsWinner(0));
        const HeartsGameSettings after = Stored();
        // A replay goes through the same scoring and standings but must leave the celebration, the
        // saves and the stored statistics alone.
        EXPECT_EQ(host.celebrations, replay ? 0 : 1);
        EXPECT_EQ(table.saves, replay ? 0 : 1);
        EXPECT_EQ(after.gamesPlayed, before.gamesPlayed + (replay ? 0 : 1));
        EXPECT_EQ(after.gamesWon, before.gamesWon + (replay ? 0 : 1));
        EXPECT_EQ(after.bestScore, replay ? before.bestScore : 13);

        // Closing the standings starts a new game, which ends the replay.
        host.CloseStandings();
        host.Run(kSteps);
        EXPECT_FALSE(host.IsReplaying());
        EXPECT_EQ(R().gamesBegun, 2);
        EXPECT_EQ(R().handNumber, 1);
        EXPECT_EQ(ScoreSum(), 0);
        EXPECT_EQ(host.passPrompts, 1) << "the human's first pass of the new game";
        // The new game stops at its first pass, so the count is still that of the finished game.
        EXPECT_EQ(host.standingsShown, 1);
    }
    EXPECT_TRUE(assertTexts.empty());
}

}  // namespace
