// An arcade round saved mid-round and restored through the File menu's Restore as a player uses
// it, at its own table, at another arcade table and at a classic one: the End Round button is lit
// as after a deal and its click ends the round, and the clock takes up the saved seconds and one
// more, standing until the first play (running at once in the blackjack games, whose hands hold
// cards) and running down from there, never from the round's full time.
#include "SolRoomSupport.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/rules/Zip.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolGames.h"
#include "veklib/vekProp.h"

#include <random>
#include <string>

namespace {

// A second of the clock, in ticks.
constexpr i32 kSecond = 60;

struct ArcadeCase {
    i32 id;
    const char* name;
    // The blackjack games start the clock as soon as a hand holds a card, a restored one too.
    bool clockAtOnce;
};

void PrintTo(const ArcadeCase& c, std::ostream* os) { *os << c.name; }

constexpr ArcadeCase kArcadeGames[] = {
    {TRITOWERS_GAME_ID, "tritowers", false}, {FUN_GAME_ID, "fun", true}, {ZIP_GAME_ID, "zip", true},
    {TAKETWO_GAME_ID, "taketwo", false},     {ELEVENUP_GAME_ID, "elevenup", false},
};

class SolArcadeRestore : public SolRoomTable {
protected:
    static bool Ready() { return (Resting() && !solGame->moveInProgress) || solGame->gameOver; }
    void EnterReady(i32 id)
    {
        Enter(id);
        ASSERT_TRUE(RunUntil(Ready, 3000));
        ASSERT_EQ(Solitaire_Game::GameId(), id);
    }
    // The seconds the clock's two digits show.
    static i32 ShownSeconds() { return solGame->timeDigit1->GetCel() * 10 + solGame->timeDigit2->GetCel(); }
    static bool ClockRuns() { return solGame->clockView && solGame->clockView->GetCycle(); }
    static bool EndRoundLit()
    {
        const vekButton* button = solGame->newGameButton;
        return button && button->IsVisible() && button->IsEnabled();
    }
    // The simulator mover's plays, made by the mouse, until the round's clock runs.
    void PlayUntilTheClockRuns(const ArcadeCase& c, std::mt19937& mover)
    {
        const SolSimRuleSet rules = SolSimRulesOf(c.id);
        for (i32 m = 0; m < 10 && !solGame->clockStarted; ++m) {
            ASSERT_TRUE(MakeAMoverMove(rules, mover));
            ASSERT_TRUE(RunUntil(Ready, 600));
            ASSERT_FALSE(solGame->gameOver) << "the mover ended the round: another seed";
        }
        ASSERT_TRUE(solGame->clockStarted);
        ASSERT_TRUE(ClockRuns());
    }
    // A round of the game played a few seconds into its clock and saved under its name; the
    // seconds it was saved with.
    i32 SaveMidRound(const ArcadeCase& c)
    {
        EnterReady(c.id);
        std::mt19937 mover(1);
        PlayUntilTheClockRuns(c, mover);
        Ticks(4 * kSecond + 7);
        EXPECT_FALSE(solGame->gameOver);
        const i32 saved = solGame->secondsLeft;
        EXPECT_LT(saved, Solitaire_Game::GetArcadeTimeLimit(c.id) - 2);
        savedfixture::SaveThroughDialog(c.name);
        return saved;
    }
    // The clock after a restore of a round saved with that many seconds: the saved seconds and
    // one more, standing until the first play where the rule set waits for one; then running down
    // one second a second from there.
    void ExpectTheClockTakesUp(const ArcadeCase& c, i32 saved, std::mt19937& mover)
    {
        if (c.clockAtOnce) {
            EXPECT_TRUE(solGame->clockStarted) << "the hands hold cards";
            EXPECT_TRUE(ClockRuns());
        } else {
            EXPECT_EQ(solGame->secondsLeft, saved + 1);
            EXPECT_EQ(ShownSeconds(), saved + 1);
            Ticks(2 * kSecond);
            EXPECT_FALSE(solGame->clockStarted) << "no play yet";
            EXPECT_FALSE(ClockRuns());
            EXPECT_EQ(solGame->secondsLeft, saved + 1) << "the clock stands until the first play";
            EXPECT_EQ(ShownSeconds(), saved + 1);
            PlayUntilTheClockRuns(c, mover);
        }
        // The first turn of the tenths takes the first second off.
        ASSERT_TRUE(RunUntil([] { return solGame->clockView->GetCel() == 9; }, kSecond));
        Tick();
        EXPECT_EQ(solGame->secondsLeft, saved) << "from the saved seconds and one, not the round's full time";
        EXPECT_EQ(ShownSeconds(), saved);
        Ticks(3 * kSecond);
        EXPECT_EQ(solGame->secondsLeft, saved - 3);
        EXPECT_EQ(ShownSeconds(), saved - 3);
    }
    // A click on End Round ends the round: its standings, whose OK deals the next round.
    void EndTheRoundByItsButton()
    {
        const i32 round = solGame->round;
        Click(solGame->newGameButton);
        ASSERT_TRUE(RunUntil([] { return solGame->standingsDialog != nullptr; }, 600)) << "the round goes on";
        EXPECT_TRUE(solGame->gameOver);
        EXPECT_FALSE(ClockRuns());
        Click(solGame->standingsDialog->okButton);
        ASSERT_TRUE(RunUntil([] { return Ready() && !solGame->gameOver; }, 3000));
        EXPECT_NE(solGame->round, round) << "the next round";
        EXPECT_EQ(solGame->standingsDialog, nullptr);
    }
};

class SolArcadeRestoreEachGame : public SolArcadeRestore, public ::testing::WithParamInterface<ArcadeCase> {};

TEST_P(SolArcadeRestoreEachGame, AtItsOwnAnotherArcadeAndAClassicTableEndRoundIsLitAndTheClockTakesUp)
{
    const ArcadeCase c = GetParam();
    Start();
    const i32 saved = SaveMidRound(c);
    const i32 otherArcade = c.id == ELEVENUP_GAME_ID ? TRITOWERS_GAME_ID : c.id + 1;
    for (const i32 table : {c.id, otherArcade, KLONDIKE_GAME_ID}) {
        SCOPED_TRACE(std::string("at ") + GetSolGameName(table));
        EnterReady(table);
        RestoreThroughList(c.name);
        ASSERT_EQ(Solitaire_Game::GameId(), c.id);
        EXPECT_EQ(solGame->secondsLeft, saved + 1) << "as the restore sets it";
        ASSERT_TRUE(RunUntil(Ready, 600));
        ASSERT_FALSE(solGame->gameOver);
        EXPECT_TRUE(EndRoundLit()) << "a restored round is a dealt round";
        if (c.id == TRITOWERS_GAME_ID && table == KLONDIKE_GAME_ID) {
            Ticks(2);
            WriteFrame("sol_arcade_restore_tritowers_end_round_lit", 2);
        }
        std::mt19937 mover(8);
        ExpectTheClockTakesUp(c, saved, mover);
        EndTheRoundByItsButton();
    }
}

INSTANTIATE_TEST_SUITE_P(Arcade, SolArcadeRestoreEachGame, ::testing::ValuesIn(kArcadeGames),
                         [](const auto& info) { return std::string(info.param.name); });

// Tri Towers restored at a FreeCell table at each moment a player can reach the File menu there:
// between and after the table's two set-ups, while its cards are dealt, at rest, and with
// a game under way (the restore asks first). The clock takes up the saved seconds every time.
TEST_F(SolArcadeRestore, TriTowersAtAFreeCellTableAtEveryMomentKeepsItsClock)
{
    const ArcadeCase& tri = kArcadeGames[0];
    Start();
    const i32 saved = SaveMidRound(tri);
    struct Moment {
        const char* name;
        std::function<bool()> reached;
        bool play;
    };
    const Moment moments[] = {
        {"between its two set-ups", [] { return Script()->GetValue() == SOL_SCRIPT_NEW_GAME; }, false},
        {"before its deal", [] { return Script()->GetValue() == SOL_SCRIPT_DEAL && !Script()->GetSubScript(); }, false},
        {"during the deal", [] { return Script()->GetSubScript() && solGame->deck->GetTop() < 40; }, false},
        {"at rest", Ready, false},
        {"with a game under way", Ready, true},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        Enter(FREECELL_GAME_ID);
        ASSERT_TRUE(RunUntil(moment.reached, 3000));
        if (moment.play) {
            std::mt19937 mover(5);
            ASSERT_TRUE(MakeAMoverMove(SolSimRulesOf(FREECELL_GAME_ID), mover));
            ASSERT_TRUE(RunUntil(Ready, 600));
            ASSERT_FALSE(roomSol->CanDiscardGame());
        }
        recordedBoxes.clear();
        RestoreThroughList(tri.name);
        EXPECT_EQ(recordedBoxes.size(), moment.play ? 1u : 0u);
        ASSERT_EQ(Solitaire_Game::GameId(), TRITOWERS_GAME_ID);
        ASSERT_TRUE(RunUntil(Ready, 600));
        EXPECT_TRUE(EndRoundLit());
        std::mt19937 mover(9);
        ExpectTheClockTakesUp(tri, saved, mover);
    }
}

}  // namespace
