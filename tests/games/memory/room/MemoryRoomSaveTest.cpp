// Saving a two-player game mid-grid and restoring it: the same cells, removed cards, timer,
// player to turn and target, play going on at once; blocks that are no possible grid refused
// with the game left as it is.
#include "MemoryRoomSupport.h"

#include "base/MessageTexts.h"
#include "support/SaveChoice.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Checks saving along two routes: the room's own block calls (SaveGame, IsBadSavedGame,
// RestoreGame) on a byte vector, and the shell's game saver working through a file on disk. Each
// test takes a Snapshot of the running game, acts on the saved bytes and compares a second
// Snapshot with it. Where a good save is restored, play first runs on past the save, so that a
// restore that did nothing would be noticed. The damage is written at fixed byte offsets, so those
// tests depend on the layout of the block.
constexpr i32 kCannotRestoreText = 500153;

class MemoryRoomSave : public MemoryRoomTable {
protected:
    static std::vector<u8> Save()
    {
        std::vector<u8> block(memoryRoom->GetSaveGameSize());
        memoryRoom->SaveGame(block.data());
        return block;
    }
    // Holds copies, not references into the core, so a snapshot keeps its values while the game
    // plays on or is restored.
    struct Snapshot {
        std::vector<i32> ranks;
        std::vector<bool> onTable;
        i32 ticks;
        int current;
        i32 matches[2];
        i32 misses;
    };
    static Snapshot Take()
    {
        // The braces fill the fields in the order they are declared; the two vectors start empty
        // and are filled cell by cell below.
        Snapshot s{{}, {}, memoryRoom->GetTimer()->ticks, Core().CurrentPlayer(), {Core().Matches(0), Core().Matches(1)},
                   Core().Misses()};
        for (int cell = 0; cell < Core().Cards(); ++cell) {
            s.ranks.push_back(Core().Rank(cell));
            s.onTable.push_back(Core().IsOnTable(cell));
        }
        return s;
    }
    static void ExpectSame(const Snapshot& a, const Snapshot& b)
    {
        // EXPECT and not ASSERT, so that one run reports every field that differs.
        EXPECT_EQ(a.ranks, b.ranks);
        EXPECT_EQ(a.onTable, b.onTable);
        EXPECT_EQ(a.ticks, b.ticks);
        EXPECT_EQ(a.current, b.current);
        EXPECT_EQ(a.matches[0], b.matches[0]);
        EXPECT_EQ(a.matches[1], b.matches[1]);
        EXPECT_EQ(a.misses, b.misses);
    }
};

TEST_F(MemoryRoomSave, AGameSavedMidGridComesBackWhole)
{
    Enter(2, 3, [](u8* block) {
        SetMemorySetting(block, MEMORY_TARGET, 2);
        SetMemorySetting(block, MEMORY_GRID, 1);
    });
    // A change of this size also touches the damage test below, whose offsets and null-block
    // length assume 348 bytes.
    ASSERT_EQ(memoryRoom->GetSaveGameSize(), 348u);
    // Past a miss, so that the second player is to turn, and a while into the grid.
    ASSERT_TRUE(PlayUntil([] { return WaitsForCard() && Core().Misses() >= 1 && Core().CardsOnTable() <= 18; }, 20000));
    Ticks(7);
    const std::vector<u8> saved = Save();
    const Snapshot before = Take();
    // Taking more pairs makes the live table differ from the saved one before the restore.
    ASSERT_TRUE(PlayUntil([] { return WaitsForCard() && Core().CardsOnTable() <= 10; }, 20000));

    ASSERT_FALSE(memoryRoom->IsBadSavedGame(saved.data(), static_cast<u32>(saved.size())));
    memoryRoom->RestoreGame(saved.data(), static_cast<u32>(saved.size()));
    ExpectSame(Take(), before);
    EXPECT_EQ(Core().Options().target, 2);
    // The target must be back in the player's settings block too, not just in the running game.
    EXPECT_EQ(GetMemorySetting(Block(), MEMORY_TARGET), 2);
    EXPECT_EQ(Core().Options().grid, 1);
    for (int cell = 0; cell < Core().Cards(); ++cell) {
        const MemoryCard* card = memoryGame->GetCard(cell);
        EXPECT_EQ(card->IsVisible(), Core().IsOnTable(cell)) << cell;
        // Only a cell still on the table has to be face down; a removed one passes either way.
        EXPECT_TRUE(!Core().IsOnTable(cell) || !card->IsFaceUp()) << cell;
    }
    EXPECT_TRUE(memoryRoom->GetTimer()->running);
    Ticks(2);
    EXPECT_TRUE(WaitsForCard()) << "play goes on at once";
    WriteFrame("memory_restored_grid");
    // The restored game plays to its end at 60.
    ASSERT_TRUE(PlayUntil(StandingsOpen, 400000));
    EXPECT_EQ(Core().Matches(Core().Winner()), 60);
}

