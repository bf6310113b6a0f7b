// Casino tournaments on the headless table: the buy-in and the money given back, the filled
// table, positions, the end by rounds or by broke players, a shared lead, whole tournaments
// played through the hand flow, and the high-score tables in a settings file.
#include "games/poker/PokerGameSupport.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/table/PokerFlow.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Exercises PokerGame's tournament rules by starting a tournament, setting chips and rounds by
// hand, and then asking for positions, the end and the prize. Starting parks the human's spare
// chips and current table settings, and ending or awarding brings them back, so the tests check
// both sides of that exchange. TournamentTable instead lets PokerFlow play real hands, while
// StateLog records the script states that show how far each hand got. HighScoreTable puts a
// settings file on disk behind the game, so that places, names and clearing are tested on real
// keys.
int OccupiedSeats(PokerGame& game)
{
    int n = 0;
    for (int seat = 0; seat < 8; ++seat)
        n += game.IsOccupied(seat) ? 1 : 0;
    return n;
}

// Counts rounds without dealing a hand, so chips stay as the test set them.
void PlayRounds(PokerGame& game, int n)
{
    for (int i = 0; i < n; ++i)
        game.CountTournamentRound();
}

TEST(PokerTournament, TheHumanBuysInWithThePrizeAndGetsTheRestBackWithTheFinalChips)
{
    PokerTable t(4);
    t.game->SetMultiplier(2);
    t.game->SetStakes(3);
    t.Seat(0).SetChips(12000);
    // The arguments are the rounds, the chips each seat starts with and the seats left empty. The
    // human's 12000 less the 5000 buy-in leaves 7000 parked as saved chips.
    t.game->StartCasinoTournament(10, 5000, 0);
    EXPECT_TRUE(t.game->IsCasinoTournamentInProgress());
    EXPECT_EQ(t.game->GetTournamentRounds(), 10);
    EXPECT_EQ(t.game->GetTournamentRound(), 0);
    EXPECT_EQ(t.Seat(0).GetSavedChips(), 7000);
    EXPECT_EQ(OccupiedSeats(*t.game), 8) << "the table is filled whatever the count chosen";
    for (int seat = 0; seat < 8; ++seat)
        EXPECT_EQ(t.Seat(seat).GetChips(), 5000) << "seat " << seat;
    for (int seat = 1; seat < 8; ++seat)
        EXPECT_EQ(t.Seat(seat).GetSavedChips(), 0) << "only the human parks money";

    // Multiplier and stakes are changed in mid-tournament so that the 2 and 3 expected below can
    // only come from the values kept at the start.
    t.game->SetMultiplier(4);
    t.game->SetStakes(9);
    t.Seat(0).SetChips(6100);
    t.game->EndCasinoTournament();
    EXPECT_FALSE(t.game->IsCasinoTournamentInProgress());
    // The parked 7000 and the final 6100 make 13100.
    EXPECT_EQ(t.Seat(0).GetChips(), 13100);
    EXPECT_EQ(t.Seat(0).GetSavedChips(), 0);
    EXPECT_EQ(t.game->GetMultiplier(), 2);
    EXPECT_EQ(t.game->GetStakes(), 3);
    EXPECT_EQ(OccupiedSeats(*t.game), 8);
}

TEST(PokerTournament, FillTableEmptiesTheComputersAndKeepsTheHighestSeatsEmpty)
{
    // The pairs cover filling up from few players, emptying seats of a full table, and no empty
    // seat at all.
    for (const auto& [players, empty] : std::vector<std::tuple<int, int>>{{3, 1}, {8, 1}, {2, 0}, {8, 3}}) {
        PokerTable t(players);
        t.game->FillTable(empty);
        EXPECT_EQ(t.Seat(0).GetPlayerType(), PokerPlayer::HUMANPLAYER);
        for (int seat = 1; seat < 8; ++seat) {
            // Empty seats are taken from the top: with 3 empty, seats 5, 6 and 7 go and seats 1 to
            // 4 hold computers.
            const bool bEmpty = seat >= 8 - empty;
            EXPECT_EQ(t.Seat(seat).GetPlayerType(), bEmpty ? PokerPlayer::EMPTYSEAT : PokerPlayer::COMPUTERPLAYER)
                << players << " players, " << empty << " empty, seat " << seat;
            EXPECT_EQ(t.Seat(seat).GetPlayerStatus(), bEmpty ? PokerPlayer::NOTPLAYING : PokerPlayer::ACTIVE);
        }
    }
}

