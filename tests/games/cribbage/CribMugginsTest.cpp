// Muggins: a human's claim for his own count is settled against the true count, the opponent
// pegging what was missed or claimed too many before the human pegs the settled points.
#include "card/HeadlessTable.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribHeadless.h"
#include "games/cribbage/CribSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Claims the true count moved by an offset, and notes what each claim found and left.
class ClaimHost : public CribHeadlessHost {
public:
    struct Claim {
        i32 truth, claim;
        size_t moversBefore;
        i32 human, other;  // the scores before
    };
    void OpenMugginsDialog(i32 points, bool isCrib) override
    {
        if (loserScore >= 0 && points > 0 && !game->HasWonGame()) {
            // The human's count is the game's last: it reaches 121 against that score.
            game->Player(0).SetScore(120);
            game->Player(1).SetScore(loserScore);
        }
        const i32 claim = std::max(0, points + offset);
        claims.push_back({points, claim, pegMovers.size(), game->Player(0).GetScore(), game->Player(1).GetScore()});
        mugginsClaims = {claim};
        CribHeadlessHost::OpenMugginsDialog(points, isCrib);
    }
    i32 offset = 0;
    i32 loserScore = -1;
    CribGame* game = nullptr;
    std::vector<Claim> claims;
};

class CribMuggins : public ::testing::Test {
protected:
    CribMuggins() : context(CRIB_GAME_ID, CRIB_SETTINGS_SIZE, 11)
    {
        InitCribSettings(context.Settings());
        SetCribSetting(context.Settings(), CRIB_MUGGINS, 1);
        context.seats[0] = HeadlessSeat::Human;
        context.seats[2] = context.seats[3] = HeadlessSeat::Empty;
        host.game = &game;
        host.SetGame(&game);
    }
    // Plays the human's first cards until the game ends.
    void PlayGame()
    {
        host.Resume(0);
        host.Run(kMaxSteps);
        for (int moves = 0; !host.standingsOpen && moves < 3000 && MakePlainHumanMove(game); ++moves)
            host.Run(kMaxSteps);
        ASSERT_TRUE(host.standingsOpen);
    }

    static constexpr int kMaxSteps = 1000000;
    HeadlessTableContext context;
    ClaimHost host;
    CribGame game{host};
};

TEST_F(CribMuggins, ClaimsAreSettledAndTheOpponentPegsTheDifferenceFirst)
{
    // Exact claims, too few, too many, and nothing at all (the human then pegs nothing).
    for (const i32 offset : {0, -3, 3, -99}) {
        SCOPED_TRACE(offset);
        host.offset = offset;
        host.claims.clear();
        host.pegMovers.clear();
        host.standingsOpen = false;
        PlayGame();
        ASSERT_GT(host.claims.size(), 3u);
        for (size_t i = 0; i + 1 < host.claims.size(); ++i) {
            const ClaimHost::Claim& c = host.claims[i];
            const ClaimHost::Claim& next = host.claims[i + 1];
            const i32 humanGain = std::min(c.claim, c.truth);
            const i32 otherGain = std::abs(c.claim - c.truth);
            std::vector<int> expected;
            if (otherGain > 0)
                expected.push_back(1);
            if (humanGain > 0)
                expected.push_back(0);
            ASSERT_GE(host.pegMovers.size(), c.moversBefore + expected.size());
            const std::vector<int> moved(host.pegMovers.begin() + static_cast<long>(c.moversBefore),
                                         host.pegMovers.begin() + static_cast<long>(c.moversBefore + expected.size()));
            EXPECT_EQ(moved, expected) << "count " << i << ": " << c.truth << " claimed " << c.claim;
            EXPECT_GE(next.human, std::min(c.human + humanGain, 121));
            EXPECT_GE(next.other, std::min(c.other + otherGain, 121));
        }
        host.CloseStandings();
    }
}

TEST_F(CribMuggins, AWinAgainstSixtyNinetyAndNinetyOneCountsThreeTwoTwoAndOneGames)
{
    // The tally after each game and where its peg stands: the third game reaches 7 and wins
    // the match, so the tallies start again.
    struct Case {
        i32 loser;
        i32 skunks, doubleSkunks;
        i32 tally, pegValue;
    };
    const Case cases[] = {{60, 0, 1, 3, 2}, {61, 1, 0, 5, 4}, {90, 1, 0, 0, 6}, {91, 0, 0, 1, 0}};
    SetCribSetting(context.Settings(), CRIB_MATCH, 1);
    i32 skunks = 0, doubleSkunks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loser);
        host.loserScore = c.loser;
        host.standingsOpen = false;
        PlayGame();
        ASSERT_TRUE(game.Player(0).HasWon());
        EXPECT_EQ(game.Player(1).GetScore(), c.loser);
        skunks += c.skunks;
        doubleSkunks += c.doubleSkunks;
        EXPECT_EQ(game.Player(0).gamesWon, c.tally);
        EXPECT_EQ(game.Player(0).Peg(CribPlayer::kGamesWonPeg).value, c.pegValue);
        EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_SKUNKS), skunks);
        EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_DOUBLE_SKUNKS), doubleSkunks);
        host.CloseStandings();
    }
    EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_GAMES_WON), 4);
    EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_GAMES_PLAYED), 4);
    EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_MATCHES_PLAYED), 1);
    EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_MATCHES_WON), 1);
}

} // namespace
