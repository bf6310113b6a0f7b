// The War flow at the headless table: the computer's pause, the human's turn, the end of a game
// (remark, celebration, message, statistics, next deal), the snapshot a save holds, and the two
// human seats' statistics.
#include "WarFlowSupport.h"

#include "base/MessageTexts.h"

namespace {

// The computer's pause is the thinking pause of the play speed, at the most 15 ticks.
TEST_F(WarFlowTable, TheComputerPausesByThePlaySpeedAtMostFifteenTicks)
{
    const struct {
        int speed;
        int pause;
    } kCases[] = {{0, 0}, {1, 10}, {2, 15}, {5, 15}};
    for (const auto& c : kCases) {
        context.playSpeed = c.speed;
        state.NewDeal();
        host.pending = false;
        game.NextAction();
        EXPECT_TRUE(host.pending) << c.speed;
        EXPECT_EQ(host.lastWait, c.pause) << c.speed;
        EXPECT_EQ(R().pauseDone, 1) << c.speed;
        EXPECT_TRUE(host.plays.empty()) << "the computer played before its pause";
        // The next step plays the card and clears the flag.
        ASSERT_TRUE(host.Step());
        ASSERT_EQ(host.plays.size(), 1u) << c.speed;
        EXPECT_EQ(host.plays[0].seat, 1);
        EXPECT_EQ(R().pauseDone, 0);
        host.plays.clear();
    }
}

// The human's turn waits; the snapshot is the record at the start of each step, so a save in
// the computer's pause brings the pause back and a save while its card flies plays at once.
TEST_F(WarFlowTable, TheSnapshotResumesThePauseOrTheCard)
{
    state.NewDeal();
    game.NextAction();
    // In the pause: the snapshot was taken before the flag was set.
    EXPECT_EQ(state.GetSnapshot().pauseDone, 0);
    u8 inPause[WAR_RECORD_SIZE];
    ASSERT_TRUE(state.SaveGame(inPause, WAR_RECORD_SIZE));
    ASSERT_TRUE(host.Step());
    ASSERT_EQ(host.plays.size(), 1u);
    // While the card flies: the snapshot has the pause done and the card still on the stock.
    u8 inFlight[WAR_RECORD_SIZE];
    ASSERT_TRUE(state.SaveGame(inFlight, WAR_RECORD_SIZE));
    const CardCode played = host.plays[0].card;

    ASSERT_TRUE(state.RestoreGame(inPause, WAR_RECORD_SIZE));
    host.plays.clear();
    game.NextAction();
    EXPECT_TRUE(host.plays.empty());
    EXPECT_EQ(R().pauseDone, 1) << "the restored game pauses again";

    ASSERT_TRUE(state.RestoreGame(inFlight, WAR_RECORD_SIZE));
    EXPECT_EQ(R().pauseDone, 1);
    EXPECT_EQ(state.GetPlayerCard(1, WAR_STOCK, 0), played);
    game.NextAction();
    ASSERT_EQ(host.plays.size(), 1u) << "the restored computer plays without a pause";
    EXPECT_EQ(host.plays[0].card, played);

    // Seat 0, the human, is now to play: the flow waits.
    host.pending = false;
    game.NextAction();
    EXPECT_FALSE(host.pending);
    EXPECT_TRUE(game.IsHumanToPlay());
}

// One human against the computer: the game-over remark, the celebration only when the human
// won, the message naming the winner (or the draw), the statistics once, the next deal.
TEST_F(WarFlowTable, AGameEndsWithRemarkCelebrationMessageAndTheNextDeal)
{
    WarState::SetWarsToWin(3);
    state.Reset();
    game.StartGame();
    int celebrations = 0;
    for (int played = 1; played <= 12; ++played) {
        const int boxes = host.messageBoxes;
        // To the end of this game: the last card is played, then its steps run.
        while (!state.IsGameOver())
            if (!host.Step())
                game.PlayCard();
        const i32 result = R().result;
        const u8* block = host.GetSeatBlock(0);
        const bool humanWon = result == WAR_SEAT0_WON;
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_PLAYED), played) << "counted when the last card was played";
        // The snapshot holds the counted game, so a restore cannot count it twice.
        EXPECT_EQ(state.GetSnapshot().result, result);
        const size_t spokenBefore = host.spoken.size();
        while (host.messageBoxes == boxes)
            ASSERT_TRUE(host.Step());
        ASSERT_GT(host.spoken.size(), spokenBefore) << "the game-over remark";
        const SpeechRequest& remark = host.spoken.back();
        EXPECT_EQ(remark.seat, 1);
        EXPECT_EQ(remark.situation, -1);
        EXPECT_EQ(remark.alternative, result == WAR_DRAWN ? GENERIC_TIED_GAME : humanWon ? GENERIC_YOU_WON : GENERIC_I_WON);
        celebrations += humanWon;
        EXPECT_EQ(host.celebrations, celebrations);
        // The next deal follows without asking.
        EXPECT_EQ(R().result, WAR_IN_PROGRESS);
        EXPECT_EQ(state.CountCards(0, WAR_STOCK), 26);
        EXPECT_EQ(R().gameOverTalkDone + R().celebrationDone, 0);
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_WON), celebrations);
        EXPECT_EQ(host.playerSaves[0], played);
        EXPECT_EQ(host.playerSaves[1], 0) << "seat 1 is a computer";
    }
    EXPECT_GT(celebrations, 0);
    EXPECT_LT(celebrations, 12);
}

