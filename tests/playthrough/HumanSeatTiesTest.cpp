// The ends the other human-seat play-throughs do not reach: a Spades game won by South's side,
// and games of Spades, Canasta, Pinochle and a Gin match that end level, played as the others
// are with South a real human seat under each long name, every bid, draw, meld, discard and card
// given through his own input. No seed of the fixtures deals a level end, so those tables start
// from scores the hand then brings level. The text engine's report is on the whole way, and the
// check fails on every report and every end not reached.
#include "playthrough/HumanSeat.h"

#include "games/canasta/room/CanastaRoomTestSupport.h"
#include "games/gin/room/GinRoomTestSupport.h"
#include "games/pinochle/table/PinochleRoomSupport.h"
#include "games/spades/SpadesResources.h"
#include "games/spades/room/SpadesRoomTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace playthrough;

namespace {

// The options page's group of the score that ends the game, and its 250.
constexpr i32 kSpadesPlayTo = 3;
constexpr i32 kSpadesTo250 = 0;

// South bids the tricks his hand is sure of by a rough count: each ace, each spade past the
// third, the king of spades; at least one.
i32 SureTricks(const SpadesRecord& r)
{
    i32 tricks = 0, spades = 0;
    for (u16 card : r.players[0].hand) {
        if (card == EMPTY_CARD)
            continue;
        const i32 suit = card >> 8, rank = card & 0xff;
        spades += suit == 4;
        tricks += rank == 14 || (suit == 4 && rank == 13);
    }
    return std::max(1, tricks + std::max(0, spades - 3));
}

// A seed whose game to 250 South's side wins with the count bid every hand.
class SpadesWonTable : public SpadesRoomTest {
protected:
    SpadesWonTable() : SpadesRoomTest(1) {}
};

class SpadesWonSeat : public HumanSeat<SpadesWonTable> {};

TEST_P(SpadesWonSeat, AGameToTwoHundredFiftyWonBySouthsSide)
{
    FindingLog& log = ReportFor(SPADES_GAME_ID);
    MakeSpadesShell();
    EnterSpades();
    ChooseGameOption(kSpadesPlayTo, kSpadesTo250);
    ASSERT_EQ(S().GetPlayTo(), 250);
    auto bid = [this] { return SureTricks(R()); };
    ASSERT_TRUE(PlayUntil([this] { return Standings(1).IsOpen() && S().IsGameOver(); }, 40000, bid));
    std::printf("SPADES hands %u scores %d/%d\n", R().handNumber, S().GetTeamScore(0, nullptr),
                S().GetTeamScore(1, nullptr));
    Picture("Spades", "Won");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"won"}, std::string("SpadesWon_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, SpadesWonSeat, ::testing::Range(0, 4), KeyName);

// No deal the seed gives ends level, so the table starts from scores that the first hand (52 to
// South's side, 42 to the other with the count bid) takes to 252 each: the starting position only,
// the hand itself played through South's own input.
TEST_P(SpadesWonSeat, AGameThatEndsLevelIsATie)
{
    FindingLog& log = ReportFor(SPADES_GAME_ID);
    MakeSpadesShell();
    EnterSpades();
    ChooseGameOption(kSpadesPlayTo, kSpadesTo250);
    ASSERT_TRUE(PlayUntil([this] { return Bid().IsShown() && IsIdle(); }, 3000));
    S().SetTeamScore(0, 200, 0);
    S().SetTeamScore(1, 210, 0);
    auto bid = [this] { return SureTricks(R()); };
    ASSERT_TRUE(PlayUntil([this] { return Standings(1).IsOpen(); }, 40000, bid, false));
    ASSERT_TRUE(S().IsGameOver());
    EXPECT_EQ(S().GetTeamScore(0, nullptr), S().GetTeamScore(1, nullptr));
    EXPECT_FALSE(Standings(1).GetWinnerMarker()->IsVisible());
    Tick(5);
    Picture("Spades", "Tie");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"tie"}, std::string("SpadesTie_") + kKeys[GetParam()]);
}

class CanastaTieSeat : public HumanSeat<CanastaRoomTest> {};

