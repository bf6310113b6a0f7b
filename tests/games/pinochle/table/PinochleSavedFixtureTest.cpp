// A Pinochle game of each variant saved by an earlier build (tests/data/saves/pinochle/variant<n>:
// the first hand's play, South to play in the fourth trick) comes back through the File menu's
// Restore to the same table, saves again to the same bytes, and its player file reads back as it
// was.
#include "PinochleRoomSupport.h"

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleSaveBlock.h"
#include "support/SavedFixture.h"

#include <cstdio>

namespace {

using namespace savedfixture;

// Five recorded descriptions, one for each variant, are compared with what the program shows after
// restoring the matching save. The fixture class supplies the variant number, and from it come the
// folder, the expected text and the number of seats. RunToTrick drives the hand with South
// answered and played by the test, and DescribeTable turns the live game into the text that is
// compared. The restore test first moves the table to a different state, then restores, saves
// again, compares, and plays on. The disabled test uses the same helpers to record new fixtures,
// so a change in DescribeTable's format needs the recorded strings changed too.
constexpr const char* kSave = "pnchl0.sav";

// As recorded when each fixture was made.
constexpr Recorded kVariant1{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 0100000001000000020000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 1 character 0 Rosa
seat 3 kind 1 character 10 Professor Ike
)",
    R"(type 1 hand 1 trick 4 dealer 0 leader 1 current 0 bidder 2 bid 200 trump 3
seat 0 hand score 0 game score 0 hand 2b 2c 2d 2e 1d 1e 3e 3e 4b
seat 1 hand score 0 game score 0 hand 2c 2d 19 1b 1a 3a 4d 4a
seat 2 hand score 0 game score 0 hand 2a 2a 1c 39 3b 3c 3d 3d
seat 3 hand score 0 game score 0 hand 29 1b 1a 39 3b 3c 3a 4c
)"};
// The hand lengths show where the trick stands. Seats 2 and 3 hold 16 cards and seats 0 and 1 hold
// 17, because leader 2 and then seat 3 have already played to trick 4 and seat 0 is next.
constexpr Recorded kVariant2{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 0100000002000000020000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 1 character 0 Rosa
seat 3 kind 1 character 10 Professor Ike
)",
    R"(type 2 hand 1 trick 4 dealer 2 leader 2 current 0 bidder 2 bid 500 trump 2
seat 0 hand score 0 game score 0 hand 2b 2b 2c 2d 2d 1b 1c 1c 1d 1a 1e 3a 3a 3a 3a 4d 4a
seat 1 hand score 0 game score 0 hand 2c 2a 1b 1b 1b 1c 1a 1e 4b 4c 4c 4d 4d 4d 4e 4e 4e
seat 2 hand score 0 game score 0 hand 2b 2b 2c 2d 2a 2a 2a 2e 3b 3b 3b 3d 4b 4c 4a 4a
seat 3 hand score 0 game score 0 hand 2c 2d 2e 2e 2e 1c 1d 1d 1d 1a 1a 1e 1e 3c 3e 4a
)"};
// With no auction in this variant the bidder and the bid are both recorded as -1, not 0, which
// would be a real seat.
constexpr Recorded kVariant3{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 0100000003000000020000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 1 character 0 Rosa
seat 3 kind 1 character 10 Professor Ike
)",
    R"(type 3 hand 1 trick 4 dealer 0 leader 1 current 0 bidder -1 bid -1 trump 1
seat 0 hand score 0 game score 0 hand 2c 2d 2e 1d 1e 3e 3e 4b 4a
seat 1 hand score 0 game score 0 hand 2c 2d 1b 1c 1a 3a 4d 4a
seat 2 hand score 0 game score 0 hand 2a 2a 1c 39 3b 3c 3d 3d
seat 3 hand score 0 game score 0 hand 29 1b 1a 39 3b 3c 3a 4c
)"};
// Only the type and two cards of seat 3 (1d and 4d for 1b and 4c) differ from variant 3's table,
// so a mix-up of the two shows in very little text.
constexpr Recorded kVariant4{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 0100000004000000020000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
seat 2 kind 1 character 0 Rosa
seat 3 kind 1 character 10 Professor Ike
)",
    R"(type 4 hand 1 trick 4 dealer 0 leader 1 current 0 bidder -1 bid -1 trump 1
seat 0 hand score 0 game score 0 hand 2c 2d 2e 1d 1e 3e 3e 4b 4a
seat 1 hand score 0 game score 0 hand 2c 2d 1b 1c 1a 3a 4d 4a
seat 2 hand score 0 game score 0 hand 2a 2a 1c 39 3b 3c 3d 3d
seat 3 hand score 0 game score 0 hand 29 1d 1a 39 3b 3c 3a 4d
)"};
// Two seats only, so both the seat text and the table text stop after seat 1. Seat 1 led and holds
// 11 cards against South's 12.
constexpr Recorded kVariant5{
    R"(Ann kind 2 picture 0 animations 1 sound 1 speech 0 delay 0 chattiness 5 music 1/2405004 back 3100361 face 2800 background -1 started 0 count 4
block 0100000005000000020000000000000000000000)",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 4 Chester
)",
    R"(type 5 hand 1 trick 4 dealer 1 leader 1 current 0 bidder -1 bid -1 trump 2
