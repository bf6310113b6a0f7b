// The room script and the deal script as the headless table runs them: entering a classic game
// sets it up twice and deals it; an arcade game once; a rule set laying out its own opening skips
// the card-by-card deal; a state the scripts do not know is reported.
#include "base/Assert.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/support/SolTestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At file scope because the assert observer is a plain function that carries no state. SetUp
// empties it for each test.
std::vector<std::string> asserted;

void Note(const char* expression, const char* source, int)
{
    // The line number is dropped, so the expected strings hold when the reporting code moves.
    asserted.push_back(std::string(source) + ":" + expression);
}

// Counts the set-ups and the deal's steps.
class CountingGame : public SolTestGame {
public:
    // Counts without running the base set-up; the other overrides that have a base step call on to
    // it.
    void InitGame() override { ++setUps; }
    void PrepareDeal() override
    {
        ++prepared;
        if (ownLayout) {
            // Its own opening: one card straight onto each tableau pile.
            for (i32 i = 0; i < 7; ++i)
                Deal(i, true);
            // Comes after the cards are laid. It ends the deal here, so the script asks
            // GetNextDealHand for nothing.
            SkipSolDealToEnd();
        }
    }
    i32 GetNextDealHand(i32 i) override
    {
        ++nextHands;
        return SolTestGame::GetNextDealHand(i);
    }
    void OnDealDone() override
    {
        ++dealsDone;
        SolTestGame::OnDealDone();
    }

    // Read in PrepareDeal, so a test sets it before the table runs.
    bool ownLayout = false;
    i32 setUps = 0;
    i32 prepared = 0;
    i32 nextHands = 0;
    i32 dealsDone = 0;
};

class SolScriptTest : public SolCoreTest {
protected:
    void SetUp() override
    {
        SolCoreTest::SetUp();
        asserted.clear();
        SetAssertObserver(&Note);
    }
    void TearDown() override
    {
        // The observer goes first, so asserts raised while the base tears down are not noted.
        SetAssertObserver(nullptr);
        SolCoreTest::TearDown();
    }
    CountingGame& Make(i32 id)
    {
        // The type is chosen before the game is built. The old game is then deleted, and both game
        // and solGame are turned to the new one so that neither is left pointing at it.
        SetSolGameType(id);
        delete game;
        auto* made = new CountingGame;
        game = made;
        solGame = made;
        return *made;
    }
    i32 TableauCards()
    {
        i32 n = 0;
        for (i32 i = 0; i < 7; ++i)
            n += game->GetHand(i)->Size();
        return n;
    }
};

TEST_F(SolScriptTest, EnteringAClassicGameSetsItUpTwiceDealsItAndRests)
{
    CountingGame& g = Make(21);
    SolHeadlessTable table;
    table.SetScriptState(SOL_SCRIPT_ENTER, 0);
    table.Run();
    EXPECT_EQ(g.setUps, 2);
    EXPECT_EQ(g.prepared, 1);
    EXPECT_EQ(g.dealsDone, 1);
    // One card on the first pile up to seven on the last: 1 + 2 + ... + 7 = 28.
    EXPECT_EQ(TableauCards(), 28);
    EXPECT_FALSE(g.dealing);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
    EXPECT_EQ(table.script.GetSubScript(), nullptr);
    EXPECT_EQ(solDealScript, nullptr);
    EXPECT_TRUE(asserted.empty());
}

TEST_F(SolScriptTest, AnArcadeGameIsSetUpOnceBeforeItsDeal)
{
    // 45 is the first of the arcade ids.
    CountingGame& g = Make(45);
    SolHeadlessTable table;
    table.SetScriptState(SOL_SCRIPT_ENTER, 0);
    table.Run();
    EXPECT_EQ(g.setUps, 1);
    EXPECT_EQ(g.dealsDone, 1);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
}

TEST_F(SolScriptTest, AnOwnOpeningLayoutSkipsTheCardByCardDealAndStillRests)
{
    CountingGame& g = Make(21);
    g.ownLayout = true;
    SolHeadlessTable table;
    table.SetScriptState(SOL_SCRIPT_ENTER, 0);
    table.Run();
    EXPECT_EQ(g.prepared, 1);
    EXPECT_EQ(g.nextHands, 0);
    EXPECT_EQ(g.dealsDone, 1);
    // One card for each of the seven piles, laid by PrepareDeal itself.
    EXPECT_EQ(TableauCards(), 7);
    EXPECT_EQ(table.state, SOL_SCRIPT_IDLE);
}

TEST_F(SolScriptTest, AWonGameCelebratesAndEndsWithItsResult)
{
    CountingGame& g = Make(21);
    SolHeadlessTable table;
    table.SetScriptState(SOL_SCRIPT_ENTER, 0);
    table.Run();
    g.won = true;
    // Setting the idle state again makes the rested script look at the game once more and find it
    // won.
    table.SetScriptState(SOL_SCRIPT_IDLE, 0);
    table.Run();
    EXPECT_TRUE(g.gameOver);
    EXPECT_TRUE(g.winRecorded);
    EXPECT_EQ(table.state, SOL_SCRIPT_END);
}

TEST_F(SolScriptTest, StatesTheScriptsDoNotKnowAreReported)
{
    Make(21);
    // The scripts are driven directly, without a table. Each must report its unknown state once,
    // under its own source name.
    RoomSolScript room;
    room.ChangeState(8);
    SolDealScript deal;
    deal.ChangeState(4);
    ASSERT_EQ(asserted.size(), 2u);
    EXPECT_EQ(asserted[0], "card\\solroom:false");
    EXPECT_EQ(asserted[1], "card\\solgame:false");
}

}  // namespace
