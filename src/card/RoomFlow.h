#pragma once
// What an on-screen host does alike at every card table: a remark spoken with the room script
// cued the delay after it ends (at once when the seat has no figure to speak), and the table
// stopped where it stands (the animation dropped, the flow's wait cancelled, speech silenced).
struct SpeechRequest;
class CardRoom;

void SpeakRoomRemark(CardRoom& room, const SpeechRequest& request, int delayTicks);
void StopRoomFlow(CardRoom& room);
