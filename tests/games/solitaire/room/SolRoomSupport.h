#pragma once
// The solitaire room at the table: the real card shell headless, the tests' rule set standing in
// a row of the rule-set table (a built game), entered through the lobby or the games menu.
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolLobby.h"
#include "games/solitaire/core/SolRoom.h"
#include "games/solitaire/core/SolRoomInterface.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/support/SolTestGame.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "support/SaveChoice.h"
#include "support/SavedFixture.h"
#include "veklib/vekButton.h"
#include "veklib/vekListBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The tests' rule set noting when it is set up and dealt, by the shell's tick.
class TimedSolGame : public SolTestGame {
public:
    void InitGame() override
    {
        setUps.push_back(VEKshell ? VEKshell->GetTime() : 0);
        SolTestGame::InitGame();
    }
    void PrepareDeal() override
    {
        deals.push_back(VEKshell ? VEKshell->GetTime() : 0);
        if (ownLayout) {
            for (i32 i = 0; i < 7; ++i)
                Deal(i, true);
            SkipSolDealToEnd();
        }
    }
    i32 GetNextDealHand(i32 i) override
    {
        ++nextHands;
        return SolTestGame::GetNextDealHand(i);
    }
    void EndRound(bool quit) override { rounds.push_back(quit); }
    bool IsReDealAvailable() override { return redealAvailable; }

    static inline std::vector<i32> setUps;
    static inline std::vector<i32> deals;
    static inline std::vector<bool> rounds;
    static inline bool ownLayout = false;
    static inline i32 nextHands = 0;
    static inline bool redealAvailable = false;
};

