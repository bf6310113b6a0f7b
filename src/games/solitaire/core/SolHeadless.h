#pragma once
// The table a solitaire game plays at without a room: every request of the room script is kept
// in order, and Run steps the real room script (and its deal script) through them; sounds and
// commands are recorded, the card flights land at once. On the headless engine the table's marks
// go to the engine's main plane.
#include "games/solitaire/core/SolScripts.h"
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
    void RemoveSubScript() override { script.SetSubScript(nullptr); }
    void StartSubScript(vekScript* sub) override { script.SetSubScript(sub); }
    // A blocking pause is kept rather than slept (the first thousand).
    void Pause(i32 milliseconds) override
    {
        if (pauses.size() < 1000)
            pauses.push_back(milliseconds);
    }
    void PlaySound(i32 number) override
    {
        ++sounds;
        if (soundsPlayed.size() < 1000)
            soundsPlayed.push_back(number);
    }
    void StopSound(i32 number) override { soundsStopped.push_back(number); }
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

    // Runs the room script through every state asked of it, and through the states each one
    // leads to, the deal card by card included, until it rests (at most steps of them). There is
    // no clock: a wait ends at once, and the celebration is over as it starts.
    void Run(i32 steps = 10000)
    {
        for (; steps > 0; --steps) {
            if (vekScript* deal = script.GetSubScript()) {
                if (!Step(*deal))
                    break;
                continue;
            }
            if (pending.empty())
                break;
            state = pending.front();
            pending.pop_front();
            script.SetState(state);
            script.SetValue(-1);
            script.ChangeState(state);
            // A state that named its successor itself: it comes before anything asked meanwhile.
            if (script.GetValue() >= 0 && !script.GetSubScript())
                pending.push_front(script.GetValue());
        }
    }

    // The state the room script is in, and the ones asked of it, oldest first.
    i32 state = SOL_SCRIPT_IDLE;
    i32 next = -1;
    std::deque<i32> pending;
    long sounds = 0;
    std::vector<i32> soundsPlayed;  // the first thousand
    std::vector<i32> soundsStopped;
    std::vector<i32> pauses;
    std::map<i32, bool> commands;
    bool undoEnabled = false;
    bool saveEnabled = false;
    RoomSolScript script;

private:
    // One state of a sub-script, the one it named; false when it named none.
    static bool Step(vekScript& sub)
    {
        const i32 value = sub.GetValue();
        if (value < 0)
            return false;
        sub.SetValue(-1);
        sub.ChangeState(value);
        return true;
    }

    SolTable* m_previous;
};
