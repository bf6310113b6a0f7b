/*
 * Runs the parts of a room's life that do not depend on its game: entry with music, menu bar and
 * seats, the event and cycle steps, and the teardown. Init, HandleEvent and Doit add their own
 * work to the vekRoom versions, which they call every time. The room owns its sound channel and
 * its win animation, which is created on first use and kept or deleted depending on how it is
 * stopped.
 */
#include "shell/Room.h"

#include "shell/AboutDialog.h"
#include "shell/Character.h"
#include "shell/CharacterScript.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"
#include "shell/WinAnimation.h"
#include "shell/vekMessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VSoundManager.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"
#include "veklib/vekSound.h"

namespace {

constexpr const char* kRoomSource = "shell\\room";
constexpr i32 kSyncViewerRoom = 1004;
constexpr i32 kSyncViewerPlaqueView = 3300222;

VWindow* Window() { return application ? application->GetWindow() : nullptr; }

}  // namespace

Room::Room()
{
    m_poSound = new vekSound(application ? application->GetResourceManager() : nullptr);
    UseProgramMessageBox();
}

Room::~Room()
{
    if (VEKshell)
        VEKshell->SetWindowTitle(nullptr);
    if (m_poSound)
        m_poSound->Stop(false);
    delete m_poSound;
    m_poSound = nullptr;
    delete m_poWinAnimation;
    m_poWinAnimation = nullptr;
    // Cleared only while it still points here, so destroying an old room after another has become
    // current leaves the new one in place.
    if (room == this)
        room = nullptr;
}

void Room::Init()
{
    vekRoom::Init();
    if (shell)
        shell->UpdateMusic();
    CreateMenuBar();
    VWindow* window = Window();
    // Without a window the menu is set up as for windowed mode.
    if (window && window->IsFullScreen())
        ReplaceMenuItem(kCmdWindowed, kCmdFullScreen);
    else
        ReplaceMenuItem(kCmdFullScreen, kCmdWindowed);
    DisableCurrentGameMenuItem();
    if (shell && shell->IsGameRoom(-1))
        shell->FillSeats();
}

void Room::HandleEvent(vekEvent* event)
{
    // A button press ends a running celebration and deletes it, but is not used up: the same event
    // still goes on to vekRoom.
    if (event && event->type == kEventButtonDown && m_poWinAnimation && m_poWinAnimation->IsRunning())
        StopWinAnimation(true);
    vekRoom::HandleEvent(event);
}

void Room::Doit()
{
    vekRoom::Doit();
    EmptyHook(false);
    // Recomputed on every cycle. A replay keeps saving off; otherwise only rooms that answer
    // SaveOnlyWhenIdle are touched, and the rest keep the state they last set. GetScript is tested
    // separately because IsScriptBusy is also false when there is no script.
    if (IsReplaying())
        EnableSaveCommand(false);
    else if (SaveOnlyWhenIdle())
        EnableSaveCommand(GetScript() && !IsScriptBusy());
}

void Room::DoitModal()
{
    if (!shell)
        return;
    for (i32 seat = 0; seat < shell->GetNumSeats(); ++seat) {
        Player* player = shell->GetPlayer(seat);
        Character* character = player && !player->IsEmpty() ? player->GetCharacter() : nullptr;
        if (vekScript* script = character ? character->GetScript() : nullptr)
            script->Doit();
    }
}

u32 Room::GetSaveGameSize()
{
    // A room whose games can be saved must override this; the 1 only matters if Assert returns.
    Assert("false", kRoomSource, __LINE__);
    return 1;
}

void Room::EnableSaveCommand(bool enable)
{
    if (enable)
        EnableMenuItem(kCmdSaveGame, true);
    else
        DisableMenuItem(kCmdSaveGame);
}

bool Room::IsScriptBusy() { return GetScript() && GetScript()->GetSubScript(); }

void Room::OnBackgroundChanged()
{
    if (shell && shell->IsGameRoom(-1) && !HasFixedBackground())
        SetPicture(shell->GetBackgroundPicture());
}

void Room::ShowAboutDialog()
{
    // Built on the first call and kept until CloseAboutDialog, so a call in between opens the same
    // dialog again.
    if (!m_poAboutDialog) {
        AboutDialogContents contents;
        if (shell) {
            ShellPoint origin{};
            shell->GetAboutOrigin(&origin);
            contents.originX = origin.x;
            contents.originY = origin.y;
            contents.picture = shell->GetAboutPicture();
            contents.aboutText = shell->GetAboutText() ? shell->GetAboutText() : "";
        }
        m_poAboutDialog = new AboutDialog;
        m_poAboutDialog->onClose = [this] { CloseAboutDialog(); };
        m_poAboutDialog->Build(contents);
        m_poAboutDialog->Center(0, 0);
    }
    m_poAboutDialog->Open();
}

void Room::CloseAboutDialog()
{
    if (!m_poAboutDialog)
        return;
    m_poAboutDialog->Dispose();
    // Cleared so that a second close does nothing and the next ShowAboutDialog builds a new
    // dialog.
    m_poAboutDialog = nullptr;
}

void Room::PlayWinAnimation(vekScript* caller, i32 seat)
{
    HideAllMenus();
    if (!shell || !shell->AreAnimationsOn() || dataInProgramFolder) {
        // The caller counts on being cued at the end of the celebration; with none to show, a zero
        // wait takes the place of that cue.
        if (caller)
            caller->Wait(0);
        return;
    }
    i32 song = -1;
    if (shell->IsMusicOn()) {
        VSoundManager* manager = application ? application->GetSoundManager() : nullptr;
        // The song must be read before StopMusic; -1 stands for music switched off or no sound
        // manager.
        song = manager ? manager->GetCurrentSong() : -1;
        shell->StopMusic();
    }
    if (!m_poWinAnimation)
        m_poWinAnimation = new WinAnimation;
    m_poWinAnimation->SetPreviousSong(song);
    m_poWinAnimation->Start(caller, seat);
}

void Room::StopWinAnimation(bool discard)
{
    if (!m_poWinAnimation)
        return;
    m_poWinAnimation->Finish(discard);
    // Without discard the finished object stays, and the next PlayWinAnimation starts it again
    // instead of creating one.
    if (discard) {
        delete m_poWinAnimation;
        m_poWinAnimation = nullptr;
    }
}

void Room::ShowLoginDialog(bool startFlag, bool updateMusic, i32 game, i32 variant, bool seatLogin)
{
    OpenLoginDialog(startFlag, updateMusic, game, variant, seatLogin);
}

bool Room::ShowGettingStarted(bool force, bool openedByRoom)
{
    // The result tells the caller whether the dialog was opened; without a shell only force opens
    // it.
    if (!force && !(shell && shell->GetShowGettingStarted(-1)))
        return false;
    OpenGettingStartedDialog(openedByRoom);
    return true;
}

void Room::CloseGettingStarted() { CloseGettingStartedDialog(); }

void Room::ShowStatistics() { OpenStatisticsDialog(); }
