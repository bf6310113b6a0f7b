// Seeded games of Crazy Eights from the games menu, special cards, to 100 points: South plays by
// right clicks and drags, draws by the stock and the space bar, names suits with the buttons; the
// standings, which name the points the game is played to, come after every hand, the celebration
// only when South wins, the statistics once a game. A one-hand game ends with a box that names who
// went out; a blocked hand's box says that nobody scores, and the hand is dealt again.
#include "CrazyRoomTestSupport.h"

#include "card/TableText.h"
#include "games/crazyeights/CrazyResources.h"
#include "shell/GameSettings.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "base/MessageTexts.h"
#include "shell/vekMessageBox.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

class CrazyRoomOneHand : public CrazyRoomTest {
protected:
    // The one-hand game's box when it comes: its caption and text, checked as every dialog is,
    // pictured at the window's size, and answered with its OK button.
    void AnswerTheResultBox(const std::string& picture, RecordedBox* seen)
    {
        m_pumps = 0;
        m_wait = [this, picture, seen] {
            auto* box = dynamic_cast<vekMessageBox*>(shell->GetDialog());
            // The first pumps let the box draw itself.
            if (!box || ++m_pumps < 3) {
                Queue(m_wait);
                return;
            }
            seen->caption = box->GetText(0)->GetText();
            seen->text = box->GetText(1)->GetText();
            EXPECT_FALSE(StandingsOpen());
            ExpectTidy(box, picture);
            Window()->UpdateAll();
            EXPECT_TRUE(WriteFrame(picture, 2));
            Click(box->GetButton(0));
        };
        Queue(m_wait);
    }

    std::function<void()> m_wait;
    int m_pumps = 0;
};

// Played out at the table, the game's one hand ends with the box naming who went out (or, should
// it block, that nobody scores): never the standings. The next game is dealt after it.
TEST_F(CrazyRoomOneHand, AGameOfOneHandEndsWithABoxNamingWhoWentOut)
{
    MakeShell(0, Options(0, 0));
    EnterCrazy();
    Moves moves;
    const int games = R().gameNumber;
    for (int step = 0; step < 100000 && R().gameNumber == games; ++step) {
        ASSERT_FALSE(StandingsOpen());
        if (SouthToMove())
            SouthMoves(moves);
        Tick();
    }
    ASSERT_EQ(R().gameNumber, games + 1);
    std::vector<std::string> results;
    for (const auto& box : recordedBoxes)
        if (box.caption == GetText(CRAZY_TEXT_TITLE))
            results.push_back(box.text);
    ASSERT_FALSE(results.empty());
    for (size_t i = 0; i + 1 < results.size(); ++i)
        EXPECT_EQ(results[i], GetText(CRAZY_TEXT_BLOCKED));
    const std::string last = results.back();
    bool named = false;
    for (i32 seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        named |= last == FormatTableText(GetText(CRAZY_TEXT_HAND_WON), {shell->GetPlayerName(seat)});
    EXPECT_TRUE(named) << last;
    EXPECT_EQ(StoredOptions().gamesPlayed, 1);
}

// A one-hand game blocked: South plays its last legal card on an empty stock (no reshuffle), and
// nobody can play after it. The box says the hand is blocked and nobody scores; OK deals the hand
// again, in the same game, every score still 0 and no game counted.
TEST_F(CrazyRoomOneHand, ABlockedHandSaysNobodyScoresAndDealsAgain)
{
    MakeShell(0, Options(0, 0));
    EnterCrazy();
    ASSERT_NO_FATAL_FAILURE(SouthHoldsTheLastPlayableCard());
    const int games = R().gameNumber, hands = R().handNumber;
    RecordedBox seen;
    AnswerTheResultBox("crazy-one-hand-blocked", &seen);
    RightClickShownCard(SouthCard(MakeCard(4, DIAMONDS)));
    ASSERT_TRUE(RunUntil([&] { return R().handNumber == hands + 1 && SouthToMove(); }));
    EXPECT_EQ(seen.caption, GetText(CRAZY_TEXT_TITLE));
    EXPECT_EQ(seen.text, GetText(CRAZY_TEXT_BLOCKED));
    EXPECT_EQ(R().gameNumber, games) << "a blocked hand is dealt again in the same game";
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        EXPECT_EQ(S().GetScore(seat), 0) << "seat " << seat;
    EXPECT_EQ(StoredOptions().gamesPlayed, 0);
    EXPECT_GT(S().CountCards(0), 0) << "the new hand is dealt";
}
