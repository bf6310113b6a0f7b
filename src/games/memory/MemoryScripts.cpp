/*
 * Plays the timed steps around a turn or a new grid as small state machines that the room script
 * runs as its sub-script. HandleState acts on the current state, stores the one to follow and
 * waits, and the next call picks up there. The last state gives control back through
 * HandRoomScriptOn, which either moves the room script to a given state or leaves its state alone.
 * The selected cards are reached through memoryGame, while the peek and the blackout own the
 * picture they show.
 */
#include "games/memory/MemoryScripts.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRoom.h"
#include "shell/Shell.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

namespace {

constexpr const char* kSource = "card\\Memscripts";
constexpr i32 kPeekPriority = 9000;
constexpr i32 kBlackoutPriority = 500;
constexpr i32 kPeekTicks = 180;
constexpr i32 kAfterPeekTicks = 20;
constexpr i32 kBlackoutStillTicks = 180;
constexpr i32 kBlackoutStep = 25;
constexpr i32 kBlackoutCelTicks = 7;
constexpr i32 kFlipBackTicks = 10;

i32 PlayDelay() { return GetTableContext().GetPlayDelay(0); }
bool AnimationsOn() { return shell && shell->AreAnimationsOn(); }
vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

// Steps the cels once to the last and ends there, cueing its caller.
class CycleToEnd : public vekCycleForward {
public:
    using vekCycleForward::vekCycleForward;
    // Calls vekCycle's version directly, passing over vekCycleForward's own, so the cycle finishes
    // at the last cel.
    void CycleDone() override { vekCycle::CycleDone(); }
};

// The room script goes on in that state, and lets go of (deletes) the script that asks.
void HandRoomScriptOn(vekScript* script, i32 state)
{
    auto* roomScript = dynamic_cast<vekScript*>(script->GetClient());
    if (!roomScript)
        return;
    // A negative state leaves the room script's state and wait as they are, which is what the peek
    // and the blackout ask for.
    if (state >= 0)
        roomScript->SetValueAndWait(state, 0);
    // The calling script is gone after this, so callers make it their last step and touch no
    // member afterwards.
    roomScript->SetSubScript(nullptr);
}

MemoryCard* Selected(int which) { return memoryGame ? memoryGame->GetSelected(which) : nullptr; }

}  // namespace

void NoMatchScript::HandleState()
{
    if (!memoryGame)
        return;
    switch (GetState()) {
    case 0:
        SetValue(1);
        memoryGame->ShowCurrentScore();
        // A play delay of 3 gives 3 * 10 + 60 = 90 ticks to look at the cards.
        Wait(PlayDelay() * 10 + 60);
        break;
    case 1:
        SetValue(2);
        for (int which = 0; which < 2; ++which)
            if (MemoryCard* card = Selected(which)) {
                if (AnimationsOn())
                    card->SetScript(new FrontToBackScript);
                else
                    card->ShowBack();
            }
        PlayTableSound(MEMORY_SOUND_TURN_BACK);
        Wait(AnimationsOn() ? kFlipBackTicks : 0);
        break;
    case 2:
        for (int which = 0; which < 2; ++which)
            if (MemoryCard* card = Selected(which))
                card->SetClickable(true);
        // Cleared after the loop above, which still finds its cards through the selection.
        memoryGame->ClearSelection();
        HandRoomScriptOn(this, MEMORY_ROOM_AFTER_MISS);
        break;
    default:
        Assert("0", kSource, __LINE__);
        break;
    }
}

