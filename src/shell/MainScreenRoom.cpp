/*
 * Builds the main screen from numbers that the shell supplies, then keeps it moving and answers
 * its buttons. Init puts the highlight views and the buttons on the main plane, creates the room's
 * own pictures and opens the log-in dialog when there is no human player. Doit then drives a
 * cross-fade between two views of the same picture, timed by the clock and not by the number of
 * calls. The buttons reach back through the global mainScreenRoom to find their neighbours, the
 * face-maker hover picture and their own index, which selects the highlight's cel.
 */
#include "shell/MainScreenRoom.h"

#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "shell/WebAddress.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VTimer.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

MainScreenRoom* mainScreenRoom = nullptr;

namespace {

constexpr i32 kHighlightView = 0;
constexpr i32 kStandingHighlightView = 1;
constexpr i32 kStandingHighlightCel = 5;
constexpr i32 kButtonPriority = 5;
constexpr u8 kButtonHitLevel = 128;
constexpr i32 kOnlineButtonId = 2000;
constexpr i32 kFaceMakerButtonId = 2001;
// One slideshow cycle: each quarter holds a cel or fades between the two views.
constexpr i32 kSlideQuarter = 1020;
// A fade moves its levels in 15 even steps of 68 ms (17 levels each), not every tick: at most 15
// changes a second, so that the main screen is still between them.
constexpr i32 kFadeStep = 68;
// A fade must be a whole number of steps: 1020 / 68 = 15. With a remainder, the last step would
// stop short of the full levels 0 and 255, and the picture would jump when the next hold begins.
static_assert(kSlideQuarter % kFadeStep == 0);

// The time into a fade, down to the start of its current step.
i32 FadeTime(i32 t, i32 fadeStart) { return t - (t - fadeStart) % kFadeStep; }

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

// Without an application or timer the clock stands at 0, so the slideshow stays in its first hold.
i32 Milliseconds()
{
    VTimer* timer = application ? application->GetTimer() : nullptr;
    return timer ? static_cast<i32>(timer->GetMilliseconds()) : 0;
}

vekView* HighlightView()
{
    vekPlane* plane = MainPlane();
    return plane ? plane->GetView(kHighlightView) : nullptr;
}

vekView* MakeView(vekView* view, i32 number, const ShellPoint& at, i32 priority)
{
    view->InitView(number, at.x, at.y, priority, -1);
    return view;
}

}  // namespace

MainScreenRoom::MainScreenRoom()
{
    if (shell)
        SetPicture(shell->GetMainScreenPicture());
    if (VEKshell)
        VEKshell->SetWindowTitle(nullptr);
    mainScreenRoom = this;
    m_iNumButtons = shell ? shell->GetNumMainScreenButtons() : 0;
    // A negative count would turn into a huge size in the cast below.
    if (m_iNumButtons < 0)
        m_iNumButtons = 0;
    // The trailing parentheses set every slot to null, so GetButton gives null for a button that
    // Init has not made yet.
    m_apoButtons = new vekButton*[static_cast<size_t>(m_iNumButtons)]();
}

MainScreenRoom::~MainScreenRoom()
{
    // The global is cleared only if it still points here; a room constructed before this one is
    // destroyed has already put itself there.
    if (mainScreenRoom == this)
        mainScreenRoom = nullptr;
    delete m_poOnlinePicture;
    delete m_poFaceMakerHover;
    delete m_poSlideA;
    delete m_poSlideB;
    delete[] m_apoButtons;
}

bool MainScreenRoom::HasMenuBar() { return shell && shell->IsGameCollection(); }

vekButton* MainScreenRoom::GetButton(i32 index) const
{
    return index >= 0 && index < m_iNumButtons ? m_apoButtons[index] : nullptr;
}

// A null button gives -1 even while the array still has null slots, because the pointer is tested
// before the comparison.
i32 MainScreenRoom::FindButtonIndex(const vekButton* button) const
{
    for (i32 i = 0; i < m_iNumButtons; ++i)
        if (button && m_apoButtons[i] == button)
            return i;
    return -1;
}

