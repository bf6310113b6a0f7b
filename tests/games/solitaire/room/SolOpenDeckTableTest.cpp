// FreeCell and Penguin at the table by the mouse, chosen from the main screen through the lobby:
// cards dragged to free cells and onto columns, right-clicked home, a move undone, Penguin's whole
// runs dragged; a game saved mid-way and restored to the same table, a damaged save refused with
// its file kept.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/solver/SolSearchStates.h"
#include "support/SaveChoice.h"
#include "veklib/vekButton.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr i32 kCannotRestoreText = 500153;

// The found deal: a seeded shuffle with the four aces dealt last, so that they top columns 0-3.
std::vector<CardCode> FoundOrder()
{
    std::vector<CardCode> order;
    for (i32 suit = 1; suit <= 4; ++suit)
        for (i32 rank = 2; rank <= 13; ++rank)
            order.push_back(MakeCard(rank, suit));
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    for (i32 suit = 1; suit <= 4; ++suit)
        order.push_back(MakeCard(1, suit));
    return order;
}

class FoundDealState : public SolitaireSearchState {
public:
    FoundDealState()
    {
        const std::vector<CardCode> order = FoundOrder();
        std::copy(order.begin(), order.end(), recordedDeal);
    }
    bool PlayRandomDeal() override { return true; }
};

SolitaireSearchState* MakeFoundDealState(i32) { return new FoundDealState; }

class SolOpenDeckTable : public SolRoomTable {
protected:
    void SetUp() override
    {
        SolRoomTable::SetUp();
        m_sleep = RoomSolTable::sleep;
        RoomSolTable::sleep = [](u32) {};
        m_maker = SetSolSearchStateMaker(&MakeFoundDealState);
    }
    void TearDown() override
    {
        SetSolSearchStateMaker(m_maker);
        RoomSolTable::sleep = m_sleep;
        SolRoomTable::TearDown();
    }
    // Main screen, lobby, the classic group, the game.
    void Choose(i32 id)
    {
        m_shell->ChooseGame(SOL_GAME_ID);
        ASSERT_TRUE(RunUntil([] { return room0Sol != nullptr; }, 200));
        Click(room0Sol->groupButtons[0]);
        ASSERT_TRUE(RunUntil([] { return selectionDialog != nullptr; }, 20));
        Click(selectionDialog->gameButtons[id]);
        ASSERT_TRUE(RunUntil([] { return roomSol != nullptr && solGame != nullptr; }, 200));
        ASSERT_TRUE(RunUntil(Resting, 600));
    }
    // The table as the dump writes it, without what a restore starts anew.
    static std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        for (const std::string& line : SolDumpLines(*solGame, {}))
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    static std::vector<i32> Sizes(i32 first, i32 count)
    {
        std::vector<i32> sizes;
        for (i32 p = first; p < first + count; ++p)
            sizes.push_back(solGame->GetHand(p)->Size());
        return sizes;
    }
    // The move made with the mouse: a right click, or the card dropped on the pile's top card
    // (a step down on a column) or its spot; false when the card did not land there.
    bool Play(const SolSimMove& move)
    {
        SolHand* to = solGame->GetHand(move.to);
        if (!to || !move.card)
            return false;
        if (move.kind == SolSimMove::Click) {
            RightClickShownCard(move.card);
        } else {
            const SolCard* top = to->GetTopCard();
            const bool fanned = to->GetLayout() == SOL_PILE_TABLEAU && top;
            DropShownCard(move.card, top ? top->GetX() : to->homeX, top ? top->GetY() + (fanned ? 17 : 0) : to->homeY);
        }
        return RunUntil(Resting, 400) && move.card->hand == to;
    }
    // Saves the game, refuses a copy damaged at the block's byte at with the value, leaving the
    // table and the file, then restores the good file to the same table on a fresh game.
    void SaveDamageAndRestore(const char* label, i32 blockSize, size_t at, char value)
    {
        TestSaveChoice choice(label);
        ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
        const std::string file = SavedFile();
        ASSERT_FALSE(file.empty());
        choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
        const std::vector<std::string> table = Table();
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        ASSERT_GT(good.size(), static_cast<size_t>(blockSize));
        std::vector<char> bad = good;
        bad[bad.size() - static_cast<size_t>(blockSize) + at] = value;
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bad.data(), static_cast<std::streamsize>(bad.size()));
        const Solitaire_Game* game = solGame;
        recordedBoxes.clear();
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
        ASSERT_FALSE(recordedBoxes.empty());
        EXPECT_EQ(recordedBoxes.back().text, GetText(kCannotRestoreText));
        EXPECT_EQ(solGame, game);
        EXPECT_EQ(Table(), table);
        EXPECT_TRUE(std::filesystem::exists(file)) << "the file is kept";
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(good.data(), static_cast<std::streamsize>(good.size()));
        ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice));
        ASSERT_TRUE(RunUntil(Resting, 200));
        EXPECT_NE(solGame, game);
        EXPECT_EQ(Table(), table);
    }
    // The open moves with the simulator's first choice marked; the wanted one when there is
    // one, else the mover's.
    bool Next(i32 id, const std::function<bool(const SolSimMove&)>& wanted, std::mt19937& mover, SolSimMove* next)
    {
        std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [](const SolSimMove& m) { return m.kind != SolSimMove::Click && m.kind != SolSimMove::Drag; }),
                   open.end());
        if (open.empty())
            return false;
        // One rule set for the whole game: the free-cell mover keeps the line it found.
        if (!m_loaded) {
            m_rules = SolSimRulesOf(id);
            m_loaded = true;
        }
        if (m_rules.moves)
            m_rules.moves(*solGame, open);
        if (m_rules.mark)
            m_rules.mark(*solGame, open);
        const auto found = std::find_if(open.begin(), open.end(), wanted);
        *next = found != open.end() ? *found : SolSimChoose(*solGame, open, true, 0, false, mover);
        return true;
    }

    void (*m_sleep)(u32) = nullptr;
    SolSearchStateMaker m_maker = nullptr;
    SolSimRuleSet m_rules;
    bool m_loaded = false;
};

