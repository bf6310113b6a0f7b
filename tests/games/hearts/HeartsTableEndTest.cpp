// The end of a hand and of a game: the statistics in the player's block, the celebration only
// when South is among the winners (a tie counts), the game-over standings (the winner's star only
// where one seat won alone) and the next game.
#include "HeartsTableSupport.h"

#include "base/MessageTexts.h"
#include "shell/WinAnimation.h"
#include "veklib/vekText.h"

#include <string>

namespace {

class HeartsTableEnd : public HeartsTable {
protected:
    // Plays the first hand to its scoring, then gives the seats these totals.
    void ScoreFirstHandAs(const std::array<int, 4>& totals)
    {
        ASSERT_TRUE(PlayUntil([] { return Record().handScored && !Record().gameEndHandled; }, 20000, false));
        heartsRoom->GetScript()->CancelWait();
        for (int s = 0; s < 4; ++s)
            Record().seats[s].score = totals[s];
        heartsRoom->ContinueAfter(0);
    }
    bool Celebrating() { return heartsRoom->GetWinAnimation() != nullptr; }
    // On to the standings, noting whether a celebration ran on the way.
    bool RunToStandings(bool* celebrated)
    {
        return RunUntil(
            [&] {
                *celebrated |= Celebrating();
                return StandingsOpen();
            },
            5000);
    }
};

TEST_F(HeartsTableEnd, SouthSharingTheLowestScoreWinsCelebratesAndKeepsItsBestScore)
{
    Enter(0);
    const HeartsGameSettings before = Options();
    ScoreFirstHandAs({61, 61, 100, 80});
    bool celebrated = false;
    ASSERT_TRUE(RunToStandings(&celebrated));
    EXPECT_TRUE(celebrated);
    const HeartsGameSettings after = Options();
    EXPECT_EQ(after.gamesPlayed, before.gamesPlayed + 1);
    EXPECT_EQ(after.gamesWon, before.gamesWon + 1);
    EXPECT_EQ(after.bestScore, 61);
    EXPECT_EQ(std::string(heartsDisplay->standingsDialog->GetText(0)->GetText()),
              GameOverTitle(GetText(3103009)));
    EXPECT_FALSE(heartsDisplay->standingsDialog->GetView(1)->IsVisible())
        << "a star by the first of the tied seats names him the winner";
    EXPECT_TRUE(UserFileExists("user0.log")) << "the statistics went to the player's file";

    // The next game starts with a new deal and scores of nothing.
    const int games = Record().gamesBegun;
    Key(13);
    ASSERT_TRUE(RunUntil([&] { return Record().gamesBegun == games + 1; }, 200));
    EXPECT_EQ(Record().gamesBegun, games + 1);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Record().seats[s].score, 0);
}

TEST_F(HeartsTableEnd, AGameLostIsCountedWithoutACelebration)
{
    Enter(0);
    const HeartsGameSettings before = Options();
    ScoreFirstHandAs({100, 20, 30, 40});
    bool celebrated = false;
    ASSERT_TRUE(RunToStandings(&celebrated));
    EXPECT_FALSE(celebrated);
    EXPECT_EQ(Options().gamesPlayed, before.gamesPlayed + 1);
    EXPECT_EQ(Options().gamesWon, before.gamesWon);
    EXPECT_EQ(Options().bestScore, before.bestScore);
    EXPECT_EQ(std::string(heartsDisplay->standingsDialog->GetText(0)->GetText()),
              GameOverTitle(FormatTableText(GetText(3103010), {m_shell->GetPlayerName(1)})));
    EXPECT_TRUE(heartsDisplay->standingsDialog->GetView(1)->IsVisible()) << "the winner's star";
}

TEST_F(HeartsTableEnd, SouthTakingAllTwentySixCountsAMoon)
{
    Enter(0);
    const HeartsGameSettings before = Options();
    ASSERT_TRUE(PlayUntil([] { return Record().trickNumber == 14 && !Record().handScored && !heartsRoom->IsScriptBusy(); },
                          20000, false));
    for (HeartsTrickRecord& t : Record().tricks) {
        t.leader = 0;
        t.cards[0] = MakeCard(14, GetSuit(t.cards[0]) ? GetSuit(t.cards[0]) : 1);
    }
    ASSERT_EQ(heartsState->GetPointsTaken(0), 26);
    ASSERT_TRUE(RunUntil([] { return StandingsOpen(); }, 600));
    EXPECT_EQ(Options().moonsShot, before.moonsShot + 1);
    EXPECT_EQ(Options().gamesPlayed, before.gamesPlayed);
    EXPECT_EQ(std::string(heartsDisplay->standingsDialog->GetText(30)->GetText()), "0");
}

}  // namespace
