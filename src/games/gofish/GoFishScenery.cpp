/*
 * Animates the underwater table in timed steps and turns mouse presses on it into moves.
 * GoFishFishScript drives each fish through ChangeState, whose states start a fish, glide, turn
 * and stroke, each step scheduling the next. Fish, bottles and crab read the stage from the shared
 * goFishState, and goFishGame receives the catch or the go-fish answer. The move script that
 * catches a fish clears its active and on-screen flags, then sends its script state 1 for a new
 * one.
 */
#include "games/gofish/GoFishScenery.h"

#include "base/RandomNumbers.h"
#include "card/CardRoom.h"
#include "card/TableContext.h"
#include "games/gofish/GoFishDisplay.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishScripts.h"
#include "games/gofish/GoFishState.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"

// Rows are indexed by kind, and each view is GOFISH_VIEW_FISH plus that index, so ViewIn(view, 3,
// 5) picks kinds 3 to 5. The last number, the speed, must agree with the three kind lists below.
const GoFishFishKind kGoFishFishKinds[GOFISH_FISH_KINDS] = {
    {GOFISH_VIEW_FISH + 0, 0, 3, 4, 6, 6, 9, 10, 0, 8},   {GOFISH_VIEW_FISH + 1, 0, 3, 4, 6, 6, 9, 10, 0, 7},
    {GOFISH_VIEW_FISH + 2, 0, 3, 4, 6, 6, 9, 10, 0, 7},   {GOFISH_VIEW_FISH + 3, 0, 3, 4, 6, 6, 9, 10, 0, 4},
    {GOFISH_VIEW_FISH + 4, 0, 3, 4, 6, 6, 9, 10, 0, 3},   {GOFISH_VIEW_FISH + 5, 0, 3, 4, 6, 6, 9, 10, 0, 3},
    {GOFISH_VIEW_FISH + 6, 0, 3, 4, 6, 6, 9, 10, 0, 9},   {GOFISH_VIEW_FISH + 7, 0, 3, 4, 6, 6, 9, 10, 0, 10},
    {GOFISH_VIEW_FISH + 8, 0, 3, 4, 6, 6, 9, 10, 0, 10},  {GOFISH_VIEW_FISH + 9, 0, 4, 5, 7, 7, 11, 12, 0, 9},
    {GOFISH_VIEW_FISH + 10, 0, 3, 4, 6, 6, 9, 10, 0, 9},  {GOFISH_VIEW_FISH + 11, 0, 3, 4, 6, 6, 9, 10, 0, 10},
    {GOFISH_VIEW_FISH + 12, 0, 3, 4, 6, 6, 9, 10, 0, 10}, {GOFISH_VIEW_FISH + 13, 0, 3, 4, 6, 6, 9, 10, 0, 1},
    {GOFISH_VIEW_FISH + 14, 0, 3, 4, 6, 6, 9, 10, 0, 1},  {GOFISH_VIEW_FISH + 15, 0, 3, 4, 6, 6, 9, 10, 0, 2},
    {GOFISH_VIEW_FISH + 16, 0, 3, 4, 6, 6, 9, 10, 0, 5},
};

namespace {

// Each list holds the kinds that SpeedClass puts in one class: speeds 1 to 4 here, 5 to 8 in the
// medium list, 9 and 10 in the slow one. NewFish counts by speed but picks by list, so a speed
// changed past a limit means moving the kind.
constexpr int kFastKinds[] = {3, 4, 5, 13, 14, 15};
constexpr int kMediumKinds[] = {0, 1, 2, 16};
constexpr int kSlowKinds[] = {6, 7, 8, 9, 10, 11, 12};
constexpr int kRaisedCrabRise = 42;
constexpr int kRaisedCrabLoopStart = 12;
constexpr int kQuietCharacter = 21;

bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }
bool IsBusy() { return !goFishGame || goFishGame->IsBusy(); }
// Without a state the stage reads as dealing, which ends the test in HumanFishes before it follows
// the null pointer.
i32 Stage() { return goFishState ? goFishState->GetGoFishGameStage() : GOFISH_GS_DEALING; }
bool StockHasCards() { return goFishState && goFishState->StockHasCards(); }
// The human must pick a fish.
bool HumanFishes() { return Stage() == GOFISH_GS_GO_FISH && goFishState->IsCurrentPlayerHuman(); }
bool ViewIn(int view, int first, int last) { return view >= GOFISH_VIEW_FISH + first && view <= GOFISH_VIEW_FISH + last; }

