/*
 * Carries out the poker game's requests on the room's screen, passing most of them to the room,
 * its display or the shell's helpers. The main path is a dealt card: FlyCard starts its actor
 * moving, the motion cues the landing script, and OnFlightLanded cues the flow to take its next
 * step. Display and flow are fetched from the room on each call and tested for null, so a request
 * made while either is absent skips that part.
 */
#include "games/poker/table/PokerRoomHost.h"

#include "card/CardMotion.h"
#include "card/PresetKey.h"
#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "games/poker/model/PokerCard.h"
#include "games/poker/model/PokerDeck.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerRoom.h"
#include "games/poker/ai/PokerSeats.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "base/MessageBox.h"
#include "shell/Shell.h"
#include "veklib/vekView.h"

namespace {

// Cued by a landing card's motion: the flow goes on.
class PokerLandingScript : public vekScript {
public:
    // Holds a reference to the host that owns it, so it must not outlive that host.
    explicit PokerLandingScript(PokerRoomHost& host) : m_host(host) {}
    // Both ways of waking this script count as a landing, and the number passed to Wait is
    // ignored.
    void Wait(i32) override { m_host.OnFlightLanded(); }
    void HandleState() override { m_host.OnFlightLanded(); }

private:
    PokerRoomHost& m_host;
};

} // namespace

PokerRoomHost::PokerRoomHost(PokerRoom& room) : m_room(room), m_landing(std::make_unique<PokerLandingScript>(*this)) {}

// Defined here because destroying m_landing needs the full vekScript type, which the header only
// declares.
PokerRoomHost::~PokerRoomHost() = default;

void PokerRoomHost::Refresh() { m_room.RefreshDisplay(); }

void PokerRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

void PokerRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int PokerRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void PokerRoomHost::GetSeatAnchor(int seat, i32* x, i32* y)
{
    *x = GetPokerSeatAnchorX(seat);
    *y = GetPokerSeatAnchorY(seat);
}

void PokerRoomHost::FlyCard(const PokerCardFlight& flight)
{
    // Counted before the early return, so a card placed at once is in this total though it never
    // enters m_flights.
    ++m_flown;
    PokerTableDisplay* display = m_room.GetDisplay();
    PokerCardActor* actor = display && flight.card ? display->CardActor(flight.card) : nullptr;
    // The row gives the card its face and its priority; the flight only carries it there.
    if (display)
        display->RefreshSeat(flight.seat);
    // With no actor or no speed there is no motion to report a landing, so the flow is cued here;
    // otherwise it would go on waiting.
    if (!actor || flight.speed <= 0) {
        // At the fastest play speed the card lies at its place at once.
        CueDealScript();
        return;
    }
    actor->SetFaceDown(!flight.faceUp);
    actor->SetPosition(flight.fromX, flight.fromY);
    actor->Show();
    actor->moveSpeed = flight.speed;
    auto* motion = new CardMotion(m_landing.get());
    motion->SetGoal(flight.toX, flight.toY);
    // Raised before the motion is attached, so a landing always finds its flight already counted.
    ++m_flights;
    actor->SetMotion(motion);
}

void PokerRoomHost::OnFlightLanded()
{
    // The test keeps the count from going below zero when a landing comes after StopAll has
    // cleared it.
    if (m_flights > 0)
        --m_flights;
    CueDealScript();
}

void PokerRoomHost::CueDealScript()
{
    if (PokerFlow* flow = m_room.GetFlow())
        flow->Cue();
}

bool PokerRoomHost::CueHandFlowScript()
{
    vekScript* script = m_room.GetScript();
    PokerFlow* flow = m_room.GetFlow();
    // The flow is cued only while the room's script is running a sub-script; false tells the
    // caller that nothing was woken.
    if (!script || !script->GetSubScript() || !flow)
        return false;
    flow->Cue();
    return true;
}

void PokerRoomHost::SetRoomScriptValue(int value)
{
    if (vekScript* script = m_room.GetScript())
        script->SetValue(value);
}

void PokerRoomHost::RefreshSeat(int seat)
{
    if (PokerTableDisplay* display = m_room.GetDisplay())
        display->RefreshSeat(seat);
}

void PokerRoomHost::RefreshPot()
{
    if (PokerTableDisplay* display = m_room.GetDisplay())
        display->RefreshPot();
}

void PokerRoomHost::PlaySound(i32 sound) { PlayTableSound(sound); }

void PokerRoomHost::GetPictureSize(i32 view, i32* width, i32* height)
{
    *width = 0;
    *height = 0;
    if (!view)
        return;
    // A temporary view, never shown, loads the picture just to measure it; view 0 leaves both
    // sizes at zero.
    vekView probe;
    probe.SetView(view);
    probe.InitAt(0, 0, 0, 0);
    *width = probe.GetWidth();
    *height = probe.GetHeight();
}

void PokerRoomHost::ShowDealerMarker(int seat) { m_room.ShowSeatMarker(seat); }

void PokerRoomHost::HideDealerMarker() { m_room.HideSeatMarker(); }

void PokerRoomHost::OpenAnteDialog()
{
    m_room.PrepareDialog(POKER_DIALOG_ANTE);
    bAntePending = true;
}

void PokerRoomHost::CloseDialogs() { m_room.CloseDialogs(); }

void PokerRoomHost::StopAll()
{
    StopRoomFlow(m_room);
    // Every card comes to rest where the model has it.
    if (PokerTableDisplay* display = m_room.GetDisplay())
        display->StopCards();
    m_flights = 0;
}

void PokerRoomHost::SpeakTalk(const SpeechRequest& request, vekScript* caller)
{
    SpeakScriptRemark(caller, request, 0);
}

vekScript* PokerRoomHost::GetRoomScript() { return m_room.GetScript(); }

std::string PokerRoomHost::ReadDebugKey(const char* key) { return ReadPresetKey(key); }
