// The room's command dispatcher: every game's room interface sees a command first (so a game can
// take over any shell command, also in the shell's own screens), then the card shell, then the
// shell's commands below.
#include "shell/HelpTopic.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/MessageBox.h"
#include "veklib/ShellLink.h"
#include "shell/WebAddress.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"

namespace {

constexpr i32 kFileMenu = 100001;
constexpr i32 kSyncViewerRoom = 1004;
constexpr i32 kCreditsRoom = 1002;
constexpr i32 kNewGameQuestion = 76;
constexpr i32 kNewGameCaption = 500040;
constexpr i32 kWebSiteText = 500196;

VWindow* Window() { return application ? application->GetWindow() : nullptr; }

}  // namespace

// The first handler to return true ends the dispatch, so when two games claim the same command the
// one with the lower index gets it. Games without an interface are skipped, and a command that
// nobody takes and the switch does not list is ignored.
void Room::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (shell) {
        for (i32 game = 0; game < shell->GetNumGameRooms(); ++game) {
            RoomInterface* face = shell->GetRoomInterface(game);
            if (face && face->DoMenuCommand(commandId, menuId))
                return;
        }
        if (shell->DoProductMenuCommand(commandId, menuId))
            return;
    }
    // The character commands run from 100046 to 100070. The shell maps a command to its character;
    // without a shell the offset is used, so 100048 gives character 2.
    if (commandId >= kCmdFirstCharacter && commandId <= kCmdLastCharacter) {
        ChooseSeatCharacter(shell ? shell->GetCharacterOfMenuCommand(commandId) : commandId - kCmdFirstCharacter);
        return;
    }
    switch (commandId) {
    case kCmdQuit:
        RequestQuit();
        break;
    case kCmdStatistics:
        ShowStatistics();
        break;
    case kCmdLogIn:
        ShowLoginDialog(false, true, -1, -1, false);
        break;
    case kCmdSaveGame:
        // The menu is hidden and the window updated before the dialog opens, so the open menu is
        // not left on the screen behind it.
        HideMenu(kFileMenu);
        if (VWindow* window = Window())
            window->UpdateAll();
        ShowSaveRestoreDialog(true);
        break;
    case kCmdRestoreGame:
        ShowSaveRestoreDialog(false);
        break;
    case kCmdNewGame:
        // The question appears only when the game would be lost and the room does not skip it. The
        // base Room skips it and gets NewGame(false). A room that does not skip it gets
        // NewGame(true) after a Yes, and also when its game can be discarded and nothing was
        // asked.
        if (!CanDiscardGame() && !SkipsNewGameQuestion() &&
            ShowMessageBox(GetText(kNewGameQuestion), GetText(kNewGameCaption), MB_YESNO) != IDYES)
            break;
        NewGame(!SkipsNewGameQuestion());
        break;
    case kCmdSyncViewer:
        if (shell)
            shell->NewRoom(kSyncViewerRoom);
        break;
    case kCmdPlayOnline:
        if (shell)
            OpenUrlWithProductId(shell->GetPlayURL());
        break;
    case kCmdFaceMaker:
        ShowFaceMaker(nullptr);
        break;
    case kCmdMainScreen:
        // Only a game room asks before leaving; a shell screen goes straight to the main screen.
        // The test for a null shell has to come first, as the rest of the condition uses it.
        if (!shell || (shell->IsGameRoom(-1) && !ConfirmLeaveGame()))
            break;
        shell->NewRoom(shell->GetMainScreenRoomNum());
        break;
    case kCmdEnvironment:
        ShowEnvironmentDialog();
        break;
    case kCmdPlayersPage:
        ShowSettingsDialog(4);
        break;
    case kCmdGameOptionsPage:
        ShowSettingsDialog(3);
        break;
    // All three commands toggle: the window's present mode decides, not the command that arrived,
    // so kCmdFullScreen in full screen leaves it. The menu item is exchanged before the mode
    // changes, with the same argument order that Room::Init uses for the mode being entered.
    case kCmdFullScreen:
    case kCmdWindowed:
    case kCmdToggleFullScreen:
        if (VWindow* window = Window()) {
            if (window->IsFullScreen()) {
                ReplaceMenuItem(kCmdFullScreen, kCmdWindowed);
                window->LeaveFullScreen(true);
            } else {
                ReplaceMenuItem(kCmdWindowed, kCmdFullScreen);
                window->EnterFullScreen();
            }
        }
        break;
    case kCmdBackgrounds:
        ShowBackgroundsDialog();
        break;
    case kCmdCardBacks:
        ShowCardsDialog();
        break;
    case kCmdHelp:
        ShowHelpTopic(kHelpContentsTopic);
        break;
    case kCmdGameHelp:
        if (shell)
            ShowHelpTopic(shell->GetGameTextBase(-1));
        break;
    case kCmdGettingStarted:
        // Forced, so the dialog opens even when the player's getting-started switch is off.
        ShowGettingStarted(true, false);
        break;
    case kCmdSetupWizard:
        ShowSetupWizard(nullptr);
        break;
    case kCmdCredits:
        if (shell)
            shell->NewRoom(kCreditsRoom);
        break;
    case kCmdAbout:
        ShowAboutDialog();
        break;
    case kCmdWebSite:
        OpenUrlWithProductId(GetText(kWebSiteText));
        break;
    case kCmdRemovePlayer:
        RemoveSeatPlayer();
        break;
    case kCmdSeatLogIn:
        // Differs from kCmdLogIn in its last argument, which marks a login for a seat, and in
        // leaving the music update off.
        ShowLoginDialog(false, false, -1, -1, true);
        break;
    default:
        break;
    }
}
