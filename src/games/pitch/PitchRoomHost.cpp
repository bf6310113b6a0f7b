/*
 * Carries out the flow's requests on the room, the shell and the display. The room script calls
 * NextAction, and the flow answers through this host by starting a sub-script, asking for a wait,
 * speaking or showing a panel. Display calls are skipped while there is no display.
 */
#include "games/pitch/PitchRoomHost.h"

#include "card/RoomFlow.h"
#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchScripts.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "base/Assert.h"

void PitchRoomScript::HandleState()
{
    // Only state 1 takes a step; any other state fails the assertion and leaves the flow alone.
    if (!VEK_ASSERT(GetState() == 1, "card\\pitchroom"))
        return;
    if (pitchGame)
        pitchGame->NextAction();
}

void PitchRoomHost::Refresh()
{
    if (pitchDisplay)
        pitchDisplay->Refresh();
}

void PitchRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void PitchRoomHost::RunDealScript() { m_room.RunScript(new PitchDealScript); }

void PitchRoomHost::RunPlayCardScript(int seat, CardCode card)
{
    m_room.RunScript(new PitchPlayCardScript(seat, card));
}

void PitchRoomHost::RunSweepCardsScript(int winner) { m_room.RunScript(new PitchSweepCardsScript(winner)); }

void PitchRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    // A remark needs both the running room script and the shell; lacking either, it is dropped.
    // The script's value is set before the script is handed to the shell with the line.
    vekScript* script = m_room.GetScript();
    if (!script || !shell)
        return;
    script->SetValue(1);
    shell->SpeakLine(&request, script, delayTicks, true);
}

void PitchRoomHost::ShowBidPanel(int)
{
    if (pitchDisplay)
        pitchDisplay->ShowBidDialog();
}

void PitchRoomHost::HideBidPanel()
{
    if (pitchDisplay)
        pitchDisplay->HideBidDialog();
}

void PitchRoomHost::ShowStandings()
{
    if (pitchDisplay)
        pitchDisplay->ShowStandings();
}

void PitchRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int PitchRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

bool PitchRoomHost::IsReplaying() { return m_room.IsReplaying(); }

void PitchRoomHost::SetReplaying(bool replaying) { m_room.SetReplaying(replaying); }

// The leading :: selects the global function; without it this method would call itself without
// end.
bool PitchRoomHost::IsSpecialDebugModeActive() { return ::IsSpecialDebugModeActive(); }
