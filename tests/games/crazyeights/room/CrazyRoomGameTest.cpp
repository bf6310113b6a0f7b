// Seeded games of Crazy Eights from the games menu, special cards, to 100 points: South plays by
// right clicks and drags, draws by the stock and the space bar, names suits with the buttons; the
// standings, which name the points the game is played to, come after every hand, the celebration
// only when South wins, the statistics once a game. A one-hand game's standings say that one hand
// is the game.
#include "CrazyRoomTestSupport.h"

#include "card/TableText.h"
#include "games/crazyeights/CrazyResources.h"
#include "shell/GameSettings.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "base/MessageTexts.h"
#include "veklib/vekView.h"

namespace {

struct GameSeen {
    Moves moves;
    int standings = 0;
    bool celebrated = false;
    bool markerShot = false;
    bool reversedShot = false;
    int handsLookedAt = 0;
    bool suitHandLookedAt = false;
    bool southWentOut = false;
    OwnHandSizes handSizes;
};

class CrazyRoomGame : public CrazyRoomTest, public ::testing::WithParamInterface<i32> {
protected:
    CrazyRoomGame() : CrazyRoomTest(GetParam()) {}

    // Plays South's part of one game to its end; PNGs at the first named suit, the first
    // reversed direction and the last standings, named after the seed.
    GameSeen PlayGame()
    {
        GameSeen seen;
        const std::string tag = "crazy-seed" + std::to_string(GetParam());
        const int games = R().gameNumber;
        for (int step = 0; step < 200000 && R().gameNumber == games; ++step) {
            seen.celebrated = seen.celebrated || crazyRoom->GetWinAnimation() != nullptr;
            if (StandingsOpen()) {
                ++seen.standings;
                seen.southWentOut |= S().CountCards(0) == 0;
                EXPECT_EQ(seen.standings, R().handNumber);
                // The standings name the target after every hand.
                EXPECT_EQ(crazyDisplay->GetStandings()->GetCell(0, 0)->GetText(),
                          FormatTableText(GetText(CRAZY_TEXT_STANDINGS_TARGET), {std::to_string(S().GetPointsToWin())}));
                if (S().IsGameOver()) {
                    EXPECT_TRUE(crazyDisplay->GetStandings()->GetWinnerMarker()->IsVisible());
                    EXPECT_TRUE(Screenshot(tag + "-standings"));
                    ExpectTidy(crazyDisplay->GetStandings(), tag + "-standings");
                }
                Key(13);
                Tick();
                continue;
            }
            if (!seen.markerShot && crazyDisplay->GetSuitMarker()->IsVisible() && Idle()) {
                seen.markerShot = true;
                EXPECT_TRUE(Screenshot(tag + "-suit-marker"));
            }
            if (!seen.reversedShot && S().GetDirection() == 1 && Idle()) {
                seen.reversedShot = true;
                EXPECT_EQ(crazyDisplay->GetArrow()->GetView(), CRAZY_VIEW_ARROW + 1);
                EXPECT_TRUE(Screenshot(tag + "-reversed"));
            }
            if (SouthToMove()) {
                // South's hand when the suit buttons ask for a suit, at her first moves and at
                // every size it shrinks to.
                const bool suit = S().GetChosenSuit() == ANY_SUIT;
                std::vector<vekFeature*> hand;
                for (i32 k = 0; k + 1 < CRAZY_PILE_SIZE; ++k)
                    hand.push_back(crazyDisplay->GetPlayer(0)->GetCard(k));
                if ((suit && !seen.suitHandLookedAt) || seen.handsLookedAt < 3 ||
                    !seen.handSizes.Seen(InDrawingOrder(hand).size())) {
                    seen.suitHandLookedAt |= suit;
                    ++seen.handsLookedAt;
                    seen.handSizes.Check(suit ? "the suit to name" : "South to move", hand);
                }
                SouthMoves(seen.moves);
            }
            Tick();
        }
        EXPECT_GT(R().gameNumber, games) << "the game did not end";
        return seen;
    }
};

} // namespace

// Seed 1: South wins the game; seed 3: a computer player does.
INSTANTIATE_TEST_SUITE_P(Seeds, CrazyRoomGame, ::testing::Values(1, 3));

TEST_P(CrazyRoomGame, AGameToAHundredIsPlayedThroughTheTable)
{
    MakeShell(0, Options(1, 100));
    m_shell->GetLoggedInPlayer()->GetGameSettings()->animationsOn = 1;
    EnterCrazy();
    ASSERT_TRUE(RunUntil([] { return !S().IsDealPending() && Idle(); }));
    EXPECT_TRUE(Screenshot("crazy-seed" + std::to_string(GetParam()) + "-after-deal"));
    const GameSeen seen = PlayGame();
    const bool southWon = GetParam() == 1;

    EXPECT_GE(seen.standings, 2);
    EXPECT_GT(seen.moves.rightClicks, 0);
    EXPECT_GT(seen.moves.drops, 0);
    EXPECT_GT(seen.moves.stockClicks, 0);
    EXPECT_GT(seen.moves.spaceBars, 0);
    if (southWon) {
        EXPECT_GT(seen.moves.suitButtons, 0);
    }
    EXPECT_TRUE(seen.markerShot);
    EXPECT_TRUE(seen.reversedShot);
    EXPECT_EQ(seen.celebrated, southWon);
    // South went out in a hand: every size from the deal's down to the last card was seen.
    if (seen.southWentOut)
        seen.handSizes.ExpectEverySizeSeen(static_cast<size_t>(S().GetDealSize()));
    const CrazyEightsGameSettings stats = StoredOptions();
    EXPECT_EQ(stats.gamesPlayed, 1);
    EXPECT_EQ(stats.gamesWon, southWon ? 1 : 0);
}

class CrazyRoomOneHand : public CrazyRoomTest {};

TEST_F(CrazyRoomOneHand, AGameOfOneHandEndsWithTheStandings)
{
    MakeShell(0, Options(0, 0));
    EnterCrazy();
    Moves moves;
    const int games = R().gameNumber;
    int standings = 0;
    for (int step = 0; step < 100000 && R().gameNumber == games; ++step) {
        if (StandingsOpen()) {
            ++standings;
            // The points left in each hand, and the winner of the hand and game named.
            const int winner = S().GetGameWinner();
            EXPECT_EQ(crazyDisplay->GetStandings()->GetTitleLine()->GetText(),
                      winner == -1 ? std::string(GetText(CRAZY_TEXT_STANDINGS))
                                   : FormatTableText(GetText(CRAZY_TEXT_GAME_WON), {shell->GetPlayerName(winner)}));
            // The box says that one hand is the game.
            EXPECT_STREQ(crazyDisplay->GetStandings()->GetCell(0, 0)->GetText(), GetText(CRAZY_TEXT_STANDINGS_ONE_HAND));
            if (standings == 1) {
                ExpectTidy(crazyDisplay->GetStandings(), "crazy-one-hand-standings");
                EXPECT_TRUE(Screenshot("crazy-one-hand-standings"));
            }
            Key(13);
        } else if (SouthToMove()) {
            SouthMoves(moves);
        }
        Tick();
    }
    EXPECT_GE(standings, 1);
    for (const auto& box : recordedBoxes)
        EXPECT_NE(box.caption, GetText(CRAZY_TEXT_TITLE)) << box.text;
    EXPECT_EQ(StoredOptions().gamesPlayed, 1);
}