bool ToLayout(const SolSimMove& m, i32 layout)
{
    return m.kind == SolSimMove::Drag && solGame->GetHand(m.to)->GetLayout() == layout;
}

TEST_F(SolOpenDeckTable, FreeCellIsPlayedByTheMouseThroughCellsColumnsHomeUndoAndASave)
{
    Start();
    SetSolOption(FREECELL_GAME_ID, 0, true);
    Choose(FREECELL_GAME_ID);
    ASSERT_EQ(Sizes(FreeCell::kColumn, 8), (std::vector<i32>{7, 7, 7, 7, 6, 6, 6, 6}));
    EXPECT_EQ(Sizes(FreeCell::kCell, 8), std::vector<i32>(8, 0));
    // The found deal: its last four cards, the aces, top columns 0-3.
    for (i32 c = 0; c < 4; ++c)
        EXPECT_EQ(solGame->GetHand(c)->GetTopCard()->GetRank(), 1);
    Ticks(2);
    WriteFrame("sol_freecell_dealt");

    std::mt19937 mover(5);
    i32 cells = 0, columns = 0, homes = 0, moves = 0;
    bool undone = false, saved = false;
    for (; moves < 60 && !solGame->gameOver; ++moves) {
        SCOPED_TRACE(moves);
        SolSimMove move;
        // A card to a free cell among the first moves, as a player clears a column.
        auto wanted = [&](const SolSimMove& m) { return cells == 0 && moves >= 4 && ToLayout(m, SOL_PILE_RESERVE); };
        if (!Next(FREECELL_GAME_ID, wanted, mover, &move))
            break;
        const std::vector<std::string> before = Table();
        ASSERT_TRUE(Play(move)) << SolSimCardText(move.card) << " to " << move.to;
        cells += ToLayout(move, SOL_PILE_RESERVE);
        homes += move.kind == SolSimMove::Click && solGame->GetHand(move.to)->GetLayout() == SOL_PILE_FOUNDATION;
        const bool ontoColumn = ToLayout(move, SOL_PILE_TABLEAU);
        columns += ontoColumn;
        if (!undone && ontoColumn) {
            // Taken back with the Undo button, and made again.
            Click(solGame->undoButton);
            ASSERT_TRUE(RunUntil(Resting, 400));
            EXPECT_EQ(Table(), before);
            ASSERT_TRUE(Play(move));
            undone = true;
        }
        if (!saved && moves == 20) {
            Ticks(2);
            WriteFrame("sol_freecell_mid_game");
            // A damaged copy: the first cell's slot past the deck.
            SaveDamageAndRestore("freecell mid-game", FREECELL_BLOCK_SIZE, 144, 60);
            saved = true;
        }
    }
    EXPECT_GT(cells, 0);
    EXPECT_GT(columns, 0);
    EXPECT_GE(homes, 4);
    EXPECT_TRUE(undone);
    EXPECT_TRUE(saved);
    EXPECT_EQ(solGame->score, solGame->GetHand(12)->Size() + solGame->GetHand(13)->Size() +
                                  solGame->GetHand(14)->Size() + solGame->GetHand(15)->Size());
}

