/*
 * Offers two ways on from a start screen, to the main screen's room or to a web page, and
 * remembers whether the screen is wanted again. Pictures, sounds and positions all come from the
 * shell, so without one Init adds no controls and clicks do nothing. The check box is read only
 * when the room is destroyed.
 */
#include "shell/InternetOrCDRoom.h"

#include "shell/Shell.h"
#include "shell/SyncViewerRoom.h"
#include "shell/WebAddress.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekPlane.h"
#include "veklib/vekProp.h"
#include "veklib/vekRolloverButton.h"
#include "veklib/vekShell.h"

namespace {

constexpr i32 kInternetOrCDRoomNumber = 1003;
constexpr i32 kSyncViewerRoomNumber = 1004;

}  // namespace

// The room is newly allocated, and the caller takes it over.
Room* CreateInternetOrSyncRoom(i32 roomNumber)
{
    if (roomNumber == kInternetOrCDRoomNumber)
        return new InternetOrCDRoom;
    if (roomNumber == kSyncViewerRoomNumber)
        return new SyncViewerRoom;
    return nullptr;
}

InternetOrCDRoom::InternetOrCDRoom()
{
    if (shell)
        SetPicture(shell->GetInternetOrCDPicture());
}

InternetOrCDRoom::~InternetOrCDRoom()
{
    // The box is null when Init stopped early, and the setting then stays as it was.
    if (m_poCheckBox && !m_poCheckBox->IsChecked()) {
        if (VIniFile* ini = application ? application->GetIniFile() : nullptr)
            ini->WriteInt("InternetOrCDRoom", 0);
        if (shell)
            shell->ClearInternetOrCDRoom();
    }
}

void InternetOrCDRoom::Init()
{
    // The base room is set up first, before controls go onto the main plane.
    Room::Init();
    vekPlane* plane = VEKshell ? VEKshell->pMainPlane : nullptr;
    if (!plane || !shell)
        return;
    const i32 press = shell->GetInternetOrCDPressSound();
    const i32 hover = shell->GetInternetOrCDRolloverSound();
    const i32 altHover = shell->GetInternetOrCDAltRolloverSound();
    const i32 buttons = shell->GetInternetOrCDButtonView();

    vekButton* games = plane->AddButton(new vekRolloverButton(press, hover, altHover), kGamesButton, buttons, 0, 0, 2,
                                        "", -1, -1, -1, -1, 0);
    // Both buttons share one view: this one uses cels 0 and 1, the other 2 and 3.
    games->SetCels(0, 1, 0, 1);
    games->SetHotkey(13);
    vekButton* internet = plane->AddButton(new vekRolloverButton(press, hover, altHover), kInternetButton, buttons, 0,
                                           0, 2, "", -1, -1, -1, -1, 0);
    internet->SetCels(2, 3, 2, 3);

    ShellPoint at{0, 0};
    shell->GetInternetOrCDButtonPosition(&at);
    auto* animation = new vekProp;
    plane->AddView(animation, kAnimation, shell->GetInternetOrCDOverlayView(), at.x, at.y, 3, 0, 255, false);
    animation->SetCycle(new vekCycleForward(nullptr));

    m_poCheckBox = plane->AddCheckBox(nullptr, kShowAgainBox, shell->GetInternetOrCDButton2View(), 0, 0, 4, "", 0, -1,
                                      -1, -1, 20, 0);
    // Starts ticked, so a player who leaves it alone keeps the screen.
    m_poCheckBox->Check();
}

void InternetOrCDRoom::OnButtonClicked(i32 id)
{
    if (!shell)
        return;
    if (id == kGamesButton)
        shell->NewRoom(shell->GetMainScreenRoomNum());
    else if (id == kInternetButton)
        OpenUrlWithProductId(shell->GetPlayURL());
}