TEST_F(WarFlowTable, TheMessageNamesTheWinnerOrTheDraw)
{
    const struct {
        i32 result;
        std::string text;
    } kCases[] = {{WAR_SEAT0_WON, "South"}, {WAR_SEAT1_WON, "West"}, {WAR_DRAWN, ""}};
    for (const auto& c : kCases) {
        R().result = c.result;
        const std::string text = WarGame::GameOverText();
        if (c.text.empty())
            EXPECT_EQ(text, GetText(3109002));
        else
            EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
}

// A drawn game: no celebration, each human's games played and tied grow, games won does not.
TEST_F(WarFlowTable, ADrawnGameIsTiedForEveryHuman)
{
    context.seats[1] = HeadlessSeat::Human;
    SetStocks("7C", "7D");
    R().roundNumber = 5;
    game.NextAction();
    game.PlayCard();  // seat 1
    ASSERT_TRUE(host.Step());
    game.PlayCard();  // seat 0: the tie ends the game drawn
    ASSERT_EQ(R().result, WAR_DRAWN);
    while (host.messageBoxes == 0)
        ASSERT_TRUE(host.Step());
    EXPECT_EQ(host.celebrations, 0);
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        const u8* block = host.GetSeatBlock(seat);
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_PLAYED), 1) << seat;
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_TIED), 1) << seat;
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_WON), 0) << seat;
    }
}

// Two humans: no table talk at all, both play by turns, each human's block counts the games,
// the wins of its own seat and the draws.
TEST_F(WarFlowTable, TwoHumansPlayWithoutTalkAndBothAreCounted)
{
    context.seats[1] = HeadlessSeat::Human;
    WarState::SetWarsToWin(3);
    state.Reset();
    game.StartGame();
    int won[WAR_NUM_SEATS] = {}, tied = 0;
    for (int games = 1; games <= 10; ++games) {
        while (!state.IsGameOver())
            if (!host.Step())
                game.PlayCard();
        const i32 result = R().result;
        tied += result == WAR_DRAWN;
        won[0] += result == WAR_SEAT0_WON;
        won[1] += result == WAR_SEAT1_WON;
        while (host.messageBoxes < games)
            ASSERT_TRUE(host.Step());
    }
    EXPECT_TRUE(host.spoken.empty());
    EXPECT_GT(host.celebrations, 0) << "a human always wins";
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        const u8* block = host.GetSeatBlock(seat);
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_PLAYED), 10) << seat;
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_WON), won[seat]) << seat;
        EXPECT_EQ(GetWarSetting(block, WAR_GAMES_TIED), tied) << seat;
        EXPECT_EQ(host.playerSaves[seat], 10) << seat;
    }
}

} // namespace
