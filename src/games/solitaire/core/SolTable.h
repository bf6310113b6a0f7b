#pragma once
// What the solitaire game, its cards, piles and stock ask of the table around them: the room
// script's next step, sounds, the undo command, the stock's count beside it, the card back and
// face set, and the plane the table's own marks are drawn on. The room answers on screen; with
// none installed the answers are those of an empty table.
#include "base/Types.h"
#include "veklib/vekScript.h"

class vekPlane;

class SolTable {
public:
    virtual ~SolTable() = default;

    // The room script goes to state after the ticks.
    virtual void SetScriptState(i32 state, i32 ticks) = 0;
    virtual i32 GetScriptState() = 0;
    // The state the room script takes when it is next cued, its wait cancelled; a card's flight
    // cues it on landing.
    virtual void SetScriptNext(i32 state) = 0;
    // The room script, which the flights of click moves cue; null without a screen.
    virtual vekScript* GetRoomScript() = 0;
    // Stops the room script's sub-script (a deal in progress).
    virtual void RemoveSubScript() = 0;
    // The script runs as the room script's sub-script, which owns it (without a room script it
    // is deleted).
    virtual void StartSubScript(vekScript* script) { delete script; }
    virtual void PlaySound(i32 number) = 0;
    virtual void EnableCommand(i32 command, bool enabled) = 0;
    // The cards left in the stock, beside it, while the game's hint option is on.
    virtual void ShowStockHint(i32 size) = 0;
    virtual i32 GetCardBackView() = 0;
    virtual i32 GetCardFaceSet() = 0;
    // Null without a screen.
    virtual vekPlane* GetMainPlane() = 0;
    // The getting-started dialog, the first time a room's script asks (when the player's switch
    // for the game wants it).
    virtual void ShowGettingStartedOnce() {}
    // The win celebration; the caller is cued when it ends (without a screen, at once).
    virtual void PlayWinAnimation(vekScript* caller)
    {
        if (caller)
            caller->Wait(0);
    }
    // A long search on the table: the window's messages once (false when the player asked to
    // quit meanwhile), the changed parts of the picture or the whole of it shown, a pause, and
    // the quit asked again once the search is over. Without a screen, nothing.
    virtual bool PumpMessages() { return true; }
    virtual void PresentChanges() {}
    virtual void PresentAll() {}
    virtual void Pause(i32 milliseconds) { (void)milliseconds; }
    virtual void RequestQuit() {}
    // The shell's double-click detection: the arcade games take quick clicks as single presses.
    virtual void SetDoubleClicks(bool on);
    // A sound still playing is cut off.
    virtual void StopSound(i32 number) { (void)number; }
};

// The installed table, else one that does nothing.
SolTable& GetSolTable();
// Installs a table (nullptr takes it away); returns the one it replaces.
SolTable* SetSolTable(SolTable* table);

// The room script's states that the game and its parts name.
constexpr i32 SOL_SCRIPT_IDLE = 4;
constexpr i32 SOL_SCRIPT_AUTO_MOVE = 5;
constexpr i32 SOL_SCRIPT_CELEBRATE = 6;
constexpr i32 SOL_SCRIPT_END = 7;
constexpr i32 SOL_SOUND_DEAL = 4002;
constexpr i32 SOL_SOUND_FOUNDATION = 4017;
constexpr i32 SOL_COMMAND_SAVE = 100006;
constexpr i32 SOL_SOUND_CARD = 4020;
constexpr i32 SOL_COMMAND_UNDO = 100029;
