// The statistics counters of the player's block: what a hand and a game count, and when nothing
// is counted.
#include "SkatTestSupport.h"

namespace {

// Finishes hands and games by decree, has the state record them, and reads the counters back.
// ClubsGame brings a hand to the scoring stage, where RecordHandStatistics looks at who declared,
// what was announced and how it ended; RecordGameStatistics works from the players' scores.
// Counters add up over the hands of one test, so later expectations include the earlier hands. The
// context stands for the surroundings: it says whether a replay is running and counts the saves.
class SkatStatisticsTest : public SkatTest {
public:
    // A clubs game of the declarer with 63 card points against 11.
    void ClubsGame(int declarer, bool hand, i32 announcements)
    {
        Playing(SKATCT_CLUBS, declarer, 18);
        Hand(declarer, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D");
        R().handGame = hand ? 1 : 0;
        R().announcements = static_cast<u8>(announcements);
        Skat("7S 8S");
        Award(declarer, "AS 10S AD");
        Award(declarer, "10D AC 10C");
        Award((declarer + 1) % 3, "KH QH KD");
        Scoring();
    }
    i32 Stat(SkatSettingsField f) { return state.GetStatistic(f); }
};

TEST_F(SkatStatisticsTest, AHumanDeclarersHandIsCounted)
{
    ClubsGame(0, true, 0);
    state.RecordHandStatistics();
    EXPECT_EQ(Stat(SKAT_STAT_SUIT_PLAYED), 1);
    EXPECT_EQ(Stat(SKAT_STAT_SUIT_WON), 1);
    EXPECT_EQ(Stat(SKAT_STAT_HAND_PLAYED), 1);
    EXPECT_EQ(Stat(SKAT_STAT_HAND_WON), 1);
    EXPECT_EQ(Stat(SKAT_STAT_NULL_PLAYED), 0);
    EXPECT_EQ(context.saves, 1) << "the player file is saved";

    // 63 points are short of the 90 that Schneider takes, so the announcement loses the whole
    // hand: the suit games played go up to 2 and those won stay at 1.
    ClubsGame(0, true, SKATA_SCHNEIDER);  // announced and missed
    state.RecordHandStatistics();
    EXPECT_EQ(Stat(SKAT_STAT_SCHNEIDER_ANNOUNCED), 1);
    EXPECT_EQ(Stat(SKAT_STAT_SCHNEIDER_ANNOUNCED_WON), 0);
    EXPECT_EQ(Stat(SKAT_STAT_SUIT_PLAYED), 2);
    EXPECT_EQ(Stat(SKAT_STAT_SUIT_WON), 1);
    EXPECT_EQ(context.saves, 2);
}

TEST_F(SkatStatisticsTest, NothingIsCountedInAReplayAConcessionOrForAComputer)
{
    // Three hands, each with one reason not to count: a replay, a computer as declarer, and a
    // concession by player 1. A single check after them covers every counter in the range.
    ClubsGame(0, false, 0);
    context.replaying = true;
    state.RecordHandStatistics();
    context.replaying = false;
    ClubsGame(1, false, 0);
    state.RecordHandStatistics();
    ClubsGame(0, false, 0);
    Set(SKAT_ALLOW_SCHENKEN, 1);
    R().concededPlayer = 1;
    state.RecordHandStatistics();
    for (int f = SKAT_STAT_GAMES_PLAYED; f <= SKAT_STAT_DURCHMARSCH; ++f)
        EXPECT_EQ(Stat(static_cast<SkatSettingsField>(f)), 0) << f;
    EXPECT_EQ(context.saves, 0);

    R().handNumber = 7;
    context.replaying = true;
    state.RecordGameStatistics();
    EXPECT_EQ(Stat(SKAT_STAT_GAMES_PLAYED), 0);
}

TEST_F(SkatStatisticsTest, DurchmarschAndGames)
{
    Set(SKAT_RAMSCH_VERSION, SKATR_RAMSCH);
    Playing(SKATCT_RAMSCH, 0, 0);
    // The cards repeat and carry no points; what makes the Durchmarsch is that player 0 takes all
    // ten tricks.
    for (int t = 0; t < 10; ++t)
        Award(0, "7C 8C 9C");
    Scoring();
    state.RecordHandStatistics();
    EXPECT_EQ(Stat(SKAT_STAT_DURCHMARSCH), 1);

    R().handNumber = 7;
    struct Case {
        i32 scores[3];
        i32 won;
    };
    // The counter adds up, so 1 in each row means that only the first game was won. There the
    // human leads alone with 50; then he shares the 50 with player 1, and last he has 10 against
    // 50.
    for (const Case& c : {Case{{50, 10, 20}, 1}, Case{{50, 50, 20}, 1}, Case{{10, 50, 20}, 1}}) {
        for (int p = 0; p < 3; ++p)
            state.SetScore(p, c.scores[p]);
        state.RecordGameStatistics();
        EXPECT_EQ(Stat(SKAT_STAT_GAMES_WON), c.won) << "a tie or a computer's win counts as not won";
    }
    EXPECT_EQ(Stat(SKAT_STAT_GAMES_PLAYED), 3);
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace
