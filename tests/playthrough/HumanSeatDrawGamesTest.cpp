// The drawing games played with South a real human seat under each long name: every draw from
// the stock or the pile, meld, discard, knock, named suit, question, fish and answer given through
// the player's own input (clicks, right clicks and drags on the cards, the table's buttons, the
// suit buttons, a character and a fish), the computer seats taking the characters with the
// longest names, and then every box of the table's bar menus opened with the mouse. The text
// engine's report is on the whole way; the check fails on every report, every shortened name and
// every kind of end the table should have reached and did not.
#include "playthrough/HumanSeat.h"

#include "games/canasta/room/CanastaRoomTestSupport.h"
#include "games/crazyeights/room/CrazyRoomTestSupport.h"
#include "games/gin/room/GinRoomTestSupport.h"
#include "games/gofish/GoFishTableSupport.h"

#include <string>
#include <vector>

using namespace playthrough;

namespace {

class CanastaHumanSeat : public HumanSeat<CanastaRoomTest> {};

// The side that is to win is put a point short of the game (the even names South's side, the odd
// ones the other side), so that its first hand scored ends the game.
TEST_P(CanastaHumanSeat, DrawsMeldsAndDiscardsByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = kCanasta;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
    Picture("Canasta", "Hand");
    R().score[GetParam() % 2] = 4999;
    bool standingsShot = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (!standingsShot && StandingsOpen()) {
                standingsShot = true;
                Picture("Canasta", "Standings");
            }
            return StandingsOpen() && S().IsGameOver();
        },
        60000));
    Picture("Canasta", "End");
    ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
    Picture("Canasta", "NextGame");
    OpenEachBoxOfTheMenus("Canasta", [this](i32 ticks) { PlayUntil([] { return false; }, ticks); });
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {GetParam() % 2 ? "lost" : "won"}, std::string("Canasta_") + kKeys[GetParam()]);
    std::printf("stock %d, pile %d, melds %d, discards %d, asks %d\n", m_played.stockClicks, m_played.pileTakes,
                m_played.rightClickMelds + m_played.dragMelds + m_played.wildDrags, m_played.discards, m_played.asks);
}
INSTANTIATE_TEST_SUITE_P(EachName, CanastaHumanSeat, ::testing::Range(0, 4), KeyName);

class GinHumanSeat : public HumanSeat<GinRoomTest> {
protected:
    // Seeds whose matches South wins with the even names and loses with the odd ones.
    GinHumanSeat() : HumanSeat("SkipMovie=1\n", std::vector<i32>{2, 1, 4, 3}[GetParam()]) {}
};

TEST_P(GinHumanSeat, DrawsKnocksAndDiscardsByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = kGin;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    // The shortest match the player can choose.
    GinGameSettings options = GinGameSettings::Defaults();
    options.matchKind = GIN_MATCH_POINTS;
    options.target = 300;
    MakeShell(options, kNames[GetParam()]);
    EnterGin();
    ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
    Picture("Gin", "Hand");
    ASSERT_TRUE(PlayUntil(SheetOpen, 20000));
    Picture("Gin", "Sheet");
    bool offered = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            // The next hand's offer of the up card, with the pass and knock buttons.
            if (!offered && SouthToMove() && T().Phase() == GIN_PHASE_FIRST_MOVE) {
                offered = true;
                Picture("Gin", "Offer");
            }
            return SheetOpen() && !log.EndsSeen().empty();
        },
        60000));
    Picture("Gin", "End");
    ASSERT_TRUE(PlayUntil([&] { return SheetOpen() && log.EndsSeen().count("match"); }, 80000));
    Picture("Gin", "Match");
    ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
    OpenEachBoxOfTheMenus("Gin", [this](i32 ticks) { PlayUntil([] { return false; }, ticks); });
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {GetParam() % 2 ? "lost" : "won", "match"}, std::string("Gin_") + kKeys[GetParam()]);
    std::printf("up cards %d, passes %d, stock %d, discards %d, knocks %d\n", m_played.upCardClicks, m_played.passes,
                m_played.stockClicks, m_played.drops + m_played.rightClicks, m_played.knocks);
}
INSTANTIATE_TEST_SUITE_P(EachName, GinHumanSeat, ::testing::Range(0, 4), KeyName);

class CrazyHumanSeat : public HumanSeat<CrazyRoomTest> {
protected:
    // Seeds whose first game South wins with the even names and loses with the odd ones.
    CrazyHumanSeat() : HumanSeat(std::vector<i32>{1, 2, 4, 3}[GetParam()]) {}
};