bool IsButtonDown(const vekEvent* event)
{
    return event->type == kEventButtonDown && (event->modifiers & (kModLeftButton | kModRightButton));
}

template <size_t N>
int PickKind(const int (&kinds)[N])
{
    return kinds[RandomBelow(static_cast<int>(N))];
}

int SpeedClass(int speed) { return speed < 5 ? 0 : speed <= 8 ? 1 : 2; }

} // namespace

// The fish.

void GoFishFishScript::NewFish()
{
    // Nothing is scheduled on this way out, so the swim stops until state 1 is sent again.
    if (!StockHasCards())
        return;  // the fish stays away
    int inClass[3] = {};
    for (int i = 0; i < GOFISH_NUM_FISH; ++i) {
        const GoFishFish* other = goFishDisplay ? goFishDisplay->GetFish(i) : nullptr;
        if (other && other->IsOnScreen())
            ++inClass[SpeedClass(other->GetFishScript()->GetKind().speed)];
    }
    const int fast = inClass[0], medium = inClass[1], slow = inClass[2];
    int kind;
    // The new fish comes from the class with strictly the fewest on screen. With 2 fast, 2 medium
    // and 0 slow it is a slow kind; with 2, 1 and 1 the lowest count is tied, so any of the 17
    // kinds may come.
    if (slow < medium && slow < fast) {
        kind = PickKind(kSlowKinds);
    } else if (medium < slow && medium < fast) {
        kind = PickKind(kMediumKinds);
    } else if (fast < slow && fast < medium) {
        kind = PickKind(kFastKinds);
    } else {
        kind = RandomBelow(GOFISH_FISH_KINDS);
    }
    m_kind = kGoFishFishKinds[kind];
    m_direction = RandomBelow(2) == 1 ? 1 : -1;
    const int cel = m_direction > 0 ? m_kind.rightStartCel : m_kind.leftStartCel;
    m_fish->SetPosition(m_direction > 0 ? 25 : 600, m_fish->GetY());
    m_stepCounter = 0;
    m_fish->SetView(m_kind.view);
    m_fish->SetCel(cel);
    Schedule(4, m_kind.speed);
    m_fish->SetOnScreen(true);
    m_fish->SetLeaving(false);
    m_nearMouse = false;
    m_fish->SetActive(true);
    m_fish->SetLevel(255);
    m_fish->Show();
}

void GoFishFishScript::ChangeState(i32 state)
{
    // While inactive the fish asks for the same state again every 30 ticks, so the swim goes on
    // where it stopped once it is active.
    if (!m_fish->IsActive()) {
        Schedule(state, 30);
        return;
    }
    int wait = 10, dx = 2, rate = 1;
    if (m_fish->IsOnScreen()) {
        const int x = m_fish->GetX(), y = m_fish->GetY();
        if (HumanFishes()) {
            const int hw = m_fish->GetWidth() / 2, hh = m_fish->GetHeight() / 2;
            // Taken as near until the last test finds the pointer more than 100 pixels away on
            // either axis. In between, a fish already turning or heading away keeps hurrying
            // without a new turn.
            m_nearMouse = true;
            vekPlane* plane = VEKshell ? VEKshell->pMainPlane : nullptr;
            const int mx = plane ? plane->GetMouseX() : -1000, my = plane ? plane->GetMouseY() : -1000;
            // Only a pointer ahead of the fish turns it, less than 75 pixels past its middle. A
            // fish already in state 3 is left alone, or its turn would start over at each step.
            if (m_direction > 0 && state != 3 && x + hw < mx && mx < x + hw + 75 && y + hh - 100 <= my &&
                my <= y + hh + 100) {
                state = 3;
                m_fish->SetCel(m_kind.rightTurnCel - 1);
            } else if (m_direction < 0 && state != 3 && mx < x + hw && x < mx + 75 && y + hh - 100 <= my &&
                       my <= y + 100) {
                state = 3;
                // One cel short, because Turn adds one before it draws: for kind 0 this sets 3 and
                // Turn shows 4.
                m_fish->SetCel(m_kind.leftTurnCel - 1);
            } else if (mx < x - 100 || mx > x + 100 || my > y + 100 || my < y - 100) {
                m_nearMouse = false;
            }
        }
        // An empty stock hurries the fish just as the pointer does.
        if (!m_nearMouse && StockHasCards()) {
            wait = m_kind.speed;
            dx = 2;
            // In a turn or stroke a fast fish changes its picture less often than it steps: at
            // speed 1 and rate 4 a cel lasts 4 ticks, at speed 3 and rate 2 it lasts 6.
            rate = m_kind.speed <= 2 ? 4 : m_kind.speed <= 6 ? 2 : 1;
        } else {
            wait = m_kind.speed / 2;
            dx = 5;
            if (ViewIn(m_kind.view, 13, 15))
                dx = 6 + (m_kind.view - GOFISH_VIEW_FISH - 13);
            rate = 1;
        }
    }
    switch (state) {
    case 1: NewFish(); break;
    case 2: Glide(wait, dx); break;
    case 3: Turn(m_fish->GetCel(), wait, rate); break;
    case 4: Stroke(m_fish->GetCel(), wait, dx, rate); break;
    default: break;  // idle until sent a state
    }
}

