// A solitaire game saved through the shell's saver comes back into a fresh game object with the
// same table, the games menu greying its game and Undo greyed where it is not offered; a damaged
// block is refused with the saver's message, the table and the file left as they were.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "support/SaveChoice.h"
#include "veklib/vekMenu.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr i32 kCannotRestoreText = 500153;

using Table = std::vector<std::vector<std::tuple<i32, i32, bool>>>;

// Piles go in by hand index, and a hand that GetHand gives as null still adds an empty pile, so
// the same index means the same pile in two snapshots. Plain equality then compares rank, suit,
// facing and order within each pile.
Table Take()
{
    Table t;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        std::vector<std::tuple<i32, i32, bool>> pile;
        SolHand* hand = solGame->GetHand(p);
        for (i32 k = 0; hand && k < hand->Size(); ++k)
            pile.emplace_back(hand->At(k)->GetRank(), hand->At(k)->GetSuit(), hand->At(k)->IsFaceUp());
        t.push_back(pile);
    }
    // A last pseudo-pile carries counters instead of a card: the stock's size in the rank place,
    // or -1 with no stock, and the deck's top in the suit place.
    t.push_back({{solGame->stock ? solGame->stock->Size() : -1, solGame->deck->GetTop(), false}});
    return t;
}

class SolRoomSave : public SolRoomTable {
protected:
    // Waits for the table to rest after each click, so the next click meets a settled stock. A
    // failed ASSERT here leaves this helper only; the calling test runs on.
    void TurnStock(i32 times)
    {
        for (i32 i = 0; i < times; ++i) {
            Click(Game().stock);
            ASSERT_TRUE(RunUntil(Resting, 200));
        }
    }
    static std::vector<u8> Read(const std::string& file)
    {
        // Binary mode keeps the bytes exact, since the damage is placed by offset from the file's
        // end.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& file, const std::vector<u8>& bytes)
    {
        // The stream closes when the function returns, so the bytes are written out before a
        // following Restore reads the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SolRoomSave, AGameSavedMidPlayComesBackWholeInAFreshGame)
{
    // The tests' rule set keeps Klondike's block size, so it is saved as Klondike.
    Build(21);
    Start();
    for (i32 id : {21}) {
        SCOPED_TRACE(id);
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 400));
        TurnStock(2);
        const Table saved = Take();
        TestSaveChoice choice("solitaire " + std::to_string(id));
        ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
        const std::string file = SavedFile();
        ASSERT_FALSE(file.empty());
        // Moves the table away from the saved one; otherwise a restore that did nothing would pass
        // the comparison below.
        TurnStock(2);
        ASSERT_NE(Take(), saved);
        const Solitaire_Game* before = solGame;
        choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
        ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice));
        ASSERT_TRUE(RunUntil(Resting, 200));
        EXPECT_NE(solGame, before) << "a fresh game object of the saved game";
        EXPECT_EQ(Take(), saved);
        EXPECT_EQ(GetSolGameType(), id);
        EXPECT_EQ(roomSol->GetMenuItemEnabled(SOL_COMMAND_UNDO), false) << "nothing to take back yet";
        ASSERT_NE(roomSol->CreateMenu(3101003, kMenuOfBar, false), nullptr);
        // A game's menu item is 3101006 plus its id: 3101027 for game 21 is greyed, while 3101026
        // for game 20 stays enabled.
        EXPECT_FALSE(roomSol->GetMenuItemEnabled(3101006 + id));
        EXPECT_TRUE(roomSol->GetMenuItemEnabled(3101006 + 20));
        roomSol->CloseMenu(3101003);
        TurnStock(1);
        EXPECT_TRUE(roomSol->GetMenuItemEnabled(SOL_COMMAND_UNDO)) << "a move made after the restore";
    }
}

TEST_F(SolRoomSave, ADamagedBlockIsRefusedAndTheTableAndFileStay)
{
    Build(21);
    Start();
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    TurnStock(1);
    TestSaveChoice choice("damaged");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    const std::string file = SavedFile();
    ASSERT_FALSE(file.empty());
    const std::vector<u8> good = Read(file);
    // The table now differs from the save, so a refused restore that had still loaded some of it
    // would show against this snapshot.
    TurnStock(1);
    const Table later = Take();
    const Solitaire_Game* game = solGame;
    choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
    // The common part ends the file, so this is its first byte and the byte before it is the last
    // of the rule set's part. With 1000 bytes in the file and 300 in the common part, those would
    // be 700 and 699.
    const size_t common = good.size() - SOL_COMMON_SIZE;
    const std::function<void(std::vector<u8>&)> damage[] = {
        [&](std::vector<u8>& b) { b[common + SOL_COMMON_TOP] = 60; },                        // a top past the deck
        [&](std::vector<u8>& b) { b[common + SOL_COMMON_VALUES + 1] = b[common + SOL_COMMON_VALUES]; },  // a card twice
        [&](std::vector<u8>& b) { b[common + SOL_COMMON_FACE_UP + 3] = 7; },                 // a flag not 0 or 1
        [&](std::vector<u8>& b) { b[common - 1] = 99; },                                     // the rule set's own region
    };
    for (size_t i = 0; i < std::size(damage); ++i) {
        SCOPED_TRACE(i);
        // Starts from the good bytes each time, so each refusal is due to one damage alone.
        std::vector<u8> bad = good;
        damage[i](bad);
        Write(file, bad);
        // Emptied so that the last box checked below comes from this attempt.
        recordedBoxes.clear();
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
        ASSERT_FALSE(recordedBoxes.empty());
        EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
        EXPECT_EQ(solGame, game);
        EXPECT_EQ(Take(), later);
        EXPECT_TRUE(std::filesystem::exists(file)) << "the file is kept";
    }
    // The same path and choice succeed with the good bytes back, which ties the refusals to the
    // damage.
    Write(file, good);
    EXPECT_TRUE(m_shell->GetGameSaver().Restore(choice));
}

}  // namespace
