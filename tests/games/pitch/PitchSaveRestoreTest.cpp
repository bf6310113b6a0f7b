// Saving and restoring a game of Pitch through the shell's saver: the saved record is the one
// taken at the start of the last step, so a restore repeats that step; a damaged record is
// refused with a message and changes nothing.
#include "PitchTableSupport.h"

#include "shell/GameSaver.h"
#include "shell/SavedGame.h"
#include "base/MessageBox.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Answers the saver's questions in place of a dialog, so a test can save or restore without a
// window. A test that restores sets the selected file first; one that saves leaves it empty.
class Choice : public SaveRestoreChoice {
public:
    Choice() : thumbnail(THUMBNAIL_SIZE) {}
    const char* GetDescription() override { return "Mid hand"; }
    i32 GetNumSavedGames() override { return 0; }
    const char* FindSavedGame(const char*) override { return nullptr; }
    const u8* GetThumbnail() override { return thumbnail.data(); }
    // An empty name is turned into null, which tells a choice without a file apart from one that
    // names a file.
    const char* GetSelectedFile() override { return selected.empty() ? nullptr : selected.c_str(); }
    void ClosePlane() override {}

    std::vector<u8> thumbnail;
    std::string selected;
};

// Adds saving, restoring and a byte form of the state to the Pitch table. The tests compare bytes
// taken before the save with bytes taken after the restore.
class PitchSaveRestore : public PitchTable {
protected:
    // Saves the game; answers the save's file as the saver names it.
    std::string Save()
    {
        // The seated human's file exists, so that the save's seat is his on restoring.
        shell->SaveLoggedInPlayer();
        Choice choice;
        EXPECT_TRUE(shell->GetGameSaver().Save(choice, nullptr));
        std::vector<SavedGameEntry> saves = shell->GetGameSaver().ListOwnSaves();
        // Each test saves once, so one entry means that the first is the file just written.
        EXPECT_EQ(saves.size(), 1u);
        // A failed EXPECT does not leave the function, so an empty list must be caught here before
        // its first entry is read.
        return saves.empty() ? "" : saves[0].file;
    }
    bool Restore(const std::string& file)
    {
        Choice choice;
        choice.selected = file;
        return shell->GetGameSaver().Restore(choice);
    }
    // States are compared in their written form. Comparing the structs in memory would also
    // compare any padding between their fields, whose content is not defined.
    static std::vector<u8> Bytes(const PitchStateRecord& r)
    {
        std::vector<u8> out(PITCH_STATE_RECORD_SIZE);
        WritePitchStateRecord(r, out.data());
        return out;
    }
};

