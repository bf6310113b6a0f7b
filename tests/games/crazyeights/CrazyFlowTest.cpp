// The game flow driven step by step through the headless host, as the room script drives it:
// the computer's two passes, a human's waits and automatic draws, remarks first, the hot seat,
// the game's end (statistics once, the celebration for a human winner, the results after it).
#include "support/SourceTexts.h"
#include "CrazyTestSupport.h"

#include "games/crazyeights/CrazyGame.h"
#include "games/crazyeights/CrazyHeadless.h"
#include "games/crazyeights/CrazyResources.h"
#include "card/TableText.h"
#include "base/MessageTexts.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The headless host, noting what the flow asks of it in order.
class LoggingHost : public CrazyHeadlessHost {
public:
    void RefreshTable(bool hide) override { log.push_back(hide ? "refresh hidden" : "refresh"); }
    void PaintNow() override { log.push_back("paint"); }
    int DoMessageBox(const char* text, const char* caption, u32 flags) override
    {
        log.push_back(std::string("box ") + text + " | " + caption);
        return CrazyHeadlessHost::DoMessageBox(text, caption, flags);
    }
    void PlayWinAnimation() override
    {
        log.push_back("celebration");
        CrazyHeadlessHost::PlayWinAnimation();
    }
    void ShowStandings() override
    {
        log.push_back("standings");
        CrazyHeadlessHost::ShowStandings();
    }
    std::vector<std::string> log;
};

class CrazyFlow : public CrazyTable {
public:
    void SetUp() override
    {
        ASSERT_TRUE(LoadSourceTexts());
        CrazyTable::SetUp();
        host.SetFlow(&game);
        crazyGame = &game;
    }
    void TearDown() override
    {
        crazyGame = nullptr;
        CrazyTable::TearDown();
    }
    // A hand under way at two seats: South and North with the given hands on an upcard.
    void TwoSeats(const char* south, const char* north, const char* discard, const char* stock)
    {
        Start(2, 0);
        SetHand(0, south);
        SetHand(1, north);
        SetDiscard(discard);
        SetStock(stock);
        R().talkEvent = CRAZY_TALK_NONE;
    }
    bool Logged(const std::string& entry) const
    {
        for (const std::string& line : host.log)
            if (line == entry)
                return true;
        return false;
    }

    LoggingHost host;
    CrazyGame game{host};
};

} // namespace

TEST_F(CrazyFlow, AComputerWaitsHalfThePlayDelayThenMoves)
{
    context.playSpeed = 3;
    TwoSeats("5C 9D", "7H 2S KD", "7C", "3D 4D");
    game.NextAction();
    EXPECT_EQ(R().turnSeat, 0);
    EXPECT_EQ(R().pause, 1);
    EXPECT_EQ(host.lastWait, 15);
    EXPECT_EQ(state.CountCards(0), 2);
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(R().pause, 0);
    // The only legal card is played, and the mover's plate stops blinking as it goes.
    EXPECT_EQ(state.GetUpcard(), Card("5C"));
    EXPECT_EQ(state.GetCurrentSeat(), 1);
    EXPECT_EQ(R().turnSeat, -1);
}

TEST_F(CrazyFlow, AHumanWithoutAutoDrawWaitsForTheStockAndWithItDrawsByItself)
{
    TwoSeats("5D 9D", "7H 2S", "7C", "3D 4D KH");
    Human(0);
    game.NextAction();
    EXPECT_FALSE(host.pending);
    EXPECT_EQ(R().turnSeat, 0);
    EXPECT_EQ(state.CountCards(0), 2);

    state.SetAutoDraw(true);
    game.NextAction();
    EXPECT_EQ(state.CountCards(0), 3);
    EXPECT_EQ(R().seats[0].hand[2], Card("KH"));
    // Still nothing to play: after the remark on it the next step draws again, a card a step.
    ASSERT_TRUE(host.Step());
    if (!host.spoken.empty()) {
        ASSERT_TRUE(host.Step());
    }
    EXPECT_EQ(state.CountCards(0), 4);
}

TEST_F(CrazyFlow, ForcedDrawsOfAHumanWaitForClicksUnlessAutoDrawIsOn)
{
    Options(1);
    TwoSeats("5C 9D", "7H 2S", "7C", "3D 4D KH QH");
    Human(0);
    R().penalty = 2;
    game.NextAction();
    EXPECT_FALSE(host.pending);
    EXPECT_EQ(state.CountCards(0), 2);
    state.SetAutoDraw(true);
    game.NextAction();
    EXPECT_EQ(state.CountCards(0), 3);
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(state.CountCards(0), 4);
    EXPECT_EQ(state.GetPenalty(), 0);
    // The forced draws are made: the human plays on, nothing more is drawn for it.
    EXPECT_EQ(state.GetCurrentSeat(), 0);
    ASSERT_TRUE(host.Step());
    EXPECT_FALSE(host.pending);
    EXPECT_EQ(state.CountCards(0), 4);
}

