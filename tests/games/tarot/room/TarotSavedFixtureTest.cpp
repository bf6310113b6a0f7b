// French Tarot games saved by an earlier build (tests/data/saves/tarot/play: South to play in the
// fifth trick; tarot/exchange: South the taker, laying aside the chien) come back through the
// File menu's Restore to the same table, save again to the same bytes, and their player files
// read back as they were.
#include "TarotRoomTestSupport.h"

#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

// Checks that a saved game brings its table back, using text recorded from the table and byte
// comparisons. MakeFixture plays to a chosen position, saves it and prints the descriptions that
// are kept here as kPlay and kExchange. ExpectRestored installs such a save, moves the live table
// somewhere else, restores, and compares the result with the same descriptions. Both sides share
// DescribeTable and the same position predicates, so a change to either calls for new recordings.
constexpr const char* kSave = "tarot0.sav";

// As recorded when each fixture was made.
constexpr Recorded kPlay{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 0 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 00000000000101000100000008000000e8030000fe8f2f00020000000000000000000000000000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 9 Coach Barb
seat 2 kind 1 character 2 Cap'n Gus
seat 3 kind 1 character 6 Priya
)",
    R"(hand 1 trick 5 phase 9 dealer 2 leader 1 taker 1 prompt 0
chien 204 102 108 109 403 408
seat 0 score 0 bid 0 played 0 hand 203 206 207 107 10c 10d 30b 30d 405 40b 40c 504 505 511
seat 1 score 0 bid 1 played 301 hand 20c 20d 303 308 30c 409 40d 40e 503 506 50c 50f 515
seat 2 score 0 bid 0 played 0 hand 205 208 209 20a 20e 104 40a 502 508 50a 50b 510 513 514
seat 3 score 0 bid 0 played 0 hand 201 202 20b 103 105 10b 10e 401 402 404 406 407 509 512
)"};
// Taken before South lays anything aside: the chien line is empty and his hand holds 24 cards, the
// 18 dealt plus the six of the chien. The preset chien 4C to 9C shows up as 104 to 109, the suit
// in the hundreds digit and the rank in hex below it.
constexpr Recorded kExchange{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 0 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 00000000000101000100000008000000e8030000fe8f2f00020000000000000000000000000000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 9 Coach Barb
seat 2 kind 1 character 2 Cap'n Gus
seat 3 kind 1 character 6 Priya
)",
    R"(hand 1 trick 1 phase 5 dealer 1 leader 0 taker 0 prompt 0
chien 
seat 0 score 0 bid 2 played 0 hand 20e 102 103 104 105 106 107 108 109 30d 30e 40e 501 50b 50c 50d 50e 50f 510 511 512 513 514 515
seat 1 score 0 bid 0 played 0 hand 201 202 203 204 205 206 207 208 209 20a 20b 20c 101 10a 10b 10c 10d 10e
seat 2 score 0 bid 0 played 0 hand 20d 301 302 303 304 305 306 307 308 309 30a 30b 30c 401 402 403 404 405
seat 3 score 0 bid 0 played 0 hand 406 407 408 409 40a 40b 40c 40d 601 502 503 504 505 506 507 508 509 50a
)"};


