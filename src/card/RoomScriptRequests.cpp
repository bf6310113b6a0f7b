/*
 * Sets the room script's value to 1 and hands the script to the shell's speech or the room's win
 * animation to be cued.
 */
#include "card/RoomScriptRequests.h"

#include "card/CardRoom.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekScript.h"

void SpeakOnRoomScript(CardRoom& room, const SpeechRequest& request, i32 delayTicks)
{
    vekScript* script = room.GetScript();
    if (!script)
        return;
    script->SetValue(1);
    // The order matters: GetCharacter is asked only once there is a shell and the seat is in
    // range.
    if (!shell || request.seat < 0 || request.seat >= shell->GetNumSeats() || !shell->GetCharacter(request.seat)) {
        script->Wait(delayTicks);
        return;
    }
    shell->SpeakLine(&request, script, delayTicks, false);
}

void CelebrateOnRoomScript(CardRoom& room, i32 seat)
{
    vekScript* script = room.GetScript();
    if (script)
        script->SetValue(1);
    room.PlayWinAnimation(script, seat);
}
