/*
 * Carries out the game's requests on the room script, the display, the shell and the message
 * boxes. A step of the game names the next state here, the script enters it through ChangeState,
 * and that runs the next step on the game. Waits and card landings go to the deal script while it
 * is attached, but state changes go to the room script. Questions to the human and the standings
 * stay open as flags until they are answered or the table is stopped. Requests that need an absent
 * script or display are dropped.
 */
#include "games/pinochle/PinochleRoomHost.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "games/pinochle/PinochleDealScript.h"
#include "games/pinochle/PinochleDisplay.h"
#include "games/pinochle/PinochleFigures.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleRoom.h"
#include "games/pinochle/PinochleScriptStates.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"

// The base class takes the state first, because the step run afterwards may itself set the next
// state or a wait on this same script.
void RoomPinochleScript::ChangeState(i32 state)
{
    vekScript::ChangeState(state);
    if (pinochleGame)
        RunPinochleState(*pinochleGame, state);
}

vekScript* PinochleRoomHost::Current() const
{
    vekScript* script = m_room.GetScript();
    return script && script->GetSubScript() ? script->GetSubScript() : script;
}

// Goes to the room script even while the deal runs below it, since the numbered steps belong to
// the room script; Wait differs and goes to Current().
void PinochleRoomHost::SetNextState(int state)
{
    if (vekScript* script = m_room.GetScript())
        script->SetValue(state);
}

void PinochleRoomHost::Wait(int ticks)
{
    if (vekScript* script = Current())
        script->Wait(ticks);
}

void PinochleRoomHost::CancelWait()
{
    // Cancels on the room script, not on Current(), so a wait set on the deal script is not
    // addressed here.
    if (vekScript* script = m_room.GetScript())
        script->CancelWait();
}

void PinochleRoomHost::PlaySound(int sound) { PlayTableSound(sound); }

void PinochleRoomHost::PlaySoundAndWait(int sound) { PlayTableSound(sound, m_room.GetScript()); }

void PinochleRoomHost::SetPlaqueText(int seat, const char* text)
{
    // Two-hand leaves the other seats empty: they have no plate.
    if (shell && seat >= 0 && seat < shell->GetNumSeats() && HasCharacter(seat))
        if (Player* player = shell->GetPlayer(seat))
            player->SetPlaqueText(text);
}

int PinochleRoomHost::DoMessageBox(int text, int caption, u32 flags)
{
    return ShowMessageBox(GetText(text), GetText(caption), flags);
}

int PinochleRoomHost::DoMessageText(const char* text, int caption, u32 flags)
{
    return ShowMessageBox(text, GetText(caption), flags);
}

void PinochleRoomHost::MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript)
{
    // The script to wake is picked when the flight starts: the deal script if it is attached at
    // that moment, else the room's. Without wakeScript the landing wakes nobody.
    if (pinochleDisplay)
        pinochleDisplay->Fly(card, x, y, wakeScript ? Current() : nullptr);
}

bool PinochleRoomHost::IsCardMoving(const PinochleCard& card)
{
    return pinochleDisplay && pinochleDisplay->IsFlying(card);
}

void PinochleRoomHost::EnableSaveCommand(bool on) { m_room.EnableSaveCommand(on); }

bool PinochleRoomHost::ShowAllHands() { return GetShowAllHands(); }

bool PinochleRoomHost::HasCharacter(int seat) { return PinochleFigures::HasCharacter(seat); }

void PinochleRoomHost::PlaceCharacter(int seat, i32 x, i32 y) { PinochleFigures::PlaceCharacter(seat, x, y); }

void PinochleRoomHost::ShowCharacter(int seat, bool shown) { PinochleFigures::ShowCharacter(seat, shown); }

bool PinochleRoomHost::GetPlaquePoint(int seat, i32* x, i32* y) { return PinochleFigures::GetPlaquePoint(seat, x, y); }

void PinochleRoomHost::RedrawWindow()
{
    if (pinochleDisplay)
        pinochleDisplay->Redraw();
}

void PinochleRoomHost::ForgetCards()
{
    if (pinochleDisplay) {
        // Flights were started on card references, so they have to end before the display lets go
        // of the cards.
        pinochleDisplay->StopFlights();
        pinochleDisplay->ForgetCards();
    }
}

// With cue set, the room script is handed to the shell along with the line, so that the hand goes
// on after the remark; without it the remark is spoken alongside the play.
void PinochleRoomHost::SpeakRemark(const SpeechRequest& request, bool cue)
{
    vekScript* script = cue ? m_room.GetScript() : nullptr;
    // A seat without a figure would never cue the script.
    if (!shell || request.seat < 0 || request.seat >= shell->GetNumSeats() || !shell->GetCharacter(request.seat)) {
        // Nothing will be spoken, so a zero wait takes the place of the cue and the script does
        // not hang.
        if (script)
            script->Wait(0);
        return;
    }
    shell->SpeakLine(&request, script, 0, false);
}

void PinochleRoomHost::RunDealAnimation()
{
    // From here on Current() returns the deal script, so waits and landing cards drive the deal
    // until it is detached.
    if (vekScript* script = m_room.GetScript())
        script->SetSubScript(new PinochleDealScript);
}

bool PinochleRoomHost::IsAnimating() { return m_room.IsScriptBusy(); }

void PinochleRoomHost::AskHuman(PinochleAsk what, int seat)
{
    (void)seat;
    // The question is recorded before the table is told, so code reached from Ask already sees it
    // as open. It stays open until QuestionAnswered or StopTable.
    m_question = what;
    m_asking = true;
    if (PinochleHumanTable* human = pinochleDisplay ? pinochleDisplay->Human() : nullptr)
        human->Ask(what);
}

void PinochleRoomHost::ShowStandings()
{
    m_room.RefreshDisplay();
    // Set before the callback is handed over, because CloseStandings ignores an OK while this flag
    // is off.
    m_standings = true;
    if (PinochleHumanTable* human = pinochleDisplay ? pinochleDisplay->Human() : nullptr)
        human->ShowStandings([this] { CloseStandings(); });
}

void PinochleRoomHost::CloseStandings()
{
    if (!m_standings || !pinochleGame)
        return;
    // Cleared before the game moves on: a second OK then does nothing, and standings opened again
    // by the step keep their own flag.
    m_standings = false;
    pinochleGame->StandingsStep(3);
}

void PinochleRoomHost::PlayWinAnimation() { m_room.PlayWinAnimation(m_room.GetScript(), 0); }

// Flights and script flow stop first, then the open question and standings are forgotten, so a
// late OK from the standings finds the flag off and cannot move the game. Restoring a save relies
// on this.
void PinochleRoomHost::StopTable()
{
    if (pinochleDisplay)
        pinochleDisplay->StopFlights();
    StopRoomFlow(m_room);
    m_asking = false;
    m_standings = false;
}
