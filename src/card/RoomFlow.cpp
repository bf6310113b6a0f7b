#include "card/RoomFlow.h"

#include "card/CardRoom.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekScript.h"

void SpeakRoomRemark(CardRoom& room, const SpeechRequest& request, int delayTicks)
{
    vekScript* script = room.GetScript();
    if (!script || !shell)
        return;
    script->SetValue(1);
    // A seat without a figure would never cue the script.
    if (request.seat < 0 || request.seat >= shell->GetNumSeats() || !shell->GetCharacter(request.seat)) {
        script->Wait(delayTicks);
        return;
    }
    shell->SpeakLine(&request, script, delayTicks, false);
}

void StopRoomFlow(CardRoom& room)
{
    if (vekScript* script = room.GetScript()) {
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
}
