// The arcade displays on a round of the tests' rule set: the clock from the first move, the ten
// seconds' warning and the end of the round, the tens rolling, the score's digits and minus
// sign, the time bonus and the standings' titles at each threshold.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolArcade.h"
#include "support/ExpectTidy.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

// Looks through everything heard since tableSounds was last cleared, so a false answer later in a
// test covers the whole stretch back to that clear.
bool Played(i32 sound) { return std::find(tableSounds.begin(), tableSounds.end(), sound) != tableSounds.end(); }

// Puts the two digit views together as tens and ones. While the tens digit is still rolling its
// cel is not yet the final one, so this agrees with secondsLeft only after the roll has ended.
i32 Shown(const Solitaire_Game& g) { return g.timeDigit1->GetCel() * 10 + g.timeDigit2->GetCel(); }

TEST_F(SolRoomTable, TheClockRunsFromTheFirstMoveWarnsAtNineAndEndsTheRoundAfterZero)
{
    Build(45);
    Start();
    Enter(45);
    ASSERT_TRUE(RunUntil(Resting, 400));
    TimedSolGame& g = Game();
    ASSERT_NE(g.timeDigit1, nullptr);
    EXPECT_EQ(g.secondsLeft, 60);
    EXPECT_EQ(Shown(g), 60);
    tableSounds.clear();
    g.StartArcadeClock();
    EXPECT_TRUE(Played(SOL_SOUND_CLOCK_START));
    // Five ticks stay short of the sixth, at which the first second goes; the two ticks after them
    // pass it.
    Ticks(5);
    EXPECT_EQ(Shown(g), 60) << "the first second goes six ticks after the first move";
    Ticks(2);
    EXPECT_EQ(g.secondsLeft, 59);
    EXPECT_EQ(g.timeDigit2->GetCel(), 9);
    Ticks(10);
    EXPECT_EQ(Shown(g), 59) << "the tens rolled down to 5";
    Ticks(50);
    EXPECT_EQ(g.secondsLeft, 58) << "then one a second";
    ASSERT_TRUE(RunUntil([&] { return g.secondsLeft == 10; }, 60 * 60));
    EXPECT_FALSE(Played(SOL_SOUND_TEN_SECONDS));
    // The wait stops on the very tick that brings 9, which catches the tens digit still rolling.
    // Extra ticks before the cycle check below could let the roll finish and leave no cycle to
    // find.
    ASSERT_TRUE(RunUntil([&] { return g.secondsLeft == 9; }, 70));
    // Ten to nine: the ones show 9 while the tens roll from 1 down to 0.
    EXPECT_EQ(g.timeDigit2->GetCel(), 9);
    EXPECT_NE(g.timeDigit1->GetCycle(), nullptr);
    EXPECT_TRUE(Played(SOL_SOUND_TEN_SECONDS));
    Ticks(20);
    EXPECT_EQ(g.timeDigit1->GetCel(), 0);
    ASSERT_TRUE(RunUntil([&] { return g.secondsLeft == 0; }, 60 * 10));
    EXPECT_EQ(Shown(g), 0);
    // Reaching zero does not end the round by itself: no round is recorded and no time-up sound is
    // heard until a further wait of up to 70 ticks.
    EXPECT_TRUE(TimedSolGame::rounds.empty());
    EXPECT_FALSE(Played(SOL_SOUND_TIME_UP));
    ASSERT_TRUE(RunUntil([] { return !TimedSolGame::rounds.empty(); }, 70));
    EXPECT_FALSE(TimedSolGame::rounds[0]) << "the time ran out: EndRound(false)";
    EXPECT_TRUE(Played(SOL_SOUND_TIME_UP));
    EXPECT_EQ(g.clockView->GetCycle(), nullptr);
    EXPECT_EQ(g.clockView->GetCel(), 0);
}

