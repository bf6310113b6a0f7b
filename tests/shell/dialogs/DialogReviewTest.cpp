// Pictures of the log-in, new-player, setup-wizard, getting-started, save, restore and about
// dialogs as the program draws them, written to the program folder's review folder for looking
// at; every text of each is checked to fit its box and the dialog's frame.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "shell/AboutDialog.h"
#include "shell/SaveRestoreDialog.h"
#include "veklib/vekButton.h"
#include "veklib/vekRoom.h"

namespace {

using namespace dialogtest;

using DialogReviewTest = ShellDialogTest;

// The order gives each picture its state. The log-in dialog is first shown before any player file
// is written, and a typed name with Enter leads on to the setup wizard. Two player files are then
// written, and the log-in dialog is shown again with them.
TEST_F(DialogReviewTest, TheDialogsOfTheWayIn)
{
    room->SetPicture(m_shell->GetMainScreenPicture());
    room->ShowLoginDialog(true, false, -1, -1, false);
    Snap("login-new-player");
    Type("Ann");
    Key(13);
    ASSERT_NE(setupWizardDialog, nullptr);
    Snap("setup-wizard-1");
    Click(setupWizardDialog->GetButton(SetupWizardDialog::kNextButton));
    Snap("setup-wizard-2");
    Click(setupWizardDialog->GetButton(SetupWizardDialog::kNextButton));
    Snap("setup-wizard-3");
    Key(13);
    MakePlayerFile(1, "Bob", 5);
    MakePlayerFile(2, "Carla", 12);
    // The dialog on screen was opened before the files existed, so it is closed and a new one
    // opened. The frame between lets the old one go first.
    CloseLoginDialog();
    Tick();
    room->ShowLoginDialog(true, false, -1, -1, false);
    i32 x, y;
    // The pointer rests on the middle of OK, so the picture shows the button as it looks under the
    // mouse.
    Middle(loginDialog->GetButton(LoginDialog::kOkButton), &x, &y);
    MoveTo(x, y);
    Snap("login");
    Key(13);

    Enter(kGame);
    room->SetPicture(m_shell->GetBackground(4));
    room->ShowGettingStarted(false, true);
    ASSERT_NE(gettingStartedDialog, nullptr);
    Snap("getting-started");
}

TEST_F(DialogReviewTest, TheDialogsOfTheGameMenu)
{
    MakePlayerFile(0, "Ann", 4);
    room->ShowLoginDialog(true, false, -1, -1, false);
    Key(13);
    Enter(kGame);
    room->SetPicture(m_shell->GetBackground(4));
    Tick();
    // Two games are saved first, so that the save and restore pictures have entries to list. Enter
    // has to close the dialog each time before the next one opens.
    for (const char* description : {"Sunday afternoon", "A close one"}) {
        ShowSaveRestoreDialog(true);
        ASSERT_NE(saveRestoreDialog, nullptr);
        Type(description);
        Key(13);
        Tick();
        ASSERT_EQ(saveRestoreDialog, nullptr) << description;
    }
    ShowSaveRestoreDialog(true);
    ASSERT_NE(saveRestoreDialog, nullptr);
    // Typed for the picture: the dialog is closed without Enter, so this third description is not
    // saved.
    Type("Evening game");
    Snap("save");
    CloseSaveRestoreDialog();
    Tick();

    ShowSaveRestoreDialog(false);
    ASSERT_NE(saveRestoreDialog, nullptr);
    Snap("restore");
    CloseSaveRestoreDialog();
    Tick();

    room->ShowAboutDialog();
    Snap("about");
    room->CloseAboutDialog();
    Tick();
}

}  // namespace
