// The one-deck stock, reserve and fan games and the two-deck games at the table, each chosen
// from the main screen through the lobby and played by the mouse as the simulator's mover would:
// cards dragged and right-clicked, the stock clicked, the reset and re-deal buttons pressed; saved
// mid-game, a damaged save refused with its file kept and the table unchanged, the good save
// restored to the same table, then played on to a win, a stuck end or the move limit.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/AcesKings.h"
#include "games/solitaire/rules/Alhambra.h"
#include "games/solitaire/rules/Batsford.h"
#include "games/solitaire/rules/Betsy.h"
#include "games/solitaire/rules/Bristol.h"
#include "games/solitaire/rules/Calculation.h"
#include "games/solitaire/rules/Colorado.h"
#include "games/solitaire/rules/Flower.h"
#include "games/solitaire/rules/FortyThieves.h"
#include "games/solitaire/rules/FourSeasons.h"
#include "games/solitaire/rules/LaBelleLucie.h"
#include "games/solitaire/rules/MtOlympus.h"
#include "games/solitaire/rules/RedBlack.h"
#include "games/solitaire/rules/Shamrock.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Strategy.h"
#include "games/solitaire/rules/Sultan.h"
#include "games/solitaire/rules/Terrace.h"
#include "veklib/vekButton.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr i32 kFirstTwoDeckId = 35;

struct TableCase {
    i32 id;
    const char* name;
    i32 blockSize;
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class SolStockReserveTable : public SolRoomTable, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override
    {
        SolRoomTable::SetUp();
        m_sleep = RoomSolTable::sleep;
        RoomSolTable::sleep = [](u32) {};
    }
    void TearDown() override
    {
        RoomSolTable::sleep = m_sleep;
        SolRoomTable::TearDown();
    }
    // The main screen, the lobby, the game's group (classic or two decks), the game.
    void Choose(i32 id)
    {
        m_shell->ChooseGame(SOL_GAME_ID);
        ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
        const bool twoDecks = id >= kFirstTwoDeckId;
        Click(room0Sol->groupButtons[twoDecks ? 1 : 0]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
        Click(selectionDialog->gameButtons[twoDecks ? id - kFirstTwoDeckId : id]);
        ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
        ASSERT_TRUE(RunUntil(Resting, 600));
        ASSERT_EQ(Solitaire_Game::GameId(), id);
    }
    static bool RestingOrOver() { return Resting() || solGame->gameOver; }
    // The button a player presses for the simulator's reset or re-deal, where the game has one.
    static vekButton* ButtonFor(const SolSimMove& move)
    {
        const i32 id = Solitaire_Game::GameId();
        if (move.kind == SolSimMove::ReDeal)
            return id == LABELLELUCIE_GAME_ID ? static_cast<LaBelleLucie*>(solGame)->reDealButton : nullptr;
        if (move.kind != SolSimMove::Reset)
            return nullptr;
        switch (id) {
        case ALHAMBRA_GAME_ID:
            return static_cast<Alhambra*>(solGame)->reset.button;
        case BETSY_GAME_ID:
            return static_cast<Betsy*>(solGame)->reset.button;
        case REDBLACK_GAME_ID:
            return static_cast<RedBlack*>(solGame)->reset.button;
        case SULTAN_GAME_ID:
            return static_cast<Sultan*>(solGame)->reset.button;
        default:
            return nullptr;
        }
    }
    // The mover's next move a player can make with the mouse; false when none is open.
    bool Next(std::mt19937& mover, SolSimMove* next)
    {
        std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
        if (!m_rules.moves)
            m_rules = SolSimRulesOf(Solitaire_Game::GameId());
        if (m_rules.prune)
            m_rules.prune(*solGame, open);
        if (m_rules.moves)
            m_rules.moves(*solGame, open);
        // The game's own reset and re-deal buttons are pressed only while they show.
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [](const SolSimMove& m) {
                                      if (m.kind == SolSimMove::Click || m.kind == SolSimMove::Drag)
                                          return false;
                                      if (m.kind == SolSimMove::StockDeal)
                                          return solGame->stock == nullptr;
                                      const vekButton* button = ButtonFor(m);
                                      return !button || button->IsHidden();
                                  }),
                   open.end());
        if (open.empty())
            return false;
        *next = SolSimChoose(*solGame, open, true, 0, false, mover);
        return true;
    }
    // The move made as a player makes it; false when the table did not take it.
    bool Play(const SolSimMove& move)
    {
        switch (move.kind) {
        case SolSimMove::Click:
            RightClickShownCard(move.card);
            break;
        case SolSimMove::Drag: {
            SolHand* to = solGame->GetHand(move.to);
            const SolCard* top = to->GetTopCard();
            const bool fanned = to->GetLayout() == SOL_PILE_TABLEAU && top;
            DropShownCard(move.card, top ? top->GetX() : to->homeX, top ? top->GetY() + (fanned ? 17 : 0) : to->homeY);
            break;
        }
        case SolSimMove::StockDeal:
            Click(solGame->stock);
            break;
        default:
            Click(ButtonFor(move));
            break;
        }
        return RunUntil(RestingOrOver, 400);
    }
    // The first block byte made no card or count a block holds.
    void SaveDamageRestore(const TableCase& c)
    {
        ExpectDamagedSaveRefused(c.name, c.blockSize, [](char* block) { block[0] = static_cast<char>(200); });
        // The restored table is a fresh rule object: the mover's rules are fetched again.
        m_rules = SolSimRuleSet{};
    }

    void (*m_sleep)(u32) = nullptr;
    SolSimRuleSet m_rules;
};