void GoFishFishScript::Glide(int wait, int dx)
{
    ++m_stepCounter;
    int cel = m_fish->GetCel();
    if (ViewIn(m_kind.view, 10, 12))
        cel = m_direction > 0 ? m_kind.rightStartCel : m_kind.leftStartCel;
    // A glide lasts eight steps before the next move is chosen; kinds 3 to 5 choose at every step.
    if (m_stepCounter == 8 || ViewIn(m_kind.view, 3, 5)) {
        m_stepCounter = 0;
        const int x = m_fish->GetX();
        // Only a fish marked as leaving is taken off. Its place stays empty for 60 to 459 ticks
        // before state 1 tries for a new one.
        if ((x > 650 || x < -50) && m_fish->IsLeaving()) {
            m_fish->SetOnScreen(false);
            Schedule(1, 60 + RandomBelow(400));
            return;
        }
        if ((m_direction > 0 && x > 450) || (m_direction < 0 && x < 100)) {
            // Near the edge ahead of it a fish decides to leave with a chance of 7 in 50, or
            // surely when the stock is empty; otherwise it turns back.
            if (!m_fish->IsLeaving() && (RandomBelow(50) < 7 || !StockHasCards()))
                m_fish->SetLeaving(true);
            if (!m_fish->IsLeaving()) {
                Schedule(3, wait);
                cel = m_direction > 0 ? m_kind.rightTurnCel : m_kind.leftTurnCel;
            } else {
                Schedule(2, wait);
            }
        } else {
            Schedule(4, wait);
            cel = m_direction > 0 ? m_kind.rightStartCel : m_kind.leftStartCel;
        }
    } else {
        Schedule(2, wait);
    }
    m_fish->SetCel(cel);
    m_fish->SetX(m_fish->GetX() + dx * m_direction);
    m_fish->Show();
}

void GoFishFishScript::Turn(int cel, int wait, int rate)
{
    ++m_stepCounter;
    if (m_stepCounter % rate == 0) {
        m_stepCounter = 0;
        ++cel;
        if (m_direction > 0 && cel > m_kind.rightTurnEndCel) {
            cel = m_kind.leftStartCel;
            m_direction = -1;
            Schedule(4, wait);
        } else if (m_direction < 0 && cel > m_kind.leftTurnEndCel) {
            // For kind 0 a left turn shows cels 4, 5 and 6; the step to 7 passes leftTurnEndCel,
            // so the fish faces right and strokes from cel 6.
            cel = m_kind.rightStartCel;
            m_direction = 1;
            Schedule(4, wait);
        } else {
            Schedule(3, wait);
        }
    } else {
        Schedule(3, wait);
    }
    m_fish->SetCel(cel);
    m_fish->Show();
}