TEST_P(CrazyHumanSeat, CardsDrawsAndSuitsByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = kCrazyEights;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    // Special cards, a game to 100, no reshuffle: an empty stock may block the hand.
    MakeShell(0, Options(1, 100, false));
    EnterCrazy();
    ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
    Picture("CrazyEights", "Hand");
    bool suitShot = false, standingsShot = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (!suitShot && SouthToMove() && S().GetChosenSuit() == ANY_SUIT) {
                suitShot = true;
                Picture("CrazyEights", "Suit");
            }
            if (!standingsShot && StandingsOpen()) {
                standingsShot = true;
                Picture("CrazyEights", "Standings");
            }
            return StandingsOpen() && S().IsGameOver();
        },
        80000));
    Picture("CrazyEights", "End");
    ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
    OpenEachBoxOfTheMenus("CrazyEights", [this](i32 ticks) { PlayUntil([] { return false; }, ticks); });
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"hand won", GetParam() % 2 ? "lost" : "won"},
                        std::string("CrazyEights_") + kKeys[GetParam()]);
    std::printf("right clicks %d, drops %d, stock %d, space %d, suits %d\n", m_played.rightClicks, m_played.drops,
                m_played.stockClicks, m_played.spaceBars, m_played.suitButtons);
}
INSTANTIATE_TEST_SUITE_P(EachName, CrazyHumanSeat, ::testing::Range(0, 4), KeyName);

// A game of one hand, as the player sets it, blocked: South plays the last card anyone could play
// on an empty stock, and the box says nobody scores.
TEST_P(CrazyHumanSeat, ABlockedHandOfAOneHandGameShowsEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = kCrazyEights;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    MakeShell(0, Options(0, 0, false));
    EnterCrazy();
    ASSERT_NO_FATAL_FAILURE(SouthHoldsTheLastPlayableCard());
    Picture("CrazyEights", "Last");
    RightClickShownCard(SouthCard(MakeCard(4, DIAMONDS)));
    ASSERT_TRUE(PlayUntil([&] { return log.EndsSeen().count("blocked") && SouthToMove(); }, 6000));
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"blocked"}, std::string("CrazyEightsBlocked_") + kKeys[GetParam()]);
}

class GoFishHumanSeat : public HumanSeat<GoFishTableTest> {
protected:
    // Seeds of a game South wins, one tied and two lost.
    GoFishHumanSeat() : HumanSeat("SkipMovie=1\n", std::vector<i32>{4, 1, 2024, 2024}[GetParam()]) {}
};

// A whole game played (won, tied or lost by the seed), then the last book laid down by West on a
// table of the test's making: for the even names a tie with South, for the odd ones West ahead
// alone.
TEST_P(GoFishHumanSeat, QuestionsFishAndAnswersByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = kGoFish;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    MakeGoFishShell();
    EnterGoFish();
    fastForward = true;
    ASSERT_TRUE(PlayUntil([this] { return IsIdle() && S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_ASKING_FOR_CARDS; }, 20000));
    Picture("GoFish", "Hand");
    bool fishShot = false, balloonShot = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (int seat = 1; seat < GOFISH_NUM_PLAYERS && !balloonShot; ++seat)
                if (D().GetPlayer(seat)->GetBalloon()->IsVisible() && S().GetChosenPlayer() == 0) {
                    balloonShot = true;
                    Picture("GoFish", "Balloon");
                }
            if (!fishShot && S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_GO_FISH && AnyFishOnScreen()) {
                fishShot = true;
                Picture("GoFish", "Fish");
            }
            return D().GetStandings()->IsOpen();
        },
        60000));
    Picture("GoFish", "End");
    ASSERT_TRUE(PlayUntil([this] { return !D().GetStandings()->IsOpen() && IsIdle() && Stage() == GOFISH_GS_ASKING_FOR_CARDS; }, 20000));
    const std::string hands[4] = {"-", "9C 9D 9H 9S", "-", "-"};
    const int tied[4] = {4, 3, 3, 2}, westAhead[4] = {2, 4, 4, 2};
    SetTable(1, GOFISH_GS_CHECKING_FOR_BOOKS, hands, "", GetParam() % 2 ? westAhead : tied);
    ASSERT_TRUE(PlayUntil([this] { return D().GetStandings()->IsOpen(); }, 20000));
    Picture("GoFish", "Preset");
    ASSERT_TRUE(PlayUntil([this] { return !D().GetStandings()->IsOpen() && IsIdle(); }, 20000));
    fastForward = false;
    OpenEachBoxOfTheMenus("GoFish", [this](i32 ticks) { PlayUntil([] { return false; }, ticks); });
    SetTextObserver(nullptr);
    const std::vector<std::vector<std::string>> ends = {{"won", "tie"}, {"tie", "lost"}, {"lost", "tie"}, {"lost"}};
    ExpectWholeAndEnded(log, ends[GetParam()], std::string("GoFish_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, GoFishHumanSeat, ::testing::Range(0, 4), KeyName);

}  // namespace