TEST_F(CrazyFlow, ARemarkComesFirstAndTheStepThenRunsWithTheEventCleared)
{
    context.playSpeed = 2;
    TwoSeats("5C 9D", "7H 2S", "7C", "3D 4D");
    R().talkEvent = CRAZY_TALK_PASS;
    R().talkSeat = 1;
    game.NextAction();
    ASSERT_EQ(host.spoken.size(), 1u);
    EXPECT_EQ(host.spoken[0].seat, 1);
    EXPECT_EQ(R().talkEvent, CRAZY_TALK_NONE);
    EXPECT_EQ(host.lastWait, 20);
    EXPECT_EQ(R().pause, 0);
    EXPECT_TRUE(host.log.empty());
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(R().pause, 1);
    EXPECT_EQ(host.spoken.size(), 1u);
}

TEST_F(CrazyFlow, AtAHotSeatTheHandsAreHiddenAndPaintedBeforeTheBoxNamesThePlayer)
{
    TwoSeats("5C 9D", "7H 2S", "7C", "3D 4D");
    Human(0);
    Human(1);
    R().hideHands = 1;
    game.NextAction();
    char text[256];
    FormatTableText(text, sizeof text, GetText(CRAZY_TEXT_HOT_SEAT), {context.GetPlayerName(0)});
    const std::vector<std::string> expected = {"refresh hidden", "paint",
                                               std::string("box ") + text + " | " + GetText(CRAZY_TEXT_HOT_SEAT_CAPTION),
                                               "refresh"};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(R().noticeShown, 1);
    // Once shown, the notice does not come again for this turn.
    host.log.clear();
    game.NextAction();
    EXPECT_EQ(host.log, std::vector<std::string>{"refresh"});
}

TEST_F(CrazyFlow, AGameWonByAHumanCountsOnceCelebratesAndThenShowsTheResults)
{
    Options(0, false, 100);
    TwoSeats("", "7H 2S 9C", "7C", "3D 4D");
    Human(0);
    R().seats[0].score = 90;
    state.ScoreHand();
    R().talkEvent = CRAZY_TALK_NONE;
    ASSERT_TRUE(state.IsGameOver());
    game.NextAction();
    ASSERT_EQ(host.countedGames.size(), 1u);
    EXPECT_EQ(host.countedGames[0], std::make_pair(0, true));
    EXPECT_EQ(host.celebrations, 1);
    EXPECT_FALSE(Logged("standings"));
    // The flow passes the game's end again: nothing more is counted.
    ASSERT_TRUE(host.Step());
    EXPECT_TRUE(host.standingsOpen);
    EXPECT_EQ(host.countedGames.size(), 1u);
    EXPECT_EQ(host.celebrations, 1);
    host.CloseStandings();
    const int games = R().gameNumber;
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(R().gameNumber, games + 1);
    EXPECT_EQ(state.GetScore(0), 0);
    EXPECT_TRUE(state.IsDealPending());
}

// A game of one hand ends with a box, not the standings: North went out and wins the game (counted
// for the human), or the hand was blocked, nobody scores and the same game deals its hand again.
TEST_F(CrazyFlow, AOneHandGameShowsABoxNamingTheWinnerOrTheBlockedHand)
{
    struct Case {
        const char* what;
        const char* north;
        bool blocked;
    };
    for (const Case& c : {Case{"North goes out", "", false}, Case{"nobody can play", "5D", true}}) {
        SCOPED_TRACE(c.what);
        host.log.clear();
        host.countedGames.clear();
        Options(0);
        TwoSeats("3C", c.north, "4C 7H", "");
        Human(0);
        if (c.blocked) {
            for (int pass = 0; pass < 4; ++pass)
                state.Pass();
            ASSERT_TRUE(state.IsHandOver());
            ASSERT_EQ(state.GetHandWinner(), -1);
        } else {
            state.ScoreHand();
        }
        R().talkEvent = CRAZY_TALK_NONE;
        const int games = R().gameNumber, hands = R().handNumber;
        game.NextAction();
        EXPECT_EQ(host.countedGames.size(), c.blocked ? 0u : 1u);
        EXPECT_EQ(host.celebrations, 0);
        const std::string text = c.blocked ? std::string(GetText(CRAZY_TEXT_BLOCKED))
                                           : FormatTableText(GetText(CRAZY_TEXT_HAND_WON), {context.GetPlayerName(1)});
        EXPECT_TRUE(Logged("box " + text + " | " + GetText(CRAZY_TEXT_TITLE)));
        EXPECT_FALSE(Logged("standings"));
        EXPECT_EQ(state.GetScore(0), 0);
        EXPECT_EQ(state.GetScore(1), c.blocked ? 0 : 3);
        // Dismissed, the box lets the flow deal: a new game, or the blocked game's next hand.
        ASSERT_TRUE(host.Step());
        EXPECT_EQ(R().gameNumber, c.blocked ? games : games + 1);
        if (c.blocked) {
            EXPECT_EQ(R().handNumber, hands + 1);
        }
        EXPECT_TRUE(state.IsDealPending());
    }
}

TEST_F(CrazyFlow, ANewGameDealsOnItsFirstStep)
{
    Seats(3);
    game.NewGameAndStart();
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(state.CountCards(seat), 5);
    EXPECT_EQ(state.GetDiscardCount(), 1);
    EXPECT_EQ(state.GetStockCount(), 52 - 15 - 1);
    EXPECT_EQ(crazyAssertsSeen, 0);
}