TEST(PokerTournament, ForgetSeatResetsEveryVariantBothWaysInBlockOrder)
{
    PokerTable t(8);
    std::vector<std::tuple<int, int, int>> log;
    // The callback records each reset in call order, which the loops below then replay.
    t.game->onSeatReset = [&](int block, int player, int about) { log.emplace_back(block, player, about); };
    t.game->ForgetSeat(3);
    // Eight seats, eleven blocks and two directions give 176 resets. The forgotten seat is itself
    // among the eight, so the pair 3 and 3 comes up twice in each block.
    ASSERT_EQ(log.size(), 8u * 11u * 2u);
    size_t i = 0;
    for (int other = 0; other < 8; ++other)
        for (int block = 0; block < 11; ++block) {
            EXPECT_EQ(log[i++], std::make_tuple(block, 3, other));
            EXPECT_EQ(log[i++], std::make_tuple(block, other, 3));
        }
}

TEST(PokerTournament, PositionAndGapForALeaderAndATrailer)
{
    PokerTable t(8);
    // Five empty seats leave only 0, 1 and 2 in play.
    t.game->StartCasinoTournament(10, 5000, 5);
    ASSERT_EQ(OccupiedSeats(*t.game), 3);
    t.Seat(0).SetChips(3000);
    t.Seat(1).SetChips(9000);
    t.Seat(2).SetChips(4000);
    t.Seat(5).SetChips(99999);  // an empty seat counts for nothing
    struct Case {
        i16 seat, position;
        i32 behind;
    };
    // A trailer's gap is the distance to the leader, 9000 - 4000 = 5000 for seat 2 and 9000 - 3000
    // = 6000 for seat 0. The leader's is negative, measured from the runner-up: 4000 - 9000 =
    // -5000.
    for (const Case& c : {Case{1, 1, -5000}, Case{2, 2, 5000}, Case{0, 3, 6000}}) {
        i16 position = 0;
        i32 behind = 0;
        t.game->GetTournamentPosition(c.seat, &position, &behind);
        EXPECT_EQ(position, c.position) << "seat " << c.seat;
        EXPECT_EQ(behind, c.behind) << "seat " << c.seat;
    }
}

TEST(PokerTournament, TheEndComesWithTheRoundsOrWithOnePlayerLeft)
{
    PokerTable t(8);
    t.game->StartCasinoTournament(10, 5000, 0);
    // The 7 is a marker: the check for 0 further down passes only if the call writes the place
    // even while the tournament goes on.
    i16 place = 7;
    i32 chips = -1;
    PlayRounds(*t.game, 9);
    // Nine of ten rounds are played and everyone still holds 5000, so neither ending applies and
    // the answer is -1.
    EXPECT_EQ(t.game->CheckTournamentEnd(&place, &chips), -1);
    EXPECT_EQ(place, 0);

    // Two at 8000 after the last round, everyone else broke: a shared lead.
    PlayRounds(*t.game, 1);
    for (int seat = 0; seat < 8; ++seat)
        t.Seat(seat).SetChips(seat == 2 || seat == 6 ? 8000 : 0);
    // A shared lead answers -2, distinct from the -1 of a tournament still running, and the game
    // keeps that result for GetTournamentWinner.
    EXPECT_EQ(t.game->CheckTournamentEnd(&place, &chips), -2);
    EXPECT_EQ(place, 0);
    EXPECT_EQ(t.game->GetTournamentWinner(), -2);

    // A later, richer seat takes the lead back from a tie.
    t.Seat(7).SetChips(8001);
    EXPECT_EQ(t.game->CheckTournamentEnd(&place, &chips), 7);
    EXPECT_EQ(chips, 8001);

    // Early: only one player can still pay the chip value.
    PokerTable early(8);
    early.game->StartCasinoTournament(10, 5000, 0);
    PlayRounds(*early.game, 2);
    // Only two of ten rounds are counted here, so the end can come only from the broke players.
    // Seat 4 holds all eight buy-ins, 8 * 5000 = 40000.
    for (int seat = 0; seat < 8; ++seat)
        early.Seat(seat).SetChips(seat == 4 ? 40000 : 0);
    EXPECT_EQ(early.game->CheckTournamentEnd(&place, &chips), 4);
    EXPECT_EQ(chips, 40000);
}