void GoFishFishScript::Stroke(int cel, int wait, int dx, int rate)
{
    ++m_stepCounter;
    if (m_stepCounter % rate == 0) {
        m_stepCounter = 0;
        ++cel;
        if ((m_direction > 0 && cel == m_kind.rightStrokeEndCel) || (m_direction < 0 && cel == m_kind.leftStrokeEndCel))
            Schedule(2, wait);
        else
            Schedule(4, wait);
    } else {
        Schedule(4, wait);
    }
    m_fish->SetCel(cel);
    m_fish->SetX(m_fish->GetX() + dx * m_direction * (ViewIn(m_kind.view, 6, 9) ? 2 : 1));
    m_fish->Show();
}

GoFishFish::GoFishFish() : m_fishScript(new GoFishFishScript(this)) { SetScript(m_fishScript); }

GoFishFish::~GoFishFish() { SetScript(nullptr); }

bool GoFishFish::AcceptsEvent(vekEvent* event)
{
    return !event->claimed && ContainsEvent(event) && StockHasCards() && IsButtonDown(event);
}

void GoFishFish::OnLeftMouseDown(vekEvent* event)
{
    // Outside the human's turn to fish the press is claimed and dropped, so a bottle beneath does
    // not react to it.
    if (!HumanFishes()) {
        event->claimed = true;
        return;
    }
    if (!m_onScreen)
        return;  // swimming off: whatever lies beneath may take the press
    // The human may catch a fish while the question's script still plays the bottle, so the
    // bottles are put to rest and the busy flag is cleared before the catch begins.
    if (IsBusy() && goFishDisplay) {
        // The bottle's animation is cut short.
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
            goFishDisplay->GetPlayer(seat)->GetBottle()->Rest();
        goFishGame->SetBusy(false);
        if (shell) {
            shell->StopSound(GOFISH_SOUND_BOTTLE_REST, true);
            shell->StopSound(GOFISH_SOUND_BOTTLE, true);
        }
    }
    event->claimed = true;
    goFishGame->CatchFish(index);
}

// The bottles.

void GoFishBottle::Rest()
{
    SetCycle(nullptr);
    SetCel(GetLastCel() - 1);
    Show();
    m_flashing = false;
}

bool GoFishBottle::AcceptsEvent(vekEvent* event)
{
    // The question's script ends and clears the busy flag while the bottle still flashes; only
    // then does the human's bottle take a press.
    return m_isHuman && !IsBusy() && !event->claimed && ContainsEvent(event) && IsButtonDown(event);
}

void GoFishBottle::OnLeftMouseDown(vekEvent* event)
{
    event->claimed = true;
    if (Stage() != GOFISH_GS_WAITING_FOR_GO_FISH)
        return;
    goFishGame->AnswerGoFish();
    if (goFishDisplay)
        goFishDisplay->HideAllBalloons();
    m_flashing = false;
}

void GoFishBottle::Doit()
{
    if (!m_flashing) {
        vekProp::Doit();
        return;
    }
    ++m_flashCounter;
    // Thirty calls make one flash: counts 0 to 14 show the resting cel, the next to last, and 15
    // to 29 the lit one. The base Doit is skipped meanwhile, so no cycler moves the cel.
    SetCel(m_flashCounter % 30 < 15 ? GetLastCel() - 1 : GetLastCel());
    Show();
}

// The crab.

