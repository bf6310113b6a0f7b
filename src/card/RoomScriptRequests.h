#pragma once
// What a game's on-screen host asks of the room script when the flow waits on the shell: a remark
// spoken, or the win celebration, after which the room script goes on with the flow's next step.
#include "base/Types.h"

class CardRoom;
struct SpeechRequest;

// The seat's character speaks; the flow goes on the delay after the remark (after the delay
// alone when the seat has no figure, which would never cue the script).
void SpeakOnRoomScript(CardRoom& room, const SpeechRequest& request, i32 delayTicks);
// The shell's celebration for the seat; the flow goes on when it ends.
void CelebrateOnRoomScript(CardRoom& room, i32 seat);
