/*
 * Carries out what the game flow asks of its surroundings. Card movements become scripts run by
 * the room, table updates go to the display, and sounds, messages and debug lines go to the common
 * services. The flow can thus run without knowing the room or the display.
 */
#include "games/canasta/CanastaRoomHost.h"

#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "card/RoomFlow.h"
#include "games/canasta/CanastaDisplay.h"
#include "games/canasta/CanastaRoom.h"
#include "games/canasta/CanastaScripts.h"
#include "shell/Shell.h"

// Without a display the request is dropped; ShowStandings and EnableMeldDisplays do the same.
void CanastaRoomHost::Refresh()
{
    if (canastaDisplay)
        canastaDisplay->Refresh();
}

void CanastaRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

// Like the other Run methods, makes a new script for each call and hands it to the room, keeping
// no pointer to it here.
void CanastaRoomHost::RunDealScript() { m_room.RunScript(new CanastaDealScript); }

void CanastaRoomHost::RunPlayCardScript(int seat, CardCode card)
{
    m_room.RunScript(new CanastaPlayCardScript(seat, card, -1));
}

void CanastaRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

void CanastaRoomHost::ShowStandings()
{
    if (canastaDisplay)
        canastaDisplay->ShowStandings();
}

void CanastaRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int CanastaRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void CanastaRoomHost::RunTurnUpScript(CardCode card) { m_room.RunScript(new CanastaDealDiscardScript(card)); }

void CanastaRoomHost::RunDrawCardScript(int seat, CardCode card)
{
    m_room.RunScript(new CanastaDrawCardScript(seat, card));
}

// For a take that comes with a meld plan; RunTakePileScript is the counterpart that has only the
// seat and the top card.
void CanastaRoomHost::RunTakePileWithPlanScript(int seat, CardCode top, const CanastaMeldPlan& plan)
{
    m_room.RunScript(new CanastaPlayDiscardCardAndLegalizeScript(seat, top, plan));
}

void CanastaRoomHost::RunTakePileScript(int seat, CardCode top)
{
    m_room.RunScript(new CanastaPlayDiscardCardScript(seat, top));
}

void CanastaRoomHost::RunPickUpPileScript(int seat) { m_room.RunScript(new CanastaDrawDiscardPileScript(seat)); }

// The melds and the discard go into one script, so the flow makes a single request for both.
void CanastaRoomHost::RunPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard)
{
    m_room.RunScript(new CanastaPlaySequenceScript(seat, plan, discard));
}

void CanastaRoomHost::EnableMeldDisplays()
{
    if (canastaDisplay)
        canastaDisplay->EnableMeldDisplays();
}

void CanastaRoomHost::PlaySound(int sound) { PlayTableSound(sound); }

// Outside the special debug mode the line is dropped, so the flow may trace without asking first.
void CanastaRoomHost::Trace(const char* line)
{
    if (IsSpecialDebugModeActive())
        WriteDebugString(line);
}

// Counts as off while there is no shell.
bool CanastaRoomHost::IsSpeechOn() { return shell && shell->IsSpeechOn(true); }
