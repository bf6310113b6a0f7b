/*
 * Carries the requests of the game flow to the room, the shell and the table display. Animations
 * start as scripts on the room, and HeartsRoomScript takes the next step of the flow when it is
 * handled in state 1. Requests for the display are dropped if there is none.
 */
#include "games/hearts/HeartsRoomHost.h"

#include "card/RoomFlow.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsScripts.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"
#include "veklib/ShellLink.h"

namespace {

constexpr const char* SRC = "card\\heartsroomhost";

}  // namespace

void HeartsRoomScript::HandleState()
{
    // In any other state the assertion reports it and the flow takes no step.
    if (!VEK_ASSERT(GetState() == 1, SRC))
        return;
    if (heartsGame)
        heartsGame->NextAction();
}

void HeartsRoomHost::Refresh()
{
    if (heartsDisplay)
        heartsDisplay->Refresh();
}

void HeartsRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void HeartsRoomHost::RunDealScript() { m_room.RunScript(new HeartsDealScript); }

void HeartsRoomHost::RunPlayCardScript(int seat, CardCode card)
{
    m_room.RunScript(new HeartsPlayCardScript(seat, card));
}

void HeartsRoomHost::RunSweepCardsScript(int winner) { m_room.RunScript(new HeartsSweepCardsScript(winner)); }

void HeartsRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    // Nobody can speak without a shell, but the flow must still go on, so only the delay is kept.
    if (!shell) {
        Resume(delayTicks);
        return;
    }
    vekScript* script = m_room.GetScript();
    // Set before the script is handed to the speech, so that it wakes in state 1 and runs the next
    // step.
    script->SetValue(1);
    shell->SpeakLine(&request, script, delayTicks, true);
}

void HeartsRoomHost::ShowStandings()
{
    if (heartsDisplay)
        heartsDisplay->ShowStandings();
}

void HeartsRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int HeartsRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    // The leading :: picks the free function; the plain name would find this member, which takes
    // no window.
    return ::DoMessageBox(nullptr, text, caption, flags);
}

bool HeartsRoomHost::IsReplaying() { return m_room.IsReplaying(); }

void HeartsRoomHost::SetReplaying(bool replaying) { m_room.SetReplaying(replaying); }

void HeartsRoomHost::ShowPassPrompt()
{
    if (heartsDisplay)
        heartsDisplay->ShowPassPrompt();
}

void HeartsRoomHost::RunPassScript() { m_room.RunScript(new HeartsPassScript); }