TEST(PokerTournament, APrizeWithoutAWinnerPaysNobodyAndStillEnds)
{
    // The value picks how the prize is reached: with -1 the end is never asked for before the
    // award, with -2 it has been asked for and found a shared lead.
    for (int winner : {-1, -2}) {
        PokerTable t(8);
        t.Seat(0).SetChips(9000);
        t.game->StartCasinoTournament(10, 5000, 0);
        PlayRounds(*t.game, 10);
        for (int seat = 0; seat < 8; ++seat)
            t.Seat(seat).SetChips(seat < 2 ? 8000 : 0);
        i16 place = 0;
        i32 chips = 0;
        if (winner == -2) {
            ASSERT_EQ(t.game->CheckTournamentEnd(&place, &chips), -2);
        }
        t.game->AwardTournamentPrize();
        EXPECT_FALSE(t.game->IsCasinoTournamentInProgress());
        // The buy-in left 9000 - 5000 = 4000 parked, and the 8000 held at the end is added to it.
        // A paid prize would show as another 5000.
        EXPECT_EQ(t.Seat(0).GetChips(), 4000 + 8000) << "no prize on top";
        EXPECT_EQ(OccupiedSeats(*t.game), 8);
    }
}

// A table whose hands run through the flow with the human checking, calling and standing pat.
struct TournamentTable : PokerTable {
    // The flow is built from the game and the ai, so ai must stay declared before flow. The host
    // keeps a pointer to this object's own flow, which a copy of the table would not update.
    explicit TournamentTable(i32 seed) : PokerTable(8, seed), ai(*game), flow(*game, ai) { host.flow = &flow; }

    // Plays one hand to its end: each pass runs the flow until it finishes or stops at a question,
    // then answers that question for the human.
    void PlayHand()
    {
        flow.AnswerAnte(true);
        // Run comes before the answer in each pass, and a true result skips the body. The limit of
        // 400 turns a hand that never ends into a failed check below instead of a hang.
        for (int guard = 0; guard < 400 && !flow.Run(); ++guard) {
            if (flow.Question().kind == POKER_DIALOG_DISCARD) {
                const bool none[5] = {false, false, false, false, false};
                flow.AnswerDiscards(none);
            } else if (flow.Question().kind == POKER_DIALOG_BET) {
                // Paying exactly the minimum asked keeps the human in the hand without raising.
                flow.AnswerBet(true, flow.Question().minimum);
            } else {
                flow.AnswerMakePlay(POKER_ANSWER_CHECKCALL);
            }
        }
        // A fatal check in a helper leaves only the helper, so the calling test carries on and
        // needs its own checks.
        ASSERT_FALSE(flow.IsRunning());
        ASSERT_EQ(flow.Stalls(), 0);
    }

    PokerComputerPlayer ai;
    PokerFlow flow;
};

struct StateLog : PokerFlowListener {
    void OnState(int script, int state) override
    {
        // States of script 0 are dropped, so the numbers the test looks for belong to the other
        // scripts.
        if (script != 0)
            states.push_back(state);
    }
    bool Saw(int state) const
    {
        for (int s : states)
            if (s == state)
                return true;
        return false;
    }
    std::vector<int> states;
};

