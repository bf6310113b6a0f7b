/*
 * Connects the room script to the shell's speech and celebration, so that the script goes on when
 * these end, and can stop all of it. The script is optional throughout, and so is the shell except
 * where a line is spoken.
 */
#include "card/RoomFlow.h"

#include "card/CardRoom.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekScript.h"

void SpeakRoomRemark(CardRoom& room, const SpeechRequest& request, int delayTicks)
{
    vekScript* script = room.GetScript();
    if (!script)
        return;
    // Set before the speech or wait begins, so the script holds 1 whichever of the two cues it.
    script->SetValue(1);
    SpeakScriptRemark(script, request, delayTicks);
}

void SpeakScriptRemark(vekScript* script, const SpeechRequest& request, int delayTicks)
{
    // A seat without a figure would never cue the script.
    if (!shell || request.seat < 0 || request.seat >= shell->GetNumSeats() || !shell->GetCharacter(request.seat)) {
        if (script)
            script->Wait(delayTicks);
        return;
    }
    shell->SpeakLine(&request, script, delayTicks, false);
}

void CelebrateOnRoomScript(CardRoom& room, int seat)
{
    vekScript* script = room.GetScript();
    if (script)
        script->SetValue(1);
    room.PlayWinAnimation(script, seat);
}

void StopRoomFlow(CardRoom& room)
{
    if (vekScript* script = room.GetScript()) {
        // The sub-script is dropped as well as the wait, so neither is left to carry the flow on.
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
}

bool WaitBehindModalDialog(vekScript& script)
{
    if (!shell || !shell->GetDialog())
        return false;
    script.Wait(1);
    return true;
}
