// Spider and six-column Golf played at the table by the mouse, each chosen from the main screen
// through the lobby: Spider's runs dragged, its stock clicked, a run leaving the table and
// brought back by the Undo button; Golf's cards right-clicked onto the foundation and its stock
// turned; each saved mid-game and restored to the same table, and a damaged save refused with its
// file kept.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Spider.h"
#include "support/SaveChoice.h"
#include "veklib/vekButton.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr i32 kCannotRestoreText = 500153;

class SolSpiderGolfTable : public SolRoomTable {
protected:
    static std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        for (const std::string& line : SolDumpLines(*solGame, {}))
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    // From the main screen through the lobby's classic group to the game's table, dealt.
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
    // The card dropped on the pile's top card (fanned piles one step lower), as a player drops it.
    bool DragTo(SolCard* card, i32 pile)
    {
        SolHand* to = solGame->GetHand(pile);
        const SolCard* top = to->GetTopCard();
        const bool fanned = to->GetLayout() == SOL_PILE_TABLEAU && top;
        DropShownCard(card, top ? top->GetX() : to->homeX, top ? top->GetY() + (fanned ? 17 : 0) : to->homeY);
        return RunUntil(Resting, 400) && card->hand == to;
    }
    bool ClickStock()
    {
        Click(solGame->stock);
        return RunUntil(Resting, 400);
    }
    // Saved through the shell mid-game; a copy damaged by damage is refused, the table and the
    // file kept; the good file restores the same table on a fresh game.
    void SaveDamageRestore(const char* name, i32 blockSize, const std::function<void(char*)>& damage)
    {
        TestSaveChoice choice(name);
        ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
        const std::string file = SavedFile();
        ASSERT_FALSE(file.empty());
        choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
        const std::vector<std::string> table = Table();
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        std::vector<char> bad = good;
        damage(bad.data() + bad.size() - static_cast<size_t>(blockSize));
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bad.data(), static_cast<std::streamsize>(bad.size()));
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
};

TEST_F(SolSpiderGolfTable, SpiderRunsAreDraggedTheStockDealtAndARunLeavesAndComesBack)
{
    Start();
    Spider::SetTurn(0);
    Choose(SPIDER_GAME_ID);
    for (i32 p = 0; p < Spider::kPiles; ++p)
        ASSERT_EQ(solGame->GetHand(p)->Size(), 3) << p;
    ASSERT_EQ(solGame->stock->Size(), 31);
    Ticks(2);
    WriteFrame("sol_spider_deal");

    // The simulator's automatic mover picks each move; the mouse makes it.
    const SolSimRuleSet rules = SolSimRulesOf(SPIDER_GAME_ID);
    std::mt19937 mover(1);
    i32 runs = 0, stocks = 0, left = 0;
    bool saved = false;
    for (i32 m = 0; m < 600 && !solGame->gameOver && (left == 0 || !saved || stocks < 3); ++m) {
        SCOPED_TRACE(m);
        std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
        rules.moves(*solGame, open);
        if (open.empty())
            break;
        const SolSimMove chosen = SolSimChoose(*solGame, open, true, 0, false, mover);
        const std::vector<std::string> before = Table();
        const i32 score = solGame->score;
        if (chosen.kind == SolSimMove::StockDeal) {
            ASSERT_TRUE(ClickStock());
            ++stocks;
        } else if (chosen.kind == SolSimMove::Drag) {
            SolCard* card = chosen.card;
            const i32 to = chosen.to;
            runs += card != card->hand->GetTopCard();
            ASSERT_TRUE(DragTo(card, to) || solGame->score > score);
            if (solGame->score > score && left == 0) {
                // The run left the table; the Undo button brings it back with the move.
                EXPECT_EQ(solGame->score, score + 13);
                Ticks(2);
                WriteFrame("sol_spider_run_left");
                Click(solGame->undoButton);
                ASSERT_TRUE(RunUntil(Resting, 400));
                EXPECT_EQ(solGame->score, score);
                EXPECT_EQ(Table(), before);
                ASSERT_TRUE(DragTo(card, to) || solGame->score > score);
                EXPECT_EQ(solGame->score, score + 13);
            }
        } else if (chosen.kind == SolSimMove::Click) {
            RightClickShownCard(chosen.card);
            ASSERT_TRUE(RunUntil(Resting, 400));
        } else {
            continue;
        }
        left += solGame->score > score;
        if (!saved && m >= 12) {
            Ticks(2);
            WriteFrame("sol_spider_mid_game");
            // A card twice in the first pile's slots.
            SaveDamageRestore("spider mid-game", SPIDER_BLOCK_SIZE, [](char* block) { block[1] = block[0]; });
            saved = true;
        }
    }
    EXPECT_GT(runs, 0) << "runs dragged";
    EXPECT_GT(stocks, 0);
    EXPECT_GT(left, 0) << "a run left the table";
    EXPECT_TRUE(saved);
}

TEST_F(SolSpiderGolfTable, GolfsSixColumnsArePlayedByRightClicksAndTheStock)
{
    Start();
    SetSolOption(GOLF_GAME_ID, 0, true);
    Choose(GOLF_GAME_ID);
    for (i32 c = 0; c < 6; ++c)
        ASSERT_EQ(solGame->GetHand(c)->Size(), 6) << c;
    ASSERT_EQ(solGame->GetHand(6)->Size(), 0);
    ASSERT_EQ(solGame->stock->Size(), 16);
    Ticks(2);
    WriteFrame("sol_golf_six_columns_deal");
    i32 clicks = 0, stocks = 0;
    bool saved = false;
    for (i32 m = 0; m < 80 && !solGame->gameOver; ++m) {
        SolHand* home = solGame->GetHand(Golf::kFoundation);
        SolCard* playable = nullptr;
        for (i32 c = 0; c < 6 && !playable; ++c) {
            SolCard* top = solGame->GetHand(c)->GetTopCard();
            if (top && home->CanAccept(top))
                playable = top;
        }
        if (playable) {
            RightClickShownCard(playable);
            ASSERT_TRUE(RunUntil([] { return Resting() || solGame->gameOver; }, 400));
            EXPECT_EQ(playable->hand, solGame->GetHand(Golf::kFoundation));
            ++clicks;
        } else if (solGame->stock->Size() > 0) {
            Click(solGame->stock);
            ASSERT_TRUE(RunUntil([] { return Resting() || solGame->gameOver; }, 400));
            ++stocks;
        } else {
            break;
        }
        if (!saved && !solGame->gameOver && clicks >= 3 && stocks >= 2) {
            Ticks(2);
            WriteFrame("sol_golf_mid_game");
            // The first column's count past the packed pile area.
            SaveDamageRestore("golf mid-game", GOLF_BLOCK_SIZE, [](char* block) { block[0] = 90; });
            saved = true;
        }
    }
    EXPECT_GT(clicks, 0);
    EXPECT_GT(stocks, 0);
    EXPECT_TRUE(saved);
}

}  // namespace