TEST(PokerTournament, SixteenRoundsThroughTheFlowEndAndThePrizeIsPaid)
{
    for (i32 seed : {11, 12, 13}) {
        TournamentTable t(seed);
        t.game->SetMultiplier(1);
        t.game->SetStakes(5);
        // After the 5000 buy-in 25000 stays parked, the base of the final sum below.
        t.Seat(0).SetChips(30000);
        t.game->StartCasinoTournament(16, 5000, 0);
        int hands = 0;
        StateLog log;
        t.flow.listener = &log;
        while (hands < 16 && !log.Saw(40)) {
            // The log must hold one hand at a time, or the checks on its last state and on state
            // 39 could be met by an earlier hand.
            log.states.clear();
            t.PlayHand();
            ++hands;
            ASSERT_TRUE(log.Saw(39)) << "seed " << seed;
        }
        ASSERT_TRUE(log.Saw(40)) << "seed " << seed << ": still going after " << hands << " hands";
        EXPECT_TRUE(log.Saw(43));
        EXPECT_EQ(log.states.back(), 44);
        // Each hand counts as exactly one round, whether the end came early or at the sixteenth.
        EXPECT_EQ(t.game->GetTournamentRound(), hands);
        const int winner = t.game->GetTournamentWinner();
        ASSERT_GE(winner, 0);
        // Both chip counts are read before the award, which changes the human's chips and resets
        // the computers' seats.
        const i32 winnerChips = t.Seat(winner).GetChips();
        const i32 humanChips = t.Seat(0).GetChips();

        std::vector<std::tuple<int, int, int>> resets;
        // Set only now, so that the log holds the award's resets and none from the start or the
        // hands.
        t.game->onSeatReset = [&](int block, int player, int about) { resets.emplace_back(block, player, about); };
        t.game->AwardTournamentPrize();
        EXPECT_FALSE(t.game->IsCasinoTournamentInProgress());
        // A human who ends broke gets the 25000 back; one who wins with 40000 gets 25000 + 40000 +
        // 5000 = 70000.
        EXPECT_EQ(t.Seat(0).GetChips(), 25000 + humanChips + (winner == 0 ? 5000 : 0));
        EXPECT_GT(winnerChips, 0);
        EXPECT_EQ(t.Seat(0).GetSavedChips(), 0);
        EXPECT_EQ(t.game->GetMultiplier(), 1);
        EXPECT_EQ(t.game->GetStakes(), 5);
        EXPECT_EQ(t.game->GetGameChoice(), PokerGame::FIVE_CARD_DRAW);
        EXPECT_EQ(OccupiedSeats(*t.game), 8);
        // The seven computers forgotten one by one, each every variant both ways.
        ASSERT_EQ(resets.size(), 7u * 8u * 11u * 2u);
        EXPECT_EQ(resets.front(), std::make_tuple(0, 1, 0));
        EXPECT_EQ(resets[1], std::make_tuple(0, 0, 1));
        EXPECT_EQ(resets[2], std::make_tuple(1, 1, 0));
        EXPECT_EQ(resets.back(), std::make_tuple(10, 7, 7));
    }
}

// ---- High scores ----

// A table whose settings file is a real one in a fresh folder; the application carrying it is
// installed after the table's own, with a generator of its own.
struct HighScoreTable {
    // The comma expression writes the file before IniFile is given its path. Members are built in
    // declaration order, so the folder must stay above app, and app after t for its application to
    // be the one in force.
    explicit HighScoreTable(const std::string& body)
        : app((folder.Write("settings.ini", body), new IniFile(folder.File("settings.ini").c_str(), "Settings")),
              new Random(99))
    {
    }
    std::string Text() const { return folder.Read("settings.ini"); }
    PokerTable t{8};
    TempFolder folder;
    TestApplication app;
};