void MainScreenRoom::Init()
{
    Room::Init();
    vekPlane* plane = MainPlane();
    if (!plane || !shell)
        return;
    const i32 highlight = shell->GetMainScreenOverlayView();
    if (highlight != 0) {
        // Starts hidden; MainScreenRoomButton::SetState shows it with the cel of the button under
        // the pointer. The standing highlight uses the same picture but keeps one fixed cel, and
        // exists only with online play.
        plane->AddView(nullptr, kHighlightView, highlight, 0, 0, 2, 0, 255, false)->Hide();
        if (shell->HasOnlinePlay())
            plane->AddView(nullptr, kStandingHighlightView, highlight, 0, 0, 1, 0, 255, false)
                ->SetCel(kStandingHighlightCel);
    }
    for (i32 i = 0; i < m_iNumButtons; ++i) {
        auto* button = new MainScreenRoomButton(shell->GetMainScreenButtonPressSound(i),
                                                shell->GetMainScreenButtonRolloverSound(i),
                                                shell->GetMainScreenButtonAltRolloverSound(i));
        ShellPoint at{0, 0};
        shell->GetMainScreenButtonPosition(&at, i);
        const i32 id = shell->GetMainScreenButtonId(i);
        plane->AddButton(button, id, shell->GetMainScreenButtonView(i), at.x, at.y, kButtonPriority, "", -1, -1, -1,
                         -1, 0);
        m_apoButtons[i] = button;
        const i32 cel = shell->GetMainScreenButtonCel(i);
        // Each button uses two neighbouring cels, its base cel and the one after it: a base of 4
        // gives 4, 5, 4, 5.
        button->SetCels(cel, cel + 1, cel, cel + 1);
        button->SetCel(cel);
        button->SetHitLevel(kButtonHitLevel);
        button->SetPixelHitTest(id == kOnlineButtonId || id == kFaceMakerButtonId);
        button->Show();
    }
    if (shell->HasOnlinePlay()) {
        ShellPoint at{0, 0};
        shell->GetOnlineAnimationPosition(&at);
        m_poOnlinePicture = new vekProp;
        MakeView(m_poOnlinePicture, shell->GetOnlineAnimationView(), at, shell->GetOnlineAnimationPriority());
        m_poOnlinePicture->Show();
        if (shell->IsOnlineAnimationCycling())
            m_poOnlinePicture->SetCycle(new vekCycleForward(nullptr));
    }
    m_poFaceMakerHover = MakeView(new vekView, shell->GetMainScreenBackdropView(), ShellPoint{0, 0}, 1);
    m_poFaceMakerHover->Hide();
    // With a start time of 0 and a clock already past 4080 ms, the first step takes the last
    // branch of StepSlideshow, which starts the cycle at the current time.
    m_iCelA = m_iCelB = m_iSlideStart = 0;
    ShellPoint decorAt{0, 0};
    shell->GetMainScreenDecorPosition(&decorAt);
    const i32 decor = shell->GetMainScreenDecorView(), decorPriority = shell->GetMainScreenDecorPriority();
    m_poSlideA = MakeView(new vekView, decor, decorAt, decorPriority);
    m_poSlideA->SetLevel(255);
    m_poSlideA->Show();
    m_poSlideB = MakeView(new vekView, decor, decorAt, decorPriority);
    m_poSlideB->SetLevel(0);
    m_poSlideB->Show();
    // Comes last, when the pictures and buttons behind the dialog are in place.
    if (shell->HasNoHumanPlayers())
        ShowLoginDialog(true, false, -1, -1, false);
}

void MainScreenRoom::Doit()
{
    Room::Doit();
    StepSlideshow();
}

