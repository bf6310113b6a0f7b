// The arcade games at the table with their own rules: the clock stands until the first play,
// then loses its first second six ticks later and one every second after, warns at nine and
// ends the round when time is up; the standings show the round and their OK deals the next one.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/Tritowers.h"
#include "support/ExpectTidy.h"
#include "veklib/vekText.h"

#include <algorithm>

namespace {

bool Played(i32 sound) { return std::find(tableSounds.begin(), tableSounds.end(), sound) != tableSounds.end(); }

TEST_F(SolRoomTable, EachArcadeClockWaitsForTheFirstPlayAndTheRoundEndsWhenTimeIsUp)
{
    struct Case {
        i32 id;
        i32 limit;
        i32 turn;  // what a stock click costs
        const char* name;
    };
    Start();
    for (const Case& c : {Case{TRITOWERS_GAME_ID, 60, -100, "tritowers"}, Case{ELEVENUP_GAME_ID, 90, -200, "elevenup"}}) {
        SCOPED_TRACE(c.name);
        Enter(c.id);
        ASSERT_TRUE(RunUntil(Resting, 600));
        Solitaire_Game& g = *solGame;
        EXPECT_FALSE(VEKshell->doubleClickEnabled) << "quick clicks are single presses";
        EXPECT_EQ(g.round, 1);
        Ticks(120);
        EXPECT_EQ(g.secondsLeft, c.limit) << "still before the first play";
        WriteFrame(std::string("sol_") + c.name + "_round");
        tableSounds.clear();
        Click(g.stock);
        ASSERT_TRUE(g.clockStarted);
        EXPECT_TRUE(Played(SOL_SOUND_CLOCK_START));
        Ticks(5);
        EXPECT_EQ(g.secondsLeft, c.limit);
        Ticks(2);
        EXPECT_EQ(g.secondsLeft, c.limit - 1) << "six ticks after the first play";
        Ticks(60);
        EXPECT_EQ(g.secondsLeft, c.limit - 2) << "then one a second";
        EXPECT_EQ(g.timeDigit1->GetCel() * 10 + g.timeDigit2->GetCel(), c.limit - 2);
        EXPECT_FALSE(Played(SOL_SOUND_TEN_SECONDS));
        ASSERT_TRUE(RunUntil([&] { return g.secondsLeft == 9; }, 60 * c.limit));
        EXPECT_TRUE(Played(SOL_SOUND_TEN_SECONDS));
        ASSERT_TRUE(RunUntil([&] { return g.standingsDialog != nullptr; }, 60 * 12));
        EXPECT_TRUE(Played(SOL_SOUND_TIME_UP));
        EXPECT_EQ(g.totalScore, c.turn) << "a stock click and no bonus";
        Ticks(2);
        WriteFrame(std::string("sol_") + c.name + "_standings");
        ExpectTidy(g.standingsDialog, std::string("sol_") + c.name + "_standings");
        EXPECT_STREQ(g.standingsDialog->numbers[0]->GetText(), "0");
        EXPECT_STREQ(g.standingsDialog->numbers[1]->GetText(), std::to_string(c.turn).c_str());
        Click(g.standingsDialog->okButton);
        ASSERT_TRUE(RunUntil(Resting, 600));
        EXPECT_EQ(g.standingsDialog, nullptr);
        EXPECT_EQ(solGame->round, 2) << "the next round";
        EXPECT_EQ(solGame->secondsLeft, c.limit);
        EXPECT_EQ(solGame->totalScore, c.turn);
    }
}

}  // namespace
