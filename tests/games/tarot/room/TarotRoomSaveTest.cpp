// Saving and restoring French Tarot: a block saved at South's turn in trick 7 restores to the
// same bytes and plays on to the end of the game, the same way twice from the same seed; saving
// is greyed while an animation or a replay runs; damaged blocks are refused with the saver's
// message and the table stays as it was; a seat change or a restore at the end of a hand counts
// no statistic twice.
#include "TarotRoomTestSupport.h"

#include "card/TableContext.h"
#include "shell/SavedGame.h"
#include "support/SaveChoice.h"
#include "veklib/platform/Random.h"
#include "base/MessageBox.h"

#include <cstring>
#include <set>
#include <typeinfo>

namespace {

// Drives a game to a chosen moment, takes the room's state as a block of bytes, disturbs or
// replaces the table, and compares the bytes again. PlayUntil does the driving for every test and
// checks on the way that saving is greyed during animations; PlayToTheEnd builds on it to collect
// one block per finished hand. Some tests restore through the saver and its file, others hand the
// block straight to the room. Answers to message boxes are queued before the call that may ask for
// them.
class TarotRoomSaveTest : public TarotRoomTest {
protected:
    static bool SaveEnabled() { return tarotRoom->GetMenuItemEnabled(kCmdSaveGame); }

    // South passes and plays until the condition holds (checked before each step); the kinds of
    // animation during which saving stayed greyed are noted.
    bool PlayUntil(const std::function<bool()>& done, i32 limit = 40000)
    {
        // The limit counts steps, not ticks: an action by South uses one up without the clock
        // moving.
        for (i32 i = 0; i < limit; ++i) {
            // Testing before South acts stops the game at the wanted moment, with South's move
            // still to be made.
            if (done())
                return true;
            if (SouthActs(TAROT_PASS, false))
                continue;
            vekScript* before = tarotRoom->GetScript()->GetSubScript();
            Tick();
            vekScript* after = tarotRoom->GetScript()->GetSubScript();
            // Only a sub-script found both before and after the tick was surely running
            // throughout; one that began or ended during the tick proves nothing about the menu
            // item.
            if (before && before == after) {
                greyedKinds.insert(typeid(*before).name());
                EXPECT_FALSE(SaveEnabled()) << typeid(*before).name();
            }
        }
        // The last step may have met the condition after its check, so it is tested once more.
        return done();
    }
    static bool SouthToPlayIn(int trick)
    {
        // The prompt and the next player must both be seat 0 with the table idle, so a card still
        // moving does not count as South's turn.
        return R().trickNumber == trick && R().phase == TAROT_PHASE_PLAY && R().promptSeat == 0 && Idle() &&
               tarotState->GetNextPlayer() == 0;
    }
    // To the game-over standings; the continuation's records, hand by hand.
    std::vector<std::vector<u8>> PlayToTheEnd()
    {
        std::vector<std::vector<u8>> hands;
        for (int guard = 0; guard < 10; ++guard) {
            EXPECT_TRUE(PlayUntil([] { return StandingsOpen() && Idle(); }));
            // The block is taken before OK is clicked, since the click leads on to the next hand.
            hands.push_back(TarotBlock());
            if (tarotState->IsGameOver())
                break;
            Click(D().GetStandingsDialog()->GetOkButton());
        }
        return hands;
    }

