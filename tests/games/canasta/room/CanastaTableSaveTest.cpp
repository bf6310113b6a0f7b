// Saving and restoring at the Canasta table: saving waits for the moves to end, a save in the
// human's turn after the draw is the turn's snapshot and restores to it, the game may no longer
// be dropped once the human has moved, and a damaged block is refused with the message before
// anything of it is applied.
#include "CanastaRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "support/SaveChoice.h"
#include "support/SavedGameFile.h"

#include <filesystem>

namespace {

// Checks saving and restoring by comparing serialised blocks: the live record, the turn snapshot
// and the room's own save all become byte vectors of the same size. One test takes a block
// straight from the room, changes the table and restores it. The other goes through the shell's
// saver, damages the block inside the file in one way at a time and expects a refusal. Both start
// from UntilSouthHasDrawn.
constexpr i32 kCannotRestoreText = 500153;

class CanastaTableSaveTest : public CanastaRoomTest {
protected:
    // Comparing the written form covers exactly what a save holds, and leaves out padding or other
    // memory of the struct that never reaches the file.
    static std::vector<u8> Bytes(const CanastaRecord& record)
    {
        std::vector<u8> bytes(CANASTA_SAVE_BLOCK_SIZE);
        WriteCanastaRecord(record, bytes.data());
        return bytes;
    }
    static std::vector<u8> SavedBlock()
    {
        std::vector<u8> block(CANASTA_SAVE_BLOCK_SIZE);
        canastaRoom->SaveGame(block.data());
        return block;
    }
    // South's turn, after its draw from the stock.
    void UntilSouthHasDrawn()
    {
        // A failed ASSERT here returns from this helper only; the calling test carries on after
        // the call.
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
        // The stock is clicked only if the turn has no draw yet, since a second click would not
        // draw again.
        if (S().Seat(0).hasDrawn == 0) {
            ClickStock();
            Tick();
            EXPECT_TRUE(canastaRoom->IsScriptBusy()) << "the draw flies";
            EXPECT_FALSE(canastaRoom->GetMenuItemEnabled(kCmdSaveGame)) << "no saving while a card moves";
            ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
        }
        ASSERT_NE(S().Seat(0).hasDrawn, 0);
    }
};

}  // namespace

TEST_F(CanastaTableSaveTest, ASaveAfterTheDrawIsTheTurnSnapshotAndRestoresToIt)
{
    MakeShell();
    EnterCanasta();
    UntilSouthHasDrawn();
    Tick();
    EXPECT_TRUE(canastaRoom->GetMenuItemEnabled(kCmdSaveGame));
    EXPECT_FALSE(canastaRoom->CanDiscardGame()) << "the human has moved";
    const std::vector<u8> saved = SavedBlock();
    EXPECT_EQ(saved, Bytes(S().TurnSnapshot()));
    EXPECT_FALSE(canastaRoom->IsBadSavedGame(saved.data(), CANASTA_SAVE_BLOCK_SIZE));

    // A card melded or discarded after the save is undone by the restore.
    CardCode discard = EMPTY_CARD;
    // Takes the first card the rules let South discard, passing over empty entries. Which card it
    // is does not matter, only that discarding it changes the table.
    for (CardCode card : S().Seat(0).hand) {
        int code = 0;
        if (card != EMPTY_CARD && S().CanDiscard(0, card, code)) {
            discard = card;
            break;
        }
    }
    ASSERT_NE(discard, EMPTY_CARD);
    DragCardToDiscard(discard);
    Tick();
    // Without a real change here, the restore below would pass even if it did nothing.
    ASSERT_NE(Bytes(R()), saved);
    canastaRoom->RestoreGame(saved.data(), CANASTA_SAVE_BLOCK_SIZE);
    EXPECT_EQ(Bytes(R()), saved);
    // The restore has to reset the turn snapshot along with the live record, because the next save
    // is taken from the snapshot; SavedBlock below confirms it.
    EXPECT_EQ(Bytes(S().TurnSnapshot()), saved);
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 100));
    EXPECT_EQ(S().Seat(0).hasDrawn, 1);
    EXPECT_EQ(SavedBlock(), saved);
    EXPECT_TRUE(SouthCard(discard) != nullptr) << "the discard is back in the hand";
}