seat 0 hand score 0 game score 0 hand 19 1b 1b 1a 39 3b 3c 3a 49 4b 4c 4e
seat 1 hand score 0 game score 0 hand 2a 2e 1c 1d 3c 3d 3d 4b 4c 4a 4a
)"};
// Ordered by variant number, since Expected() indexes it with the variant less one.
constexpr const Recorded* kRecorded[] = {&kVariant1, &kVariant2, &kVariant3, &kVariant4, &kVariant5};

class PinochleSavedFixture : public PinochleRoomTable, public testing::WithParamInterface<int> {
protected:
    int Variant() const { return GetParam(); }
    std::string Folder() const { return "pinochle/variant" + std::to_string(Variant()); }
    // Variants count from 1 and the array from 0, so variant 5 reads element 4. A new value in the
    // instantiation below needs an entry in kRecorded as well.
    const Recorded& Expected() const { return *kRecorded[Variant() - 1]; }
    int Seats() const { return PinNumberOfPlayers(Variant()); }

    void EnterTable() { EnterProgramTable(Variant()); }
    // Plays until South is to play in the given trick or a later one. Returns RunUntil's result,
    // so callers assert on it.
    bool RunToTrick(int trick)
    {
        return RunUntil(
            [&] {
                // Dialogs are answered before the turn is looked at, as the script may be waiting
                // for South's answer and not for a card.
                AnswerSouth();
                if (!SouthToPlay())
                    return false;
                // Tested before a card is played, so the run stops with South's card for that
                // trick still in her hand.
                if (pinochleGame->trickNumber >= trick)
                    return true;
                PlaySouthCard();
                return false;
            },
            40000);
    }
    // Cards are written in hand order, so the same cards in another order count as a different
    // table.
    std::string DescribeTable() const
    {
        const PinochleGame& g = *pinochleGame;
        std::string out;
        char text[200];
        std::snprintf(text, sizeof text, "type %d hand %d trick %d dealer %d leader %d current %d bidder %d bid %d trump %d\n",
                      g.GetGameType(), g.handNumber, g.trickNumber, g.dealer, g.leader, g.currentPlayer, g.highBidder,
                      g.highBid, g.trumpSuit);
        out += text;
        // Limited to the variant's seats: the two-hand game gives two lines.
        for (int seat = 0; seat < Seats(); ++seat) {
            const PinochlePlayer& p = *g.Player(seat);
            std::snprintf(text, sizeof text, "seat %d hand score %d game score %d hand", seat, p.handScore, p.gameScore);
            out += text;
            for (i32 i = 0; i < p.hand.Size(); ++i) {
                std::snprintf(text, sizeof text, " %02x", p.hand.CardAt(i)->GetCardByte());
                out += text;
            }
            out += "\n";
        }
        return out;
    }
};

// Makes the fixtures: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_P(PinochleSavedFixture, DISABLED_MakeFixture)
{
    EnterTable();
    ASSERT_TRUE(RunToTrick(4));
    // Saved and described at the same stop, with no tick between, so the recorded text belongs to
    // the saved state.
    SaveAndKeep(m_folder, Folder(), kSave, "Pinochle fourth trick");
    PrintRecorded(PINOCHLE_GAME_ID, Seats(), DescribeTable());
}

TEST_P(PinochleSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    EnterTable();
    Install(m_folder, Folder(), kSave);
    // Read straight after installing, before the run can write the player file again.
    EXPECT_EQ(DescribePlayerFile(PINOCHLE_GAME_ID), Expected().player);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    // A game in its first trick is the table that the restore has to replace.
    ASSERT_TRUE(RunToTrick(1));
    // Without this a restore that did nothing could pass, if the live table happened to match
    // already.
    ASSERT_NE(DescribeTable(), Expected().table);

    RestoreThroughDialog();
    ExpectRoomHoldsTheFixture(Folder(), kSave);
    ExpectSavedAgainAsTheFixture(m_folder, Folder(), kSave);
    // The condition neither answers nor plays for South, so the test itself moves nothing between
    // the restore and the comparison.
    ASSERT_TRUE(RunUntil([] { return SouthToPlay(); }, 3000));
    ExpectRecorded(Expected(), PINOCHLE_GAME_ID, Seats(), DescribeTable());

    // And the hand plays on from there.
    ASSERT_TRUE(RunToTrick(pinochleGame->trickNumber + 1));
    // Covers the restore and the play after it: from trick 4, South plays her card and the run
    // stops at her turn in trick 5.
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

INSTANTIATE_TEST_SUITE_P(Variants, PinochleSavedFixture, testing::Values(1, 2, 3, 4, 5));

}  // namespace