void GoFishCrab::Doit()
{
    vekActor::Doit();
    const i32 stage = Stage();
    if (stage < GOFISH_GS_CHECKING_FOR_BOOKS || stage > GOFISH_GS_HAND_REFILLED)
        return;
    const bool raised = GetView() == GOFISH_VIEW_CRAB_RAISED;
    if (HumanFishes() && StockHasCards()) {
        if (!raised && GetCel() == 0) {
            SetView(GOFISH_VIEW_CRAB_RAISED);
            // The raised view stands 42 pixels higher, 363 instead of 405, and each way back adds
            // the 42 again. The switch waits for walking cel 0, so the rise starts from its first
            // cel.
            SetPosition(GetX(), GetY() - kRaisedCrabRise);
            m_tickCounter = 0;
            m_celStep = 1;
            m_loopStartCel = kRaisedCrabLoopStart;
        }
    } else if (raised) {
        // The pause is cut short and the raised cels play on until cel 12; there the step turns to
        // -1 and they run back to 0, where the walking view returns.
        m_pauseTicks = 0;
        if (m_celStep == -1 && GetCel() == 0) {
            SetView(GOFISH_VIEW_CRAB);
            SetPosition(GetX(), GetY() + kRaisedCrabRise);
            m_celStep = 1;
            SetCel(0);
            m_loopStartCel = 0;
        } else if (GetCel() == m_loopStartCel) {
            m_celStep = -1;  // back down to cel 0
        }
    }
    if (m_pauseTicks > 0) {
        --m_pauseTicks;
        return;
    }
    ++m_tickCounter;
    const bool walking = GetView() == GOFISH_VIEW_CRAB;
    if (m_tickCounter % (walking ? 10 : 5) != 0)
        return;
    if (walking) {
        if ((m_direction > 0 && GetX() >= kWalkRight) || (m_direction < 0 && GetX() <= kWalkLeft) || RandomBelow(100) < 2)
            m_direction = -m_direction;
        SetPosition(GetX() + 2 * m_direction, GetY());
    }
    int cel = GetCel() + m_celStep;
    // Past the last cel the raised view goes back to cel 12, not 0, so the rise itself is played
    // once.
    if (cel > GetLastCel())
        cel = m_loopStartCel;
    SetCel(cel);
    Show();
    if (cel == m_loopStartCel && RandomBelow(100) < 35)
        m_pauseTicks = 180 + RandomBelow(240);
}

void GoFishCrab::Reset()
{
    // The height is put back before the view changes, since the view is the only record that the
    // crab was raised.
    if (GetView() == GOFISH_VIEW_CRAB_RAISED)
        SetPosition(GetX(), GetY() + kRaisedCrabRise);
    SetView(GOFISH_VIEW_CRAB);
    m_celStep = 1;
    SetCel(0);
    m_loopStartCel = 0;
    Show();
}

// The bubbles.

void GoFishBubbleScript::Place(int seat, vekActor* bubbles)
{
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(seat, &layout);
    const int x = character ? character->GetX() : layout.charX;
    const int y = character ? character->GetY() : layout.charY;
    if (character && character->GetCharacterId() == kQuietCharacter && !IsHuman(seat))
        bubbles->SetPosition(character->IsOnLeftHalf() ? x + 50 : x + 20, y + 20);
    else
        bubbles->SetPosition(x + 30, y - 20);
}

void GoFishBubbleScript::HandleState()
{
    switch (GetState()) {
    case 0:
        Place(m_seat, m_bubbles);
        m_bubbles->SetView(RandomBelow(2) ? GOFISH_VIEW_BUBBLES_2 : GOFISH_VIEW_BUBBLES);
        m_bubbles->SetCel(0);
        m_bubbles->Show();
        SetValueAndWait(1, 15);
        break;
    case 1: {
        const int c = m_bubbles->GetCel();
        // With a last cel of 5, cels 1 to 4 come back to state 1 and cel 5 leads to state 2, so
        // the last picture also stays 15 ticks before the bubbles hide.
        SetValueAndWait(c + 1 < m_bubbles->GetLastCel() ? 1 : 2, 15);
        m_bubbles->SetCel(c + 1);
        m_bubbles->Show();
        break;
    }
    default:
        m_bubbles->Hide();
        SetValueAndWait(0, 300 + 60 * RandomBelow(6));
        break;
    }
}

// The starfish.

void GoFishStarfish::Reset()
{
    SetCycle(nullptr);
    SetCel(0);
}

// The pond as the computer player sees it.

bool GoFishScreenPond::IsOnScreen(int fish) const
{
    // Without a display a fish counts as off screen and hidden, at x 0.
    return goFishDisplay && goFishDisplay->GetFish(fish)->IsOnScreen();
}

bool GoFishScreenPond::IsHidden(int fish) const { return !goFishDisplay || goFishDisplay->GetFish(fish)->IsHidden(); }

int GoFishScreenPond::GetX(int fish) const { return goFishDisplay ? goFishDisplay->GetFish(fish)->GetX() : 0; }
