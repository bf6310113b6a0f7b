#pragma once
// What an on-screen host does alike at every card table: a remark spoken with the room script
// cued the delay after it ends (after the delay alone when the seat has no figure to speak), the
// win celebration with the room script going on when it ends, and the table stopped where it
// stands (the animation dropped, the flow's wait cancelled, speech silenced). A modal dialog
// stops the table: a cue reaching the room script behind it waits for it to close.
struct SpeechRequest;
class CardRoom;
class vekScript;

void SpeakRoomRemark(CardRoom& room, const SpeechRequest& request, int delayTicks);
// The same for any script waiting on the remark (none: nobody is cued); a seat the shell does not
// know or without a figure cues it after the delay alone.
void SpeakScriptRemark(vekScript* script, const SpeechRequest& request, int delayTicks);
void CelebrateOnRoomScript(CardRoom& room, int seat);
void StopRoomFlow(CardRoom& room);
// True when a modal dialog is up (statistics, options, a message): a remark or a sound ending
// behind it would play on, so the script waits for the room's next tick, which comes once the
// dialog is closed. The room script's state handler asks first.
bool WaitBehindModalDialog(vekScript& script);