TEST_F(CanastaTableSaveTest, EveryKindOfDamagedSaveIsRefusedWithTheMessageAndTheTableStays)
{
    MakeShell();
    EnterCanasta();
    UntilSouthHasDrawn();
    Tick();
    TestSaveChoice choice("table");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    const std::string file = FindSavedGameFile(m_folder.File("data"));
    ASSERT_FALSE(file.empty());
    const std::vector<u8> original = ReadFileBytes(file);
    ASSERT_GT(original.size(), CANASTA_SAVE_BLOCK_SIZE);
    // The game's block is the tail of the file, so it starts at the file size less the block size.
    // Reading a good record from that offset proves the position before anything is damaged there.
    const size_t state = original.size() - CANASTA_SAVE_BLOCK_SIZE;
    CanastaRecord good{};
    ASSERT_TRUE(ReadCanastaRecord(original.data() + state, CANASTA_SAVE_BLOCK_SIZE, &good));
    choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();

    // Each entry breaks the record in its own way. The second copies a stock card into a hand,
    // making 109 cards, and the third takes one away, leaving 107.
    const struct {
        const char* what;
        std::function<void(CanastaRecord&)> damage;
    } cases[] = {
        {"a card code of no card", [](CanastaRecord& r) { r.stock[0] = MakeCard(ACEHIGH, 7); }},
        {"a 109th card", [](CanastaRecord& r) { AddCardToArray(r.seats[1].hand, CANASTA_CARDS, r.stock[0]); }},
        {"a card missing", [](CanastaRecord& r) { RemoveCardFromArray(r.stock, CANASTA_CARDS, r.stock[0]); }},
        {"a joker of a suit", [](CanastaRecord& r) { r.seats[2].hand[0] = MakeCard(JOKER, HEARTS); }},
        {"a current seat of 4", [](CanastaRecord& r) { r.currentSeat = 4; }},
        {"a red three in the black threes' slot", [](CanastaRecord& r) { r.melds[1][2][0] = MakeCard(THREE, HEARTS); }},
        {"a talk event of 12", [](CanastaRecord& r) { r.talkEvent = 12; }},
        {"a partner's answer of 2", [](CanastaRecord& r) { r.seats[3].partnerAnswer = 2; }},
        {"a flag of 2", [](CanastaRecord& r) { r.seats[3].takingPile = 2; }},
        {"a question state of 3", [](CanastaRecord& r) { r.askPartnerState = 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good record and the original file bytes, so damage does not
        // pile up and everything ahead of the block stays intact.
        CanastaRecord damaged = good;
        c.damage(damaged);
        std::vector<u8> bytes = original;
        WriteCanastaRecord(damaged, bytes.data() + state);
        WriteFileBytes(file, bytes);
        EXPECT_TRUE(canastaRoom->IsBadSavedGame(bytes.data() + state, CANASTA_SAVE_BLOCK_SIZE));
        const std::vector<u8> table = Bytes(R());
        // Cleared for each case, so the last box can only be the message of this restore and not
        // one left from the case before.
        recordedBoxes.clear();
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
        ASSERT_FALSE(recordedBoxes.empty());
        EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
        EXPECT_EQ(Bytes(R()), table);
    }
    // The content is good here, but the length is one byte short, which alone must be enough for a
    // refusal.
    EXPECT_TRUE(canastaRoom->IsBadSavedGame(original.data() + state, CANASTA_SAVE_BLOCK_SIZE - 1));
    EXPECT_TRUE(RunUntil([] { return SouthToMove(); }, 100)) << "the table goes on as it was";
}
