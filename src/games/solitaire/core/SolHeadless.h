#pragma once
// The table a solitaire game plays at without a room: every request of the room script is kept
// for the caller to step, sounds and commands are recorded, the card flights land at once. On the
// headless engine the table's marks go to the engine's main plane.
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekShell.h"

#include <deque>
#include <map>
#include <vector>

class SolHeadlessTable : public SolTable {
public:
    SolHeadlessTable() : m_previous(SetSolTable(this)) {}
    ~SolHeadlessTable() override { SetSolTable(m_previous); }
    SolHeadlessTable(const SolHeadlessTable&) = delete;
    SolHeadlessTable& operator=(const SolHeadlessTable&) = delete;

    void SetScriptState(i32 s, i32) override { pending.push_back(s); }
    i32 GetScriptState() override { return state; }
    void SetScriptNext(i32 s) override { next = s; }
    vekScript* GetRoomScript() override { return nullptr; }
    void RemoveSubScript() override {}
    void PlaySound(i32 number) override
    {
        ++sounds;
        if (soundsPlayed.size() < 1000)
            soundsPlayed.push_back(number);
    }
    void EnableCommand(i32 command, bool enabled) override
    {
        commands[command] = enabled;
        if (command == SOL_COMMAND_UNDO)
            undoEnabled = enabled;
        if (command == SOL_COMMAND_SAVE)
            saveEnabled = enabled;
    }
    void ShowStockHint(i32) override {}
    i32 GetCardBackView() override { return 0; }
    i32 GetCardFaceSet() override { return 0; }
    vekPlane* GetMainPlane() override { return VEKshell ? VEKshell->pMainPlane : nullptr; }

    // The state the room script is in, and the ones asked of it, oldest first.
    i32 state = SOL_SCRIPT_IDLE;
    i32 next = -1;
    std::deque<i32> pending;
    long sounds = 0;
    std::vector<i32> soundsPlayed;  // the first thousand
    std::map<i32, bool> commands;
    bool undoEnabled = false;
    bool saveEnabled = false;

private:
    SolTable* m_previous;
};
