#pragma once
// The table a solitaire game plays at without a room: every request of the room script is kept
// for the caller to step, sounds and commands are counted, the card flights land at once.
#include "games/solitaire/core/SolTable.h"

#include <deque>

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
    void PlaySound(i32) override { ++sounds; }
    void EnableCommand(i32 command, bool enabled) override
    {
        if (command == SOL_COMMAND_UNDO)
            undoEnabled = enabled;
    }
    void ShowStockHint(i32) override {}
    i32 GetCardBackView() override { return 0; }
    i32 GetCardFaceSet() override { return 0; }
    vekPlane* GetMainPlane() override { return nullptr; }

    // The state the room script is in, and the ones asked of it, oldest first.
    i32 state = SOL_SCRIPT_IDLE;
    i32 next = -1;
    std::deque<i32> pending;
    long sounds = 0;
    bool undoEnabled = false;

private:
    SolTable* m_previous;
};