TEST_P(SolStockReserveTable, IsChosenInTheLobbyPlayedByTheMouseSavedAndPlayedOn)
{
    const TableCase& c = GetParam();
    Start();
    Choose(c.id);
    Ticks(2);
    WriteFrame(std::string("sol_") + c.name + "_dealt");
    std::mt19937 mover(static_cast<u32>(c.id) + 5);
    i32 moves = 0, buttons = 0, stockClicks = 0;
    bool saved = false;
    for (; moves < 400 && !solGame->gameOver; ++moves) {
        SCOPED_TRACE(moves);
        SolSimMove move;
        if (!Next(mover, &move))
            break;
        buttons += move.kind == SolSimMove::Reset || move.kind == SolSimMove::ReDeal;
        stockClicks += move.kind == SolSimMove::StockDeal;
        const std::vector<std::string> before = DumpedTable();
        const bool cardMove = move.kind == SolSimMove::Click || move.kind == SolSimMove::Drag;
        const std::string what = cardMove ? SolSimCardText(move.card) + " to " + std::to_string(move.to) : "";
        ASSERT_TRUE(Play(move)) << "the table did not come to rest";
        if (cardMove) {
            EXPECT_TRUE(solGame->gameOver || DumpedTable() != before) << what << " was not taken";
        }
        if (!saved && moves == 8 && !solGame->gameOver) {
            Ticks(2);
            WriteFrame(std::string("sol_") + c.name + "_mid_game");
            SaveDamageRestore(c);
            saved = true;
        }
    }
    EXPECT_GT(moves, 8);
    EXPECT_TRUE(saved);
    Ticks(30);
    WriteFrame(std::string("sol_") + c.name + "_end");
    RecordProperty("moves", moves);
    RecordProperty("buttons", buttons);
    RecordProperty("stockClicks", stockClicks);
    RecordProperty("over", solGame->gameOver ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    OneAndTwoDecks, SolStockReserveTable,
    ::testing::Values(TableCase{STRATEGY_GAME_ID, "strategy", STRATEGY_BLOCK_SIZE},
                      TableCase{CALCULATION_GAME_ID, "calculation", CALCULATION_BLOCK_SIZE},
                      TableCase{BRISTOL_GAME_ID, "bristol", BRISTOL_BLOCK_SIZE},
                      TableCase{FLOWER_GAME_ID, "flower", FLOWER_BLOCK_SIZE},
                      TableCase{LABELLELUCIE_GAME_ID, "labellelucie", LABELLELUCIE_BLOCK_SIZE},
                      TableCase{SHAMROCK_GAME_ID, "shamrock", SHAMROCK_BLOCK_SIZE},
                      TableCase{FOURSEASONS_GAME_ID, "fourseasons", FOURSEASONS_BLOCK_SIZE},
                      TableCase{BETSY_GAME_ID, "betsy", BETSY_BLOCK_SIZE},
                      TableCase{COLORADO_GAME_ID, "colorado", COLORADO_BLOCK_SIZE},
                      TableCase{REDBLACK_GAME_ID, "redblack", REDBLACK_BLOCK_SIZE},
                      TableCase{TERRACE_GAME_ID, "terrace", TERRACE_BLOCK_SIZE},
                      TableCase{FORTYTHIEVES_GAME_ID, "fortythieves", FORTYTHIEVES_BLOCK_SIZE},
                      TableCase{BATSFORD_GAME_ID, "batsford", BATSFORD_BLOCK_SIZE},
                      TableCase{SULTAN_GAME_ID, "sultan", SULTAN_BLOCK_SIZE},
                      TableCase{MTOLYMPUS_GAME_ID, "mtolympus", MTOLYMPUS_BLOCK_SIZE},
                      TableCase{ACESKINGS_GAME_ID, "aceskings", ACESKINGS_BLOCK_SIZE},
                      TableCase{ALHAMBRA_GAME_ID, "alhambra", ALHAMBRA_BLOCK_SIZE}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