TEST_F(MemoryRoomSave, DamagedBlocksAreRefusedAndChangeNothing)
{
    Enter(1);
    ASSERT_TRUE(PlayUntil([] { return WaitsForCard() && Core().Matches(0) >= 2; }, 20000));
    const std::vector<u8> good = Save();
    const Snapshot before = Take();
    // Writes four bytes, lowest first: 7 becomes 07 00 00 00 and -1 becomes FF FF FF FF. The
    // caller must leave four bytes from the offset on.
    auto put32 = [](std::vector<u8>& b, size_t at, i32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<u8>(static_cast<u32>(v) >> (8 * i));
    };
    // Ranks take four bytes a cell from offset 0, so 16 * 4 = 64 is cell 16, the first past cells
    // 0 to 15 of a 16-card grid.
    const std::function<void(std::vector<u8>&)> damage[] = {
        [&](std::vector<u8>& b) { put32(b, 336, 7); },          // grid size
        [&](std::vector<u8>& b) { put32(b, 0, 40); },           // a rank of no picture
        [&](std::vector<u8>& b) { put32(b, 144, 5); },          // a removed flag
        [&](std::vector<u8>& b) { put32(b, 316, 9); },          // streak
        [&](std::vector<u8>& b) { put32(b, 292, -1); },         // matches
        [&](std::vector<u8>& b) { put32(b, 16 * 4, 3); },       // a card past the grid
        [&](std::vector<u8>& b) { b.resize(100); },             // short
    };
    for (size_t i = 0; i < std::size(damage); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy each time, so that every block carries one damage alone.
        std::vector<u8> bad = good;
        damage[i](bad);
        EXPECT_TRUE(memoryRoom->IsBadSavedGame(bad.data(), static_cast<u32>(bad.size())));
        // Restored in spite of the verdict: RestoreGame has to refuse the block by itself.
        memoryRoom->RestoreGame(bad.data(), static_cast<u32>(bad.size()));
        ExpectSame(Take(), before);
    }
    // The length is the right one here, so only the null pointer can be the reason for refusal.
    EXPECT_TRUE(memoryRoom->IsBadSavedGame(nullptr, 348));
}

TEST_F(MemoryRoomSave, ThroughTheSavedGameFileADamagedGridIsToldAndTheGoodOneComesBack)
{
    Enter(1);
    ASSERT_TRUE(PlayUntil([] { return WaitsForCard() && Core().Matches(0) >= 2; }, 20000));
    TestSaveChoice choice("grid");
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
    // Also keeps the subtraction below, which finds the block at the file's end, from wrapping
    // around.
    ASSERT_GT(bytes.size(), MEMORY_SAVE_SIZE);
    const std::vector<u8> good = bytes;
    ASSERT_TRUE(PlayUntil([] { return WaitsForCard() && Core().Matches(0) >= 4; }, 20000));
    const Snapshot later = Take();
    // A picture of the grid made a third copy of another.
    const size_t block = bytes.size() - MEMORY_SAVE_SIZE;
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(block + 4), bytes.begin() + static_cast<std::ptrdiff_t>(block + 8),
              bytes.begin() + static_cast<std::ptrdiff_t>(block));
    // If the first two cells already held the same picture, the copy changed nothing. The low byte
    // then becomes 2, or 3 where it was 2, so the file is damaged for any deal.
    if (bytes[block] == good[block])
        bytes[block] = static_cast<u8>(bytes[block] == 2 ? 3 : 2);
    auto write = [&](const std::vector<u8>& content) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    };
    write(bytes);
    // Emptied so that the box checked below can only come from this restore.
    recordedBoxes.clear();
    choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
    EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
    ASSERT_FALSE(recordedBoxes.empty());
    EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
    ExpectSame(Take(), later);

    write(good);
    EXPECT_TRUE(m_shell->GetGameSaver().Restore(choice));
    // The count falls back from at least 4 to the 2 held when the file was saved.
    EXPECT_EQ(Core().Matches(0), 2);
    ASSERT_TRUE(RunUntil(WaitsForCard, 100));
}

}  // namespace
