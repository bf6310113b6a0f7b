// Saving and restoring at the table: a computer's pause survives a restore, saving waits for the
// cards to stop moving and for a replay to end, and a damaged state is refused before anything
// of it is applied.
#include "HeartsTableSupport.h"

#include "base/MessageTexts.h"
#include "veklib/vekRoom.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr i32 kCannotRestoreText = 500153;

// The saver's questions, answered by the test: the name of a new save, or the file to restore.
class Choice : public SaveRestoreChoice {
public:
    const char* GetDescription() override { return description.c_str(); }
    i32 GetNumSavedGames() override { return 0; }
    const char* FindSavedGame(const char*) override { return nullptr; }
    const u8* GetThumbnail() override { return thumbnail.data(); }
    const char* GetSelectedFile() override { return selected.c_str(); }
    void ClosePlane() override {}

    std::string description = "table";
    std::string selected;
    std::vector<u8> thumbnail = std::vector<u8>(THUMBNAIL_SIZE);
};

class HeartsTableSave : public HeartsTable {
protected:
    std::vector<u8> Block()
    {
        std::vector<u8> block(HEARTS_SAVE_SIZE);
        heartsRoom->SaveGame(block.data());
        return block;
    }
    // The one saved game of the logged-in player, as the saver names it.
    std::string SavedFile()
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.File("data")))
            if (entry.path().extension() == ".sav")
                return entry.path().string();
        return "";
    }
};

TEST_F(HeartsTableSave, SavedDuringAComputersPauseTheSameComputerPlaysAtOnceAfterTheRestore)
{
    Enter(3);
    ASSERT_TRUE(PlayUntil(
        [] {
            const int p = heartsState->GetCurrentPlayer();
            return heartsState->GetNextPasser() == -1 && Record().passExchanged && p > 0 && Record().playDelayDone &&
                   !heartsRoom->IsScriptBusy() && Record().trickNumber >= 2;
        },
        40000));
    const int waiting = heartsState->GetCurrentPlayer();
    EXPECT_TRUE(heartsRoom->GetMenuItemEnabled(kCmdSaveGame));
    const std::vector<u8> saved = Block();
    EXPECT_FALSE(heartsRoom->IsBadSavedGame(saved.data(), HEARTS_SAVE_SIZE));

    // The game goes on for a while, then the save comes back.
    ASSERT_TRUE(PlayUntil([] { return Record().trickNumber >= 4; }, 20000));
    heartsRoom->RestoreGame(saved.data(), HEARTS_SAVE_SIZE);
    EXPECT_EQ(Block(), saved);
    EXPECT_EQ(heartsState->GetCurrentPlayer(), waiting);
    // No second pause: within a couple of ticks that seat's card is on its way.
    Ticks(2);
    EXPECT_TRUE(heartsRoom->IsScriptBusy());
    EXPECT_FALSE(heartsRoom->GetMenuItemEnabled(kCmdSaveGame)) << "no saving while a card moves";
    ASSERT_TRUE(RunUntil([] { return !heartsRoom->IsScriptBusy(); }, 300));
    EXPECT_NE(heartsState->GetPlayerCardPlayed(waiting), EMPTY_CARD);
}

TEST_F(HeartsTableSave, ADamagedSaveIsRefusedWithAMessageAndTheTableStaysAsItWas)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && Record().trickNumber >= 3; }, 20000));
    m_shell->SaveLoggedInPlayer();
    Choice choice;
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    const std::string file = SavedFile();
    ASSERT_FALSE(file.empty());
    std::vector<u8> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), HEARTS_SAVE_SIZE);
    // South's first card becomes a copy of West's.
    const size_t state = bytes.size() - HEARTS_SAVE_SIZE;
    const size_t south = state + 204 + 14, west = state + 204 + 44 + 14;
    bytes[south] = bytes[west];
    bytes[south + 1] = bytes[west + 1];
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    SouthMoves(false);
    ASSERT_TRUE(RunUntil([] { return !heartsRoom->IsScriptBusy(); }, 300));
    const std::vector<u8> table = Block();
    recordedBoxes.clear();
    choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
    EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
    // The question whether to drop the game in progress, then the refusal.
    ASSERT_EQ(recordedBoxes.size(), 2u);
    EXPECT_EQ(recordedBoxes[1].text, GetText(kCannotRestoreText));
    EXPECT_EQ(Block(), table);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(HeartsTableSave, TheRoomRefusesEveryKindOfDamageAndTakesAClaimedHand)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && Record().trickNumber >= 3; }, 20000));
    const std::vector<u8> good = Block();
    ASSERT_FALSE(heartsRoom->IsBadSavedGame(good.data(), HEARTS_SAVE_SIZE));
    EXPECT_TRUE(heartsRoom->IsBadSavedGame(good.data(), HEARTS_SAVE_SIZE - 1));
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<u8> bytes;
    } cases[] = {
        {"dealer seat 4", 9, {4}},
        {"leader seat -2", 10, {0xFE}},
        {"trick 15", 8, {15}},
        {"a card of rank 15", 204 + 14, {15, 1}},
        {"a card of suit 5", 204 + 14, {2, 5}},
        {"a card twice in two hands", 204 + 14, {0, 0}},  // filled below
        {"a pass slot with a card held", 204 + 4, {0, 0}},
        {"a trick card still in a hand", 48 + 4, {0, 0}},
        {"a trick leader 7", 48 + 12 * 12, {7, 0, 0, 0}},
        {"the start copy's trick 20", 380 + 8, {20}},
    };
    const u16 westCard = heartsState->GetHand(1)[0];
    const u16 southCard = heartsState->GetHand(0)[0];
    cases[5].bytes = {static_cast<u8>(westCard), static_cast<u8>(westCard >> 8)};
    cases[6].bytes = {static_cast<u8>(southCard), static_cast<u8>(southCard >> 8)};
    cases[7].bytes = {static_cast<u8>(southCard), static_cast<u8>(southCard >> 8)};
    for (const Damage& d : cases) {
        std::vector<u8> bad = good;
        std::copy(d.bytes.begin(), d.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(d.offset));
        EXPECT_TRUE(heartsRoom->IsBadSavedGame(bad.data(), HEARTS_SAVE_SIZE)) << d.what;
        heartsRoom->RestoreGame(bad.data(), HEARTS_SAVE_SIZE);
        EXPECT_EQ(Block(), good) << d.what;
    }
    // After a claim the claimed cards stand in the tricks and still in the hands.
    Record().claimDone = 1;
    heartsState->ClaimRemainingTricks(Record().leader);
    const std::vector<u8> claimed = Block();
    EXPECT_FALSE(heartsRoom->IsBadSavedGame(claimed.data(), HEARTS_SAVE_SIZE));
}

TEST_F(HeartsTableSave, NoSavingDuringAReplay)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return StandingsOpen(); }, 20000, false));
    heartsDisplay->standingsDialog->OnButtonClicked(kStandingsReview);
    heartsDisplay->reviewDialog->reviewTrick = 5;
    heartsDisplay->reviewDialog->OnButtonClicked(kReviewReplay);
    ASSERT_TRUE(heartsRoom->IsReplaying());
    Ticks(3);
    ASSERT_TRUE(RunUntil([] { return !heartsRoom->IsScriptBusy(); }, 300));
    EXPECT_FALSE(heartsRoom->GetMenuItemEnabled(kCmdSaveGame));
}

}  // namespace
