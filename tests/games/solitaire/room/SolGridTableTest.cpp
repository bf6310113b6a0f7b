// Poker Squares, Cribbage Square and Slide played at the table by the mouse, each chosen from the
// main screen through the lobby: the next card dragged to its cell or right-clicked, Slide's row
// buttons clicked once its grid is full; each saved mid-game, a damaged save refused with its
// file kept and the good one restored, then played to its scored end.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/CribSquare.h"
#include "games/solitaire/rules/PokrSquare.h"
#include "games/solitaire/rules/Slide.h"
#include "support/SaveChoice.h"
#include "veklib/vekButton.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Drives three card-grid games through real mouse input and checks the table after every step.
// Each test chooses its game through the lobby, then hands its pile numbers and save block size to
// one shared loop, which fills the first empty cell until the game reports its end. Partway
// through, that loop saves, corrupts and restores the game, comparing text dumps of the table. A
// good restore replaces the global game object, so pointers taken before it must be fetched again.
constexpr i32 kCannotRestoreText = 500153;

class SolGridTable : public SolRoomTable {
protected:
    // Dumps the table as text for comparing before and after a restore. The move counter and raw
    // block lines are dropped, so a difference in those alone does not count as a changed table.
    static std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        for (const std::string& line : SolDumpLines(*solGame, {}))
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    void Choose(i32 id)
    {
        m_shell->ChooseGame(SOL_GAME_ID);
        ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
        Click(room0Sol->groupButtons[0]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
        Click(selectionDialog->gameButtons[id]);
        ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
        ASSERT_TRUE(RunUntil(Resting, 600));
        ASSERT_EQ(Solitaire_Game::GameId(), id);
    }
    // A placement may end the game, so waiting for rest alone could miss the final move.
    static bool RestingOrOver() { return Resting() || solGame->gameOver; }
    // True only if the card ends up in the target pile; a drop that settles elsewhere returns
    // false.
    bool DragTo(SolCard* card, i32 pile)
    {
        SolHand* to = solGame->GetHand(pile);
        DropShownCard(card, to->homeX, to->homeY);
        return RunUntil(RestingOrOver, 400) && card->hand == to;
    }
    // Needs a game in progress. `damage` receives a pointer to the game's block, taken to be the
    // last `blockSize` bytes of the saved file, and edits a copy of it in memory.
    void SaveDamageRestore(const char* name, i32 blockSize, const std::function<void(char*)>& damage)
    {
        TestSaveChoice choice(name);
        ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
        const std::string file = SavedFile();
        ASSERT_FALSE(file.empty());
        // The choice takes the file's path relative to the save folder, not the full path found on
        // disk.
        choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
        const std::vector<std::string> table = Table();
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        std::vector<char> bad = good;
        damage(bad.data() + bad.size() - static_cast<size_t>(blockSize));
        // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
        // and the file closed before the restore reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bad.data(), static_cast<std::streamsize>(bad.size()));
        // The object's address tells the two outcomes apart: a refused restore must leave this
        // same object in place, while a successful one must put a new one there.
        const Solitaire_Game* game = solGame;
        recordedBoxes.clear();
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice)) << name;
        ASSERT_FALSE(recordedBoxes.empty()) << name;
        EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText)) << name;
        EXPECT_EQ(solGame, game) << name;
        EXPECT_EQ(Table(), table) << name;
        EXPECT_TRUE(std::filesystem::exists(file)) << name << ": the file is kept";
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(good.data(), static_cast<std::streamsize>(good.size()));
        ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice)) << name;
        ASSERT_TRUE(RunUntil(Resting, 200));
        EXPECT_NE(solGame, game) << name;
        EXPECT_EQ(Table(), table) << name;
    }
    // The next card placed until the game ends: dragged to the first empty cell, or right-clicked
    // every third time; Slide's rows slid into from alternate ends once its cells are full. The
    // game is saved and restored after `saveAfter` placements.
    void PlayToTheEnd(const char* name, i32 cells, i32 next, i32 blockSize, i32 saveAfter)
    {
        bool saved = false;
        // The 120 turns are only a guard against a game that never ends; the check after the loop
        // fails if they run out.
        for (i32 m = 0; m < 120 && !solGame->gameOver; ++m) {
            SCOPED_TRACE(m);
            // Fetched afresh each turn, because the restore below replaces the game and its piles.
            SolCard* card = solGame->GetHand(next)->GetTopCard();
            ASSERT_TRUE(card);
            i32 cell = 0;
            while (cell < cells && solGame->GetHand(cell)->Size() > 0)
                ++cell;
            if (cell == cells) {
                // Reached only with every cell full and the game still going, which the cast
                // relies on being Slide.
                auto* slide = static_cast<Slide*>(solGame);
                // The buttons are taken in turn by move number: m = 24 clicks button 0, m = 25
                // button 1.
                Click(slide->slideButtons[m % 8]);
                ASSERT_TRUE(RunUntil(RestingOrOver, 400));
            } else if (m % 3 == 2 && Solitaire_Game::GameId() == SLIDE_GAME_ID) {
                // Only Slide gets here, at m = 2, 5, 8 and so on; the other games drag every card.
                // The program picks the cell, so the check is just that the card left its pile.
                RightClickShownCard(card);
                ASSERT_TRUE(RunUntil(RestingOrOver, 400));
                EXPECT_NE(card->hand, solGame->GetHand(next));
            } else {
                // If the placement ended the game, the card need not still be in its cell.
                ASSERT_TRUE(DragTo(card, cell) || solGame->gameOver);
            }
            // `m` counts from zero, so a `saveAfter` of 12 saves once the turn with m = 11 is
            // done.
            if (!saved && m + 1 == saveAfter) {
                Ticks(2);
                WriteFrame(std::string("sol_") + name + "_mid_game");
                // A card twice in the first slots.
                SaveDamageRestore(name, blockSize, [](char* block) { block[1] = block[0]; });
                saved = true;
            }
        }
        // Fails if the game ended before the save point, which would leave the restore untested.
        EXPECT_TRUE(saved);
        ASSERT_TRUE(solGame->gameOver) << name;
        Ticks(30);
        WriteFrame(std::string("sol_") + name + "_end");
    }
};

