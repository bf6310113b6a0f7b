/*
 * Carries out what the game flow asks of the table, either by starting a script on the room or by
 * calling the display directly. Display requests do nothing while there is no display, so the flow
 * need not test for one.
 */
#include "games/gofish/GoFishRoomHost.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "card/RoomFlow.h"
#include "games/gofish/GoFishDisplay.h"
#include "games/gofish/GoFishRoom.h"
#include "games/gofish/GoFishScripts.h"
#include "games/gofish/GoFishState.h"
#include "veklib/vekScript.h"

namespace {

constexpr const char* kSource = "card\\GoFishRoom";

// Gives nullptr for a missing display or a seat outside 0 to 3, which lets the callers fold both
// cases into one test.
GoFishPlayerDisplay* SeatDisplay(int seat)
{
    return goFishDisplay && seat >= 0 && seat < GOFISH_NUM_PLAYERS ? goFishDisplay->GetPlayer(seat) : nullptr;
}

} // namespace

void GoFishRoomHost::Refresh()
{
    if (goFishDisplay)
        goFishDisplay->Refresh();
}

void GoFishRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void GoFishRoomHost::RunDealScript() { m_room.RunScript(new GoFishDealScript); }

// Go Fish neither plays single cards nor sweeps them up, so a call to this or the next method is
// reported as an error.
void GoFishRoomHost::RunPlayCardScript(int, CardCode) { Assert("false", kSource, __LINE__); }

void GoFishRoomHost::RunSweepCardsScript(int) { Assert("false", kSource, __LINE__); }

void GoFishRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

void GoFishRoomHost::ShowStandings()
{
    if (goFishDisplay)
        goFishDisplay->ShowStandings();
}

void GoFishRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int GoFishRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void GoFishRoomHost::RunBookScript(const int indices[4]) { m_room.RunScript(new GoFishRemoveFourOfAKindScript(indices)); }

void GoFishRoomHost::RunAskScript() { m_room.RunScript(new GoFishAskForCardsScript); }

// Runs the same script as RunAskScript but moves it on to state 5 instead of letting it begin at
// its start.
void GoFishRoomHost::RunGoFishAnswer()
{
    auto* script = new GoFishAskForCardsScript;
    m_room.RunScript(script);
    // The script is touched only if the room really holds it as its current subscript; otherwise
    // the pointer is merely compared.
    if (m_room.GetScript() && m_room.GetScript()->GetSubScript() == script)
        script->ChangeState(5);
}

// A fish number out of range, or a missing display, starts no script at all.
void GoFishRoomHost::RunFishScript(int fish)
{
    if (goFishDisplay && fish >= 0 && fish < GOFISH_NUM_FISH)
        m_room.RunScript(new GoFishFishForCardsScript(goFishDisplay->GetFish(fish)));
}

void GoFishRoomHost::RunRefillScript() { m_room.RunScript(new GoFishRefillEmptyHandScript); }

void GoFishRoomHost::ResetTable()
{
    if (goFishDisplay)
        goFishDisplay->Reset();
}

void GoFishRoomHost::StartFish()
{
    if (goFishDisplay)
        goFishDisplay->StartFish();
}

void GoFishRoomHost::FlashBottle(int seat)
{
    if (GoFishPlayerDisplay* player = SeatDisplay(seat))
        player->GetBottle()->SetFlashing(true);
}

void GoFishRoomHost::HideTurnMarker(int seat)
{
    if (GoFishPlayerDisplay* player = SeatDisplay(seat))
        player->GetTurnMarker()->Hide();
}

void GoFishRoomHost::HideAllBalloons()
{
    if (goFishDisplay)
        goFishDisplay->HideAllBalloons();
}

// Without a display there is no pond to choose from, and the answer is fish 0.
int GoFishRoomHost::ChooseFish() { return goFishDisplay ? goFishAI->ChooseFish(goFishDisplay->GetPond()) : 0; }