class TarotSavedFixture : public TarotRoomTest {
protected:
    // Compared as a whole string with the recorded text, so spacing, field order and number base
    // all count: cardPlayed is printed in hex, the other numbers in decimal.
    static std::string DescribeTable()
    {
        const TarotRecord& r = R();
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text, "hand %d trick %d phase %d dealer %d leader %d taker %d prompt %d\n",
                      r.handNumber, r.trickNumber, r.phase, r.dealer, r.leader, r.taker, r.promptSeat);
        // The parentheses make "chien " and the list a std::string first; a char array cannot be
        // added to a literal.
        out += text + ("chien " + CardList(r.chien, TAROT_CHIEN_SIZE)) + "\n";
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
            const TarotPlayerRecord& p = r.players[seat];
            std::snprintf(text, sizeof text, "seat %d score %d bid %d played %x hand ", seat, p.score, p.bid,
                          p.cardPlayed);
            out += text + CardList(p.hand, TAROT_MAX_HAND) + "\n";
        }
        return out;
    }
    // South passes or bids garde and plays until the condition holds (checked before each step).
    bool PlayUntil(int contract, const std::function<bool()>& done, i32 limit = 40000)
    {
        // The limit counts steps, not ticks, since one answer from SouthActs may take several
        // ticks.
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (!SouthActs(contract, false))
                Tick();
        }
        // Looks once more, so a condition met by the very last step still counts.
        return done();
    }
    // The prompt seat alone is not enough: kExchange also has prompt 0, but in the discard phase.
    static bool SouthToPlay()
    {
        return R().phase == TAROT_PHASE_PLAY && R().promptSeat == 0 && Idle() && tarotState->GetNextPlayer() == 0;
    }
    static bool SouthDiscards() { return R().phase == TAROT_PHASE_DISCARD && R().taker == 0 && Idle(); }
    void MakeFixture(const char* folder, int contract, const std::function<bool()>& at)
    {
        Enter(0);
        // If the position is not reached, the assertion leaves here before anything is saved or
        // printed.
        ASSERT_TRUE(PlayUntil(contract, at));
        ASSERT_TRUE(tarotRoom->GetMenuItemEnabled(kCmdSaveGame));
        m_shell->SaveLoggedInPlayer();
        SaveAndKeep(m_folder, folder, kSave, "French Tarot");
        PrintRecorded(TAROT_GAME_ID, TAROT_NUM_PLAYERS, DescribeTable());
    }
    void ExpectRestored(const char* folder, const Recorded& recorded, const std::function<bool()>& at)
    {
        Enter(0);
        Install(m_folder, folder, kSave);
        EXPECT_EQ(DescribePlayerFile(TAROT_GAME_ID), recorded.player);
        ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
        ASSERT_TRUE(PlayUntil(TAROT_PASS, [] { return SouthToPlay(); }));
        // Proves that the live table differs from the recording; otherwise a restore that did
        // nothing could pass.
        ASSERT_NE(DescribeTable(), recorded.table);

        RestoreThroughDialog();
        ExpectRoomHoldsTheFixture(folder, kSave);
        // Saved again before any further wait, so the bytes are compared before the flow can move
        // the table on.
        ExpectSavedAgainAsTheFixture(m_folder, folder, kSave);
        ASSERT_TRUE(RunUntil(at, 3000));
        ExpectRecorded(recorded, TAROT_GAME_ID, TAROT_NUM_PLAYERS, DescribeTable());

        // And the hand goes on from there.
        const int cards = CountTarotCardsInSuit(R().players[0].hand, TAROT_MAX_HAND, 0);
        // South's hand must shrink, from 14 to 13 cards by a play or from 24 to 18 by the discard.
        ASSERT_TRUE(PlayUntil(TAROT_PASS, [&] {
            return CountTarotCardsInSuit(R().players[0].hand, TAROT_MAX_HAND, 0) != cards || StandingsOpen();
        }));
        ExpectNoAsserts();
    }
};

// Makes the fixtures: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(TarotSavedFixture, DISABLED_MakeFixturePlay)
{
    MakeFixture("tarot/play", TAROT_PASS, [] { return SouthToPlay() && R().trickNumber == 5; });
}

TEST_F(TarotSavedFixture, DISABLED_MakeFixtureExchange)
{
    // The preset has to be in the settings before MakeFixture enters the room, because entering
    // deals the first hand.
    PresetStrongSouth();
    MakeFixture("tarot/exchange", TAROT_GARDE, [] { return SouthDiscards(); });
}

TEST_F(TarotSavedFixture, TheRecordedSaveInThePlayRestoresToTheSameTable)
{
    ExpectRestored("tarot/play", kPlay, [] { return SouthToPlay(); });
}

TEST_F(TarotSavedFixture, TheRecordedSaveInTheExchangeRestoresToTheSameTable)
{
    ExpectRestored("tarot/exchange", kExchange, [] { return SouthDiscards(); });
}

}  // namespace