    // Holds the type names of the scripts seen running, for a test to check that the animations it
    // cares about really occurred.
    std::set<std::string> greyedKinds;
};

TEST_F(TarotRoomSaveTest, SavedAtSouthsTurnInTrickSevenRestoresToTheSameBytesAndPlaysOnTheSameWayTwice)
{
    // A one-hand game; the computer players at the level that draws no noise.
    Enter(0, 1);
    TarotSettings::SetSkillLevel(3);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlayIn(7); }));
    Tick();
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(tarotRoom->GetSaveGameSize(), 6368u);
    const std::vector<u8> saved = TarotBlock();
    TarotRecord current, handStart;
    const char* error = "";
    // The block must pass its own reader before the file and the saver come into play, so a
    // failure here points at the block itself.
    ASSERT_TRUE(ReadTarotSaveBlock(saved.data(), &current, &handStart, &error)) << error;
    TestSaveChoice dialog("trick seven");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(dialog, nullptr));
    // The same dialog object serves both ways: it gave the choice for saving, and now names the
    // file to restore.
    dialog.selected = m_shell->GetGameSaver().ListOwnSaves().at(0).file;

    // A new game throws it away; the saver brings it back byte for byte.
    tarotRoom->NewGame(true);
    Ticks(5);
    // Without this difference the equality after the restore would prove nothing.
    ASSERT_NE(TarotBlock(), saved);
    tableBoxAnswers.push_back(IDYES);
    // Emptied so that a failed restore reports its own box and not an earlier one.
    recordedBoxes.clear();
    ASSERT_TRUE(m_shell->GetGameSaver().Restore(dialog)) << (recordedBoxes.empty() ? "" : recordedBoxes.back().text);
    EXPECT_EQ(TarotBlock(), saved);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlayIn(7); }, 100));

    // Into a fresh room twice, from the same seed: the same continuation to the end of the game.
    std::vector<std::vector<u8>> runs[2];
    for (auto& run : runs) {
        // Seeded before the room is made, so that random draws during its creation are also the
        // same in both runs.
        application->GetRandom()->Seed(77);
        m_shell->NewRoom(TAROT_GAME_ID);
        Tick();
        ASSERT_NE(tarotRoom, nullptr);
        tarotRoom->RestoreGame(saved.data(), static_cast<u32>(saved.size()));
        EXPECT_EQ(TarotBlock(), saved);
        run = PlayToTheEnd();
        ASSERT_TRUE(tarotState->IsGameOver());
    }
    // A one-hand game leaves a single end-of-hand block per run; comparing the runs therefore
    // compares the whole final record and snapshot.
    EXPECT_EQ(runs[0].size(), 1u);
    EXPECT_EQ(runs[0], runs[1]);
    ExpectNoAsserts();
    // Saving stayed greyed through the deal, every play and every sweep.
    for (const char* kind : {typeid(TarotDealScript).name(), typeid(TarotPlayCardScript).name(),
                             typeid(TarotSweepCardsScript).name()})
        EXPECT_EQ(greyedKinds.count(kind), 1u) << kind;
}

TEST_F(TarotRoomSaveTest, ReplayingGreysTheSaveAndStoppingBringsTheRecordBackByteForByte)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlayIn(7); }));
    const std::vector<u8> before = TarotBlock();
    // The replay is set up by hand: the record goes back to trick 5, the room is marked as
    // replaying, and only then is it set going.
    tarotState->ReplayToTrick(5, false);
    tarotRoom->SetReplaying(true);
    tarotRoom->ContinueAfter(0);
    Ticks(3);
    EXPECT_FALSE(SaveEnabled());
    EXPECT_TRUE(tarotRoom->GetMenuItemEnabled(kCmdStopReplay));
    // Noted during the replay, to show that stopping it counts no game.
    const i32 played = TarotSettings::GetGamesPlayed();
    tableBoxAnswers.push_back(IDOK);
    tarotRoom->DoMenuCommand(kCmdStopReplay, 3117001);
    Tick();
    EXPECT_FALSE(tarotRoom->IsReplaying());
    EXPECT_EQ(TarotBlock(), before);
    EXPECT_EQ(TarotSettings::GetGamesPlayed(), played);
    EXPECT_FALSE(tarotRoom->GetMenuItemEnabled(kCmdStopReplay));
}