// Two equal scores test ties, the fifth score and the second name are absent, and the first name
// is longer than the table shows. The remaining keys are neighbours that clearing must leave
// alone.
const char* kFiveCardDrawTier2 =
    "[Settings]\n"
    "Other=1\n"
    "PokerHighScore_6_2_1=9000\n"
    "PokerHighScore_6_2_2=7000\n"
    "PokerHighScore_6_2_3=7000\n"
    "PokerHighScore_6_2_4=0\n"
    "PokerHighName_6_2_1=Abcdefghijklmno\n"
    "PokerHighScore_6_3_1=12345\n"
    "Last=zz\n";

TEST(PokerHighScores, AScoreTakesTheFirstPlaceItBeatsAndNeedsATable)
{
    struct Case {
        int prize, choice;
        i32 chips;
        i16 place;
    };
    // A score must be strictly higher to take a place: 7000 passes over 9000 and both 7000s and
    // lands fourth, above the 0. A score of 0 beats nothing and gets place 0, as do a prize of
    // 2000 and game choice 13, which have no table. The 25000 prize reads the 6_3 keys, where
    // 12345 only ties the first.
    for (const Case& c : {Case{5000, 12, 7000, 4}, Case{5000, 12, 9001, 1}, Case{5000, 12, 9000, 2},
                          Case{5000, 12, 0, 0}, Case{2000, 12, 99999, 0}, Case{5000, 13, 99999, 0},
                          Case{25000, 12, 12345, 2}}) {
        // Each case gets its own file and table, so no case sees another's settings.
        HighScoreTable file(kFiveCardDrawTier2);
        PokerTable& t = file.t;
        t.game->SetGameChoice(c.choice);
        t.game->StartCasinoTournament(10, c.prize, 0);
        t.Seat(3).SetChips(c.chips);
        EXPECT_EQ(t.game->GetHighScorePlace(3), c.place) << c.prize << " " << c.choice << " " << c.chips;
    }
}

TEST(PokerHighScores, TheTableReadsBackCheckedAndClearsOnlyItsOwnKeys)
{
    // The fifth score is text, to show what a value that can't be read as a number becomes.
    HighScoreTable file(std::string(kFiveCardDrawTier2) + "PokerHighScore_6_2_5=lots\n");
    PokerTable& t = file.t;
    t.game->LoadHighScoreTable(6, 2);
    EXPECT_EQ(t.game->GetHighScoreTitle(), "$5,000 Tournament");
    EXPECT_EQ(t.game->GetHighScoreGameName(), "5 Card Draw");
    // The fifteen letters in the file are cut to eleven.
    EXPECT_EQ(t.game->GetHighScoreName(0), "Abcdefghijk");
    EXPECT_EQ(t.game->GetHighScoreName(1), "Empty");
    EXPECT_EQ(t.game->GetHighScoreText(0), "$9,000");
    EXPECT_EQ(t.game->GetHighScoreText(4), "$0") << "a score that is no number reads as none";

    t.game->ClearHighScoreTable();
    // The text is read from disk, so clearing has to reach the file and not just the loaded table.
    const std::string text = file.Text();
    // Keys count places from 1 while the getters count from 0. All five places are written,
    // including names the file never had.
    for (int place = 1; place <= 5; ++place) {
        EXPECT_NE(text.find("PokerHighScore_6_2_" + std::to_string(place) + "=0\n"), std::string::npos) << place;
        EXPECT_NE(text.find("PokerHighName_6_2_" + std::to_string(place) + "=Empty\n"), std::string::npos) << place;
    }
    for (const char* kept : {"Other=1\n", "PokerHighScore_6_3_1=12345\n", "Last=zz\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;

    struct Title {
        i16 game, prize;
        const char *title, *name;
    };
    for (const Title& c : {Title{1, 1, "$1,000 Tournament", "Texas Hold'em"},
                           Title{10, 6, "$500,000 Tournament", "Dealer's Choice"},
                           Title{9, 5, "$100,000 Tournament", "Murder"}}) {
        t.game->LoadHighScoreTable(c.game, c.prize);
        EXPECT_EQ(t.game->GetHighScoreTitle(), c.title);
        EXPECT_EQ(t.game->GetHighScoreGameName(), c.name);
    }
}

}  // namespace
