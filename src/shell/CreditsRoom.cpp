/*
 * Drives two rooms from small state machines: Init installs a script, and its HandleState sets the
 * next state, then cues itself or waits. For the credits, Init adds the picture as a view, and the
 * script finds that view again by its id and moves it through creditsY. The goodbye screen's
 * script ends by quitting VEKshell. Input cuts both short, by changing rooms in the one and by
 * ending the script's wait in the other.
 */
#include "shell/CreditsRoom.h"

#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekView.h"

i32 creditsX = 0;
i32 creditsY = 0;

namespace {

constexpr i32 kCreditsTitleText = 500039;
constexpr i32 kExitPicture = 2500000;
constexpr i32 kScrollView = 0;
constexpr i32 kFrameView = 1;

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

}  // namespace

CreditsRoom::CreditsRoom()
{
    if (VEKshell)
        VEKshell->SetWindowTitle(GetText(kCreditsTitleText));
    if (shell)
        SetPicture(shell->GetCreditsPicture());
}

CreditsRoom::~CreditsRoom()
{
    if (VEKshell)
        VEKshell->SetWindowTitle(nullptr);
}

void CreditsRoom::Init()
{
    Room::Init();
    vekPlane* plane = MainPlane();
    if (plane && shell) {
        ShellPoint start{0, 0};
        shell->GetCreditsTextPosition(&start);
        plane->AddView(nullptr, kScrollView, shell->GetCreditsView(), start.x, start.y, 10, 0, 255, false);
        // A view number of 0 means there is no frame to add; scrolling needs only the first view.
        if (shell->GetCreditsOverlayView() != 0)
            plane->AddView(nullptr, kFrameView, shell->GetCreditsOverlayView(), 0, 0, 11, 0, 255, false);
    }
    SetScript(new CreditsRoomScript);
}

void CreditsRoom::HandleEvent(vekEvent* event)
{
    // Claiming the event marks it as used before the base class gets it, so a handler that checks
    // the flag does not act on the same press again.
    if (event && !event->claimed && event->plane == MainPlane() &&
        (event->type == kEventButtonUp || event->type == kEventKeyPress) && shell) {
        shell->NewRoom(shell->GetMainScreenRoomNum());
        event->claimed = true;
    }
    Room::HandleEvent(event);
}

void CreditsRoomScript::HandleState()
{
    vekPlane* plane = MainPlane();
    vekView* text = plane ? plane->GetView(kScrollView) : nullptr;
    if (!shell)
        return;
    switch (GetState()) {
    case 0: {
        ShellPoint start{0, 0};
        shell->GetCreditsTextPosition(&start);
        creditsX = start.x;
        creditsY = start.y;
        if (text)
            text->Show();
        SetValue(1);
        Cue();
        break;
    }
    case 1: {
        if (text)
            text->SetY(creditsY);
        creditsY -= shell->GetCreditsScrollStep();
        // The picture restarts once it has wholly left through the top: at a height of 600, y =
        // -600 is still kept and -601 goes back to the start position.
        if (creditsY < -(text ? text->GetHeight() : 0)) {
            ShellPoint start{0, 0};
            shell->GetCreditsTextPosition(&start);
            creditsY = start.y;
        }
        SetValueAndWait(1, shell->GetCreditsScrollDelay());
        break;
    }
    default:
        break;
    }
}

ExitScreenRoom::ExitScreenRoom()
{
    ResourceManager* manager = application ? application->GetResourceManager() : nullptr;
    // Fetched only to learn that the picture exists and is not empty. SetPicture takes the number,
    // so the resource is released here either way.
    if (Resource* picture = manager ? manager->GetResource(kResourceTypeTEX, kExitPicture) : nullptr) {
        if (picture->GetSize() > 0)
            SetPicture(kExitPicture);
        manager->ReleaseResource(picture);
    }
}

ExitScreenRoom::~ExitScreenRoom()
{
    if (VWindow* window = application ? application->GetWindow() : nullptr)
        window->UpdateAll();
}

void ExitScreenRoom::Init()
{
    Room::Init();
    SetScript(new ExitScreenRoomScript);
}

void ExitScreenRoom::HandleEvent(vekEvent* event)
{
    // State 1 has already set state 2 when it starts waiting, so ending the wait leads straight to
    // the quit.
    if (event && (event->type == kEventButtonDown || event->type == kEventKeyPress) && GetScript())
        GetScript()->Wait(0);
}

void ExitScreenRoomScript::HandleState()
{
    switch (GetState()) {
    case 0:
        SetValue(1);
        Cue();
        break;
    case 1:
        SetValueAndWaitSeconds(2, shell ? shell->GetExitScreenDelay() : 0);
        break;
    case 2:
        if (VEKshell)
            VEKshell->Quit(true);
        break;
    default:
        break;
    }
}