TEST_F(TarotRoomSaveTest, DamagedBlocksAreRefusedWithTheSaversMessageAndTheTableStaysAsItWas)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlayIn(3); }));
    TestSaveChoice dialog("trick seven");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(dialog, nullptr));
    dialog.selected = m_shell->GetGameSaver().ListOwnSaves().at(0).file;
    const std::string path = ResolveWritePath(dialog.selected.c_str());
    // The folder's prefix is cut off because m_folder reads and writes by name relative to itself.
    const std::string file = path.substr(m_folder.File("").size());
    const std::string good = m_folder.Read(file);
    ASSERT_GE(good.size(), static_cast<size_t>(TAROT_SAVE_BLOCK_SIZE));
    // The block is the tail of the file, whatever comes before it. The size check above keeps this
    // unsigned subtraction from wrapping round.
    const size_t block = good.size() - TAROT_SAVE_BLOCK_SIZE;
    // Offset of the first card in the hand of seat 0; a card takes two bytes, so the second card
    // starts at hand + 2.
    const size_t hand = offsetof(TarotRecord, players) + offsetof(TarotPlayerRecord, hand);

    struct Damage {
        const char* what;
        size_t at;  // from the start of the block
        std::vector<u8> bytes;
    };
    // Offsets below TAROT_RECORD_SIZE hit the current record, those from there on the snapshot of
    // the hand's start. Four-byte numbers are written lowest byte first, so 11 is {11, 0, 0, 0}.
    // The duplicate copies the first card over the second, and the score line is filled with 'x'
    // to leave no terminating zero.
    const Damage damages[] = {
        {"phase 11", offsetof(TarotRecord, phase), {11, 0, 0, 0}},
        {"phase 11 in the snapshot", TAROT_RECORD_SIZE + offsetof(TarotRecord, phase), {11, 0, 0, 0}},
        {"dealer seat 4", offsetof(TarotRecord, dealer), {4, 0, 0, 0}},
        {"trick 20", offsetof(TarotRecord, trickNumber), {20, 0, 0, 0}},
        {"a card of suit 7", hand, {1, 7}},
        {"a card twice", hand + 2, {static_cast<u8>(good[block + hand]), static_cast<u8>(good[block + hand + 1])}},
        {"a score line without its end", offsetof(TarotRecord, scoreLines), std::vector<u8>(TAROT_SCORE_LINE_SIZE, 'x')},
        {"handScored 3", offsetof(TarotRecord, handScored), {3}},
    };
    const std::vector<u8> before = TarotBlock();
    for (const Damage& d : damages) {
        // Each case starts from the good file, so it carries one damage only.
        std::string bytes = good;
        std::memcpy(bytes.data() + block + d.at, d.bytes.data(), d.bytes.size());
        m_folder.Write(file, bytes);
        // The room's own check is asked first, then the same bytes go through the saver, which
        // must refuse them too.
        EXPECT_TRUE(tarotRoom->IsBadSavedGame(reinterpret_cast<const u8*>(bytes.data()) + block, TAROT_SAVE_BLOCK_SIZE))
            << d.what;
        recordedBoxes.clear();
        tableBoxAnswers.push_back(IDYES);
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(dialog)) << d.what;
        EXPECT_EQ(TarotBlock(), before) << d.what;
        ASSERT_FALSE(recordedBoxes.empty()) << d.what;
        EXPECT_EQ(recordedBoxes.back().text, GetText(500153)) << d.what;
    }
    // The content is good here, so the missing byte alone must cause the refusal.
    EXPECT_TRUE(tarotRoom->IsBadSavedGame(before.data(), TAROT_SAVE_BLOCK_SIZE - 1));
    EXPECT_TRUE(tarotRoom->IsBadSavedGame(nullptr, TAROT_SAVE_BLOCK_SIZE));
    ExpectNoAsserts();
}