TEST_F(PitchSaveRestore, ARestoreAtTheBidRepeatsTheStepAndTheBidDialogOpensAgain)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    // The snapshot is taken, not the live record, because the snapshot is what the save will hold.
    const std::vector<u8> atBid = Bytes(pitchState->Snapshot());
    const std::string file = Save();
    ASSERT_FALSE(file.empty());

    // Play on into the hand, then go back.
    ClickBid(0);
    ASSERT_TRUE(PlayUntil([] { return pitchState->CountAllCardsPlayed() >= 3; }, 20000));
    recordedBoxes.clear();
    tableBoxAnswers.push_back(IDYES);  // the game under way may be discarded
    ASSERT_TRUE(Restore(file));
    // The step that was running before the restore must not go on over the restored table.
    EXPECT_FALSE(pitchRoom->IsScriptBusy());
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 1000))
        << "trick " << int(Record().trickNumber) << " bids " << int(Record().seats[0].bid) << int(Record().seats[1].bid)
        << int(Record().seats[2].bid) << int(Record().seats[3].bid) << " busy " << pitchRoom->IsScriptBusy() << " wake "
        << pitchRoom->GetScript()->GetWakeTick() << " now " << Now() << " dialog " << (shell->GetDialog() != nullptr)
        << " event " << Record().lastEvent << " boxes " << recordedBoxes.size() << recordedBoxes[0].text << "|" << recordedBoxes.back().text;
    EXPECT_EQ(Bytes(pitchState->Snapshot()), atBid);
    // The bid clicked after the save is gone again, so the human's seat has to be asked once more.
    EXPECT_EQ(Record().seats[0].bid, PITCH_NO_BID);
    EXPECT_EQ(pitchState->CountAllCardsPlayed(), 0);
    // And the hand goes on from there.
    ClickBid(0);
    ASSERT_TRUE(PlayUntil([] { return pitchState->CountAllCardsPlayed() >= 4; }, 20000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

TEST_F(PitchSaveRestore, ASaveInTheMiddleOfATrickComesBackWithTheCardsOnTheTable)
{
    Enter(0);
    // Six cards are one full trick of four and two cards of the next, so the table holds an
    // unfinished trick. Waiting for the table to be idle keeps the save out of a running step.
    ASSERT_TRUE(PlayUntil([] { return pitchState->CountAllCardsPlayed() >= 6 && Idle(); }, 30000));
    const std::vector<u8> saved = Bytes(pitchState->Snapshot());
    const std::string file = Save();
    // Playing on to the fourth trick makes the live table differ from the saved one. Without this
    // a restore that did nothing could pass.
    ASSERT_TRUE(PlayUntil([] { return Record().trickNumber >= 4; }, 30000));
    tableBoxAnswers.push_back(IDYES);
    ASSERT_TRUE(Restore(file));
    // Here the live record is compared with the earlier snapshot: right after a restore the table
    // stands exactly as at the start of the saved step.
    EXPECT_EQ(Bytes(pitchState->Record()), saved);
    // A full hand to the standings from there.
    ASSERT_TRUE(PlayUntil([] { return StandingsOpen(); }, 60000, false));
    EXPECT_TRUE(pitchState->IsHandOver());
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

TEST_F(PitchSaveRestore, ADamagedRecordIsRefusedWithAMessageAndChangesNothing)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return BidDialogOpen(); }, 5000));
    const std::vector<u8> record = Bytes(pitchState->Snapshot());
    const std::string file = Save();
    const std::string path = ResolveWritePath(file.c_str());
    std::vector<u8> bytes;
    {
        // The inner block closes the stream before the same file is opened for writing below.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The record is the save's last part.
    ASSERT_GE(bytes.size(), PITCH_STATE_RECORD_SIZE);
    const size_t at = bytes.size() - PITCH_STATE_RECORD_SIZE;
    // The damage offsets count from the start of the record. If the record were not the file's
    // tail, the loop would spoil other bytes and prove nothing about the state checks.
    ASSERT_EQ(std::vector<u8>(bytes.begin() + static_cast<long>(at), bytes.end()), record);

    struct Damage {
        const char* name;
        size_t offset;
        std::vector<u8> value;
    };
    // The part common to all seats takes 52 bytes and the seats follow in order. Within a seat,
    // offset 1 is the bid and offset 4 the first card of the hand.
    const size_t seat0 = 52, seat1 = 52 + PITCH_SEAT_RECORD_SIZE;
    // Each entry breaks one rule and leaves the rest of the save as it was. Fields wider than a
    // byte are given low byte first, so {5, 0, 0, 0} is player 5. The last entry copies seat 0's
    // first card into seat 1's hand: both cards are valid alone and wrong only together.
    const Damage damages[] = {
        {"dealer no seat", 9, {4}},
        {"leader no seat", 10, {0xFF}},
        {"trick number", 8, {9}},
        {"trump suit", 11, {7}},
        {"a bid of 7", seat0 + 1, {7}},
        {"current player", 24, {5, 0, 0, 0}},
        {"no such card", seat0 + 4, {0x34, 0x12}},
        {"a card twice", seat1 + 4, {bytes[at + seat0 + 4], bytes[at + seat0 + 5]}},
    };
    // The bid moves the live table away from the save. A refused restore that had already copied
    // part of the record would then show up as a difference from this state.
    ClickBid(0);
    Tick();
    const std::vector<u8> now = Bytes(pitchState->Record());
    for (const Damage& d : damages) {
        // Every round starts from the sound bytes, so one case's damage never carries over into
        // the next.
        std::vector<u8> damaged = bytes;
        for (size_t i = 0; i < d.value.size(); ++i)
            damaged[at + d.offset + i] = d.value[i];
        {
            // The stream's block ends before Restore is called, which flushes and closes the file
            // so that the whole damaged save is read.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
        }
        recordedBoxes.clear();
        tableBoxAnswers.clear();
        EXPECT_FALSE(Restore(file)) << d.name;
        ASSERT_FALSE(recordedBoxes.empty()) << d.name;
        EXPECT_EQ(Bytes(pitchState->Record()), now) << d.name;
        // The room's own check is given just the record, without the rest of the file, and must
        // refuse the same damage.
        EXPECT_TRUE(pitchRoom->IsBadSavedGame(damaged.data() + at, PITCH_STATE_RECORD_SIZE)) << d.name;
    }
    // Too short or too long is refused too; the sound one is not.
    EXPECT_TRUE(pitchRoom->IsBadSavedGame(record.data(), PITCH_STATE_RECORD_SIZE - 1));
    EXPECT_TRUE(pitchRoom->IsBadSavedGame(record.data(), PITCH_STATE_RECORD_SIZE + 1));
    EXPECT_TRUE(pitchRoom->IsBadSavedGame(nullptr, PITCH_STATE_RECORD_SIZE));
    EXPECT_FALSE(pitchRoom->IsBadSavedGame(record.data(), PITCH_STATE_RECORD_SIZE));
}

}  // namespace