void MatchScript::HandleState()
{
    if (!memoryGame)
        return;
    switch (GetState()) {
    case 0:
        SetValue(AnimationsOn() ? 1 : 2);
        memoryGame->ShowCurrentScore();
        Wait(PlayDelay() * 9 + 30);
        break;
    case 1: {
        // State 2 is assumed and put back to 1 while the fade has a level left. With a play delay
        // of 5 the step is 10, so 255 falls to 245 and on down to 5, and the pass after that goes
        // on to state 2. Without a first card the level counts as 0 and the fade ends at once.
        SetValue(2);
        MemoryCard* first = Selected(0);
        const i32 level = first ? first->GetLevel() : 0;
        const i32 step = 15 - PlayDelay();
        if (level - step > 0) {
            SetValue(1);
            for (int which = 0; which < 3; ++which)
                if (MemoryCard* card = Selected(which))
                    card->SetLevel(static_cast<u8>(level - step));
        }
        Wait(0);
        break;
    }
    case 2:
        for (int which = 0; which < 3; ++which)
            if (MemoryCard* card = Selected(which)) {
                // Hidden before the level goes back to full, so a faded card does not flash up
                // again.
                card->Hide();
                card->SetLevel(255);
            }
        memoryGame->RemoveSelection();
        memoryGame->ClearSelection();
        HandRoomScriptOn(this, MEMORY_ROOM_AFTER_MATCH);
        break;
    default:
        Assert("0", kSource, __LINE__);
        break;
    }
}

PeekScreenScript::PeekScreenScript() : m_picture(new vekView)
{
    m_picture->AssignPlane(MainPlane());
    m_picture->InitView(MEMORY_VIEW_PEEK, 0, 0, kPeekPriority, -1);
    m_picture->Hide();
}

PeekScreenScript::~PeekScreenScript() { delete m_picture; }

void PeekScreenScript::HandleState()
{
    MemoryPlayerStart* banner = memoryRoom ? memoryRoom->GetPlayerStart() : nullptr;
    switch (GetState()) {
    case 0:
        SetValue(1);
        m_picture->Show();
        if (banner && memoryGame)
            banner->Show(memoryGame->GetCurrentPlayer(), false, 0);
        Wait(kPeekTicks);
        break;
    case 1:
        SetValue(2);
        m_picture->Hide();
        if (banner)
            banner->Hide();
        Wait(kAfterPeekTicks);
        break;
    case 2:
        HandRoomScriptOn(this, -1);
        break;
    default:
        Assert("0", kSource, __LINE__);
        break;
    }
}

BlackOutScript::~BlackOutScript()
{
    // The picture is made in state 0, so a script dropped before its first step has nothing to
    // free.
    if (!m_picture)
        return;
    m_picture->SetCycle(nullptr);
    m_picture->Hide();
    delete m_picture;
}

void BlackOutScript::HandleState()
{
    MemoryPlayerStart* banner = memoryRoom ? memoryRoom->GetPlayerStart() : nullptr;
    switch (GetState()) {
    case 0:
        if (banner && memoryGame)
            banner->Show(memoryGame->GetCurrentPlayer(), true, 0);
        m_picture = new vekProp;
        m_picture->AssignPlane(MainPlane());
        m_picture->InitView(MEMORY_VIEW_BLACKOUT, 0, 0, kBlackoutPriority, -1);
        m_picture->Show();
        if (AnimationsOn()) {
            m_picture->SetLevel(0);
            SetValueAndWait(1, 0);
        } else {
            // No cycle is set on this path, so state 2 finds none and finishes as soon as the
            // still picture has had its 180 ticks.
            SetValueAndWait(2, kBlackoutStillTicks);
        }
        break;
    case 1: {
        SetValue(2);
        const i32 level = m_picture->GetLevel();
        // The level climbs 0, 25, 50 up to 250. The next step would be 275, too much for a u8, so
        // the cels start instead.
        if (level + kBlackoutStep <= 255) {
            m_picture->SetLevel(static_cast<u8>(level + kBlackoutStep));
            SetValue(1);
        } else {
            m_picture->SetCycle(new CycleToEnd(nullptr));
            m_picture->cycleSpeed = kBlackoutCelTicks;
        }
        Wait(0);
        break;
    }
    case 2:
        // The cycle was created with a null argument and does not cue this script, so state 2
        // comes back to itself until the cycle is gone.
        if (m_picture->GetCycle()) {
            SetValueAndWait(2, 0);
            break;
        }
        if (banner)
            banner->Hide();
        // The game timer is set running here, after the blackout has played out.
        if (memoryRoom)
            memoryRoom->GetTimer()->running = true;
        HandRoomScriptOn(this, -1);
        break;
    default:
        Assert("0", kSource, __LINE__);
        break;
    }
}