TEST_F(SolRoomTable, TheScoreShowsItsDigitsAndMinusAndTheBonusFollowsTheGame)
{
    Build(47);
    Start();
    Enter(47);
    ASSERT_TRUE(RunUntil(Resting, 400));
    TimedSolGame& g = Game();
    struct Case {
        i32 value;
        i32 shownDigits;
        i32 cels[6];
        bool minus;
        i32 minusX;
    };
    // The digits run from the ones upward, so -250 gives cels 0, 5, 2. With six digit views
    // 1234567 loses its leading 1 and shows 234567. The minus sign stands left of the highest
    // digit, 14 pixels further for each one: 582 with one digit, 554 with three.
    for (const Case& c : {Case{0, 1, {0}, false, 0}, Case{-250, 3, {0, 5, 2}, true, 554},
                          Case{1234567, 6, {7, 6, 5, 4, 3, 2}, false, 0}, Case{-7, 1, {7}, true, 582}}) {
        SCOPED_TRACE(c.value);
        g.ShowArcadeScore(c.value);
        for (i32 i = 0; i < 6; ++i) {
            EXPECT_EQ(g.scoreDigits[i]->IsVisible(), i < c.shownDigits) << i;
            if (i < c.shownDigits) {
                EXPECT_EQ(g.scoreDigits[i]->GetCel(), c.cels[i]) << i;
            }
        }
        EXPECT_EQ(g.minusSign->IsVisible(), c.minus);
        if (c.minus) {
            EXPECT_EQ(g.minusSign->GetX(), c.minusX);
        }
    }
    g.secondsLeft = 12;
    EXPECT_EQ(g.GetTimeBonus(), 120) << "Zip: 10 a second";
    // Only the game type changes while the same game object stays, which shows that the rate
    // follows the type: 3 seconds now give 300, thus 100 a second.
    SetSolGameType(46);
    g.secondsLeft = 0;
    EXPECT_EQ(g.GetTimeBonus(), 0);
    g.secondsLeft = 3;
    EXPECT_EQ(g.GetTimeBonus(), 300);
    SetSolGameType(47);
}

TEST_F(SolRoomTable, TheStandingsTitleFollowsEachThreshold)
{
    struct Case {
        i32 id, round, total;
        bool won;
        i32 title;
    };
    // Most rows come in pairs, one point under a threshold and exactly on it. The last ones show
    // that the round and the win count too: 45 in round 1 gets 3101064 with a total of 0, and in
    // round 3 with 90000 the title depends on won.
    const Case cases[] = {
        {48, 2, 79999, false, 18},      {48, 2, 80000, false, 3101064}, {49, 2, 79999, true, 18},
        {49, 2, 80000, true, 3101064},  {45, 2, 49999, false, 18},      {45, 2, 50000, false, 3101064},
        {47, 3, 29999, false, 18},      {47, 3, 30000, false, 3101064}, {46, 3, 119999, false, 18},
        {46, 3, 120000, false, 3101064}, {45, 1, 0, false, 3101064},     {45, 3, 90000, true, 3101056},
        {45, 3, 90000, false, 18},      {46, 4, 200000, true, 3101056},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolArcadeStandingsDialog::ChooseTitle(c.id, c.round, c.total, c.won), c.title)
            << c.id << " round " << c.round << " total " << c.total;
}

TEST_F(SolRoomTable, TheStandingsShowTheRoundAndItsOkDealsTheNext)
{
    Build(46);
    Start();
    Enter(46);
    ASSERT_TRUE(RunUntil(Resting, 400));
    TimedSolGame& g = Game();
    g.round = 2;
    g.totalScore = 61250;
    // The 14 seconds left return as the first number in the dialog, 14 * 100 = 1400 for game 46.
    g.secondsLeft = 14;
    g.EndGame(false, false);
    g.EndGame(true, false);
    ASSERT_NE(g.standingsDialog, nullptr);
    Ticks(2);
    WriteFrame("sol_arcade_standings");
    ExpectTidy(g.standingsDialog, "sol_arcade_standings");
    EXPECT_STREQ(g.standingsDialog->numbers[0]->GetText(), "1400");
    EXPECT_STREQ(g.standingsDialog->numbers[2]->GetText(), "61250");
    Click(g.standingsDialog->okButton);
    ASSERT_TRUE(RunUntil(Resting, 400));
    // Read through the reference taken before the click, so OK has to deal the next round within
    // the same game object.
    EXPECT_EQ(g.standingsDialog, nullptr);
}

}  // namespace