// One cycle has four quarters of 1020 ms: hold A, fade to B, hold B, fade to A. The quarter
// follows from the elapsed time alone, so a late call skips ahead instead of slowing the show.
void MainScreenRoom::StepSlideshow()
{
    if (!m_poSlideA || !m_poSlideB)
        return;
    const i32 now = Milliseconds();
    const i32 t = now - m_iSlideStart;
    const i32 lastCel = m_poSlideA->GetLastCel();
    if (t <= kSlideQuarter) {
        // The next cel goes into B while B is at level 0, so the change is not seen. It is derived
        // from A's cel, so repeating it on every call of this quarter gives the same result. After
        // the last cel it wraps to 0.
        m_iCelB = m_iCelA + 1 > lastCel ? 0 : m_iCelA + 1;
        m_poSlideA->SetLevel(255);
        m_poSlideB->SetLevel(0);
        m_poSlideB->SetCel(m_iCelB);
    } else if (t <= 2 * kSlideQuarter) {
        // Both levels use the same rounded time, so they add up to 255. At t = 1500 the step is
        // 1496, giving A (2040 - 1496) / 4 = 136 and B (1496 - 1020) / 4 = 119.
        const i32 step = FadeTime(t, kSlideQuarter);
        m_poSlideA->SetLevel(static_cast<u8>((2 * kSlideQuarter - step) / 4));
        m_poSlideB->SetLevel(static_cast<u8>((step - kSlideQuarter) / 4));
    } else if (t <= 3 * kSlideQuarter) {
        m_iCelA = m_iCelB + 1 > lastCel ? 0 : m_iCelB + 1;
        m_poSlideA->SetLevel(0);
        m_poSlideB->SetLevel(255);
        m_poSlideA->SetCel(m_iCelA);
    } else if (t <= 4 * kSlideQuarter) {
        const i32 step = FadeTime(t, 3 * kSlideQuarter);
        m_poSlideA->SetLevel(static_cast<u8>((step - 3 * kSlideQuarter) / 4));
        m_poSlideB->SetLevel(static_cast<u8>((4 * kSlideQuarter - step) / 4));
    } else {
        // Only the start time changes here; the levels are set by the next call, which begins
        // again at hold A with the cel that A has just faded in.
        m_iSlideStart = now;
    }
}

void MainScreenRoom::OnButtonClicked(i32 id)
{
    if (!shell)
        return;
    if (id == kOnlineButtonId)
        OpenUrlWithProductId(shell->GetPlayURL());
    else if (id == kFaceMakerButtonId)
        ShowFaceMaker(nullptr);
    else
        shell->ChooseGame(id);
}

// Runs for each button that gets the event, so it must give the same answer for the shared hover
// picture whichever button is asked.
void MainScreenRoomButton::HandleEvent(vekEvent* event)
{
    MainScreenRoom* screen = mainScreenRoom;
    if (screen && event) {
        i32 containing = 0;
        for (i32 i = 0; i < screen->GetNumButtons(); ++i)
            if (vekButton* button = screen->GetButton(i); button && button->ContainsEvent(event))
                ++containing;
        // Where several buttons overlap under the pointer, this one drops back to normal, which
        // also takes its highlight away, before the base class handles the event.
        if (containing > 1)
            SetState(kButtonNormal);
        vekView* hover = screen->GetFaceMakerHoverPicture();
        vekButton* faceMaker = shell ? screen->GetButton(shell->GetFaceMakerButtonIndex()) : nullptr;
        if (hover) {
            if (ContainsEvent(event)) {
                if (GetId() == kFaceMakerButtonId)
                    hover->Show();
                else
                    hover->Hide();
            } else if (!faceMaker || !faceMaker->ContainsEvent(event)) {
                // A button the pointer is not on hides the picture only if the face maker's button
                // does not contain the pointer either; otherwise it would undo the Show of that
                // button.
                hover->Hide();
            }
        }
    }
    vekRolloverButton::HandleEvent(event);
}

// The highlight follows only the changes between normal and hover; a change from hover to another
// state leaves it showing. The old m_iState is needed for the comparison, so the base class is
// called last.
void MainScreenRoomButton::SetState(i32 state)
{
    const i32 highlight = shell ? shell->GetMainScreenOverlayView() : 0;
    vekView* view = highlight != 0 ? HighlightView() : nullptr;
    if (view && m_iState == kButtonNormal && state == kButtonHover) {
        const i32 index = mainScreenRoom ? mainScreenRoom->FindButtonIndex(this) : -1;
        // shell needs no test here: view is non-null only when the shell gave a highlight number.
        view->SetCel(shell->GetMainScreenButtonOverlayCel(index));
        view->Show();
    } else if (view && m_iState == kButtonHover && state == kButtonNormal) {
        view->Hide();
    }
    vekRolloverButton::SetState(state);
}
