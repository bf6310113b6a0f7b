#pragma once
// What an on-screen host does alike at every card table: a remark spoken with the room script
// cued the delay after it ends (after the delay alone when the seat has no figure to speak), the
// win celebration with the room script going on when it ends, and the table stopped where it
// stands (the animation dropped, the flow's wait cancelled, speech silenced).
struct SpeechRequest;
class CardRoom;

void SpeakRoomRemark(CardRoom& room, const SpeechRequest& request, int delayTicks);
void CelebrateOnRoomScript(CardRoom& room, int seat);
void StopRoomFlow(CardRoom& room);
