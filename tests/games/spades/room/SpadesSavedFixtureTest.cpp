// A Spades game saved by an earlier build (tests/data/saves/spades: the second hand, South bid
// nil, in the middle of a trick) comes back through the File menu's Restore to the same table,
// and its player file reads back with the same settings and statistics.
#include "SpadesRoomTestSupport.h"

#include "games/spades/SpadesRecord.h"
#include "support/SavedFixture.h"

namespace {

using namespace savedfixture;

// Compares a kept save with text recorded when the save was made. DescribeTable turns the live
// table into lines of text and Block turns it into the bytes a save would hold. The disabled maker
// plays a real game into its second hand, stores the files and prints that text. The restoring
// test first deals an unrelated game, restores the kept one over it, compares both forms and then
// plays on. The wording and order of DescribeTable's lines are part of the recorded constants, so
// a change to either needs the constants changed with it.
constexpr const char* kSave = "spade0.sav";

// As recorded when the fixture was made.
constexpr Recorded kRecorded{
    "Ann kind 2 picture 0 animations 0 sound 1 speech 0 delay 0 chattiness 2 music 0/2405004 back 3100361 face 2800 "
    "background -1 started 0 count 4\n"
    "block 000000002c01000038ffffff0100000003000000080000000500000004000000030000000200000001000000",
    R"(seat 0 kind 2 character -1 Ann
seat 1 kind 1 character 1 Duke
seat 2 kind 1 character 8 Marcel
seat 3 kind 1 character 3 Mimi
)",
    R"(hand 2 trick 4 dealer 0 leader 2 turn 0 scores 53/41 bags 3/1
seat 0 bid 0 blind 0 won 0 table 0 hand 109 10c 207 20d 309 30a 406 409 40a 40e 0 0 0
seat 1 bid 2 blind 0 won 1 table 0 hand 102 105 108 204 209 20a 20b 20c 307 30d 0 0 0
seat 2 bid 5 blind 0 won 1 table 10d hand 103 106 10b 302 304 403 405 40c 40d 0 0 0 0
seat 3 bid 3 blind 0 won 1 table 203 hand 205 303 306 308 402 404 407 408 40b 0 0 0 0
trick 1 led 1: 206 20e 208 202
trick 2 led 1: 305 30b 30c 30e
trick 3 led 3: 107 10a 10e 104
options claims 0 to 300 lose -200 order 1 skill 3
)"};

class SpadesSavedFixture : public SpadesRoomTest {
protected:
    std::string DescribeTable()
    {
        // Bids, scores and turns go through the state's getters, while hands and trick cards are
        // read straight from the record.
        const SpadesRecord& r = S().GetRecord();
        std::string out;
        char text[160];
        int bags[2] = {};
        const int us = S().GetTeamScore(0, &bags[0]), them = S().GetTeamScore(1, &bags[1]);
        std::snprintf(text, sizeof text, "hand %u trick %d dealer %d leader %d turn %d scores %d/%d bags %d/%d\n",
                      r.handNumber, S().GetTrickNumber(), S().GetDealer(), S().GetLeader(), S().GetNextToPlay(), us,
                      them, bags[0], bags[1]);
        out += text;
        for (int p = 0; p < SPADES_NUM_PLAYERS; ++p) {
            // The buffer holds only the fixed fields; the cards are appended as a string, so a
            // long hand can't run into its 160 bytes.
            std::snprintf(text, sizeof text, "seat %d bid %d blind %d won %d table %x hand ", p, S().GetBid(p),
                          S().IsBlind(p), S().GetTricksWon(p), S().GetPlayerCardPlayed(p));
            out += text + Cards(r.players[p].hand, SPADES_HAND_SIZE) + "\n";
        }
        // Finished tricks only: at trick 4 this writes tricks 1 to 3 from tricks[0] to tricks[2].
        // The cards of the open trick appear as the seats' table cards above.
        for (int t = 1; t < S().GetTrickNumber(); ++t) {
            std::snprintf(text, sizeof text, "trick %d led %d: ", t, r.tricks[t - 1].leader);
            out += text + Cards(r.tricks[t - 1].cards, SPADES_NUM_PLAYERS) + "\n";
        }
        const u8* block = m_shell->GetGameSpecificSettings(SPADES_GAME_ID);
        std::snprintf(text, sizeof text, "options claims %d to %d lose %d order %d skill %d\n",
                      GetSpadesSetting(block, SPADES_CLAIMS_ALLOWED), GetSpadesSetting(block, SPADES_PLAY_TO),
                      GetSpadesSetting(block, SPADES_LOSE_AT), GetSpadesSetting(block, SPADES_HAND_ORDER),
                      GetSpadesSetting(block, SPADES_SKILL));
        return out + text;
    }
    std::string Block()
    {
        std::vector<u8> block(SPADES_SAVE_BLOCK_SIZE);
        spadesRoom->SaveGame(block.data());
        return Hex(block.data(), SPADES_SAVE_BLOCK_SIZE);
    }
};