TEST_F(TarotRoomSaveTest, ASeatChangeOrARestoreAtTheEndOfTheLastHandCountsNoStatisticAgain)
{
    Enter(0, 1);
    const i32 played = TarotSettings::GetGamesPlayed();
    ASSERT_TRUE(PlayUntil([] { return StandingsOpen() && Idle(); }));
    ASSERT_EQ(R().phase, TAROT_PHASE_END_OF_HAND);
    ASSERT_TRUE(tarotState->IsGameOver());
    EXPECT_EQ(TarotSettings::GetGamesPlayed(), played + 1);
    // The statistics are the bytes after the options, up to the end of the settings block.
    const std::vector<u8> statistics(m_shell->GetGameSpecificSettings(TAROT_GAME_ID) + TAROT_OPTIONS_SIZE,
                                     m_shell->GetGameSpecificSettings(TAROT_GAME_ID) + TAROT_SETTINGS_SIZE);
    auto unchanged = [&] {
        const u8* block = m_shell->GetGameSpecificSettings(TAROT_GAME_ID);
        return std::vector<u8>(block + TAROT_OPTIONS_SIZE, block + TAROT_SETTINGS_SIZE) == statistics;
    };

    tarotRoom->OnPlayersChanged(false);
    // Enough ticks for the room to settle after the change, so that a second count would have time
    // to show.
    Ticks(200);
    EXPECT_TRUE(unchanged());
    EXPECT_TRUE(StandingsOpen());

    const std::vector<u8> block = TarotBlock();
    TarotRecord current, handStart;
    const char* error = "";
    ASSERT_TRUE(ReadTarotSaveBlock(block.data(), &current, &handStart, &error)) << error;
    tarotRoom->RestoreGame(block.data(), static_cast<u32>(block.size()));
    Ticks(200);
    EXPECT_TRUE(unchanged());
    EXPECT_TRUE(StandingsOpen());
    EXPECT_EQ(TarotBlock(), block);
    ExpectNoAsserts();
}

TEST_F(TarotRoomSaveTest, AGameSavedInAComputersPauseResumesWithThatComputersDecisionAtOnce)
{
    // At play speed 3 a computer thinks for 30 ticks before it bids or plays.
    Enter(3);
    // The pause must be longer than the two ticks allowed after the restore; otherwise a computer
    // that started its pause afresh could still decide in time and pass.
    ASSERT_GT(GetTableContext().GetPlayDelay(2), 3);
    struct Pause {
        const char* when;
        int phase;
        // Tells whether the seat has made its move; in play a running script counts too, as the
        // card may already be on its way.
        std::function<bool(int seat)> decided;
    };
    const Pause pauses[] = {
        {"bidding", TAROT_PHASE_BIDDING, [](int seat) { return R().players[seat].bid != TAROT_NO_BID; }},
        {"playing", TAROT_PHASE_PLAY,
         [](int seat) { return R().players[seat].cardPlayed != EMPTY_CARD || tarotRoom->IsScriptBusy(); }},
    };
    for (const Pause& pause : pauses) {
        SCOPED_TRACE(pause.when);
        ASSERT_TRUE(PlayUntil([&] {
            // The pause flag is part of the record, so it travels with the saved block. The play
            // case waits for trick 3 or later.
            return R().phase == pause.phase && R().computerPaused == 1 && !tarotRoom->IsScriptBusy() &&
                   (pause.phase != TAROT_PHASE_PLAY || R().trickNumber >= 3);
        }));
        const int seat = pause.phase == TAROT_PHASE_BIDDING ? tarotState->GetNextBidder() : tarotState->GetNextPlayer();
        // Seat 0 is South, who does not pause as a computer does, so the seat must be above it.
        ASSERT_GT(seat, 0);
        // Were the decision already made, the check after the restore would pass without testing
        // anything.
        ASSERT_FALSE(pause.decided(seat));
        const std::vector<u8> saved = TarotBlock();

        m_shell->NewRoom(TAROT_GAME_ID);
        Tick();
        ASSERT_NE(tarotRoom, nullptr);
        tarotRoom->RestoreGame(saved.data(), static_cast<u32>(saved.size()));
        EXPECT_EQ(TarotBlock(), saved);
        Ticks(2);
        EXPECT_TRUE(pause.decided(seat)) << "seat " << seat << " paused again";
        EXPECT_EQ(R().computerPaused, 0);
    }
    ExpectNoAsserts();
}

} // namespace
