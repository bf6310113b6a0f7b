/*
 * Turns the flow's requests into calls on the room, the shell and the display. Deals and flights
 * are handed to the room as new scripts, while changes to the buttons, melds and table go straight
 * to the display and are skipped when there is none.
 */
#include "games/gin/GinRoomHost.h"

#include "base/MessageBox.h"
#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "games/gin/GinDisplay.h"
#include "games/gin/GinRoom.h"
#include "games/gin/GinScripts.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekScript.h"

void GinRoomHost::Refresh()
{
    if (ginDisplay)
        ginDisplay->Refresh();
}

void GinRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void GinRoomHost::RunDealScript() { m_room.RunScript(new GinDealScript); }

void GinRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    // A negative delay bypasses the room's remark helper and speaks through the shell, provided
    // that the seat exists and has a character.
    if (delayTicks >= 0)
        SpeakRoomRemark(m_room, request, delayTicks);
    else if (shell && request.seat >= 0 && request.seat < shell->GetNumSeats() && shell->GetCharacter(request.seat))
        shell->SpeakLine(&request, nullptr, 0, false);
}

void GinRoomHost::ShowStandings()
{
    if (ginDisplay)
        ginDisplay->ShowScoreSheet();
}

void GinRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int GinRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void GinRoomHost::WaitForSound(int sound)
{
    vekScript* script = m_room.GetScript();
    if (!script)
        return;
    // Set before the script is handed to the sound call, so the value is in place however soon the
    // sound ends.
    script->SetValue(1);
    PlayTableSound(sound, script);
}

// Seat 0's cards fly face up, the computer's face down.
void GinRoomHost::FlyToHand(int seat, GinCard* card) { m_room.RunScript(new GinFlyScript(card, seat, seat == 0)); }

// Seat -1 stands for the discard pile.
void GinRoomHost::FlyToPile(GinCard* card, bool faceUp) { m_room.RunScript(new GinFlyScript(card, -1, faceUp)); }

void GinRoomHost::EnableKnock(bool on)
{
    if (ginDisplay)
        ginDisplay->EnableKnock(on);
}

void GinRoomHost::EnablePass(bool on)
{
    if (ginDisplay)
        ginDisplay->EnablePass(on);
}

void GinRoomHost::EnableSave(bool on) { m_room.EnableSaveCommand(on); }

void GinRoomHost::ShowMelds()
{
    if (!ginDisplay)
        return;
    ginDisplay->SetMeldsShown(true);
    ginDisplay->Refresh();
}

void GinRoomHost::HideTable()
{
    if (!ginDisplay)
        return;
    ginDisplay->SetTableShown(false);
    ginDisplay->SetMeldsShown(false);
    // Cleared with the rest, so no face-down discard carries over to the next time the table is
    // shown.
    ginDisplay->SetFaceDownDiscard(nullptr);
    ginDisplay->Refresh();
}

void GinRoomHost::TurnUpCardFaceUp()
{
    if (!ginDisplay)
        return;
    ginDisplay->SetFaceDownDiscard(nullptr);
    ginDisplay->Refresh();
}

void GinRoomHost::PlaySound(int sound) { PlayTableSound(sound); }