class SolRoomTable : public TableHarness {
protected:
    void SetUp() override
    {
        TableHarness::SetUp();
        TimedSolGame::setUps.clear();
        TimedSolGame::deals.clear();
        TimedSolGame::rounds.clear();
        TimedSolGame::ownLayout = false;
        TimedSolGame::nextHands = 0;
        TimedSolGame::redealAvailable = false;
    }
    void TearDown() override
    {
        for (const auto& [id, row] : m_rows)
            SetSolRuleSetRow(id, row);
        m_rows.clear();
        TableHarness::TearDown();
    }
    // The tests' rule set plays the game of that id.
    void Build(i32 id)
    {
        m_rows.emplace_back(id, SetSolRuleSetRow(id, {[]() -> Solitaire_Game* { return new TimedSolGame; },
                                                      &SolTestGame::IsSoundRegion}));
    }
    void Start(i32 speed = 0)
    {
        StartShell();
        Player* player = m_shell->GetLoggedInPlayer();
        player->GetGameSettings()->playDelay = static_cast<i8>(speed);
        player->GetGameSettings()->showGettingStarted[SOL_GAME_ID] = 0;
        Tick();
    }
    // Into the room with that game, as its games-menu item does.
    void Enter(i32 id)
    {
        StartSolGame(id);
        // The room changes at the next frame: a room already there is not the new one.
        Tick();
        ASSERT_TRUE(RunUntil([this] { return m_shell->GetNewRoomNum() == -1 && roomSol && solGame; }, 200));
    }
    static vekScript* Script() { return roomSol ? roomSol->GetScript() : nullptr; }
    // The table waits for the player: the room script rests, no deal runs, no dialog is open.
    static bool Resting()
    {
        return Script() && Script()->GetState() == SOL_SCRIPT_IDLE && !Script()->GetSubScript() &&
               Script()->GetWakeTick() == 0 && !shell->GetDialog();
    }
    static TimedSolGame& Game() { return *static_cast<TimedSolGame*>(solGame); }
    // One of the simulator mover's moves made by the mouse, as a player makes it.
    static void MakeByMouse(const SolSimMove& move)
    {
        if (move.kind == SolSimMove::Click) {
            RightClickShownCard(move.card);
        } else if (move.kind == SolSimMove::Drag) {
            const SolHand* target = solGame->GetHand(move.to);
            const SolCard* top = target->GetTopCard();
            DropShownCard(move.card, top ? top->GetX() : target->homeX, top ? top->GetY() : target->homeY);
        } else if (move.kind == SolSimMove::StockDeal) {
            Click(solGame->stock);
        } else if (move.kind == SolSimMove::RuleSet && move.make) {
            move.make();
        }
    }
    // One of the simulator mover's moves made by the mouse, the rule set's own among them (no
    // undo, stock reset or redeal); false when there is none to make.
    static bool MakeAMoverMove(const SolSimRuleSet& rules, std::mt19937& mover)
    {
        std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
        if (rules.moves)
            rules.moves(*solGame, open);
        std::erase_if(open, [](const SolSimMove& move) {
            return move.kind == SolSimMove::Undo || move.kind == SolSimMove::Reset || move.kind == SolSimMove::ReDeal;
        });
        if (open.empty())
            return false;
        MakeByMouse(SolSimChoose(*solGame, open, true, 0, false, mover));
        return true;
    }
    // File > Restore Game... by the mouse, the save's row clicked in the list, then OK.
    void RestoreThroughList(const std::string& description)
    {
        ChooseFromMenu(savedfixture::kFileMenu, kCmdRestoreGame);
        ASSERT_NE(saveRestoreDialog, nullptr);
        SavedGamesListBox* list = saveRestoreDialog->GetSavedGames();
        vekListBoxText* shown = nullptr;
        for (i32 r = 0; r < list->GetNumVisibleItems() && !shown; ++r)
            if (vekListBoxText* row = list->GetRow(r); row && row->IsVisible() && description == row->GetText())
                shown = row;
        ASSERT_NE(shown, nullptr) << "no row shows " << description;
        Click(shown);
        ASSERT_EQ(std::string(list->GetItem(list->GetSelection())->GetText()), description);
        Click(saveRestoreDialog->GetButton(SaveRestoreDialog::kOkButton));
        EXPECT_EQ(saveRestoreDialog, nullptr) << "the box closes";
    }
    u8* Block() { return m_shell->GetLoggedInPlayer()->GetGameBlock(SOL_GAME_ID); }
    // The saved game's file in the user's folder; "" before one is saved.
    std::string SavedFile()
    {
        std::string file;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.File("data")))
            if (entry.path().extension() == ".sav")
                file = entry.path().string();
        return file;
    }

    // The saved game written last; "" before one is saved.
    std::string NewestSavedFile()
    {
        std::string file;
        std::filesystem::file_time_type newest;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.File("data")))
            if (entry.path().extension() == ".sav" && (file.empty() || entry.last_write_time() > newest)) {
                file = entry.path().string();
                newest = entry.last_write_time();
            }
        return file;
    }
    // The table as the dump writes it, without what a restore starts anew.
    static std::vector<std::string> DumpedTable()
    {
        std::vector<std::string> lines;
        for (const std::string& line : SolDumpLines(*solGame, {}))
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    // Saves the game through the shell, damages the file's copy of the block (its last
    // blockSize bytes) and expects the restore refused with the shell's message, the table
    // and the file left as they were; then restores the good file to the same table on a
    // fresh rule object.
    // A game whose table never rests between its own steps names what it waits for (ready).
    void ExpectDamagedSaveRefused(const std::string& label, i32 blockSize, const std::function<void(char*)>& damage,
                                  const std::function<bool()>& ready = {})
    {
        TestSaveChoice choice(label);
        ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr)) << label;
        const std::string file = NewestSavedFile();
        ASSERT_FALSE(file.empty()) << label;
        choice.selected = std::filesystem::path(file).lexically_relative(m_folder.File("data") + "/zelbocards").string();
        const std::vector<std::string> table = DumpedTable();
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        ASSERT_GT(good.size(), static_cast<size_t>(blockSize)) << label;
        std::vector<char> bad = good;
        damage(bad.data() + bad.size() - static_cast<size_t>(blockSize));
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bad.data(), static_cast<std::streamsize>(bad.size()));
        const Solitaire_Game* game = solGame;
        recordedBoxes.clear();
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice)) << label;
        ASSERT_FALSE(recordedBoxes.empty()) << label;
        EXPECT_EQ(recordedBoxes.back().text, GetText(500153)) << label;
        EXPECT_EQ(solGame, game) << label;
        EXPECT_EQ(DumpedTable(), table) << label;
        EXPECT_TRUE(std::filesystem::exists(file)) << label << ": the file is kept";
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(good.data(), static_cast<std::streamsize>(good.size()));
        ASSERT_TRUE(m_shell->GetGameSaver().Restore(choice)) << label;
        ASSERT_TRUE(RunUntil(ready ? ready : std::function<bool()>(Resting), 400)) << label;
        EXPECT_NE(solGame, game) << label;
        EXPECT_EQ(DumpedTable(), table) << label;
    }

    std::vector<std::pair<i32, SolRuleSetRow>> m_rows;
};