TEST_F(SolOpenDeckTable, PenguinWithTheFourthBaseCardInColumnZeroMovesWholeRunsAndUsesACell)
{
    Start();
    SetSolOption(PENGUIN_GAME_ID, 1, true);
    Choose(PENGUIN_GAME_ID);
    ASSERT_EQ(Sizes(Penguin::kFoundation, 4), (std::vector<i32>{1, 1, 1, 0}));
    const i32 base = solGame->GetHand(Penguin::kFoundation)->At(0)->GetRank();
    EXPECT_EQ(solGame->GetHand(Penguin::kColumn)->At(0)->GetRank(), base);
    EXPECT_EQ(solGame->score, 3);
    Ticks(2);
    WriteFrame("sol_penguin_dealt");

    std::mt19937 mover(3);
    i32 runs = 0, cells = 0, moves = 0;
    bool saved = false;
    for (; moves < 150 && !solGame->gameOver; ++moves) {
        SCOPED_TRACE(moves);
        SolSimMove move;
        // A whole run whenever one can go, and a card into a cell once.
        auto isRun = [](const SolSimMove& m) {
            return m.kind == SolSimMove::Drag && m.card->IndexInHand() + 1 < m.card->hand->Size();
        };
        auto wanted = [&](const SolSimMove& m) { return isRun(m) || (cells == 0 && ToLayout(m, SOL_PILE_RESERVE)); };
        if (!Next(PENGUIN_GAME_ID, wanted, mover, &move))
            break;
        const bool run = isRun(move);
        SolHand* from = move.card->hand;
        const i32 carried = from->Size() - move.card->IndexInHand();
        const i32 toBefore = solGame->GetHand(move.to)->Size();
        ASSERT_TRUE(Play(move)) << SolSimCardText(move.card) << " to " << move.to;
        if (run) {
            // The run arrives whole, in its order.
            EXPECT_EQ(solGame->GetHand(move.to)->Size(), toBefore + carried);
            ++runs;
        }
        cells += ToLayout(move, SOL_PILE_RESERVE);
        if (!saved && runs > 0 && cells > 0) {
            Ticks(2);
            WriteFrame("sol_penguin_mid_game");
            // A damaged copy: a base rank unlike the foundations' bottom cards.
            SaveDamageAndRestore("penguin mid-game", PENGUIN_BLOCK_SIZE, 332, static_cast<char>(base % 13 + 1));
            saved = true;
        }
    }
    EXPECT_GT(runs, 0);
    EXPECT_GT(cells, 0);
    EXPECT_TRUE(saved);
    // The restored game keeps the base rank on every foundation.
    for (i32 f = Penguin::kFoundation; f < Penguin::kPiles; ++f) {
        if (solGame->GetHand(f)->Size() > 0) {
            EXPECT_EQ(solGame->GetHand(f)->At(0)->GetRank(), base);
        }
    }
}

}  // namespace
