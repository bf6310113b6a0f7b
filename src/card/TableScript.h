#pragma once
// What the animation scripts of a card table share: they run as the room script's sub-script,
// move the table's card displays at the player's play speed, and end by letting the game flow
// go on. The sounds every card table makes are numbered here.
#include "base/Types.h"
#include "veklib/vekScript.h"

constexpr i32 TABLE_SOUND_SHUFFLE = 4001;
constexpr i32 TABLE_SOUND_DEAL = 4002;
constexpr i32 TABLE_SOUND_SWEEP = 4016;
constexpr i32 TABLE_SOUND_PLAY = 4020;

// A wait that is no wait: the next state runs at once, within the current one.
constexpr i32 TABLE_AT_ONCE = -1;

// The player's pause for a kind of move (the shell's play delay; 0 without a shell).
i32 TablePlayDelay(i32 mode);
// A sound of the table; the client is cued when it ends, or at once when there is no shell.
void PlayTableSound(i32 number, vekScript* client = nullptr);

class CardDisplay;

class TableScript : public vekScript {
protected:
    // The card flies there at the speed, cueing the client when it arrives; at speed 0 it is put
    // there at once and cues nobody.
    static void MoveCard(CardDisplay* card, i32 x, i32 y, i32 speed, vekScript* client);
    // The script that runs this one: the room script.
    vekScript* GetRoomScript() const;
    // Goes to the state after the ticks, or at once (TABLE_AT_ONCE).
    void GoOn(i32 state, i32 ticks);
    // The flow goes on at once and the room script lets go of this script, which is deleted:
    // the caller's last act.
    void EndScript();
};