// Makes the fixture: run with --gtest_also_run_disabled_tests (see tests/data/saves/README.md).
TEST_F(SpadesSavedFixture, DISABLED_MakeFixture)
{
    MakeSpadesShell(0);
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    // MakeSpadesShell sets chattiness to 0, so 2 shows that the value came from the player file.
    settings->chattiness = 2;
    settings->musicOn = 0;
    u8* block = m_shell->GetGameSpecificSettings(SPADES_GAME_ID);
    SetSpadesSetting(block, SPADES_CLAIMS_ALLOWED, 0);
    SetSpadesSetting(block, SPADES_PLAY_TO, 300);
    SetSpadesSetting(block, SPADES_LOSE_AT, -200);
    SetSpadesSetting(block, SPADES_HAND_ORDER, 1);
    SetSpadesSetting(block, SPADES_SKILL, 3);
    // Six different counts, so that two fields exchanged in the settings block would show.
    SetSpadesSetting(block, SPADES_GAMES_PLAYED, 8);
    SetSpadesSetting(block, SPADES_GAMES_WON, 5);
    SetSpadesSetting(block, SPADES_NIL_BIDS, 4);
    SetSpadesSetting(block, SPADES_NILS_MADE, 3);
    SetSpadesSetting(block, SPADES_BLIND_NIL_BIDS, 2);
    SetSpadesSetting(block, SPADES_BLIND_NILS_MADE, 1);
    EnterSpades();
    ASSERT_TRUE(PlayHand(3));
    // Closing the first hand's standings lets the second hand be dealt, which gives the save
    // scores, bags and a hand number above 1.
    Click(Standings(1).GetOkButton());
    // The second hand: South bids nil and plays to the middle of the fourth trick.
    for (i32 step = 0;; ++step) {
        ASSERT_LT(step, 100);
        const Turn turn = WaitForHuman();
        ASSERT_TRUE(turn == Turn::Bid || turn == Turn::Play);
        if (turn == Turn::Bid) {
            BidByButtons(0);
            continue;
        }
        // WaitForHuman has just reported South's turn, so a leader other than South means cards
        // already lie on the table. When South leads trick 4 the loop plays on to a later trick.
        if (S().GetTrickNumber() >= 4 && S().GetLeader() != 0)
            break;
        ASSERT_TRUE(PlayFirstLegalCard());
    }
    Tick();
    // MakeSpadesShell saved the player before the settings above were changed, so the player is
    // saved again with them.
    m_shell->SaveLoggedInPlayer();
    SaveThroughDialog("Spades mid trick");
    Keep(m_folder, "spades", kSave);
    PrintRecorded(SPADES_GAME_ID, SPADES_NUM_PLAYERS, DescribeTable());
}

TEST_F(SpadesSavedFixture, TheRecordedSaveRestoresToTheSameTable)
{
    MakeSpadesShell(0);
    // Installed after MakeSpadesShell, which saves a player itself.
    Install(m_folder, "spades", kSave);
    EXPECT_EQ(DescribePlayerFile(SPADES_GAME_ID), kRecorded.player);

    // The player logs in from the file and a new game is dealt, its options back at the defaults.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Load(kPlayerFile));
    u8* block = m_shell->GetGameSpecificSettings(SPADES_GAME_ID);
    // The same five options that DescribeTable prints. With them reset, matching values after the
    // restore must have come from the save and not from the player file.
    const SpadesSettingsField options[] = {SPADES_CLAIMS_ALLOWED, SPADES_PLAY_TO, SPADES_LOSE_AT, SPADES_HAND_ORDER,
                                           SPADES_SKILL};
    u8 defaults[SPADES_SETTINGS_SIZE];
    InitSpadesSettings(defaults);
    for (const SpadesSettingsField& f : options)
        SetSpadesSetting(block, f, GetSpadesSetting(defaults, f));
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    // Without this difference a restore that did nothing could still pass.
    ASSERT_NE(DescribeTable(), kRecorded.table);

    RestoreThroughDialog();
    ExpectRecorded(kRecorded, SPADES_GAME_ID, SPADES_NUM_PLAYERS, DescribeTable());
    // Saving the restored table again must give the kept bytes, which also covers state that
    // DescribeTable doesn't print.
    EXPECT_EQ(Block(), FixtureState("spades", kSave, SPADES_SAVE_BLOCK_SIZE));

    // And the hand plays on from there.
    ASSERT_EQ(WaitForHuman(), Turn::Play);
    // In the recorded trick 4 seat 2 led and seat 3 followed, so after South's card only seat 1
    // has to play before the trick number rises to 5.
    const int trick = S().GetTrickNumber();
    ASSERT_TRUE(PlayFirstLegalCard());
    ASSERT_TRUE(RunUntil([&] { return S().GetTrickNumber() > trick; }));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

}  // namespace