// No deal of the fixture ends level, so the table starts from scores that South's first hand
// (370 to his side, 850 to the other, the minimum meld of a score past 3000 for both) takes to
// 5010 each: the starting position only, the hand itself played through South's own input.
TEST_P(CanastaTieSeat, AGameThatEndsLevelIsATie)
{
    CheckEnd(*this, kCanasta, "CanastaTie", {"tie"}, [this] {
        MakeShell();
        EnterCanasta();
        ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
        R().score[0] = 4640;
        R().score[1] = 4160;
        ASSERT_TRUE(PlayUntil(StandingsOpen, 60000));
        ASSERT_TRUE(S().IsGameOver());
        EXPECT_EQ(R().score[0], R().score[1]);
        Picture("Canasta", "Tie");
    });
}
INSTANTIATE_TEST_SUITE_P(EachName, CanastaTieSeat, ::testing::Range(0, 4), KeyName);

class GinTieSeat : public HumanSeat<GinRoomTest> {};

// A match of three games, chosen in the player's Gin settings as the other Gin play-through
// chooses its target. No deal of the fixture ends a match level, so the table starts a game apart
// each, both a hand short of the game, South 344 ahead on the match: the game bonus, box and
// shutout of the hand the computer wins (344) bring the totals level. The starting position only;
// South's draws and discards are his own input.
TEST_P(GinTieSeat, AMatchThatEndsLevelIsATie)
{
    CheckEnd(*this, kGin, "GinTie", {"tie"}, [this] {
        GinGameSettings options = GinGameSettings::Defaults();
        options.matchKind = GIN_MATCH_GAMES;
        options.games = 3;
        MakeShell(options, kNames[GetParam()]);
        EnterGin();
        ASSERT_TRUE(PlayUntil(SouthToMove, 3000));
        for (i32 seat = 0; seat < 2; ++seat) {
            T().Player(seat).gameScore = 95;
            T().Player(seat).gamesWon = 1;
            T().Player(seat).matchTotal = seat ? 0 : 344;
        }
        ASSERT_TRUE(PlayUntil([&] { return SheetOpen() && T().IsMatchOver(); }, 20000));
        EXPECT_EQ(T().Player(0).matchTotal, T().Player(1).matchTotal);
        EXPECT_EQ(T().MatchWinner(), -1);
        // The hand was played, South's turns among it.
        EXPECT_GT(m_played.upCardClicks + m_played.passes + m_played.stockClicks, 0);
        Picture("Gin", "Tie");
    });
}
INSTANTIATE_TEST_SUITE_P(EachName, GinTieSeat, ::testing::Range(0, 4), KeyName);

// No deal of the fixture ends level, so the table starts from scores that the first hand takes
// level past 1000, South passing: the starting position only, the cards played through South's
// own input.
class PinochleTieSeat : public HumanSeat<PinochleRoomTable> {
protected:
    PinochlePlayer& AtPosition(int position) { return *pinochleGame->Player(pinochleGame->GetPlayerAtPosition(position)); }

    // The variant's table with the scores at the positions from South round the table, played to
    // the first standings; the tie told there.
    void PlayLevel(int variant, const std::vector<int>& scores, const char* key)
    {
        CheckEnd(*this, kPinochle, (std::string("Pinochle") + key).c_str(), {"tie"}, [&] {
            EnterProgramTable(variant);
            const int players = pinochleGame->GetNumberOfPlayers();
            ASSERT_EQ(players, static_cast<int>(scores.size()));
            for (int position = 0; position < players; ++position)
                AtPosition(position).gameScore = static_cast<i16>(scores[position]);
            southBid = 0;
            std::vector<int> after;
            onStandings = [&] {
                if (!after.empty())
                    return;
                for (int position = 0; position < players; ++position)
                    after.push_back(AtPosition(position).gameScore);
                Ticks(5);
                Picture("Pinochle", key);
            };
            const bool shown = PlayUntil([&] { return !after.empty(); }, 60000);
            onStandings = nullptr;
            ASSERT_TRUE(shown);
            std::sort(after.rbegin(), after.rend());
            EXPECT_GE(after[0], 1000);
            EXPECT_EQ(after[0], after[1]);
        });
    }
};

// The partnership auction: 180 to South's side, 310 to the other, 1080 each.
TEST_P(PinochleTieSeat, APartnershipGameThatEndsLevelIsATie) { PlayLevel(PGT_TEAMAUCTION, {900, 770, 900, 770}, "Tie"); }

// Four hands each for himself: 200 to South, 220 to West, 1050 each at the top.
TEST_P(PinochleTieSeat, AFourHandGameLevelAtTheTopIsATie)
{
    PlayLevel(PGT_FOURHANDPINOCHLE, {850, 830, 0, 0}, "FourHandTie");
}
INSTANTIATE_TEST_SUITE_P(EachName, PinochleTieSeat, ::testing::Range(0, 4), KeyName);

}  // namespace
