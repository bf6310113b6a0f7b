// The arcade games' saved rounds at the table: each game entered from the games menu, saved
// through the shell, a copy damaged at its first byte refused with the shell's message, the file
// and the table kept, and the good save restored to the same round.
#include "SolRoomSupport.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Zip.h"
#include "support/SaveChoice.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

TEST_F(SolRoomTable, EachArcadeRoundSavedIsRefusedWhenDamagedAndRestoredWhole)
{
    struct Case {
        i32 id;
        i32 blockSize;
        const char* name;
    };
    Start();
    for (const Case& c : {Case{TRITOWERS_GAME_ID, TRITOWERS_BLOCK_SIZE, "tritowers"},
                          Case{FUN_GAME_ID, FUN_BLOCK_SIZE, "fun"}, Case{ZIP_GAME_ID, ZIP_BLOCK_SIZE, "zip"},
                          Case{TAKETWO_GAME_ID, TAKETWO_BLOCK_SIZE, "taketwo"},
                          Case{ELEVENUP_GAME_ID, ELEVENUP_BLOCK_SIZE, "elevenup"}}) {
        SCOPED_TRACE(c.name);
        Enter(c.id);
        ASSERT_TRUE(RunUntil(Resting, 600));
        ASSERT_EQ(Solitaire_Game::GameId(), c.id);
        // Before the first play the clock stands, so the restored round is the saved one.
        ExpectDamagedSaveRefused(std::string(c.name) + " first byte", c.blockSize,
                                 [](char* block) { block[0] = static_cast<char>(200); });
        EXPECT_EQ(solGame->round, 1);
    }
}

// The marks over the cleared towers as the table shows them: which mark over which tower.
std::vector<std::pair<i32, i32>> TowerMarks()
{
    std::vector<std::pair<i32, i32>> marks;
    for (const vekView* mark : static_cast<Tritowers*>(solGame)->towerMarkers)
        marks.emplace_back(mark && mark->IsVisible() ? mark->GetX() : -1, mark && mark->IsVisible() ? mark->GetCel() : -1);
    return marks;
}

TEST_F(SolRoomTable, TriTowersRestoredMidRoundShowsItsMarksAndRoundAndARoundEndedEarlyItsOwn)
{
    Start();
    Enter(TRITOWERS_GAME_ID);
    ASSERT_TRUE(RunUntil(Resting, 600));
    auto& game = *static_cast<Tritowers*>(solGame);
    // The mover plays until two towers have fallen (a new deal when the round ends first).
    const SolSimRuleSet rules = SolSimRulesOf(TRITOWERS_GAME_ID);
    std::mt19937 mover(3);
    for (i32 m = 0; m < 4000 && game.TowersCleared() < 2; ++m) {
        if (solGame->gameOver || solGame->standingsDialog) {
            solGame->BeginNewGame();
            App().queue.clear();
            ASSERT_TRUE(RunUntil([] { return Resting() && !solGame->gameOver; }, 600));
            continue;
        }
        std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
        if (rules.moves)
            rules.moves(*solGame, open);
        std::erase_if(open, [](const SolSimMove& move) { return move.kind != SolSimMove::RuleSet && move.kind != SolSimMove::StockDeal; });
        if (open.empty())
            break;
        const SolSimMove chosen = SolSimChoose(*solGame, open, true, 0, false, mover);
        if (chosen.kind == SolSimMove::StockDeal)
            Click(solGame->stock);
        else
            chosen.make();
        RunUntil([] { return Resting() || solGame->gameOver; }, 100);
    }
    ASSERT_GE(game.TowersCleared(), 2);
    const std::vector<std::pair<i32, i32>> marks = TowerMarks();
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](const auto& m) { return m.first >= 0; }), game.TowersCleared());
    const i32 round = solGame->round;
    const i32 plate = solGame->roundView->GetCel();
    TestSaveChoice choice("tri towers marks");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    choice.selected =
        std::filesystem::path(NewestSavedFile()).lexically_relative(m_folder.File("data") + "/zelbocards").string();
    ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice));
    ASSERT_TRUE(RunUntil(Resting, 600));
    EXPECT_EQ(TowerMarks(), marks) << "each mark over its own tower again";
    EXPECT_EQ(solGame->round, round);
    EXPECT_EQ(solGame->roundView->GetCel(), plate);
    Ticks(2);
    WriteFrame("sol_tritowers_restored");
    // The round ended by the player ends the game: the plate shows the round the standings name.
    solGame->EndRound(true);
    RunUntil([] { return solGame->standingsDialog != nullptr; }, 600);
    EXPECT_TRUE(solGame->gameOver);
    EXPECT_EQ(solGame->roundView->GetCel(), 3) << "the final round's plate, round " << solGame->round;
    Ticks(2);
    WriteFrame("sol_tritowers_ended_early");
    // The final round's plate as the player's window shows it.
    EXPECT_TRUE(WriteFrame("sol_tritowers_final_round_plate", 2));
}

}  // namespace
