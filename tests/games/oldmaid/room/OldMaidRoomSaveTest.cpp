// Saving and restoring at the Old Maid table: saving waits for a drawn card to arrive, a restored
// game resumes at the start of the step that was saved with nothing moving, and a damaged block is
// refused with a message before anything of it is applied.
#include "OldMaidRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "support/SaveChoice.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr i32 kCannotRestoreText = 500153;

class OldMaidRoomSaveTest : public OldMaidRoomTest {
protected:
    std::vector<u8> SavedBlock()
    {
        std::vector<u8> block(OLDMAID_RECORD_SIZE);
        oldMaidRoom->SaveGame(block.data());
        return block;
    }
    std::vector<u8> Current()
    {
        std::vector<u8> bytes(OLDMAID_RECORD_SIZE);
        WriteOldMaidRecord(S().GetRecord(), bytes.data());
        return bytes;
    }
    // Plays South's part until its first draw is awaited.
    void UntilSouthDraws()
    {
        for (int step = 0; step < 40; ++step) {
            const Wait wait = WaitForHuman();
            ASSERT_NE(wait, Wait::Timeout);
            ASSERT_NE(wait, Wait::Standings);
            if (wait == Wait::Draw)
                return;
            ASSERT_TRUE(ClickPair(false));
        }
        FAIL() << "South never came to draw";
    }
};

TEST_F(OldMaidRoomSaveTest, NoSavingWhileACardIsDrawnAndARestoreResumesAtItsSnapshot)
{
    MakeOldMaidShell(3);
    EnterOldMaid();
    UntilSouthDraws();
    Tick();
    EXPECT_TRUE(oldMaidRoom->GetMenuItemEnabled(kCmdSaveGame));
    // The snapshot of the step that waits: the table as it was before the step's spoken help.
    const std::vector<u8> saved = SavedBlock();
    std::vector<u8> before = Current();
    before[offsetof(OldMaidRecord, drawPromptGiven)] = 0;
    EXPECT_EQ(saved, before);
    EXPECT_FALSE(oldMaidRoom->IsBadSavedGame(saved.data(), OLDMAID_RECORD_SIZE));

    ClickCard(Card(3, 0));
    Tick();
    ASSERT_TRUE(oldMaidRoom->IsScriptBusy());
    EXPECT_FALSE(oldMaidRoom->GetMenuItemEnabled(kCmdSaveGame)) << "no saving while a card is drawn";
    ASSERT_TRUE(RunUntil([] { return oldMaidGame->IsBusy(); }, 100));

    // Restored in the middle of the draw: the animation stops and the draw is South's again.
    oldMaidRoom->RestoreGame(saved.data(), OLDMAID_RECORD_SIZE);
    EXPECT_FALSE(oldMaidRoom->IsScriptBusy());
    EXPECT_FALSE(oldMaidGame->IsBusy());
    EXPECT_EQ(Current(), saved);
    for (int i = 0; i < OLDMAID_HAND_SIZE; ++i)
        EXPECT_EQ(Card(3, i)->GetMotion(), nullptr);
    EXPECT_EQ(WaitForHuman(), Wait::Draw);
    EXPECT_EQ(SavedBlock(), saved);
    EXPECT_TRUE(oldMaidRoom->GetMenuItemEnabled(kCmdSaveGame));
}

TEST_F(OldMaidRoomSaveTest, ADamagedSaveIsRefusedWithAMessageAndTheTableStaysAsItWas)
{
    MakeOldMaidShell();
    EnterOldMaid();
    UntilSouthDraws();
    Tick();
    TestSaveChoice choice("table");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.File("data")))
        if (entry.path().extension() == ".sav")
            file = entry.path().string();
    ASSERT_FALSE(file.empty());
    std::vector<u8> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), static_cast<size_t>(OLDMAID_RECORD_SIZE));
    // South's first card becomes a copy of West's.
    const size_t state = bytes.size() - OLDMAID_RECORD_SIZE;
    const size_t south = state + OLDMAID_OFFSET_HANDS, west = south + OLDMAID_HAND_BYTES;
    bytes[south] = bytes[west];
    bytes[south + 1] = bytes[west + 1];
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::vector<u8> table = Current();
    recordedBoxes.clear();
    choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
    EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
    ASSERT_FALSE(recordedBoxes.empty());
    EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
    EXPECT_EQ(Current(), table);
    EXPECT_EQ(WaitForHuman(), Wait::Draw);

    // The room refuses every kind of damage itself too.
    std::vector<u8> good(bytes.begin() + static_cast<std::ptrdiff_t>(state), bytes.end());
    good[OLDMAID_OFFSET_HANDS] = bytes[west + 2];
    EXPECT_TRUE(oldMaidRoom->IsBadSavedGame(good.data(), OLDMAID_RECORD_SIZE));
    const std::vector<u8> fine = SavedBlock();
    EXPECT_FALSE(oldMaidRoom->IsBadSavedGame(fine.data(), OLDMAID_RECORD_SIZE));
    EXPECT_TRUE(oldMaidRoom->IsBadSavedGame(fine.data(), OLDMAID_RECORD_SIZE - 1));
    EXPECT_TRUE(oldMaidRoom->IsBadSavedGame(nullptr, OLDMAID_RECORD_SIZE));
}

}  // namespace