TEST_F(SolGridTable, PokerSquaresIsFilledByDragsToItsScoredEnd)
{
    Start();
    Choose(POKRSQUARE_GAME_ID);
    SetSolOption(POKRSQUARE_GAME_ID, 0, true);
    ASSERT_EQ(solGame->GetHand(PokrSquare::kTurned)->Size(), 1);
    PlayToTheEnd("pokrsquare", PokrSquare::kCells, PokrSquare::kTurned, POKRSQUARE_BLOCK_SIZE, 12);
    i32 filled = 0;
    for (i32 i = 0; i < PokrSquare::kCells; ++i)
        filled += solGame->GetHand(i)->Size();
    EXPECT_EQ(filled, 25);
    EXPECT_EQ(solGame->score, solGame->GetScore());
}

TEST_F(SolGridTable, CribbageSquareShowsItsBoxesAndIsFilledToItsEnd)
{
    Start();
    // Set before the game is chosen, since the row score texts are expected as soon as it is
    // dealt.
    SetSolOption(CRIBSQUARE_GAME_ID, 1, true);
    Choose(CRIBSQUARE_GAME_ID);
    auto* crib = static_cast<CribSquare*>(solGame);
    ASSERT_TRUE(crib->rowScoreTexts[0]);
    PlayToTheEnd("cribsquare", CribSquare::kCells, CribSquare::kNext, CRIBSQUARE_BLOCK_SIZE, 9);
    // The restore made a fresh rule object: the plane holds its eight boxes and no others.
    vekPlane* plane = shell->pMainPlane;
    i32 boxes = 0;
    for (i32 id = 3101240; id < 3101248; ++id)
        boxes += plane->GetText(id) != nullptr;
    EXPECT_EQ(boxes, 8);
    // The earlier pointer belongs to the game the restore replaced.
    crib = static_cast<CribSquare*>(solGame);
    EXPECT_FALSE(crib->rowScoreTexts[0]->IsHidden());
    EXPECT_EQ(solGame->score, solGame->GetScore());
}

TEST_F(SolGridTable, SlideIsPlayedByDragsRightClicksAndItsRowButtons)
{
    Start();
    Choose(SLIDE_GAME_ID);
    i32 laid = 0;
    for (i32 i = 0; i < Slide::kCells; ++i)
        laid += solGame->GetHand(i)->Size();
    // Cards already laid in the cells and those still in the first set must together make 24.
    EXPECT_EQ(laid + solGame->GetHand(Slide::kFirstSet)->Size(), 24);
    Ticks(2);
    WriteFrame("sol_slide_deal");
    PlayToTheEnd("slide", Slide::kCells, Slide::kNext, SLIDE_BLOCK_SIZE, 6);
    EXPECT_EQ(solGame->stock->Size(), 0);
}

}  // namespace
