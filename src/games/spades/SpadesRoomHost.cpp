/*
 * Carries the game flow's requests out to the room, the table display and the shell. Animations
 * are handed to the room as new script objects, and no pointer to them is kept here. Requests to
 * the display are dropped when there is none, so the flow can make them without asking first.
 */
#include "games/spades/SpadesRoomHost.h"

#include "card/RoomFlow.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesScripts.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/MessageBox.h"
#include "veklib/vekScript.h"

void SpadesRoomHost::Refresh()
{
    if (spadesDisplay)
        spadesDisplay->Refresh();
}

void SpadesRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void SpadesRoomHost::RunDealScript() { m_room.RunScript(new SpadesDealScript); }

void SpadesRoomHost::RunPlayCardScript(int seat, CardCode card)
{
    m_room.RunScript(new SpadesPlayCardScript(seat, card));
}

void SpadesRoomHost::RunSweepCardsScript(int winner) { m_room.RunScript(new SpadesSweepCardsScript(winner)); }

void SpadesRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

// The seat goes no further than this method: the display's own call takes none.
void SpadesRoomHost::ShowBidPanel(int seat)
{
    (void)seat;
    if (spadesDisplay)
        spadesDisplay->ShowBidPanel();
}

void SpadesRoomHost::HideBidPanel()
{
    if (spadesDisplay)
        spadesDisplay->HideBidPanel();
}

void SpadesRoomHost::ShowStandings()
{
    if (spadesDisplay)
        spadesDisplay->ShowStandings();
}

void SpadesRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int SpadesRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

bool SpadesRoomHost::IsReplaying() { return m_room.IsReplaying(); }

void SpadesRoomHost::SetReplaying(bool on) { m_room.SetReplaying(on); }
